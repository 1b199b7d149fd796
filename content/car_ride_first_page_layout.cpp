/*
 * Builds the ride's opening page in one pass: it checks the packaged data, makes sure the lasting
 * ride state exists, then places the background, the family, the car and the buttons. The page's
 * behaviour lies in the components attached at the end, which receive the placed objects through
 * their fields. Those objects must therefore exist before the wiring. One flag from the ride
 * state, read early, decides whether the family starts out shown in the car.
 */
#include "content/car_ride_first_page_layout.h"

#include "content/car_ride_parts.h"
#include "content/kit/characters.h"
#include "content/kit/world.h"
#include "scenes/car_ride/c_car_first_page.h"
#include "scenes/car_ride/c_first.h"
#include "scenes/car_ride/c_first_move.h"
#include "scenes/car_ride/c_global.h"
#include "scenes/car_ride/c_main_scr.h"

namespace content {
namespace {

constexpr engine::Color kSky = {0.45f, 0.7f, 0.9f, 1};
constexpr engine::Color kGrass = {0.35f, 0.65f, 0.3f, 1};
constexpr engine::Color kCar = {0.2f, 0.35f, 0.85f, 1};

// A button of the page: a coloured box with a collider that the taps meet.
engine::GameObject* PageButton(std::string name, std::string tag, engine::Vector3 at,
                               engine::Vector2 size, engine::Color color,
                               engine::GameObject* parent = nullptr) {
  // The sprite and the collider share one width and height, so the tappable area is exactly the
  // coloured box. Order 10 draws it over the page's figures, which use 4 to 6.
  engine::GameObject* box = kit::Place(std::move(name), at, parent);
  box->tag = std::move(tag);
  kit::Sprite(*box, {.color = color, .size = size, .order = 10});
  kit::Collider(*box, {.size = {size.x, size.y, 1}});
  return box;
}

// The family standing on the page, each a figure the intro's animations pose.
struct RideFamily {
  // Parent of the four figures, so one animator or one SetActive call on it acts on the whole
  // family.
  engine::GameObject* group;
  engine::GameObject* dad;
  engine::GameObject* mom;
  engine::GameObject* tamsi;
  engine::GameObject* ferlo;
};

RideFamily MakeFamily() {
  RideFamily family{};
  family.group = kit::Place("family", {-1, -1.2f, 0});
  kit::AnimatorOf(*family.group, "CarRide/Family");
  // All members share the foot height -1.8, so the 2.2 tall figure and the 1.3 tall ones stand on
  // the same ground. That height lies on the road, which spans y -2.8 to -1.6.
  const auto member = [&](const char* name, float x, float height, engine::Color color) {
    return kit::Figure({.name = name,
                        .feet = {x, -1.8f, 0},
                        .size = {0.7f, height},
                        .color = color,
                        .animator = "CarRide/FamilyMember",
                        .order = 5,
                        .parent = family.group});
  };
  family.dad = member("Bomsel_papa", -2.4f, 2.2f, {0.3f, 0.4f, 0.7f, 1});
  family.mom = member("Bomsel_mama", -1.4f, 2.0f, {0.85f, 0.4f, 0.5f, 1});
  family.tamsi = member("Tamsi", -0.4f, 1.3f, {0.95f, 0.7f, 0.3f, 1});
  family.ferlo = member("Ferlo", 0.4f, 1.3f, {0.4f, 0.75f, 0.4f, 1});
  return family;
}

}  // namespace

void BuildCarRideFirstPage(engine::Scene&) {
  // Runs before anything is placed, so a missing clip or controller leaves the page empty instead
  // of half wired. A controller newly used on this page belongs in this list too.
  if (!car_ride::CheckData("CarRideFirstPage", {"CarRide/FirstPageCar", "CarRide/FamilyWalk",
                                                "CarRide/Family", "CarRide/FamilyMember"})) {
    return;
  }
  car_ride::EnsureGlobal();
  // Has to follow EnsureGlobal, which makes the state on a first visit. The null test makes a
  // missing instance count as no drive yet.
  const bool after_a_drive = Bomsel::c_global::instance && Bomsel::c_global::instance->endGame;
  kit::MakeCamera();
  kit::Point("RideState", {0, 0, 0})->AddComponent<Bomsel::c_MainScr>();
  car_ride::MakeVoiceManager();

  // The sky covers y -2 to 5 and the grass -5 to -2, so they meet without a gap. The road overlaps
  // both and needs the highest order of the three, -8, to stay visible.
  kit::Sprite(*kit::Place("sky", {0, 1.5f, 8}),
              {.color = kSky, .size = {17.8f, 7}, .order = -10, .layer = "Background"});
  kit::Sprite(*kit::Place("grass", {0, -3.5f, 8}),
              {.color = kGrass, .size = {17.8f, 3}, .order = -9, .layer = "Background"});
  kit::Sprite(
      *kit::Place("road", {0, -2.2f, 7}),
      {.color = {0.4f, 0.4f, 0.42f, 1}, .size = {17.8f, 1.2f}, .order = -8, .layer = "Background"});

  const RideFamily family = MakeFamily();
  // The family's walk to the car after Play.
  engine::GameObject* walk = kit::Place("familyWalk", {-1, -1.2f, 0});
  kit::Sprite(*walk, {.color = {0.9f, 0.8f, 0.6f, 1}, .size = {3.2f, 2.2f}, .order = 6});
  kit::AnimatorOf(*walk, "CarRide/FamilyWalk");
  // Hidden from the start because it stands at the same spot as the family group; shown together,
  // the two would overlap.
  walk->SetActive(false);

  // The family's car: the intro's and the arrival's events are its clips'.
  engine::GameObject* car = kit::Place("car", {4.5f, -1.6f, 0});
  kit::Sprite(*car, {.color = kCar, .size = {3.6f, 1.6f}, .order = 4});
  kit::AnimatorOf(*car, "CarRide/FirstPageCar");
  // Child of the car, so it moves with it. Its order 5 is one above the car's 4, otherwise the
  // body would cover it.
  engine::GameObject* in_car = kit::Place("familyInCar", {4.5f, -1.2f, 0}, car);
  kit::Sprite(*in_car, {.color = {0.95f, 0.8f, 0.6f, 1}, .size = {2.4f, 0.7f}, .order = 5});
  in_car->SetActive(after_a_drive);

  // The small buttons come on at the end of the intro or of the arrival.
  engine::GameObject* buttons = kit::Place("buttons", {0, 0, 0});
  PageButton("flagsButton", "flags", {-7.6f, 4.2f, 0}, {1.6f, 1}, {0.9f, 0.9f, 0.9f, 1}, buttons);
  engine::GameObject* sound = PageButton("sound", "buttonAudOff", {7.6f, 4.2f, 0}, {1.2f, 1},
                                         {0.3f, 0.8f, 0.3f, 1}, buttons);
  // These three share the tag Untagged, so a tap handler can tell them apart only by name or by
  // object, unlike the tagged buttons.
  PageButton("quit", "Untagged", {7.6f, -4.3f, 0}, {1.2f, 0.8f}, {0.8f, 0.3f, 0.3f, 1}, buttons);
  PageButton("star", "Untagged", {5.9f, -4.3f, 0}, {1.2f, 0.8f}, {0.95f, 0.85f, 0.2f, 1}, buttons);
  PageButton("more", "Untagged", {4.2f, -4.3f, 0}, {1.2f, 0.8f}, {0.7f, 0.5f, 0.9f, 1}, buttons);
  // Switching off the parent hides all five small buttons and their colliders at once. Play is
  // placed outside this group and so stays visible.
  buttons->SetActive(false);

  engine::GameObject* play =
      PageButton("buttonPlay", "buttonPlay", {0, 2.5f, 0}, {3.6f, 1.6f}, {0.2f, 0.8f, 0.3f, 1});

  // The flag panel, out of view until the flags button opens it; nearer the camera than the
  // page, so its flags are met first.
  engine::GameObject* flags = kit::Place("flags", {-30, 0, -3});
  kit::Sprite(*flags, {.color = {1, 1, 1, 0.9f}, .size = {12, 3}, .order = 20, .layer = "up1"});
  const struct {
    const char* name;
    const char* key;
    engine::Color color;
  } languages[] = {{"flag_en", "langEn", {0.2f, 0.3f, 0.7f, 1}},
                   {"flag_fr", "langFr", {0.3f, 0.4f, 0.9f, 1}},
                   {"flag_sp", "langSp", {0.9f, 0.7f, 0.1f, 1}},
                   {"flag_pt", "langPt", {0.1f, 0.6f, 0.3f, 1}},
                   {"flag_ru", "langRus", {0.8f, 0.2f, 0.2f, 1}}};
  // Five flags 2.2 apart are centred on the panel's x of -30: -34.4, -32.2, -30, -27.8 and -25.6.
  // With a width of 1.8 they span 10.6 of the panel's 12. Another flag needs a new start offset
  // and probably a wider panel.
  float x = -30 - 4.4f;
  for (const auto& language : languages) {
    engine::GameObject* flag =
        PageButton(language.name, language.key, {x, 0, -3}, {1.8f, 1.2f}, language.color, flags);
    // PageButton gives order 10, below the panel's 20, so within one sorting layer the panel would
    // cover its flags. A separate layer keeps that order from deciding.
    flag->GetComponent<engine::SpriteRenderer>()->sortingLayerName = "up2";
    x += 2.2f;
  }

  engine::GameObject* page = kit::Place("FirstPage", {0, 0, 0});
  auto* first = page->AddComponent<Bomsel::c_First>();
  first->anim_famaly = walk;
  first->ob_buttonPlay = play;
  first->ob_flags = flags;
  first->buttonAud = sound->GetComponent<engine::SpriteRenderer>();
  // The colour equals the one the sound button was built with, so the page opens showing the on
  // state.
  first->spr_audOn = {"soundOn", {0.3f, 0.8f, 0.3f, 1}};
  first->spr_audOff = {"soundOff", {0.5f, 0.5f, 0.5f, 1}};
  first->aud_first = page->AddComponent<engine::AudioSource>();

  auto* walk_events = walk->AddComponent<Bomsel::c_carFirstPage>();
  auto* arrival_events = car->AddComponent<Bomsel::c_carFirstPage>();
  // The walk and the car each carry their own component, but both act on the same family, buttons
  // and seated figures. Either sequence can thus bring the page to the same end state.
  for (Bomsel::c_carFirstPage* events : {walk_events, arrival_events}) {
    events->ob_famaly = family.group;
    events->buttons = buttons;
    events->ob_famalyIncar = in_car;
  }
  // Sits on the car beside the arrival component, since both serve the clips of that one animator.
  // It gets the figures singly, not the group, so each can be posed on its own.
  auto* intro = car->AddComponent<Bomsel::C_firstMove>();
  intro->ob_dad = family.dad;
  intro->ob_Mom = family.mom;
  intro->ob_tamsi = family.tamsi;
  intro->ob_ferlo = family.ferlo;
  intro->ob_car = car;
  intro->ob_buttons = buttons;
}

}  // namespace content
