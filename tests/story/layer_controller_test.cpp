/*
 * Checks how figures are layered by height: at a fixed interval LayerController sorts the workers
 * in its list and gives lower figures a higher base, which each LayerWorker adds to the orders its
 * renderers started with. Figure builds one such figure and registers it by hand; Orders reads the
 * result back. The timing counts on frames of 0.1 s.
 */
#include "story/sorting/layer_controller.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/objects/game_object.h"
#include "engine/objects/sprite_renderer.h"
#include "engine/objects/text_mesh.h"
#include "story/sorting/layer_worker.h"
#include "tests/story/story_fixture.h"

namespace Bomsel::StoryTests {
namespace {

class LayerControllerTest : public StoryTest {
 protected:
  void SetUp() override {
    StoryTest::SetUp();
    layers_ = engine::GameObject::Create("Layers")->AddComponent<LayerController>();
  }

  // A figure at height `y`: a body sprite at order 2, an inactive hat at order 7 and a name tag
  // (a world text) at order 9.
  LayerWorker* Figure(const char* name, float y) {
    engine::GameObject* body = engine::GameObject::Create(name);
    body->transform().localPosition = {0, y, 0};
    body->AddComponent<engine::SpriteRenderer>()->sortingOrder = 2;
    engine::GameObject* hat = engine::GameObject::Create("Hat");
    hat->transform().SetParent(&body->transform(), false);
    hat->AddComponent<engine::SpriteRenderer>()->sortingOrder = 7;
    // Switched off, the hat still has to be listed, so that it is layered correctly whenever it is
    // shown.
    hat->SetActive(false);
    engine::GameObject* tag = engine::GameObject::Create("Tag");
    tag->transform().SetParent(&body->transform(), false);
    tag->AddComponent<engine::TextMesh>()->sortingOrder = 9;
    // The worker is added once the figure is complete, so the body, hat and tag are all there for
    // it to list.
    auto* worker = body->AddComponent<LayerWorker>();
    layers_->list_LayerElements.push_back(worker);
    return worker;
  }
  static std::vector<int> Orders(const LayerWorker& worker) {
    std::vector<int> orders;
    // Reads the orders the renderers have now, not the remembered defaults, in the worker's own
    // sequence: body, hat, tag.
    for (const auto& params : worker.list_defaultOrderParams)
      orders.push_back(params.currentSprite.sortingOrder());
    return orders;
  }

  LayerController* layers_ = nullptr;
};

TEST_F(LayerControllerTest, EveryHalfSecondTheLowerFiguresGetHigherBases) {
  LayerWorker* up = Figure("Papa", 1);
  LayerWorker* middle = Figure("Mama", 0);
  LayerWorker* down = Figure("Tamsi", -1);
  Tick(5);  // the first frame and 0.4 s more: not yet
  EXPECT_EQ(Orders(*up), (std::vector<int>{2, 7, 9}));
  EXPECT_EQ(Orders(*down), (std::vector<int>{2, 7, 9}));
  Tick();  // 0.5 s after the first frame
  EXPECT_EQ(Orders(*up), (std::vector<int>{2, 7, 9}));
  // Bases go up by 20 a rank, from the highest figure down: 0, 20, 40. Mama is second, so 2, 7 and
  // 9 become 22, 27 and 29.
  EXPECT_EQ(Orders(*middle), (std::vector<int>{22, 27, 29}));
  EXPECT_EQ(Orders(*down), (std::vector<int>{42, 47, 49}));

  // Papa walks down in front of the others: the next sort follows.
  up->transform().localPosition = {0, -2, 0};
  Tick(4);
  EXPECT_EQ(Orders(*up), (std::vector<int>{2, 7, 9}));
  Tick();
  EXPECT_EQ(Orders(*up), (std::vector<int>{42, 47, 49}));
  // Mama drops from 22 back to 2: a base is added to the default orders, not to those of the last
  // sort, so repeated sorts do not pile up.
  EXPECT_EQ(Orders(*middle), (std::vector<int>{2, 7, 9}));
  EXPECT_EQ(Orders(*down), (std::vector<int>{22, 27, 29}));

  // The defaults come back within the call, without waiting for the next sort.
  down->ReturnDefault__OrderInLayer();
  EXPECT_EQ(Orders(*down), (std::vector<int>{2, 7, 9}));
}

TEST_F(LayerControllerTest, AHeldFigureKeepsItsOrdersAndAGoneOneIsLeftOut) {
  LayerWorker* held = Figure("Ferlo", -3);
  // Ferlo stands lowest of the four, so a sort that included him would give him the highest base;
  // unchanged orders show that he is held.
  held->isAllowedChangeLayer = false;
  LayerWorker* gone = Figure("Guest", -2);
  LayerWorker* up = Figure("Papa", 1);
  LayerWorker* down = Figure("Tamsi", -1);
  // Nothing here takes the guest out of list_LayerElements, so the sort meets an entry whose
  // object is gone.
  engine::Destroy(&gone->gameObject());
  Tick(6);
  EXPECT_EQ(Orders(*held), (std::vector<int>{2, 7, 9}));
  EXPECT_EQ(Orders(*up), (std::vector<int>{2, 7, 9}));
  EXPECT_EQ(Orders(*down), (std::vector<int>{22, 27, 29}));

  // A base given by hand is refused too.
  held->SetTemp__OrderInLayer(100);
  // Had the base of 100 been accepted, these would read 102, 107 and 109.
  EXPECT_EQ(Orders(*held), (std::vector<int>{2, 7, 9}));
}

}  // namespace
}  // namespace Bomsel::StoryTests
