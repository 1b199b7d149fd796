// A scriptable Vungle SDK: every call in its journal; a test says which placements hold an
// advert and raises the SDK's events (from any thread).
//
//   auto sdk = std::make_shared<FakeVungleSdk>();
//   SdkSlot<VungleSdk>::Install(sdk);
//   sdk->adPlayableEvent.Raise("INTERTE61020", true);
#pragma once

#include <set>
#include <string>

#include "ads/adapters/vungle/vungle_sdk.h"
#include "tests/support/ads/sdk_journal.h"

namespace Kelvo::ADS::testing {

class FakeVungleSdk : public Adapters::VungleSdk {
 public:
  void init(const std::string& id) override { journal.Note("init " + id); }
  void loadAd(const std::string& placement) override { journal.Note("loadAd " + placement); }
  void playAd(const std::string& placement) override { journal.Note("playAd " + placement); }
  bool isAdvertAvailable(const std::string& placement) override {
    return available.contains(placement);
  }
  void onPause() override { journal.Note("onPause"); }
  void onResume() override { journal.Note("onResume"); }
  void setSoundEnabled(bool on) override {
    journal.Note(std::string("setSoundEnabled ") + (on ? "1" : "0"));
  }
  void updateConsentStatus(int status, const std::string& version) override {
    journal.Note("updateConsentStatus " + std::to_string(status) + " " + version);
  }
  std::string VersionInfo() override { return "6.4.0"; }

  SdkJournal journal;
  std::set<std::string> available;
};

}  // namespace Kelvo::ADS::testing
