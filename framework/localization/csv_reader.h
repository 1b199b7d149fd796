// Reads CSV content into rows, and CSV text files (a "Keys" column and one column per language)
// into text entries.
//
// Lines break at "\r\n", "\n\r", "\n" or "\r"; cells split at commas outside double quotes. A
// cell loses its surrounding quotes and every backslash, and is kept as an integer, else a
// number, else as text. Text files in this layout are read but no longer loaded by the game.
//
//   std::vector<CsvRow> rows = CSVReader::Read("Keys,English\nplay_btn,\"Play, now\"");
//   std::get<std::string>(rows[0]["English"]);  // "Play, now"
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/result.h"
#include "framework/localization/localization_text.h"

namespace Kelvo {

using CsvValue = std::variant<int, float, std::string>;
// A row: the header's name of each column to the row's value in it.
using CsvRow = std::map<std::string, CsvValue, std::less<>>;

class CSVReader {
 public:
  // The rows after the header line; none for content of one line or less. Lines whose first cell
  // is empty are skipped; cells past the shorter of the line and the header are dropped.
  static std::vector<CsvRow> Read(std::string_view data);
};

// The entries of a CSV text file: the "Keys" column as keys and the `lang_key` column as texts,
// both as text and trimmed of white space. An error (Corrupt) when a row lacks either cell.
engine::Result<std::vector<LocalTextData>> ReadCsvText(std::string_view content,
                                                       std::string_view lang_key);

}  // namespace Kelvo
