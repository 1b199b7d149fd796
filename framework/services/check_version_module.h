// The version check: compares the version on the game's store page with the running one,
// remembers a newer one in the preferences store and shows the update notice, which after 14
// days no longer lets the player go on without updating.
//
// The start-up hook only queues CheckVersion, which does nothing: no code starts the store-page
// lookup, so what runs is the reading of a newer version stored earlier (IsAvailableUpdateApp,
// asked by the update button). Version numbers are the digits of a version text read together
// ("1.2.3" is 123, so "1.10" is newer than "2.0").
//
//   if (CheckVersionModule::IsAvailableUpdateApp()) button->SetActive(true);
//   CheckVersionModule::CompareVersion("1.2.4");  // stores 124 when the game runs 1.2.3
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/objects/game_static.h"
#include "engine/time/routine.h"
#include "framework/services/safe_event.h"

namespace Kelvo {

class CheckVersionModule {
 public:
  // The local time of the last successful store-page read (stored-time text; written only).
  static constexpr std::string_view dataLastCheckVersionPref = "dateVersLastCheck";
  // The local time a newer version was first found (stored-time text).
  static constexpr std::string_view firstRequereUpdatePref = "dateFirstRequereUpdate";
  // The number of a newer store version (int); absent when none is known.
  static constexpr std::string_view requereUpdateVersionPref = "requereVersionUpdate";
  // Days the update notice may be put off.
  static constexpr int kPutOffDays = 14;

  // Raised with the store's version number after each comparison.
  static inline engine::GameStatic<SafeEvent<void(uint32_t)>> OnVersionChecked;

  // Start-up hook (after the first scene): queues CheckVersion for the next frame.
  static void StaticAwake();
  // The check itself; nothing in this game.
  static void CheckVersion() {}
  // Whether a newer version than the running one is stored.
  static bool IsAvailableUpdateApp();
  // Stores the number of `loadedVersion` when it is newer than the running version (and, the
  // first time, when that was found, queuing a save); forgets both otherwise. Then raises
  // OnVersionChecked.
  static void CompareVersion(std::string_view loadedVersion);
  // Shows the update notice when a newer version is stored; once more than 14 days have passed
  // since it was first found, cancelling quits the game.
  static void ShowCheckResult();
  // The store-page lookup: reads the page (on the settings' host "store",
  // framework/settings/server_hosts.h), notes the time of a successful read, compares the
  // version found there and shows the result; with the host left empty it asks nothing and says
  // so. Not started by anything in this game.
  static engine::Routine DownloadVersionGooglePlay();
  // The reading of one store page (ReadPageVersion in version_page.h), then the comparison of
  // the version found. One frame passes for each ">" looked at.
  static engine::Routine ReadVersionFromPage(std::string page);
  // The update notice's analytics: "Choice update" and "Cancel update".
  static void OnUpdateAppAccept();
  static void OnUpdateAppCancel();
};

}  // namespace Kelvo
