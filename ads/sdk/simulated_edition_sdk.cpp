/*
 * Turns each request into an answer with a due time and gives the answers out when the view ticks.
 * Later queues them; Tick takes those due, runs their main-thread part and sends their listener
 * calls across to the SDK's thread as one batch. A delivered ad lives in ads_ under its handle,
 * while on_screen_ names the shown ones by handle, with 0 for none. There is no lock on this
 * state: the main thread is blocked while listeners run, so they may call back in here. The object
 * has to be owned by a shared_ptr, since the view is bound through weak_from_this.
 */
#include "ads/sdk/simulated_edition_sdk.h"

#include <algorithm>
#include <utility>

#include "ads/sdk/simulated_ad_view.h"
#include "engine/device.h"
#include "engine/log.h"
#include "engine/objects/game_object.h"
#include "engine/time/time.h"

namespace Kelvo::ADS::Sdk {
namespace {

constexpr int kNoFillCode = 20001;
constexpr int kFailureCode = 40000;

}  // namespace

SimulatedEditionSdk::~SimulatedEditionSdk() = default;

double SimulatedEditionSdk::Now() {
  return engine::Time::unscaledTime();
}

// The view's Update is what drives Tick, so Later comes through here before it queues anything;
// without a view no answer would be given. Without a shared_ptr owner, weak_from_this would be
// empty and the view would stay idle.
void SimulatedEditionSdk::EnsureView() {
  if (view_)
    return;
  engine::GameObject* object = engine::GameObject::Create("SimulatedAdSdk");
  engine::DontDestroyOnLoad(object);
  view_ = object->AddComponent<SimulatedAdView>();
  view_->Bind(weak_from_this());
}

// The rising order number settles ties, so answers with the same due time are given in the order
// they were asked for.
void SimulatedEditionSdk::Later(double delay, std::function<void()> call,
                                std::function<void()> before) {
  EnsureView();
  answers_.push_back(Answer{Now() + delay, ++last_order_, std::move(call), std::move(before)});
}

void SimulatedEditionSdk::Tick() {
  // Read once, so the cut-off stays put while answers run: one added with a positive delay waits
  // for a later tick, while one added with delay 0 can still go out in this one if the clock has
  // not moved.
  const double now = Now();
  // The calls of every answer due cross to the SDK's thread together, in the answers' order; a
  // call may add answers, which are looked for once those have run.
  for (std::vector<std::function<void()>> calls;; calls.clear()) {
    for (;;) {
      // The earliest due answer, the first asked among equals.
      auto next =
          std::min_element(answers_.begin(), answers_.end(), [](const auto& a, const auto& b) {
            return a.due != b.due ? a.due < b.due : a.order < b.order;
          });
      if (next == answers_.end() || next->due > now)
        break;
      // Taken out and erased before anything of it runs, since `before` could add to answers_ and
      // invalidate the iterator.
      Answer answer = std::move(*next);
      answers_.erase(next);
      // Runs while the batch is still being gathered, so two loads due together both have their
      // ads in ads_ before either listener is called.
      if (answer.before)
        answer.before();
      if (answer.call)
        calls.push_back(std::move(answer.call));
    }
    if (calls.empty())
      break;
    // Blocks until the batch has run. The loop's clear() then brings the moved-from vector back to
    // a known empty state.
    thread_.RunAndWait(std::move(calls));
  }
  // For a video shown at 10.0, a tick at 14.2 leaves 0.8 seconds, and one at 16.0 gives -1, held
  // at 0.
  if (on_screen_.full_screen && on_screen_.full_screen_kind == Kind::RewardVideo)
    on_screen_.video_left = std::max(0.0, video_ends_ - now);
}

void SimulatedEditionSdk::Init(InitDone done) {
  // Settled when the start is asked for; a set_fail made during the delay does not change this
  // answer.
  const bool success = !fail_;
  Later(kStartSeconds, [done = std::move(done), success] {
    done(success, success ? "ok" : "simulated start failure");
  });
}

// Failure is tested before fill, so with both set a load reports the failure. The callers pick
// their code by fail_ too, which keeps code and message in step.
std::optional<std::string> SimulatedEditionSdk::LoadOutcome() const {
  if (fail_)
    return "simulated load failure";
  if (!fill_)
    return "no fill";
  return std::nullopt;
}

// Handles count up from 1 and are not reused, which leaves 0 free to mean no ad. A feed asked for
// as 300 by 0 is stored as 300 by 180; other kinds keep the size they were given.
AdHandle SimulatedEditionSdk::NewAd(Kind kind, const SlotRequest& request) {
  const AdHandle ad = ++last_ad_;
  Ad& entry = ads_[ad];
  entry.kind = kind;
  if (request.express_size) {
    entry.size = *request.express_size;
    if (kind == Kind::Feed && entry.size.y <= 0)
      entry.size.y = kFeedAutoHeight;
  }
  return ad;
}

void SimulatedEditionSdk::LoadExpress(Kind kind, const SlotRequest& request,
                                      std::shared_ptr<ExpressLoadListener> listener) {
  if (const std::optional<std::string> error = LoadOutcome()) {
    const int code = fail_ ? kFailureCode : kNoFillCode;
    Later(kLoadSeconds, [listener, code, error = *error] { listener->OnError(code, error); });
    return;
  }
  // A box shared by the two halves of the answer: the main-thread half creates the ad and writes
  // its handle, then the listener half reads it on the SDK's thread. The ad thus exists only from
  // its delivery, not from the request.
  auto ad = std::make_shared<AdHandle>(0);
  Later(
      kLoadSeconds, [listener, ad] { listener->OnExpressAdLoad({*ad}); },
      [this, ad, kind, request] { *ad = NewAd(kind, request); });
}

void SimulatedEditionSdk::LoadVideo(Kind kind, const SlotRequest& request,
                                    std::shared_ptr<VideoLoadListener> listener) {
  if (const std::optional<std::string> error = LoadOutcome()) {
    const int code = fail_ ? kFailureCode : kNoFillCode;
    Later(kLoadSeconds, [listener, code, error = *error] { listener->OnError(code, error); });
    return;
  }
  auto ad = std::make_shared<AdHandle>(0);
  Later(
      kLoadSeconds, [listener, ad] { listener->OnAdLoad(*ad); },
      [this, ad, kind, request] { *ad = NewAd(kind, request); });
  // Due 1.0 + 0.5 = 1.5 seconds after the request, so it follows OnAdLoad by half a second; a
  // failed load has returned above and sends no such call.
  Later(kLoadSeconds + kCacheSeconds, [listener] { listener->OnVideoCached(); });
}

void SimulatedEditionSdk::LoadExpressInterstitial(const SlotRequest& request,
                                                  std::shared_ptr<ExpressLoadListener> listener) {
  LoadExpress(Kind::ExpressInterstitial, request, std::move(listener));
}

void SimulatedEditionSdk::LoadRewardVideo(const SlotRequest& request,
                                          std::shared_ptr<VideoLoadListener> listener) {
  LoadVideo(Kind::RewardVideo, request, std::move(listener));
}

void SimulatedEditionSdk::LoadFullScreenVideo(const SlotRequest& request,
                                              std::shared_ptr<VideoLoadListener> listener) {
  LoadVideo(Kind::FullScreenVideo, request, std::move(listener));
}

void SimulatedEditionSdk::LoadExpressBanner(const SlotRequest& request,
                                            std::shared_ptr<ExpressLoadListener> listener) {
  LoadExpress(Kind::Banner, request, std::move(listener));
}

void SimulatedEditionSdk::LoadNativeExpress(const SlotRequest& request,
                                            std::shared_ptr<ExpressLoadListener> listener) {
  LoadExpress(Kind::Feed, request, std::move(listener));
}

void SimulatedEditionSdk::LoadSplash(const SlotRequest&,
                                     std::shared_ptr<SplashLoadListener> listener) {
  // The simulated network has no splash ads to give.
  Later(kLoadSeconds, [listener] { listener->OnError(kNoFillCode, "no fill"); });
}

// Has to come before ShowVideo, which takes its own copy of the pointer for the show and
// completion calls. The close call reads the entry afresh at the tap. An unknown handle is
// ignored.
void SimulatedEditionSdk::SetVideoListener(AdHandle ad,
                                           std::shared_ptr<VideoInteractionListener> listener) {
  if (auto found = ads_.find(ad); found != ads_.end())
    found->second.video = std::move(listener);
}

// ShowExpressAd replaces this listener with its own argument, even a null one.
void SimulatedEditionSdk::SetExpressListener(AdHandle ad,
                                             std::shared_ptr<ExpressInteractionListener> listener) {
  if (auto found = ads_.find(ad); found != ads_.end())
    found->second.express = std::move(listener);
}

// An unknown handle, or a full-screen ad already up, makes this return without queueing any call.
void SimulatedEditionSdk::ShowVideo(AdHandle ad) {
  const auto found = ads_.find(ad);
  if (found == ads_.end() || on_screen_.full_screen)
    return;
  EnsureView();
  on_screen_.full_screen = ad;
  on_screen_.full_screen_kind = found->second.kind;
  video_ends_ = Now() + kVideoSeconds;
  // Set here as well as in Tick, so the close button is already barred before the next tick; a
  // full-screen video gets 0 and may be closed at once.
  on_screen_.video_left = found->second.kind == Kind::RewardVideo ? kVideoSeconds : 0;
  const std::shared_ptr<VideoInteractionListener> listener = found->second.video;
  // Without a listener the video still shows and counts down; only the calls are left out.
  if (!listener)
    return;
  const bool rewarded = found->second.kind == Kind::RewardVideo;
  Later(0, [listener] { listener->OnAdShow(); });
  Later(kVideoSeconds, [this, ad, listener, rewarded] {
    // Only while the video is still up (a full-screen one may have been closed earlier).
    if (on_screen_.full_screen != ad)
      return;
    listener->OnVideoComplete();
    if (rewarded)
      listener->OnRewardVerify(true, 1, "reward");
  });
}

void SimulatedEditionSdk::ShowExpressAd(AdHandle ad,
                                        std::shared_ptr<ExpressInteractionListener> interaction,
                                        std::shared_ptr<DislikeListener> dislike) {
  const auto found = ads_.find(ad);
  if (found == ads_.end())
    return;
  EnsureView();
  Ad& entry = found->second;
  entry.express = interaction;
  entry.dislike = std::move(dislike);
  // An interstitial gives way to a full-screen ad already up and sends no show call. A banner or
  // feed takes over its place from the one before, whose entry stays in ads_ until destroyed.
  if (entry.kind == Kind::ExpressInterstitial) {
    if (on_screen_.full_screen)
      return;
    on_screen_.full_screen = ad;
    on_screen_.full_screen_kind = entry.kind;
    on_screen_.video_left = 0;
  } else if (entry.kind == Kind::Banner) {
    on_screen_.banner = ad;
    on_screen_.banner_size = entry.size;
  } else if (entry.kind == Kind::Feed) {
    on_screen_.feed = ad;
    on_screen_.feed_size = entry.size;
  }
  if (!interaction)
    return;
  // Copied, as the ad may be destroyed before the answer is given. The listener hears the size in
  // dp, not in pixels.
  const engine::Vector2 size = entry.size;
  Later(0, [interaction, size] {
    interaction->OnAdShow();
    interaction->OnRenderSuccess(size.x, size.y);
  });
}

// Takes the ad off the screen only; its entry in ads_ is left to the caller.
void SimulatedEditionSdk::Clear(AdHandle ad) {
  if (on_screen_.full_screen == ad) {
    on_screen_.full_screen = 0;
    on_screen_.video_left = 0;
  }
  if (on_screen_.banner == ad)
    on_screen_.banner = 0;
  if (on_screen_.feed == ad)
    on_screen_.feed = 0;
}

// Queues no close call. Answers already waiting hold their own listener pointers, so they still
// run after the entry is gone.
void SimulatedEditionSdk::DestroyExpressAd(AdHandle ad) {
  Clear(ad);
  ads_.erase(ad);
}

void SimulatedEditionSdk::CloseTapped(Place place) {
  const AdHandle ad = place == Place::FullScreen ? on_screen_.full_screen
                      : place == Place::Banner   ? on_screen_.banner
                                                 : on_screen_.feed;
  const auto found = ads_.find(ad);
  if (!ad || found == ads_.end())
    return;
  // A rewarded video closes once it has run to its end.
  if (found->second.kind == Kind::RewardVideo && on_screen_.video_left > 0)
    return;
  // Needs both a dislike mode and a listener given at the show; otherwise the tap closes the ad as
  // usual. The mode is captured at the tap, so a later set_dislike does not alter this dialogue.
  if (place != Place::FullScreen && dislike_ != Dislike::Off && found->second.dislike) {
    // The dialogue stands over the ad; whatever the answer, the ad stays until the layer
    // destroys it.
    Later(0, [dislike = found->second.dislike, answer = dislike_] {
      dislike->OnShow();
      if (answer == Dislike::Cancel)
        dislike->OnCancel();
      else
        dislike->OnSelected(0, kDislikeReason, false);
    });
    return;
  }
  Clear(ad);
  // Both listeners are copied out before the erase below invalidates `found`.
  const std::shared_ptr<VideoInteractionListener> video = found->second.video;
  const std::shared_ptr<ExpressInteractionListener> express = found->second.express;
  const bool is_video =
      found->second.kind == Kind::RewardVideo || found->second.kind == Kind::FullScreenVideo;
  // A closed video is spent; an express ad stays the layer's until it destroys it.
  if (is_video)
    ads_.erase(found);
  // Goes to the listener that fits the ad's kind, at a coming tick; the ad itself is already off
  // the screen state.
  if (is_video && video)
    Later(0, [video] { video->OnAdClose(); });
  else if (!is_video && express)
    Later(0, [express] { express->OnAdClose(); });
}

void SimulatedEditionSdk::ShowToast(const std::string& message, int) {
  engine::Log::Info("Toast: " + message);
}

void SimulatedEditionSdk::StartAnalytics(const std::string&, const std::string& channel) {
  engine::Log::Info("Ad analytics started for channel " + channel);
}

void SimulatedEditionSdk::AnalyticsEvent(const std::string& name, const std::string& label) {
  engine::Log::Info("Ad analytics event " + name + " " + label);
}

}  // namespace Kelvo::ADS::Sdk
