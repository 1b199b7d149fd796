/*
 * Runs two puzzle rounds on top of the inherited drag game. Process sets the pace: it waits for
 * the book's clip, shows a puzzle, starts the game and polls game until it is false. Meanwhile
 * Update passes input to the drag or the tap handling, and the event handlers answer with voice
 * and sound. Handlers are added in OnEnable and removed in OnDisable, so the two lists must stay
 * matched.
 */
#include "scenes/scene04/scene4.h"

#include <vector>

#include "engine/animation/animator.h"
#include "engine/input.h"
#include "engine/io/preferences.h"
#include "engine/log.h"
#include "engine/platform.h"
#include "scenes/find_character.h"
#include "scenes/scene04/book_anim.h"
#include "story/menu/age_choice.h"
#include "story/sound/sfx.h"
#include "story/sound/sound_effects_controller.h"
#include "story/toolkit/helpers.h"
#include "story/toolkit/static_params.h"

namespace Bomsel {
namespace {

using Voice = SoundEffectsController;

const std::vector<std::string> kPraise = {"kd-13", "kd-14", "kd-15", "kd-21",
                                          "kd-41", "kd-42", "kd-43"};
const std::vector<std::string> kWrongSlot = {"kd-16", "kd-17", "kd-18"};

}  // namespace

void Scene4::Awake() {
  tamsiController = FindCharacter("Tamsi");
  ferloController = FindCharacter("Ferlo");
  puzzle1 = Helpers::Find("Puzzle1");
  puzzle2 = Helpers::Find("Puzzle2");
  // One message covers either puzzle missing; the script tests both before use and goes on.
  if (!puzzle1 || !puzzle2)
    engine::Log::Error("Scene4: the book has no \"Puzzle1\" or no \"Puzzle2\"");
}

void Scene4::OnEnable() {
  OnGameFinished += engine::Callback<GameFinished>(this, &Scene4::EGameFinished);
  OnDropCorrect += engine::Callback<DropCorrect>(this, &Scene4::OnDropCorrectMet);
  OnDropWrong += engine::Callback<DropCorrect>(this, &Scene4::OnDropWrongMet);
  book_anim::OnAnimEndedEvent += engine::Callback<book_anim::AnimEnded>(this, &Scene4::OnAnim);
  OnHelperFirst += engine::Callback<delHelper>(this, &Scene4::DragGame_OnHelperFirst);
  OnHelperSecond += engine::Callback<delHelper>(this, &Scene4::DragGame_OnHelperSecond);
  OnDropWrongNoPar += engine::Callback<DropWrong>(this, &Scene4::DragGame_OnDropWrongNoPar);
}

void Scene4::OnDisable() {
  OnGameFinished -= engine::Callback<GameFinished>(this, &Scene4::EGameFinished);
  OnDropCorrect -= engine::Callback<DropCorrect>(this, &Scene4::OnDropCorrectMet);
  OnDropWrong -= engine::Callback<DropCorrect>(this, &Scene4::OnDropWrongMet);
  book_anim::OnAnimEndedEvent -= engine::Callback<book_anim::AnimEnded>(this, &Scene4::OnAnim);
  OnHelperFirst -= engine::Callback<delHelper>(this, &Scene4::DragGame_OnHelperFirst);
  OnHelperSecond -= engine::Callback<delHelper>(this, &Scene4::DragGame_OnHelperSecond);
  OnDropWrongNoPar -= engine::Callback<DropWrong>(this, &Scene4::DragGame_OnDropWrongNoPar);
}

void Scene4::Start() {
  // The flag is the reverse of the stored number: 0, or nothing stored, gives true and so
  // UpdateHard, while 1 gives false and UpdateEasy.
  controlIsHard = engine::Preferences::Current().GetInt(kControlIsHardKey, 0) == 0;
  StartCoroutine(Process());
}

void Scene4::Update() {
  if (engine::Application::isDebugBuild() &&
      engine::Input::Current().GetKeyDown(engine::KeyCode::Q)) {
    game = true;
    engine::Log::Info("Message");
  }
  if (controlIsHard)
    UpdateHard();
  else
    UpdateEasy();
}

// The key is taken by value because the routine reads it again after each frame's pause, when a
// caller's temporary could be gone.
engine::Routine Scene4::Say(std::string key) {
  Voice::StopAll();
  while (tamsiController && tamsiController->TalkDelayed(key))
    co_yield engine::WaitForEndOfFrame();
}

engine::Routine Scene4::WaitForBook() {
  while (!bookAnimPlaying)
    co_yield nullptr;
  // Cleared for the next clip; left set, the wait for the second spread would end at once.
  bookAnimPlaying = false;
}

void Scene4::StartPuzzle() {
  OverrideLevelParams(6, false, "", tamsiController);
  StartGame();
}

engine::Routine Scene4::Process() {
  StartCoroutine(StaticParams::AutoFade());
  co_yield engine::WaitForSeconds(1.2);

  co_yield WaitForBook();
  if (puzzle1)
    puzzle1->SetActive(true);
  co_yield Say("kd-10");
  StartPuzzle();
  // The game already runs during this line, so pieces can be placed meanwhile; if the round ends
  // first, the loop below passes at once.
  co_yield Say("kd-11");
  while (game)
    co_yield nullptr;
  if (puzzle1)
    puzzle1->SetActive(false);

  co_yield StaticParams::Say(ferloController, "kd-20");
  if (auto* book = Helpers::Find<engine::Animator>("Book"))
    book->Play("book_puzzle_2");
  co_yield WaitForBook();
  if (puzzle2)
    puzzle2->SetActive(true);
  StartPuzzle();
  while (game)
    co_yield nullptr;
  co_yield engine::WaitForSeconds(1);
  co_yield StaticParams::AutoFade("Scene4_End", true);
}

void Scene4::EGameFinished() {
  engine::Log::Info("Finished!!");
  // The handler is a plain function and cannot wait, so the line runs as its own routine.
  StartCoroutine(Say("kd-19"));
}

void Scene4::OnDropCorrectMet(DragGame_Child&, DragGame_Parent&) {
  Voice::StopAnd_Play_By_Name_Random(kPraise, true);
  SFX::Play("Zvyk zaleta", 1);
}

void Scene4::OnDropWrongMet(DragGame_Child&, DragGame_Parent&) {
  Voice::StopAnd_Play_By_Name_Random(kWrongSlot, true);
}

void Scene4::OnAnim(bool) {
  // Set at the end of any clip, whatever the argument; two ends before a read count as one.
  bookAnimPlaying = true;
}

void Scene4::DragGame_OnHelperFirst() {
  engine::Log::Info("DragGame_OnHelperFirst");
  Voice::StopAnd_Play_By_Name_Once("kd-12", true);
}

void Scene4::DragGame_OnHelperSecond() {
  engine::Log::Info("DragGame_OnHelperSecond");
}

}  // namespace Bomsel
