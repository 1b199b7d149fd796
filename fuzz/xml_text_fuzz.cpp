// The XML text reader and the safe XML parser beneath it: downloaded and packaged text tables.
#include "engine/io/xml.h"
#include "framework/localization/localization_text.h"
#include "framework/localization/xml_text_reader.h"
#include "fuzz/fuzz_target.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text = fuzz::Text(data, size);
  static_cast<void>(engine::ParseXml(text));
  static_cast<void>(Kelvo::ReadXmlText(text));
  for (Kelvo::TextFormat format :
       {Kelvo::TextFormat::XmlSingleRoot, Kelvo::TextFormat::XmlSeveralRoot}) {
    if (auto table = Kelvo::LocalizationText::Parse(text, format); table && !table->data.empty())
      table->Get(table->data.front().key, "default");
  }
  return 0;
}
