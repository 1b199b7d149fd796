// Reads a JSON text file: one object whose member "data" is an array of objects with the string
// members "key" and "text" (other members are ignored).
//
//   engine::Result<std::vector<LocalTextData>> entries =
//       ReadJsonText(R"({"data":[{"key":"play_btn","text":"Play"}]})");
#pragma once

#include <string_view>
#include <vector>

#include "engine/result.h"
#include "framework/localization/localization_text.h"

namespace Kelvo {

// The entries in file order; an error (Corrupt) when the content is not JSON or any part of the
// layout is missing or of another type, so a half-broken file never yields half a table.
engine::Result<std::vector<LocalTextData>> ReadJsonText(std::string_view content);

}  // namespace Kelvo
