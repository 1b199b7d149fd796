#include "content/dressup_parts.h"

#include <array>
#include <string>

#include "content/car_ride_parts.h"
#include "engine/animator.h"
#include "engine/physics/collider2d.h"
#include "engine/sprite_renderer.h"
#include "story/dressup/entity.h"
#include "story/relay/on_animator_events.h"

namespace content {
namespace {

using Bomsel::EntityPart;
using car_ride::Sprite;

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
constexpr engine::Vector2 kRightLegAnchor = {0.25f, -0.7f};
constexpr engine::Vector2 kLeftLegAnchor = {-0.25f, -0.7f};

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

engine::GameObject* Child(engine::GameObject& parent, std::string name, engine::Vector3 at) {
  engine::GameObject* child = engine::GameObject::Create(std::move(name));
  child->transform().SetParent(&parent.transform(), false);
  child->transform().localPosition = at;
  return child;
}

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
  entity->delta_Tamsi_BodyClothPos = entity->delta_Ferlo_BodyClothPos = anchor;
  entity->delta_Mama_BodyClothPos = entity->delta_PApa_BodyClothPos = anchor;
  Sprite(root, item.color, item.size, 0);
  root.AddComponent<engine::BoxCollider2D>()->size = item.size;

  engine::GameObject* bloom = Child(root, "EntityBloom", {});
  Sprite(*bloom, {1, 1, 0.6f, 0.5f}, item.size * 1.2f, -1);
  bloom->AddComponent<engine::Animator>()->SetController("EntityBloom");

  if (item.part == EntityPart::Leg) {
    for (const char* leg : {"Leg_r", "Leg_l"}) {
      const float side = std::string_view(leg) == "Leg_r" ? 0.3f : -0.3f;
      engine::GameObject* piece = Child(root, leg, {side, 0, 0});
      Sprite(*piece, item.color, item.size, 0);
      Sprite(*Child(*piece, "qq", {0, 0.4f, 0}), item.color, {item.size.x, 0.2f}, 1);
    }
  }
}

}  // namespace

std::span<const DressUpItem> DressUpItems() {
  return kItems;
}

void RegisterDressUpTemplates(engine::Resources& resources) {
  for (const DressUpItem& item : kItems) {
    resources.RegisterTemplate(Bomsel::EntityResourcePath(item.part, std::string(item.name)),
                               engine::TransformKind::Plain,
                               [&item](engine::GameObject& root) { BuildItem(root, item); });
  }
}

Bomsel::EntityPlayer* DressWearer(engine::GameObject& character) {
  constexpr engine::Color kSkin = {0.96f, 0.8f, 0.65f, 1};
  constexpr engine::Color kDefault = {0.55f, 0.55f, 0.6f, 1};
  Child(character, "Entity_head", At(kHeadAnchor));
  Sprite(*Child(character, "head_sprite", At(kHeadAnchor)), kSkin, {0.9f, 0.9f}, 16);
  Child(character, "Entity_body", At(kBodyAnchor));
  Sprite(*Child(character, "a_0006", At(kBodyAnchor)), kDefault, {1.2f, 1.4f}, 12);
  engine::GameObject* naked = Child(character, "BodyNaked", At(kBodyAnchor));
  Sprite(*naked, kSkin, {1.1f, 1.3f}, 11);
  naked->SetActive(false);
  Child(character, "Entity_leg1", At(kRightLegAnchor));
  Child(character, "Entity_leg2", At(kLeftLegAnchor));
  Sprite(*Child(character, "a_0001", At(kRightLegAnchor)), kDefault, {0.35f, 1}, 10);
  Sprite(*Child(character, "a_0003", At(kLeftLegAnchor)), kDefault, {0.35f, 1}, 10);
  Child(character, "Entity_hand", At(kHandAnchor));
  Sprite(*Child(character, "a_0013", At(kHandAnchor)), kSkin, {0.3f, 0.3f}, 14);
  return character.AddComponent<Bomsel::EntityPlayer>();
}

engine::GameObject* MakeThoughtCloud(engine::Vector3 position) {
  engine::GameObject* cloud = engine::GameObject::Create("cloud1_ctrlr_");
  cloud->transform().localPosition = position;
  cloud->AddComponent<engine::Animator>()->SetController("ThoughtCloud");
  cloud->AddComponent<Bomsel::OnAnimatorEvents>();
  Sprite(*Child(*cloud, "cloud_base", {}), {1, 1, 1, 0.9f}, {4, 3}, 0, "up1");
  Child(*cloud, "CloudEntityPos", {0, -0.3f, 0});
  Child(*cloud, "CloudHead", {-1, 0.7f, 0});
  Child(*cloud, "CloudBody", {1, 0.7f, 0});
  Child(*cloud, "CloudLeg", {-1, -0.7f, 0});
  Child(*cloud, "CloudHand", {1, -0.7f, 0});
  cloud->SetActive(false);
  return cloud;
}

}  // namespace content
