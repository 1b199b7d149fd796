// Reads an XML text file, the serialised text record: the root "LocalizationText" holding
// "data", which holds one "LocalTextData" element per entry with the elements "key" and "text".
//
//   engine::Result<std::vector<LocalTextData>> entries = ReadXmlText(
//       "<LocalizationText><data><LocalTextData><key>play_btn</key><text>Play</text>"
//       "</LocalTextData></data></LocalizationText>");
#pragma once

#include <string_view>
#include <vector>

#include "engine/result.h"
#include "framework/localization/localization_text.h"

namespace Kelvo {

// The entries in document order (elements of other names are ignored); an error (Corrupt) when
// the content is no safe XML document or the root, "data", a "key" or a "text" is missing.
engine::Result<std::vector<LocalTextData>> ReadXmlText(std::string_view content);

}  // namespace Kelvo
