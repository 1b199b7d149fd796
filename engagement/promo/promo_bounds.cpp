/*
 * Turns the counts gathered while a promotion list was read into log text, one message for each
 * kind of cut that occurred.
 */
#include "engagement/promo/promo_bounds.h"

namespace PromoPlugin {

// Reads the counts without resetting them, so a second call gives the same lines. The order is
// fixed by the code, not by the order of the cuts. A kind added to PromoCuts stays silent until it
// gets a block here.
std::vector<std::string> PromoCuts::Lines() const {
  using std::to_string;
  std::vector<std::string> lines;
  // With 53 apps that all pass the other bounds, the count is 3 and the line names 3 apps past the
  // first 50.
  if (apps_past_bound > 0) {
    lines.push_back("PromoModule: the list names " + to_string(apps_past_bound) +
                    " apps past the first " + to_string(PromoBounds::max_apps) +
                    "; they are left out");
  }
  if (apps_with_long_identifier > 0) {
    lines.push_back("PromoModule: " + to_string(apps_with_long_identifier) +
                    " apps with a bundle or store identifier over " +
                    to_string(PromoBounds::max_identifier_bytes) + " characters are left out");
  }
  if (names_cut > 0) {
    lines.push_back("PromoModule: " + to_string(names_cut) + " app names over " +
                    to_string(PromoBounds::max_name_characters) + " characters are cut");
  }
  if (long_icon_addresses > 0) {
    lines.push_back("PromoModule: " + to_string(long_icon_addresses) + " icon addresses over " +
                    to_string(PromoBounds::max_address_bytes) +
                    " characters are dropped; their apps are kept without a new icon");
  }
  // An address is counted either here or as too long, not both: the reader tests the length first.
  if (icon_addresses_not_https > 0) {
    lines.push_back("PromoModule: " + to_string(icon_addresses_not_https) +
                    " icon addresses are not https and are not fetched; their apps are kept "
                    "without a new icon");
  }
  if (publisher_dropped) {
    lines.push_back("PromoModule: the publisher name is over " +
                    to_string(PromoBounds::max_publisher_bytes) + " characters and is dropped");
  }
  return lines;
}

}  // namespace PromoPlugin
