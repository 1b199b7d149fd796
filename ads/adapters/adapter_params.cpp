/*
 * Turns a network's parameter text into checked values. ReadRecord parses the text into one JSON
 * object, and TextField and UnsignedField then take single fields out of it, treating absent and
 * null alike and throwing when the kind is wrong. NotEmptyParams works on values already read and
 * reports names only, so the values stay out of its text.
 */
#include "ads/adapters/adapter_params.h"

#include <limits>

#include "engine/exception.h"
#include "engine/platform.h"

namespace Kelvo::ADS::Adapters {

bool IsDemo(std::string_view text) {
  return text == kDemo;
}

bool DemoAllowed() {
  return engine::Application::isDebugBuild();
}

std::optional<nlohmann::json> ReadRecord(std::string_view text) {
  if (text.empty() || IsDemo(text))
    return std::nullopt;
  // The false argument makes a broken text come back as a discarded value instead of the library's
  // own exception, so both faults below raise the same type.
  nlohmann::json record = nlohmann::json::parse(text, nullptr, false);
  if (record.is_discarded() || !record.is_object())
    throw engine::ArgumentException("JSON parse error: the parameters are not a JSON object");
  return record;
}

std::string TextField(const nlohmann::json& record, const char* name) {
  const auto it = record.find(name);
  if (it == record.end() || it->is_null())
    return "";
  if (!it->is_string())
    throw engine::ArgumentException(std::string("JSON parse error: ") + name + " is not a text");
  return it->get<std::string>();
}

uint32_t UnsignedField(const nlohmann::json& record, const char* name) {
  const auto it = record.find(name);
  if (it == record.end() || it->is_null())
    return 0;
  // Values from 2^63 up turn negative as int64_t and fail the same test as -1, while 4294967296
  // fails the upper one.
  if (!it->is_number_integer() || it->get<int64_t>() < 0 ||
      it->get<int64_t>() > std::numeric_limits<uint32_t>::max()) {
    throw engine::ArgumentException(std::string("JSON parse error: ") + name +
                                    " is not a whole number from 0 to 4294967295");
  }
  return static_cast<uint32_t>(it->get<int64_t>());
}

std::string NotEmptyParams(
    std::initializer_list<std::pair<const char*, const std::string*>> fields) {
  std::string text = "[";
  for (const auto& [name, value] : fields) {
    // With AppID and SlotID filled, the result is "[ AppID  SlotID ]", with two spaces between the
    // names; with nothing filled it is "[]".
    if (!value->empty()) {
      text += ' ';
      text += name;
      text += ' ';
    }
  }
  return text + "]";
}

}  // namespace Kelvo::ADS::Adapters
