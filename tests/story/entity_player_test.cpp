/*
 * Checks how a wearer finds its anchors, steps through its wishes and puts items on. The dressing
 * room's way of placing is gradual and writes an outfit key, the handed-over way attaches at once
 * without a key, and the cloud way sets size and turn at once too. Two coroutines are tested as
 * well: one puts on a packaged item, the other only glides an item to a target. Items get a Tick
 * for their setup before they are placed, and the expected numbers rest on frames of 0.1 s.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/log.h"
#include "engine/objects/sprite_renderer.h"
#include "engine/physics/collider2d.h"
#include "tests/story/dressup_fixture.h"

namespace Bomsel::StoryTests {
namespace {

class EntityPlayerTest : public DressUpTest {
 protected:
  void SetUp() override {
    DressUpTest::SetUp();
    tamsi_ = MakeWearer("Tamsi", {0, 0}, PlayerType::tAmsi);
  }
  static engine::SpriteRenderer* SpriteOf(const engine::Transform* piece) {
    return piece->gameObject().GetComponent<engine::SpriteRenderer>();
  }
  static float Distance(const engine::Transform& a, const engine::Transform& b) {
    const engine::Vector3 d = a.position() - b.position();
    return std::hypot(d.x, d.y);
  }

  EntityPlayer* tamsi_ = nullptr;
};

TEST_F(EntityPlayerTest, TakesItsAnchorsAndDefaultDrawingsByName) {
  Tick();
  EXPECT_EQ(tamsi_->paramHead.curParentPosition.get(), Anchor(tamsi_, "Entity_head"));
  EXPECT_EQ(tamsi_->paramBody.curBodyNaked.get(), Anchor(tamsi_, "BodyNaked"))
      << "inactive pieces count";
  EXPECT_EQ(tamsi_->paramLeg.curParentPosition2.get(), Anchor(tamsi_, "Entity_leg2"));
  EXPECT_EQ(tamsi_->paramHand.DefaultDress.get(), Anchor(tamsi_, "a_0013"));
  EXPECT_EQ(tamsi_->paramBody.defaultOrderInLayer, 12);
  EXPECT_EQ(tamsi_->paramLeg.defaultOrderInLayer2, 10);
  EXPECT_EQ(tamsi_->paramHead.defaultOrderName, "Default");
}

TEST_F(EntityPlayerTest, WishesComeInTheirOrderAndEndWithNone) {
  Entity* dress = MakeItem("Scene7/Body/Dress_yellow", {5, 0});
  Entity* hat = MakeItem("Scene7/Head/Hat_red", {6, 0});
  Entity* bag = MakeItem("Scene7/Hand/Bag_small", {7, 0});
  tamsi_->AddWantedEntedEntity(dress);
  tamsi_->AddWantedEntedEntity(hat);
  EXPECT_EQ(tamsi_->WantedEntity_body.get(), dress);
  EXPECT_EQ(tamsi_->WantedEntity_head.get(), hat);
  EXPECT_TRUE(tamsi_->CheckAmIWanThisEntity(hat));
  EXPECT_FALSE(tamsi_->CheckAmIWanThisEntity(bag));

  // The first call only picks the first wish. Each later call marks the current wish as gotten
  // before moving on, so finishing two wishes takes three calls.
  tamsi_->SetNextEntity();
  EXPECT_EQ(tamsi_->currentWantedEntity.get(), dress);
  tamsi_->SetNextEntity();
  EXPECT_TRUE(dress->isWantedEntityGotten);
  EXPECT_EQ(tamsi_->currentWantedEntity.get(), hat);
  tamsi_->SetNextEntity();
  EXPECT_TRUE(hat->isWantedEntityGotten);
  EXPECT_EQ(tamsi_->currentWantedEntity.get(), nullptr) << "after the last wish";
}

// The dressing room's drop: the dress flies onto the body anchor, halving the way each frame,
// grows to Tamsi's scale, turns at the frame's end, the old dress fades once it is there, and
// the outfit key is written without a save of its own.
TEST_F(EntityPlayerTest, APlacedBodyItemFliesOnFadesTheOldDressAndIsSaved) {
  Entity* dress = MakeItem("Scene7/Body/Dress_yellow", {5, 0.5f});
  dress->delta_Tamsi_BodyRot = {0, 0, 10};
  Tick();
  const int saves = prefs().save_count();
  engine::Transform* anchor = Anchor(tamsi_, "Entity_body");
  engine::Transform* old_dress = Anchor(tamsi_, "a_0006");

  tamsi_->PlaceCorrectEntity(dress);
  EXPECT_EQ(dress->transform().parent(), anchor);
  // The first step moved it half way (5 x 0.1 of the way) and kept its world place.
  EXPECT_NEAR(dress->transform().position().x, 2.5f, 1e-4);
  EXPECT_NEAR(dress->transform().localScale.x, 0.94f, 1e-4) << "1 eased 0.3 of the way to 0.8";
  EXPECT_EQ(dress->transform().localEulerAngles.z, 0) << "turned at the frame's end";
  EXPECT_EQ(SpriteOf(&dress->transform())->sortingOrder, 13) << "its 0 + the default 12 + 1";
  // Written during the call itself, while the dress is still on its way, so the key does not
  // depend on the flight finishing.
  EXPECT_EQ(prefs().GetString("tAmsiBody"), "Dress_yellow");
  EXPECT_EQ(prefs().save_count(), saves);

  Tick();
  EXPECT_NEAR(dress->transform().position().x, 1.25f, 1e-4);
  EXPECT_EQ(dress->transform().localEulerAngles.z, 10);
  EXPECT_EQ(SpriteOf(old_dress)->color.a, 1) << "still on its way";
  EXPECT_FALSE(tamsi_->paramBody.curBodyNaked->gameObject().activeSelf());

  // 5 units from 0.007 takes ten halvings; the fade then takes a third of a second.
  Tick(9);
  // The call made the first halving, the Tick before it the second, and these nine frames allow
  // for eleven. Ten are enough: 5 / 512 is still 0.0098, but 5 / 1024 is 0.0049.
  EXPECT_LT(Distance(dress->transform(), *anchor), 0.007f);
  EXPECT_TRUE(tamsi_->paramBody.curBodyNaked->gameObject().activeSelf());
  Tick(4);
  EXPECT_EQ(SpriteOf(old_dress)->color.a, 0);
  // Each step leaves 0.7 of the gap to 0.8, which began at 0.2. It drops below 0.005 at the
  // eleventh step (0.2 x 0.7^11 = 0.004), well before this point.
  EXPECT_NEAR(dress->transform().localScale.x, 0.8f, 0.005f);
  EXPECT_EQ(tamsi_->paramBody.currentEntityPart.get(), dress);
}

TEST_F(EntityPlayerTest, HandedOverItemsSitAtOnceAndAreNotSaved) {
  Entity* bag = MakeItem("Scene7/Hand/Bag_small", {5, 0});
  Tick();
  tamsi_->PlaceCorrectEntityWithoutSave(bag);
  engine::Transform* anchor = Anchor(tamsi_, "Entity_hand");
  EXPECT_EQ(bag->transform().parent(), anchor);
  EXPECT_EQ(bag->transform().position(), anchor->position());
  EXPECT_EQ(SpriteOf(&bag->transform())->sortingOrder, 11) << "its 0 + the default 14 - 3";
  EXPECT_FALSE(prefs().HasKey("tAmsiHand"));
  // 50 x 0.1 s gives 5, more than the whole way, so the easing has to stop at its target. Taken as
  // a plain factor it would overshoot: 1 + 5 x (0.8 - 1) = 0 after one step.
  Tick(2);
  EXPECT_NEAR(bag->transform().localScale.x, 0.8f, 0.005f) << "eased at 50 x dt";

  Entity* dress = MakeItem("Scene7/Body/Dress_yellow", {5, 0});
  Tick();
  tamsi_->PlaceCorrectEntityWithoutSave(dress);
  EXPECT_FALSE(Anchor(tamsi_, "a_0006")->gameObject().activeSelf()) << "hidden at once";
  EXPECT_TRUE(Anchor(tamsi_, "BodyNaked")->gameObject().activeSelf());
}

TEST_F(EntityPlayerTest, TheCloudWayShowsTheWearerAndSetsTheHeadAtOnce) {
  Entity* hat = MakeItem("Scene7/Head/Hat_red", {5, 0});
  hat->delta_Tamsi_BodyClothPos = {0.1f, 1.7f};
  hat->delta_Tamsi_BodyRot = {0, 0, -15};
  Tick();
  // Switched off first, so that the check below shows the call itself turning the wearer on.
  tamsi_->gameObject().SetActive(false);
  tamsi_->PlaceCorrectEntityCLOUD(hat);
  engine::Transform* anchor = Anchor(tamsi_, "Entity_head");
  EXPECT_TRUE(tamsi_->gameObject().activeSelf());
  // No Tick comes between the call and these checks: size and turn are set outright, where
  // PlaceCorrectEntity eases the one and leaves the other to the frame's end. The offset moves the
  // head anchor itself, and the hat sits exactly on it.
  EXPECT_EQ(hat->transform().localScale.x, 0.8f);
  EXPECT_EQ(hat->transform().localEulerAngles.z, -15);
  EXPECT_EQ(anchor->localPosition, (engine::Vector3{0.1f, 1.7f, 0}));
  EXPECT_EQ(hat->transform().position(), anchor->position());
  EXPECT_EQ(SpriteOf(&hat->transform())->sortingOrder, 22) << "its 0 + the default 16 + 6";
  EXPECT_TRUE(log.Contains("paramHead.targetScale 0.8"));
  EXPECT_FALSE(prefs().HasKey("tAmsiHead"));
}

TEST_F(EntityPlayerTest, LegPiecesGoToBothLegAnchorsWithTheirPatchesHidden) {
  Entity* tights = MakeItem("Scene7/Leg/Tights_pink", {5, 0});
  Tick();
  // Fetched before the placing, because the two pieces leave the item for separate leg anchors and
  // are followed through these pointers from then on.
  engine::Transform* right = tights->leg1.get();
  engine::Transform* left = tights->leg2.get();
  ASSERT_NE(right, nullptr);
  ASSERT_NE(left, nullptr);
  tamsi_->PlaceCorrectEntity(tights);
  EXPECT_EQ(right->parent(), Anchor(tamsi_, "Entity_leg1"));
  EXPECT_EQ(left->parent(), Anchor(tamsi_, "Entity_leg2"));
  EXPECT_FALSE(right->Find("qq")->gameObject().activeSelf());
  EXPECT_EQ(SpriteOf(right)->sortingOrder, 11) << "its 0 + the default 10 + 1";
  // Sorting passes over inactive sprites. Were the patch sorted like its leg piece, its 1 would
  // become 1 + 10 + 1 = 12.
  EXPECT_EQ(SpriteOf(right->Find("qq"))->sortingOrder, 1) << "hidden sprites keep theirs";
  Tick(20);
  EXPECT_LT(Distance(*right, *Anchor(tamsi_, "Entity_leg1")), 0.005f);
  EXPECT_LT(Distance(*left, *Anchor(tamsi_, "Entity_leg2")), 0.005f);
  EXPECT_EQ(prefs().GetString("tAmsiLeg"), "Tights_pink");
}

// A character that walked has a depth scale of 0: the leg piece's scale takes 1 for that axis.
TEST_F(EntityPlayerTest, AFlattenedWearerGivesNoInfiniteScale) {
  tamsi_->transform().localScale = {1, 1, 0};
  Entity* tights = MakeItem("Scene7/Leg/Tights_pink", {5, 0});
  Tick();
  tamsi_->PlaceCorrectEntity(tights);
  EXPECT_EQ(tights->leg1->localScale.z, 1);
  // An infinity or NaN from dividing by the zero depth would carry on through the easing steps, so
  // scale and position are both checked after the movement, not only at its start.
  Tick(20);
  for (const engine::Transform* piece : {tights->leg1.get(), tights->leg2.get()}) {
    const engine::Vector3 scale = piece->localScale;
    const engine::Vector3 at = piece->position();
    EXPECT_TRUE(std::isfinite(scale.x) && std::isfinite(scale.y) && std::isfinite(scale.z));
    EXPECT_TRUE(std::isfinite(at.x) && std::isfinite(at.y) && std::isfinite(at.z));
  }
}

TEST_F(EntityPlayerTest, ASecondBodyItemSavesOverTheFirstAndEachPlacingSortsAgain) {
  Entity* dress = MakeItem("Scene7/Body/Dress_yellow", {5, 0});
  Entity* sweater = MakeItem("Scene7/Body/Sweater_red", {-5, 0});
  Tick();
  tamsi_->PlaceCorrectEntity(dress);
  Tick(20);
  tamsi_->PlaceCorrectEntity(sweater);
  Tick(20);
  EXPECT_EQ(prefs().GetString("tAmsiBody"), "Sweater_red");
  EXPECT_EQ(dress->transform().parent(), Anchor(tamsi_, "Entity_body")) << "stays where it is";

  // The sum starts from the item's present order, not its packaged one, so placing the same item
  // twice raises it twice: 0 + 13 = 13, then 13 + 13 = 26.
  tamsi_->PlaceCorrectEntityWithoutSave(sweater);
  EXPECT_EQ(SpriteOf(&sweater->transform())->sortingOrder, 26) << "13, then 12 + 1 again";
}

// The cloud's drop is the reload's: a copy named like the packaged item appears at the wearer,
// is put on at the end of the frame and can no longer be tapped; no template, no copy.
TEST_F(EntityPlayerTest, TheCloudDropPutsAPackagedItemOnAtTheFrameEnd) {
  Tick();
  const engine::ObjectTemplate* hat =
      engine::Resources::Current().LoadTemplate("Scene7/Head/Hat_red");
  ASSERT_NE(hat, nullptr);
  // A started coroutine runs at once up to its first wait, so the copy can already be found under
  // the template's name, while putting it on is left to the frame's end.
  tamsi_->StartCoroutine(tamsi_->DropLoadedEntityCloud(hat));
  engine::GameObject* copy = engine::GameObject::Find("Hat_red");
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->transform().position(), tamsi_->transform().position());
  EXPECT_EQ(Worn(tamsi_, "Entity_head", "Hat_red"), nullptr) << "not before the frame's end";
  Tick();
  EXPECT_EQ(Worn(tamsi_, "Entity_head", "Hat_red"), copy);
  EXPECT_FALSE(copy->GetComponent<engine::BoxCollider2D>()->enabled());
  EXPECT_FALSE(prefs().HasKey("tAmsiHead"));

  // The missing template is noticed before the first wait, so the message is logged within this
  // call. The one child counted is the hat from before.
  tamsi_->StartCoroutine(tamsi_->DropLoadedEntityCloud(nullptr));
  EXPECT_EQ(log.Count("CANT LOAD ENTITY"), 1);
  EXPECT_EQ(Anchor(tamsi_, "Entity_head")->childCount(), 1);
}

// The glide halves the way each frame at 10 frames a second (5 x dt), in the plane, and ends
// within 0.005 of the target; nothing else of the wearer changes, and the reload's afterword
// changes nothing at all.
TEST_F(EntityPlayerTest, PlaceEntityGlidesTheItemToItsTargetInThePlane) {
  Entity* bag = MakeItem("Scene7/Hand/Bag_small", {4, 2});
  // MakeItem places at depth 0, so the depth of 3 is set here to show that the first step drops
  // it.
  bag->transform().set_position({4, 2, 3});
  Tick();
  engine::Transform* anchor = Anchor(tamsi_, "Entity_hand");
  const engine::Vector3 target = anchor->position();
  const engine::RoutineHandle glide =
      tamsi_->StartCoroutine(EntityPlayer::PlaceEntity(bag, anchor));
  const engine::Vector3 first = bag->transform().position();
  EXPECT_NEAR(first.x, (4 + target.x) / 2, 1e-4f);
  EXPECT_NEAR(first.y, (2 + target.y) / 2, 1e-4f);
  EXPECT_EQ(first.z, 0);
  // Twenty frames are ample: a gap of 4 units is 0.0078 after nine halvings and 0.0039 after ten,
  // inside the 0.005 that ends the glide.
  Tick(20);
  EXPECT_EQ(glide.status(), engine::RoutineStatus::Finished);
  EXPECT_LE(Distance(bag->transform(), *anchor), 0.005f);
  EXPECT_NE(bag->transform().parent(), anchor) << "moved, not put on";
  EXPECT_EQ(tamsi_->paramHand.currentEntityPart.get(), nullptr);

  // Emptied so that the next check sees only what LoadExistanceEntity itself logs, which must be
  // nothing.
  log.Clear();
  tamsi_->LoadExistanceEntity();
  EXPECT_TRUE(log.Entries().empty());
  EXPECT_EQ(anchor->childCount(), 0);
}

}  // namespace
}  // namespace Bomsel::StoryTests
