// The diving board's set-up, its view, the podium and the lines it picks. The turns are in
// scene10_jump.cpp, the swipes and tricks in scene10_tricks.cpp.
#include "scenes/scene10/scene10.h"

#include <algorithm>
#include <array>

#include "engine/callback.h"
#include "engine/io/preferences.h"
#include "engine/io/resources.h"
#include "engine/math/random.h"
#include "engine/objects/game_object.h"
#include "engine/objects/lookup.h"
#include "engine/objects/sprite_renderer.h"
#include "engine/time/time.h"
#include "story/characters/family.h"
#include "story/dressup/entity_player.h"
#include "story/menu/age_choice.h"
#include "story/toolkit/helpers.h"
#include "story/toolkit/static_params.h"

namespace Bomsel {
namespace {

engine::Transform* Named(std::string_view name) {
  engine::GameObject* found = Helpers::Find(name);
  return found ? &found->transform() : nullptr;
}

// The four best by points of the active family members, ties in creation order: the front of a
// stable sort of them all, kept in place so the podium gathers no list.
class Ranking {
 public:
  // Walks up from the end past every member with fewer points and inserts there. Offering A 15, B
  // 30, C 15, D 20 gives B, D, A, C: C does not pass A, because equal points do not count as more.
  // E with 40 then goes first and C drops out.
  void Offer(PlayerController& member) {
    size_t at = size_;
    while (at > 0 && member.points > best_[at - 1]->points)
      --at;
    // Reached only when four are already held and the newcomer beats none of them.
    if (at == best_.size())
      return;
    size_ = std::min(size_ + 1, best_.size());
    // Shifts from the back so that no entry is overwritten before it is copied; in a full list the
    // last one falls off.
    for (size_t i = size_ - 1; i > at; --i)
      best_[i] = best_[i - 1];
    best_[at] = &member;
  }
  size_t size() const { return size_; }
  PlayerController* operator[](size_t place) const { return best_[place]; }

 private:
  std::array<PlayerController*, 4> best_{};
  size_t size_ = 0;
};

Ranking TopFour() {
  Ranking podium;
  engine::ForEachObjectOfType<PlayerController>(
      engine::FindObjectsInactive::Exclude,
      [&podium](PlayerController& member) { podium.Offer(member); });
  return podium;
}

}  // namespace

void Scene10::Awake() {
  family = Family::Find(gameObject());
  tTrampPointToJump = Named("TrampPointToJump");
  tTrampPointToAnimTramp = Named("TrampPointToAnimTramp");
  trPointDive = Named("PointDive");
  trTutorialPoint = Named("TutorialPoint");
  trSplashPoint = Named("SplashPoint");
  tJoyBase = Named("JoyBase_");
  tJoyPoint = Named("JoyPoint_");
  TextPoints = Helpers::Find<engine::TextMesh>("TextPoints");
  goSourceText = engine::Resources::Current().LoadTemplate("Scene10/TextPoints");
  animTramplin = Helpers::Find<engine::Animator>("Doska");
  animTaskRaw = Helpers::Find<engine::Animator>("TaskRaw");
  ButtonPauseTutorial = Helpers::Find<engine::Button>("ButtonPauseTutorial");
  // Each trick's worth is drawn anew whenever the scene wakes, so scores differ from one visit to
  // the next.
  for (TrickDescription& trick : list_Tricks)
    trick.trickPoints = static_cast<float>(engine::Random::Range(10, 20));
}

void Scene10::Start() {
  for (engine::GameObject* water : Helpers::FindAll("Water 2D Material")) {
    // The family's orders set below run from 20 to 80, so within one sorting layer swimmers are
    // drawn over the lower water at 1 and behind the other water at 100.
    if (auto* sprite = water->GetComponent<engine::SpriteRenderer>())
      sprite->sortingOrder = water->name() == "Water 2D Material (Lower)" ? 1 : 100;
  }
  // A stored 0 turns hard control on; any other value turns it off.
  controlIsHard = engine::Preferences::Current().GetInt(kControlIsHardKey) == 0;
  StartCoroutine(Process());
  StaticParams::SetOrderInLayer("Bomsel_mama", 80);
  StaticParams::SetOrderInLayer("Bomsel_papa", 20);
  StaticParams::SetOrderInLayer("Tamsi", 60);
  StaticParams::SetOrderInLayer("Ferlo", 40);
  for (engine::TextMesh* text : engine::FindObjectsOfType<engine::TextMesh>())
    text->sortingLayerName = "UI";
  if (ButtonPauseTutorial)
    ButtonPauseTutorial->onClick.AddListener(
        engine::Callback<void()>(this, &Scene10::OnPlayButton));
  // Swimmers wear only the body of the dressing room's outfit.
  for (PlayerController* member :
       {family.papa.get(), family.tamsi.get(), family.mama.get(), family.ferlo.get()}) {
    if (auto* wearer = member ? member->gameObject().GetComponent<EntityPlayer>() : nullptr)
      wearer->LoadPlayerEntity(true, false, false, false);
  }
}

// Moves this object after the current jumper's body middle, keeping its own depth. It stays still
// without a jumper and in the none and up phases.
void Scene10::LateUpdate() {
  PlayerController* jumper = currentCharacter.get();
  if (!jumper || currentGameType == Scene10_GameType::none ||
      currentGameType == Scene10_GameType::up) {
    return;
  }
  const float dt = static_cast<float>(engine::Time::deltaTime());
  const engine::Vector3 goal = jumper->BodyMiddle();
  engine::Vector3 at = transform().position();
  const engine::Vector3 plane_goal = {goal.x, goal.y, at.z};
  // While falling, a capped step comes before the easing so the view keeps up. With flySpeed 1, a
  // frame of 0.02 s and a gap of 10, this step closes 6, and the easing then takes 8% of the
  // remaining 4, leaving 3.68.
  if (currentGameType == Scene10_GameType::down)
    at = engine::MoveTowards(at, plane_goal, flySpeed * 300 * dt);
  at = engine::Lerp(at, plane_goal, flySpeed * 4 * dt);
  transform().set_position(at);
}

void Scene10::RefreshTextPoints(float points) {
  // The fraction is cut off, not rounded: 19.9 shows as 19.
  if (TextPoints)
    TextPoints->text = std::to_string(static_cast<int>(points));
}

// The search starts from the girl and only more points replace her, so she wins a tie for first
// place. Without her the first active member visited is the starting point.
PlayerController* Scene10::Winner() const {
  PlayerController* winner = family.tamsi.get();
  engine::ForEachObjectOfType<PlayerController>(engine::FindObjectsInactive::Exclude,
                                                [&winner](PlayerController& member) {
                                                  if (!winner || member.points > winner->points)
                                                    winner = &member;
                                                });
  return winner;
}

// Puts the family on the pedestal and shows their points. LateUpdate would pull the view away
// again if it were still following a jumper, so the game must be in a phase where it stands still.
void Scene10::Podium() {
  const std::array<PlayerController*, 4> members = {family.tamsi.get(), family.mama.get(),
                                                    family.papa.get(), family.ferlo.get()};
  for (PlayerController* member : members) {
    if (!member)
      continue;
    // Detached first, so that a former parent, such as a moving board, no longer carries the
    // member off its place.
    member->transform().SetParent(nullptr);
    if (member->animPlayer)
      member->animPlayer->Play("idle");
  }
  if (engine::GameObject* base = Helpers::Find("PedistalBase"))
    base->SetActive(true);
  // Ranked once and used for both places and texts, so the numbers shown belong to those who stand
  // there. Inactive members are left out, and with fewer than four the remaining places stay as
  // they are.
  const Ranking ranked = TopFour();
  for (size_t i = 0; i < ranked.size(); ++i) {
    // Rank i = 0 goes to "PedistalPos_1".
    if (engine::Transform* place = Named("PedistalPos_" + std::to_string(i + 1)))
      ranked[i]->transform().set_position(ranked[i]->FeetFor(place->position()));
  }
  for (PlayerController* child : {family.tamsi.get(), family.ferlo.get()}) {
    if (child)
      child->WalkStop(WalkDirection::left);
  }
  for (PlayerController* member : members) {
    if (member && member->animPlayer)
      member->animPlayer->SetBool("IdleTalking", false);
  }
  if (engine::Transform* camera_place = Named("Pos_Cam"))
    transform().set_position(camera_place->position());
  for (size_t i = 0; i < ranked.size(); ++i) {
    if (auto* text = Helpers::Find<engine::TextMesh>("TextPoints_" + std::to_string(i + 1))) {
      text->text = std::to_string(static_cast<int>(ranked[i]->points));
      text->sortingOrder = 10;
    }
  }
}

// The line follows the type of the one who jumped; any type not listed, the boy's included, gets
// the last one.
std::string Scene10::PhraseAfterFall(const PlayerController& jumper) {
  switch (jumper.playerType) {
    case PlayerType::tAmsi:
      return "kd-62";
    case PlayerType::mama:
      return "mh-1";
    case PlayerType::pApa:
      return "m-6";
    default:
      return "mk-1";
  }
}

// Chosen by who won, with a separate line for each of the four family types.
std::string Scene10::GetPhraseWinnerName(const PlayerController& winner) {
  switch (winner.playerType) {
    case PlayerType::tAmsi:
      return "kd-77";
    case PlayerType::ferlo:
      return "kd-76";
    case PlayerType::mama:
      return "kd-75";
    case PlayerType::pApa:
      return "kd-74";
    default:
      return "";
  }
}

}  // namespace Bomsel
