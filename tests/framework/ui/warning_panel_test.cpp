/*
 * Exercises WarningPanel by direct calls and by taps: showing, filling in, closing, progress,
 * being covered, canned texts and a missing template. Show returns the panel and the setters
 * return it too, so calls chain; the static agent is the newest panel, and it is the one Hide
 * closes. A panel made from the template closes in two stages: disposed is set first, and the
 * object is destroyed half a second of real time later. Tests that look at a panel after that hold
 * an engine::Handle, which turns false on destruction.
 */
#include "framework/ui/warning_panel.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/time/time.h"
#include "framework/services/const_settings.h"
#include "framework/services/service_container.h"
#include "framework/ui/endless_rotation.h"
#include "framework/ui/ordered_views_manager.h"
#include "tests/framework/ui/warning_panel_fixture.h"

namespace Kelvo::UiTests {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::StartsWith;

using Action = WarningPanel::Action;

// Stands above other views to cover them; it ignores its own visibility.
struct CoveringView : IOrderedView {
  void OnVisibilityChanged(bool) override {}
};

// The action captures the pointer, so the counter must outlive every panel that may still run it.
Action Count(int* counter) {
  return Action::FromLambda([counter] { ++*counter; });
}

// Gone: destroyed, or never made.
bool Gone(const engine::Handle<WarningPanel>& panel) {
  return !panel;
}

TEST_F(WarningPanelTest, MessagePanelShowsOnlyItsMessage) {
  WarningPanel* panel = WarningPanel::Show("Hello", false, false);
  ASSERT_NE(panel, nullptr);
  EXPECT_TRUE(WarningPanel::IsShown());
  EXPECT_EQ(WarningPanel::agent(), panel);
  EXPECT_FALSE(panel->is_empty_template);
  EXPECT_TRUE(Active(panel->warning_text.get()));
  EXPECT_EQ(Text(panel->warning_text), "Hello");
  for (const engine::Component* hidden : std::vector<const engine::Component*>{
           panel->tigle_text.get(), panel->toggle.get(), panel->image.get(),
           panel->process_indicator.get(), panel->accept_button.get(),
           panel->cancel_button.get()}) {
    EXPECT_FALSE(Active(hidden)) << hidden->name();
  }
  Tick();
  EXPECT_EQ(panel->animator->currentStateName(), "Showing");
}

// The panel above the fade is created first, so creation order alone would put it below the second
// one. The checks hold only if each is placed by its first flag, as last child or as child 0.
TEST_F(WarningPanelTest, OnlyAPanelAboveTheFadeIsPlacedLastOnTheServiceCanvas) {
  WarningPanel* above = WarningPanel::Show(true, false);
  WarningPanel* below = WarningPanel::Show(false, false);
  engine::RectTransform* canvas = ServiceContainer::canvas_container.get();
  ASSERT_NE(canvas, nullptr);
  EXPECT_EQ(&below->transform(), canvas->GetChild(0));
  EXPECT_EQ(&above->transform(), canvas->GetChild(canvas->childCount() - 1));
}

TEST_F(WarningPanelTest, HideReachesOnlyTheNewestPanel) {
  engine::Handle<WarningPanel> first = WarningPanel::Show("first", false, false);
  engine::Handle<WarningPanel> second = WarningPanel::Show("second", false, false);
  EXPECT_EQ(WarningPanel::agent(), second.get());
  Tick();

  // The newest panel was the agent. Once it is hidden nobody takes its place, even though the
  // first is still open.
  WarningPanel::Hide();
  EXPECT_FALSE(WarningPanel::IsShown());
  EXPECT_TRUE(second->disposed);
  EXPECT_FALSE(first->disposed);
  Tick();
  EXPECT_EQ(second->animator->currentStateName(), "Hiding");

  // Destroyed half a second of real time later, also while the game stands still.
  engine::Time::setTimeScale(0);
  // One frame has passed since Hide, so this makes 0.4 s, still under the half second; the next
  // 0.3 s reach 0.7. Time scale 0 stops game time, so the countdown must follow real time.
  RunSeconds(0.3);
  EXPECT_FALSE(Gone(second));
  RunSeconds(0.3);
  EXPECT_TRUE(Gone(second));
  EXPECT_FALSE(Gone(first));

  // Nothing is the agent, so Hide reaches nobody.
  WarningPanel::Hide();
  EXPECT_FALSE(first->disposed);
}

struct ConfirmCase {
  const char* tapped;
  int accepted, cancelled;
  friend void PrintTo(const ConfirmCase& c, std::ostream* out) { *out << c.tapped; }
};

class ConfirmTest : public WarningPanelTest, public ::testing::WithParamInterface<ConfirmCase> {};

// Accept and cancel each run their own action and close the panel.
TEST_P(ConfirmTest, EachButtonRunsItsActionAndCloses) {
  int accepted = 0, cancelled = 0;
  // The true after each action asks for the panel to close as well as for the action to run.
  engine::Handle<WarningPanel> panel = WarningPanel::Show("Delete the photo?", false, false)
                                           ->SetTitle("Photo")
                                           ->OnAccept(Count(&accepted), true)
                                           ->OnCancel(Count(&cancelled), true);
  EXPECT_EQ(Text(panel->tigle_text), "Photo");
  EXPECT_TRUE(Active(panel->accept_button.get()));
  EXPECT_TRUE(Active(panel->cancel_button.get()));
  Tick();

  // Compared as std::string, since == on two char pointers would compare addresses.
  const bool accept = std::string(GetParam().tapped) == "accept";
  TapOn(&(accept ? panel->accept_button : panel->cancel_button)->gameObject());
  EXPECT_EQ(accepted, GetParam().accepted);
  EXPECT_EQ(cancelled, GetParam().cancelled);
  EXPECT_TRUE(panel->disposed);
  RunSeconds(0.6);
  EXPECT_TRUE(Gone(panel));
}

INSTANTIATE_TEST_SUITE_P(Buttons, ConfirmTest,
                         ::testing::Values(ConfirmCase{"accept", 1, 0},
                                           ConfirmCase{"cancel", 0, 1}),
                         [](const auto& info) { return std::string(info.param.tapped); });

// A null action with true registers only the close. For cancel and fade a repeated close is not
// added again, so one entry remains; for accept the test checks the outcome of closing twice.
TEST_F(WarningPanelTest, RepeatedCloseRequestsCloseOnce) {
  WarningPanel* panel = WarningPanel::Show(false, false)
                            ->OnCancel(nullptr, true)
                            ->OnCancel(nullptr, true)
                            ->OnFadeClick(nullptr, true)
                            ->OnFadeClick(nullptr, true);
  EXPECT_EQ(panel->cancel_button->onClick.listenerCount(), 1);
  EXPECT_EQ(panel->click_on_fade.size(), 1u);

  // Two hides on accept: the second finds the panel hiding and does nothing.
  engine::Handle<WarningPanel> held = panel;
  panel->OnAccept(nullptr, true)->OnAccept(nullptr, true);
  panel->accept_button->onClick.Invoke();
  EXPECT_TRUE(panel->disposed);
  // Read before any frame, while the trigger is still pending in the animator. After the frames
  // below only held may be used, since the object is destroyed by then.
  EXPECT_TRUE(panel->animator->IsTriggerSet("Hide"));
  RunSeconds(0.6);
  EXPECT_TRUE(Gone(held));
  EXPECT_TRUE(ExceptionMessages().empty());
}

TEST_F(WarningPanelTest, FadeClickRunsItsActionsInOrderAndMayClose) {
  std::vector<std::string> order;
  engine::Handle<WarningPanel> panel =
      WarningPanel::Show("Wait", false, false)
          ->OnFadeClick(Action::FromLambda([&] { order.push_back("first"); }), false)
          ->OnFadeClick(Action::FromLambda([&] { order.push_back("second"); }), true);
  Tick();
  TapBackground();
  EXPECT_EQ(order, (std::vector<std::string>{"first", "second"}));
  EXPECT_TRUE(panel->disposed);
}

TEST_F(WarningPanelTest, CheckBoxStartsInItsValueWithOnlyTheNewListener) {
  std::vector<bool> old_listener, new_listener;
  WarningPanel* panel = WarningPanel::Show("Remember?", false, false);
  bool value = true;
  // A panel from the template has a check box even while it is hidden, so the call succeeds; value
  // starts true, so the false must have been written by the call.
  EXPECT_TRUE(panel->TryGetToggleValue(value));
  EXPECT_FALSE(value);

  panel->SetToggle("Don't ask again", engine::Callback<void(bool)>::FromLambda([&](bool on) {
                     old_listener.push_back(on);
                   }),
                   false);
  // The second SetToggle replaces the first listener and switches the box on without calling
  // either. The tap then turns it off, so the new listener hears a single false.
  panel->SetToggle(
      "Don't ask again",
      engine::Callback<void(bool)>::FromLambda([&](bool on) { new_listener.push_back(on); }), true);
  EXPECT_TRUE(Active(panel->toggle.get()));
  EXPECT_EQ(Text(panel->toggle_text), "Don't ask again");
  EXPECT_TRUE(panel->toggle->isOn());
  EXPECT_TRUE(new_listener.empty()) << "the initial state is not heard";
  EXPECT_TRUE(old_listener.empty());

  Tick();
  TapOn(&panel->toggle->gameObject());
  EXPECT_TRUE(old_listener.empty());
  EXPECT_EQ(new_listener, std::vector<bool>{false});
  EXPECT_TRUE(panel->TryGetToggleValue(value));
  EXPECT_FALSE(value);

  panel->SetToggle("", nullptr, true);
  EXPECT_FALSE(Active(panel->toggle.get()));
}

// OnAccept was given false, so the tap runs the action once and leaves the panel open.
TEST_F(WarningPanelTest, ClickOnThePictureCountsAsAccept) {
  int accepted = 0;
  WarningPanel* panel = WarningPanel::Show(false, false)->OnAccept(Count(&accepted), false);
  panel->SetImage("photo_frame");
  EXPECT_TRUE(Active(panel->image.get()));
  EXPECT_EQ(panel->image->sprite, "photo_frame");
  Tick();
  TapOn(&panel->image->gameObject());
  EXPECT_EQ(accepted, 1);
  EXPECT_FALSE(panel->disposed);
}

// fillAmount follows real time t, rising as t up to 1 and then falling as 2 - t with the x scale
// negative. So 0.2 s and 0.7 s give 0.2 and 0.7, 1.0 s gives 1, and 1.4 s gives 0.6. The sweep
// reads the clock itself and not the time since the call, which is why the two frames before it
// count.
TEST_F(WarningPanelTest, EndlessIndicatorSweepsInRealTimeAndMirrorsAtBothEnds) {
  Tick(2);  // real time 0.2 s
  WarningPanel* panel = WarningPanel::Show(false, false)->SetEndlessProgress(true);
  engine::Image* indicator = panel->process_indicator.get();
  EXPECT_TRUE(panel->endless_process_enabled);
  EXPECT_TRUE(Active(indicator));
  EXPECT_NE(indicator->gameObject().GetComponent<EndlessRotation>(), nullptr);
  EXPECT_NEAR(indicator->fillAmount, 0.2f, 1e-5);

  engine::Time::setTimeScale(0);
  RunSeconds(0.5);
  EXPECT_NEAR(indicator->fillAmount, 0.7f, 1e-5);
  EXPECT_GT(indicator->transform().localScale.x, 0);
  RunSeconds(0.3);  // 1.0 s: the top of the sweep
  EXPECT_NEAR(indicator->fillAmount, 1, 1e-5);
  EXPECT_LT(indicator->transform().localScale.x, 0);
  RunSeconds(0.4);
  EXPECT_NEAR(indicator->fillAmount, 0.6f, 1e-5);
  EXPECT_LT(indicator->transform().localScale.x, 0);

  // A second call changes nothing.
  panel->SetEndlessProgress(true);
  EXPECT_EQ(indicator->gameObject().GetComponents<EndlessRotation>().size(), 1u);
}

TEST_F(WarningPanelTest, MeasuredProgressEndsTheSweep) {
  WarningPanel* panel = WarningPanel::Show(false, false)->SetEndlessProgress(true);
  engine::Image* indicator = panel->process_indicator.get();
  Tick(3);
  panel->SetProgress(0.4f);
  // A sweep still running would stand at 0.8 after these frames and have overwritten the 0.4.
  Tick(5);
  EXPECT_FALSE(panel->endless_process_enabled);
  EXPECT_TRUE(Active(indicator));
  EXPECT_FLOAT_EQ(indicator->fillAmount, 0.4f);
  EXPECT_EQ(indicator->gameObject().GetComponent<EndlessRotation>(), nullptr);

  panel->HideProgressIndicator();
  EXPECT_FALSE(Active(indicator));
  EXPECT_TRUE(ExceptionMessages().empty());
}

TEST_F(WarningPanelTest, CloseAfterADelayInRealTime) {
  // A delay of 0 still waits: the panel is open after the first frame and closed after the second.
  // disposed can be read then because the object lives on for the half second of hiding.
  engine::Handle<WarningPanel> now = WarningPanel::Show(false, false)->HideMessage(0);
  Tick();
  EXPECT_FALSE(now->disposed);
  Tick();
  EXPECT_TRUE(now->disposed) << "closed within two frames";

  engine::Time::setTimeScale(0);
  engine::Handle<WarningPanel> later = WarningPanel::Show(false, false)->HideMessage(2.5f);
  // 25 frames, the delay itself, do not close it yet; three more do. With time scale 0 a delay in
  // game time would never end.
  RunSeconds(2.5);
  EXPECT_FALSE(later->disposed);
  RunSeconds(0.3);
  EXPECT_TRUE(later->disposed);
}

TEST_F(WarningPanelTest, CoveredPanelHidesAndComesBackShowingAndSweeping) {
  WarningPanel* panel = WarningPanel::Show(false, true)->SetEndlessProgress(false);
  engine::Image* indicator = panel->process_indicator.get();
  // Makes another panel the agent, so the later check shows that uncovering gives the place back
  // to the first.
  WarningPanel::Show(false, false);
  Tick(4);

  CoveringView cover;
  // Takes effect within the call, without a frame. The manager is given the address of a local, so
  // RemoveView must come before the end of the test.
  OrderedViewsManager::AddView(&cover, 0);
  EXPECT_FALSE(panel->gameObject().activeSelf());
  const float stopped_at = indicator->fillAmount;
  Tick(3);
  EXPECT_FLOAT_EQ(indicator->fillAmount, stopped_at);

  OrderedViewsManager::RemoveView(&cover);
  EXPECT_TRUE(panel->gameObject().activeSelf());
  EXPECT_EQ(WarningPanel::agent(), panel) << "uncovered, it is the agent again";
  EXPECT_TRUE(panel->animator->IsTriggerSet("Show"));
  Tick(3);
  EXPECT_NE(indicator->fillAmount, stopped_at);
  EXPECT_EQ(panel->animator->currentStateName(), "Showing");
}

TEST_F(WarningPanelTest, ProgressWithoutIndicatorIsLogged) {
  WarningPanel* panel = WarningPanel::Show(false, false);
  engine::Destroy(&panel->process_indicator->gameObject());
  // The frame lets the destruction take place, so SetProgress finds no indicator. It then logs one
  // message and does not let the exception out.
  Tick();
  panel->SetProgress(0.5f);
  EXPECT_THAT(ExceptionMessages(),
              ElementsAre(StartsWith("Warning Panel progress NullReferenceException")));
}

// Canned texts by the current language.
struct CannedCase {
  Languages::Language language;
  const char* please_wait;
  const char* try_later;
  const char* update_title;
  const char* update_message;
  friend void PrintTo(const CannedCase& c, std::ostream* out) {
    *out << Languages::ToString(c.language);
  }
};

class CannedPanelTest : public WarningPanelTest,
                        public ::testing::WithParamInterface<CannedCase> {};

TEST_P(CannedPanelTest, TextsFollowTheLanguage) {
  UseLanguage(GetParam().language);
  engine::Handle<WarningPanel> wait = WarningPanel::ShowPleaseWait(false, false);
  EXPECT_EQ(Text(wait->warning_text), GetParam().please_wait);
  EXPECT_TRUE(wait->endless_process_enabled);
  Tick();
  TapBackground();
  EXPECT_TRUE(wait->disposed) << "a click beside it closes it";

  WarningPanel* later = WarningPanel::ShowWarningTryLater(false, false);
  EXPECT_EQ(Text(later->warning_text), GetParam().try_later);
  // While a panel is the agent, it is what comes back, unchanged.
  EXPECT_EQ(WarningPanel::ShowWarningTryLater(true, true), later);
  // Closed before the update panel is asked for, so that it no longer stands as the agent.
  later->HideMessage();

  WarningPanel* update = WarningPanel::ShowUpdateApplication();
  EXPECT_EQ(Text(update->tigle_text), GetParam().update_title);
  EXPECT_EQ(Text(update->warning_text), GetParam().update_message);
  EXPECT_FALSE(Active(update->cancel_button.get()));
}

// German has its own please-wait text but takes English for the rest, and Japanese takes English
// for all four: a text missing in a language falls back to English.
INSTANTIATE_TEST_SUITE_P(
    Languages, CannedPanelTest,
    ::testing::Values(CannedCase{Languages::Russian, "Пожалуйста, подождите",
                                 "Ой, что-то сломалось. Пожалуйста, повторите попытку позже.",
                                 "Вышло важное обновление!", "Пожалуйста обновите игру!"},
                      CannedCase{Languages::English, "Please wait",
                                 "Oh, something broken. Please try again later.",
                                 "Update is available!", "Please update!"},
                      CannedCase{Languages::German, "Warten Sie mal",
                                 "Oh, something broken. Please try again later.",
                                 "Update is available!", "Please update!"},
                      CannedCase{Languages::Japanese, "Please wait",
                                 "Oh, something broken. Please try again later.",
                                 "Update is available!", "Please update!"}),
    [](const auto& info) { return Languages::ToString(info.param.language); });

TEST_F(WarningPanelTest, PleaseWaitSpeaksEveryListedLanguage) {
  const std::vector<std::pair<Languages::Language, std::string>> table = {
      {Languages::Arabic, "ارجوك انتظر"},
      {Languages::Chinese, "请耐心等待"},
      {Languages::French, "S'il vous plaît, attendez"},
      {Languages::Italian, "attendere prego"},
      {Languages::Polish, "Proszę czekać"},
      {Languages::Spanish, "por favor espera"}};
  // The panel of the previous round has not been closed, yet the new text is shown: unlike
  // ShowWarningTryLater, this call does not hand back the open panel unchanged.
  for (const auto& [language, text] : table) {
    UseLanguage(language);
    EXPECT_EQ(Text(WarningPanel::ShowPleaseWait(false, false)->warning_text), text);
  }
}

// What accepting does depends on the platform: here it only closes the panel, while on Android it
// opens the store page and leaves the panel open.
TEST_F(WarningPanelTest, UpdateAcceptedOnTheDesktopCloses) {
  engine::Handle<WarningPanel> panel = WarningPanel::ShowUpdateApplication();
  Tick();
  TapOn(&panel->accept_button->gameObject());
  EXPECT_TRUE(panel->disposed);
  EXPECT_TRUE(engine().device().opened_urls.empty());
}

class AndroidWarningPanelTest : public WarningPanelTest {
 protected:
  AndroidWarningPanelTest() { options.platform = engine::Platform::Android; }
};

TEST_F(AndroidWarningPanelTest, UpdateAcceptedOpensTheStorePageAndStays) {
  engine::Handle<WarningPanel> panel = WarningPanel::ShowUpdateApplication();
  Tick();
  TapOn(&panel->accept_button->gameObject());
  EXPECT_FALSE(panel->disposed);
  EXPECT_THAT(engine().device().opened_urls, Contains(ConstSettings::GetApplicationMarketURL()));
}

class MissingTemplateTest : public WarningPanelTest {
 protected:
  // SetUp reads the flag to decide whether to register the templates, so it must change here and
  // not in a test body.
  MissingTemplateTest() { with_template = false; }
};

// Without a template the panel is a bare component on the service container's own object. The
// setters still return the panel, so chains work, but there is no check box to read and no sweep
// starts.
TEST_F(MissingTemplateTest, EmptyPanelTakesEveryCallAndGoesWhenHidden) {
  int faded = 0;
  engine::Handle<WarningPanel> panel = WarningPanel::Show("Hello", true, true)
                                           ->SetTitle("Title")
                                           ->SetToggle("Check", nullptr, true)
                                           ->SetImage("photo")
                                           ->OnAccept(nullptr, true)
                                           ->OnCancel(nullptr, true)
                                           ->SetEndlessProgress(true)
                                           ->OnFadeClick(Count(&faded), true);
  EXPECT_TRUE(log.Contains("Kelvo.WarningPanel: Prefab not found to path WarningPanel"));
  ASSERT_TRUE(panel);
  EXPECT_TRUE(panel->is_empty_template);
  EXPECT_EQ(&panel->gameObject(), ServiceContainer::container.get());
  // The action and the close are stored as two entries; a null action would add the close alone.
  EXPECT_EQ(panel->click_on_fade.size(), 2u);
  EXPECT_FALSE(panel->endless_process_enabled);
  bool value = true;
  EXPECT_FALSE(panel->TryGetToggleValue(value));
  EXPECT_TRUE(value);
  EXPECT_EQ(OrderedViewsManager::last(), nullptr) << "an empty panel is no view";

  panel->HideMessage();
  // One frame is enough here, without the half second of hiding. Only the panel component goes;
  // the container object it sat on must remain.
  Tick();
  EXPECT_TRUE(Gone(panel));
  EXPECT_TRUE(ServiceContainer::container);
  EXPECT_FALSE(WarningPanel::IsShown());
}

}  // namespace
}  // namespace Kelvo::UiTests
