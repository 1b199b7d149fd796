// The match's panels: the pause panel holds the flight and shows the score, its opener stays off
// until it has hidden; the exit question follows the language and locks the menu's buttons; the
// win text fades out; the menu's easy start and its links.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/device.h"
#include "engine/objects/text_mesh.h"
#include "engine/physics/collider2d.h"
#include "tests/volleyball/court_fixture.h"
#include "volleyball/shell/button.h"
#include "volleyball/ui/exit_panel.h"
#include "volleyball/ui/win_panel.h"

namespace volleyball::tests {
namespace {

class PanelsTest : public CourtTest {};

TEST_F(PanelsTest, ThePausePanelHoldsTheFlightUntilItHasHidden) {
  PausePanel* panel = refs_->pausePanel.get();
  panel->ScoreText = panel->gameObject().AddComponent<engine::TextMesh>();
  panel->PlayRestartButton = panel->gameObject().AddComponent<engine::SpriteRenderer>();
  auto* opener = engine::GameObject::Create("PauseButton")->AddComponent<engine::BoxCollider2D>();
  MenuController::IsGame = true;
  DolphinsFamilyMember::Probability = 0;
  match_->Score->set_FirstPlayer(2);
  ball_->Flight(dolphin1_, {});
  Tick(5);
  panel->ShowPanel(opener);
  EXPECT_EQ(panel->ScoreText->text, "2 : 0");
  EXPECT_EQ(panel->PlayRestartButton->sprite, "play");
  EXPECT_FALSE(opener->enabled());
  const engine::Vector3 held = ball_->Position();
  Tick(40);
  EXPECT_TRUE(engine::Approximately(ball_->Position(), held));
  panel->OnPlayRestart_ButtonClick();  // no side has five: resume
  Tick(40);
  EXPECT_FALSE(panel->gameObject().activeSelf());
  EXPECT_TRUE(opener->enabled());
  EXPECT_FALSE(engine::Approximately(ball_->Position(), held));
}

// The match's end switches the open pause panel off, then asks it to hide a second later.
TEST_F(PanelsTest, AnOpenPausePanelSwitchedOffHidesAtOnceWithoutARoutine) {
  PausePanel* panel = refs_->pausePanel.get();
  auto* opener = engine::GameObject::Create("PauseButton")->AddComponent<engine::BoxCollider2D>();
  MenuController::IsGame = true;
  panel->ShowPanel(opener);
  Tick(40);
  ASSERT_TRUE(panel->CanHide) << "open";
  engine::LogCapture log;
  panel->gameObject().SetActive(false);
  Tick(60);
  panel->HidePanel();
  EXPECT_TRUE(log.Entries().empty()) << log.Entries()[0].message;
  EXPECT_TRUE(opener->enabled());
  EXPECT_TRUE(engine::Approximately(panel->transform().position(), panel->StartPos));
  EXPECT_FALSE(panel->CanHide);
  // It opens again as before.
  panel->ShowPanel(opener);
  Tick(40);
  EXPECT_TRUE(panel->CanHide);
}

TEST_F(PanelsTest, TheExitQuestionFollowsTheLanguageAndLocksTheMenuButtons) {
  engine::World::Current().BeginConstruction();
  engine::GameObject* question = engine::GameObject::Create("ExitPanel");
  auto* exit = question->AddComponent<ExitPanel>();
  exit->Text = question->AddComponent<engine::TextMesh>();
  engine::GameObject* pause = engine::GameObject::Create("PauseButton");
  auto* collider = pause->AddComponent<engine::BoxCollider2D>();
  auto* button = pause->AddComponent<ScaleButton>();
  auto* refs = engine::GameObject::Create("MenuInterface")->AddComponent<MenuInterface>();
  refs->Buttons = {button};
  refs->exitPanel = exit;
  auto* menu = engine::GameObject::Create("Menu")->AddComponent<MenuController>();
  menu->Interface = refs;
  engine::World::Current().EndConstruction();
  Localization::set_local(Localization::Local::GER);
  EXPECT_EQ(exit->Text->text, "Exit?");
  Localization::set_local(Localization::Local::FRA);
  EXPECT_EQ(exit->Text->text, "Sortie?");
  menu->ExitButton_Click();
  Tick(30);
  EXPECT_FALSE(collider->enabled());
  exit->HidePanel();
  Tick(30);
  EXPECT_TRUE(collider->enabled());
}

TEST_F(PanelsTest, TheWinTextShowsTheScoreThenFadesAndGoesOff) {
  engine::World::Current().BeginConstruction();
  engine::GameObject* object = engine::GameObject::Create("WinPanel");
  auto* win = object->AddComponent<WinPanel>();
  win->Text = object->AddComponent<engine::TextMesh>();
  engine::World::Current().EndConstruction();
  match_->Score->set_SecondPlayer(5);
  win->ShowPanel();
  EXPECT_EQ(win->Text->text, "0 : 5");
  Tick(15);
  EXPECT_GT(win->Text->color.a, 0);
  EXPECT_LT(win->Text->color.a, 255);
  Tick(10);
  EXPECT_FALSE(win->Text->enabled());
}

// The easy start sets the easy match's flags and nothing more: no camera glide, no curtain, no
// serve. The links go out through the framework's link service, each into the log; the rate and
// exit handlers open nothing.
TEST_F(PanelsTest, TheEasyStartOnlySetsFlagsAndTheLinksOpenTheirPages) {
  auto* menu = engine::GameObject::Create("Menu")->AddComponent<MenuController>();
  const engine::Vector3 eye = engine::Camera::main()->transform().position();
  const engine::Vector3 ball = ball_->transform().position();
  menu->PlayButton_Click2();
  EXPECT_TRUE(MenuController::isEasy);
  EXPECT_TRUE(MenuController::IsGame);
  EXPECT_EQ(GameController::_state, GameState::Game);
  EXPECT_EQ(DolphinsFamilyMember::Probability, 1);
  Tick(30);
  EXPECT_EQ(engine::Camera::main()->transform().position(), eye);
  EXPECT_EQ(ball_->transform().position(), ball) << "no serve";

  menu->RateButton_Click();
  menu->f_Exit();
  EXPECT_TRUE(engine::DeviceState::Current().opened_urls.empty());
  menu->SiteButton_Click();
  menu->f_Site();
  menu->URL = "https://kelvo.example/beach";
  menu->f_Site();
  menu->f_Rate();
  EXPECT_EQ(engine::DeviceState::Current().opened_urls,
            (std::vector<std::string>{"market://search?q=pub:Kelvo+Games", "https://kelvo.example/",
                                      "https://kelvo.example/beach",
                                      "market://details?id=vuz.KelvoStudio.Quenzel"}));
  EXPECT_TRUE(log_.Contains("OpenURL: market://details?id=vuz.KelvoStudio.Quenzel"));
  EXPECT_TRUE(log_.Contains("OpenURL: https://kelvo.example/beach"));
}

}  // namespace
}  // namespace volleyball::tests
