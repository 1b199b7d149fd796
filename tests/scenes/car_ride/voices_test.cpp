// The car ride's voice sets and voice manager: choosing and finding a set, the device language,
// the queue player, and a line that a set does not have.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "scenes/car_ride/ride_voice.h"
#include "tests/scenes/car_ride/car_ride_fixture.h"

namespace Bomsel::CarRideTests {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

using VoicesTest = CarRideTest;

// One mark stands for no source, a stopped source and a source without a clip, so a test can
// compare names without checking for null.
std::string Playing(const engine::AudioSource* source) {
  return source && source->isPlaying() && source->clip() ? source->clip()->name() : "-";
}

TEST_F(VoicesTest, ChangingTheLanguageSelectsTheFirstSetAndFindingOneSelectsNothing) {
  C_Sound* sound = MakeVoices({Language::ENG, Language::FRA});
  // The second French set goes to the end of the list, so the search from the front must meet the
  // other one first.
  C_Lang* second_french = MakeSet(sound->gameObject(), Language::FRA);
  sound->ml_lang.push_back(second_french);
  C_Lang* english = sound->ml_lang[0].get();
  C_Lang* french = sound->ml_lang[1].get();

  EXPECT_EQ(sound->f_ChangeLang(Language::FRA), french) << "the first of two French sets";
  EXPECT_EQ(sound->m_currentLang.get(), french);
  EXPECT_EQ(sound->f_FindLang(Language::ENG), english);
  EXPECT_EQ(sound->m_currentLang.get(), french) << "finding a set leaves the current one";

  // A language without a set clears the current set. The French one chosen before does not stay in
  // use.
  EXPECT_EQ(sound->f_ChangeLang(Language::RUS), nullptr);
  EXPECT_FALSE(sound->m_currentLang) << "no Russian set: no current set either";
  EXPECT_TRUE(log_.Contains("C_Sound: no voice set for RUS"));
}

TEST_F(VoicesTest, TheDeviceLanguageMapsToTheRidesFive) {
  // Three device languages share the Russian set, and those without a set of their own, such as
  // German, fall back to English.
  const struct {
    const char* device;
    Language ride;
  } cases[] = {
      {"English", Language::ENG},    {"Russian", Language::RUS}, {"Ukrainian", Language::RUS},
      {"Belarusian", Language::RUS}, {"French", Language::FRA},  {"Portuguese", Language::PORT},
      {"Spanish", Language::ISP},    {"German", Language::ENG},  {"Chinese", Language::ENG}};
  for (const auto& c : cases) {
    // The language is read from the device at each call, so changing it here is enough.
    engine_.device().system_language = c.device;
    EXPECT_EQ(C_Sound::f_GetLang(), c.ride) << c.device;
  }
}

TEST_F(VoicesTest, TheQueuePlaysItsLinesInTurnAndEmptiesASecondAfterTheLast) {
  C_Sound* sound = MakeVoices();
  sound->f_ChangeLang(Language::ENG);
  Tick();
  sound->f_Game5_Start();  // teacher line 19, 2 s long
  Tick();
  EXPECT_EQ(Playing(sound->mh_audioAction.get()), "langEn-t19");
  // With the frame above this makes 2 s, the length of the line, so the source has just gone
  // silent while the queue still holds its entry.
  Tick(19);
  EXPECT_EQ(Playing(sound->mh_audioAction.get()), "-");
  EXPECT_EQ(sound->ml_audioPull.size(), 1u) << "the queue waits 1 s after its last line";
  Tick(10);
  EXPECT_TRUE(sound->ml_audioPull.empty());
}

TEST_F(VoicesTest, ARightAnswerDuringARunningQueueQueuesBehindItAndStartsASecondPlayer) {
  C_Sound* sound = MakeVoices();
  sound->f_ChangeLang(Language::ENG);
  sound->f_Game2_Start();  // teacher line 10
  // One second in, the first line is still playing, so the answer arrives while the queue is busy.
  Tick(10);
  sound->f_RightAnswer();  // a line of 3..6, then line 8
  // The test stops here if the queue is shorter, because the next lines index into it.
  ASSERT_EQ(sound->ml_audioPull.size(), 3u);
  EXPECT_EQ(sound->ml_audioPull[0]->name(), "langEn-t10");
  EXPECT_THAT(sound->ml_audioPull[1]->name(), testing::MatchesRegex("langEn-t[3-6]"));
  EXPECT_EQ(sound->ml_audioPull[2]->name(), "langEn-t8");
  // The second player starts from the front of the same queue on the same source.
  EXPECT_EQ(Playing(sound->mh_audioAction.get()), "langEn-t10");
  Tick(20);  // 3 s after the first start: the first player is on its second line
  EXPECT_EQ(Playing(sound->mh_audioAction.get()), sound->ml_audioPull[1]->name());
}

TEST_F(VoicesTest, StoppingTheSoundStopsEveryPlayerByName) {
  C_Sound* sound = MakeVoices();
  sound->f_ChangeLang(Language::ENG);
  sound->f_Game1_Start();
  // Two players now share one queue and one source. Stopping only one would let the other go on
  // with the next line.
  sound->f_WrongAnswer();  // a second player, not stopped first
  Tick(5);
  sound->f_StopSound();
  EXPECT_TRUE(sound->ml_audioPull.empty());
  EXPECT_EQ(Playing(sound->mh_audioAction.get()), "-");
  // Six seconds give a player that was left over time to reach its next step and be heard.
  Tick(60);
  EXPECT_EQ(Playing(sound->mh_audioAction.get()), "-") << "no player is left to go on";
}

TEST_F(VoicesTest, WithVoicesNotAllowedNothingPlaysAndTheQueueEmptiesAfterASecond) {
  C_Sound* sound = MakeVoices();
  sound->f_ChangeLang(Language::ENG);
  sound->ml_audioAct2 = {Clip("act2")};
  sound->ml_audioGame = {Clip("game")};
  // The call switches between allowed and not allowed, so the second call further down turns the
  // voices on again.
  sound->f_ChangeSound();
  ASSERT_FALSE(sound->m_soundOn);
  sound->f_PlayA2(0);
  sound->f_PlayAG(0);
  sound->f_Game5_Start();
  Tick();
  EXPECT_EQ(Playing(sound->mh_audioAction2.get()), "-");
  EXPECT_EQ(Playing(sound->mh_audioGame.get()), "-");
  EXPECT_EQ(Playing(sound->mh_audioAction.get()), "-");
  // Together with the frame above this is 1 s: a line that is not played takes no time, and only
  // the wait after the last line remains.
  Tick(9);
  EXPECT_TRUE(sound->ml_audioPull.empty());

  sound->f_ChangeSound();
  sound->f_PlayA2(0);
  Tick();
  EXPECT_EQ(Playing(sound->mh_audioAction2.get()), "act2");
}

TEST_F(VoicesTest, ALineTheSetLacksIsNoClipAndOneLogLine) {
  C_Sound* sound = MakeVoices();
  engine::GameObject* short_set = engine::GameObject::Create("Short");
  C_Lang* five_lines = MakeSet(*short_set, Language::RUS, 5, 0);
  sound->ml_lang.push_back(five_lines);
  sound->f_ChangeLang(Language::RUS);
  // The log is emptied so that the counts below cover only the calls that follow.
  log_.Clear();

  sound->f_Game3_Start();  // a line of 12..13
  EXPECT_TRUE(sound->ml_audioPull.empty());
  EXPECT_EQ(log_.Count("has no line"), 1);
  // The line is drawn from 12 and 13, so the text is matched only up to their common first digit.
  EXPECT_THAT(log_.Entries().back().message, HasSubstr("RUS voice set has no line 1"));
  sound->f_Game3Choice();  // the girl's lines 3 and 4
  // Each of the two lines asked for logs its own entry.
  EXPECT_EQ(log_.Count("in ml_actionTamsi"), 2);
  Tick(20);

  // The drive's voices read the ride state's set the same way.
  c_MainScr* ride = MakeRide();
  ride->p_sound = five_lines;
  auto* source = ride->gameObject().AddComponent<engine::AudioSource>();
  log_.Clear();
  PlayRideVoice(source, 12);
  EXPECT_FALSE(source->isPlaying());
  EXPECT_EQ(log_.Count("has no line 12"), 1);
  // Without a set at all the result is again no clip, but the log names the ride state and not a
  // language.
  ride->p_sound.reset();
  EXPECT_EQ(RideVoice(3), nullptr);
  EXPECT_TRUE(log_.Contains("c_MainScr: no voice set for voice 3"));
}

TEST_F(VoicesTest, ASetsClickMakesItCurrent) {
  C_Sound* sound = MakeVoices({Language::ENG, Language::ISP});
  // The set passes its click on to the manager, whose current set changes without a call to
  // f_ChangeLang from the test.
  sound->ml_lang[1]->f_Click();
  EXPECT_EQ(sound->m_currentLang.get(), sound->ml_lang[1].get());
}

}  // namespace
}  // namespace Bomsel::CarRideTests
