/*
 * Plays the digging game in one long routine, Process, while Update answers the pointer with
 * splash, sound and hints. Process digs four times: the first three digs each bring a figure under
 * fresh dust and wait until it is wiped, and the fourth swaps in fig4 with no wiping. The mask's
 * isCleared links the parts: SetCleaner has it reset, the painting sets it, and Wipe and Helper
 * watch it.
 */
#include "scenes/scene11/scene11.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "engine/animation/animator.h"
#include "engine/input.h"
#include "engine/math/random.h"
#include "scenes/scene11/cleaning.h"
#include "scenes/scene11/mask_camera.h"
#include "story/characters/family.h"
#include "story/dressup/entity_player.h"
#include "story/sound/sfx.h"
#include "story/toolkit/helpers.h"
#include "story/toolkit/pointer.h"
#include "story/toolkit/static_params.h"

namespace Bomsel {
namespace {

constexpr double kHintPeriod = 7;

bool FigureUncovered() {
  return MaskCamera::Instance && MaskCamera::Instance->isCleared;
}

void SetActive(const engine::Handle<engine::GameObject>& object, bool active) {
  if (object)
    object->SetActive(active);
}

void PlayState(const engine::Handle<PlayerController>& character, const char* state) {
  if (character && character->playerAnim)
    character->playerAnim->Play(state);
}

}  // namespace

void Scene11::Awake() {
  family = Family::Find(gameObject());
  goInterface = Helpers::Find("Interface");
  goCleaningController = Helpers::Find("CleaningController");
  psSplash2 = Helpers::Find<engine::ParticleSystem>("Splash2");
  psSmoke = Helpers::Find<engine::ParticleSystem>("psSmoke");
  goHills = Helpers::Find("Hills");
  goDragSplash = Helpers::Find<engine::ParticleSystem>("Splash_Drag");
  fig4 = Helpers::Find("fig4");
  if (goDragSplash)
    goDragSplash->emission.enabled = false;
  // A key drawn for each figure; the order is the figures sorted by key, ties by index.
  const int n = static_cast<int>(masFigures.size());
  // Keys 50, 7 and 50 for figures 0, 1 and 2 give the order 1, 0, 2. Each index goes in once, so
  // no position of masFigures is drawn twice.
  std::vector<std::pair<int, int>> keyed;
  for (int i = 0; i < n; ++i)
    keyed.emplace_back(engine::Random::Range(0, std::numeric_limits<int>::max()), i);
  std::stable_sort(keyed.begin(), keyed.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  randomRaw.clear();
  for (const auto& [key, index] : keyed)
    randomRaw.push_back(index);
}

void Scene11::Start() {
  // Ferlo digs in the outfit the dressing room left him, hands aside.
  if (auto* wearer =
          family.ferlo ? family.ferlo->gameObject().GetComponent<EntityPlayer>() : nullptr) {
    wearer->LoadPlayerEntity(true, true, false, true);
  }
  StartCoroutine(Process());
}

void Scene11::Update() {
  const engine::Input& input = engine::Input::Current();
  if (input.GetMouseButton(0)) {
    if (goDragSplash) {
      goDragSplash->emission.enabled = true;
      if (const auto point = Pointer::WorldPoint())
        goDragSplash->transform().set_position({point->x, point->y, 0});
    }
    SFX::PlayLoop(kDigSound, 1);
  }
  if (input.GetMouseButtonUp(0)) {
    if (goDragSplash)
      goDragSplash->emission.enabled = false;
    // A release starts the hint wait afresh, so the first hint comes 7 s after the latest release.
    RunHelper();
    SFX::StopLoop(kDigSound);
  }
}

engine::Handle<engine::GameObject> Scene11::FigureAt(int k) const {
  // A position outside the order gives an empty handle, which SetActive skips. Process asks for 1
  // to 3, so it takes at least four entries in masFigures for all three to exist.
  if (k < 0 || k >= static_cast<int>(randomRaw.size()))
    return {};
  return masFigures[static_cast<size_t>(randomRaw[static_cast<size_t>(k)])];
}

void Scene11::RunHelper() {
  // The old routine is stopped first; otherwise two would run side by side and their hints
  // overlap.
  StopCoroutine(ieHelper);
  ieHelper = StartCoroutine(Helper());
}

engine::Routine Scene11::Helper() {
  if (!MaskCamera::Instance)
    co_return;
  // Each hint is dropped once the figure is uncovered while it waited its turn.
  while (!FigureUncovered()) {
    // The two hints alternate, the first after 7 s and the other after 14 s. They are started
    // without being awaited, so the speaking does not lengthen the period.
    co_yield engine::WaitForSeconds(kHintPeriod);
    if (FigureUncovered())
      co_return;
    StartCoroutine(StaticParams::Say(family.tamsi, "kd-80"));
    co_yield engine::WaitForSeconds(kHintPeriod);
    if (FigureUncovered())
      co_return;
    StartCoroutine(StaticParams::Say(family.tamsi, "kd-81"));
  }
}

void Scene11::SetCleaner() {
  SetActive(goInterface, true);
  SetActive(goCleaningController, true);
  // Init runs for each figure, not just the first: it brings fresh dust and resets isCleared,
  // without which Wipe would end at once.
  if (goCleaningController) {
    if (auto* cleaning = goCleaningController->GetComponent<Cleaning>())
      cleaning->Init();
  }
}

// The handles are taken by value because the routine sleeps for 2 s, and the temporaries Reveal
// passes are gone by then.
engine::Routine Scene11::HillsStart(engine::Handle<engine::GameObject> figEnable,
                                    engine::Handle<engine::GameObject> figDisable) {
  SetActive(goHills, true);
  co_yield engine::WaitForSeconds(2);
  // No wait comes between here and the end, so the dust is laid and the figures are swapped in the
  // same step that takes the hills away.
  SetCleaner();
  SetActive(figDisable, false);
  SetActive(figEnable, true);
  SetActive(goHills, false);
}

void Scene11::Particles_Start() {
  for (const engine::Handle<engine::ParticleSystem>& system : {psSplash2, psSmoke}) {
    if (system) {
      system->gameObject().SetActive(true);
      system->Play();
    }
  }
}

void Scene11::Particles_Stop() {
  for (const engine::Handle<engine::ParticleSystem>& system : {psSplash2, psSmoke}) {
    if (system)
      system->Stop();
  }
}

engine::Routine Scene11::Say(std::string key) {
  // Asks again each frame until TalkDelayed returns false; without tamsi the routine ends at once
  // and the scene goes on.
  while (family.tamsi && family.tamsi->TalkDelayed(key))
    co_yield engine::WaitForEndOfFrame();
}

engine::Routine Scene11::SayPraise() {
  const std::vector<std::string> keys = {"kd-82", "kd-83"};
  while (family.tamsi && family.tamsi->TalkDelayed_RandomPhrase(keys, false))
    co_yield engine::WaitForEndOfFrame();
}

engine::Routine Scene11::Dig(int number) {
  if (!family.ferlo)
    co_return;
  family.ferlo->Walk("SpadePos");
  // The character is tested again after each wait, since he may be gone when the routine resumes.
  while (family.ferlo && family.ferlo->WalkCheck())
    co_yield engine::WaitForEndOfFrame();
  PlayState(family.ferlo, "spade_work");
  // The first dig is silent.
  if (number > 1)
    SFX::Play(kDigSound, 1);
  co_yield engine::WaitForSeconds(1);
}

engine::Routine Scene11::Reveal(int show, int hide) {
  Particles_Start();
  // Runs beside this routine: its swap comes at 2 s, inside the 3 s wait, so isCleared is already
  // reset when Wipe first looks at it.
  StartCoroutine(HillsStart(FigureAt(show), FigureAt(hide)));
  co_yield engine::WaitForSeconds(3);
  co_yield Back();
}

engine::Routine Scene11::Back() {
  Particles_Stop();
  if (!family.ferlo)
    co_return;
  family.ferlo->Walk("SpadePosDef");
  while (family.ferlo && family.ferlo->WalkCheck())
    co_yield engine::WaitForEndOfFrame();
  if (family.ferlo)
    family.ferlo->WalkStop(WalkDirection::inverse);
}

engine::Routine Scene11::Wipe() {
  // Makes the hint count begin with the wiping and not with an earlier release.
  RunHelper();
  while (!FigureUncovered())
    co_yield engine::WaitForEndOfFrame();
}

engine::Routine Scene11::Praise() {
  co_yield SayPraise();
  PlayState(family.ferlo, "joy");
  co_yield engine::WaitForSeconds(2);
}

engine::Routine Scene11::Process() {
  StartCoroutine(StaticParams::AutoFade());
  co_yield engine::WaitForSeconds(1.2);
  co_yield Say("kd-78");
  co_yield Say("kd-79");

  co_yield Dig(1);
  // No earlier figure has been revealed yet, so the one hidden here is the next to come; the later
  // calls hide the figure before.
  co_yield Reveal(1, 2);
  co_yield Say("kd-73");
  co_yield Say("kd-74");
  co_yield Say("kd-80");
  co_yield Wipe();
  co_yield Praise();

  co_yield Dig(2);
  co_yield Reveal(2, 1);
  co_yield Say("kd-73");
  co_yield Say("kd-75");
  co_yield Wipe();
  co_yield Praise();

  co_yield Dig(3);
  co_yield Reveal(3, 2);
  co_yield Say("kd-73");
  co_yield Say("kd-77");
  co_yield Wipe();
  co_yield Praise();

  co_yield Say("kd-73");
  co_yield Say("kd-76");
  co_yield Dig(4);
  // Stands in for Reveal: the swap happens with the particles alone, without hills or SetCleaner,
  // so there is no new dust and no Wipe follows.
  Particles_Start();
  co_yield engine::WaitForSeconds(2);
  SetActive(FigureAt(3), false);
  SetActive(fig4, true);
  co_yield Back();

  co_yield SayPraise();
  co_yield Say("kd-84");
  co_yield Say("cccc");
  PlayState(family.ferlo, "joy");
  if (family.ferlo && family.ferlo->animPlayer)
    family.ferlo->animPlayer->SetBool("joy", true);
  co_yield engine::WaitForSeconds(3);
  StartCoroutine(StaticParams::Photo("Scene11", "Scene11ValleyBall"));
}

}  // namespace Bomsel
