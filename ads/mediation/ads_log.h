// The colour markup of the ads core's trace lines.
//
//   engine::Log::Info("ProviderStatus  ShowAd   AdType = " + ColoredForLog("Interstitial"));
#pragma once

#include <string>
#include <string_view>

namespace Kelvo::ADS::Core {

// The text wrapped in "<color=#15AFFF>" and "</color>".
std::string ColoredForLog(std::string_view text);

}  // namespace Kelvo::ADS::Core
