/*
 * Keeps fields in a plain vector searched from the front, so the order of setting survives and
 * lookup cost grows with the number of fields. The constructor goes through Set, which keeps keys
 * unique.
 */
#include "framework/analytics/analytics_fields.h"

#include <array>
#include <charconv>

namespace Kelvo {

std::string AnalyticsValue::ToString() const {
  struct Text {
    std::string operator()(const std::string& text) const { return text; }
    std::string operator()(int64_t number) const { return std::to_string(number); }
    // The shortest form of a double takes at most 24 characters, so 32 are enough; 0.5 gives "0.5"
    // and 3.0 gives "3".
    std::string operator()(double number) const {
      std::array<char, 32> buffer{};
      const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), number);
      return std::string(buffer.data(), result.ptr);
    }
    std::string operator()(bool flag) const { return flag ? "true" : "false"; }
  };
  return std::visit(Text{}, value_);
}

AnalyticsFields::AnalyticsFields(std::initializer_list<Entry> entries) {
  for (const Entry& entry : entries)
    Set(entry.first, entry.second);
}

void AnalyticsFields::Set(std::string_view key, AnalyticsValue value) {
  for (Entry& entry : entries_) {
    if (entry.first == key) {
      entry.second = std::move(value);
      return;
    }
  }
  entries_.emplace_back(std::string(key), std::move(value));
}

// The pointer leads into the vector, so a later Set that adds a field may invalidate it.
const AnalyticsValue* AnalyticsFields::Find(std::string_view key) const {
  for (const Entry& entry : entries_) {
    if (entry.first == key)
      return &entry.second;
  }
  return nullptr;
}

}  // namespace Kelvo
