/*
 * Turns CSV content into typed rows, and those rows into key and text pairs for one language. Read
 * cuts the content into lines and the lines into cells as views of the caller's buffer, then
 * ValueOf copies each kept cell into a value, so the finished rows do not depend on that buffer.
 * ReadCsvText picks two columns from each row and turns the typed values back into text.
 */
#include "framework/localization/csv_reader.h"

#include <charconv>
#include <optional>

#include "engine/math/number_parse.h"

namespace Kelvo {
namespace {

// Blank lines are kept as empty views, and content ending in a break gives one more empty line;
// Read drops these later. For example, "a\r\n\nb" gives "a", "" and "b": the first two breaks
// differ and count as one, the third stands alone.
std::vector<std::string_view> SplitLines(std::string_view data) {
  std::vector<std::string_view> lines;
  size_t start = 0;
  size_t i = 0;
  while (i < data.size()) {
    const char c = data[i];
    if (c != '\r' && c != '\n') {
      ++i;
      continue;
    }
    lines.push_back(data.substr(start, i - start));
    // A pair of different break characters is one break.
    const bool pair =
        i + 1 < data.size() && (data[i + 1] == '\r' || data[i + 1] == '\n') && data[i + 1] != c;
    i += pair ? 2 : 1;
    start = i;
  }
  lines.push_back(data.substr(start));
  return lines;
}

// Splits at each comma followed by an even number of double quotes up to the end of the line.
std::vector<std::string_view> SplitCells(std::string_view line) {
  // Walking from the right makes the quote count known at each comma. In a,"b,c" the inner comma
  // has one quote after it and is kept as text; the outer one has two and separates, giving a and
  // "b,c".
  std::vector<bool> separator(line.size(), false);
  bool even = true;
  for (size_t i = line.size(); i-- > 0;) {
    if (line[i] == '"')
      even = !even;
    else if (line[i] == ',')
      separator[i] = even;
  }
  std::vector<std::string_view> cells;
  size_t start = 0;
  for (size_t i = 0; i < line.size(); ++i) {
    if (separator[i]) {
      cells.push_back(line.substr(start, i - start));
      start = i + 1;
    }
  }
  cells.push_back(line.substr(start));
  return cells;
}

// Every quote at either end goes, not just one pair. The integer test must come before the float
// test, or 12 would be stored as a float.
CsvValue ValueOf(std::string_view cell) {
  while (!cell.empty() && cell.front() == '"')
    cell.remove_prefix(1);
  while (!cell.empty() && cell.back() == '"')
    cell.remove_suffix(1);
  std::string text;
  for (char c : cell) {
    if (c != '\\')
      text += c;
  }
  if (const std::optional<int> number = engine::ParseInt(text))
    return *number;
  if (const std::optional<float> number = engine::ParseFloat(text))
    return *number;
  return text;
}

std::string TextOf(const CsvValue& value) {
  std::string text;
  if (const int* number = std::get_if<int>(&value)) {
    text = std::to_string(*number);
  } else if (const float* real = std::get_if<float>(&value)) {
    char buffer[32];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, *real);
    text.assign(buffer, error == std::errc() ? end : buffer);
  } else {
    text = std::get<std::string>(value);
  }
  const auto is_space = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
  size_t first = 0;
  while (first < text.size() && is_space(text[first]))
    ++first;
  size_t last = text.size();
  while (last > first && is_space(text[last - 1]))
    --last;
  return text.substr(first, last - first);
}

}  // namespace

std::vector<CsvRow> CSVReader::Read(std::string_view data) {
  std::vector<CsvRow> rows;
  const std::vector<std::string_view> lines = SplitLines(data);
  if (lines.size() <= 1)
    return rows;
  const std::vector<std::string_view> header = SplitCells(lines[0]);
  for (size_t i = 1; i < lines.size(); ++i) {
    const std::vector<std::string_view> cells = SplitCells(lines[i]);
    if (cells.empty() || cells[0].empty())
      continue;
    CsvRow row;
    // Header cells serve as keys unchanged, quotes included, and when two columns share a name the
    // later one wins.
    for (size_t j = 0; j < header.size() && j < cells.size(); ++j)
      row[std::string(header[j])] = ValueOf(cells[j]);
    rows.push_back(std::move(row));
  }
  return rows;
}

engine::Result<std::vector<LocalTextData>> ReadCsvText(std::string_view content,
                                                       std::string_view lang_key) {
  std::vector<LocalTextData> entries;
  const std::vector<CsvRow> rows = CSVReader::Read(content);
  // The index in the error counts kept rows from 0, so it is not the line number in the file. One
  // incomplete row rejects the whole text.
  for (size_t i = 0; i < rows.size(); ++i) {
    const auto key = rows[i].find("Keys");
    const auto text = rows[i].find(lang_key);
    if (key == rows[i].end() || text == rows[i].end()) {
      return engine::Error{engine::ErrorCode::Corrupt, "CSV text row " + std::to_string(i) +
                                                           " has no Keys or " +
                                                           std::string(lang_key) + " cell"};
    }
    entries.push_back({TextOf(key->second), TextOf(text->second)});
  }
  return entries;
}

}  // namespace Kelvo
