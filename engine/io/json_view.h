// A JSON text read into a compact, read-only tree, for a reader that walks a record once and
// keeps nothing of it: strings point into the text where they hold no escapes, and a whole tree
// is a few flat arrays instead of a node, a map or a vector for each value.
//
// It takes and reads texts exactly as nlohmann's strict parser does (engine/io/resources.h reads
// records with it), so a reader may switch between the two without a record changing meaning:
// RFC 8259 JSON without comments, UTF-8 checked, a leading byte order mark skipped, a NUL byte
// after the value ending the text; whole numbers read as 64-bit integers (unsigned when not
// negative) and the others, or those too large, with strtod; a number too large for a double is
// no JSON. In an object with a key twice the last one counts, and members are visited in the
// order of their keys' bytes, as a nlohmann object holds them.
//
//   std::optional<JsonView> view = JsonView::Parse(text);   // none: not valid JSON
//   if (JsonView::Ref clips = view->root().Find("clips"))
//     clips.EachMember([](std::string_view key, JsonView::Ref value) { ... });
#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class JsonView {
 public:
  enum class Kind : uint8_t { Null, Boolean, Integer, Unsigned, Float, String, Array, Object };

 private:
  struct Node {
    Kind kind = Kind::Null;
    bool boolean = false;
    // Where the value's children start in children_: an array's `count` element nodes, an
    // object's `count` members as pairs of key node and value node.
    uint32_t first = 0;
    uint32_t count = 0;
    union {
      int64_t integer;
      uint64_t unsigned_integer;
      double floating = 0;
    };
    std::string_view text;
  };

 public:
  // A value in the tree, or none (false).
  class Ref {
   public:
    Ref() = default;
    explicit operator bool() const { return view_ != nullptr; }

    Kind kind() const { return node().kind; }
    bool is_null() const { return kind() == Kind::Null; }
    bool is_boolean() const { return kind() == Kind::Boolean; }
    bool is_string() const { return kind() == Kind::String; }
    bool is_array() const { return kind() == Kind::Array; }
    bool is_object() const { return kind() == Kind::Object; }
    bool is_number() const {
      return kind() == Kind::Integer || kind() == Kind::Unsigned || kind() == Kind::Float;
    }
    bool is_number_integer() const { return kind() == Kind::Integer || kind() == Kind::Unsigned; }

    bool boolean() const { return node().boolean; }
    int64_t integer() const { return node().integer; }
    uint64_t unsigned_integer() const { return node().unsigned_integer; }
    // A number as a double, converted as nlohmann's get<double>() converts it.
    double number() const;
    std::string_view text() const { return node().text; }

    // The elements of an array, the members of an object.
    size_t size() const { return node().count; }
    // The element at `index` of an array (below size()).
    Ref operator[](size_t index) const;
    // The member `key` of an object (the last of that key), or none.
    Ref Find(std::string_view key) const;
    // Calls visit(key, value) for each member of an object in key order, once per key.
    template <class F>
    void EachMember(F&& visit) const {
      const uint32_t first = node().first;
      for (uint32_t member : view_->MembersInKeyOrder(index_)) {
        visit(Ref(view_, view_->children_[first + 2 * member]).text(),
              Ref(view_, view_->children_[first + 2 * member + 1]));
      }
    }

   private:
    friend class JsonView;
    Ref(const JsonView* view, uint32_t index) : view_(view), index_(index) {}
    const Node& node() const { return view_->nodes_[index_]; }

    const JsonView* view_ = nullptr;
    uint32_t index_ = 0;
  };

  JsonView(JsonView&&) = default;
  JsonView& operator=(JsonView&&) = default;
  // Not copied: a copy's decoded strings would be the original's.
  JsonView(const JsonView&) = delete;
  JsonView& operator=(const JsonView&) = delete;

  // The tree of `text`, or none when it is not valid JSON. The tree points into `text`, which
  // must outlive it.
  static std::optional<JsonView> Parse(std::string_view text);

  Ref root() const { return Ref(this, 0); }

 private:
  JsonView() = default;
  class Parser;

  // The members of an object (their places in it) in key order, the last of each key.
  std::vector<uint32_t> MembersInKeyOrder(uint32_t object) const;

  std::vector<Node> nodes_;
  // The children of each array and object, each one's together.
  std::vector<uint32_t> children_;
  // Strings with escapes, decoded; a deque keeps each in place as more are added.
  std::deque<std::string> decoded_;
};

}  // namespace engine
