// The edition's ad SDK as `--platform android` simulates it inside the program. Its start and
// every load answer after a short delay (of the engine's unscaled time, so virtual time in a
// headless run); what it shows stands on a top canvas the renderer draws
// (ads/sdk/simulated_ad_view.h):
//
//   - a full-screen interstitial or video panel "AdFullScreen" with its close button "AdClose";
//     a rewarded video completes after kVideoSeconds, and only then shows its close button;
//   - the express banner "AdBanner" at the bottom middle and the feed ad "AdFeed" at the top
//     middle, sized as their loads asked (dp, at the screen's density), each with a close button
//     ("AdBannerClose", "AdFeedClose").
//
// Listeners are called from the SDK's own thread (ads/sdk/sdk_thread.h) while the main thread
// waits in the frame, so a scripted run repeats exactly. Script verbs set what it answers:
// set_fill(false) makes every load answer "no fill", set_fail(true) makes the start and every
// load fail, and set_dislike() makes the close button of the banner or the feed open the dislike
// dialogue, which answers as set (cancelled, or a reason chosen) and leaves the ad to the layer.
//
//   SdkSlot<EditionAdSdk>::Install(std::make_shared<SimulatedEditionSdk>());
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ads/sdk/edition_ad_sdk.h"
#include "ads/sdk/sdk_thread.h"
#include "engine/objects/object.h"

namespace Kelvo::ADS::Sdk {

class SimulatedAdView;

class SimulatedEditionSdk : public EditionAdSdk,
                            public std::enable_shared_from_this<SimulatedEditionSdk> {
 public:
  static constexpr double kStartSeconds = 0.2;
  static constexpr double kLoadSeconds = 1.0;
  static constexpr double kCacheSeconds = 0.5;
  static constexpr double kVideoSeconds = 5.0;
  // A feed asked for with height 0 is shown this tall, in dp.
  static constexpr float kFeedAutoHeight = 180;

  enum class Kind { ExpressInterstitial, RewardVideo, FullScreenVideo, Banner, Feed, Splash };
  enum class Place { FullScreen, Banner, Feed };
  // What a tap on the close button of a shown banner or feed ad does: Off closes the ad; Cancel
  // and Select open its dislike dialogue, which the user cancels or answers with kDislikeReason.
  enum class Dislike { Off, Cancel, Select };
  static constexpr const char* kDislikeReason = "Not interested";

  // What stands on screen, for the view.
  struct OnScreen {
    AdHandle full_screen = 0;
    Kind full_screen_kind = Kind::ExpressInterstitial;
    // A rewarded video: the seconds still to run (0: complete, it may be closed).
    double video_left = 0;
    AdHandle banner = 0;
    engine::Vector2 banner_size;
    AdHandle feed = 0;
    engine::Vector2 feed_size;
  };

  ~SimulatedEditionSdk() override;

  void set_fill(bool fill) { fill_ = fill; }
  void set_fail(bool fail) { fail_ = fail; }
  void set_dislike(Dislike dislike) { dislike_ = dislike; }
  bool fill() const { return fill_; }
  bool fail() const { return fail_; }
  Dislike dislike() const { return dislike_; }

  void Init(InitDone done) override;
  void LoadExpressInterstitial(const SlotRequest&, std::shared_ptr<ExpressLoadListener>) override;
  void LoadRewardVideo(const SlotRequest&, std::shared_ptr<VideoLoadListener>) override;
  void LoadFullScreenVideo(const SlotRequest&, std::shared_ptr<VideoLoadListener>) override;
  void LoadExpressBanner(const SlotRequest&, std::shared_ptr<ExpressLoadListener>) override;
  void LoadNativeExpress(const SlotRequest&, std::shared_ptr<ExpressLoadListener>) override;
  void LoadSplash(const SlotRequest&, std::shared_ptr<SplashLoadListener>) override;
  void SetVideoListener(AdHandle, std::shared_ptr<VideoInteractionListener>) override;
  void SetExpressListener(AdHandle, std::shared_ptr<ExpressInteractionListener>) override;
  void ShowVideo(AdHandle) override;
  void ShowExpressAd(AdHandle, std::shared_ptr<ExpressInteractionListener>,
                     std::shared_ptr<DislikeListener>) override;
  void DestroyExpressAd(AdHandle) override;
  bool GetActivity() override { return true; }
  bool GetNativeAdManager() override { return true; }
  bool GetSplashAdManager() override { return true; }
  void ShowToast(const std::string& message, int duration) override;
  void StartAnalytics(const std::string& app_key, const std::string& channel) override;
  void AnalyticsEvent(const std::string& name, const std::string& label) override;

  // The view's side, on the main thread: the answers due by now are given, and a close button
  // was tapped.
  void Tick();
  void CloseTapped(Place place);
  const OnScreen& on_screen() const { return on_screen_; }

 private:
  struct Ad {
    Kind kind = Kind::Banner;
    engine::Vector2 size;
    std::shared_ptr<VideoInteractionListener> video;
    std::shared_ptr<ExpressInteractionListener> express;
    std::shared_ptr<DislikeListener> dislike;
  };
  struct Answer {
    double due = 0;
    uint64_t order = 0;
    std::function<void()> call;    // runs on the SDK's thread
    std::function<void()> before;  // runs on the main thread before its call crosses; may be empty
  };

  static double Now();
  void EnsureView();
  // `call` runs on the SDK's thread `delay` seconds from now; `before` on the main thread first.
  void Later(double delay, std::function<void()> call, std::function<void()> before = nullptr);
  // The outcome of a load: an error to report, or none when an ad is delivered.
  std::optional<std::string> LoadOutcome() const;
  AdHandle NewAd(Kind kind, const SlotRequest& request);
  void LoadExpress(Kind kind, const SlotRequest& request,
                   std::shared_ptr<ExpressLoadListener> listener);
  void LoadVideo(Kind kind, const SlotRequest& request,
                 std::shared_ptr<VideoLoadListener> listener);
  void Clear(AdHandle ad);

  bool fill_ = true;
  bool fail_ = false;
  Dislike dislike_ = Dislike::Off;
  AdHandle last_ad_ = 0;
  uint64_t last_order_ = 0;
  std::map<AdHandle, Ad> ads_;
  std::vector<Answer> answers_;
  OnScreen on_screen_;
  double video_ends_ = 0;
  engine::Handle<SimulatedAdView> view_;
  SdkThread thread_;
};

}  // namespace Kelvo::ADS::Sdk
