// What the dress-up is built from: the packaged wearable items ("Scene7/Head/<name>",
// "Scene7/Body/<name>", "Scene7/Leg/<name>", "Scene7/Hand/<name>"), the pieces a family member
// needs to be dressed, and the thought cloud that shows a wish.
//
// An item template is a coloured box with its Entity settings, a 2D box collider, a glow child
// "EntityBloom" (animator "EntityBloom", flag "bloom") and, for legs, the pieces "Leg_r" and
// "Leg_l" each with its patch "qq". The dressing room puts copies on its shelf; the later scenes
// copy the one an outfit key names onto the wearer.
//
//   content::DressWearer(*tamsi, *tamsi);   // anchors, default drawings, the EntityPlayer
//   engine::GameObject* cloud = content::MakeThoughtCloud({3, 3, 0});
//   engine::GameObject* hat = engine::Instantiate(
//       *engine::Resources::Current().LoadTemplate("Scene7/Head/Hat_red"), {4, -2, 0});
#pragma once

#include <span>
#include <string_view>

#include "engine/io/resources.h"
#include "engine/math/math.h"
#include "engine/objects/game_object.h"
#include "story/dressup/entity_part.h"
#include "story/dressup/entity_player.h"

namespace content {

struct DressUpItem {
  std::string_view name;
  Bomsel::EntityPart part;
  // Who may wish for it: Tamsi, Ferlo, Mama, Papa.
  bool tamsi, ferlo, mama, papa;
  engine::Color color;
  engine::Vector2 size;
};

// Every packaged item, heads first, then bodies, legs and hands.
std::span<const DressUpItem> DressUpItems();

// Registers one template per item under "Scene7/<part>/<name>".
void RegisterDressUpTemplates(engine::Resources& resources);

// Gives a character (which has its PlayerController) the wearer, and the anchors and default
// drawings the wearer looks for, hung on `drawn_on` (the character itself or a child of it, such
// as its body) at their offsets from it. The default drawings sit on the sorting layer "Default"
// at orders 10 (legs), 12 (body), 14 (hands) and 16 (head).
Bomsel::EntityPlayer* DressWearer(engine::GameObject& character, engine::GameObject& drawn_on);

// The thought cloud "cloud1_ctrlr_" (animator "ThoughtCloud" and the animation-event relay), at
// `position`, hidden: its pieces "cloud_base", "CloudEntityPos" and one place for each part
// ("CloudHead", "CloudBody", "CloudLeg", "CloudHand"). Shown, it opens and raises
// Scene7_CloudOpened; "cloud_finish" closes it and hides it again.
engine::GameObject* MakeThoughtCloud(engine::Vector3 position);

}  // namespace content
