// The mediation settings: which ad network providers exist and in which order each ad type tries
// them, with the child-directed and consent flags handed to the networks.
//
// The packaged record "AdsSettings<platform>" and the remote rules use one JSON form of it, an
// object of the fields below under their own names; keys that are absent leave a field as it is.
// An order that is absent (no key) differs from an empty one: the ads manager makes an ad-type
// manager for every order that is given, even an empty one.
//
//   AdsSettingsData data;
//   data.ReadJson(nlohmann::json::parse(R"({"Interstitial": [0], "providers": [...]})"));
//   data.childrenTagged();   // true: a new record is tagged for children
#pragma once

#include <cstdint>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ads/mediation/mediation_info.h"
#include "engine/platform.h"

namespace Kelvo::ADS::Core {

struct RulesCuts;

class AdsSettingsData {
 public:
  // The byte flags' third value: neither yes nor no.
  static constexpr uint8_t not_set = 2;

  // Takes the keys of a JSON object of this form over the record. False when `object` is not an
  // object or a key holds the wrong type (that key keeps its value; the others are read).
  bool ReadJson(const nlohmann::json& object);

  // Reads a text of the remote rules over this record: form A (this record's JSON form, with
  // providers) or form B (AdsRemoteSettings, the providers in order per ad type). True when the
  // text was accepted; a refused text leaves the record as it was. Form A is refused when an
  // order names no provider of the list or a flag is not 0, 1 or 2. The flags the text leaves
  // unset (2) keep their values. What is taken is held to RulesBounds; what an accepted text had
  // cut goes to `cuts` when given.
  bool Overwrite(std::string_view json, RulesCuts* cuts = nullptr);
  // Merges the packaged record `data` into this accepted record: providers without parameters
  // take those of the packaged entry, the fallback provider joins every order, and an order the
  // packaged record does not give is emptied.
  void Overwrite(const AdsSettingsData& data);

  // Fills the providers and orders from the framework settings' provider parameters of
  // `platform` (the Google ad units): true when it filled them. Android and the phone's other
  // platform only; the flags are taken from the framework settings on every platform.
  bool OverwriteFromKelvoSettings(engine::Platform platform);

  // The flags as yes or no: yes only for the byte 1; written as 1 or 0.
  bool childrenTagged() const { return children_tagged == 1; }
  bool forFamilies() const { return for_families == 1; }
  bool askConsent() const { return ask_consent == 1; }
  void set_childrenTagged(bool value) { children_tagged = value ? 1 : 0; }
  void set_forFamilies(bool value) { for_families = value ? 1 : 0; }
  void set_askConsent(bool value) { ask_consent = value ? 1 : 0; }

  // Provider indices into `providers`, best first.
  std::optional<std::vector<int>> Banner;
  std::optional<std::vector<int>> Interstitial;
  std::optional<std::vector<int>> Rewarded;
  // The providers; an entry may be empty.
  std::vector<std::shared_ptr<MediationInfo>> providers;
  // A location (country) for the providers.
  std::string Location;
  std::string admob_app_id;
  std::string applovin_app_id;
  // 1 yes, 0 no, 2 not set.
  uint8_t children_tagged = 1;
  uint8_t for_families = 0;
  uint8_t ask_consent = 0;
};

}  // namespace Kelvo::ADS::Core
