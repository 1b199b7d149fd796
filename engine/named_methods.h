// The methods of a component type that may be reached by name: by animation events, timed calls
// (Invoke), messages (SendMessage) and routines started by name (StartCoroutine("...")).
//
// A type lists them once, in its override of Component::namedMethods(). A method takes no
// parameter or one int, float or text; a routine method returns engine::Routine and is started
// on its component whenever it is reached by name. A type that derives from another lists its
// own and names the base's table, whose methods it reaches as well.
//
//   const engine::NamedMethods* c_Second::namedMethods() const {
//     static const engine::NamedMethods methods =
//         engine::NamedMethods("c_Second", Base::namedMethods())  // or without a base
//             .Method("f_game", &c_Second::f_game)                // void f_game()
//             .Method("SetLane", &c_Second::SetLane)              // void SetLane(int)
//             .Routine("f_goToTop", &c_Second::f_goToTop);        // engine::Routine f_goToTop()
//     return &methods;
//   }
//
// An argument reaches a parameter of its kind (a whole number also reaches a float); a call
// without one passes 0 or an empty text; a method without a parameter ignores it.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/exception.h"
#include "engine/objects/component.h"
#include "engine/objects/message_argument.h"
#include "engine/time/routine.h"

namespace engine {

class NamedMethods {
 public:
  enum class Kind { Method, Routine };

  struct Entry {
    std::string name;
    Kind kind = Kind::Method;
    // Whether the argument fits the method's parameter.
    bool (*fits)(const MessageArgument&) = nullptr;
    // Calls the method (a plain method returns an empty routine); the component is of the
    // listing type, and the argument fits.
    std::function<engine::Routine(Component&, const MessageArgument&)> call;
  };

  explicit NamedMethods(std::string type_name, const NamedMethods* base = nullptr)
      : type_name_(std::move(type_name)), base_(base) {}

  template <class T, class... P>
  NamedMethods& Method(std::string name, void (T::*method)(P...)) {
    return Add<T, void, P...>(std::move(name), Kind::Method, method);
  }
  template <class T, class... P>
  NamedMethods& Routine(std::string name, engine::Routine (T::*method)(P...)) {
    return Add<T, engine::Routine, P...>(std::move(name), Kind::Routine, method);
  }

  const std::string& typeName() const { return type_name_; }
  // The entry of that name, here or in the base's table; null when neither lists it.
  const Entry* Find(std::string_view name) const;

 private:
  template <class P>
  using Plain = std::remove_cvref_t<P>;

  // The argument as a parameter of type P, or nothing when it does not fit.
  template <class P>
  static std::optional<P> Take(const MessageArgument& argument) {
    if (std::holds_alternative<std::monostate>(argument))
      return P{};
    if constexpr (std::is_same_v<P, int>) {
      if (const int* value = std::get_if<int>(&argument))
        return *value;
    } else if constexpr (std::is_same_v<P, float>) {
      if (const float* value = std::get_if<float>(&argument))
        return *value;
      if (const int* whole = std::get_if<int>(&argument))
        return static_cast<float>(*whole);
    } else {
      static_assert(std::is_same_v<P, std::string>,
                    "a method reached by name takes nothing, an int, a float or a std::string");
      if (const std::string* text = std::get_if<std::string>(&argument))
        return *text;
    }
    return std::nullopt;
  }

  // The component as the type that lists the method; a table that names another type's method
  // is a fault of that table, reported where the call is guarded.
  template <class T>
  static T& Self(Component& component) {
    T* self = dynamic_cast<T*>(&component);
    if (!self)
      throw InvalidOperationException("a named method of another type than its component");
    return *self;
  }

  template <class T, class R, class... P>
  NamedMethods& Add(std::string name, Kind kind, R (T::*method)(P...)) {
    static_assert(std::is_base_of_v<Component, T>, "named methods belong to components");
    static_assert(sizeof...(P) <= 1, "a method reached by name takes at most one parameter");
    Entry entry;
    entry.name = std::move(name);
    entry.kind = kind;
    if constexpr (sizeof...(P) == 0) {
      entry.fits = [](const MessageArgument&) { return true; };
      entry.call = [method](Component& component, const MessageArgument&) -> engine::Routine {
        T& self = Self<T>(component);
        if constexpr (std::is_void_v<R>) {
          (self.*method)();
          return {};
        } else {
          return (self.*method)();
        }
      };
    } else {
      entry.fits = [](const MessageArgument& argument) {
        return Take<Plain<P>...>(argument).has_value();
      };
      entry.call = [method](Component& component,
                            const MessageArgument& argument) -> engine::Routine {
        T& self = Self<T>(component);
        if constexpr (std::is_void_v<R>) {
          (self.*method)(*Take<Plain<P>...>(argument));
          return {};
        } else {
          return (self.*method)(*Take<Plain<P>...>(argument));
        }
      };
    }
    entries_.push_back(std::move(entry));
    return *this;
  }

  std::string type_name_;
  const NamedMethods* base_;
  std::vector<Entry> entries_;
};

}  // namespace engine
