// The shop's payment "Scene2": the price and its text, the camera's two views by the screen's
// shape, the calls, and the payment rule frame by frame: a coin below the price taken and
// replaced, a coin over the price shown over it and sent back, the price met; drag and tap
// control; and the layout's check that the coins can pay every price.
#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/camera.h"
#include "engine/device.h"
#include "engine/engine.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/objects/lookup.h"
#include "engine/physics/collider2d.h"
#include "scenes/scene02/scene2.h"
#include "story/camera/camera_controller.h"
#include "story/drag/drag_game_child.h"
#include "tests/scenes/first_levels_fixture.h"

namespace Bomsel::FirstLevelsTests {
namespace {

constexpr engine::Color32 kBlue = {0, 0, 255, 255};
constexpr engine::Color32 kRed = {255, 0, 0, 255};

// Plays the payment as a player would: finds a coin at its home, turns its position into screen
// pixels, taps or drags it there, and lets frames pass. The results are read from the shop's
// deposit, the text over the till and the coins present in the scene.
class ShopTest : public FirstLevelsTest {
 protected:
  // The shop at `price`, with tap control unless told otherwise.
  Scene2& OpenShop(int price, bool hard = false) {
    // Stored before the opening, so it is there when the scene's objects start. Tap control is the
    // value 1, and drag control is 0.
    prefs().SetInt("controlIsHard", hard ? 0 : 1);
    Open("Scene2");
    Scene2* shop = engine::FindObjectOfType<Scene2>();
    // The scene comes with a price of its own. Replacing it here, before the first Tick, means the
    // objects start with the price the test asked for.
    shop->price = price;
    return *shop;
  }
  // Waits until the first coin may be paid.
  void UntilTheGameRuns() { TickUntil(2.5); }

  // The coin of that value waiting at its home (not one already at the till).
  static DragGame_Child* CoinAtHome(int value) {
    for (DragGame_Child* coin : engine::FindObjectsOfType<DragGame_Child>()) {
      // All three conditions are needed: after a payment, the coin at the till and its copy have
      // the same value, and a coin on its way home is not yet in its default state.
      if (coin->objValue == value && !coin->placed &&
          coin->currentState == DragGame_Child_State::defaultState)
        return coin;
    }
    return nullptr;
  }
  static int CoinsOf(int value) {
    int count = 0;
    for (const DragGame_Child* coin : engine::FindObjectsOfType<DragGame_Child>())
      count += coin->objValue == value;
    return count;
  }
  engine::Vector2 ScreenOf(engine::Vector3 world) {
    // The input works in screen pixels, so the position goes through the camera's present view.
    // The result holds for this frame only while the camera is moving.
    const engine::Vector3 screen = engine::Camera::main()->WorldToScreenPoint(world);
    return {screen.x, screen.y};
  }
  // Taps the coin at its home; it is paid in the next frame.
  DragGame_Child* Pay(int value) {
    DragGame_Child* coin = CoinAtHome(value);
    // EXPECT rather than ASSERT, as ASSERT cannot be used in a function that returns a value. The
    // test is marked failed and the null is handed back.
    EXPECT_NE(coin, nullptr) << "no coin of " << value << " at home";
    if (!coin)
      return nullptr;
    engine().input().Tap(ScreenOf(coin->transform().position()));
    Tick();
    return coin;
  }
  static const engine::TextMesh& Text() {
    // A reference to the live component, so later calls and checks see the text change as frames
    // pass.
    return *Named("TextCurrentDeposit")->GetComponent<engine::TextMesh>();
  }
};

TEST_F(ShopTest, TheTextShowsNothingPaidAgainstThePriceInBlue) {
  Open("Scene2");
  // Read before the first Tick, which shows that the price is already chosen when the scene has
  // opened.
  const int price = engine::FindObjectOfType<Scene2>()->price;
  EXPECT_GE(price, 5);
  EXPECT_LE(price, 19);
  Tick();
  EXPECT_EQ(Text().text, "0 < " + std::to_string(price));
  EXPECT_EQ(Text().color, kBlue);
  EXPECT_EQ(Text().sortingOrder, 10);
  EXPECT_EQ(Named("TextCurrentDeposit")->GetComponent<engine::Animator>()->currentStateName(),
            "TextAnimOK");
}

TEST_F(ShopTest, TheCameraTakesTheShopThenTheCounterByTheScreensShape) {
  struct Case {
    int width;
    float shop;
    engine::Vector2 counter;
    float scale;
  };
  for (const Case& c :
       {Case{2160, 3, {0.78f, -1.17f}, 2.78f}, Case{1920, 3.58f, {0.78f, -1.17f}, 3.08f},
        Case{1440, 4.53f, {1.75f, -0.74f}, 3.4f}}) {
    // Against a height of 1080 the widths give 2:1, 16:9 and 4:3. The scene is opened again for
    // each shape, and Since counts from the new opening.
    engine::Screen::SetResolution(c.width, 1080);
    Open("Scene2");
    Tick();
    // Fetched anew in each round, after the reopened scene has run its first frame.
    const CameraController& camera = *CameraController::instance;
    EXPECT_TRUE(camera.moveAllowed);
    EXPECT_FLOAT_EQ(camera.targetScale, c.shop) << c.width;
    EXPECT_EQ(camera.posTarget, (engine::Vector2{0, 0}));
    TickUntil(1.2);
    EXPECT_FLOAT_EQ(camera.targetScale, c.shop) << c.width;
    TickUntil(1.3);
    EXPECT_FLOAT_EQ(camera.targetScale, c.scale) << c.width;
    EXPECT_FLOAT_EQ(camera.posTarget.x, c.counter.x) << c.width;
    EXPECT_FLOAT_EQ(camera.posTarget.y, c.counter.y) << c.width;
  }
  // Three shapes were opened but just one of them is 4:3, hence a single line.
  EXPECT_EQ(log.Count("4:3"), 1);
}

TEST_F(ShopTest, TamsiAsksForACoinAfterTheZoomAndAgainAtEachFirstHint) {
  OpenShop(13);
  TickUntil(2.4);
  EXPECT_EQ(Begun("kd-3"), 0);
  EXPECT_FALSE(engine::FindObjectOfType<Scene2>()->game);
  TickUntil(2.5);
  EXPECT_EQ(Begun("kd-3"), 1);
  EXPECT_TRUE(engine::FindObjectOfType<Scene2>()->game);
  // The counts add up over the whole scene: the line at 2.5, then 2.5 + 5 = 7.5, then 7.5 + 10 =
  // 17.5.
  TickUntil(7.5);
  EXPECT_EQ(Begun("kd-3"), 2) << "5 s after the start";
  TickUntil(17.5);
  EXPECT_EQ(Begun("kd-3"), 3) << "10 s later, after the second hint";
}

TEST_F(ShopTest, ACoinBelowThePriceIsTakenPraisedAndReplacedAtItsHome) {
  Scene2& shop = OpenShop(13);
  UntilTheGameRuns();
  const DragGame_Child* ten = Pay(10);
  Tick();
  EXPECT_EQ(shop.currentDeposit, 10);
  EXPECT_EQ(Text().text, "10 < 13");
  EXPECT_EQ(Text().color, kBlue);
  EXPECT_EQ(Begun("открывает книги, дает деньги"), 1);
  // One of the six lines is played, and the sum accepts whichever it is. A sum of 0 or 2 would
  // fail.
  int praised = 0;
  for (const char* line : {"kd-15", "kd-19", "kd-21", "kd-41", "kd-42", "kd-43"})
    praised += Begun(line);
  EXPECT_EQ(praised, 1);
  EXPECT_EQ(CoinsOf(10), 2) << "a copy waits at the coin's place";
  const DragGame_Child* copy = CoinAtHome(10);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->gameObject().name(), "coin_10");
  // The copy is held against the paid coin's stored home, because that coin itself has left for
  // the till.
  EXPECT_FLOAT_EQ(copy->transform().position().x, ten->defaultPosition.x);
  EXPECT_TRUE(shop.game);
  EXPECT_EQ(shop.partsLeft, 1);
  // Leaves the coin time to reach the till, and would also show it if it drifted away again.
  TickUntil(5);
  EXPECT_LT((ten->transform().position() - Named("Till")->transform().position()).magnitude(),
            0.005f)
      << "the taken coin stays at the till";
  EXPECT_EQ(ten->gameObject().GetComponent<engine::Animator>()->currentStateName(), "coin");
}

TEST_F(ShopTest, ACoinOverThePriceIsShownOverItForASecondAndAHalfAndSentBack) {
  Scene2& shop = OpenShop(13);
  UntilTheGameRuns();
  Pay(10);
  // A second passes between the payments, so the first coin is settled before 10 + 5 = 15 goes
  // over 13.
  Tick(10);
  DragGame_Child* five = Pay(5);
  // Taken after Pay's own Tick, so the waits below count from the frame in which the coin was
  // paid.
  const double dropped = Since();
  EXPECT_EQ(Begun("kd-4") + Begun("kd-5"), 1);
  EXPECT_EQ(Begun("открывает книги, дает деньги"), 1) << "no paying sound for it";
  // 1.5 s unchanged; a tap on another coin meanwhile does nothing.
  for (int frame = 1; frame < 15; ++frame) {
    if (frame == 5)
      engine().input().Tap(ScreenOf(CoinAtHome(1)->transform().position()));
    Tick();
    ASSERT_EQ(Text().text, "10 < 13") << "frame " << frame;
  }
  EXPECT_FALSE(shop.game);
  // The 15 shown later is for display: the deposit stays at 10 throughout, which is why the text
  // can go back to it.
  EXPECT_EQ(shop.currentDeposit, 10);
  TickUntil(dropped + 1.5);
  EXPECT_EQ(Text().text, "15 > 13");
  EXPECT_EQ(Text().color, kRed);
  EXPECT_EQ(five->gameObject().GetComponent<engine::Animator>()->currentStateName(), "coinBack");
  TickUntil(dropped + 2.9);
  EXPECT_EQ(Text().text, "15 > 13");
  // The sum stays up for another 1.5 s, from 1.5 to 3.0 after the drop, and then the coin is
  // released: its animator is off and its collider on.
  TickUntil(dropped + 3.0);
  EXPECT_EQ(Text().text, "10 < 13");
  EXPECT_EQ(Text().color, kBlue);
  EXPECT_EQ(shop.currentDeposit, 10);
  EXPECT_FALSE(five->gameObject().GetComponent<engine::Animator>()->enabled());
  EXPECT_TRUE(five->gameObject().GetComponent<engine::BoxCollider2D>()->enabled());
  EXPECT_TRUE(shop.game);
  EXPECT_EQ(CoinsOf(5), 1) << "no copy for a coin sent back";
  TickUntil(dropped + 5);
  EXPECT_LT((five->transform().position() -
             engine::Vector3{five->defaultPosition.x, five->defaultPosition.y, 0})
                .magnitude(),
            0.05f);
  // This state is what CoinAtHome looks for, so the coin can be found and tapped once more.
  EXPECT_EQ(five->currentState, DragGame_Child_State::defaultState) << "it can be paid again";
  EXPECT_EQ(CoinsOf(1), 1) << "the coin tapped meanwhile was not taken";
}

TEST_F(ShopTest, TheCoinThatMeetsThePriceEndsThePaymentAndTheShopFadesOutASecondLater) {
  Scene2& shop = OpenShop(7);
  UntilTheGameRuns();
  Pay(5);
  Tick(5);
  Pay(2);
  const double paid = Since();
  EXPECT_EQ(shop.currentDeposit, 7);
  EXPECT_EQ(Text().text, "OK!");
  EXPECT_EQ(Text().color, kBlue);
  // The 5 paid before it was below the price and did get a copy. The coin that makes 5 + 2 = 7
  // ends the payment, so nothing takes its place.
  EXPECT_EQ(CoinsOf(2), 1) << "no copy after the last coin";
  Tick();
  EXPECT_FALSE(shop.game);
  TickUntil(paid + 0.9);
  EXPECT_FALSE(Switching());
  TickUntil(paid + 1.0);
  ASSERT_TRUE(Switching());
  EXPECT_EQ(Target(), "Scene2_End");
}

TEST_F(ShopTest, DragControlTakesACoinLetGoOverTheTillAndSendsOneLetGoElsewhereHome) {
  Scene2& shop = OpenShop(13, /*hard=*/true);
  TickUntil(6);  // the camera has all but settled on the counter
  engine::Input& input = engine().input();
  constexpr int kMouse = engine::Input::kMousePointer;
  // Drags in five moves, with a frame after the press, each move and the release, so the coin can
  // follow the pointer before it is let go.
  const auto drag = [&](DragGame_Child& coin, engine::Vector3 to) {
    input.PointerDown(kMouse, ScreenOf(coin.transform().position()));
    Tick();
    for (int i = 1; i <= 5; ++i) {
      const engine::Vector3 from = coin.transform().position();
      // Each move covers a share of the way still left, not of the whole way. With a coin that
      // follows the pointer, a distance of 1 shrinks to 0.8, 0.48, 0.192, 0.0384 and 0, so the
      // last move lands on the target.
      input.PointerMove(kMouse, ScreenOf(from + (to - from) * (static_cast<float>(i) / 5)));
      Tick();
    }
    input.PointerUp(kMouse, ScreenOf(to));
    Tick();
  };
  DragGame_Child& two = *CoinAtHome(2);
  drag(two, {-3, 1, 0});
  EXPECT_EQ(shop.currentDeposit, 0) << "let go over the wall";
  EXPECT_EQ(two.currentState, DragGame_Child_State::dropWrong);
  TickUntil(9);
  // The same coin must be back in its default state before the second drag can pick it up.
  EXPECT_EQ(two.currentState, DragGame_Child_State::defaultState) << "home again";
  drag(two, Named("Till")->transform().position());
  EXPECT_EQ(shop.currentDeposit, 2);
  EXPECT_EQ(Text().text, "2 < 13");
}

TEST_F(ShopTest, TheCoinsMustPayEveryPriceFrom5To19) {
  struct Case {
    std::vector<int> values;
    const char* broken;
  };
  // Values may be used more than once, since a taken coin is replaced: 2 and 5 pay 6 as 2 + 2 + 2
  // and 9 as 5 + 2 + 2. The message names the lowest price that fails: 3 and 5 manage 5 and 6 (3 +
  // 3) but not 7.
  for (const Case& c : {Case{{1, 2, 5, 10}, ""}, Case{{2, 5}, ""},
                        Case{{5, 10}, "its coins cannot pay the price 6 exactly"},
                        Case{{2, 4}, "its coins cannot pay the price 5 exactly"},
                        Case{{3, 5}, "its coins cannot pay the price 7 exactly"},
                        Case{{}, "its coins cannot pay the price 5 exactly"}}) {
    EXPECT_EQ(content::CheckCoinValues(c.values), c.broken) << c.values.size();
  }
  engine().scenes().Register("BrokenShop", 20, [](engine::Scene& s) {
    // Static, so the lambda can use the array without capturing it and the values outlive the
    // call. With 10 as the smallest coin, the first price, 5, already fails.
    static constexpr int kTens[] = {10, 20};
    content::BuildScene2(s, kTens);
  });
  Open("BrokenShop");
  EXPECT_TRUE(engine().scenes().activeScene()->roots().empty());
  const std::vector<engine::LogEntry> errors = log.Entries(engine::LogLevel::Error);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0].message, "Scene2: not built, its coins cannot pay the price 5 exactly");
}

}  // namespace
}  // namespace Bomsel::FirstLevelsTests
