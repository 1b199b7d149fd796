/*
 * Checks the document's structure from the root down and collects the key and text pairs into a
 * vector. A missing part becomes a Corrupt error, and one bad entry rejects the whole file, so no
 * caller gets a partial table.
 */
#include "framework/localization/xml_text_reader.h"

#include <string>

#include "engine/io/xml.h"

namespace Kelvo {
namespace {

engine::Error Corrupt(const std::string& why) {
  return engine::Error{engine::ErrorCode::Corrupt, "XML text " + why};
}

}  // namespace

engine::Result<std::vector<LocalTextData>> ReadXmlText(std::string_view content) {
  engine::Result<pugi::xml_document> document = engine::ParseXml(content);
  if (!document)
    return Corrupt("is not readable: " + document.error().message);
  const pugi::xml_node root = document->document_element();
  if (std::string_view(root.name()) != "LocalizationText")
    return Corrupt("has no root element LocalizationText");
  const pugi::xml_node data = root.child("data");
  if (!data)
    return Corrupt("has no element data");
  std::vector<LocalTextData> entries;
  // Counts LocalTextData elements from 0, skipping elements of other names, for the message below.
  size_t index = 0;
  for (const pugi::xml_node entry : data.children("LocalTextData")) {
    const pugi::xml_node key = entry.child("key");
    const pugi::xml_node text = entry.child("text");
    // Only a missing element is refused; an empty one is kept as an empty string.
    if (!key || !text)
      return Corrupt("entry " + std::to_string(index) + " has no key and text");
    entries.push_back({key.text().get(), text.text().get()});
    ++index;
  }
  return entries;
}

}  // namespace Kelvo
