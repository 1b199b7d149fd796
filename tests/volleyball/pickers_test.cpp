// The drag picker on the small court's camera: a press selects a piece at once, the held pointer
// drags it in the plane, the release lets it go; a second press within half a second is a
// double press, which lets a piece of a cancelling kind go at once.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/callback.h"
#include "engine/input.h"
#include "engine/physics/collider.h"
#include "tests/volleyball/court_fixture.h"
#include "volleyball/shell/move_selectable.h"

namespace volleyball::tests {
namespace {

std::vector<std::string>* g_journal = nullptr;

class Piece : public engine::Component {
 public:
  void Select() { g_journal->push_back("select " + gameObject().name()); }
  void UnSelect() { g_journal->push_back("unselect " + gameObject().name()); }
};

class CancellingPiece : public Piece {
 public:
  static constexpr bool kCancelsOnDoublePress = true;
};

template <class T>
class Dragger : public engine::Component {
 public:
  MoveSelectable<T> picker;

 protected:
  void Update() override { picker.MoveItem(); }
};

class PickersTest : public CourtTest {
 protected:
  PickersTest() { g_journal = &journal_; }
  ~PickersTest() override { g_journal = nullptr; }

  template <class T>
  T* Make(const std::string& name, engine::Vector3 at) {
    engine::GameObject* object = engine::GameObject::Create(name);
    object->transform().set_position(at);
    object->AddComponent<engine::BoxCollider>()->size = {1, 1, 1};
    return object->AddComponent<T>();
  }
  template <class T>
  Dragger<T>* Picker() {
    auto* dragger = engine::GameObject::Create("Dragger")->AddComponent<Dragger<T>>();
    for (auto* event : {&dragger->picker.OnMouseButtonDown, &dragger->picker.OnMouseButtonUp,
                        &dragger->picker.OnDoubleClick}) {
      const std::string name = event == &dragger->picker.OnMouseButtonDown ? "down"
                               : event == &dragger->picker.OnMouseButtonUp ? "up"
                                                                           : "double";
      *event +=
          engine::Callback<void(T*)>::FromLambda([this, name](T*) { journal_.push_back(name); });
    }
    dragger->picker.OnMouseButton +=
        engine::Callback<void(T*)>::FromLambda([this](T*) { ++drags_; });
    return dragger;
  }
  static engine::Vector2 ScreenOf(engine::Vector3 world) {
    const engine::Vector3 s = engine::Camera::main()->WorldToScreenPoint(world);
    return {s.x, s.y};
  }

  // The debug lines written, those of one character alone.
  std::string DebugLines() const {
    std::string lines;
    for (const engine::LogEntry& entry : log_.Entries(engine::LogLevel::Info)) {
      if (entry.message.size() == 1)
        lines += entry.message;
    }
    return lines;
  }

  std::vector<std::string> journal_;
  int drags_ = 0;
};

TEST_F(PickersTest, APressSelectsAtOnceTheHeldPointerDragsAndTheReleaseLetsGo) {
  Piece* shell = Make<Piece>("Shell", {0, 3, 0.5f});
  Picker<Piece>();
  engine::Input& input = engine::Input::Current();
  input.PointerDown(engine::Input::kMousePointer, ScreenOf({0, 3, 0}));
  Tick();
  EXPECT_EQ(journal_, (std::vector<std::string>{"select Shell", "down"}));
  input.PointerMove(engine::Input::kMousePointer, ScreenOf({4, 3, 0}));
  Tick();
  // Half the way at 5 x 0.1 in x and y, at depth 0.
  EXPECT_NEAR(shell->transform().position().x, 2, 1e-3);
  EXPECT_NEAR(shell->transform().position().y, 3, 1e-3);
  EXPECT_EQ(shell->transform().position().z, 0);
  EXPECT_EQ(drags_, 2) << "the press's frame and the move's";
  input.PointerUp(engine::Input::kMousePointer, ScreenOf({4, 3, 0}));
  Tick();
  EXPECT_EQ(journal_.back(), "unselect Shell");
  EXPECT_EQ(journal_[journal_.size() - 2], "up");
  const float left_at = shell->transform().position().x;
  input.PointerDown(engine::Input::kMousePointer, ScreenOf({-6, -4, 0}));  // nothing there
  input.PointerMove(engine::Input::kMousePointer, ScreenOf({-6, 4, 0}));
  Tick(2);
  EXPECT_EQ(shell->transform().position().x, left_at);
}

// A double press writes its debug lines; a piece of an ordinary kind stays picked, one of a
// cancelling kind is let go with no release.
TEST_F(PickersTest, ADoublePressKeepsAnOrdinaryPieceAndLetsACancellingOneGo) {
  Piece* plain = Make<Piece>("Plain", {-3, 3, 0.5f});
  Dragger<Piece>* first = Picker<Piece>();
  engine::Input& input = engine::Input::Current();
  input.Tap(ScreenOf(plain->transform().position()));
  Tick(2);
  input.Tap(ScreenOf(plain->transform().position()));
  Tick(2);
  EXPECT_EQ(DebugLines(), "124");
  EXPECT_EQ(journal_,
            (std::vector<std::string>{"select Plain", "down", "up", "unselect Plain",
                                      "select Plain", "double", "down", "up", "unselect Plain"}));

  journal_.clear();
  log_.Clear();
  engine::DestroyImmediate(&first->gameObject());
  CancellingPiece* cancelling = Make<CancellingPiece>("Cancelling", {3, 3, 0.5f});
  Picker<CancellingPiece>();
  input.Tap(ScreenOf(cancelling->transform().position()));
  Tick(2);
  input.Tap(ScreenOf(cancelling->transform().position()));
  Tick(2);
  EXPECT_EQ(DebugLines(), "123");
  EXPECT_EQ(journal_,
            (std::vector<std::string>{"select Cancelling", "down", "up", "unselect Cancelling",
                                      "select Cancelling", "double", "down"}));
}

}  // namespace
}  // namespace volleyball::tests
