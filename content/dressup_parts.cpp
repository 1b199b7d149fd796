/*
 * Turns a constant table of clothes into resource templates and builds what those clothes attach
 * to. Registration only stores a callback per item; the item's objects are made when that callback
 * runs on a template root. The anchor constants tie the two halves together: BuildItem writes them
 * into an item as its offsets, and DressWearer places a wearer's anchors at the same points, so
 * changing one constant moves both. The thought cloud is separate and offers named places for
 * showing items.
 */
#include "content/dressup_parts.h"

#include <array>
#include <string>

#include "content/kit/world.h"
#include "engine/animation/animator.h"
#include "engine/objects/sprite_renderer.h"
#include "engine/physics/collider2d.h"
#include "story/dressup/entity.h"
#include "story/relay/on_animator_events.h"

namespace content {
namespace {

using Bomsel::EntityPart;

// Tamsi and Mama share two items of each wished part, Ferlo and Papa two others, so every
// wearer finds a wish whatever the random order.
constexpr std::array<DressUpItem, 12> kItems = {{
    {"Hat_red", EntityPart::Head, true, false, true, false, {0.85f, 0.2f, 0.2f, 1}, {1.2f, 0.6f}},
    {"Cap_blue", EntityPart::Head, false, true, false, true, {0.2f, 0.35f, 0.85f, 1}, {1.1f, 0.5f}},
    {"Bow_pink",
     EntityPart::Head,
     true,
     false,
     true,
     false,
     {0.95f, 0.55f, 0.75f, 1},
     {0.8f, 0.4f}},
    {"Panama_straw",
     EntityPart::Head,
     false,
     true,
     false,
     true,
     {0.9f, 0.8f, 0.45f, 1},
     {1.4f, 0.5f}},
    {"Dress_yellow",
     EntityPart::Body,
     true,
     false,
     true,
     false,
     {0.95f, 0.85f, 0.2f, 1},
     {1.4f, 1.8f}},
    {"Shirt_green",
     EntityPart::Body,
     false,
     true,
     false,
     true,
     {0.25f, 0.7f, 0.3f, 1},
     {1.5f, 1.5f}},
    {"Sweater_red",
     EntityPart::Body,
     true,
     false,
     true,
     false,
     {0.8f, 0.15f, 0.15f, 1},
     {1.5f, 1.6f}},
    {"Tshirt_striped",
     EntityPart::Body,
     false,
     true,
     false,
     true,
     {0.9f, 0.9f, 0.95f, 1},
     {1.4f, 1.4f}},
    {"Shorts_blue", EntityPart::Leg, false, true, false, true, {0.2f, 0.3f, 0.7f, 1}, {0.5f, 0.9f}},
    {"Tights_pink",
     EntityPart::Leg,
     true,
     false,
     true,
     false,
     {0.95f, 0.6f, 0.7f, 1},
     {0.4f, 1.2f}},
    {"Bag_small",
     EntityPart::Hand,
     true,
     false,
     true,
     false,
     {0.6f, 0.35f, 0.15f, 1},
     {0.5f, 0.5f}},
    {"Gloves_white",
     EntityPart::Hand,
     true,
     true,
     true,
     true,
     {0.97f, 0.97f, 0.97f, 1},
     {0.4f, 0.4f}},
}};

// Where each part's anchor sits on a wearer; an item put on moves the anchor to its offset for
// that wearer, so the packaged items keep the anchors there.
constexpr engine::Vector2 kHeadAnchor = {0, 1.6f};
constexpr engine::Vector2 kBodyAnchor = {0, 0.5f};
constexpr engine::Vector2 kHandAnchor = {0.7f, 0.3f};
// The legs mirror each other about the middle. An item stores one offset, so AnchorOf answers with
// the right leg's for both.
constexpr engine::Vector2 kRightLegAnchor = {0.25f, -0.7f};
constexpr engine::Vector2 kLeftLegAnchor = {-0.25f, -0.7f};

// Leg leaves the switch for the last return, which also answers for a value outside the enum.
engine::Vector2 AnchorOf(EntityPart part) {
  switch (part) {
    case EntityPart::Head:
      return kHeadAnchor;
    case EntityPart::Body:
      return kBodyAnchor;
    case EntityPart::Hand:
      return kHandAnchor;
    case EntityPart::Leg:
      break;
  }
  return kRightLegAnchor;
}

engine::Vector3 At(engine::Vector2 place) {
  return {place.x, place.y, 0};
}

// Fills an empty template root. The root carries the settings, a sprite and the tap box, the
// latter two at the item's own size; the glow and the leg pieces are children, so they follow the
// root.
void BuildItem(engine::GameObject& root, const DressUpItem& item) {
  auto* entity = root.AddComponent<Bomsel::Entity>();
  entity->currentPart = item.part;
  entity->forTamsi = item.tamsi;
  entity->forFerlo = item.ferlo;
  entity->forMama = item.mama;
  entity->forPApa = item.papa;
  // The children are smaller than the grown-ups.
  entity->scaleTamsi = entity->scaleFerlo = 0.8f;
  entity->scaleForCloud = 0.6f;
  const engine::Vector2 anchor = AnchorOf(item.part);
  // All four wearers get the same offset because DressWearer hangs the anchors at the same places
  // whoever the character is.
  entity->delta_Tamsi_BodyClothPos = entity->delta_Ferlo_BodyClothPos = anchor;
  entity->delta_Mama_BodyClothPos = entity->delta_PApa_BodyClothPos = anchor;
  kit::Sprite(root, {.color = item.color, .size = item.size});
  kit::TapBox(root, item.size);

  engine::GameObject* bloom = kit::Child(root, "EntityBloom", {});
  // A fifth larger than the item, so its edge reaches past it: Hat_red at 1.2 by 0.6 gets a glow
  // of 1.44 by 0.72.
  kit::Sprite(*bloom, {.color = {1, 1, 0.6f, 0.5f}, .size = item.size * 1.2f, .order = -1});
  kit::AnimatorOf(*bloom, "EntityBloom");

  if (item.part == EntityPart::Leg) {
    for (const char* leg : {"Leg_r", "Leg_l"}) {
      // The string_view makes this compare the characters; comparing two plain const char pointers
      // would compare addresses.
      const float side = std::string_view(leg) == "Leg_r" ? 0.3f : -0.3f;
      engine::GameObject* piece = kit::Child(root, leg, {side, 0, 0});
      // Each piece has the item's full size, not half of it, so the item's size describes a single
      // leg.
      kit::Sprite(*piece, {.color = item.color, .size = item.size});
      kit::Sprite(*kit::Child(*piece, "qq", {0, 0.4f, 0}),
                  {.color = item.color, .size = {item.size.x, 0.2f}, .order = 1});
    }
  }
}

}  // namespace

// The span views the constant table, which lives for the whole run, so callers may keep it.
std::span<const DressUpItem> DressUpItems() {
  return kItems;
}

void RegisterDressUpTemplates(engine::Resources& resources) {
  for (const DressUpItem& item : kItems) {
    // The callback holds a reference to the table's element, not to a loop copy, so it is still
    // valid when a template is built long after this loop has ended.
    resources.RegisterTemplate(Bomsel::EntityResourcePath(item.part, std::string(item.name)),
                               engine::TransformKind::Plain,
                               [&item](engine::GameObject& root) { BuildItem(root, item); });
  }
}

// The anchors are bare points and the drawings are separate children at the same offsets, so a
// drawing can be hidden or replaced without losing the anchor.
Bomsel::EntityPlayer* DressWearer(engine::GameObject& character, engine::GameObject& drawn_on) {
  constexpr engine::Color kSkin = {0.96f, 0.8f, 0.65f, 1};
  constexpr engine::Color kDefault = {0.55f, 0.55f, 0.6f, 1};
  kit::Child(drawn_on, "Entity_head", At(kHeadAnchor));
  kit::Sprite(*kit::Child(drawn_on, "head_sprite", At(kHeadAnchor)),
              {.color = kSkin, .size = {0.9f, 0.9f}, .order = 16});
  kit::Child(drawn_on, "Entity_body", At(kBodyAnchor));
  kit::Sprite(*kit::Child(drawn_on, "a_0006", At(kBodyAnchor)),
              {.color = kDefault, .size = {1.2f, 1.4f}, .order = 12});
  // Sits one order below the default body and is slightly smaller, 1.1 by 1.3 against 1.2 by 1.4.
  // It starts hidden and has to be switched on when the default body no longer covers it.
  engine::GameObject* naked = kit::Child(drawn_on, "BodyNaked", At(kBodyAnchor));
  kit::Sprite(*naked, {.color = kSkin, .size = {1.1f, 1.3f}, .order = 11});
  naked->SetActive(false);
  kit::Child(drawn_on, "Entity_leg1", At(kRightLegAnchor));
  kit::Child(drawn_on, "Entity_leg2", At(kLeftLegAnchor));
  kit::Sprite(*kit::Child(drawn_on, "a_0001", At(kRightLegAnchor)),
              {.color = kDefault, .size = {0.35f, 1}, .order = 10});
  kit::Sprite(*kit::Child(drawn_on, "a_0003", At(kLeftLegAnchor)),
              {.color = kDefault, .size = {0.35f, 1}, .order = 10});
  kit::Child(drawn_on, "Entity_hand", At(kHandAnchor));
  kit::Sprite(*kit::Child(drawn_on, "a_0013", At(kHandAnchor)),
              {.color = kSkin, .size = {0.3f, 0.3f}, .order = 14});
  // Added last, when the children it looks for already exist, and to the character itself even
  // when the pieces hang on its body.
  return character.AddComponent<Bomsel::EntityPlayer>();
}

engine::GameObject* MakeThoughtCloud(engine::Vector3 position) {
  engine::GameObject* cloud = engine::GameObject::Create("cloud1_ctrlr_");
  cloud->transform().localPosition = position;
  kit::AnimatorOf(*cloud, "ThoughtCloud");
  cloud->AddComponent<Bomsel::OnAnimatorEvents>();
  // On the layer its copies are drawn on, under them: a copy keeps its own orders, raised.
  kit::Sprite(*kit::Child(*cloud, "cloud_base", {}), {.color = {1, 1, 1, 0.9f}, .size = {4, 3}});
  // One place near the middle and one towards each corner. The base is 4 by 3, so places 1 across
  // and 0.7 up or down stay well inside its half size of 2 by 1.5.
  kit::Child(*cloud, "CloudEntityPos", {0, -0.3f, 0});
  kit::Child(*cloud, "CloudHead", {-1, 0.7f, 0});
  kit::Child(*cloud, "CloudBody", {1, 0.7f, 0});
  kit::Child(*cloud, "CloudLeg", {-1, -0.7f, 0});
  kit::Child(*cloud, "CloudHand", {1, -0.7f, 0});
  // Hidden only once it is complete, so the components above are added while the object is still
  // active.
  cloud->SetActive(false);
  return cloud;
}

}  // namespace content
