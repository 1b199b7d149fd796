#include "content/car_ride_first_page_layout.h"

#include "content/car_ride_parts.h"
#include "scenes/car_ride/c_car_first_page.h"
#include "scenes/car_ride/c_first.h"
#include "scenes/car_ride/c_first_move.h"
#include "scenes/car_ride/c_global.h"
#include "scenes/car_ride/c_main_scr.h"

namespace content {
namespace {

using car_ride::AnimatorOf;
using car_ride::Collider;
using car_ride::Place;
using car_ride::Sprite;

constexpr engine::Color kSky = {0.45f, 0.7f, 0.9f, 1};
constexpr engine::Color kGrass = {0.35f, 0.65f, 0.3f, 1};
constexpr engine::Color kCar = {0.2f, 0.35f, 0.85f, 1};

// A button of the page: a coloured box with a collider that the taps meet.
engine::GameObject* TapBox(std::string name, std::string tag, engine::Vector3 at,
                           engine::Vector2 size, engine::Color color,
                           engine::GameObject* parent = nullptr) {
  engine::GameObject* box = Place(std::move(name), at, parent);
  box->tag = std::move(tag);
  Sprite(*box, color, size, 10);
  Collider(*box, {size.x, size.y, 1});
  return box;
}

struct Family {
  engine::GameObject* group;
  engine::GameObject* dad;
  engine::GameObject* mom;
  engine::GameObject* tamsi;
  engine::GameObject* ferlo;
};

Family MakeFamily() {
  Family family{};
  family.group = Place("family", {-1, -1.2f, 0});
  AnimatorOf(*family.group, "CarRide/Family");
  const auto member = [&](const char* name, float x, float height, engine::Color color) {
    engine::GameObject* person = Place(name, {x, -1.2f + height / 2 - 0.6f, 0}, family.group);
    Sprite(*person, color, {0.7f, height}, 5);
    AnimatorOf(*person, "CarRide/FamilyMember");
    return person;
  };
  family.dad = member("Bomsel_papa", -2.4f, 2.2f, {0.3f, 0.4f, 0.7f, 1});
  family.mom = member("Bomsel_mama", -1.4f, 2.0f, {0.85f, 0.4f, 0.5f, 1});
  family.tamsi = member("Tamsi", -0.4f, 1.3f, {0.95f, 0.7f, 0.3f, 1});
  family.ferlo = member("Ferlo", 0.4f, 1.3f, {0.4f, 0.75f, 0.4f, 1});
  return family;
}

}  // namespace

void BuildCarRideFirstPage(engine::Scene&) {
  if (!car_ride::CheckData("CarRideFirstPage", {"CarRide/FirstPageCar", "CarRide/FamilyWalk",
                                                "CarRide/Family", "CarRide/FamilyMember"})) {
    return;
  }
  car_ride::EnsureGlobal();
  const bool after_a_drive = Bomsel::c_global::instance && Bomsel::c_global::instance->endGame;
  car_ride::MakeCamera();
  Place("RideState", {0, 0, 0})->AddComponent<Bomsel::c_MainScr>();
  car_ride::MakeVoiceManager();

  Sprite(*Place("sky", {0, 1.5f, 8}), kSky, {17.8f, 7}, -10, "Background");
  Sprite(*Place("grass", {0, -3.5f, 8}), kGrass, {17.8f, 3}, -9, "Background");
  Sprite(*Place("road", {0, -2.2f, 7}), {0.4f, 0.4f, 0.42f, 1}, {17.8f, 1.2f}, -8, "Background");

  const Family family = MakeFamily();
  // The family's walk to the car after Play.
  engine::GameObject* walk = Place("familyWalk", {-1, -1.2f, 0});
  Sprite(*walk, {0.9f, 0.8f, 0.6f, 1}, {3.2f, 2.2f}, 6);
  AnimatorOf(*walk, "CarRide/FamilyWalk");
  walk->SetActive(false);

  // The family's car: the intro's and the arrival's events are its clips'.
  engine::GameObject* car = Place("car", {4.5f, -1.6f, 0});
  Sprite(*car, kCar, {3.6f, 1.6f}, 4);
  AnimatorOf(*car, "CarRide/FirstPageCar");
  engine::GameObject* in_car = Place("familyInCar", {4.5f, -1.2f, 0}, car);
  Sprite(*in_car, {0.95f, 0.8f, 0.6f, 1}, {2.4f, 0.7f}, 5);
  in_car->SetActive(after_a_drive);

  // The small buttons come on at the end of the intro or of the arrival.
  engine::GameObject* buttons = Place("buttons", {0, 0, 0});
  TapBox("flagsButton", "flags", {-7.6f, 4.2f, 0}, {1.6f, 1}, {0.9f, 0.9f, 0.9f, 1}, buttons);
  engine::GameObject* sound =
      TapBox("sound", "buttonAudOff", {7.6f, 4.2f, 0}, {1.2f, 1}, {0.3f, 0.8f, 0.3f, 1}, buttons);
  TapBox("quit", "Untagged", {7.6f, -4.3f, 0}, {1.2f, 0.8f}, {0.8f, 0.3f, 0.3f, 1}, buttons);
  TapBox("star", "Untagged", {5.9f, -4.3f, 0}, {1.2f, 0.8f}, {0.95f, 0.85f, 0.2f, 1}, buttons);
  TapBox("more", "Untagged", {4.2f, -4.3f, 0}, {1.2f, 0.8f}, {0.7f, 0.5f, 0.9f, 1}, buttons);
  buttons->SetActive(false);

  engine::GameObject* play =
      TapBox("buttonPlay", "buttonPlay", {0, 2.5f, 0}, {3.6f, 1.6f}, {0.2f, 0.8f, 0.3f, 1});

  // The flag panel, out of view until the flags button opens it; nearer the camera than the
  // page, so its flags are met first.
  engine::GameObject* flags = Place("flags", {-30, 0, -3});
  Sprite(*flags, {1, 1, 1, 0.9f}, {12, 3}, 20, "up1");
  const struct {
    const char* name;
    const char* key;
    engine::Color color;
  } languages[] = {{"flag_en", "langEn", {0.2f, 0.3f, 0.7f, 1}},
                   {"flag_fr", "langFr", {0.3f, 0.4f, 0.9f, 1}},
                   {"flag_sp", "langSp", {0.9f, 0.7f, 0.1f, 1}},
                   {"flag_pt", "langPt", {0.1f, 0.6f, 0.3f, 1}},
                   {"flag_ru", "langRus", {0.8f, 0.2f, 0.2f, 1}}};
  float x = -30 - 4.4f;
  for (const auto& language : languages) {
    engine::GameObject* flag =
        TapBox(language.name, language.key, {x, 0, -3}, {1.8f, 1.2f}, language.color, flags);
    flag->GetComponent<engine::SpriteRenderer>()->sortingLayerName = "up2";
    x += 2.2f;
  }

  engine::GameObject* page = Place("FirstPage", {0, 0, 0});
  auto* first = page->AddComponent<Bomsel::c_First>();
  first->anim_famaly = walk;
  first->ob_buttonPlay = play;
  first->ob_flags = flags;
  first->buttonAud = sound->GetComponent<engine::SpriteRenderer>();
  first->spr_audOn = {"soundOn", {0.3f, 0.8f, 0.3f, 1}};
  first->spr_audOff = {"soundOff", {0.5f, 0.5f, 0.5f, 1}};
  first->aud_first = page->AddComponent<engine::AudioSource>();

  auto* walk_events = walk->AddComponent<Bomsel::c_carFirstPage>();
  auto* arrival_events = car->AddComponent<Bomsel::c_carFirstPage>();
  for (Bomsel::c_carFirstPage* events : {walk_events, arrival_events}) {
    events->ob_famaly = family.group;
    events->buttons = buttons;
    events->ob_famalyIncar = in_car;
  }
  auto* intro = car->AddComponent<Bomsel::C_firstMove>();
  intro->ob_dad = family.dad;
  intro->ob_Mom = family.mom;
  intro->ob_tamsi = family.tamsi;
  intro->ob_ferlo = family.ferlo;
  intro->ob_car = car;
  intro->ob_buttons = buttons;
}

}  // namespace content
