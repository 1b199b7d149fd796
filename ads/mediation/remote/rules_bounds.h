// How much of the remote ad rules the game takes, and what reading them left out or cut.
//
// The rules come from outside (the server, or the cache file it wrote), so each part is bounded
// by what the mediation core can use: 15 networks (ad_network.h), each in a few variants ("High",
// "Mid", "Low"), a parameter text per provider and a country. A provider entry with a text over
// its bound is left out (in the record's own form its place stays, empty, so the orders keep
// pointing where they did); providers and order entries past their bound are left out; a
// location or app id over its bound is dropped. Each kind of cut is one log line, however many
// entries it touched.
//
//   RulesCuts cuts;
//   if (rules.Overwrite(text, &cuts)) for (const auto& line : cuts.Lines())
//   engine::Log::Warning(line);
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "ads/mediation/mediation_info.h"

namespace Kelvo::ADS::Core {

class AdsSettingsData;

struct RulesBounds {
  // Providers in the list: every network in three variants is 45; more can only repeat them.
  static constexpr size_t max_providers = 48;
  // Entries of one order as the rules give it (the fallback the game appends comes on top): an
  // order that tries every provider once.
  static constexpr size_t max_order_entries = max_providers;
  // A network's name or variant: the longest name a provider answers to is 13 characters.
  static constexpr size_t max_name_bytes = 32;
  // A provider's parameters: a few ad-unit identifiers as JSON, some 200 characters for the
  // Google networks.
  static constexpr size_t max_settings_bytes = 1024;
  // The location is a country's code.
  static constexpr size_t max_location_bytes = 32;
  // The networks' app ids and SDK keys are under 100 characters.
  static constexpr size_t max_app_id_bytes = 128;
  // The answer and the cache file: three full orders of entries at their bounds (about 170 KB)
  // with room to spare; the rules the server really sends are a few hundred bytes.
  static constexpr size_t max_answer_bytes = size_t{256} << 10;

  // Whether the entry's network, variant and parameters are within their bounds.
  static bool Fits(const MediationInfo& info);
};

// What reading one text of the rules left out or cut, counted by kind.
struct RulesCuts {
  size_t providers_past_bound = 0;
  size_t entries_with_long_text = 0;
  size_t order_entries_past_bound = 0;
  size_t long_texts = 0;

  // One line per kind of cut, each starting "AdsSettings: "; none when nothing was cut.
  std::vector<std::string> Lines() const;
};

// Holds a record read in its own form to the bounds: providers past the bound go (and the order
// entries that name them), a provider with a text over its bound becomes an empty entry, orders
// are cut to their bound, and a location or app id over its bound is emptied.
void BoundRecord(AdsSettingsData& data, RulesCuts& cuts);

}  // namespace Kelvo::ADS::Core
