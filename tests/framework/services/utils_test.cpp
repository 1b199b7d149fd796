/*
 * Exercises the general helpers: shuffling, list and enum conversion, hashing, the fade speed, the
 * installation id and the canvas group fade. The plain helpers are called directly, with the
 * random generator seeded first where the order matters. The id and fade tests need a running
 * engine, whose ticks carry out queued saves and advance routines.
 */
#include "framework/services/utils.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <set>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/math/random.h"
#include "engine/objects/game_object.h"
#include "engine/ui/canvas.h"
#include "framework/analytics/analytics_events.h"
#include "tests/framework/services/framework_fixture.h"

namespace Kelvo {
namespace {

using ServiceTests::FrameworkTest;

TEST(UtilsShuffle, CopyLeavesTheListAndKeepsEveryItem) {
  engine::Random::InitState(11);
  std::vector<int> list = {1, 2, 3, 4, 5, 6, 7, 8};
  const std::vector<int> original = list;
  // Without a second argument Shuffle works on a copy; passing false shuffles the caller's own
  // list, as the next test does.
  std::vector<int> shuffled = Utils::Shuffle(list);
  EXPECT_EQ(list, original);
  EXPECT_NE(shuffled, original);  // this seed moves items
  std::sort(shuffled.begin(), shuffled.end());
  EXPECT_EQ(shuffled, original);
}

TEST(UtilsShuffle, InPlaceShufflesTheGivenList) {
  engine::Random::InitState(11);
  std::vector<int> list = {1, 2, 3, 4, 5, 6, 7, 8};
  const std::vector<int> copy_result = Utils::Shuffle(list);
  // The generator is put back to the same seed, so the in-place run makes the same draws as the
  // copying run and the two results can be compared.
  engine::Random::InitState(11);
  const std::vector<int> returned = Utils::Shuffle(list, false);
  EXPECT_EQ(list, copy_result);  // the same draws give the same order
  EXPECT_EQ(returned, list);
}

TEST(UtilsShuffle, ShortListsAndEveryOrderReachable) {
  std::vector<std::string> one = {"only"};
  EXPECT_EQ(Utils::Shuffle(one), one);
  std::vector<std::string> none;
  EXPECT_TRUE(Utils::Shuffle(none, false).empty());

  // Fisher-Yates reaches all 6 orders of 3 items (a derangement-only shuffle would reach 2).
  engine::Random::InitState(5);
  std::set<std::vector<int>> seen;
  // With 6 equally likely orders, the chance that 600 shuffles miss a given one is (5/6)^600,
  // which is practically nil. The fixed seed makes the outcome repeatable as well.
  for (int i = 0; i < 600; ++i) {
    std::vector<int> three = {0, 1, 2};
    seen.insert(Utils::Shuffle(three));
  }
  EXPECT_EQ(seen.size(), 6u);
}

TEST(UtilsLists, ConvertToStringListsIndexTabAndItem) {
  EXPECT_EQ(Utils::ConvertToString(std::vector<std::string>{"a", "b c"}),
            "Length = 2\n0:\ta\n1:\tb c\n");
  EXPECT_EQ(Utils::ConvertToString(std::vector<int>{}), "Length = 0\n");
}

TEST(UtilsLists, CopyAndAddToEndMakesANewArray) {
  const std::vector<int> array = {1, 2};
  EXPECT_EQ(Utils::CopyAndAddToEnd(array, 3), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(array, (std::vector<int>{1, 2}));
  EXPECT_EQ(Utils::CopyAndAddToEnd(std::vector<int>{}, 7), std::vector<int>{7});
}

TEST(UtilsEnums, ToEnumByNameInAnyCaseOrByNumber) {
  // A text that matches no name or number gives the fallback passed in, here Custom. Blanks are
  // not trimmed, so " Promo" falls back too, and an absent text is treated like an empty one.
  const struct {
    std::optional<std::string_view> text;
    AnalyticsEvents value;
  } cases[] = {
      {"Promo", AnalyticsEvents::Promo},
      {"promo", AnalyticsEvents::Promo},
      {"LOGSCREEN", AnalyticsEvents::LogScreen},
      {"10", AnalyticsEvents::LevelComplete},
      {"0", AnalyticsEvents::StartApplication},
      {"5", AnalyticsEvents::Custom},  // no value has the number 5
      {"Unknown", AnalyticsEvents::Custom},
      {" Promo", AnalyticsEvents::Custom},
      {"", AnalyticsEvents::Custom},
      {std::nullopt, AnalyticsEvents::Custom},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Utils::ToEnum(c.text, AnalyticsEvents::Custom), c.value)
        << (c.text ? std::string(*c.text) : "(absent)");
  }
}

// The set holds names as text, so adding the same value twice leaves one entry. The helper accepts
// both ordered and hashed sets.
TEST(UtilsEnums, AddPutsTheValuesNameInTheSet) {
  std::set<std::string> ordered;
  Utils::Add(ordered, AnalyticsEvents::LogScreen);
  Utils::Add(ordered, AnalyticsEvents::LogScreen);
  Utils::Add(ordered, AnalyticsEvents::Promo);
  EXPECT_EQ(ordered, (std::set<std::string>{"LogScreen", "Promo"}));
  std::unordered_set<std::string> hashed;
  Utils::Add(hashed, AnalyticsEvents::Notification);
  EXPECT_TRUE(hashed.contains("Notification"));
}

// The digest is written as 32 lower-case hex digits, and an empty text has a digest too.
TEST(UtilsHashing, Md5SumOfRfc1321Vectors) {
  EXPECT_EQ(Utils::Md5Sum(""), "d41d8cd98f00b204e9800998ecf8427e");
  EXPECT_EQ(Utils::Md5Sum("message digest"), "f96b697d7cb7938d525a2f31aaf161d0");
}

// The result is a positive speed whichever way the change goes: |1 - 0.25| / 0.5 = 1.5 and |0 - 1|
// / 2 = 0.5. For points it uses the straight-line distance: (3, 4, 0) has length 5, and 5 / 2 =
// 2.5.
TEST(UtilsMultiplier, DistanceOverDuration) {
  EXPECT_FLOAT_EQ(Utils::CalcMultiplier(0.25f, 1.0f, 0.5f), 1.5f);
  EXPECT_FLOAT_EQ(Utils::CalcMultiplier(1.0f, 0.0f, 2.0f), 0.5f);
  EXPECT_FLOAT_EQ(Utils::CalcMultiplier({1, 1, 1}, {4, 5, 1}, 2.0f), 2.5f);
}

class UidTest : public FrameworkTest {};

TEST_F(UidTest, MadeOnceStoredAndSaved) {
  const std::string uid = Utils::GetUID();
  // The pattern is that of a version 4 UUID: the third group starts with 4 and the fourth with 8,
  // 9, a or b.
  EXPECT_TRUE(std::regex_match(
      uid, std::regex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}")))
      << uid;
  EXPECT_EQ(engine().preferences().GetString("UID"), uid);
  EXPECT_EQ(Utils::GetUID(), uid);
  // The count is taken after the id was made, so the rise at the next tick shows that its save
  // waits for the frame. The second tick adds none, since reading a stored id queues no save.
  const int saves = engine().preferences().save_count();
  Tick();
  EXPECT_EQ(engine().preferences().save_count(), saves + 1);
  EXPECT_EQ(Utils::GetUID(), uid);
  Tick();
  EXPECT_EQ(engine().preferences().save_count(), saves + 1);
}

TEST_F(UidTest, AStoredIdIsKeptAndAnEmptyOneReplaced) {
  engine().preferences().SetString("UID", "0f8fad5b-d9cb-469f-a165-70867728950e");
  EXPECT_EQ(Utils::GetUID(), "0f8fad5b-d9cb-469f-a165-70867728950e");
  engine().preferences().SetString("UID", "");
  const std::string fresh = Utils::GetUID();
  EXPECT_EQ(fresh.size(), 36u);
  EXPECT_EQ(engine().preferences().GetString("UID"), fresh);
  EXPECT_EQ(Utils::GetUID(), fresh);
  // Once the key is gone the old id must not come back from memory; the stored entry decides.
  engine().preferences().DeleteKey("UID");
  EXPECT_NE(Utils::GetUID(), fresh);  // a new id for a new installation
}

// Runs routines; it never fades itself.
class Runner : public engine::Component {};

class FadeActionTest : public FrameworkTest {
 protected:
  void SetUp() override {
    FrameworkTest::SetUp();
    // The routine runs on an object of its own, so hiding or destroying the panel does not touch
    // the object that drives the fade.
    runner = engine::GameObject::Create("Runner")->AddComponent<Runner>();
    target = engine::GameObject::Create("Panel", engine::TransformKind::Rect);
    group = target->AddComponent<engine::CanvasGroup>();
  }
  engine::Callback<void()> Counting() {
    return engine::Callback<void()>::FromLambda([this] { ++callbacks; });
  }

  Runner* runner = nullptr;
  engine::GameObject* target = nullptr;
  engine::CanvasGroup* group = nullptr;
  int callbacks = 0;
};

TEST_F(FadeActionTest, ZeroDurationFadeOutEndsInItsFirstStep) {
  engine::Routine fade = Utils::FadeAction(group, 0, 0, Counting());
  EXPECT_FALSE(fade.MoveNext());
  EXPECT_EQ(group->alpha, 0);
  EXPECT_FALSE(target->activeSelf());
  EXPECT_EQ(callbacks, 1);
}

// The target of -2 is clamped to 0 before the speed is worked out: from 1 to 0 in one second, a
// 0.25 s frame moves alpha by 0.25. Unclamped, the distance of 3 would move it by 0.75.
TEST_F(FadeActionTest, FadesOnRealTimeAndIgnoresTheTimeScale) {
  Tick(1, 0.25);
  engine().clock().set_time_scale(0);
  const engine::RoutineHandle handle =
      runner->StartCoroutine(Utils::FadeAction(group, -2, 1, Counting()));
  EXPECT_EQ(group->alpha, 0.75f);  // the first step moves by the last frame's real time
  std::vector<float> alphas;
  for (int i = 0; i < 3; ++i) {
    Tick(1, 0.25);
    alphas.push_back(group->alpha);
  }
  EXPECT_EQ(alphas, (std::vector<float>{0.5f, 0.25f, 0.0f}));
  // Reaching zero does not end the fade in the same step. Hiding the object and calling back
  // happen one frame later, so the last value is held for a frame.
  EXPECT_TRUE(target->activeSelf());
  EXPECT_EQ(callbacks, 0);
  Tick(1, 0.25);
  EXPECT_FALSE(handle.running());
  EXPECT_FALSE(target->activeSelf());
  EXPECT_EQ(callbacks, 1);
}

TEST_F(FadeActionTest, FadeInActivatesTheObjectFirstUnlessToldNotTo) {
  target->SetActive(false);
  group->alpha = 0;
  // The target of 1.5 is clamped to 1, and a null callback is accepted.
  engine::Routine fade_in = Utils::FadeAction(group, 1.5f, 0, nullptr);
  EXPECT_FALSE(fade_in.MoveNext());
  EXPECT_TRUE(target->activeSelf());
  EXPECT_EQ(group->alpha, 1);

  // The final false keeps the object active after a fade to zero; the callback still runs.
  engine::Routine fade_out = Utils::FadeAction(group, 0, 0, Counting(), false);
  EXPECT_FALSE(fade_out.MoveNext());
  EXPECT_TRUE(target->activeSelf());
  EXPECT_EQ(group->alpha, 0);
  EXPECT_EQ(callbacks, 1);

  target->SetActive(false);
  engine::Routine half = Utils::FadeAction(group, 0.5f, 0, nullptr);
  EXPECT_FALSE(half.MoveNext());
  EXPECT_FALSE(target->activeSelf());  // only a fade to full opacity shows the object
  EXPECT_EQ(group->alpha, 0.5f);
}

TEST_F(FadeActionTest, AGroupDestroyedMidFadeEndsTheRoutineWithALog) {
  Tick(1, 0.25);
  const engine::RoutineHandle handle =
      runner->StartCoroutine(Utils::FadeAction(group, 0, 1, Counting()));
  // The group vanishes between two steps, so the routine has to notice it on its next step. It
  // then ends as failed and does not call back.
  engine().world().DestroyImmediate(target);
  Tick(1, 0.25);
  EXPECT_EQ(handle.status(), engine::RoutineStatus::Failed);
  EXPECT_TRUE(log.Contains("FadeAction: the canvas group is gone"));
  EXPECT_EQ(callbacks, 0);
}

}  // namespace
}  // namespace Kelvo
