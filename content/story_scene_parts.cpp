/*
 * Builds the shared furniture of a story scene: the family as tappable or plain figures, the
 * camera, way points, world texts, the in-game bar with its pause dialog, and the photo and fade
 * overlays. The three checks come first in a layout, so that a missing clip, controller or
 * template stops it before anything is placed. Screen parts are nested through Panel and Cover,
 * and components that use other objects are added or woken after those objects exist. Nothing is
 * stored here; callers keep the returned pointers or find objects by name.
 */
#include "content/story_scene_parts.h"

#include <utility>

#include "content/car_ride_parts.h"
#include "content/dressup_parts.h"
#include "engine/animator.h"
#include "engine/animator_controllers.h"
#include "engine/io/resources.h"
#include "engine/log.h"
#include "engine/physics/collider2d.h"
#include "engine/ui/graphic.h"
#include "framework/game/pause_button.h"
#include "framework/localization/localization_manager.h"
#include "framework/ui/pause_panel.h"
#include "story/camera/camera_controller.h"
#include "story/ingame/buttons_ifn_game.h"
#include "story/toolkit/static_params.h"

namespace content::story {
namespace {

// Puts the sprite, collider, animator and controller on one object, so the person's position is
// the middle of the body and not the feet.
Bomsel::PlayerController* Member(const std::string& name, Bomsel::PlayerType type, float x,
                                 const FamilyPlaces& places, engine::Vector2 size,
                                 engine::Color color) {
  // With the ground at -4 and a height of 2.5 the centre lies at -2.75, which brings the lower
  // edge back to -4.
  engine::GameObject* person = car_ride::Place(name, {x, places.ground_y + size.y / 2, 0});
  car_ride::Sprite(*person, color, size, 10);
  auto* box = person->AddComponent<engine::BoxCollider2D>();
  // The same size as the sprite, so a tap anywhere on the figure meets the box.
  box->size = size;
  person->AddComponent<engine::Animator>()->SetController(places.controller);
  auto* character = person->AddComponent<Bomsel::PlayerController>();
  character->playerType = type;
  if (places.dressed)
    DressWearer(*person);
  return character;
}

// A rectangle under `parent`, anchored by its centre at `anchor` (0..1 of the parent), `at`
// pixels from there.
engine::GameObject* Panel(std::string name, engine::GameObject& parent, engine::Vector2 anchor,
                          engine::Vector2 at, engine::Vector2 size) {
  engine::GameObject* object =
      engine::GameObject::Create(std::move(name), engine::TransformKind::Rect);
  object->transform().SetParent(&parent.transform(), false);
  engine::RectTransform& rect = *object->rectTransform();
  // With both anchors on one point the parent's size no longer counts, and sizeDelta is the plain
  // width and height in pixels.
  rect.anchorMin = rect.anchorMax = anchor;
  rect.anchoredPosition = at;
  rect.sizeDelta = size;
  return object;
}

// A picture stretched over its parent.
engine::GameObject* Cover(std::string name, engine::GameObject& parent, engine::Color color) {
  engine::GameObject* object = Panel(std::move(name), parent, {0, 0}, {0, 0}, {0, 0});
  // Panel left both anchors in the lower left corner; moving the upper one to the opposite corner,
  // with a zero size, stretches the picture over the parent.
  object->rectTransform()->anchorMax = {1, 1};
  object->AddComponent<engine::Image>()->color = color;
  return object;
}

// The pause dialog over the scene, hidden until the game is paused: a dimmed background that
// resumes when tapped and, in the middle, the play button "ButtonResume".
void MakePauseDialog(engine::GameObject& canvas) {
  engine::GameObject* root = Panel("PauseDialog", canvas, {0, 0}, {0, 0}, {0, 0});
  root->rectTransform()->anchorMax = {1, 1};
  // Kept inactive while it is built, so that PausePanel does not wake before its pannel and
  // blocker are set.
  root->SetActive(false);
  engine::GameObject* blocker = Cover("PauseDialogBlocker", *root, {0, 0, 0, 0.5f});
  engine::GameObject* content =
      Panel("PauseDialogContent", *root, {0.5f, 0.5f}, {0, 0}, {520, 360});
  content->AddComponent<engine::Image>()->color = {0.97f, 0.93f, 0.82f, 1};
  engine::Button* resume = car_ride::MakeButton(*content, "ButtonResume", {0.5f, 0.5f}, {0, 0},
                                                {220, 220}, {0.45f, 0.8f, 0.45f, 1}, "play");
  // The same component as on the bar's pause button, with the flag turned round: false resumes,
  // true pauses.
  resume->gameObject().AddComponent<Kelvo::PauseButton>()->pause = false;
  auto* dialog = root->AddComponent<Kelvo::PausePanel>();
  dialog->pannel = content->rectTransform();
  dialog->blocker = blocker;
  // Wakes the panel with its references in place. The root is left active, so hiding the dialog
  // until a pause is not done here.
  root->SetActive(true);
}

// Whether the voice or effect is packaged, in the current language or without one; asked
// quietly, as the check names what is missing itself.
bool HasSound(const std::string& name) {
  // Without a storage the answer is false for any name, so CheckClips then fails on its first
  // clip.
  const auto& storage = Kelvo::LocalizationManager::storage;
  // Filled by the lookups and dropped; only whether one of them succeeds counts.
  Kelvo::Localization::Clip clip;
  return storage &&
         (storage->TryGetSoundLang(name, clip) || storage->TryGetSoundNonLang(name, clip));
}

}  // namespace

// The row is set by the x values in places, while sizes and colours are fixed here and differ from
// those of the FamilyLook constants.
Family MakeFamily(const FamilyPlaces& places) {
  using Bomsel::PlayerType;
  Family family;
  family.papa = Member("Bomsel_papa", PlayerType::pApa, places.papa_x, places, {0.9f, 2.5f},
                       {0.3f, 0.4f, 0.7f, 1});
  family.mama = Member("Bomsel_mama", PlayerType::mama, places.mama_x, places, {0.8f, 2.3f},
                       {0.85f, 0.4f, 0.5f, 1});
  // Only the girl's object name is open to the layout; her type stays tAmsi whatever she is
  // called.
  family.girl = Member(places.girl, PlayerType::tAmsi, places.girl_x, places, {0.6f, 1.5f},
                       {0.95f, 0.7f, 0.3f, 1});
  family.boy = Member("Ferlo", PlayerType::ferlo, places.boy_x, places, {0.6f, 1.4f},
                      {0.4f, 0.75f, 0.4f, 1});
  return family;
}

// Unlike Member this adds no collider and takes no controller name: the animator is
// kFamilyAnimator, and a member that should be tapped needs a TapBox as well.
Bomsel::PlayerController* FamilyMember(const FamilyLook& look, engine::Vector3 feet,
                                       engine::GameObject* parent, int order) {
  // The object sits at the middle of its sprite: kTamsi, 1.6 high, with feet at y -2 is placed at
  // -1.2. Code that reads its position later gets that centre, not the feet.
  engine::GameObject* object =
      car_ride::Place(look.name, {feet.x, feet.y + look.size.y / 2, feet.z}, parent);
  car_ride::Sprite(*object, look.color, look.size, order);
  car_ride::AnimatorOf(*object, kFamilyAnimator);
  auto* character = object->AddComponent<Bomsel::PlayerController>();
  character->playerType = look.type;
  return character;
}

// The box stays centred on the object, so for a FamilyMember the look's own size covers the whole
// figure.
engine::BoxCollider2D* TapBox(engine::GameObject& object, engine::Vector2 size) {
  auto* box = object.AddComponent<engine::BoxCollider2D>();
  box->size = size;
  return box;
}

engine::TextMesh* WorldText(engine::GameObject& object, std::string text, float height,
                            engine::Color32 color, int order) {
  auto* mesh = object.AddComponent<engine::TextMesh>();
  mesh->text = std::move(text);
  mesh->characterSize = height;
  mesh->color = color;
  // Only the order is set; the sorting layer keeps the component's default.
  mesh->sortingOrder = order;
  return mesh;
}

void MakeFotoOverlay() {
  engine::GameObject* canvas = car_ride::MakeCanvas("FotoCanvas");
  engine::GameObject* foto = engine::GameObject::Create("Foto", engine::TransformKind::Rect);
  foto->transform().SetParent(&canvas->transform(), false);
  engine::RectTransform& rect = *foto->rectTransform();
  rect.anchorMin = {0, 0};
  rect.anchorMax = {1, 1};
  rect.sizeDelta = {0, 0};
  foto->AddComponent<engine::Image>()->color = {1, 1, 1, 0.6f};
  foto->AddComponent<engine::Animator>()->SetController("Foto");
  foto->SetActive(false);
}

engine::GameObject* MakeCamera() {
  engine::GameObject* camera = car_ride::MakeCamera();
  camera->AddComponent<Bomsel::CameraController>();
  return camera;
}

// Depth is fixed at 0, the same as the figures of MakeFamily.
engine::GameObject* WayPoint(std::string name, engine::Vector2 at) {
  return car_ride::Place(std::move(name), {at.x, at.y, 0});
}

engine::GameObject* MakeInGameBar() {
  engine::GameObject* canvas = car_ride::MakeCanvas("Canvas");
  // Offsets count from the upper right corner, so negative values lead left and down into the
  // screen.
  const engine::Vector2 corner = {1, 1};
  engine::Button* sound = car_ride::MakeButton(*canvas, "ButtonSound", corner, {-80, -80},
                                               {110, 110}, {0.95f, 0.95f, 0.95f, 1}, "");
  Cover("SoundOn", sound->gameObject(), {0.3f, 0.8f, 0.3f, 1});
  Cover("SoundOff", sound->gameObject(), {0.5f, 0.5f, 0.5f, 1});
  car_ride::MakeButton(*canvas, "ButtonMenu", corner, {-210, -80}, {110, 110},
                       {0.95f, 0.85f, 0.4f, 1}, "...");
  // Centred 405 pixels from the right edge and 260 wide, the panel spans 275 to 535 from it. The
  // menu button spans 155 to 265, which leaves a gap of 10 between them.
  engine::GameObject* menu = Panel("Menu", *canvas, corner, {-405, -80}, {260, 130});
  menu->AddComponent<engine::Animator>()->SetController("InGameMenu");
  // Exit spans 10 to 120 right of the panel's middle and pause the same to the left, so both fit
  // the half width of 130. Widening a button means widening the panel too.
  car_ride::MakeButton(*menu, "ButtonExit", {0.5f, 0.5f}, {65, 0}, {110, 110},
                       {0.9f, 0.5f, 0.4f, 1}, "exit");
  engine::Button* pause = car_ride::MakeButton(*menu, "ButtonPause", {0.5f, 0.5f}, {-65, 0},
                                               {110, 110}, {0.6f, 0.75f, 0.95f, 1}, "II");
  pause->gameObject().AddComponent<Kelvo::PauseButton>()->pause = true;
  // Added after the buttons, icons and panel, so they are all there when it wakes.
  canvas->AddComponent<Bomsel::ButtonsIfnGame>();
  MakePauseDialog(*canvas);
  return canvas;
}

engine::GameObject* MakeInGameOverlay() {
  engine::GameObject* canvas = MakeInGameBar();
  // Made after the bar and the pause dialog: as the canvas's last child it lies over both.
  Cover("AutoFade", *canvas, {0, 0, 0, 1})->SetActive(false);
  return canvas;
}

void MakeFadeCover() {
  Cover("AutoFade", *Bomsel::StaticParams::CreateFadeCanvas(), {0, 0, 0, 1})->SetActive(false);
}

// Clips are asked in order and the first missing one ends the check, so later gaps show only once
// that one is filled. An empty list passes.
bool CheckClips(std::string_view scene, const std::vector<std::string>& clips) {
  for (const std::string& clip : clips) {
    if (!HasSound(clip)) {
      engine::Log::Error(std::string(scene) + ": not built, the clip " + clip + " is missing");
      return false;
    }
  }
  return true;
}

bool CheckControllers(std::string_view scene, const std::vector<std::string>& controllers) {
  for (const std::string& controller : controllers) {
    if (!engine::AnimatorControllers::Current().Get(controller)) {
      engine::Log::Error(std::string(scene) + ": not built, the animator controller " + controller +
                         " is missing");
      return false;
    }
  }
  return true;
}

bool CheckTemplates(std::string_view scene, const std::vector<std::string>& templates) {
  for (const std::string& name : templates) {
    // The template is only looked up; the result is not kept for the layout.
    if (!engine::Resources::Current().LoadTemplate(name)) {
      engine::Log::Error(std::string(scene) + ": not built, the object template " + name +
                         " is missing");
      return false;
    }
  }
  return true;
}

}  // namespace content::story
