/*
 * Turns file content into a table of keys and texts and answers lookups from it. Parse picks the
 * reader by format and passes on its error; TryParse reduces that outcome to a bool; Get then
 * searches the entries in order.
 */
#include "framework/localization/localization_text.h"

#include "engine/log.h"
#include "framework/localization/csv_reader.h"
#include "framework/localization/json_text_reader.h"
#include "framework/localization/xml_text_reader.h"

namespace Kelvo {

std::string LocalizationText::Get(std::string_view key, std::string_view defVal) const {
  // A linear scan in file order, so with a repeated key the first entry wins, and an entry with
  // empty text answers that empty text, not the default.
  for (const LocalTextData& entry : data) {
    if (entry.key == key)
      return entry.text;
  }
  if (!defVal.empty())
    return std::string(defVal);
  engine::Log::Error("LocalizationManager: Text with key '" + std::string(key) +
                     "'  does not exist .");
  return std::string(kMissingText);
}

engine::Result<LocalizationText> LocalizationText::Parse(std::string_view content,
                                                         TextFormat format,
                                                         std::string_view lang_key) {
  // Starts as an error, so TextFormat::none, or a value outside the enum, leaves the switch with
  // it and is refused.
  engine::Result<std::vector<LocalTextData>> entries =
      engine::Error{engine::ErrorCode::InvalidArgument, "no text is read in the format none"};
  switch (format) {
    case TextFormat::JsonSingleRoot:
    case TextFormat::JsonSeveralRoot:
      entries = ReadJsonText(content);
      break;
    case TextFormat::XmlSingleRoot:
    case TextFormat::XmlSeveralRoot:
      entries = ReadXmlText(content);
      break;
    case TextFormat::Obsolete:
      entries = ReadCsvText(content, lang_key);
      break;
    case TextFormat::none:
      break;
  }
  if (!entries)
    return entries.error();
  LocalizationText table;
  table.data = std::move(*entries);
  return table;
}

bool LocalizationText::TryParse(std::string_view content, TextFormat format,
                                LocalizationText& result, std::string_view lang_key) {
  engine::Result<LocalizationText> parsed = Parse(content, format, lang_key);
  // Assigned in both cases, so a failed parse also wipes a table the caller had filled before.
  result = parsed ? std::move(*parsed) : LocalizationText{};
  return parsed.ok();
}

}  // namespace Kelvo
