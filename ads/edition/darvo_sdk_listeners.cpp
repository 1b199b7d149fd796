/*
 * Adapts the ad SDK's listener interfaces to the ad layer. The factories at the end bind a layer
 * handle, and where needed a kind or slot number, into a listener object for the SDK to call. An
 * answer that changes state goes through OnLayer to one of the layer's methods, while the others
 * only write a log line; both kinds pass through Post. Queued work must own its data, because it
 * runs after the SDK's call has returned.
 */
#include "ads/edition/darvo_sdk_listeners.h"

#include <utility>

#include "ads/edition/darvo_sdk.h"
#include "engine/callback.h"
#include "engine/log.h"
#include "engine/objects/object.h"
#include "framework/services/next_frame_call.h"

namespace Kelvo::ADS::EditionListeners {
namespace {

using Layer = engine::Handle<DarvoSdk>;

// Log lines are queued like the layer's work, so they too are written on the main thread. The
// closure takes over the string, which keeps the text alive until then.
void Info(std::string line) {
  Post([line = std::move(line)] { engine::Log::Info(line); });
}

void Error(std::string line) {
  Post([line = std::move(line)] { engine::Log::Error(line); });
}

// Runs `work` on the layer on the main thread, when it still lives then.
template <class Work>
void OnLayer(const Layer& layer, Work work) {
  // Holds the handle and not a raw pointer, because the layer may be destroyed between the answer
  // and the run; the work is then dropped silently. `work` is called as a const object, so a
  // mutable lambda will not compile here.
  Post([layer, work = std::move(work)] {
    if (DarvoSdk* sdk = layer.get())
      work(*sdk);
  });
}

// One class serves the interstitial, the banner and the feed; the kind number sent along with the
// answer tells the layer which handle and flag to change.
class ExpressLoadListener : public Sdk::ExpressLoadListener {
 public:
  ExpressLoadListener(Layer layer, int kind) : layer_(layer), kind_(kind) {}
  void OnError(int, const std::string& message) override {
    // The kind is copied out of the member instead of capturing `this`, since the listener itself
    // may be gone when the work runs. The message is copied for the same reason.
    OnLayer(layer_,
            [kind = kind_, message](DarvoSdk& sdk) { sdk.OnExpressAdError(kind, message); });
  }
  void OnExpressAdLoad(const std::vector<Sdk::AdHandle>& ads) override {
    // Capturing `ads` copies the whole list of handles, so the SDK's own vector need not outlive
    // this call.
    OnLayer(layer_, [kind = kind_, ads](DarvoSdk& sdk) { sdk.OnExpressAdLoad(kind, ads); });
  }

 private:
  const Layer layer_;
  const int kind_;
};

// Of these answers only the close reaches the layer; the others leave its handles and flags alone.
class ExpressInteractionListener : public Sdk::ExpressInteractionListener {
 public:
  ExpressInteractionListener(Layer layer, int kind) : layer_(layer), kind_(kind) {}
  void OnAdClicked() override { Info("express OnAdClicked,type:" + KindName(kind_)); }
  void OnAdShow() override { Info("express OnAdShow,type:" + KindName(kind_)); }
  void OnRenderFail(const std::string&, int) override {
    Error("express OnAdViewRenderError,type:" + KindName(kind_));
  }
  void OnRenderSuccess(float, float) override {
    Info("express OnAdViewRenderSucc,type:" + KindName(kind_));
  }
  // Leads to OnExpressClosed, which clears the ready flag and requests the next ad of this kind.
  void OnAdClose() override {
    Info("express OnAdClose,type:" + KindName(kind_));
    OnLayer(layer_, [kind = kind_](DarvoSdk& sdk) { sdk.OnExpressClosed(kind); });
  }
  void OnAdRemoved() override { Info("express onAdRemoved,type:" + KindName(kind_)); }

 private:
  const Layer layer_;
  const int kind_;
};

class DislikeListener : public Sdk::DislikeListener {
 public:
  DislikeListener(Layer layer, int kind) : layer_(layer), kind_(kind) {}
  void OnCancel() override {
    Info(banner() ? "Banner dislick OnCancel" : "Feed dislike OnCancel");
    OnLayer(layer_, [kind = kind_](DarvoSdk& sdk) { sdk.OnDislikeCancel(kind); });
  }
  void OnShow() override { Info(banner() ? "Banner dislike OnShow" : "Feed dislike OnShow"); }
  // Logs nothing itself, because OnDislikeSelected writes the line: for the banner with reason "x"
  // it is "banner express dislike OnSelected:x".
  void OnSelected(int, const std::string& reason, bool) override {
    OnLayer(layer_, [kind = kind_, reason](DarvoSdk& sdk) { sdk.OnDislikeSelected(kind, reason); });
  }

 private:
  // Two-way choice for the log texts: a kind other than kBanner is reported as the feed.
  bool banner() const { return kind_ == DarvoSdk::kBanner; }
  const Layer layer_;
  const int kind_;
};

// Two answers complete a load: OnAdLoad delivers the handle, and OnVideoCached later marks the
// slot ready.
class FullScreenLoadListener : public Sdk::VideoLoadListener {
 public:
  FullScreenLoadListener(Layer layer, int slot) : layer_(layer), slot_(slot) {}
  void OnError(int, const std::string& message) override {
    OnLayer(layer_,
            [slot = slot_, message](DarvoSdk& sdk) { sdk.OnFullScreenError(slot, message); });
  }
  void OnAdLoad(Sdk::AdHandle ad) override {
    OnLayer(layer_, [slot = slot_, ad](DarvoSdk& sdk) { sdk.OnFullScreenLoad(slot, ad); });
  }
  void OnExpressAdLoad(Sdk::AdHandle) override {}
  // The answer carries no handle, so the slot number is what tells the layer which flag to set.
  void OnVideoCached() override {
    OnLayer(layer_, [slot = slot_](DarvoSdk& sdk) { sdk.OnFullScreenCached(slot); });
  }

 private:
  const Layer layer_;
  const int slot_;
};

class FullScreenInteractionListener : public Sdk::VideoInteractionListener {
 public:
  FullScreenInteractionListener(Layer layer, int slot) : layer_(layer), slot_(slot) {}
  void OnAdShow() override { Info(name() + " show"); }
  void OnAdVideoBarClick() override { Info(name() + " bar click"); }
  // No log line here, since OnFullScreenClosed writes it. The next video is requested from that
  // method, not from OnVideoComplete, which only logs.
  void OnAdClose() override {
    OnLayer(layer_, [slot = slot_](DarvoSdk& sdk) { sdk.OnFullScreenClosed(slot); });
  }
  void OnVideoComplete() override { Info(name() + " complete"); }
  void OnVideoError() override { Error(name() + " OnVideoError"); }
  void OnSkippedVideo() override {
    Info(slot_ == DarvoSdk::kSlot1 ? "newInterstitial OnSkipped"
                                   : "fullScreenVideoAd OnSkippedVideo");
  }

 private:
  // Must match SlotName in the layer, which names the close line, if the log lines of one video
  // are to carry the same name.
  std::string name() const {
    return slot_ == DarvoSdk::kSlot1 ? "newInterstitial" : "fullScreenVideoAd";
  }
  const Layer layer_;
  const int slot_;
};

// Needs no slot or kind, as the layer holds a single rewarded video.
class RewardLoadListener : public Sdk::VideoLoadListener {
 public:
  explicit RewardLoadListener(Layer layer) : layer_(layer) {}
  void OnError(int, const std::string& message) override {
    OnLayer(layer_, [message](DarvoSdk& sdk) { sdk.OnRewardError(message); });
  }
  void OnAdLoad(Sdk::AdHandle ad) override {
    OnLayer(layer_, [ad](DarvoSdk& sdk) { sdk.OnRewardLoad(ad); });
  }
  void OnExpressAdLoad(Sdk::AdHandle) override {}
  void OnVideoCached() override {
    OnLayer(layer_, [](DarvoSdk& sdk) { sdk.OnRewardCached(); });
  }

 private:
  const Layer layer_;
};

class RewardInteractionListener : public Sdk::VideoInteractionListener {
 public:
  explicit RewardInteractionListener(Layer layer) : layer_(layer) {}
  void OnAdShow() override { Info("rewardVideoAd show"); }
  void OnAdVideoBarClick() override { Info("rewardVideoAd bar click"); }
  void OnAdClose() override {
    OnLayer(layer_, [](DarvoSdk& sdk) { sdk.OnRewardClosed(); });
  }
  // The player's reward hangs on this answer: OnRewardComplete runs the callback that PlayVideo
  // stored.
  void OnVideoComplete() override {
    OnLayer(layer_, [](DarvoSdk& sdk) { sdk.OnRewardComplete(); });
  }
  void OnVideoError() override { Error("rewardVideoAd error"); }
  void OnSkippedVideo() override {}
  // Only logs, so neither `verified` nor `amount` affects the reward. Values true, 1 and "coin"
  // give "verify:True amount:1 name:coin".
  void OnRewardVerify(bool verified, int amount, const std::string& name) override {
    Info(std::string("verify:") + (verified ? "True" : "False") +
         " amount:" + std::to_string(amount) + " name:" + name);
  }

 private:
  const Layer layer_;
};

// Holds no layer handle because its answers only log; the lines are therefore written even when
// the layer is gone.
class DownloadListener : public Sdk::DownloadListener {
 public:
  explicit DownloadListener(int kind) : kind_(kind) {}
  void OnIdle() override {}
  void OnDownloadActive() override { Info("下载中，点击下载区域暂停"); }
  void OnDownloadPaused() override { Info("下载暂停，点击下载区域继续"); }
  void OnDownloadFailed() override { Error("下载失败，点击下载区域重新下载"); }
  void OnDownloadFinished() override { Info("下载完成，点击下载区域重新下载"); }
  void OnInstalled() override { Info("安装完成，点击下载区域打开"); }

 private:
  [[maybe_unused]] const int kind_;
};

class SplashLoadListener : public Sdk::SplashLoadListener {
 public:
  explicit SplashLoadListener(Layer layer) : layer_(layer) {}
  // Ends with the log line: the layer is not told of a failed splash load.
  void OnError(int code, const std::string& message) override {
    Info("splash load Onerror:" + std::to_string(code) + ":" + message);
  }
  void OnSplashAdLoad(Sdk::AdHandle ad) override {
    OnLayer(layer_, [ad](DarvoSdk& sdk) { sdk.OnSplashLoad(ad); });
  }

 private:
  const Layer layer_;
};

class SplashInteractionListener : public Sdk::SplashInteractionListener {
 public:
  explicit SplashInteractionListener(Layer layer) : layer_(layer) {}
  void OnAdClicked(int type) override {
    Info("splash Ad OnAdClicked type " + std::to_string(type));
    // A click of type 4 leaves the splash view up; another type, such as 3, takes it down.
    if (type != 4)
      DestroyView();
  }
  void OnAdShow(int) override { Info("splash Ad OnAdShow"); }
  void OnAdSkip() override {
    Info("splash Ad OnAdSkip");
    DestroyView();
  }
  void OnAdTimeOver() override {
    Info("splash Ad OnAdTimeOver");
    DestroyView();
  }
  void OnAdClose() override { DestroyView(); }

 private:
  // Shared by click, skip, time-over and close. If more than one of these arrives for one splash,
  // the layer's method is queued once for each, so DestroySplashView must accept repeated calls.
  void DestroyView() {
    OnLayer(layer_, [](DarvoSdk& sdk) { sdk.DestroySplashView(); });
  }
  const Layer layer_;
};

}  // namespace

std::string KindName(int kind) {
  switch (kind) {
    case DarvoSdk::kFeed:
      return "feed";
    case DarvoSdk::kBanner:
      return "banner";
    case DarvoSdk::kInterstitial:
      return "interstitial";
  }
  // An unknown kind is logged as its number, so KindName(7) gives "7".
  return std::to_string(kind);
}

// The closure must be copyable, as std::function demands: a captured unique_ptr, for one, would
// not compile. The layer's Awake makes the queue's service beforehand on the main thread, so a
// call from the SDK's thread finds it there.
void Post(std::function<void()> work) {
  NextFrameCall::Add(engine::Callback<void()>::FromLambda(std::move(work)));
}

// The raw pointer becomes a handle in the listener, so a listener the SDK still keeps does not
// prolong the layer's life.
std::shared_ptr<Sdk::ExpressLoadListener> ExpressLoad(DarvoSdk* sdk, int kind) {
  return std::make_shared<ExpressLoadListener>(sdk, kind);
}
// Makes a new listener at each call; listeners of one ad share no state beyond the layer they
// point to.
std::shared_ptr<Sdk::ExpressInteractionListener> ExpressInteraction(DarvoSdk* sdk, int kind) {
  return std::make_shared<ExpressInteractionListener>(sdk, kind);
}
std::shared_ptr<Sdk::DislikeListener> Dislike(DarvoSdk* sdk, int kind) {
  return std::make_shared<DislikeListener>(sdk, kind);
}
std::shared_ptr<Sdk::VideoLoadListener> FullScreenLoad(DarvoSdk* sdk, int slot) {
  return std::make_shared<FullScreenLoadListener>(sdk, slot);
}
// The slot passed here must be the one used for the load, or the close would clear and reload the
// other slot.
std::shared_ptr<Sdk::VideoInteractionListener> FullScreenInteraction(DarvoSdk* sdk, int slot) {
  return std::make_shared<FullScreenInteractionListener>(sdk, slot);
}
std::shared_ptr<Sdk::VideoLoadListener> RewardLoad(DarvoSdk* sdk) {
  return std::make_shared<RewardLoadListener>(sdk);
}
std::shared_ptr<Sdk::VideoInteractionListener> RewardInteraction(DarvoSdk* sdk) {
  return std::make_shared<RewardInteractionListener>(sdk);
}
std::shared_ptr<Sdk::DownloadListener> Download(int kind) {
  return std::make_shared<DownloadListener>(kind);
}
std::shared_ptr<Sdk::SplashLoadListener> SplashLoad(DarvoSdk* sdk) {
  return std::make_shared<SplashLoadListener>(sdk);
}
// Interaction answers do not carry the ad's handle; DestroySplashView works from what the layer
// itself holds.
std::shared_ptr<Sdk::SplashInteractionListener> SplashInteraction(DarvoSdk* sdk) {
  return std::make_shared<SplashInteractionListener>(sdk);
}

}  // namespace Kelvo::ADS::EditionListeners
