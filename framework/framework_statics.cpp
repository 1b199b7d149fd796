/*
 * Puts static state of many services back to its starting values in one pass. Services with a
 * Reset of their own are asked to run it; the other statics are written here directly: events lose
 * their subscribers, registries are emptied, shared objects are released and flags get fixed
 * values. A new static in one of these services carries over into the next game of the process
 * unless it is added here or to that service's Reset.
 */
#include "framework/framework_statics.h"

#include "framework/ads_interop/ads_interop.h"
#include "framework/ads_interop/ads_wrapper.h"
#include "framework/analytics/analytics_manager.h"
#include "framework/audio/audio_controller_base.h"
#include "framework/game/scene_loader.h"
#include "framework/localization/current_language.h"
#include "framework/localization/localization_manager.h"
#include "framework/localization/localization_storage.h"
#include "framework/scene_management/loadable_object.h"
#include "framework/scene_management/scene_loader_base.h"
#include "framework/scene_management/service_fade.h"
#include "framework/services/application_event_agent.h"
#include "framework/services/buffer_manager.h"
#include "framework/services/check_version_module.h"
#include "framework/services/key_listener.h"
#include "framework/services/network_reachability_handler.h"
#include "framework/services/next_frame_call.h"
#include "framework/services/pause_manager.h"
#include "framework/services/tween_init.h"
#include "framework/services/vibration.h"
#include "framework/settings/kelvo_settings.h"
#include "framework/ui/canvas_blocker.h"
#include "framework/ui/canvas_constructor.h"
#include "framework/ui/dialogue_panel.h"
#include "framework/ui/ordered_views_manager.h"

namespace Kelvo {
namespace {

// Clears the events before releasing the manager, wrapper and edition, so an event raised during
// their destruction reaches no old subscriber.
void ClearAdsFacade() {
  using ADS::AdsInterop;
  AdsInterop::OnShowBannerAd.Clear();
  AdsInterop::OnShowNativeAd.Clear();
  AdsInterop::OnHideBannerAd.Clear();
  AdsInterop::OnHideNativeAd.Clear();
  AdsInterop::OnRefreshBannerAd.Clear();
  AdsInterop::OnRefreshNativeAd.Clear();
  AdsInterop::OnAdsEnabled.Clear();
  AdsInterop::OnInterstitialShown.Clear();
  AdsInterop::OnInterstitialClosed.Clear();
  AdsInterop::OnRewardedShown.Clear();
  AdsInterop::OnRewardedCompleted.Clear();
  AdsInterop::OnRewardedClosed.Clear();
  AdsInterop::OnStatusChanged.Clear();
  AdsInterop::interstitial_shown = AdsInterop::rewarded_shown = false;
  AdsInterop::manager.reset();
  ADS::AdsServices::wrapper.reset();
  ADS::AdsServices::edition.reset();
}

}  // namespace

void ResetFrameworkStatics() {
  KelvoSettings::Reset();
  KelvoSettings::isUnlockedProgress = false;
  AnalyticsManager::Reset();
  Audio::AudioControllerBase::Reset();
  OrderedViewsManager::Reset();
  NextFrameCall::Reset();
  SceneManagement::SceneLoaderBase::Reset();
  LoadableObject::async_load_objects.clear();
  ServiceFade::fade_receivers.clear();
  // This event belongs to the derived SceneLoader, so it is cleared apart from the SceneLoaderBase
  // reset above.
  SceneLoader::OnSceneLoaded.Clear();
  ClearAdsFacade();
  LocalizationManager::localization_text.reset();
  LocalizationManager::storage.reset();
  // Cleared before the language is set, so a load that the change might start is not announced to
  // the last game's subscribers.
  Localization::LocalizationStorage::OnLanguageLoaded.Clear();
  Languages::SetCurrentLanguage(Languages::English);
  PauseManager::Reset();
  TweenInit::paused_tweens.clear();
  BufferManager::buffer.reset();
  // The assignment replaces the whole collection: keys added by the last game go, and Escape is
  // watched again.
  KeyListener::keys_to_check = {engine::KeyCode::Escape};
  KeyListener::on_key_pressed.Clear();
  ApplicationEventAgent::applicationPause.Clear();
  ApplicationEventAgent::applicationFocus.Clear();
  ApplicationEventAgent::applicationQuit.Clear();
  CheckVersionModule::OnVersionChecked.Clear();
  // The one bool here that starts as true; the others go back to false.
  NetworkReachabilityHandler::isUseWiFiOnly = true;
  NetworkReachabilityHandler::analyticsAlreadySend = false;
  Vibration::valid_state = 1;
  CanvasConstructor::defaultFont.reset();
  DialoguePanel::OnVisibleChanged.Clear();
  CanvasBlocker::OnCanvasLocked.Clear();
  CanvasBlocker::OnClick.Clear();
}

}  // namespace Kelvo
