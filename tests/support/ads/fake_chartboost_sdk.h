// A scriptable Chartboost SDK: every call in its journal; a test says which ads are cached,
// raises the SDK's events (from any thread) and asks the adapter whether to display an ad.
//
//   auto sdk = std::make_shared<FakeChartboostSdk>();
//   SdkSlot<ChartboostSdk>::Install(sdk);
//   sdk->didInitialize.Raise(true);
#pragma once

#include <string>

#include "ads/adapters/chartboost/chartboost_sdk.h"
#include "tests/support/ads/sdk_journal.h"

namespace Kelvo::ADS::testing {

class FakeChartboostSdk : public Adapters::ChartboostSdk {
 public:
  void CreateWithAppId(const std::string& app_id, const std::string&) override {
    journal.Note("CreateWithAppId " + app_id);
  }
  void setShouldRequestInterstitialsInFirstSession(bool on) override {
    journal.Note(std::string("setShouldRequestInterstitialsInFirstSession ") + (on ? "1" : "0"));
  }
  void setAutoCacheAds(bool on) override {
    journal.Note(std::string("setAutoCacheAds ") + (on ? "1" : "0"));
  }
  void setPIDataUseConsent(int consent) override {
    journal.Note("setPIDataUseConsent " + std::to_string(consent));
  }
  void cacheInterstitial(const std::string& at) override {
    journal.Note("cacheInterstitial " + at);
  }
  bool hasInterstitial(const std::string&) override { return has_interstitial; }
  void showInterstitial(const std::string& at) override { journal.Note("showInterstitial " + at); }
  void cacheRewardedVideo(const std::string& at) override {
    journal.Note("cacheRewardedVideo " + at);
  }
  bool hasRewardedVideo(const std::string&) override { return has_rewarded; }
  void showRewardedVideo(const std::string& at) override {
    journal.Note("showRewardedVideo " + at);
  }

  SdkJournal journal;
  bool has_interstitial = false;
  bool has_rewarded = false;
};

}  // namespace Kelvo::ADS::testing
