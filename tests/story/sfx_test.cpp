/*
 * Checks the static effect player: single effects, named loops and the notices both raise. The
 * fixture writes started and finished notices into one list, so their order can be compared as
 * well as their number. Loops are kept in SFX::list_loops, which holds one entry per name from
 * PlayLoop until StopLoop, the end of their scene or the disabling of an SFX component.
 */
#include "story/sound/sfx.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/objects/game_object.h"
#include "story/toolkit/static_params.h"
#include "tests/story/story_fixture.h"

namespace Bomsel::StoryTests {
namespace {

class SfxTest : public StoryTest {
 protected:
  void SetUp() override {
    StoryTest::SetUp();
    AddClip("Кнопка нажималка", 0.5);
    AddClip("тележка едет", 1);
    SFX::OnSFXStarted += engine::Callback<SFX::SFXPlay>::FromLambda(
        [this](SoundTrack& track) { events.push_back("started " + track.clip()->name()); });
    SFX::OnSFXFinished += engine::Callback<SFX::SFXPlay>::FromLambda(
        [this](SoundTrack& track) { events.push_back("finished " + track.clip()->name()); });
  }

  std::vector<std::string> events;
};

TEST_F(SfxTest, AnEffectPlaysOnceOnItsOwnTrackWithBothNotices) {
  SFX::Play("Кнопка нажималка", 0.7f);
  engine::GameObject* holder = engine::GameObject::Find("[~SOUND]Кнопка нажималка");
  ASSERT_NE(holder, nullptr);
  EXPECT_FLOAT_EQ(holder->GetComponent<SoundTrack>()->volume(), 0.7f);
  EXPECT_EQ(events, (std::vector<std::string>{"started Кнопка нажималка"}));
  // The clip lasts 0.5 s, which is five frames, so the finished notice has to arrive with the last
  // of them.
  Tick(5);
  EXPECT_EQ(events,
            (std::vector<std::string>{"started Кнопка нажималка", "finished Кнопка нажималка"}));
}

TEST_F(SfxTest, WithEffectsOffOrAMissingClipNothingPlays) {
  SFX::Play("Nothing", 1);
  SFX::PlayLoop("Nothing", 1);
  // One message from Play and one from PlayLoop; neither leaves an entry or a notice behind, as
  // the checks below show.
  EXPECT_EQ(log.Count("LocalizationManager: Sound [Nothing] not found!"), 2);

  StaticParams::set_isSound(false);
  SFX::Play("Кнопка нажималка", 1);
  SFX::PlayLoop("тележка едет", 1);
  EXPECT_TRUE(events.empty());
  EXPECT_TRUE(SFX::list_loops.empty());
  EXPECT_EQ(engine::GameObject::Find("[~SOUND]Кнопка нажималка"), nullptr);
}

TEST_F(SfxTest, OneLoopPerNameUntilItIsStopped) {
  SFX::PlayLoop("тележка едет", 1);
  SFX::PlayLoop("тележка едет", 1);
  ASSERT_EQ(SFX::list_loops.size(), 1u);
  // The handle turns false once its track is gone, so it can be tested after the track's end where
  // a plain pointer could not.
  const engine::Handle<SoundTrack> first = SFX::list_loops[0].track;

  Tick(30);
  EXPECT_TRUE(first) << "a loop plays on past its clip's length";
  StaticParams::set_isSound(false);
  Tick();
  EXPECT_TRUE(first) << "switching effects off leaves a running loop alone";
  StaticParams::set_isSound(true);

  SFX::StopLoop("тележка едет");
  EXPECT_TRUE(SFX::list_loops.empty());
  SFX::PlayLoop("тележка едет", 1);
  ASSERT_EQ(SFX::list_loops.size(), 1u);
  EXPECT_NE(SFX::list_loops[0].track, first);
  // The second PlayLoop call adds no notice, because the name was already in the list. StopLoop
  // reports the end at once, before the new loop starts.
  EXPECT_EQ(events, (std::vector<std::string>{"started тележка едет", "finished тележка едет",
                                              "started тележка едет"}));
}

TEST_F(SfxTest, ALoopThatDiesWithItsSceneLeavesTheListSoItCanPlayAgain) {
  SFX::PlayLoop("тележка едет", 1);
  engine().scenes().LoadNow("Other");
  // The entry has to go with the track, or the name would still count as playing and the next
  // PlayLoop would do nothing.
  EXPECT_TRUE(SFX::list_loops.empty());
  SFX::PlayLoop("тележка едет", 1);
  EXPECT_EQ(SFX::list_loops.size(), 1u);
}

TEST_F(SfxTest, DisablingAnEffectsComponentStopsEveryLoop) {
  auto* sfx = engine::GameObject::Create("SFX")->AddComponent<SFX>();
  SFX::PlayLoop("тележка едет", 1);
  SFX::PlayLoop("Кнопка нажималка", 1);
  const engine::Handle<SoundTrack> cart = SFX::list_loops[0].track;
  sfx->set_enabled(false);
  EXPECT_TRUE(SFX::list_loops.empty());
  // The list empties at once, while the track itself is checked only after a frame.
  Tick();
  EXPECT_FALSE(cart);
  // Two loops with a started and a finished notice each.
  EXPECT_EQ(events.size(), 4u);
}

}  // namespace
}  // namespace Bomsel::StoryTests
