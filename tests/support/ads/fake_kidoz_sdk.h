// A scriptable Kidoz SDK: every call in its journal; a test raises its events (from any thread)
// and says what is loaded.
//
//   auto sdk = std::make_shared<FakeKidozSdk>();
//   SdkSlot<KidozSdk>::Install(sdk);
//   sdk->initSuccess.Raise("ok");
#pragma once

#include <string>

#include "ads/adapters/kidoz/kidoz_sdk.h"
#include "tests/support/ads/sdk_journal.h"

namespace Kelvo::ADS::testing {

// Stands in for the Kidoz SDK as one object: there are no separate ad objects, so commands, events
// and load state all belong to the fake itself. Commands become journal lines, while the queries
// answer from public flags and write nothing. A load never changes those flags or shows an ad,
// even with auto_show set, so a test sets the flags and raises the events to play the network's
// part.
class FakeKidozSdk : public Adapters::KidozSdk {
 public:
  using Position = Adapters::KidozBannerPosition;

  bool HasInstance() override { return has_instance; }
  void CreateInstance() override {
    journal.Note("CreateInstance");
    has_instance = true;
  }
  void SetiOSAppPauseOnBackground(bool pause) override {
    journal.Note(std::string("SetiOSAppPauseOnBackground ") + (pause ? "1" : "0"));
  }
  void init(const std::string& publisher, const std::string& token) override {
    journal.Note("init " + publisher + " " + token);
  }
  void loadBanner(bool auto_show, Position position) override {
    // Showing at once in position 1 gives "loadBanner 1 BOTTOM_CENTER".
    journal.Note(std::string("loadBanner ") + (auto_show ? "1 " : "0 ") + Name(position));
  }
  void setBannerPosition(Position position) override {
    journal.Note(std::string("setBannerPosition ") + Name(position));
  }
  void showBanner() override { journal.Note("showBanner"); }
  void hideBanner() override { journal.Note("hideBanner"); }
  void loadInterstitialAd(bool auto_show) override {
    journal.Note(std::string("loadInterstitialAd ") + (auto_show ? "1" : "0"));
  }
  void loadRewardedAd(bool auto_show) override {
    journal.Note(std::string("loadRewardedAd ") + (auto_show ? "1" : "0"));
  }
  bool getIsInterstitialLoaded() override { return interstitial_loaded; }
  bool getIsRewardedLoaded() override { return rewarded_loaded; }
  void showInterstitial() override { journal.Note("showInterstitial"); }
  void showRewarded() override { journal.Note("showRewarded"); }

  static const char* Name(Position position) {
    // The order must follow KidozBannerPosition's numeric values, since the value is the index;
    // one outside 0 to 5 would read beyond the table.
    constexpr const char* names[] = {"TOP_CENTER", "BOTTOM_CENTER", "TOP_LEFT",
                                     "TOP_RIGHT",  "BOTTOM_LEFT",   "BOTTOM_RIGHT"};
    return names[static_cast<int>(position)];
  }

  SdkJournal journal;
  // CreateInstance turns this on and nothing here turns it off. A test can set it beforehand to
  // act as if an instance already existed.
  bool has_instance = false;
  bool interstitial_loaded = false;
  bool rewarded_loaded = false;
};

}  // namespace Kelvo::ADS::testing
