// The frame's drawing phase: open targets draw after LateUpdate and before end-of-frame waits.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/draw_targets.h"
#include "engine/time/routine.h"
#include "tests/support/engine_fixture.h"

namespace engine::testing {
namespace {

using ::testing::ElementsAre;

class NotingTarget : public DrawTarget {
 public:
  NotingTarget(Journal* journal, std::string label) : journal_(journal), label_(std::move(label)) {}
  // Notes the draw before closing, so the journal shows the frame in which the target left.
  // Closing happens while the engine is going through its open targets, which has to be allowed.
  void DrawFrame() override {
    journal_->push_back(label_ + ".Draw");
    if (close_while_drawing)
      close_while_drawing->Close(*this);
  }
  DrawTargets* close_while_drawing = nullptr;

 private:
  Journal* journal_;
  std::string label_;
};

class EndOfFrameNoter : public Component {
 public:
  explicit EndOfFrameNoter(Journal* journal) : journal_(journal) {}
  void LateUpdate() override { journal_->push_back("LateUpdate"); }
  // The routine notes the frame's end once only, so "EndOfFrame" is missing from the second frame.
  void Start() override { StartCoroutine(AtTheEnd()); }

 private:
  Routine AtTheEnd() {
    co_yield WaitForEndOfFrame();
    journal_->push_back("EndOfFrame");
  }
  Journal* journal_;
};

TEST_F(EngineTest, OpenTargetsDrawEachFrameBetweenLateUpdateAndTheFramesEnd) {
  GameObject::Create("Noter")->AddComponent<EndOfFrameNoter>(&journal_);
  NotingTarget first(&journal_, "first");
  engine_.drawTargets().Open(first);
  {
    NotingTarget second(&journal_, "second");
    engine_.drawTargets().Open(second);
    engine_.drawTargets().Open(second);  // once only
    Tick();
  }  // a target that goes closes itself
  Tick();
  EXPECT_THAT(journal_, ElementsAre("LateUpdate", "first.Draw", "second.Draw", "EndOfFrame",
                                    "LateUpdate", "first.Draw"));

  journal_.clear();
  first.close_while_drawing = &engine_.drawTargets();
  // In the first of these two frames the target draws and closes itself; in the second only
  // LateUpdate is left.
  Tick(2);
  EXPECT_THAT(journal_, ElementsAre("LateUpdate", "first.Draw", "LateUpdate"));
  EXPECT_TRUE(engine_.drawTargets().empty());
}

TEST(DrawTargets, ATargetOutlivesTheEngineItWasOpenOnAndOpensOnTheNext) {
  Journal journal;
  // Declared before both engines, so it is also destroyed after them: its own closing at the end
  // must cope with an engine that is already gone.
  NotingTarget target(&journal, "target");
  {
    Engine engine;
    // No frame runs on this engine, so the single draw expected below comes from the next one.
    engine.drawTargets().Open(target);
  }
  Engine engine;
  engine.scenes().Register("Test", 0, nullptr);
  engine.Boot("Test");
  engine.drawTargets().Open(target);
  engine.Tick(0.1);
  EXPECT_THAT(journal, ElementsAre("target.Draw"));
}

}  // namespace
}  // namespace engine::testing
