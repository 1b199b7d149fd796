// The strip's movers: how many copies of a cell fill a mask, when and how far a cell wraps, and
// the spinner's turn, on small rectangles of a canvas.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engagement/promo/movable_object.h"
#include "engine/device.h"
#include "engine/objects/game_object.h"
#include "engine/objects/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/screen_rect.h"
#include "tests/engagement/engagement_fixture.h"

namespace Kelvo::EngagementTests {
namespace {

using PromoPlugin::Directions;
using PromoPlugin::MovableObject;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Notes every cell that is made or wraps.
class RecordingMover : public MovableObject {
 public:
  std::vector<int> repositioned;

 protected:
  void ItemRepositioned(int index) override { repositioned.push_back(index); }
};

engine::RectTransform* Rect(engine::GameObject& parent, const char* name, engine::Rect r) {
  engine::GameObject* go = engine::GameObject::Create(name, engine::TransformKind::Rect);
  go->transform().SetParent(&parent.transform(), false);
  engine::RectTransform* rect = go->rectTransform();
  rect->anchorMin = rect->anchorMax = {0, 0};
  rect->pivot = {0.5f, 0.5f};
  rect->anchoredPosition = {r.x + r.width / 2, r.y + r.height / 2};
  rect->sizeDelta = {r.width, r.height};
  return rect;
}

class MoverTest : public EngagementTest {
 protected:
  // A mask of `mask` pixels with a cell of `cell` pixels in it, and a mover of both, not started
  // yet: its start (the copies) runs on the next frame.
  RecordingMover* Place(Directions direction, engine::Vector2 mask, engine::Vector2 cell) {
    Start();
    canvas_ = engine::GameObject::Create("Canvas", engine::TransformKind::Rect);
    canvas_->AddComponent<engine::Canvas>();
    mask_ = Rect(*canvas_, "Mask", {100, 100, mask.x, mask.y});
    cell_ = Rect(mask_->gameObject(), "Cell", {0, 0, cell.x, cell.y});
    auto* mover = canvas_->AddComponent<RecordingMover>();
    mover->direction = direction;
    mover->obj = cell_;
    mover->mask = mask_;
    return mover;
  }
  // The same, started.
  RecordingMover* Make(Directions direction, engine::Vector2 mask, engine::Vector2 cell) {
    RecordingMover* mover = Place(direction, mask, cell);
    Tick(1, 1.0 / 60);
    return mover;
  }
  static engine::Rect At(const engine::RectTransform* rect) { return engine::ScreenRectOf(*rect); }

  engine::GameObject* canvas_ = nullptr;
  engine::RectTransform* mask_ = nullptr;
  engine::RectTransform* cell_ = nullptr;
};

TEST_F(MoverTest, CopiesFillTheMaskFromItsRightEdgeAndAWrappingCellJumpsBackARowLength) {
  RecordingMover* mover = Make(Directions::Horizontal, {500, 80}, {200, 80});
  // ceil((500 - 100) / 200) = 2 copies: three cells, the first flush with the mask's right edge.
  ASSERT_EQ(mover->items_to_move.size(), 3u);
  EXPECT_THAT(mover->repositioned, ElementsAre(0, 1, 2));
  EXPECT_EQ(At(mover->items_to_move[0].get()).x, 400);
  EXPECT_EQ(At(mover->items_to_move[1].get()).x, 200);
  EXPECT_EQ(At(mover->items_to_move[2].get()).x, 0);
  EXPECT_EQ(mover->items_to_move[1]->gameObject().name(), "Cell(Clone)");

  // Moving right: the first cell is still partly in view at 599 and leaves at 601.
  mover->repositioned.clear();
  mover->SetSpeed(99);
  Tick(1, 1.0 / 60);
  mover->SetSpeed(100);
  Tick(1, 1.0 / 60);
  EXPECT_THAT(mover->repositioned, IsEmpty());
  EXPECT_EQ(At(mover->items_to_move[0].get()).x, 599);
  mover->SetSpeed(2);
  Tick(1, 1.0 / 60);
  EXPECT_THAT(mover->repositioned, ElementsAre(0));
  EXPECT_EQ(At(mover->items_to_move[0].get()).x, 601 - 600);
}

TEST_F(MoverTest, MovingTheOtherWayWrapsAtTheOtherEdgeAndVerticalRowsRunDownFromTheTop) {
  RecordingMover* row = Make(Directions::Horizontal, {500, 80}, {200, 80});
  row->repositioned.clear();
  row->acceleration = 2;
  row->SetSpeed(-50.5f);  // 101 pixels a frame to the left
  Tick(1, 1.0 / 60);
  EXPECT_THAT(row->repositioned, ElementsAre(2));
  EXPECT_EQ(At(row->items_to_move[2].get()).x, -101 + 600);

  TearDown();
  RecordingMover* column = Make(Directions::Vertical, {80, 300}, {80, 100});
  // ceil((300 - 50) / 100) = 3 copies, from the mask's top down.
  ASSERT_EQ(column->items_to_move.size(), 4u);
  EXPECT_EQ(At(column->items_to_move[0].get()).y, 300);
  EXPECT_EQ(At(column->items_to_move[3].get()).y, 0);
  column->repositioned.clear();
  column->SetSpeed(101);
  Tick(1, 1.0 / 60);
  EXPECT_THAT(column->repositioned, ElementsAre(0));
  EXPECT_EQ(At(column->items_to_move[0].get()).y, 401 - 400);
}

struct CopiesCase {
  friend void PrintTo(const CopiesCase& c, std::ostream* os) { *os << c.name; }
  const char* name;
  engine::Vector2 mask;
  engine::Vector2 cell;
  size_t cells;
};

class CopiesTest : public MoverTest, public ::testing::WithParamInterface<CopiesCase> {};

TEST_P(CopiesTest, FillTheMask) {
  RecordingMover* mover = Make(Directions::Horizontal, GetParam().mask, GetParam().cell);
  EXPECT_EQ(mover->items_to_move.size(), GetParam().cells);
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, CopiesTest,
    ::testing::Values(CopiesCase{"CellAsLongAsTheMask", {300, 80}, {300, 80}, 2},
                      CopiesCase{"CellLongerThanTheMask", {300, 80}, {900, 80}, 2},
                      CopiesCase{"CellOfNoSize", {300, 80}, {0, 80}, 2},
                      CopiesCase{"ManySmallCells", {1000, 80}, {100, 80}, 11}),
    [](const auto& info) { return std::string(info.param.name); });

// The template may stand at any depth; the row lies in the plane of the user interface.
TEST_F(MoverTest, TheCellAndItsCopiesLieAtWorldDepthZero) {
  RecordingMover* mover = Place(Directions::Horizontal, {500, 80}, {200, 80});
  mask_->localPosition = {0, 0, -3};
  cell_->localPosition = {4, 2, 7.5f};
  Tick(1, 1.0 / 60);
  ASSERT_EQ(mover->items_to_move.size(), 3u);
  for (const auto& cell : mover->items_to_move) {
    EXPECT_FLOAT_EQ(cell->position().z, 0);
    EXPECT_FLOAT_EQ(cell->position().x, 4) << "only the depth changes";
  }
  EXPECT_EQ(At(mover->items_to_move[0].get()).x, 400) << "laid out as before";
}

// A scale above the strip is no unit of its own: the start, the step between copies, a frame's
// move and the jump back are all layout pixels, as the rectangles are drawn and tapped.
TEST_F(MoverTest, AScaleAboveTheMaskChangesNoneOfTheOffsets) {
  RecordingMover* mover = Place(Directions::Horizontal, {500, 80}, {200, 80});
  canvas_->transform().localScale = {2, 0.5f, 1};
  cell_->localScale = {1.5f, 1.5f, 1};
  Tick(1, 1.0 / 60);
  ASSERT_EQ(mover->items_to_move.size(), 3u);
  EXPECT_EQ(At(mover->items_to_move[0].get()).x, 400);
  EXPECT_EQ(At(mover->items_to_move[1].get()).x, 200);
  EXPECT_EQ(At(mover->items_to_move[2].get()).x, 0);
  mover->repositioned.clear();
  mover->SetSpeed(101);
  Tick(2, 1.0 / 60);
  EXPECT_THAT(mover->repositioned, ElementsAre(0));
  EXPECT_EQ(At(mover->items_to_move[0].get()).x, 602 - 600);
  EXPECT_EQ(At(mover->items_to_move[1].get()).x, 402);
}

// A mover keeps what it measured (the mask, the cell's size, the row's parent) from frame to frame.
// After each kind of change that may move what it measured, a row that keeps it moves and wraps
// exactly as a row beside a rectangle written every frame, which never finds its measure kept
// and measures all anew each frame.
enum class Change {
  MaskMoved,
  MaskResized,
  CellResized,
  ScreenResized,
  MaskReparented,
  CanvasToWorldSpace
};

struct KeptCase {
  friend void PrintTo(const KeptCase& c, std::ostream* os) { *os << c.name; }
  const char* name;
  Change change;
};

// Writes its own rectangle every frame.
class Churn : public engine::Component {
 protected:
  void Update() override {
    engine::RectTransform* rect = gameObject().rectTransform();
    rect->anchoredPosition.x = rect->anchoredPosition.x == 0 ? 1 : 0;
  }
};

class KeptMeasureTest : public MoverTest, public ::testing::WithParamInterface<KeptCase> {
 protected:
  // The screen rectangles of every cell and the cells wrapped, frame by frame, before and after
  // the change.
  struct Run {
    std::vector<std::vector<float>> rects;
    std::vector<int> wrapped;
  };

  Run Play(bool churn) {
    RecordingMover* mover = Place(Directions::Horizontal, {500, 80}, {200, 80});
    // The mask from the middle of the canvas, so that a new size of it moves the mask, and the
    // row in a parent of its own from the corner, so that what moves the mask does not move the
    // row with it.
    mask_->anchorMin = mask_->anchorMax = {0.5f, 0.5f};
    cell_->transform().SetParent(&Rect(*canvas_, "Row", {100, 100, 500, 80})->transform(), false);
    if (churn)
      Rect(*canvas_, "Churn", {0, 0, 10, 10})->gameObject().AddComponent<Churn>();
    Tick(1, 1.0 / 60);
    mover->repositioned.clear();
    // Slow enough that the first cell wraps only after the change: a wrap has the next frame
    // measure anew whatever changed.
    mover->SetSpeed(11);
    Run run;
    for (int frame = 0; frame < 60; ++frame) {
      if (frame == 5)
        Apply(GetParam().change);
      Tick(1, 1.0 / 60);
      std::vector<float>& rects = run.rects.emplace_back();
      for (const auto& cell : mover->items_to_move) {
        const engine::Rect r = At(cell.get());
        rects.insert(rects.end(), {r.x, r.y, r.width, r.height});
      }
    }
    run.wrapped = mover->repositioned;
    TearDown();
    return run;
  }

  void Apply(Change change) {
    switch (change) {
      case Change::MaskMoved:
        mask_->anchoredPosition.x += 37;
        break;
      case Change::MaskResized:
        mask_->sizeDelta.x -= 120;
        break;
      case Change::CellResized:
        cell_->sizeDelta.x += 50;
        break;
      case Change::ScreenResized:
        engine::Screen::SetResolution(engine::Screen::width() - 300,
                                      engine::Screen::height() + 100);
        break;
      case Change::MaskReparented:
        mask_->transform().SetParent(&Rect(*canvas_, "Frame", {60, 40, 800, 200})->transform(),
                                     false);
        break;
      case Change::CanvasToWorldSpace:
        canvas_->GetComponent<engine::Canvas>()->renderMode = engine::RenderMode::WorldSpace;
        break;
    }
  }
};

TEST_P(KeptMeasureTest, TheRowMovesAsOneMeasuredAnewEachFrame) {
  const Run kept = Play(false);
  const Run fresh = Play(true);
  ASSERT_EQ(kept.rects.size(), fresh.rects.size());
  for (size_t frame = 0; frame < kept.rects.size(); ++frame)
    EXPECT_EQ(kept.rects[frame], fresh.rects[frame]) << "frame " << frame;
  EXPECT_EQ(kept.wrapped, fresh.wrapped);
  EXPECT_THAT(kept.wrapped, ::testing::Not(IsEmpty()));
}

INSTANTIATE_TEST_SUITE_P(Changes, KeptMeasureTest,
                         ::testing::Values(KeptCase{"MaskMoved", Change::MaskMoved},
                                           KeptCase{"MaskResized", Change::MaskResized},
                                           KeptCase{"CellResized", Change::CellResized},
                                           KeptCase{"ScreenResized", Change::ScreenResized},
                                           KeptCase{"MaskReparented", Change::MaskReparented},
                                           KeptCase{"CanvasToWorldSpace",
                                                    Change::CanvasToWorldSpace}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MoverTest, AtSpeedZeroNothingMovesOrWraps) {
  RecordingMover* mover = Make(Directions::Horizontal, {500, 80}, {200, 80});
  mover->repositioned.clear();
  const engine::Rect before = At(mover->items_to_move[0].get());
  Tick(100, 1.0 / 60);
  EXPECT_EQ(At(mover->items_to_move[0].get()).x, before.x);
  EXPECT_THAT(mover->repositioned, IsEmpty());
}

TEST_F(MoverTest, TheSpinnerTurnsByItsSpeedTimesItsAccelerationAFrame) {
  Start();
  engine::GameObject* canvas = engine::GameObject::Create("Canvas", engine::TransformKind::Rect);
  engine::World::Current().BeginConstruction();
  auto* star = Rect(*canvas, "Star", {0, 0, 50, 50})
                   ->gameObject()
                   .AddComponent<PromoPlugin::RotatableObject>();
  star->speed = 2;
  star->acceleration = 1.5f;
  engine::World::Current().EndConstruction();
  Tick(10, 1.0 / 60);
  EXPECT_NEAR(star->transform().localEulerAngles.z, 30, 1e-3);
  star->SetSpeed(0);
  Tick(10, 1.0 / 60);
  EXPECT_NEAR(star->transform().localEulerAngles.z, 30, 1e-3);
  // Across a whole turn, either way, the angle reads back into [0, 360) as the product of the two
  // turns reads; a spinner tilted out of the screen's plane still turns about its own z.
  struct Case {
    engine::Vector3 from;
    float speed;
    engine::Vector3 to;
  };
  star->acceleration = 1;
  for (const Case& c :
       {Case{{0, 0, 359.5f}, 1, {0, 0, 0.5f}}, Case{{0, 0, 0.25f}, -1, {0, 0, 359.25f}},
        Case{{0, 0, 359}, 1, {0, 0, 0}}, Case{{30, 0, 10}, 5, {30, 0, 15}}}) {
    star->transform().localEulerAngles = c.from;
    star->SetSpeed(c.speed);
    Tick(1, 1.0 / 60);
    const engine::Vector3 at = star->transform().localEulerAngles;
    EXPECT_NEAR(at.x, c.to.x, 1e-3);
    EXPECT_NEAR(at.y, c.to.y, 1e-3);
    EXPECT_NEAR(at.z, c.to.z, 1e-3) << "from " << c.from.z << " by " << c.speed;
  }

  // Without a rectangle there is nothing to turn: the spinner switches itself off.
  auto* loose = engine::GameObject::Create("Loose")->AddComponent<PromoPlugin::RotatableObject>();
  EXPECT_FALSE(loose->enabled());
}

}  // namespace
}  // namespace Kelvo::EngagementTests
