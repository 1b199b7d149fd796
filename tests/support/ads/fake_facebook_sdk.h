// A scriptable Facebook Audience Network SDK: every call in its journal, the ad objects it made
// kept for a test to raise their callbacks (from any thread) and to say whether they are valid.
//
//   auto sdk = std::make_shared<FakeFacebookSdk>();
//   SdkSlot<FacebookAudienceSdk>::Install(sdk);
//   sdk->ads.back()->DidLoad.Raise();
#pragma once

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "ads/adapters/facebook/facebook_sdk.h"
#include "engine/objects/game_object.h"
#include "tests/support/ads/sdk_journal.h"

namespace Kelvo::ADS::testing {

// Stream formatting leaves out trailing zeros, so 320.0 becomes "320" and 0.5 stays "0.5", where
// std::to_string would write "320.000000". It keeps six significant digits, so longer values are
// rounded.
inline std::string Number(double value) {
  std::ostringstream text;
  text << value;
  return text.str();
}

// The adapter and this fake share each view and ad, so a test can still reach one after the
// adapter has let go of it. All of them write to the one journal, which keeps calls on different
// objects in their true order.
class FakeFacebookSdk : public Adapters::FacebookAudienceSdk {
 public:
  // Holds a reference to the journal inside the fake SDK, so the fake must outlive each view that
  // is still called.
  class View : public Adapters::FacebookAdView {
   public:
    explicit View(SdkJournal& journal) : journal_(journal) {}
    void Register(engine::GameObject* handler) override {
      // The handler's name is noted, with "none" for null, so a test can tell which object was
      // registered.
      journal_.Note("view.Register " + (handler ? handler->name() : std::string("none")));
    }
    void LoadAd() override { journal_.Note("view.LoadAd"); }
    bool IsValid() override { return valid; }
    void Show(double x, double y) override {
      journal_.Note("view.Show " + Number(x) + " " + Number(y));
    }
    void Show(double x, double y, double w, double h) override {
      journal_.Note("view.Show " + Number(x) + " " + Number(y) + " " + Number(w) + " " + Number(h));
    }
    void Dispose() override { journal_.Note("view.Dispose"); }
    // True from the start, even before LoadAd; a test clears it to play an ad that has expired or
    // failed.
    bool valid = true;

   private:
    SdkJournal& journal_;
  };

  // Serves both interstitials and rewarded videos; the kind given at creation is the prefix of its
  // notes, as in "rewarded.Show".
  class Ad : public Adapters::FacebookFullScreenAd {
   public:
    Ad(SdkJournal& journal, std::string kind) : journal_(journal), kind_(std::move(kind)) {}
    void Register(engine::GameObject*) override { journal_.Note(kind_ + ".Register"); }
    void LoadAd() override { journal_.Note(kind_ + ".LoadAd"); }
    bool IsValid() override { return valid; }
    void Show() override { journal_.Note(kind_ + ".Show"); }
    // Disposing only leaves a note: valid keeps its value and the callbacks can still be raised.
    void Dispose() override { journal_.Note(kind_ + ".Dispose"); }
    bool valid = true;

   private:
    SdkJournal& journal_;
    std::string kind_;
  };

  void Initialize() override { journal.Note("Initialize"); }
  // Fixed at 640 by 360, so positions an adapter derives from the screen size come out the same on
  // every machine.
  double Width() override { return 640; }
  double Height() override { return 360; }
  void SetIsChildDirected(bool on) override {
    journal.Note(std::string("SetIsChildDirected ") + (on ? "1" : "0"));
  }
  std::string SdkVersionBuild() override { return "5.6.0"; }
  std::shared_ptr<Adapters::FacebookAdView> CreateAdView(const std::string& placement,
                                                         std::optional<AdSize> size) override {
    // An absent size is noted as "none", which keeps it distinct from any size given.
    journal.Note("CreateAdView " + placement + " " + (size ? size->ToString() : "none"));
    views.push_back(std::make_shared<View>(journal));
    return views.back();
  }
  std::shared_ptr<Adapters::FacebookFullScreenAd> CreateInterstitial(
      const std::string& placement) override {
    journal.Note("CreateInterstitial " + placement);
    ads.push_back(std::make_shared<Ad>(journal, "interstitial"));
    return ads.back();
  }
  std::shared_ptr<Adapters::FacebookFullScreenAd> CreateRewardedVideo(
      const std::string& placement) override {
    journal.Note("CreateRewardedVideo " + placement);
    ads.push_back(std::make_shared<Ad>(journal, "rewarded"));
    return ads.back();
  }

  SdkJournal journal;
  std::vector<std::shared_ptr<View>> views;
  // Both kinds share this list in order of creation, so back() is the latest ad, whichever kind it
  // is.
  std::vector<std::shared_ptr<Ad>> ads;
};

}  // namespace Kelvo::ADS::testing
