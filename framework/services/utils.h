// The framework's small shared helpers: exception reports, data records, list, enum, time,
// identity and hashing helpers, and the fade step routine.
//
//   std::vector<int> order = Utils::Shuffle(levels);  // levels untouched
//   AnalyticsEvents event = Utils::ToEnum("promo", AnalyticsEvents::Custom);  // Promo
//   if (Utils::HasTimePassed("LastRateMe", 3)) Utils::SetCurrentTimeToPref("LastRateMe");
#pragma once

#include <chrono>
#include <concepts>
#include <cstddef>
#include <exception>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/callback.h"
#include "engine/exception.h"
#include "engine/math/math.h"
#include "engine/math/random.h"
#include "engine/objects/object.h"
#include "engine/platform.h"
#include "engine/time/routine.h"
#include "framework/services/enum_names.h"

namespace engine {
class CanvasGroup;
}

namespace Kelvo {

// The root of data records that can be created by type name (Utils::CreateScriptableAsset).
class DataAsset {
 public:
  virtual ~DataAsset() = default;
};

class Utils {
 public:
  // Reports a caught exception to the engine log as a CatchedException with `prefix` naming the
  // place; never raises.
  static void LogException(const std::exception& e, std::string_view prefix = "");

  // Creates a new data record of type T. `path` is where the editor's asset store would keep
  // it; the headless engine has no such store, so nothing is written.
  template <class T>
  static std::unique_ptr<T> CreateScriptableAsset(std::string_view /*path*/) {
    return std::make_unique<T>();
  }

  // Creates a record of the type whose full name is `type_name`
  // ("Kelvo.Linker.ProjectSettingsContainer"), returned as T. Null when no type has that name or
  // it is not a T; the failure is logged as an exception under "CreateDataAsset".
  template <class T>
  static std::unique_ptr<T> CreateScriptableAsset(std::string_view /*path*/,
                                                  std::string_view type_name) {
    try {
      std::unique_ptr<DataAsset> asset = CreateDataAssetByName(type_name);
      T* typed = dynamic_cast<T*>(asset.get());
      if (typed == nullptr) {
        throw engine::InvalidOperationException("data asset type " + std::string(type_name) +
                                                " is not of the requested type");
      }
      asset.release();
      return std::unique_ptr<T>(typed);
    } catch (const std::exception& e) {
      LogException(e, "CreateDataAsset");
      return nullptr;
    }
  }

  // Shuffles with the engine's shared generator (Fisher-Yates from the end). With `create_copy`
  // a shuffled copy is returned and `list` is untouched; otherwise `list` itself is shuffled (and
  // a copy of it returned).
  template <class T>
  static std::vector<T> Shuffle(std::vector<T>& list, bool create_copy = true) {
    if (create_copy) {
      std::vector<T> copy = list;
      return Shuffle(copy, false);
    }
    for (size_t i = list.size(); i >= 1; --i) {
      const auto j = static_cast<size_t>(engine::Random::Range(0, static_cast<int>(i)));
      std::swap(list[i - 1], list[j]);
    }
    return list;
  }

  // "Length = <n>", then one line "<index>:\t<item>" per item (debug output).
  template <class T>
  static std::string ConvertToString(const std::vector<T>& arr) {
    std::ostringstream text;
    text << "Length = " << arr.size() << '\n';
    for (size_t i = 0; i < arr.size(); ++i)
      text << i << ":\t" << arr[i] << '\n';
    return text.str();
  }

  // A new array: the items of `array` followed by `element`.
  template <class T>
  static std::vector<T> CopyAndAddToEnd(const std::vector<T>& array, T element) {
    std::vector<T> result;
    result.reserve(array.size() + 1);
    result.insert(result.end(), array.begin(), array.end());
    result.push_back(std::move(element));
    return result;
  }

  // The value of T named `value` in any case, or numbered by it; `defaultValue` otherwise.
  template <NamedEnum T>
  static T ToEnum(std::optional<std::string_view> value, T defaultValue) {
    if (!value)
      return defaultValue;
    return ParseEnum<T>(*value).value_or(defaultValue);
  }

  // Adds the name of `value` to the set of names `list`.
  template <class Set, NamedEnum E>
  static void Add(Set& list, E value) {
    list.insert(EnumToString(value));
  }

  static engine::Platform GetTargetPlatform();

  // The installation identifier stored under "UID"; the first call makes a random one, stores
  // it and queues a save.
  static std::string GetUID();

  // The MD5 digest of the text's bytes as 32 lower-case hex digits.
  static std::string Md5Sum(std::string_view strToEncrypt);

  // Stores the current local time under `prefKey` and queues a save.
  static void SetCurrentTimeToPref(std::string_view prefKey);
  // Whether the current local time is later than the time stored under `prefKey` plus `delay`;
  // `defVal` when nothing or something unreadable is stored there.
  static bool HasTimePassed(std::string_view prefKey, std::chrono::duration<double> delay,
                            bool defVal = true);
  // The same with a delay of `days` whole days.
  static bool HasTimePassed(std::string_view prefKey, int days, bool defVal = true);
  // A fraction of a day would be cut to whole days; pass a duration instead.
  template <std::floating_point F>
  static bool HasTimePassed(std::string_view prefKey, F days, bool defVal = true) = delete;

  // Fades `group`'s alpha to `target` (clamped to 0 .. 1) over `duration` seconds of real time,
  // one step a frame. With `toggle_object` the group's object is activated when fading in
  // (target above 0.99) and deactivated at the end of a fade out (target below 0.01); then
  // `callback` runs, when given. A duration of 0 or less sets the alpha at once.
  static engine::Routine FadeAction(engine::Handle<engine::CanvasGroup> group, float target,
                                    float duration, engine::Callback<void()> callback = {},
                                    bool toggle_object = true);

  // The speed that covers the distance from `current` to `target` in `duration`.
  static float CalcMultiplier(float current, float target, float duration);
  static float CalcMultiplier(engine::Vector3 current, engine::Vector3 target, float duration);

 private:
  // Raises InvalidOperationException when no record type has the full name `type_name`.
  static std::unique_ptr<DataAsset> CreateDataAssetByName(std::string_view type_name);
};

}  // namespace Kelvo
