// A scriptable InMobi SDK: every call in its journal, its plug-in and ad objects kept for a test
// to raise their events (from any thread) and to say whether a full-screen ad is ready.
//
//   auto sdk = std::make_shared<FakeInMobiSdk>();
//   SdkSlot<InMobiSdk>::Install(sdk);
//   sdk->ads.back()->OnAdLoadSucceeded.Raise();
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ads/adapters/inmobi/inmobi_sdk.h"
#include "tests/support/ads/sdk_journal.h"

namespace Kelvo::ADS::testing {

// Stands in for the InMobi SDK by turning calls into journal lines and handing out fake ads that
// do nothing on their own. The create calls note their arguments, then return an object that
// writes its later calls to the same journal. Banners and full-screen ads are also kept in lists,
// where a test picks them up to raise events or set readiness. These objects hold a reference to
// the journal, so they must not be called after the fake is destroyed.
class FakeInMobiSdk : public Adapters::InMobiSdk {
 public:
  using Position = Adapters::InMobiAdPosition;

  class Plugin : public Adapters::InMobiPlugin {
   public:
    explicit Plugin(SdkJournal& journal) : journal_(journal) {}
    void SetLogLevel(const std::string& level) override { journal_.Note("SetLogLevel " + level); }
    void SetConsent(bool consent) override {
      journal_.Note(std::string("SetConsent ") + (consent ? "1" : "0"));
    }

   private:
    SdkJournal& journal_;
  };

  class Banner : public Adapters::InMobiBannerAd {
   public:
    explicit Banner(SdkJournal& journal) : journal_(journal) {}
    void LoadAd() override { journal_.Note("banner.LoadAd"); }
    void ShowAd() override { journal_.Note("banner.ShowAd"); }
    void HideAd() override { journal_.Note("banner.HideAd"); }
    void DestroyAd() override { journal_.Note("banner.DestroyAd"); }

   private:
    SdkJournal& journal_;
  };

  // Serves both interstitials and rewarded videos; the kind given at creation starts each line, as
  // in "rewarded.Show".
  class Ad : public Adapters::InMobiFullScreenAd {
   public:
    Ad(SdkJournal& journal, std::string kind) : journal_(journal), kind_(std::move(kind)) {}
    void LoadAd() override { journal_.Note(kind_ + ".LoadAd"); }
    bool isReady() override { return ready; }
    void Show() override { journal_.Note(kind_ + ".Show"); }
    // Loading does not set this; a test does, and isReady reports it without a journal line.
    bool ready = false;

   private:
    SdkJournal& journal_;
    std::string kind_;
  };

  static const char* Name(Position position) {
    // Indexed by the enum's numeric value, so the order must match InMobiAdPosition: value 4 gives
    // "BottomCenter". A value outside 0 to 5 would read beyond the table.
    constexpr const char* names[] = {"TopLeft",    "TopCenter",    "TopRight",
                                     "BottomLeft", "BottomCenter", "BottomRight"};
    return names[static_cast<int>(position)];
  }

  std::shared_ptr<Adapters::InMobiPlugin> CreatePlugin(const std::string& account,
                                                       bool consent) override {
    journal.Note("CreatePlugin " + account + (consent ? " 1" : " 0"));
    // The plug-in is not kept in a list, so it lives only as long as the caller holds it; its
    // calls still reach the journal.
    return std::make_shared<Plugin>(journal);
  }
  std::shared_ptr<Adapters::InMobiBannerAd> CreateBanner(const std::string& placement, int width,
                                                         int height, Position position) override {
    // A 320 by 50 banner for placement "p" at position 1 gives "CreateBanner p 320x50 TopCenter".
    journal.Note("CreateBanner " + placement + " " + std::to_string(width) + "x" +
                 std::to_string(height) + " " + Name(position));
    banners.push_back(std::make_shared<Banner>(journal));
    return banners.back();
  }
  std::shared_ptr<Adapters::InMobiFullScreenAd> CreateInterstitial(
      const std::string& placement) override {
    journal.Note("CreateInterstitial " + placement);
    ads.push_back(std::make_shared<Ad>(journal, "interstitial"));
    return ads.back();
  }
  std::shared_ptr<Adapters::InMobiFullScreenAd> CreateRewardedVideo(
      const std::string& placement) override {
    journal.Note("CreateRewardedVideo " + placement);
    // Shares the list with interstitials, so the last entry is the newest full-screen ad of either
    // kind.
    ads.push_back(std::make_shared<Ad>(journal, "rewarded"));
    return ads.back();
  }

  SdkJournal journal;
  std::vector<std::shared_ptr<Banner>> banners;
  std::vector<std::shared_ptr<Ad>> ads;
};

}  // namespace Kelvo::ADS::testing
