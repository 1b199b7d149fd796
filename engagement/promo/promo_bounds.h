// How much of a promotion list the module takes, and what reading one left out or cut.
//
// The list comes from outside (the server, or the cache file it wrote), so every part of it is
// bounded by what the strip can use: the strip takes 10 apps (PromoUI::max_buttons_to_show) and
// shows an icon of 200 units with its name under it. An app whose identifier is too long is left
// out whole, since a cut identifier would name another app; a name too long is cut; an icon
// address that is too long or not https is dropped, and its app is kept without one. Each kind
// of cut is one log line, however many apps it touched.
//
//   PromoCuts cuts;
//   engine::Result<PromoData> data = ReadPromoData(text, &cuts);
//   for (const std::string& line : cuts.Lines()) engine::Log::Warning(line);
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace PromoPlugin {

struct PromoBounds {
  // The answer and the cache file: max_apps apps with every text at its bound take about 140 KB.
  static constexpr size_t max_list_bytes = size_t{256} << 10;
  // Five strips' worth of apps: the running app and apps already installed are dropped after
  // this cut, and enough stay for the strip's 10.
  static constexpr size_t max_apps = 50;
  // Bundles and store identifiers: package names are far shorter, and the icon's file name (the
  // bundle and ".png") stays well inside a file system's 255 bytes.
  static constexpr size_t max_identifier_bytes = 150;
  // The label under a 200-unit icon holds about two lines of 25 characters at its font size.
  static constexpr size_t max_name_characters = 64;
  // Icon addresses: what servers and browsers commonly take as the longest address.
  static constexpr size_t max_address_bytes = 2048;
  // The publisher's account name, put into the store's search link.
  static constexpr size_t max_publisher_bytes = 100;
  // Icons fetched in one run: twice the strip's 10, so that icons that fail leave spares.
  static constexpr size_t max_icons_per_run = 20;
  // One icon: twice a 512 x 512 picture of 4 bytes a pixel, unpacked; the strip shows 200.
  static constexpr size_t max_icon_bytes = size_t{2} << 20;
};

// What reading one list left out or cut, counted by kind.
struct PromoCuts {
  size_t apps_past_bound = 0;
  size_t apps_with_long_identifier = 0;
  size_t names_cut = 0;
  size_t long_icon_addresses = 0;
  size_t icon_addresses_not_https = 0;
  bool publisher_dropped = false;

  // One line per kind of cut, each starting "PromoModule: "; none when nothing was cut.
  std::vector<std::string> Lines() const;
};

}  // namespace PromoPlugin
