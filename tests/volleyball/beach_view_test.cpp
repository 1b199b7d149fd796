// The beach as the game builds it (content/scene11_valley_ball_layout.cpp), painted off-screen at
// the moments a child must read something.
#include <gtest/gtest.h>

#include "content/scene11_valley_ball_layout.h"
#include "engine/objects/game_object.h"
#include "engine/objects/text_mesh.h"
#include "tests/framework/audio/audio_fixture.h"
#include "tests/support/painted_frame.h"

namespace volleyball::tests {
namespace {

class BeachViewTest : public Kelvo::AudioTests::AudioTest {
 protected:
  void SetUp() override {
    options.random_seed = 4;
    AudioTest::SetUp();
    UsePackagedClips();
    engine().scenes().Register("Scene11ValleyBall", 7, content::BuildScene11ValleyBall);
    engine().scenes().LoadNow("Scene11ValleyBall");
  }
};

// Each digit of the countdown lies over the sea, clear of the white net.
TEST_F(BeachViewTest, TheCountdownsDigitsStandClearOfTheNet) {
  const auto* countdown =
      engine::GameObject::Find("CountdownText")->GetComponent<engine::TextMesh>();
  for (const char* digit : {"3", "2", "1"}) {
    SCOPED_TRACE(digit);
    for (int frame = 0; frame < 100 && countdown->text != digit; ++frame)
      Tick();
    ASSERT_EQ(countdown->text, digit);
    const engine::testing::PaintedFrame frame;
    const engine::DrawItem* shown = frame.Item(digit);
    const engine::DrawItem* net = frame.Item("Net");
    ASSERT_NE(shown, nullptr);
    ASSERT_NE(net, nullptr);
    EXPECT_FALSE(engine::testing::Overlap(engine::testing::InkOf(*shown), net->rect));
  }
}

}  // namespace
}  // namespace volleyball::tests
