// The text table of one language: key/text pairs in file order, read from a JSON, XML or CSV
// text file.
//
// A key is looked up case-sensitively; a key without text answers the caller's default, or
// "####" with an error in the log when there is none.
//
//   LocalizationText table;
//   if (LocalizationText::TryParse(content, TextFormat::JsonSingleRoot, table))
//     std::string quit = table.Get("quit_dialogue", "Do you want to quit ?");
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/result.h"
#include "framework/localization/language.h"
#include "framework/localization/text_format.h"

namespace Kelvo {

struct LocalTextData {
  std::string key;
  std::string text;
  friend bool operator==(const LocalTextData&, const LocalTextData&) = default;
};

class LocalizationText {
 public:
  // What a lookup answers for a key without text and without a default.
  static constexpr std::string_view kMissingText = "####";

  // The text of the first entry with exactly `key`; otherwise `defVal` when it is not empty, or
  // "####" with an error naming the key.
  std::string Get(std::string_view key, std::string_view defVal = "") const;

  // Reads `content` laid out as `format`; `lang_key` names the text column of a CSV file. On
  // failure `result` is left empty.
  static bool TryParse(std::string_view content, TextFormat format, LocalizationText& result,
                       std::string_view lang_key = "");
  // The same, telling why the content did not parse.
  static engine::Result<LocalizationText> Parse(std::string_view content, TextFormat format,
                                                std::string_view lang_key = "");

  // The language the table was loaded for (not part of the file).
  Languages::Language loaded_lang() const { return loaded_lang_; }

  std::vector<LocalTextData> data;

 private:
  friend class LocalizationManager;
  Languages::Language loaded_lang_ = Languages::None;
};

}  // namespace Kelvo
