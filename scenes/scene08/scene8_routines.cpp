// The lunch-tray controller's step routines: the level's script with the difficulty choice, the
// table supply, the voice hints, Ferlo's fetching and the joy at the end.
#include <algorithm>
#include <string>

#include "engine/log.h"
#include "engine/math/random.h"
#include "engine/objects/game_object.h"
#include "scenes/scene08/scene8.h"
#include "scenes/scene08/scene8_difficulty_panel.h"
#include "scenes/scene08/scene8_food.h"
#include "scenes/scene08/scene8_podnos.h"
#include "story/characters/family.h"
#include "story/sound/sfx.h"
#include "story/sound/sound_effects_controller.h"
#include "story/toolkit/helpers.h"
#include "story/toolkit/plane.h"
#include "story/toolkit/static_params.h"

namespace Bomsel {
namespace {

// Tables stand this far ahead of the girl before a new one is made, and go this far behind.
constexpr float kTableAhead = 10;
constexpr float kTableBehind = 30;

}  // namespace

// Runs the level from greeting to photo as one sequence. Each spoken line is polled once a frame
// until TalkDelayed returns false, and a missing girl ends the wait at once, so the script cannot
// hang on her.
engine::Routine Scene8::Process() {
  co_yield engine::WaitForSeconds(1.2);
  while (family.tamsi && family.tamsi->TalkDelayed("kd-55"))
    co_yield nullptr;
  co_yield IeDifficultySelect();
  SFX::Play("открывает книги, дает деньги", 1);
  if (engine::GameObject* book = Helpers::Find("Food_Menu_book"))
    book->SetActive(true);
  co_yield engine::WaitForSeconds(1);
  while (family.tamsi && family.tamsi->TalkDelayed("kd-56"))
    co_yield nullptr;
  ReloadHelper();
  // The flag is set elsewhere and polled twice a second, so the closing lines may start up to half
  // a second late.
  while (!isGameEnded)
    co_yield engine::WaitForSeconds(0.5);
  for (const char* line : {"kd-62", "kd-63", "kd-64"}) {
    while (family.tamsi && family.tamsi->TalkDelayed(line))
      co_yield nullptr;
  }
  for (PlayerController* member :
       {family.papa.get(), family.tamsi.get(), family.mama.get(), family.ferlo.get()}) {
    // Started side by side and not awaited, so the whole family cheers together while the script
    // goes on to the fireworks.
    if (member)
      StartCoroutine(Family::JoyEffect(member));
  }
  StaticParams::PushEffectFireworks();
  co_yield engine::WaitForSeconds(2.5);
  co_yield StaticParams::Photo("Scene8", "Scene9");
}

// Holds the script until a difficulty is chosen. The spoken prompt runs as a routine of its own,
// so the choice need not wait for its end.
engine::Routine Scene8::IeDifficultySelect() {
  if (Scene8_DifficultyPanel* panel = Scene8_DifficultyPanel::instance.get())
    panel->Show(true);
  ieDifficultyPhrase = StartCoroutine(IeDifficultyPhrase());
  while (!isChoiceDone)
    co_yield nullptr;
  if (Scene8_DifficultyPanel* panel = Scene8_DifficultyPanel::instance.get())
    panel->StartCoroutine(panel->IeHide());
}

engine::Routine Scene8::IeDifficultyPhrase() {
  const int first = SoundEffectsController::Play_By_Name("mp_add_1");
  co_yield nullptr;
  while (SoundEffectsController::IsThisClipEnded(first))
    co_yield nullptr;
  const int second = SoundEffectsController::Play_By_Name("mp_add_2");
  co_yield nullptr;
  while (!SoundEffectsController::IsThisClipEnded(second))
    co_yield nullptr;
}

// Makes at most one table and removes at most one per second. With the girl at x 100, a lastXpos
// of 109 is only 9 ahead and asks for a new table, while a table at 69 is more than 30 behind and
// goes.
engine::Routine Scene8::UpdateTableChecker() {
  while (true) {
    if (family.tamsi) {
      const float girl = family.tamsi->transform().position().x;
      if (lastXpos - girl < kTableAhead)
        InstantiateTable();
      const auto behind = std::find_if(list_Tables.begin(), list_Tables.end(), [&](const auto& t) {
        return t && t->transform().position().x < girl - kTableBehind;
      });
      if (behind != list_Tables.end()) {
        // The object is destroyed before the entry is erased, because erasing invalidates the
        // iterator that leads to it.
        engine::Destroy(behind->get());
        list_Tables.erase(behind);
      }
    }
    // Handles of foods that went with their table turn empty and are swept out here, so the list
    // does not grow as the girl walks on.
    std::erase_if(list_AllFoodOnScene, [](const auto& food) { return !food; });
    co_yield engine::WaitForSeconds(1);
  }
}

// The period is counted from the end of the last line, since Say is awaited. In states other than
// these two the round passes in silence.
engine::Routine Scene8::Helper() {
  while (true) {
    co_yield engine::WaitForSeconds(kHintPeriod);
    if (currentGameState == Scene8_GameState::onPodnos)
      co_yield StaticParams::Say(family.tamsi, "kd-58");
    else if (currentGameState == Scene8_GameState::inGame)
      co_yield StaticParams::Say(family.tamsi, "kd-61");
  }
}

// Picks the nearest food to the right of Ferlo that stands on a table and whose wanted flag equals
// isGetterGetWanted. With Ferlo at x 10 and matching foods level with him at 8, 12 and 14, it
// returns the one at 12; equal distances keep the earlier entry.
Scene8_Food* Scene8::FetchTarget(const PlayerController& ferlo) const {
  const engine::Vector3 at = ferlo.transform().position();
  Scene8_Food* best = nullptr;
  float best_distance = 99999;
  for (const engine::Handle<Scene8_Food>& entry : list_AllFoodOnScene) {
    Scene8_Food* food = entry.get();
    if (!food || food->currentState != FoodState::none ||
        food->isThisWantedFood != isGetterGetWanted) {
      continue;
    }
    const engine::Vector3 place = food->transform().position();
    if (place.x <= at.x)
      continue;
    const float distance = PlaneDistance(place, at);
    if (distance < best_distance) {
      best_distance = distance;
      best = food;
    }
  }
  return best;
}

// Each round waits a random time, picks a target and then waits for Ferlo to draw level with it.
// Nothing here steers him: his own walk brings him there.
engine::Routine Scene8::Getter(engine::Handle<PlayerController> ferlo) {
  while (ferlo) {
    while (!game || currentGameState != Scene8_GameState::inGame)
      co_yield engine::WaitForEndOfFrame();
    co_yield engine::WaitForSeconds(engine::Random::Range(5, 12));
    // The state or Ferlo himself may have changed during the wait of several seconds, so both are
    // checked again before he is used.
    if (currentGameState != Scene8_GameState::inGame || !ferlo)
      continue;
    const engine::Handle<Scene8_Food> target = FetchTarget(*ferlo);
    if (!target) {
      engine::Log::Info("Scene8: Ferlo finds no food to fetch this time");
      continue;
    }
    // The child may take the food meanwhile (the tray travels ahead of Ferlo, so he would never
    // reach it there), or its table may go: either ends the round.
    while (target && ferlo && target->currentState == FoodState::none &&
           target->transform().position().x > ferlo->transform().position().x) {
      co_yield nullptr;
    }
    // The wait above ends for several reasons, and only reaching the food leaves all of these
    // conditions intact.
    if (!target || !ferlo || target->currentState != FoodState::none) {
      engine::Log::Info("Scene8: the food Ferlo went for is no longer on its table");
      continue;
    }
    if (ferlo->animPlayer)
      ferlo->animPlayer->Play("joy");
    SayOneOf({"kd-59", "kd-60"});
    if (podnos)
      podnos->PlaceFood(*target);
    engine::Log::Info(target->gameObject().name());
    co_yield engine::WaitForEndOfFrame();
  }
}

}  // namespace Bomsel
