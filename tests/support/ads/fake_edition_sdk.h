// A scriptable edition ad SDK: every call in its journal ("LoadRewardVideo 900000003"), every
// listener it was handed kept, so a test answers a load or an interaction when it likes, from
// any thread. Handles count up from 1 per load answer the test makes (NextAd()).
//
//   auto sdk = std::make_shared<FakeEditionSdk>();
//   SdkSlot<EditionAdSdk>::Install(sdk);
//   sdk->reward_load->OnAdLoad(sdk->NextAd());
#pragma once

#include <map>
#include <memory>
#include <string>

#include "ads/sdk/edition_ad_sdk.h"
#include "tests/support/ads/sdk_journal.h"

namespace Kelvo::ADS::testing {

// Nothing here answers by itself: a load, show or init stays pending until the test calls the
// stored listener or callback. Listeners are shared, so they stay callable after the adapter has
// dropped its own reference.
class FakeEditionSdk : public Sdk::EditionAdSdk {
 public:
  using Handle = Sdk::AdHandle;

  // The callback is only stored, which lets a test look at the adapter between the start of
  // initialization and its completion.
  void Init(InitDone done) override {
    journal.Note("Init");
    init_done = std::move(done);
  }
  void RequestPermissions() override {}
  // A second load replaces the listener of the first, so only the latest request can be answered.
  // The size is part of the note, as in "LoadExpressInterstitial 7 300x200".
  void LoadExpressInterstitial(const Sdk::SlotRequest& request,
                               std::shared_ptr<Sdk::ExpressLoadListener> listener) override {
    journal.Note("LoadExpressInterstitial " + request.code_id + Size(request));
    interstitial_load = std::move(listener);
  }
  // Only the code id is noted; a size in the request would not show in the journal.
  void LoadRewardVideo(const Sdk::SlotRequest& request,
                       std::shared_ptr<Sdk::VideoLoadListener> listener) override {
    journal.Note("LoadRewardVideo " + request.code_id);
    reward_load = std::move(listener);
  }
  // Kept by code id, so loads for different ids can wait side by side and be answered in any
  // order; a repeat for the same id replaces the earlier listener.
  void LoadFullScreenVideo(const Sdk::SlotRequest& request,
                           std::shared_ptr<Sdk::VideoLoadListener> listener) override {
    journal.Note("LoadFullScreenVideo " + request.code_id);
    full_screen_load[request.code_id] = std::move(listener);
  }
  void LoadExpressBanner(const Sdk::SlotRequest& request,
                         std::shared_ptr<Sdk::ExpressLoadListener> listener) override {
    journal.Note("LoadExpressBanner " + request.code_id + Size(request));
    banner_load = std::move(listener);
  }
  void LoadNativeExpress(const Sdk::SlotRequest& request,
                         std::shared_ptr<Sdk::ExpressLoadListener> listener) override {
    journal.Note("LoadNativeExpress " + request.code_id + Size(request));
    feed_load = std::move(listener);
  }
  // Not noted in the journal; a test finds the listener under the handle it passed to OnAdLoad.
  void SetVideoListener(Handle ad,
                        std::shared_ptr<Sdk::VideoInteractionListener> listener) override {
    video_listeners[ad] = std::move(listener);
  }
  void SetExpressListener(Handle ad,
                          std::shared_ptr<Sdk::ExpressInteractionListener> listener) override {
    express_listeners[ad] = std::move(listener);
  }
  // The listener is dropped, so download events cannot be raised through this fake.
  void SetDownloadListener(Handle, std::shared_ptr<Sdk::DownloadListener>) override {}
  void ShowVideo(Handle ad) override { journal.Note("ShowVideo " + std::to_string(ad)); }
  void SetSlideInterval(Handle ad, int ms) override {
    journal.Note("SetSlideInterval " + std::to_string(ad) + " " + std::to_string(ms));
  }
  // Replaces whatever SetExpressListener stored for this ad, even when the new listener is null. A
  // null dislike listener, by contrast, leaves an earlier entry in place.
  void ShowExpressAd(Handle ad, std::shared_ptr<Sdk::ExpressInteractionListener> interaction,
                     std::shared_ptr<Sdk::DislikeListener> dislike) override {
    journal.Note("ShowExpressAd " + std::to_string(ad));
    express_listeners[ad] = std::move(interaction);
    if (dislike)
      dislikes[ad] = std::move(dislike);
  }
  // The listeners stay in their maps, so a test can still raise an event for an ad already
  // destroyed.
  void DestroyExpressAd(Handle ad) override {
    journal.Note("DestroyExpressAd " + std::to_string(ad));
  }
  void ShowToast(const std::string& message, int duration) override {
    journal.Note("ShowToast " + message + " " + std::to_string(duration));
  }
  void StartAnalytics(const std::string& key, const std::string& channel) override {
    journal.Note("StartAnalytics " + key + " " + channel);
  }
  void AnalyticsEvent(const std::string& name, const std::string& label) override {
    journal.Note("AnalyticsEvent " + name + " " + label);
  }

  // Incremented before it is returned: the first handle is 1, and 0 is not given to an ad.
  Handle NextAd() { return ++last_ad; }

  SdkJournal journal;
  InitDone init_done;
  // One slot per kind of ad, empty until the first load of that kind.
  std::shared_ptr<Sdk::ExpressLoadListener> interstitial_load, banner_load, feed_load;
  std::shared_ptr<Sdk::VideoLoadListener> reward_load;
  // By code id.
  std::map<std::string, std::shared_ptr<Sdk::VideoLoadListener>> full_screen_load;
  std::map<Handle, std::shared_ptr<Sdk::VideoInteractionListener>> video_listeners;
  std::map<Handle, std::shared_ptr<Sdk::ExpressInteractionListener>> express_listeners;
  std::map<Handle, std::shared_ptr<Sdk::DislikeListener>> dislikes;
  Handle last_ad = 0;

 private:
  // Starts with a space so that it can be appended to the code id, and is empty without a size,
  // leaving no trailing blank. Fractions are cut off: 600.9 by 90 gives " 600x90".
  static std::string Size(const Sdk::SlotRequest& request) {
    if (!request.express_size)
      return "";
    return " " + std::to_string(static_cast<int>(request.express_size->x)) + "x" +
           std::to_string(static_cast<int>(request.express_size->y));
  }
};

}  // namespace Kelvo::ADS::testing
