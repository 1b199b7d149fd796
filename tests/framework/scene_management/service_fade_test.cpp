// The fade cover, its notices to receivers, and the service message; with and without their
// templates.
#include "framework/scene_management/service_fade.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/time/time.h"
#include "framework/scene_management/service_message.h"
#include "tests/framework/scene_management/scene_switch_fixture.h"

namespace Kelvo::SceneSwitchTests {
namespace {

// A receiver whose dark notice fails.
class ThrowingReceiver : public IFadeCallbackReceiver {
 public:
  // Only the dark notice throws, so a test that uses this receiver gets its failure from a fade to
  // full opacity.
  void OnScreenBeganToGetDark() override { throw std::runtime_error("banner broke"); }
  void OnScreenBecameFullyVisible() override {}
};

class FadeService : public SceneSwitchTest {
 protected:
  // The lambda keeps the bare pointer and reads it when the fade ends, possibly frames later, so
  // pass string literals or text that outlives the fade.
  ServiceFade::Action Callback(const char* name) {
    return ServiceFade::Action::FromLambda([this, name] { Note(name); });
  }
  engine::Color CoverColor() { return ServiceFade::agent()->background->color; }
};

TEST_F(FadeService, AnInstantFadeToDarkShowsTheCoverAndCallsBackWithinTheCall) {
  Boot();
  const engine::RoutineHandle handle = ServiceFade::FadeScreen(1, 0, Callback("done"));
  // An empty handle means no routine was started: the fade had finished by the time the call
  // returned.
  EXPECT_FALSE(handle);
  EXPECT_EQ(journal, (Lines{"+0 dark", "+0 done"}));
  EXPECT_TRUE(CoverShown());
  EXPECT_EQ(ServiceFade::alpha(), 1);

  // The same target again ends within the call too; below 0.1 it adds the visible notice.
  ServiceFade::FadeScreen(1, 0.5f, Callback("again"));
  EXPECT_EQ(journal.back(), "+0 again");
  ServiceFade::FadeScreen(0, 0, Callback("cleared"));
  ServiceFade::FadeScreen(0, 0.5f, Callback("still clear"));
  // The order of notice and callback depends on the direction. Going dark, the notice comes before
  // the callback; going clear, the callback comes first and "visible" follows. Asking for an
  // opacity already reached repeats both.
  EXPECT_EQ(journal, (Lines{"+0 dark", "+0 done", "+0 dark", "+0 again", "+0 cleared", "+0 visible",
                            "+0 still clear", "+0 visible"}));
  EXPECT_FALSE(CoverShown());
}

TEST_F(FadeService, AFadeToClearInterruptedByAFadeToDarkNeverReportsItsEnd) {
  Boot();
  // A frame runs first so that the fade's step within the call has a frame's length to work with:
  // 0.1 s of 0.5 s is 0.2, which takes the opacity from 1 to 0.8 at once.
  Tick();
  ServiceFade::FadeScreen(1, 0);
  ServiceFade::FadeScreen(0, 0.5f, Callback("lit"));
  Tick(2);
  EXPECT_NEAR(ServiceFade::alpha(), 0.4f, 1e-5);  // 1, then two frames down from the call's 0.8
  journal.clear();
  Mark();
  // This replaces the running fade to clear. Its "lit" callback is dropped along with its visible
  // notice, so code waiting for the end of a fade must not rely on being called after an
  // interruption.
  ServiceFade::FadeScreen(1, 0.5f, Callback("darkened"));
  Tick(10);
  // From 0.4 the fade still takes five frames, counting the call's own step.
  EXPECT_EQ(journal, (Lines{"+0 dark", "+5 darkened"}));
}

// The callback starts a new fade while the outer FadeScreen call is still on the stack. The outer
// call must not overwrite the record of that new fade when it returns, or nothing could stop it
// afterwards.
TEST_F(FadeService, AFadeStartedByTheCallbackOfAFinishedFadeCanStillBeStopped) {
  Boot();
  Tick();
  ServiceFade::FadeScreen(1, 0);
  // Already dark: the fade ends within the call and its callback starts the fade back.
  ServiceFade::FadeScreen(
      1, 0.5f, ServiceFade::Action::FromLambda([] { ServiceFade::FadeScreen(0, 0.5f); }));
  // One step of the inner fade has already run, 1 down to 0.8, which proves that it started within
  // the outer call.
  EXPECT_NEAR(ServiceFade::alpha(), 0.8f, 1e-5);
  ServiceFade::SetAlpha(1);  // stops the running fade
  // Ten frames are twice the length of the 0.5 s fade, so a routine still alive would have brought
  // the opacity to 0 by now.
  Tick(10);
  EXPECT_EQ(ServiceFade::alpha(), 1);
  EXPECT_TRUE(CoverShown());
}

TEST_F(FadeService, AHalfFadeNotifiesNobody) {
  Boot();
  Tick();
  Mark();
  ServiceFade::FadeScreen(0.5f, 0.2f, Callback("half"));
  Tick(3);
  // 0.2 s are two frames, hence +2. The target 0.5 is neither full opacity nor below 0.1, so
  // neither the dark nor the visible notice is sent and only the callback reports the end.
  EXPECT_EQ(journal, (Lines{"+2 half"}));
  EXPECT_EQ(ServiceFade::alpha(), 0.5f);
  EXPECT_FALSE(CoverShown());  // only a fade to full opacity shows the cover
}

TEST_F(FadeService, ATransparentColourMeansTheTemplatesColour) {
  Boot();
  const engine::Color red{1, 0, 0, 1};
  // Red comes first so that the return to black below is a real change and not just the starting
  // colour.
  ServiceFade::FadeScreen(1, 0, {}, red);
  EXPECT_EQ(CoverColor(), red);
  ServiceFade::FadeScreen(0, 0, {}, engine::Color{0, 0, 0, 0});
  EXPECT_EQ(CoverColor(), engine::Color::Black());
  // The red fade coloured the cover only. Had it replaced the default as well, a later transparent
  // colour would bring back red.
  EXPECT_EQ(ServiceFade::agent()->default_color, engine::Color::Black());
}

TEST_F(FadeService, ReceiversAreHeldOnceAndOneFailingDoesNotStopTheNext) {
  Boot();
  ThrowingReceiver throwing;
  // The fixture registered itself in Boot. Taking it out and adding it again after the failing
  // receiver puts the failure ahead of it in the list.
  ServiceFade::RemoveReceiver(this);
  ServiceFade::AddReceiver(&throwing);
  ServiceFade::AddReceiver(this);
  ServiceFade::AddReceiver(this);
  ServiceFade::FadeScreen(1, 0);
  // A single line shows two things: the second AddReceiver was ignored, and the exception did not
  // keep the notice from the next receiver.
  EXPECT_EQ(journal, (Lines{"+0 dark"}));
  EXPECT_EQ(log.Count("ServiceFade runtime_error - banner broke"), 1);
  EXPECT_EQ(ServiceFade::FindReceiver<ThrowingReceiver>(), &throwing);
  // Receivers are held by pointer and `throwing` lives on the stack, so it has to leave the list
  // before the test returns.
  ServiceFade::RemoveReceiver<ThrowingReceiver>();
  EXPECT_EQ(ServiceFade::FindReceiver<ThrowingReceiver>(), nullptr);
  EXPECT_EQ(ServiceFade::fade_receivers.size(), 1u);
}

TEST_F(FadeService, WithoutItsTemplateFadesAreInstantNotices) {
  Boot("MainMenu", "", /*templates=*/false);
  EXPECT_FALSE(ServiceFade::FadeScreen(1, 0.5f, Callback("dark done")));
  ServiceFade::FadeScreen(0.5f, 0.5f, Callback("half done"));
  ServiceFade::FadeScreen(0.05f, 0.5f, Callback("clear done"));
  // Without a cover the order for a clear fade is reversed: "visible" comes before the callback.
  // The 0.05 target falls under the 0.1 limit and counts as clear, while 0.5 again sends no
  // notice.
  EXPECT_EQ(journal,
            (Lines{"+0 dark", "+0 dark done", "+0 half done", "+0 visible", "+0 clear done"}));
  // One message per FadeScreen call: the missing template is looked for again each time.
  EXPECT_EQ(log.Count("Kelvo.ServiceFade: Prefab not found to path FadeScreen"), 3);
  EXPECT_EQ(ServiceFade::alpha(), 0);

  // A switch still arrives, without waiting for any fade.
  journal.clear();
  Switch("Scene1");
  Tick(5);
  // Dark and obscured share frame +1, so the load starts five frames sooner than with a cover and
  // the scene is active at +4 instead of +9. "idle" comes last because the fixture notes it after
  // the engine's frame has run.
  EXPECT_EQ(journal, (Lines{"+0 request Scene1", "+1 dark", "+1 obscured", "+1 progress 0.01",
                            "+1 progress 0.1", "+2 progress 0.4", "+3 progress 0.7",
                            "+4 active Scene1", "+4 progress 1", "+4 visible", "+4 idle"}));
}

class MessageService : public SceneSwitchTest {
 protected:
  bool Shown() { return ServiceMessage::agent()->gameObject().activeSelf(); }
};

TEST_F(MessageService, ShowHidesAfterItsDurationOfGameTimeUnlessShownAgain) {
  Boot();
  ServiceMessage* message = ServiceMessage::Show("text", 2);
  EXPECT_EQ(message, ServiceMessage::agent());
  EXPECT_EQ(message->message->text, "text");
  // Two seconds are 20 frames, so frame 19 is the last with the message shown and the next one
  // hides it.
  Tick(19);
  EXPECT_TRUE(Shown());
  Tick();
  EXPECT_FALSE(Shown());

  ServiceMessage::Show("first", 2);
  Tick(10);
  ServiceMessage::Show("second", 2);  // cancels the first hide
  // The first hide would have fallen ten frames into this run. A message still shown after 19
  // shows that it was cancelled and the full two seconds began again.
  Tick(19);
  EXPECT_TRUE(Shown());
  EXPECT_EQ(message->message->text, "second");
  Tick();
  EXPECT_FALSE(Shown());

  // Game time: paused, the message stays.
  ServiceMessage::Show("paused", 1);
  engine::Time::setTimeScale(0);
  // Thirty frames are three seconds of real time against a duration of one, yet no game time
  // passes at scale 0. Hide(0) below works within the call and needs none.
  Tick(30);
  EXPECT_TRUE(Shown());
  ServiceMessage::Hide(0);
  EXPECT_FALSE(Shown());
}

TEST_F(MessageService, SetPositionPlacesTheMessageAtTheAnchor) {
  Boot();
  ServiceMessage* message =
      ServiceMessage::Show("x", 0)->SetPosition(engine::TextAnchor::UpperRight);
  // Coordinates run from 0 at the left and bottom to 1 at the right and top, so UpperRight gives
  // (1, 1) and MiddleLeft gives (0, 0.5).
  EXPECT_EQ(message->gameObject().rectTransform()->pivot, (engine::Vector2{1, 1}));
  message->SetPosition(engine::TextAnchor::MiddleLeft);
  EXPECT_EQ(message->gameObject().rectTransform()->anchorMin, (engine::Vector2{0, 0.5f}));
}

TEST_F(MessageService, WithoutItsTemplateTheServiceWorksEmpty) {
  Boot("MainMenu", "", /*templates=*/false);
  ServiceMessage* message = ServiceMessage::Show("text", 2);
  ASSERT_NE(message, nullptr);
  EXPECT_TRUE(message->is_empty_template);
  // The empty agent is kept and returned again, so calls can be chained without a null check, and
  // the missing template is logged once for all the calls here.
  EXPECT_EQ(ServiceMessage::Show("again", 0), message);
  message->SetMessage("ignored")->SetPosition(engine::TextAnchor::LowerCenter);
  ServiceMessage::Hide(0);
  EXPECT_EQ(log.Count("Kelvo.ServiceMessage: Prefab not found to path ServiceMessage"), 1);
  // Thirty frames go past the two seconds given to the first Show, so a hide left pending would
  // have run, and any exception from it would be in the log.
  Tick(30);
  EXPECT_TRUE(log.Entries(engine::LogLevel::Exception).empty());
}

}  // namespace
}  // namespace Kelvo::SceneSwitchTests
