// The named fields that travel with an analytics event, in the order they were set.
//
// A field holds text, a whole number, a fraction or a yes/no; each has a text form for the
// hub's debug line and for senders that send text only.
//
//   AnalyticsFields fields{{"message", "MainMenu"}, {"level", 3}};
//   fields.Set("won", true);
//   fields.Find("level")->ToString();  // "3"
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace Kelvo {

class AnalyticsValue {
 public:
  using Variant = std::variant<std::string, int64_t, double, bool>;

  AnalyticsValue(const char* text) : value_(std::string(text)) {}
  AnalyticsValue(std::string text) : value_(std::move(text)) {}
  AnalyticsValue(std::string_view text) : value_(std::string(text)) {}
  AnalyticsValue(bool flag) : value_(flag) {}
  template <std::integral I>
  requires(!std::same_as<I, bool>) AnalyticsValue(I number)
      : value_(static_cast<int64_t>(number)) {}
  template <std::floating_point F>
  AnalyticsValue(F number) : value_(static_cast<double>(number)) {}

  const Variant& value() const { return value_; }
  // Text as given; numbers in decimal (fractions in their shortest exact form); "true"/"false".
  std::string ToString() const;
  friend bool operator==(const AnalyticsValue&, const AnalyticsValue&) = default;

 private:
  Variant value_;
};

class AnalyticsFields {
 public:
  using Entry = std::pair<std::string, AnalyticsValue>;

  AnalyticsFields() = default;
  // A key given twice keeps its first place and its last value.
  AnalyticsFields(std::initializer_list<Entry> entries);

  // Sets the field `key`, keeping its place when it is already there.
  void Set(std::string_view key, AnalyticsValue value);
  // The field `key`; null when there is none.
  const AnalyticsValue* Find(std::string_view key) const;

  size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  std::vector<Entry>::const_iterator begin() const { return entries_.begin(); }
  std::vector<Entry>::const_iterator end() const { return entries_.end(); }
  friend bool operator==(const AnalyticsFields&, const AnalyticsFields&) = default;

 private:
  std::vector<Entry> entries_;
};

}  // namespace Kelvo
