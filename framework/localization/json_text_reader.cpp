/*
 * Parses a whole JSON text in memory, checks its layout from the outside in, and copies the key
 * and text strings out. The first mismatch ends the read with an error built by Corrupt, and the
 * entries gathered so far are discarded.
 */
#include "framework/localization/json_text_reader.h"

#include <nlohmann/json.hpp>
#include <string>

namespace Kelvo {
namespace {

engine::Error Corrupt(const std::string& why) {
  return engine::Error{engine::ErrorCode::Corrupt, "JSON text " + why};
}

}  // namespace

engine::Result<std::vector<LocalTextData>> ReadJsonText(std::string_view content) {
  // With exceptions off, a syntax error comes back as a discarded value, which must be tested
  // before any other use.
  const nlohmann::json document =
      nlohmann::json::parse(content, nullptr, /*allow_exceptions=*/false);
  if (document.is_discarded())
    return Corrupt("is not valid JSON");
  if (!document.is_object())
    return Corrupt("is not a JSON object");
  const auto data = document.find("data");
  if (data == document.end() || !data->is_array())
    return Corrupt("has no array \"data\"");
  std::vector<LocalTextData> entries;
  entries.reserve(data->size());
  for (size_t i = 0; i < data->size(); ++i) {
    const nlohmann::json& entry = (*data)[i];
    // find answers end() for an entry that is no object.
    const auto key = entry.find("key");
    const auto text = entry.find("text");
    if (key == entry.end() || !key->is_string() || text == entry.end() || !text->is_string()) {
      return Corrupt("entry " + std::to_string(i) + " has no string \"key\" and \"text\"");
    }
    // Both types were checked above, since get would throw on a non-string. Repeated keys are all
    // kept, in order.
    entries.push_back({key->get<std::string>(), text->get<std::string>()});
  }
  return entries;
}

}  // namespace Kelvo
