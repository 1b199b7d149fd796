// XML documents read safely: no document type declarations, so no entities of the document's
// own, external or internal, are ever declared or expanded.
//
// A document with a DOCTYPE is refused whole; the predefined and numeric character references
// are decoded, and any other reference stays as it is written. Parse errors give the reason and
// the byte offset.
//
//   auto doc = engine::ParseXml(text);
//   if (!doc) engine::Log::Error(doc.error().message);
//   for (pugi::xml_node entry : doc->document_element().child("data").children("LocalTextData"))
//   ...
#pragma once

#include <pugixml.hpp>
#include <string_view>

#include "engine/result.h"

namespace engine {

Result<pugi::xml_document> ParseXml(std::string_view text);

}  // namespace engine
