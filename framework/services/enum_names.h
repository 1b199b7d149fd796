// Name tables for the framework's enumerations: value to name and back.
//
// Records name enumeration values in their text, so each enumeration keeps one table of its
// values' names. Parsing ignores case, and a decimal number parses to the value with that number
// (records may store either form).
//
//   constexpr std::array<EnumName<TextFormat>, 6> kNames = {{{TextFormat::none, "none"}, ...}};
//   std::optional<TextFormat> format = ParseEnum<TextFormat>(kNames, "jsonsingleroot");
//
// Generic code (Utils::ToEnum, AnalyticsManager::Log) reaches an enumeration's table through
// `std::span<const EnumName<E>> EnumNames(E)`, declared beside the enumeration and found by
// argument-dependent lookup:
//
//   std::span<const EnumName<AnalyticsEvents>> EnumNames(AnalyticsEvents);
//   std::string name = EnumToString(AnalyticsEvents::LogScreen);  // "LogScreen"
#pragma once

#include <charconv>
#include <concepts>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

namespace Kelvo {

template <class E>
struct EnumName {
  E value;
  std::string_view name;
};

// Names are ASCII, so case folding needs no locale.
inline char AsciiLower(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

inline bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size())
    return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (AsciiLower(a[i]) != AsciiLower(b[i]))
      return false;
  }
  return true;
}

// The value's name; a value the table does not name is written as its number.
template <class E>
std::string EnumToString(std::span<const EnumName<E>> names, E value) {
  for (const auto& entry : names) {
    if (entry.value == value)
      return std::string(entry.name);
  }
  return std::to_string(static_cast<int64_t>(value));
}

// The value named `text` (any case), or the named value whose number `text` is; nullopt otherwise.
template <class E>
std::optional<E> ParseEnum(std::span<const EnumName<E>> names, std::string_view text) {
  for (const auto& entry : names) {
    if (EqualsIgnoreCase(entry.name, text))
      return entry.value;
  }
  int64_t number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
    return std::nullopt;
  }
  for (const auto& entry : names) {
    if (static_cast<int64_t>(entry.value) == number)
      return entry.value;
  }
  return std::nullopt;
}

// An enumeration whose table generic code can find.
template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E e) {
  { EnumNames(e) } -> std::convertible_to<std::span<const EnumName<E>>>;
};

template <NamedEnum E>
std::string EnumToString(E value) {
  return EnumToString<E>(EnumNames(value), value);
}

template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view text) {
  return ParseEnum<E>(EnumNames(E{}), text);
}

}  // namespace Kelvo
