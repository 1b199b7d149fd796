#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>

#include "engine/input.h"
#include "engine/io/preferences.h"
#include "engine/log.h"
#include "engine/objects/scene.h"
#include "tests/story/dressup_fixture.h"
#include "tests/support/temporary_folder.h"

namespace Bomsel::StoryTests {
namespace {

// A later scene's script: it dresses the wearer from the store when the scene starts.
class Redress : public engine::Component {
 public:
  bool body = true, head = true, hands = false, legs = false;

 protected:
  void Start() override {
    gameObject().GetComponent<EntityPlayer>()->LoadPlayerEntity(body, head, hands, legs);
  }
};

// Two scenes over one data folder: "Dressing" with Tamsi and the yellow dress on the shelf, and
// "Street", where Tamsi is dressed again from the store. Restart() stops the program (its quit
// path saves the store) and starts a fresh engine over the same folder.
class OutfitTest : public DressUpTest {
 protected:
  void SetUp() override {
    options.data_folder = folder_.path();
    DressUpTest::SetUp();
    engine().scenes().Register("Dressing", 2, [](engine::Scene&) {
      MakeWearer("Tamsi", {0, 0}, PlayerType::tAmsi);
      MakeItem("Scene7/Body/Dress_yellow", {5, 0});
    });
    engine().scenes().Register("Street", 3, [this](engine::Scene&) {
      EntityPlayer* tamsi = MakeWearer("Tamsi", {1, 0}, PlayerType::tAmsi);
      auto* redress = tamsi->gameObject().AddComponent<Redress>();
      redress->hands = redress->legs = street_hands_and_legs_;
    });
  }
  void Restart() {
    engine().Quit();
    DressUpTest::TearDown();
    SetUp();
  }
  void Open(const char* scene) {
    engine().scenes().RequestLoad(scene);
    Tick(2);
  }
  static EntityPlayer* Tamsi() {
    return engine::GameObject::Find("Tamsi")->GetComponent<EntityPlayer>();
  }
  void DressTamsiInTheDressingRoom() {
    Open("Dressing");
    Tamsi()->PlaceCorrectEntity(engine::GameObject::Find("Dress_yellow")->GetComponent<Entity>());
    Tick(20);
  }

  engine::testing::TemporaryFolder folder_{"outfit"};
  bool street_hands_and_legs_ = false;
};

TEST_F(OutfitTest, AnOutfitSavedInOneSceneIsWornWhenTheNextStarts) {
  DressTamsiInTheDressingRoom();
  Open("Street");
  EntityPlayer* tamsi = Tamsi();
  EXPECT_EQ(tamsi->transform().position().x, 1) << "the street's own Tamsi";
  engine::GameObject* dress = Worn(tamsi, "Entity_body", "Dress_yellow");
  ASSERT_NE(dress, nullptr);
  EXPECT_EQ(tamsi->paramBody.currentEntityPart.get(), dress->GetComponent<Entity>());
  EXPECT_FALSE(Anchor(tamsi, "a_0006")->gameObject().activeSelf());
  EXPECT_TRUE(Anchor(tamsi, "BodyNaked")->gameObject().activeSelf());
  EXPECT_EQ(log.Count("CANT LOAD ENTITY"), 1) << "no head was saved";
  EXPECT_TRUE(log.Contains("name   "));
}

TEST_F(OutfitTest, AnOutfitOutlivesARestartOfTheProgram) {
  DressTamsiInTheDressingRoom();
  Restart();
  Open("Street");
  EXPECT_NE(Worn(Tamsi(), "Entity_body", "Dress_yellow"), nullptr);
}

// Nothing quits: the outfit is on disk as soon as the frame after the choice has run.
TEST_F(OutfitTest, AChosenOutfitIsOnDiskAtTheNextFrame) {
  Open("Dressing");
  Tamsi()->PlaceCorrectEntity(engine::GameObject::Find("Dress_yellow")->GetComponent<Entity>());
  Tick();
  const std::unique_ptr<engine::Preferences> on_disk = engine::Preferences::Open(folder_.path());
  EXPECT_EQ(on_disk->GetString("tAmsiBody"), "Dress_yellow");
}

TEST_F(OutfitTest, PartsNeverSavedStayAsTheyWere) {
  street_hands_and_legs_ = true;
  DressTamsiInTheDressingRoom();
  log.Clear();
  Open("Street");
  EntityPlayer* tamsi = Tamsi();
  EXPECT_EQ(log.Count("CANT LOAD ENTITY"), 3) << "head, hands and legs";
  EXPECT_EQ(Anchor(tamsi, "Entity_hand")->childCount(), 0);
  EXPECT_EQ(Anchor(tamsi, "Entity_leg1")->childCount(), 0);
  EXPECT_TRUE(Anchor(tamsi, "a_0001")->gameObject().activeSelf());
  EXPECT_TRUE(log.Entries(engine::LogLevel::Warning).empty());
}

// A stored outfit that is no outfit: the character keeps its defaults, the reload's own line and
// one warning after it say so, and nothing of the store changes.
TEST_F(OutfitTest, AStoredOutfitThatNamesNoItemKeepsTheDefaults) {
  const std::function<void(engine::Preferences&)> faults[] = {
      [](engine::Preferences& p) { p.SetString("tAmsiBody", "Dress_gone"); },
      [](engine::Preferences& p) { p.SetInt("tAmsiBody", 4); },
      [](engine::Preferences& p) { p.SetString("tAmsiBody", ""); },
      [](engine::Preferences& p) { p.SetString("tAmsiBody", "../Head/Hat_red"); },
  };
  for (const auto& fault : faults) {
    prefs().DeleteAll();
    prefs().SetString("ferloBody", "Shirt_green");
    prefs().SetString("tAmsiHead", "Hat_red");
    fault(prefs());
    const std::string stored = prefs().GetString("tAmsiBody");
    const int saves = prefs().save_count();
    log.Clear();
    Open("Street");

    EntityPlayer* tamsi = Tamsi();
    EXPECT_EQ(Anchor(tamsi, "Entity_body")->childCount(), 0) << stored;
    EXPECT_TRUE(Anchor(tamsi, "a_0006")->gameObject().activeSelf());
    EXPECT_NE(Worn(tamsi, "Entity_head", "Hat_red"), nullptr) << "the head is dressed";
    // The line every missing item gives, then what was stored.
    const auto entries = log.Entries();
    const auto cant = std::find_if(entries.begin(), entries.end(), [](const engine::LogEntry& e) {
      return e.message == "CANT LOAD ENTITY";
    });
    ASSERT_NE(cant, entries.end()) << stored;
    EXPECT_EQ(cant->level, engine::LogLevel::Info);
    const auto warnings = log.Entries(engine::LogLevel::Warning);
    ASSERT_EQ(warnings.size(), 1u) << stored;
    EXPECT_NE(warnings[0].message.find("tAmsiBody"), std::string::npos);
    ASSERT_NE(cant + 1, entries.end());
    EXPECT_EQ(cant[1].message, warnings[0].message) << "the detail comes second";
    EXPECT_EQ(prefs().GetString("tAmsiBody"), stored);
    EXPECT_TRUE(prefs().HasKey("tAmsiBody"));
    EXPECT_EQ(prefs().GetString("ferloBody"), "Shirt_green");
    EXPECT_EQ(prefs().save_count(), saves);
  }
}

class OutfitKeyTest : public DressUpTest, public ::testing::WithParamInterface<bool> {
 protected:
  void SetUp() override {
    options.development = GetParam();
    DressUpTest::SetUp();
  }
};

// The developer's key A dresses the wearer again from the store, only in a development build;
// each press adds new copies over what is worn.
TEST_P(OutfitKeyTest, KeyAReloadsAllFourPartsInADevelopmentBuild) {
  prefs().SetString("tAmsiHead", "Hat_red");
  EntityPlayer* tamsi = MakeWearer("Tamsi", {0, 0}, PlayerType::tAmsi);
  Tick();
  for (int press = 0; press < 2; ++press) {
    engine::Input::Current().PressKey(engine::KeyCode::A);
    Tick(2);
  }
  EXPECT_EQ(Anchor(tamsi, "Entity_head")->childCount(), GetParam() ? 2 : 0);
}

INSTANTIATE_TEST_SUITE_P(DevelopmentOrPlayer, OutfitKeyTest, ::testing::Bool());

}  // namespace
}  // namespace Bomsel::StoryTests
