// The beach props: the crab's walk and cheers, the boat's crossings, the cloud curtain, the
// countdown and its pause, the waves, the sound calls' language suffix and the position helper.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "engine/device.h"
#include "engine/io/preferences.h"
#include "engine/objects/text_mesh.h"
#include "framework/localization/language.h"
#include "tests/volleyball/court_fixture.h"
#include "volleyball/props/c_boat.h"
#include "volleyball/props/c_cloud_effect.h"
#include "volleyball/props/c_krab.h"
#include "volleyball/props/c_sound_controller.h"
#include "volleyball/props/c_text_effect.h"
#include "volleyball/props/c_wave_activator.h"
#include "volleyball/props/pos_helper.h"

namespace volleyball::tests {
namespace {

class PropsTest : public CourtTest {
 protected:
  // The parent is set before the component is added, so the component joins an object that already
  // has its place in the tree. Both steps fall inside one construction bracket, so fields the
  // caller sets on the returned component come after the bracket has closed.
  template <class T>
  T* Build(const char* name, engine::GameObject* parent = nullptr) {
    engine::World::Current().BeginConstruction();
    engine::GameObject* object = engine::GameObject::Create(name);
    if (parent)
      object->transform().SetParent(&parent->transform(), false);
    T* component = object->AddComponent<T>();
    engine::World::Current().EndConstruction();
    return component;
  }
};

// The crab component sits on a child while the walk moves the parent, which is why each position
// here is read from the walker and each animator state from the crab's own object.
TEST_F(PropsTest, APointStopsTheCrabAndFourCheersSendItWalkingOn) {
  engine::GameObject* walker = engine::GameObject::Create("KrabWalker");
  engine::World::Current().BeginConstruction();
  engine::GameObject* object = engine::GameObject::Create("Krab");
  object->transform().SetParent(&walker->transform(), false);
  // The animator and its controller are in place before the crab component joins, and all of it
  // before the construction ends.
  object->AddComponent<engine::Animator>()->SetController("Volleyball/Krab");
  auto* crab = object->AddComponent<C_Krab>();
  engine::World::Current().EndConstruction();
  Tick(5);
  const engine::Vector3 walking = walker->transform().localPosition;
  EXPECT_FALSE(engine::Approximately(walking, {0, 0, 0}));
  crab->f_KrabGol();
  // Read right after the call with no frame between, so a single further step of the walk would
  // show in the comparison below.
  const engine::Vector3 stopped = walker->transform().localPosition;
  Tick(3);
  EXPECT_TRUE(engine::Approximately(walker->transform().localPosition, stopped));
  EXPECT_EQ(object->GetComponent<engine::Animator>()->currentStateName(), "cheer");
  // With the three frames above, 2.3 s have passed since the point, against 2 s of cheering, so
  // the crab is already back in its walk state.
  Tick(20);  // four cheers of 0.5 s, each ending in EndAnim
  EXPECT_EQ(crab->i, 0);
  EXPECT_EQ(object->GetComponent<engine::Animator>()->currentStateName(), "walk");
  Tick(3);
  EXPECT_FALSE(engine::Approximately(walker->transform().localPosition, stopped));
  // Its walks go between points of the sand's strip, so once there it stays within it.
  Tick(60);
  // The walker began at the origin, outside these bounds, so the check holds only once a walk has
  // carried it into the strip.
  const engine::Vector3 p = walker->transform().localPosition;
  EXPECT_TRUE(p.x >= -6 && p.x <= -3 && p.y >= -3.5f && p.y <= -2.3f) << p.x << ", " << p.y;
}

TEST_F(PropsTest, TheBoatSailsToItsRightEndFirstThenTurnsAndSailsBack) {
  engine::World::Current().BeginConstruction();
  engine::GameObject* object = engine::GameObject::Create("Boat");
  auto* boat = object->AddComponent<C_Boat>();
  // Side and bounds are set before the construction ends, so the boat has them before its first
  // frame.
  boat->side = C_Boat::Side::Right;
  boat->bounds = {.minX = -8, .maxX = 8};
  engine::World::Current().EndConstruction();
  // 240 frames of 0.1 s are 24 s: longer than the slowest leg of 23 s, yet short of two of the
  // quickest, 32 s. Exactly one turn has happened, whatever length the legs took.
  Tick(240);  // a leg takes 16 to 23 s
  EXPECT_EQ(boat->side, C_Boat::Side::Left);
  EXPECT_FLOAT_EQ(object->transform().localEulerAngles.y, 180);
  EXPECT_LT(object->transform().localPosition.x, 8);
}

TEST_F(PropsTest, TheCurtainOpensInTwoSecondsAndTheCountdownServesAfterThreePhrases) {
  auto* clouds = Build<C_CloudEffect>("Clouds");
  for (int i = 0; i < 3; ++i) {
    engine::GameObject* cloud = engine::GameObject::Create("Cloud");
    cloud->transform().SetParent(&clouds->transform(), false);
  }
  int opened = 0;
  // The lambda holds the local counter by reference, so the event must not fire after this test's
  // body has ended. Counting, rather than setting a flag, would also show a second completion.
  clouds->OnComplete += engine::Callback<void()>::FromLambda([&opened] { ++opened; });
  auto* text = Build<C_TextEffect>("CountdownText");
  text->gameObject().AddComponent<engine::TextMesh>();
  text->_phrazes = {"3", "2", "1"};
  int served = 0;
  text->OnComplete += engine::Callback<void()>::FromLambda([&served] { ++served; });
  Tick();
  clouds->f_Start();
  // 19 frames make 1.9 s, just short of the curtain's two seconds; the single frame after it
  // completes the opening.
  Tick(19);
  EXPECT_EQ(opened, 0);
  Tick();
  EXPECT_EQ(opened, 1);
  // Neighbouring clouds part in opposite directions, the first child to the left and the second to
  // the right.
  EXPECT_FLOAT_EQ(clouds->transform().children()[0]->localPosition.x, -15);
  EXPECT_FLOAT_EQ(clouds->transform().children()[1]->localPosition.x, 15);
  clouds->f_ReturnToStartPos();
  // No frame runs after the return call, so the clouds must be put back at once and not glide.
  EXPECT_FLOAT_EQ(clouds->transform().children()[1]->localPosition.x, 0);

  auto* mesh = text->gameObject().GetComponent<engine::TextMesh>();
  text->f_Start(3);
  EXPECT_EQ(mesh->text, "3");
  Tick(5);
  // The pause comes 0.5 s into the first phrase and lasts 2 s. The phrase's time keeps running
  // meanwhile, so after the release one frame is enough to reach "2", with no remaining half
  // second to wait.
  text->isPause = true;  // the phrase's second runs out, then the phrase holds
  Tick(20);
  EXPECT_EQ(mesh->text, "3");
  text->isPause = false;
  Tick();
  EXPECT_EQ(mesh->text, "2");
  // Two seconds cover the last two phrases at one second each, after which the completion fires
  // once and the text is emptied.
  Tick(20);
  EXPECT_EQ(served, 1);
  EXPECT_EQ(mesh->text, "");
  EXPECT_EQ(mesh->sortingLayerName, "UI");
}

TEST_F(PropsTest, WavesAppearOneAfterAnother) {
  engine::World::Current().BeginConstruction();
  auto* waves = engine::GameObject::Create("Waves")->AddComponent<C_WaveActivator>();
  for (int i = 0; i < 4; ++i) {
    engine::GameObject* wave = engine::GameObject::Create("Wave");
    // Each wave starts switched off, so one found active at the end was switched on by the
    // activator.
    wave->SetActive(false);
    waves->_waves.push_back(wave);
  }
  engine::World::Current().EndConstruction();
  // Four waves at 0.3 s at most need 1.2 s; 13 frames give 1.3 s, one frame to spare.
  Tick(13);  // at most 0.3 s each
  for (const auto& wave : waves->_waves)
    EXPECT_TRUE(wave->activeSelf());
}

// The language suffix comes from the device the first time and is kept under "Lang" with
// "FirstStart"; later starts read it back, whatever the device says. The play calls play nothing.
TEST_F(PropsTest, TheSoundSuffixIsTheDevicesOnceAndStoredForLaterStarts) {
  using Kelvo::Languages::Language;
  engine::DeviceState::Current().system_language = "Russian";
  C_SoundController::f_Init();
  EXPECT_EQ(C_SoundController::_lang, "ru");
  EXPECT_EQ(engine::Preferences::Current().GetInt("FirstStart"), 1);
  EXPECT_EQ(engine::Preferences::Current().GetString("Lang"), "ru");
  EXPECT_EQ(C_SoundController::f_ConvertStringToEnum(), Language::Russian);
  // The device now disagrees with the stored value, which tells the two calls apart: f_LangSufix
  // asks the device and gives "de", while f_Init goes by the preferences and gives "ru".
  engine::DeviceState::Current().system_language = "German";
  EXPECT_EQ(C_SoundController::f_LangSufix(), "de");
  C_SoundController::f_Init();
  EXPECT_EQ(C_SoundController::_lang, "ru") << "stored from the first start";

  // Several languages share "en", so the mapping can't be fully reversed. Spanish is "sp" here,
  // not the ISO code "es".
  const std::pair<Language, const char*> suffixes[] = {
      {Language::French, "fr"},    {Language::German, "de"},  {Language::Portuguese, "pt"},
      {Language::Russian, "ru"},   {Language::Spanish, "sp"}, {Language::English, "en"},
      {Language::Ukrainian, "en"}, {Language::None, "en"}};
  for (const auto& [language, suffix] : suffixes) {
    EXPECT_EQ(C_SoundController::f_ConvertEnumToString(language), suffix);
    // The conversion back takes no argument and reads this static, so the suffix has to be stored
    // first.
    C_SoundController::_lang = suffix;
    const Language back = C_SoundController::f_ConvertStringToEnum();
    // Spanish gives "sp" and comes back as Spanish, but Ukrainian gives "en" and comes back as
    // English, as None does.
    EXPECT_EQ(back, std::string(suffix) == "en" ? Language::English : language) << suffix;
  }
  // A suffix outside the table falls back to English.
  C_SoundController::_lang = "xx";
  EXPECT_EQ(C_SoundController::f_ConvertStringToEnum(), Language::English);

  C_SoundController::f_PlaySound("menu2");
  C_SoundController::f_PlaySoundLang("menu2");
  EXPECT_EQ(engine_.audio().clipHistory().TimesBegun("menu2"), 0);
}

TEST_F(PropsTest, ThePositionHelperPlacesItsObjectAndItsLaterCallDoesNothing) {
  auto* helper = engine::GameObject::Create("Helper")->AddComponent<PosHelper>();
  helper->SetInPos({2, 1, 0.5f}, 0.5f);
  EXPECT_EQ(helper->transform().position(), (engine::Vector3{2, 1, 0.5f}));
  // Six frames are 0.6 s, past the 0.5 s given to SetInPos, so the later call has had its turn and
  // the object must still be in place and active.
  Tick(6);
  EXPECT_EQ(helper->transform().position(), (engine::Vector3{2, 1, 0.5f}));
  EXPECT_TRUE(helper->gameObject().activeSelf());
  EXPECT_FALSE(helper->CloseTo({2, 1, 0.5f}));
}

}  // namespace
}  // namespace volleyball::tests
