#include "content/main_menu_layout.h"

#include <string>
#include <utility>

#include "content/car_ride_parts.h"
#include "content/main_menu_widgets.h"
#include "content/promo_strip.h"
#include "engagement/notifications/notification_builder.h"
#include "engine/animator.h"
#include "engine/camera.h"
#include "engine/game_object.h"
#include "engine/physics/collider2d.h"
#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"
#include "story/characters/player_controller.h"
#include "story/menu/main_menu_controller.h"
#include "story/menu/menu_way.h"
#include "story/relay/on_animator_events.h"

namespace content {
namespace {

using car_ride::Place;
using car_ride::Sprite;

constexpr engine::Color kCover = {0.55f, 0.3f, 0.18f, 1};
constexpr engine::Color kPage = {0.97f, 0.93f, 0.82f, 1};
constexpr engine::Color kFrame = {0.8f, 0.62f, 0.4f, 1};
constexpr engine::Color kSlot = {0.75f, 0.75f, 0.78f, 1};
constexpr engine::Color kDot = {0.45f, 0.3f, 0.2f, 1};
constexpr engine::Vector2 kPhotoSize = {1.1f, 0.8f};
// How large a new photo print stands in the middle of the album before it flies to its slot.
constexpr float kPrintScale = 3;
constexpr int kDotsPerPath = 4;

// The map's levels in map order (the order in which their photos open one another), where they
// stand on the album page: three columns and four rows inside the part of the page the camera
// shows, the path winding right, left, right and down to the last level.
const struct {
  const char* object;
  engine::Vector2 at;
} kLevels[] = {
    {"Scene_1", {1.25f, 3.05f}},
    {"Scene_2", {3.75f, 3.05f}},
    {"Scene_3", {6.25f, 3.05f}},
    {"Scene_5", {6.25f, 1.05f}},
    {"Scene_6", {3.75f, 1.05f}},
    {"Scene_8", {1.25f, 1.05f}},
    {"Scene_9", {1.25f, -0.95f}},
    {"Scene_11", {3.75f, -0.95f}},
    {"Scene_11ValleyBall", {6.25f, -0.95f}},
    {"Scene_12", {3.75f, -2.9f}},
};
// Where the path to the first level begins.
constexpr engine::Vector2 kMapStart = {3.6f, 4.5f};
// The middle of the album page's shown part, where a new photo print stands before it flies.
constexpr engine::Vector2 kPrintAt = {3.75f, 0.5f};

std::string LevelName(std::string object) {
  std::erase(object, '_');
  return object;
}

// The level's map object: its frame with the collider that taps meet, and its photo slot.
engine::GameObject* MakeLevel(const char* name, engine::Vector2 at, engine::GameObject& album) {
  engine::GameObject* level = Place(name, {at.x, at.y, 0}, &album);
  Sprite(*level, kFrame, {1.4f, 1.1f}, 2);
  level->AddComponent<engine::BoxCollider2D>()->size = {1.4f, 1.1f};
  engine::GameObject* slot = Place(LevelName(name) + "_photoPos", {at.x, at.y, 0}, level);
  Sprite(*slot, kSlot, kPhotoSize, 3);
  return level;
}

// The dotted path from `from` to the level at `to`: dots "0" to "3", evenly spaced in the
// gap between the two frames (the levels stand far enough apart that no dot touches a frame).
void MakePath(const std::string& level, engine::Vector2 from, engine::Vector2 to,
              engine::GameObject& album) {
  engine::GameObject* path = Place("Way" + level, {0, 0, 0}, &album);
  for (int i = 0; i < kDotsPerPath; ++i) {
    // Between the frames: from 35 % to 65 % of the way.
    const float f = 0.35f + 0.3f * static_cast<float>(i) / (kDotsPerPath - 1);
    engine::GameObject* dot = Place(
        std::to_string(i), {from.x + (to.x - from.x) * f, from.y + (to.y - from.y) * f, 0}, path);
    Sprite(*dot, kDot, {0.2f, 0.2f}, 2);
  }
  path->AddComponent<Bomsel::MenuWay>();
}

// The photo print of a level, hidden until the menu returns from that level's photo.
void MakePrint(const std::string& level) {
  engine::GameObject* print = Place(level + "_isPhoto", {kPrintAt.x, kPrintAt.y, 0});
  Sprite(*print, engine::Color::White(), kPhotoSize, 10);
  print->transform().localScale = {kPrintScale, kPrintScale, 1};
  print->transform().localEulerAngles = {0, 0, 12};
  print->SetActive(false);
}

Bomsel::PlayerController* MakeCharacter(const char* name, Bomsel::PlayerType type, float height,
                                        engine::Color color) {
  engine::GameObject* body = Place(name, {0, 0, 0});
  Sprite(*body, color, {0.7f, height}, 5);
  body->AddComponent<engine::Animator>()->SetController("Character");
  auto* character = body->AddComponent<Bomsel::PlayerController>();
  character->playerType = type;
  return character;
}

// An age button on the canvas, and its press animation over it.
engine::Button* MakeAgeButton(engine::GameObject& canvas, const char* name, float x,
                              const char* label, engine::Handle<engine::Animator>& pressed) {
  engine::Button* button = car_ride::MakeButton(canvas, name, {0, 0}, {x, 790}, {240, 150},
                                                {0.95f, 0.75f, 0.25f, 1}, label);
  engine::GameObject* press =
      engine::GameObject::Create(std::string(name) + "Pressed", engine::TransformKind::Rect);
  press->transform().SetParent(&canvas.transform(), false);
  engine::RectTransform& rect = *press->rectTransform();
  rect.anchorMin = rect.anchorMax = {0, 0};
  rect.anchoredPosition = {x, 790};
  rect.sizeDelta = {220, 130};
  auto* face = press->AddComponent<engine::Image>();
  face->color = {0.85f, 0.5f, 0.15f, 1};
  face->raycastTarget = false;
  auto* animator = press->AddComponent<engine::Animator>();
  animator->SetController("MainMenu/AgeButton");
  pressed = animator;
  const engine::Handle<engine::GameObject> shown = press;
  button->onClick.AddListener(engine::Callback<void()>::FromLambda([shown] {
    if (shown)
      shown->SetActive(true);
  }));
  return button;
}

engine::GameObject* MakePanel(engine::GameObject& canvas, std::string name) {
  engine::GameObject* panel =
      engine::GameObject::Create(std::move(name), engine::TransformKind::Rect);
  panel->transform().SetParent(&canvas.transform(), false);
  engine::RectTransform& rect = *panel->rectTransform();
  rect.anchorMin = {0, 0};
  rect.anchorMax = {1, 1};
  rect.sizeDelta = {0, 0};
  return panel;
}

// Tomorrow's reminder at 18:00, repeated daily by the phone and scheduled once per installation.
void MakeDailyNotification() {
  auto* builder =
      Place("NotificationBuilder", {0, 0, 0})->AddComponent<Kelvo::NotificationBuilder>();
  builder->prefsIndicatorName = "DailyNotificationScheduled";
  builder->info.targetTime = 18 * 60;
  builder->info.repeatRate = 24 * 60 * 60 * 1000;
  builder->info.channelName = "Bomsel";
  builder->localizedText = {
      {Kelvo::Languages::English, "Bomsel", "The family is waiting for you: come and play!"},
      {Kelvo::Languages::Russian, "Бомсель", "Семья ждёт тебя: приходи играть!"}};
}

}  // namespace

void BuildMainMenu(engine::Scene&) {
  engine::GameObject* camera_object = car_ride::MakeCamera();
  camera_object->transform().localPosition = {0, 0.58f, -10};
  auto* camera = camera_object->GetComponent<engine::Camera>();
  camera->orthographicSize = 4.17f;
  camera->backgroundColor = {0.3f, 0.55f, 0.75f, 1};

  // The book: its cover, the family's page and the album's page.
  engine::GameObject* book = Place("Book", {0, 0, 0});
  Sprite(*book, kCover, {17.4f, 9.6f}, 0);
  auto* book_animator = book->AddComponent<engine::Animator>();
  book_animator->SetController("MainMenu/Book");
  book->AddComponent<Bomsel::OnAnimatorEvents>();
  Sprite(*Place("List_1", {-4.25f, 0.1f, 0}, book), kPage, {8.2f, 9}, 1);
  engine::GameObject* album = Place("Album", {4.25f, 0.1f, 0}, book);
  Sprite(*album, kPage, {8.2f, 9}, 1);
  for (const char* side : {"PageSideLeft", "PageSideRight"}) {
    engine::GameObject* page = Place(side, {side[8] == 'L' ? -4.25f : 4.25f, 0.1f, 0}, book);
    Sprite(*page, {1, 0.97f, 0.9f, 1}, {8.2f, 9}, 4);
    page->SetActive(false);
  }

  // Where the family stands on its page.
  Place("Way_Tamsi", {-3.2f, -1.9f, 0});
  Place("Way_Ferlo", {-2.0f, -2.0f, 0});
  Place("Way_mama", {-5.4f, -1.5f, 0});
  Place("Way_papa", {-6.6f, -1.3f, 0});

  // The map: the levels, the paths leading to them and their photo prints.
  std::vector<Bomsel::MainMenuController::MenuLevelParams> levels;
  engine::Vector2 from = kMapStart;
  for (const auto& level : kLevels) {
    const std::string name = LevelName(level.object);
    MakePath(name, from, level.at, *album);
    Bomsel::MainMenuController::MenuLevelParams record;
    record.goSceneElement = MakeLevel(level.object, level.at, *album);
    levels.push_back(std::move(record));
    MakePrint(name);
    from = level.at;
  }

  engine::GameObject* foto = Place("FotoPrint", {0, 0, 0});
  auto* foto_animator = foto->AddComponent<engine::Animator>();
  foto_animator->SetController("MainMenu/Photo");
  foto->SetActive(false);
  engine::GameObject* splash = Place("SplashPhoto", {-0.4f, 0.65f, 0});
  Sprite(*splash, engine::Color::White(), {18, 10}, 300);
  splash->SetActive(false);
  engine::GameObject* loading = Place("MenuLoading", {0, 0, 0});
  loading->SetActive(false);

  // The family.
  auto* tamsi = MakeCharacter("Tamsi", Bomsel::PlayerType::tAmsi, 1.3f, {0.95f, 0.7f, 0.3f, 1});
  auto* ferlo = MakeCharacter("Ferlo", Bomsel::PlayerType::ferlo, 1.3f, {0.4f, 0.75f, 0.4f, 1});
  auto* mama = MakeCharacter("Bomsel_mama", Bomsel::PlayerType::mama, 2.0f, {0.85f, 0.4f, 0.5f, 1});
  auto* papa = MakeCharacter("Bomsel_papa", Bomsel::PlayerType::pApa, 2.2f, {0.3f, 0.4f, 0.7f, 1});

  // The canvas: the age buttons, the language panel, the settings holder, the promotion box.
  engine::GameObject* canvas = car_ride::MakeCanvas("MenuCanvas");
  engine::Handle<engine::Animator> age2_animator;
  engine::Handle<engine::Animator> age4_animator;
  engine::Button* age2 = MakeAgeButton(*canvas, "ButtonAge2", 300, "2+", age2_animator);
  engine::Button* age4 = MakeAgeButton(*canvas, "ButtonAge4", 620, "4+", age4_animator);
  engine::GameObject* lang_panel = MakeLanguagePanel(*canvas);
  engine::GameObject* settings = MakeSettingsHolder(*canvas);
  // The promotion box with the strip of the maker's other apps.
  engine::GameObject* promo = MakePanel(*canvas, "PromoUIBoxAnimated_Right");
  MakePromoStrip(*promo);
  MakeQuitMenu();
  MakeDailyNotification();

  auto* menu = camera_object->AddComponent<Bomsel::MainMenuController>();
  menu->myLoadingObj = loading;
  menu->mas_levelsSequence = std::move(levels);
  menu->ButtonAge2 = age2;
  menu->ButtonAge4 = age4;
  menu->_age2Animator = age2_animator;
  menu->_age4Animator = age4_animator;
  menu->animBook_Menu = book_animator;
  menu->animFoto = foto_animator;
  menu->PromoUIBoxAnimated_Right = promo;
  menu->LangPanel = lang_panel;
  menu->SettingsOverflowHolder = settings;
  menu->tamsiController = tamsi;
  menu->ferloController = ferlo;
  menu->mamaController = mama;
  menu->papaController = papa;
}

}  // namespace content
