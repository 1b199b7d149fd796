// Sections: set-up and events, the opening script, the payment rule, the text, the coins.
#include "scenes/scene02/scene2.h"

#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/device.h"
#include "engine/io/preferences.h"
#include "engine/io/resources.h"
#include "engine/log.h"
#include "engine/math/random.h"
#include "engine/objects/game_object.h"
#include "engine/physics/collider2d.h"
#include "engine/time/time.h"
#include "story/camera/camera_controller.h"
#include "story/menu/age_choice.h"
#include "story/sound/sfx.h"
#include "story/sound/sound_effects_controller.h"
#include "story/toolkit/helpers.h"
#include "story/toolkit/plane.h"
#include "story/toolkit/static_params.h"

namespace Bomsel {
namespace {

constexpr engine::Color32 kBlue = {0, 0, 255, 255};
constexpr engine::Color32 kRed = {255, 0, 0, 255};
constexpr const char* kPayingSound = "открывает книги, дает деньги";

// The view of the shop and of its counter, by the screen's width over its height.
struct View {
  engine::Vector2 target;
  float scale;
};
// Width over height, as a float so that the fraction survives. A height of 0 gives 1, which
// selects the narrowest views below.
float Aspect() {
  const int height = engine::Screen::height();
  return height > 0 ? static_cast<float>(engine::Screen::width()) / static_cast<float>(height) : 1;
}
// The limits belong to the wider class: 1920 x 1080 is about 1.78 and gives 3.58, while 1024 x 768
// is about 1.33 and gives 4.53. CounterView splits at the same limits, so both views of a screen
// fit together.
float ShopScale(float aspect) {
  return aspect >= 2 ? 3 : aspect >= 1.5f ? 3.58f : 4.53f;
}
View CounterView(float aspect) {
  if (aspect >= 2)
    return {{0.78f, -1.17f}, 2.78f};
  if (aspect >= 1.5f)
    return {{0.78f, -1.17f}, 3.08f};
  engine::Log::Info("4:3");
  return {{1.75f, -0.74f}, 3.4f};
}

}  // namespace

// ---- Set-up and events

void Scene2::Awake() {
  tamsiController = Helpers::FindInSceneOf<PlayerController>(gameObject(), "Tamsi");
  TextCurrentDeposit = Helpers::FindInSceneOf<engine::TextMesh>(gameObject(), "TextCurrentDeposit");
  if (!tamsiController)
    engine::Log::Error("Scene2: there is no \"Tamsi\" to speak");
  if (!TextCurrentDeposit)
    engine::Log::Error("Scene2: there is no text \"TextCurrentDeposit\" to show the sum");
  // The upper bound is passed as 20 so that 19 can be drawn too. The price is set before Start,
  // whose script already shows it; as it is at least 5, the game opens with the sum below it.
  price = engine::Random::Range(kLowestPrice, kHighestPrice + 1);
}

// Each handler added here is removed in OnDisable by the same object and method. Keep the two
// lists in step: a handler left behind would still be called while this component is off, and
// added a second time when it is enabled again.
void Scene2::OnEnable() {
  OnDropCorrect += engine::Callback<DropCorrect>(this, &Scene2::OnDropMoney);
  OnHelperFirst += engine::Callback<delHelper>(this, &Scene2::DragGame_OnHelperFirst);
  OnHelperSecond += engine::Callback<delHelper>(this, &Scene2::DragGame_OnHelperSecond);
  OnDropWrongNoPar += engine::Callback<DropWrong>(this, &Scene2::DragGame_OnDropWrongNoPar);
  OnReturnedBack += engine::Callback<dDropReturnedBack>(this, &Scene2::DragGame_OnReturnedBack);
}

void Scene2::OnDisable() {
  OnDropCorrect -= engine::Callback<DropCorrect>(this, &Scene2::OnDropMoney);
  OnHelperFirst -= engine::Callback<delHelper>(this, &Scene2::DragGame_OnHelperFirst);
  OnHelperSecond -= engine::Callback<delHelper>(this, &Scene2::DragGame_OnHelperSecond);
  OnDropWrongNoPar -= engine::Callback<DropWrong>(this, &Scene2::DragGame_OnDropWrongNoPar);
  OnReturnedBack -= engine::Callback<dDropReturnedBack>(this, &Scene2::DragGame_OnReturnedBack);
}

void Scene2::Start() {
  // Read once, so a changed setting takes effect when the scene next starts.
  controlIsHard = engine::Preferences::Current().GetInt(kControlIsHardKey, 0) == 0;
  StartCoroutine(Process());
}

void Scene2::Update() {
  if (controlIsHard)
    UpdateHard();
  else
    UpdateEasy();
}

void Scene2::DragGame_OnHelperFirst() {
  SoundEffectsController::StopAnd_Play_By_Name_Once("kd-3", true);
}

// ---- The opening script

engine::Routine Scene2::Process() {
  const float aspect = Aspect();
  const engine::Handle<CameraController> camera = CameraController::instance;
  if (camera) {
    camera->AllowMove(true);
    camera->SetTarget(0, 0);
    camera->SetScale(ShopScale(aspect));
  } else {
    engine::Log::Error("Scene2: the scene has no camera controller; the view stays");
  }
  // Shows the opening sum, such as "0 < 12", before the fade-in begins.
  RefreshText();
  StartCoroutine(StaticParams::AutoFade());
  co_yield engine::WaitForSeconds(1.2f);
  const View counter = CounterView(aspect);
  // Tested again because the camera may have gone during the wait.
  if (camera) {
    camera->SetTarget(counter.target);
    camera->SetScale(counter.scale);
  }
  co_yield engine::WaitForSeconds(1.2f);
  SoundEffectsController::StopAnd_Play_By_Name_Once("kd-3", true);
  WaitForNextCoin();
}

// Opens the round for one coin, with its settings given before the start. It follows the opening
// script, a coin that leaves the sum below the price, and a refused coin once it is sent home;
// after the exact price no new round opens.
void Scene2::WaitForNextCoin() {
  OverrideLevelParams(1, false, "", tamsiController);
  StartGame();
}

// ---- The payment rule

void Scene2::OnDropMoney(DragGame_Child& coin, DragGame_Parent&) {
  // The sum is worked out apart from `currentDeposit`, which a refused coin must not change here.
  // With a price of 12 and 7 paid, a 5 completes the payment, a 2 makes 9 and opens another round,
  // and a 10 would make 17 and is refused.
  const int sum = currentDeposit + coin.objValue;
  engine::Log::Info(coin.gameObject().name() + "  " + std::to_string(sum));
  if (sum == price) {
    currentDeposit = sum;
    RefreshText();
    Praise();
    StartCoroutine(Completed());
  } else if (sum < price) {
    WaitForNextCoin();
    currentDeposit = sum;
    SpawnMoney(coin);
    RefreshText();
    Praise();
  } else {
    SoundEffectsController::StopAnd_Play_By_Name_Random({"kd-4", "kd-5"}, true);
    // The value goes along as a copy, so the routine can undo the sum even if the coin is
    // destroyed meanwhile.
    StartCoroutine(TooMuchMoney(&coin, coin.objValue));
  }
}

void Scene2::Praise() {
  SoundEffectsController::StopAnd_Play_By_Name_Random(
      {"kd-15", "kd-19", "kd-21", "kd-41", "kd-42", "kd-43"}, true);
  SFX::Play(kPayingSound, 1);
}

engine::Routine Scene2::Completed() {
  co_yield engine::WaitForSeconds(1);
  StartCoroutine(StaticParams::AutoFade("Scene2_End", true));
}

// With 7 of 12 paid and a coin of 10, the text turns to "17 > 12" after 1.5 s and back to "7 < 12"
// after another 1.5 s. The same value is added and taken away whether or not the coin still
// exists, so the deposit ends as it began. The next round opens only after that.
engine::Routine Scene2::TooMuchMoney(engine::Handle<DragGame_Child> coin, int value) {
  co_yield engine::WaitForSeconds(1.5f);
  currentDeposit += value;
  RefreshText();
  if (coin) {
    if (auto* animator = coin->gameObject().GetComponent<engine::Animator>())
      animator->Play("coinBack");
  }
  co_yield engine::WaitForSeconds(1.5f);
  currentDeposit -= value;
  RefreshText();
  if (coin) {
    StartCoroutine(MoveBack(&coin->transform()));
    coin->ReturnDefault__OrderInLayer();
    coin->ReturnDefault__SortingLayer();
    if (auto* animator = coin->gameObject().GetComponent<engine::Animator>())
      animator->set_enabled(false);
    // With its collider on again, the coin can be hit by a new touch.
    if (auto* box = coin->gameObject().GetComponent<engine::BoxCollider2D>())
      box->set_enabled(true);
  }
  WaitForNextCoin();
}

// ---- The text

void Scene2::RefreshText() {
  engine::TextMesh* text = TextCurrentDeposit.get();
  if (!text)
    return;
  text->sortingOrder = 10;
  if (auto* animator = text->gameObject().GetComponent<engine::Animator>())
    animator->Play("TextAnimOK");
  // Compares the shown sum with the price, so `currentDeposit` must be up to date before each
  // call.
  if (currentDeposit < price) {
    text->text = std::to_string(currentDeposit) + " < " + std::to_string(price);
    text->color = kBlue;
  } else if (currentDeposit > price) {
    text->text = std::to_string(currentDeposit) + " > " + std::to_string(price);
    text->color = kRed;
  } else {
    text->text = "OK!";
    text->color = kBlue;
  }
}

// ---- The coins

void Scene2::SpawnMoney(DragGame_Child& old_coin) {
  // The object's name is the key to its template. A copy must therefore carry the plain template
  // name, or paying with that copy would find no template for the next one.
  const std::string path = kCoinFolder + old_coin.gameObject().name();
  const engine::ObjectTemplate* coin = engine::Resources::Current().LoadTemplate(path);
  if (!coin) {
    engine::Log::Error("Scene2: no coin template " + path + "; no coin of its value comes back");
    return;
  }
  // The paid coin has left its place, so the copy goes to the stored starting position and not to
  // where the coin is now.
  const engine::Vector2 home = old_coin.defaultPosition;
  engine::Instantiate(*coin, engine::Vector3{home.x, home.y, 0});
}

engine::Routine Scene2::MoveToCorrectPlace(engine::Handle<engine::Transform> _from,
                                           engine::Handle<engine::Transform> _to) {
  while (_from && _to) {
    const engine::Vector3 till = _to->position();
    // Each frame covers a share of the distance left: at 0.02 s a frame that is 5 * 0.02 = 10%, so
    // 1 unit shrinks to 0.9, then 0.81. Such steps only come nearer, so the loop ends by closeness
    // and not by equality.
    PlaceInPlane(*_from, engine::Lerp(_from->position(), till,
                                      5 * static_cast<float>(engine::Time::deltaTime())));
    if (PlaneDistance(_from->position(), till) <= 0.005f) {
      // The coin gets its normal drawing order back only on arrival, after the glide is over.
      if (auto* coin = _from->gameObject().GetComponent<DragGame_Child>()) {
        coin->ReturnDefault__OrderInLayer();
        coin->ReturnDefault__SortingLayer();
      }
      if (auto* animator = _from->gameObject().GetComponent<engine::Animator>()) {
        // TooMuchMoney switches the animator off when it sends a coin home, so it has to be on
        // again before the state is played.
        animator->set_enabled(true);
        animator->Play("coin");
      }
      co_return;
    }
    co_yield nullptr;
  }
}

}  // namespace Bomsel
