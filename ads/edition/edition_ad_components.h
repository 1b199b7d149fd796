// The scene components that put the edition's ads (ads/edition/darvo_sdk.h) on screen from
// within scenes. None consults the ads wrapper's switch or pacing.
//
//   MyAds            an interstitial every `_time` seconds of game time (paused time does not
//                    count) for the rest of the run; one timer runs: a later copy destroys its
//                    own object.
//   MyBannerControl  at its start, on the phone, the feed ad (`isBigBanner`) or the banner; its
//                    continue button trades the feed for the banner and hides the control.
//                    `isFirstScene` asks the next feed load for 300 x 200.
//   MoveBanner       two banner moves that do nothing.
//
//   auto* control = object->AddComponent<MyBannerControl>();
//   control->isBigBanner = true;
//   control->continueBtn = button;   // the layout binds its click to OnContinueBtnClick
#pragma once

#include "engine/objects/component.h"
#include "engine/objects/game_object.h"
#include "engine/objects/game_static.h"
#include "engine/objects/object.h"
#include "engine/ui/selectable.h"

namespace Kelvo::ADS {

class MyAds : public engine::Component {
 public:
  static constexpr float kDefaultPeriod = 180;

  float _time = kDefaultPeriod;
  float timer = 0;

  // The timer that runs, or null.
  static MyAds* Running() { return running_.get(); }

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  static inline engine::GameStatic<engine::Handle<MyAds>> running_;
};

class MyBannerControl : public engine::Component {
 public:
  bool isFirstScene = false;
  bool isBigBanner = false;
  engine::Handle<engine::Button> continueBtn;
  engine::Handle<engine::GameObject> continueText;

  void OnContinueBtnClick();

 protected:
  void Awake() override;
  void Start() override;
};

class MoveBanner : public engine::Component {
 public:
  void MoeToTop() {}
  void MoeToBottom() {}
};

}  // namespace Kelvo::ADS
