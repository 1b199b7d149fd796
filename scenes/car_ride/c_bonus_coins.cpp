/*
 * Runs a coin row as a cycle of named calls, a coroutine and a per-frame check. f_misCoinsStart
 * schedules f_coins, which places coins from the spare list and starts f_cointMoov; that moves the
 * shared parent, and the coins with it, towards endCoins. Update sees the parent arrive and closes
 * the row, reporting it to c_Second through pos_coints and missCoins. Coins go round through
 * TakeBack into taken_, through ParkTaken into spare_, and back out through PlaceCoin.
 */
#include "scenes/car_ride/c_bonus_coins.h"

#include "engine/objects/clone.h"
#include "engine/objects/named_methods.h"
#include "scenes/car_ride/c_coins_dell.h"
#include "scenes/car_ride/c_main_scr.h"
#include "scenes/car_ride/c_second.h"
#include "scenes/car_ride/road_motion.h"

namespace Bomsel {
namespace {

constexpr float kRowSpeed = 3;
constexpr float kRowEndDistance = 0.5f;
constexpr float kCoinSpacing = 2;

engine::Transform* RowPoint(const c_Second& second, int index) {
  const auto& way = second.ml_wayForCarMIiss3;
  return index < static_cast<int>(way.size()) ? way[index].get() : nullptr;
}

bool Contains(const std::vector<engine::Handle<engine::GameObject>>& coins,
              const engine::GameObject& coin) {
  for (const auto& held : coins) {
    if (held.get() == &coin)
      return true;
  }
  return false;
}

// Whether `copy` has the shape of `original`: the same children, each with as many components.
bool SameShape(const engine::GameObject& copy, const engine::GameObject& original) {
  const engine::Transform& a = copy.transform();
  const engine::Transform& b = original.transform();
  // MatchOriginal indexes both objects by the same positions, so unequal counts have to be ruled
  // out here first.
  if (a.childCount() != b.childCount() ||
      copy.components().size() != original.components().size()) {
    return false;
  }
  for (int i = 0; i < a.childCount(); ++i) {
    if (!SameShape(a.GetChild(i)->gameObject(), b.GetChild(i)->gameObject()))
      return false;
  }
  return true;
}

// Puts the switches of `copy` and its descendants' placement back as `original` has them; the
// top object's placement is the caller's.
void MatchOriginal(engine::GameObject& copy, const engine::GameObject& original, bool top) {
  const auto& components = copy.components();
  for (size_t i = 0; i < components.size(); ++i) {
    const engine::Component& model = *original.components()[i];
    if (&model != &original.transform())
      components[i]->set_enabled(model.enabled());
  }
  engine::Transform& placement = copy.transform();
  const engine::Transform& model = original.transform();
  // Scale is copied for the top object too, because PlaceCoin sets only its position and rotation.
  placement.localScale = model.localScale.get();
  if (!top) {
    placement.localPosition = model.localPosition.get();
    placement.localEulerAngles = model.localEulerAngles.get();
    copy.SetActive(original.activeSelf());
  }
  for (int i = 0; i < placement.childCount(); ++i)
    MatchOriginal(placement.GetChild(i)->gameObject(), model.GetChild(i)->gameObject(), false);
}

}  // namespace

void c_bonusCoins::f_misCoinsStart() {
  // This lane check comes 0.2 seconds after f_coins, so f_coins works with the lane an earlier
  // check left in pos_coints, not with the one asked for here.
  if (c_Second* second = second_scr.get())
    second->Invoke("f_checkAwAy3", 1.2);
  Invoke("f_coins", 1);
}

void c_bonusCoins::f_coins() {
  c_MainScr* ride = c_MainScr::instance.get();
  c_Second* second = second_scr.get();
  if (!ride || !second)
    return;
  engine::Transform* start = RowPoint(*second, 2);
  if (!ride->GameFinish && ride->coinsStart &&
      second->pos_coints != c_Second::me_positionPlayer::notUse && start && coins && cointsParent) {
    ride->coinsStart = false;
    const engine::Vector3 p = start->position();
    // The parent moves before the coins are placed; moved afterwards, it would carry them off
    // their spots.
    cointsParent->transform().set_position(p);
    const engine::Quaternion rotation =
        engine::Quaternion::Euler({0, 0, coins->transform().worldRotationZ()});
    // With p.x = 4 the coins stand at x = 6, 8, 10, 12, 14 and 16, and abr ends as the one at 16.
    for (int k = 1; k <= kCoinsInRow; ++k)
      abr = PlaceCoin({p.x + kCoinSpacing * k, p.y, p.z}, rotation);
    if (!coinsMoov) {
      StartCoroutine("f_cointMoov");
      coinsMoov = true;
    }
  } else if (!coinsMoov) {
    second->Invoke("f_checkAwAy3", 1.2);
  }
}

engine::Routine c_bonusCoins::f_cointMoov() {
  // Handles are tested again after each yield, since the objects may be destroyed between frames.
  const engine::Handle<c_Second> second = second_scr;
  if (!second || !RowPoint(*second, 0) || !cointsParent)
    co_return;
  endCoins = RowPoint(*second, 0)->position();
  endCoins.x -= 10;
  const engine::Handle<engine::GameObject> row = cointsParent;
  while (row && !Arrived(row->transform(), endCoins)) {
    const c_MainScr* ride = c_MainScr::instance.get();
    // A finished game puts the row straight at its end point: the loop then stops, and Update
    // finds distance 0 and closes the row.
    if (!ride || ride->GameFinish) {
      row->transform().set_position(endCoins);
      if (second)
        second->missCoins = false;
    } else {
      StepTowards(row->transform(), endCoins, kRowSpeed);
    }
    co_yield nullptr;
    coinsMoov = false;
  }
}

void c_bonusCoins::Update() {
  c_Second* second = second_scr.get();
  if (!second || !cointsParent ||
      Distance(cointsParent->transform().position(), endCoins) > kRowEndDistance) {
    return;
  }
  if (abr)
    TakeBack(*abr);
  second->pos_coints = c_Second::me_positionPlayer::notUse;
  // Moves the parent out of the 0.5 range; left at endCoins, it would make Update close the row
  // again every frame.
  cointsParent->transform().set_position({-50, 0, 0});
  StopCoroutine("f_cointMoov");
  second->missCoins = false;
}

void c_bonusCoins::TakeBack(engine::GameObject& coin) {
  const bool ours = cointsParent && coin.transform().parent() == &cointsParent->transform();
  if (!ours || !gameObject().activeInHierarchy()) {
    engine::Destroy(&coin);
    return;
  }
  // A taken coin stays active until the frame's end, so a second take in the same frame is caught
  // by taken_ and a later one by activeSelf.
  if (!coin.activeSelf() || Contains(taken_, coin))
    return;
  taken_.push_back(&coin);
  if (!parking_.running())
    parking_ = StartCoroutine(ParkTaken());
}

engine::GameObject* c_bonusCoins::PlaceCoin(engine::Vector3 position, engine::Quaternion rotation) {
  engine::Transform& row = cointsParent->transform();
  while (!spare_.empty()) {
    const engine::Handle<engine::GameObject> spare = spare_.back();
    spare_.pop_back();
    engine::GameObject* coin = spare.get();
    if (!coin || coin->activeSelf() || coin->transform().parent() != &row)
      continue;  // gone, or taken elsewhere meanwhile
    if (!SameShape(*coin, *coins)) {
      engine::Destroy(coin);
      continue;
    }
    MatchOriginal(*coin, *coins, true);
    coin->transform().SetAsLastSibling();  // where a new copy would stand among the children
    coin->transform().SetPositionAndRotation(position, rotation);
    // Activated last, so the coin is already in place with its switches set. An inactive template
    // gives an inactive coin.
    coin->SetActive(coins->activeSelf());
    return coin;
  }
  return MakeCoin(position, rotation);
}

engine::GameObject* c_bonusCoins::MakeCoin(engine::Vector3 position, engine::Quaternion rotation) {
  engine::GameObject* coin =
      engine::Instantiate(*coins, position, rotation, &cointsParent->transform());
  if (auto* pickup = coin->GetComponent<c_coinsDell>())
    pickup->row = this;
  return coin;
}

void c_bonusCoins::Start() {
  if (!coins || !cointsParent)
    return;
  spare_.reserve(kCoinsInRow * 2);
  taken_.reserve(kCoinsInRow * 2);
  for (int k = 0; k < kCoinsInRow; ++k) {
    engine::GameObject* coin = MakeCoin(cointsParent->transform().position(), {});
    // PlaceCoin skips active spares, so a coin has to be inactive to be of use in the list.
    coin->SetActive(false);
    spare_.push_back(coin);
  }
}

engine::Routine c_bonusCoins::ParkTaken() {
  co_yield engine::WaitForEndOfFrame();
  for (const engine::Handle<engine::GameObject>& coin : taken_) {
    // Passes over coins destroyed since they were taken, and keeps a coin from entering spare_
    // twice.
    if (!coin || Contains(spare_, *coin))
      continue;
    coin->SetActive(false);
    spare_.push_back(coin);
  }
  taken_.clear();
}

// Invoke, StartCoroutine and StopCoroutine above name these methods by string, so the strings and
// the table have to change together.
const engine::NamedMethods* c_bonusCoins::namedMethods() const {
  static const engine::NamedMethods methods =
      engine::NamedMethods("c_bonusCoins")
          .Method("f_misCoinsStart", &c_bonusCoins::f_misCoinsStart)
          .Method("f_coins", &c_bonusCoins::f_coins)
          .Routine("f_cointMoov", &c_bonusCoins::f_cointMoov);
  return &methods;
}

}  // namespace Bomsel
