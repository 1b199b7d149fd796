// The JSON text reader: downloaded and packaged text tables.
#include "framework/localization/json_text_reader.h"
#include "framework/localization/localization_text.h"
#include "fuzz/fuzz_target.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text = fuzz::Text(data, size);
  if (auto entries = Kelvo::ReadJsonText(text)) {
    size_t read = 0;
    for (const Kelvo::LocalTextData& entry : *entries)
      read += entry.key.size() + entry.text.size();
    // Escapes only ever shorten what they stand for.
    FUZZ_CHECK(read <= size);
  }
  for (Kelvo::TextFormat format :
       {Kelvo::TextFormat::JsonSingleRoot, Kelvo::TextFormat::JsonSeveralRoot}) {
    if (auto table = Kelvo::LocalizationText::Parse(text, format); table && !table->data.empty())
      table->Get(table->data.front().key, "default");
  }
  return 0;
}
