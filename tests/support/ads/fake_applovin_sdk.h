// A scriptable AppLovin SDK: every call in its journal; a test says which zones hold a loaded
// full-screen ad and sends the SDK's event texts to the object the adapter named, from any
// thread.
//
//   auto sdk = std::make_shared<FakeAppLovinSdk>();
//   SdkSlot<AppLovinSdk>::Install(sdk);
//   sdk->Send("LOADEDINTER|ef2347c47feaaaef");
#pragma once

#include <set>
#include <string>

#include "ads/adapters/applovin/applovin_provider.h"
#include "ads/adapters/applovin/applovin_sdk.h"
#include "engine/objects/game_object.h"
#include "tests/support/ads/sdk_journal.h"

namespace Kelvo::ADS::testing {

class FakeAppLovinSdk : public Adapters::AppLovinSdk {
 public:
  void SetUnityAdListener(const std::string& name) override {
    journal.Note("SetUnityAdListener " + name);
    receiver = name;
  }
  void SetSdkKey(const std::string&) override { journal.Note("SetSdkKey"); }
  void InitializeSdk() override { journal.Note("InitializeSdk"); }
  void SetTestAdsEnabled(const std::string& on) override {
    journal.Note("SetTestAdsEnabled " + on);
  }
  void SetVerboseLoggingOn(const std::string& on) override {
    journal.Note("SetVerboseLoggingOn " + on);
  }
  void SetHasUserConsent(const std::string& on) override {
    journal.Note("SetHasUserConsent " + on);
  }
  void SetAdPosition(float x, float y) override {
    journal.Note("SetAdPosition " + std::to_string(static_cast<int>(x)) + " " +
                 std::to_string(static_cast<int>(y)));
  }
  void LoadAd(const std::string& zone) override { journal.Note("LoadAd " + zone); }
  void ShowAd(const std::string& zone) override { journal.Note("ShowAd " + zone); }
  void HideAd() override { journal.Note("HideAd"); }
  void PreloadInterstitial(const std::string& zone) override {
    journal.Note("PreloadInterstitial " + zone);
  }
  bool HasPreloadedInterstitial(const std::string& zone) override { return loaded.contains(zone); }
  void ShowInterstitial() override { journal.Note("ShowInterstitial"); }
  void ShowInterstitialForZoneId(const std::string& zone) override {
    journal.Note("ShowInterstitialForZoneId " + zone);
  }
  void LoadRewardedInterstitial(const std::string& zone) override {
    journal.Note("LoadRewardedInterstitial " + zone);
  }
  bool IsIncentInterstitialReady(const std::string& zone) override { return loaded.contains(zone); }
  void ShowRewardedInterstitialForZoneId(const std::string& zone) override {
    journal.Note("ShowRewardedInterstitialForZoneId " + zone);
  }

  // The SDK's event text to the object it was told of (which a test finds on the main thread).
  void Send(const std::string& text) {
    engine::GameObject* object = engine::GameObject::Find(receiver);
    if (!object)
      return;
    object->GetComponent<Adapters::AppLovinEventListener>()->onAppLovinEventReceived(text);
  }

  SdkJournal journal;
  std::string receiver;
  // Zones holding a loaded interstitial or rewarded video.
  std::set<std::string> loaded;
};

}  // namespace Kelvo::ADS::testing
