/*
 * Checks how EntityController shares out wished-for items among the wearers and shows a wish in
 * the thought cloud. Wearers and items are made before the controller, because it gathers them and
 * hands out wishes as it wakes. The cloud tests then step time with Tick, 0.1 s a frame, and
 * follow a dressed copy or copies of items from their making to their place in the cloud. The
 * fixture builds the cloud, and MakeController connects it to the controller.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <utility>

#include "engine/animation/animator.h"
#include "engine/math/random.h"
#include "engine/objects/lookup.h"
#include "engine/objects/sprite_renderer.h"
#include "engine/physics/collider2d.h"
#include "tests/story/dressup_fixture.h"

namespace Bomsel::StoryTests {
namespace {

// Runs an action in its first Update, as a scene's script would.
class InFrame : public engine::Component {
 public:
  explicit InFrame(std::function<void()> action) : action_(std::move(action)) {}

 protected:
  // The action is taken out of the field before it is called, so it runs once; later frames find
  // an empty function and do nothing.
  void Update() override {
    if (action_)
      std::exchange(action_, nullptr)();
  }

 private:
  std::function<void()> action_;
};

class EntityControllerTest : public DressUpTest {
 protected:
  void SetUp() override {
    DressUpTest::SetUp();
    cloud_ = content::MakeThoughtCloud({3, 3, 0});
  }
  // The controller with the cloud as its setting; it wakes and hands out the wishes.
  EntityController* MakeController() {
    engine::GameObject* go = engine::GameObject::Create("EntityController");
    // The object stays inactive until goCloud is set, since activating it wakes the controller.
    // Were it active from the start, waking would come before the cloud was known.
    go->SetActive(false);
    auto* controller = go->AddComponent<EntityController>();
    controller->goCloud = cloud_;
    go->SetActive(true);
    return controller;
  }
  static Entity* MakeBodyItem(const char* name, bool tamsi, bool mama) {
    engine::GameObject* go = engine::GameObject::Create(name);
    auto* item = go->AddComponent<Entity>();
    item->currentPart = EntityPart::Body;
    item->forTamsi = tamsi;
    item->forMama = mama;
    return item;
  }
  // The action runs in the Update of the next Tick, not here, so whatever it captures by reference
  // must live until then. Work it leaves for the frame's end is still done within that same Tick.
  void InNextFrame(std::function<void()> action) {
    engine::GameObject::Create("Script")->AddComponent<InFrame>(std::move(action));
  }
  static std::vector<Entity*> Wishes(const EntityPlayer* wearer) {
    std::vector<Entity*> wishes;
    for (const auto& wish : wearer->list_MyWantedEntities)
      wishes.push_back(wish.get());
    return wishes;
  }

  engine::GameObject* cloud_ = nullptr;
};

TEST_F(EntityControllerTest, EveryWearerWishesForABodyThenAHeadItemOfItsOwn) {
  // The seed fixes the random orders drawn as the controller wakes, so it has to be set before
  // MakeController.
  engine::Random::InitState(7);
  const std::vector<EntityPlayer*> family = {MakeWearer("Tamsi", {0, 0}, PlayerType::tAmsi),
                                             MakeWearer("Ferlo", {2, 0}, PlayerType::ferlo),
                                             MakeWearer("Bomsel_mama", {4, 0}, PlayerType::mama),
                                             MakeWearer("Bomsel_papa", {6, 0}, PlayerType::pApa)};
  for (const content::DressUpItem& item : content::DressUpItems())
    MakeItem(Bomsel::EntityResourcePath(item.part, std::string(item.name)), {0, -4});
  EntityController* controller = MakeController();
  EXPECT_EQ(EntityController::instance.get(), controller);
  ASSERT_EQ(controller->list_players.size(), 4u);
  EXPECT_EQ(controller->mas_head.size(), 4u);
  EXPECT_EQ(controller->mas_leg.size(), 2u);

  std::set<Entity*> given;
  for (EntityPlayer* wearer : family) {
    const std::vector<Entity*> wishes = Wishes(wearer);
    ASSERT_EQ(wishes.size(), 2u) << wearer->name();
    EXPECT_EQ(wishes[0]->currentPart, EntityPart::Body);
    EXPECT_EQ(wishes[1]->currentPart, EntityPart::Head);
    for (Entity* wish : wishes) {
      EXPECT_TRUE(wish->reserved);
      EXPECT_TRUE(wish->AllowedFor(*wearer)) << wish->name() << " for " << wearer->name();
      EXPECT_TRUE(given.insert(wish).second) << "no two wearers wish for " << wish->name();
    }
  }
  // Tamsi, listed first, has the first body item of the random order that she may wear.
  const auto& order = controller->mas_rand_mas_body;
  // Follows the random order, not the item list. With an order of 2, 0, 1 and only items 0 and 1
  // fit for her, she gets item 0, the first fitting one met.
  const auto first = std::find_if(order.begin(), order.end(),
                                  [&](int index) { return controller->mas_body[index]->forTamsi; });
  EXPECT_EQ(Wishes(family[0])[0], controller->mas_body[*first].get());
}

TEST_F(EntityControllerTest, RandomOrdersComeFromTheEngineSource) {
  engine::Random::InitState(3);
  const std::vector<int> drawn = EntityController::RandomRawEntity(8);
  engine::Random::InitState(3);
  EXPECT_EQ(EntityController::RandomRawEntity(8), drawn) << "a seed repeats its order";
  std::vector<int> sorted = drawn;
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(sorted, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));
  bool another = false;
  // One other seed could give the same order by chance, so up to eight (4 to 11) are tried,
  // stopping at the first that differs.
  for (uint32_t seed = 4; seed < 12 && !another; ++seed) {
    engine::Random::InitState(seed);
    another = EntityController::RandomRawEntity(8) != drawn;
  }
  EXPECT_TRUE(another);
}

TEST_F(EntityControllerTest, AnItemForTwoGoesToTheFirstListedAndOthersGetNone) {
  EntityPlayer* tamsi = MakeWearer("Tamsi", {0, 0}, PlayerType::tAmsi);
  EntityPlayer* mama = MakeWearer("Bomsel_mama", {2, 0}, PlayerType::mama);
  EntityPlayer* stranger = MakeWearer("Racoon", {4, 0}, PlayerType::nonBomselCharacter);
  Entity* dress = MakeBodyItem("Dress", true, true);
  Entity* coat = MakeBodyItem("Coat", true, true);
  // The coat would suit the whole family, so if inactive items were collected, mama would have a
  // wish and fewer misses would be logged.
  coat->forFerlo = coat->forPApa = true;
  coat->gameObject().SetActive(false);  // not collected: only active items are
  EntityController* controller = MakeController();

  EXPECT_EQ(Wishes(tamsi), (std::vector<Entity*>{dress}));
  EXPECT_TRUE(Wishes(mama).empty());
  EXPECT_TRUE(Wishes(stranger).empty());
  // Three bodies and three heads asked for, one found.
  EXPECT_EQ(log.Count("NO ONE RANDOM THING FOUND"), 5);

  // Asked again, the same orders pass over the reserved dress; freed, it is wished again.
  const std::vector<int> order = controller->mas_rand_mas_body;
  // A reserved item is passed over even for the wearer who already wishes for it, so Tamsi's list
  // stays at one.
  controller->SetWantedEntities();
  EXPECT_EQ(Wishes(tamsi).size(), 1u);
  EXPECT_EQ(controller->mas_rand_mas_body, order);
  dress->reserved = false;
  controller->SetWantedEntities();
  // New wishes go behind the old ones and the list is not cleared, so the same dress now stands in
  // it twice.
  EXPECT_EQ(Wishes(tamsi), (std::vector<Entity*>{dress, dress}));
  EXPECT_TRUE(Wishes(mama).empty());
}

// The cloud's whole run: the dressed copy waits out of sight, the cloud shows, the copy shrinks,
// and the cloud's opening event puts it in its place.
TEST_F(EntityControllerTest, TheCloudShowsTheCharacterDressedInItsWishes) {
  EntityPlayer* tamsi = MakeWearer("Tamsi", {0, 0}, PlayerType::tAmsi);
  MakeItem("Scene7/Body/Dress_yellow", {0, -4});
  MakeItem("Scene7/Head/Bow_pink", {2, -4});
  EntityController* controller = MakeController();
  const std::vector<Entity*> wishes = Wishes(tamsi);
  ASSERT_EQ(wishes.size(), 2u);
  Tick();
  InNextFrame([&] {
    controller->CloudSetWantedEntity(tamsi->gameObject().GetComponent<PlayerController>());
  });

  Tick();  // the copy is made and dressed at the frame's end
  engine::GameObject* copy = controller->currentCloudEntity.get();
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->transform().position(), (engine::Vector3{-20, -20, 0}));
  auto* copy_wearer = copy->GetComponent<EntityPlayer>();
  EXPECT_EQ(Wishes(copy_wearer), wishes) << "the copy wishes as the character does";
  const std::string body = wishes[0]->name();
  const std::string head = wishes[1]->name();
  EXPECT_NE(Worn(copy_wearer, "Entity_body", body.c_str()), nullptr);
  EXPECT_NE(Worn(copy_wearer, "Entity_head", head.c_str()), nullptr);
  EXPECT_EQ(Worn(tamsi, "Entity_body", body.c_str()), nullptr) << "the character is not dressed";
  EXPECT_FALSE(cloud_->activeSelf());

  Tick();  // 0.1 s later: hidden while the cloud opens
  EXPECT_FALSE(copy->activeSelf());
  EXPECT_TRUE(cloud_->activeSelf());
  // Holds when the copy has no box collider at all, and also when it has one that is switched off.
  EXPECT_FALSE(copy->GetComponent<engine::BoxCollider2D>() &&
               copy->GetComponent<engine::BoxCollider2D>()->enabled());
  const auto* head_sprite =
      copy->transform().Find("head_sprite")->gameObject().GetComponent<engine::SpriteRenderer>();
  EXPECT_EQ(head_sprite->sortingOrder, 17);
  EXPECT_EQ(head_sprite->sortingLayerName, "Default");

  Tick();
  EXPECT_NEAR(copy->transform().localScale.x, 0.8f, 1e-6);
  EXPECT_FALSE(copy->activeSelf());

  // "cloud_start" raises Scene7_CloudOpened 0.4 s in.
  Tick(2);
  EXPECT_FALSE(copy->activeSelf());
  // The cloud came on in the second Tick after the request. One Tick, then two, then this one make
  // 4 x 0.1 s = 0.4 s, the moment of the event.
  Tick();
  EXPECT_TRUE(copy->activeSelf());
  EXPECT_EQ(copy->transform().parent(), controller->CloudEntityPos.get());
  EXPECT_EQ(copy->transform().position(), controller->CloudEntityPos->position());

  // Another wish replaces the figure.
  InNextFrame([&] {
    controller->CloudSetWantedEntity(tamsi->gameObject().GetComponent<PlayerController>());
  });
  Tick();
  EXPECT_NE(controller->currentCloudEntity.get(), copy);
  // Inactive objects are counted as well, so a single match means the first copy was destroyed and
  // not merely hidden.
  EXPECT_EQ(engine::FindObjectsByName("Tamsi(Clone)", engine::FindObjectsInactive::Include).size(),
            1u);

  controller->CloudHide();
  // Hiding is an animation, not an instant switch: the cloud goes off with the event at its end,
  // which falls within these 0.5 s.
  Tick(5);
  EXPECT_FALSE(cloud_->activeSelf()) << "\"cloud_finish\" ends in Scene7_CloudFinish";
}

TEST_F(EntityControllerTest, TheOpeningBeforeAnyFigureShowsAndMovesNothing) {
  EntityController* controller = MakeController();
  // Called directly, as no animation has run. With no figure requested the current entity is null,
  // and the call must cope with that and put nothing in the cloud's place.
  controller->CloudTimeToShowEntity();
  EXPECT_EQ(controller->currentCloudEntity.get(), nullptr);
  EXPECT_EQ(controller->CloudEntityPos->childCount(), 0);
}

TEST_F(EntityControllerTest, OneItemOrSeveralShowInTheirCloudPlaces) {
  Entity* hat = MakeItem("Scene7/Head/Hat_red", {0, -4});
  Entity* shorts = MakeItem("Scene7/Leg/Shorts_blue", {2, -4});
  hat->deltaPosCloud = {0.5f, 0.25f};
  hat->angleRotationCloud = 30;
  EntityController* controller = MakeController();
  Tick();

  // The single-item way takes its scale from the caller and works at once: copy, parent, scale,
  // offset and angle are all in place without a Tick. Only the showing waits for the cloud.
  controller->CloudSetWantedEntity(&hat->gameObject(), 1.5f);
  engine::GameObject* alone = controller->currentCloudEntity.get();
  ASSERT_NE(alone, nullptr);
  EXPECT_FALSE(alone->activeSelf()) << "hidden until the cloud opens";
  EXPECT_TRUE(cloud_->activeSelf());
  EXPECT_EQ(alone->transform().parent(), controller->CloudEntityPos.get());
  EXPECT_EQ(alone->transform().localScale, (engine::Vector3{1.5f, 1.5f, 1.5f}));
  EXPECT_EQ(alone->transform().localPosition, (engine::Vector3{0.5f, 0.25f, 0}));
  EXPECT_EQ(alone->transform().localEulerAngles.z, 30);
  EXPECT_FALSE(alone->GetComponent<engine::BoxCollider2D>()->enabled());
  EXPECT_EQ(alone->GetComponent<engine::SpriteRenderer>()->sortingOrder, 1);

  // The list keeps the order given, so index 0 is the hat and 1 the shorts. Each goes to the place
  // for its part, and the hat's scale now comes from its own scaleForCloud, not from an argument.
  controller->CloudSetWantedEntity(std::vector<Entity*>{hat, shorts});
  Tick();
  ASSERT_EQ(controller->list_currentCloudEntities.size(), 2u);
  EXPECT_EQ(controller->list_currentCloudEntities[0]->transform().parent()->name(), "CloudHead");
  EXPECT_EQ(controller->list_currentCloudEntities[1]->transform().parent()->name(), "CloudLeg");
  EXPECT_EQ(controller->list_currentCloudEntities[0]->transform().localScale.x, hat->scaleForCloud);
  EXPECT_TRUE(log.Contains("posInCloud CloudHead"));
  EXPECT_EQ(
      engine::FindObjectsByName("Hat_red(Clone)", engine::FindObjectsInactive::Include).size(), 1u)
      << "the single copy is gone";
}

}  // namespace
}  // namespace Bomsel::StoryTests
