// The CSV reader: rows of cells, and text tables in that layout.
#include "framework/localization/csv_reader.h"
#include "fuzz/fuzz_target.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text = fuzz::Text(data, size);
  for (const Kelvo::CsvRow& row : Kelvo::CSVReader::Read(text)) {
    for (const auto& [column, value] : row) {
      if (const auto* cell = std::get_if<std::string>(&value))
        FUZZ_CHECK(cell->size() <= size);
    }
  }
  static_cast<void>(Kelvo::ReadCsvText(text, "English"));
  return 0;
}
