// A scriptable Google mobile ads SDK: it writes down every call in its journal and keeps the ad
// objects it made, whose events a test raises (from any thread) as the network would.
//
//   auto sdk = std::make_shared<FakeGoogleSdk>();
//   SdkSlot<GoogleMobileAdsSdk>::Install(sdk);
//   ... agent->LoadAd(false, false);
//   sdk->banners.back()->OnAdLoaded.Raise();
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ads/adapters/google/google_sdk.h"
#include "tests/support/ads/sdk_journal.h"

namespace Kelvo::ADS::testing {

using Adapters::GoogleAdRequest;

// "child=1 max_ad_content_rating=PG npa=1": the request's tag and extras.
inline std::string RequestText(const GoogleAdRequest& request) {
  // The child tag is written first whatever its value, then each extra adds a space, its key, "="
  // and its value, in the order the container yields them. A false tag with the single extra npa=1
  // gives "child=0 npa=1"; with no extras the text is just "child=0".
  std::string text = request.tag_for_child_directed_treatment ? "child=1" : "child=0";
  for (const auto& [key, value] : request.extras)
    text += " " + key + "=" + value;
  return text;
}

// The create calls share ownership of each ad between the adapter and this object, so a test can
// still reach an ad after the adapter lets go of it. The ads write through a reference to this
// object's journal, so none may be called once the fake is gone. Only the journal has a lock; the
// lists of ads have none.
class FakeGoogleSdk : public Adapters::GoogleMobileAdsSdk {
 public:
  class Banner : public Adapters::GoogleBannerView {
   public:
    Banner(SdkJournal& journal, std::string unit) : journal_(journal), unit_(std::move(unit)) {}
    void LoadAd(const GoogleAdRequest& request) override {
      journal_.Note("banner.LoadAd " + unit_ + " " + RequestText(request));
    }
    void Hide() override { journal_.Note("banner.Hide"); }
    void Show() override { journal_.Note("banner.Show"); }
    void Destroy() override {
      journal_.Note("banner.Destroy");
      // The line is journaled before the throw, so a test that sets the flag still sees that the
      // adapter tried to destroy the view.
      if (fail_destroy)
        throw std::runtime_error("view gone");
    }
    std::string MediationAdapterClassName() override { return "BannerAdapter"; }
    bool fail_destroy = false;

   private:
    SdkJournal& journal_;
    std::string unit_;
  };

  class Interstitial : public Adapters::GoogleInterstitialAd {
   public:
    Interstitial(SdkJournal& journal, std::string unit)
        : journal_(journal), unit_(std::move(unit)) {}
    void LoadAd(const GoogleAdRequest& request) override {
      journal_.Note("interstitial.LoadAd " + unit_ + " " + RequestText(request));
    }
    bool IsLoaded() override { return loaded; }
    void Show() override { journal_.Note("interstitial.Show"); }
    void Destroy() override { journal_.Note("interstitial.Destroy " + unit_); }
    std::string MediationAdapterClassName() override { return "InterstitialAdapter"; }
    // LoadAd leaves this alone, so IsLoaded answers false until a test sets it. The query itself
    // writes no line.
    bool loaded = false;

   private:
    SdkJournal& journal_;
    std::string unit_;
  };

  class Rewarded : public Adapters::GoogleRewardedVideo {
   public:
    explicit Rewarded(SdkJournal& journal) : journal_(journal) {}
    // The unit comes with each load and is not kept, so one object can load several units and only
    // this line tells them apart.
    void LoadAd(const GoogleAdRequest& request, const std::string& unit) override {
      journal_.Note("rewarded.LoadAd " + unit + " " + RequestText(request));
    }
    bool IsLoaded() override { return loaded; }
    void Show() override { journal_.Note("rewarded.Show"); }
    std::string MediationAdapterClassName() override { return "RewardedAdapter"; }
    bool loaded = false;

   private:
    SdkJournal& journal_;
  };

  void Initialize(const std::string& app_id) override { journal.Note("Initialize " + app_id); }
  void SetiOSAppPauseOnBackground(bool pause) override {
    journal.Note(std::string("SetiOSAppPauseOnBackground ") + (pause ? "1" : "0"));
  }
  std::shared_ptr<Adapters::GoogleBannerView> CreateBannerView(const std::string& unit,
                                                               std::optional<AdSize> size,
                                                               AdPosition position) override {
    // A missing size is written as "none", so unit "b1" without a size starts the line
    // "CreateBannerView b1 none" and ends it with the position.
    journal.Note("CreateBannerView " + unit + " " + (size ? size->ToString() : "none") + " " +
                 ToString(position));
    banners.push_back(std::make_shared<Banner>(journal, unit));
    return banners.back();
  }
  std::shared_ptr<Adapters::GoogleInterstitialAd> CreateInterstitial(
      const std::string& unit) override {
    // Creation writes no journal line here, unlike a banner's; it shows as one more entry in the
    // list.
    interstitials.push_back(std::make_shared<Interstitial>(journal, unit));
    return interstitials.back();
  }
  std::shared_ptr<Adapters::GoogleRewardedVideo> RewardedVideo() override { return rewarded; }

  SdkJournal journal;
  std::vector<std::shared_ptr<Banner>> banners;
  std::vector<std::shared_ptr<Interstitial>> interstitials;
  // Made once with the fake and returned by every RewardedVideo call, so its loaded flag carries
  // over from one load to the next.
  std::shared_ptr<Rewarded> rewarded = std::make_shared<Rewarded>(journal);
};

}  // namespace Kelvo::ADS::testing
