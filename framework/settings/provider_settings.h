// One parameter handed to an advertising provider: its slot number, name and value.
//
// The settings record keeps a list per platform (android_provider_settings,
// ios_provider_settings); the ads service passes each entry on to the provider as it starts.
//
//   ProviderSettings{.paramIndex = 0, .param = "app_key", .value = "85460dcd"}
#pragma once

#include <cstdint>
#include <string>

namespace Kelvo {

struct ProviderSettings {
  int32_t paramIndex = 0;
  std::string param;
  std::string value;

  friend bool operator==(const ProviderSettings&, const ProviderSettings&) = default;
};

}  // namespace Kelvo
