// The developer window's construction and its controls.
#include "engagement/developer_window/hidden_window.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "ads/interop/manager_google.h"
#include "engagement/developer_window/line_up.h"
#include "engagement/developer_window/window_ads.h"
#include "engagement/notifications/native_notifications.h"
#include "engine/objects/game_object.h"
#include "engine/platform.h"
#include "engine/ui/layout_group.h"
#include "framework/audio/audio_controller.h"
#include "framework/game/open_url.h"
#include "framework/scene_management/scene_loader_base.h"
#include "framework/services/const_settings.h"
#include "framework/services/coroutine_handler.h"
#include "framework/settings/kelvo_settings.h"

namespace Kelvo {

using Window = HiddenInformation::HiddenWindow;
using ADS::AdPosition;
using ADS::AdSize;

namespace {

// A row of the window's content: full width, `height` tall, `top` below the content's top.
engine::GameObject* Row(std::string name, engine::Transform* content, float top, float height) {
  // The anchors hold the row to the content's top edge and y grows upwards, so the distance is
  // negated: a top of 40 becomes y = -40.
  return CanvasConstructor::AddObject(std::move(name), content, {0, 1, 1, 1}, {0, -top, 0, height},
                                      0.5f, 1);
}

// A control's object name: its caption's words, each capitalised, run together ("Rate app" gives
// "RateApp", "Banner/Native" "BannerNative").
std::string WithoutSpaces(const std::string& text) {
  std::string name;
  bool word_start = true;
  for (char c : text) {
    // A separator is dropped and only raises the flag, so several in a row act as one.
    if (c == ' ' || c == '/') {
      word_start = true;
      continue;
    }
    // toupper is defined only for unsigned char values and EOF; the inner cast keeps a negative
    // char out of it.
    name += word_start ? static_cast<char>(std::toupper(static_cast<unsigned char>(c))) : c;
    word_start = false;
  }
  return name;
}

}  // namespace

engine::Transform* Window::MakeCanvas() {
  engine::RectTransform* rect = nullptr;
  CreateCanvas("HiddenInfo", engine::RenderMode::ScreenSpaceOverlay, rect)->sortingOrder = -500;
  return rect;
}

Window::HiddenWindow(std::string backToSceneName)
    : CanvasConstructor("HiddenPanel", MakeCanvas()), backToSceneName(std::move(backToSceneName)) {
  canvas_ = &baseTran->parent()->gameObject();
}

// Also covers a window that ends while a test ad is showing, when OnTestAdClosed is still
// subscribed. The removals run in every case, even after CloseWindow has unsubscribed or when the
// build stopped before SubscribeEvents.
Window::~HiddenWindow() {
  UnsubscribeEvents();
  ADS::ManagerGoogle::OnInterstitialClosed -=
      engine::Callback<void()>(this, &HiddenWindow::OnTestAdClosed);
  ADS::ManagerGoogle::OnRewardedClosed -=
      engine::Callback<void()>(this, &HiddenWindow::OnTestAdClosed);
}

void Window::Build() {
  // shared_from_this needs an existing shared owner, so the window must be made with make_shared
  // and Build called afterwards, not from the constructor. The keeper then owns the window once
  // the caller's pointer is gone.
  if (canvas_)
    canvas_->AddComponent<WindowKeeper>()->window = shared_from_this();
  CoroutineHandler::Start(BuildSteps(shared_from_this()));
}

// The routine holds the window by shared pointer, so the object outlives its canvas between two
// steps; each step therefore tests only whether the panel still stands. The order of the steps is
// fixed: BuildHeader makes content_, the parent of all that follows, and each step starts at the
// height_ the one before it left.
engine::Routine Window::BuildSteps(std::shared_ptr<HiddenWindow> window) {
  window->BuildHeader();
  co_yield nullptr;
  if (!window->baseTran)
    co_return;
  window->BuildControls();
  co_yield nullptr;
  if (!window->baseTran)
    co_return;
  window->BuildInformation();
  co_yield nullptr;
  if (!window->baseTran)
    co_return;
  window->BuildStatus();
}

void Window::BuildHeader() {
  height_ = 5;
  baseObject->AddComponent<engine::Image>()->color = engine::Color::FromBytes(115, 200, 215, 255);
  engine::RectTransform* view = nullptr;
  content_ = AddRectView(baseTran.get(), 1000, view);
  // The view covers the panel's upper 83 percent, from 0.17 to 1 of its height; zero offset and
  // size leave the rectangle to the anchors alone.
  view->anchorMin = {0, 0.17f};
  view->anchorMax = {1, 1};
  view->anchoredPosition = {0, 0};
  view->sizeDelta = {0, 0};

  const std::string saved =
      NativeNotifications::CallNativeString("getAllSavedNotificationsString", {});
  const std::string text = "Game v: <b>" + engine::Application::version() + "</b>\n" +
                           engine::Application::identifier() + "\nEngine v: <b>" +
                           // The engine is built with the game: its version is the game's.
                           engine::Application::version() + "</b> Framework v: <b>" +
                           framework_version + "</b>\n" + saved;
  engine::Text* info = AddText(content_.get(), {0, 1, 1, 1}, {0, -height_, 0, 0}, 0.5f, 1);
  info->gameObject().set_name("InfoText");
  info->alignment = engine::TextAnchor::UpperCenter;
  info->fontSize = 30;
  info->text = text;
  // Each line counts 30, and the last one has no newline of its own, hence the added 1. With no
  // saved notifications the text has 3 newlines, so 4 * 30 = 120 joins the starting 5 and the
  // controls begin at 125.
  height_ += 30.0f * static_cast<float>(std::count(text.begin(), text.end(), '\n') + 1);
  info->gameObject().rectTransform()->sizeDelta = {0, height_};
}

// Turns a member function into a button callback, so a control in BuildControls needs just a
// caption and a handler. The object's name is derived from the caption, so a changed caption
// renames the object as well.
engine::Button* Window::Button(engine::Transform* row, const std::string& label,
                               void (HiddenWindow::*action)()) {
  engine::Button* button = AddButton(
      row, label,
      engine::Callback<void()>::Bind(baseObject.get(), [this, action] { (this->*action)(); }));
  button->gameObject().set_name(WithoutSpaces(label));
  return button;
}

engine::Toggle* Window::Toggle(engine::Transform* row, const std::string& label, bool on,
                               void (HiddenWindow::*action)(bool)) {
  engine::Toggle* toggle =
      AddToggle(row, label, on,
                engine::Callback<void(ChangeToggle&, bool)>::Bind(
                    baseObject.get(), [this, action](ChangeToggle&, bool value) {
                      // A null action is allowed: "Banner/Native" has none, because ShowSmall,
                      // HideSmall and PlaceSmall read its state when they run.
                      if (action)
                        (this->*action)(value);
                    }));
  toggle->gameObject().set_name(WithoutSpaces(label));
  return toggle;
}

void Window::BuildControls() {
  engine::RectTransform* controls = AddVertical(content_.get());
  controls->anchorMin = {0, 1};
  controls->anchorMax = {1, 1};
  controls->pivot = {0.5f, 1};
  // The block starts right below the information text and is given a fixed height of 500, however
  // many rows it holds; height_ grows by the same 500 at the end, so the two numbers must change
  // together.
  controls->anchoredPosition = {0, -height_};
  controls->sizeDelta = {0, 500};
  KelvoSettingsData& settings = KelvoSettings::settings();

  engine::RectTransform* row = AddHorizontal(controls);
  Button(row, "Rate app", &HiddenWindow::RateApp);
  Button(row, "Test Push", &HiddenWindow::TestPush);
  Button(row, "Close", &HiddenWindow::CloseWindow);

  row = AddHorizontal(controls);
  const Audio::AudioStreamContainer* music = AudioController::GetGroup(StreamGroup::MUSIC);
  // The switch shows the state at build time; a missing music group shows as off.
  Toggle(row, "Enable Music", music && !music->IsMuted(), &HiddenWindow::EnableMusic);
  Toggle(row, "Unlock progress", KelvoSettings::isUnlockedProgress, &HiddenWindow::UnlockProgress);
  Toggle(row, "Experimental mode", settings.experimental_logic, &HiddenWindow::ExperimentalMode);

  row = AddHorizontal(controls);
  Button(row, "Show Interstitial", &HiddenWindow::ShowInterstitial);
  Button(row, "Show Rewarded", &HiddenWindow::ShowRewarded);
  debugToggle = Toggle(row, "Debug Ads", settings.ads_manager_debug, &HiddenWindow::DebugAds);

  row = AddHorizontal(controls);
  Button(row, "Show Small", &HiddenWindow::ShowSmall);
  Button(row, "Hide Small", &HiddenWindow::HideSmall);
  bannerOrNative = Toggle(row, "Banner/Native", true, nullptr);

  row = AddHorizontal(controls);
  for (const auto& [label, position] : {std::pair{"Left Small", AdPosition::Bottom_Left},
                                        std::pair{"Center Small", AdPosition::Bottom_Centered},
                                        std::pair{"Right Small", AdPosition::Bottom_Right}}) {
    // A copy for the capture, so each button keeps its own position after the loop and its
    // temporary list are gone.
    const AdPosition at = position;
    AddButton(row, label,
              engine::Callback<void()>::Bind(baseObject.get(), [this, at] { PlaceSmall(at); }))
        ->gameObject()
        .set_name(WithoutSpaces(label));
  }
  // Runs once all rows are filled: first the rows within the column, then the controls within each
  // row.
  LineUp(*controls, Axis::Vertical);
  for (engine::Transform* line : controls->children())
    LineUp(*line->gameObject().rectTransform(), Axis::Horizontal);
  height_ += 500;
}

// Places each row at height_ and then adds that row's height. If the header ended at 125, the
// controls end at 625, and the rows start at 625, 657 and 689 and leave height_ at 719.
void Window::BuildInformation() {
  engine::GameObject* last_ad = Row("Last Ad Info", content_.get(), height_, 32);
  adsEnabledInfo = AddText(last_ad->rectTransform(), {0, 0, 0.25f, 1}, {0, 0, 0, 0});
  adsEnabledInfo->gameObject().set_name("AdsEnabledInfo");
  // OnAdsEnabled, like SetRewardedResult below, does nothing while its text is missing, so the
  // text has to be made first.
  OnAdsEnabled(WindowAds::current->IsAdmobEnabled());
  lastAdInfo = AddText(last_ad->rectTransform(), {0.25f, 0, 1, 1}, {0, 0, 0, 0});
  lastAdInfo->gameObject().set_name("LastAdInfo");
  lastAdInfo->text = GetLastAdInfo(ADS::AdType::Interstitial);
  height_ += 32;

  engine::GameObject* last_rewarded = Row("Last rewarded Info", content_.get(), height_, 32);
  lastRewardedInfo = AddText(last_rewarded->rectTransform(), {0.25f, 0, 1, 1}, {0, 0, 0, 0});
  lastRewardedInfo->gameObject().set_name("LastRewardedInfo");
  SetRewardedResult("Unknown");
  height_ += 32;

  engine::GameObject* analytics = Row("AnalyticsInfo", content_.get(), height_, 30);
  AddText(analytics->rectTransform(), {0, 0, 1, 1}, {0, 0, 0, 0})->text =
      "Analytics ID: " + KelvoSettings::settings().analytics_id();
  height_ += 30;
}

void Window::BuildStatus() {
  height_ = CreateAdStatus(content_.get(), height_);
  content_->sizeDelta = {0, height_};
  // The timer and the events start last, since both lead to UpdateAdStatus, which writes into the
  // rows CreateAdStatus has just made.
  DelayedCallHandler::InvokeRepeating(
      this, engine::Callback<void()>::Bind(baseObject.get(), [this] { UpdateAdStatus(); }),
      status_refresh);
  SubscribeEvents();
}

void Window::RateApp() {
  OpenURL::Open(ConstSettings::GetApplicationMarketURL());
}

void Window::TestPush() {
  const KelvoSettingsData& settings = KelvoSettings::settings();
  NativeNotifications::Builder("Test Title", "Test message")
      .DelaySeconds(10)
      .OpenIntent("NotificationPushAds")
      .StyleType(settings.popul_notify_style)
      .Background(settings.popul_notify_background_res)
      .Build();
  // Quit follows at once, so the notification's 10 seconds run out after the game was told to
  // close.
  engine::Application::Quit();
}

void Window::CloseWindow() {
  UnsubscribeEvents();
  WindowAds::current->ResetLastInterstitialTime();
  SceneManagement::SceneLoaderBase::SwitchToScene(backToSceneName,
                                                  SceneManagement::TransitionMethod::Default, -1,
                                                  engine::LoadSceneMode::Single);
}

void Window::EnableMusic(bool on) {
  // The switch says "on" while MuteStreams takes "muted", hence the negation.
  AudioController::MuteStreams(StreamGroup::MUSIC, !on, false);
}

void Window::UnlockProgress(bool on) {
  KelvoSettings::isUnlockedProgress = on;
}

void Window::ExperimentalMode(bool on) {
  KelvoSettings::settings().experimental_logic = on;
}

// The switch starts from ads_manager_debug alone but writes both flags, so they agree after its
// first change.
void Window::DebugAds(bool on) {
  KelvoSettings::settings().ads_manager_debug = on;
  KelvoSettings::settings().manager_google_debug = on;
}

void Window::ShowInterstitial() {
  // A refused show must leave the canvas up: with no ad on screen, no closing event would bring
  // the window back.
  if (!WindowAds::current->ShowInterstitial(false, true))
    return;
  canvas_->SetActive(false);
  ADS::ManagerGoogle::OnInterstitialClosed +=
      engine::Callback<void()>(this, &HiddenWindow::OnTestAdClosed);
}

void Window::ShowRewarded() {
  // The two callbacks only write the result text; the return of the window hangs on
  // OnRewardedClosed instead.
  const bool shown = WindowAds::current->TryShowRewardedVideoAd(
      engine::Callback<void()>::Bind(baseObject.get(), [this] { SetRewardedResult("Success"); }),
      engine::Callback<void()>::Bind(baseObject.get(), [this] { SetRewardedResult("Fail"); }),
      true);
  if (!shown)
    return;
  ADS::ManagerGoogle::OnRewardedClosed +=
      engine::Callback<void()>(this, &HiddenWindow::OnTestAdClosed);
  canvas_->SetActive(false);
}

// Serves both kinds of test ad and leaves both events, so that later ads do not call it and
// repeated tests do not pile up handlers. The text refreshed here is the interstitial one even
// after a rewarded ad, whose own line SetRewardedResult writes.
void Window::OnTestAdClosed() {
  if (canvas_)
    canvas_->SetActive(true);
  ADS::ManagerGoogle::OnInterstitialClosed -=
      engine::Callback<void()>(this, &HiddenWindow::OnTestAdClosed);
  ADS::ManagerGoogle::OnRewardedClosed -=
      engine::Callback<void()>(this, &HiddenWindow::OnTestAdClosed);
  if (lastAdInfo)
    lastAdInfo->text = GetLastAdInfo(ADS::AdType::Interstitial);
}

void Window::ShowSmall() {
  // On means the small banner and off the native one; a missing switch counts as off.
  if (bannerOrNative && bannerOrNative->isOn())
    WindowAds::current->ShowSmallBanner(AdPosition::Undefined);
  else
    WindowAds::current->ShowNativeBanner(AdPosition::Undefined);
}

void Window::HideSmall() {
  if (bannerOrNative && bannerOrNative->isOn())
    WindowAds::current->HideSmallBanner();
  else
    WindowAds::current->HideNativeBanner();
}

void Window::PlaceSmall(AdPosition position) {
  if (bannerOrNative && bannerOrNative->isOn())
    WindowAds::current->RefreshSmallBanner(position, AdSize::Standard_banner_320x50);
  else
    WindowAds::current->RefreshNativeBanner(position, AdSize::Native_banner_minimal_320x80);
}

}  // namespace Kelvo
