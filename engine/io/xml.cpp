#include "engine/io/xml.h"

#include <string>

namespace engine {

Result<pugi::xml_document> ParseXml(std::string_view text) {
  pugi::xml_document document;
  // The DOCTYPE is kept as a node only to be seen and refused below; pugixml itself never
  // expands a declared entity or loads an external one.
  const pugi::xml_parse_result parsed = document.load_buffer(
      text.data(), text.size(), pugi::parse_default | pugi::parse_doctype, pugi::encoding_auto);
  if (!parsed) {
    return Error{ErrorCode::Corrupt, std::string("XML: ") + parsed.description() + " at offset " +
                                         std::to_string(parsed.offset)};
  }
  for (pugi::xml_node node : document.children()) {
    if (node.type() == pugi::node_doctype)
      return Error{ErrorCode::InvalidArgument, "XML: documents with a DOCTYPE are refused"};
  }
  return document;
}

}  // namespace engine
