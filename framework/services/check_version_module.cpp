/*
 * Turns a store page into a stored "newer version" number and a notice to the player. The lookup
 * downloads the page, hands its text to the reading routine, which passes a found version to
 * CompareVersion, and ends in ShowCheckResult. The steps share no variables: they communicate
 * through the preferences, so a result from an earlier run is still seen.
 */
#include "framework/services/check_version_module.h"

#include "engine/io/preferences.h"
#include "engine/log.h"
#include "engine/net/http.h"
#include "engine/net/web_request.h"
#include "framework/analytics/analytics_manager.h"
#include "framework/services/const_settings.h"
#include "framework/services/next_frame_call.h"
#include "framework/services/utils.h"
#include "framework/services/version_page.h"
#include "framework/settings/server_hosts.h"
#include "framework/startup/awake_static.h"
#include "framework/ui/update_notice.h"

namespace Kelvo {

void CheckVersionModule::StaticAwake() {
  AwakeStatic::Done(typeid(CheckVersionModule));
  NextFrameCall::Add(engine::Callback<void()>(&CheckVersionModule::CheckVersion));
}

bool CheckVersionModule::IsAvailableUpdateApp() {
  // With nothing stored the default 0 is below no version number. A negative value is ruled out
  // first, because the cast would turn it into a huge unsigned one.
  const int stored = engine::Preferences::Current().GetInt(requereUpdateVersionPref, 0);
  return stored >= 0 && ConstSettings::GetVersionNumber() < static_cast<uint32_t>(stored);
}

void CheckVersionModule::CompareVersion(std::string_view loadedVersion) {
  const uint32_t current = ConstSettings::GetVersionNumber();
  const uint32_t loaded = ConstSettings::GetVersionNumber(loadedVersion);
  engine::Preferences& prefs = engine::Preferences::Current();
  // Running 1.2.3 against "1.2.4" compares 123 with 124 and stores 124. A text without digits
  // counts as 1, so it normally lands in the other branch and clears what was stored.
  if (current < loaded) {
    // Written without a save of its own: the time below, or the next framework write, saves it.
    prefs.SetInt(requereUpdateVersionPref, static_cast<int>(loaded));
    // The first-found time is kept when a still newer version turns up, so going from 124 to 125
    // does not restart the put-off days.
    if (!prefs.HasKey(firstRequereUpdatePref))
      Utils::SetCurrentTimeToPref(firstRequereUpdatePref);
  } else {
    prefs.DeleteKey(firstRequereUpdatePref);
    prefs.DeleteKey(requereUpdateVersionPref);
  }
  OnVersionChecked.Invoke(loaded);
}

void CheckVersionModule::ShowCheckResult() {
  if (!IsAvailableUpdateApp())
    return;
  // An unreadable or missing first-found time never counts as expired.
  UpdateNotice::Show(Utils::HasTimePassed(firstRequereUpdatePref, kPutOffDays, false));
}

engine::Routine CheckVersionModule::DownloadVersionGooglePlay() {
  const std::string store = ServerHosts::Address("store");
  // Ends before ShowCheckResult, so without a host even a version stored earlier brings up no
  // notice here.
  if (store.empty()) {
    engine::Log::Info("CheckVersionModule: no store host is set; the store page is not asked");
    co_return;
  }
  engine::net::HttpRequest page;
  page.url = store + "/store/apps/details?id=" + ConstSettings::GetApplicationAlias() + "&hl=en";
  // Cancelled when the lookup ends before its answer came.
  const engine::net::WebRequest request(std::move(page));
  while (!request.done())
    co_yield nullptr;

  if (!request.response().ok()) {
    engine::Log::Error("Check version on market fail! Error:" + request.ErrorText());
  } else {
    // Records that the page was read, whether or not a version is then found in it.
    Utils::SetCurrentTimeToPref(dataLastCheckVersionPref);
    co_yield ReadVersionFromPage(request.response().body);
  }
  // Also reached after a failed request: a newer version stored by an earlier check still shows
  // its notice.
  ShowCheckResult();
}

engine::Routine CheckVersionModule::ReadVersionFromPage(std::string page) {
  const PageVersion found = ReadPageVersion(page);
  for (int i = 0; i < found.looked_at; ++i)
    co_yield nullptr;
  // Without a version on the page the stored values stay as they are and OnVersionChecked is not
  // raised.
  if (found.version)
    CompareVersion(*found.version);
}

void CheckVersionModule::OnUpdateAppAccept() {
  AnalyticsManager::Log(AnalyticsEvents::VersionApplication, "Choice update");
}

void CheckVersionModule::OnUpdateAppCancel() {
  AnalyticsManager::Log(AnalyticsEvents::VersionApplication, "Cancel update");
}

}  // namespace Kelvo
