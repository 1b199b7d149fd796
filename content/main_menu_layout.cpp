#include "content/main_menu_layout.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>
#include <utility>

#include "content/kit/characters.h"
#include "content/kit/ui.h"
#include "content/kit/world.h"
#include "content/main_menu_widgets.h"
#include "content/promo_strip.h"
#include "engagement/developer_window/hidden_information.h"
#include "engagement/notifications/notification_builder.h"
#include "engine/animation/animator.h"
#include "engine/camera.h"
#include "engine/objects/game_object.h"
#include "engine/physics/collider2d.h"
#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"
#include "story/characters/player_controller.h"
#include "story/menu/main_menu_controller.h"
#include "story/menu/menu_way.h"
#include "story/menu/press_look.h"
#include "story/relay/on_animator_events.h"

namespace content {
namespace {

constexpr engine::Color kCover = {0.55f, 0.3f, 0.18f, 1};
constexpr engine::Color kPage = {0.97f, 0.93f, 0.82f, 1};
constexpr engine::Color kFrame = {0.8f, 0.62f, 0.4f, 1};
constexpr engine::Color kSlot = {0.75f, 0.75f, 0.78f, 1};
constexpr engine::Color kDot = {0.45f, 0.3f, 0.2f, 1};
constexpr engine::Vector2 kPhotoSize = {1.1f, 0.8f};
// How large a new photo print stands in the middle of the album before it flies to its slot.
constexpr float kPrintScale = 3;
constexpr int kDotsPerPath = 4;
constexpr kit::FamilyLooks kMenuLooks = {
    .papa = {"Bomsel_papa", Bomsel::PlayerType::pApa, {0.7f, 2.2f}, {0.3f, 0.4f, 0.7f, 1}},
    .mama = {"Bomsel_mama", Bomsel::PlayerType::mama, {0.7f, 2.0f}, {0.85f, 0.4f, 0.5f, 1}},
    .girl = {"Tamsi", Bomsel::PlayerType::tAmsi, {0.7f, 1.3f}, {0.95f, 0.7f, 0.3f, 1}},
    .boy = {"Ferlo", Bomsel::PlayerType::ferlo, {0.7f, 1.3f}, {0.4f, 0.75f, 0.4f, 1}}};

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
// The start of the map, from which the path to the first level leads, and the sizes of what
// the paths join.
constexpr engine::Vector2 kMapStart = {4.0f, 4.2f};
constexpr engine::Vector2 kStartSize = {0.9f, 0.5f};
// A level's frame holds its photo slot low, leaving the frame's name above the slot in view.
constexpr engine::Vector2 kFrameSize = {1.4f, 1.2f};
constexpr float kSlotDrop = 0.1f;
// The middle of the album page's shown part, where a new photo print stands before it flies.
constexpr engine::Vector2 kPrintAt = {3.75f, 0.5f};

std::string LevelName(std::string object) {
  std::erase(object, '_');
  return object;
}

// The level's map object: its frame with the collider that taps meet, and its photo slot.
engine::GameObject* MakeLevel(const char* name, engine::Vector2 at, engine::GameObject& album) {
  engine::GameObject* level = kit::Place(name, {at.x, at.y, 0}, &album);
  kit::Sprite(*level, {.color = kFrame, .size = kFrameSize, .order = 2});
  kit::TapBox(*level, kFrameSize);
  engine::GameObject* slot =
      kit::Place(LevelName(name) + "_photoPos", {at.x, at.y - kSlotDrop, 0}, level);
  kit::Sprite(*slot, {.color = kSlot, .size = kPhotoSize, .order = 3});
  return level;
}

// How far along the line from the middle of a box of `size` in direction `d` the line leaves it.
float Leaves(engine::Vector2 size, engine::Vector2 d) {
  const float x = d.x == 0 ? 1e9f : size.x / 2 / std::abs(d.x);
  const float y = d.y == 0 ? 1e9f : size.y / 2 / std::abs(d.y);
  return std::min(x, y);
}

// The dotted path from a box of `from_size` at `from` to the level at `to`: dots "0" to "3",
// evenly spaced in the open stretch between the two, so that every dot leads somewhere.
void MakePath(const std::string& level, engine::Vector2 from, engine::Vector2 from_size,
              engine::Vector2 to, engine::GameObject& album) {
  engine::GameObject* path = kit::Place("Way" + level, {0, 0, 0}, &album);
  const engine::Vector2 d = {to.x - from.x, to.y - from.y};
  const float first = Leaves(from_size, d);
  const float last = 1 - Leaves(kFrameSize, d);
  for (int i = 0; i < kDotsPerPath; ++i) {
    const float f = first + (last - first) * static_cast<float>(i + 1) / (kDotsPerPath + 1);
    engine::GameObject* dot =
        kit::Place(std::to_string(i), {from.x + d.x * f, from.y + d.y * f, 0}, path);
    kit::Sprite(*dot, {.color = kDot, .size = {0.2f, 0.2f}, .order = 2});
  }
  path->AddComponent<Bomsel::MenuWay>();
}

// The photo print of a level, hidden until the menu returns from that level's photo: a white
// border round a picture of the level, with the name its frame on the map bears.
void MakePrint(const std::string& level, const char* object, int index) {
  engine::GameObject* print = kit::Place(level + "_isPhoto", {kPrintAt.x, kPrintAt.y, 0});
  kit::Sprite(*print, {.color = engine::Color::White(), .size = kPhotoSize, .order = 10});
  // Each level's picture in a colour of its own, from a few that stand out on the album.
  constexpr engine::Color kPictures[] = {{0.3f, 0.6f, 0.9f, 1},
                                         {0.35f, 0.7f, 0.35f, 1},
                                         {0.95f, 0.55f, 0.2f, 1},
                                         {0.2f, 0.65f, 0.65f, 1},
                                         {0.75f, 0.3f, 0.55f, 1}};
  kit::Sprite(*kit::Child(*print, level + "_picture", {0, -0.04f, 0}),
              {.color = kPictures[index % std::size(kPictures)],
               .size = {kPhotoSize.x - 0.16f, kPhotoSize.y - 0.24f},
               .order = 11,
               .picture = level});
  // Texts are not raised with the print's sprites as it comes home: this one starts above.
  kit::Text(*kit::Child(*print, level + "_title", {0, -0.04f, 0}),
            {.text = object, .height = 0.16f, .color = {255, 255, 255, 255}, .order = 400});
  print->transform().localScale = {kPrintScale, kPrintScale, 1};
  print->transform().localEulerAngles = {0, 0, 12};
  print->SetActive(false);
}

// An age button on the canvas, and its press animation over it.
engine::Button* MakeAgeButton(engine::GameObject& canvas, const char* name, float x,
                              const char* label, engine::Handle<engine::Animator>& pressed) {
  engine::Button* button = kit::MakeButton(canvas, name,
                                           {.anchor = {0, 0},
                                            .position = {x, 790},
                                            .size = {240, 150},
                                            .color = {0.95f, 0.75f, 0.25f, 1},
                                            .label = label});
  engine::GameObject* press =
      kit::Rect(std::string(name) + "Pressed", canvas,
                {.anchor = {0, 0}, .position = {x, 790}, .size = {220, 130}});
  kit::Face(*press, {.color = {0.85f, 0.5f, 0.15f, 1}, .taps = false});
  pressed = kit::AnimatorOf(*press, "MainMenu/AgeButton");
  press->AddComponent<Bomsel::PressLook>();
  const engine::Handle<engine::GameObject> shown = press;
  button->onClick.AddListener(engine::Callback<void()>::FromLambda([shown] {
    if (shown)
      shown->SetActive(true);
  }));
  return button;
}

// Tomorrow's reminder at 18:00, repeated daily by the phone and scheduled once per installation.
void MakeDailyNotification() {
  auto* builder =
      kit::Place("NotificationBuilder", {0, 0, 0})->AddComponent<Kelvo::NotificationBuilder>();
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
  engine::GameObject* camera_object = kit::MakeCamera(
      {.position = {0, 0.58f, -10}, .half_height = 4.17f, .background = {0.3f, 0.55f, 0.75f, 1}});

  // The book: its cover, the family's page and the album's page.
  engine::GameObject* book = kit::Place("Book", {0, 0, 0});
  kit::Sprite(*book, {.color = kCover, .size = {17.4f, 9.6f}});
  engine::Animator* book_animator = kit::AnimatorOf(*book, "MainMenu/Book");
  book->AddComponent<Bomsel::OnAnimatorEvents>();
  kit::Sprite(*kit::Place("List_1", {-4.25f, 0.1f, 0}, book),
              {.color = kPage, .size = {8.2f, 9}, .order = 1});
  engine::GameObject* album = kit::Place("Album", {4.25f, 0.1f, 0}, book);
  kit::Sprite(*album, {.color = kPage, .size = {8.2f, 9}, .order = 1});
  // The leaf that turns as the book opens on the album and closes on the family again.
  kit::TurningLeaf(*book, {.spine = {0, 0.1f, 0}, .size = {8.2f, 9}, .color = kPage, .order = 3});
  for (const char* side : {"PageSideLeft", "PageSideRight"}) {
    engine::GameObject* page = kit::Place(side, {side[8] == 'L' ? -4.25f : 4.25f, 0.1f, 0}, book);
    kit::Sprite(*page, {.color = {1, 0.97f, 0.9f, 1}, .size = {8.2f, 9}, .order = 4});
    page->SetActive(false);
  }

  // Where the family's feet stand on its page: in a row on the page's right half, which the
  // closing dance's close view and its photo flash show whole; the girl dances where she stands.
  kit::Point("Way_Tamsi", {-0.49462f, -0.94f, 0});
  kit::Point("Way_Ferlo", {-1.5f, -0.92f, 0});
  kit::Point("Way_mama", {-2.45f, -0.9f, 0});
  kit::Point("Way_papa", {-3.4f, -0.85f, 0});

  // The map: the levels, the paths leading to them and their photo prints.
  std::vector<Bomsel::MainMenuController::MenuLevelParams> levels;
  kit::Sprite(*kit::Place("MapStart", {kMapStart.x, kMapStart.y, 0}, album),
              {.color = kDot, .size = kStartSize, .order = 2, .picture = "start"});
  engine::Vector2 from = kMapStart;
  engine::Vector2 from_size = kStartSize;
  int index = 0;
  for (const auto& level : kLevels) {
    const std::string name = LevelName(level.object);
    MakePath(name, from, from_size, level.at, *album);
    Bomsel::MainMenuController::MenuLevelParams record;
    record.goSceneElement = MakeLevel(level.object, level.at, *album);
    levels.push_back(std::move(record));
    MakePrint(name, level.object, index++);
    from = level.at;
    from_size = kFrameSize;
  }

  engine::GameObject* foto = kit::Place("FotoPrint", {0, 0, 0});
  engine::Animator* foto_animator = kit::AnimatorOf(*foto, "MainMenu/Photo");
  foto->SetActive(false);
  engine::GameObject* splash = kit::Place("SplashPhoto", {-0.4f, 0.65f, 0});
  kit::Sprite(*splash, {.color = engine::Color::White(), .size = {18, 10}, .order = 300});
  splash->SetActive(false);
  engine::GameObject* loading = kit::Place("MenuLoading", {0, 0, 0});
  loading->SetActive(false);

  // The family; the menu sets each on its way point.
  const auto member = [](const kit::MemberLook& look) {
    return kit::Character(
        {.name = look.name, .size = look.size, .color = look.color, .type = look.type, .order = 5});
  };
  Bomsel::PlayerController* tamsi = member(kMenuLooks.girl);
  Bomsel::PlayerController* ferlo = member(kMenuLooks.boy);
  Bomsel::PlayerController* mama = member(kMenuLooks.mama);
  Bomsel::PlayerController* papa = member(kMenuLooks.papa);

  // The canvas: the age buttons, the language panel, the settings holder, the promotion box.
  engine::GameObject* canvas = kit::MakeCanvas("MenuCanvas");
  engine::Handle<engine::Animator> age2_animator;
  engine::Handle<engine::Animator> age4_animator;
  engine::Button* age2 = MakeAgeButton(*canvas, "ButtonAge2", 300, "2+", age2_animator);
  engine::Button* age4 = MakeAgeButton(*canvas, "ButtonAge4", 620, "4+", age4_animator);
  engine::GameObject* lang_panel = MakeLanguagePanel(*canvas);
  engine::GameObject* settings = MakeSettingsHolder(*canvas);
  // The promotion box with the strip of the maker's other apps.
  engine::GameObject* promo = kit::Rect("PromoUIBoxAnimated_Right", *canvas, {.stretch = true});
  MakePromoStrip(*promo);
  MakeQuitMenu();
  MakeDailyNotification();
  // The testers' way into the developer window: eight taps on the page's empty bottom-left corner.
  engine::GameObject* hidden = kit::Rect(
      "HiddenInfoCorner", *canvas, {.anchor = {0, 0}, .position = {90, 70}, .size = {180, 140}});
  kit::Face(*hidden, {.color = {1, 1, 1, 0}});
  hidden->AddComponent<Kelvo::HiddenInformation>();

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
