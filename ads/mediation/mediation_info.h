// One ad network provider of the mediation settings, and the marker that ties a provider class to
// the network it serves.
//
// An entry names the network ("AdMob"), its variant ("High") and the provider's parameter text
// (JSON, or "DEMO" for an adapter's built-in demonstration parameters). Entries compare by
// network and variant only, so a settings update that changes an entry's parameters still finds
// the provider made for it.
//
//   MediationInfo high("AdMob", "High", R"({"AppID":"..."})");
//   high.identifier();                                   // "AdMob_High"
//   high == MediationInfo("AdMob", "High", "DEMO");      // true
#pragma once

#include <cstdint>
#include <string>

namespace Kelvo::ADS::Core {

class MediationInfo {
 public:
  MediationInfo() = default;
  // A network's entry with no variant and no parameters.
  explicit MediationInfo(std::string net);
  MediationInfo(std::string net, std::string label, std::string settings);

  // The fallback provider that the remote rules add to every order: "KelvoTarget" / "Low".
  static MediationInfo CreateKelvoTargetLow();

  // The network, or the network, "_" and the variant when there is one.
  std::string identifier() const;
  // The hash of the identifier's text plus 1442482158, in wrapping 32-bit arithmetic: equal
  // entries hash alike whatever their parameters.
  int32_t GetHashCode() const;

  friend bool operator==(const MediationInfo& a, const MediationInfo& b) {
    return a.net == b.net && a.label == b.label;
  }

  std::string net;
  std::string label;
  std::string settings;
};

// The marker of a provider class: the network it serves (an AdNetwork name) and whether the
// network allows one provider only. `method` names the class's static operation that makes a
// provider.
struct AdsProviderNetAttribute {
  static constexpr const char* method = "Create";

  std::string network;
  bool singleton = false;
};

}  // namespace Kelvo::ADS::Core
