/*
 * Builds one canvas of ad boxes in Awake and afterwards only toggles, sizes and relabels them.
 * Each Update first lets the SDK give its due answers, then copies the SDK's on-screen state into
 * the objects, so a change made by an answer is seen in the same frame. Taps travel the other way:
 * a close button passes its place to the SDK, which decides whether the ad goes, and the next Show
 * draws the result. No ad state is kept here, and until Bind has supplied an SDK, Update does
 * nothing.
 */
#include "ads/sdk/simulated_ad_view.h"

#include <cmath>
#include <string>

#include "engine/device.h"
#include "engine/objects/transform.h"
#include "engine/ui/canvas.h"
#include "framework/ui/canvas_constructor.h"

namespace Kelvo::ADS::Sdk {
namespace {

constexpr float kDefaultDpi = 160;
constexpr engine::Color kPanel{0.08f, 0.08f, 0.12f, 0.96f};
constexpr engine::Color kBox{0.95f, 0.8f, 0.25f, 1};
constexpr engine::Color kInk{1, 1, 1, 1};
constexpr engine::Color kBoxInk{0.15f, 0.1f, 0.05f, 1};

using Place = SimulatedEditionSdk::Place;

engine::Text* Caption(engine::Transform* parent, const std::string& text, engine::Color color,
                      int size) {
  engine::Text* caption =
      CanvasConstructor::AddText(parent, engine::Vector2{0, 0}, engine::Vector2{1, 1});
  caption->gameObject().set_name("AdCaption");
  caption->text = text;
  caption->color = color;
  caption->fontSize = size;
  caption->resizeTextForBestFit = false;
  caption->alignment = engine::TextAnchor::MiddleCenter;
  // The text takes no pointer hits, so a tap on the "X" reaches the button beneath it.
  caption->raycastTarget = false;
  return caption;
}

engine::GameObject* CloseButton(engine::Transform* parent, const char* name,
                                engine::Callback<void()> on_click, engine::Rect rect) {
  engine::Button* button = CanvasConstructor::AddButton(parent, "X", on_click);
  engine::GameObject& object = button->gameObject();
  object.set_name(name);
  engine::RectTransform* place = object.rectTransform();
  // Anchors and pivot all sit at the top right corner, so the position is the gap between the two
  // corners: {-24, -24, 120, 120} gives a 120-unit square, 24 units in from the top and right
  // edges.
  place->anchorMin = {1, 1};
  place->anchorMax = {1, 1};
  place->pivot = {1, 1};
  place->anchoredPosition = {rect.x, rect.y};
  place->sizeDelta = {rect.width, rect.height};
  return &object;
}

// The anchor is a single point, which makes sizeDelta the box's whole size; Show sets it from the
// ad. A pivot_y of 0 lets the box grow up from the bottom edge, 1 lets it hang from the top.
engine::GameObject* Box(engine::Transform* parent, const char* name, engine::Vector4 anchor,
                        float pivot_y, const std::string& caption) {
  engine::GameObject* box =
      CanvasConstructor::AddObject(name, parent, anchor, {0, 0, 0, 0}, 0.5f, pivot_y);
  box->AddComponent<engine::Image>()->color = kBox;
  Caption(box->rectTransform(), caption, kBoxInk, 28);
  box->SetActive(false);
  return box;
}

}  // namespace

// At 320 dpi, 50 dp give 50 * 320 / 160 = 100 pixels; at 0 dpi they give 50.
float DpToPixels(float dp, float dpi) {
  return dp * (dpi > 0 ? dpi : kDefaultDpi) / kDefaultDpi;
}

void SimulatedAdView::Awake() {
  engine::GameObject& root = gameObject();
  engine::RectTransform* rect = nullptr;
  engine::Canvas* canvas = CanvasConstructor::CreateCanvas(
      "SimulatedAdCanvas", engine::RenderMode::ScreenSpaceOverlay, rect);
  canvas->sortingLayerName = "UI";
  canvas->sortingOrder = kSortingOrder;
  // One canvas unit stays one pixel, which the sizes from DpToPixels count on; a scaling mode
  // would stretch them a second time.
  canvas->gameObject().GetComponent<engine::CanvasScaler>()->uiScaleMode =
      engine::CanvasScaler::ScaleMode::ConstantPixelSize;
  rect->SetParent(&root.transform(), false);

  banner_ = Box(rect, "AdBanner", {0.5f, 0, 0.5f, 0}, 0, "Banner ad");
  CloseButton(banner_->rectTransform(), "AdBannerClose",
              engine::Callback<void()>(this, &SimulatedAdView::CloseBanner), {0, 0, 48, 48});
  feed_ = Box(rect, "AdFeed", {0.5f, 1, 0.5f, 1}, 1, "Feed ad");
  CloseButton(feed_->rectTransform(), "AdFeedClose",
              engine::Callback<void()>(this, &SimulatedAdView::CloseFeed), {0, 0, 56, 56});
  // Made last, so it lies over the banner and the feed.
  full_screen_ = CanvasConstructor::AddObject("AdFullScreen", rect, {0, 0, 1, 1}, {0, 0, 0, 0});
  full_screen_->AddComponent<engine::Image>()->color = kPanel;
  title_ = Caption(full_screen_->rectTransform(), "", kInk, 56);
  title_->gameObject().set_name("AdTitle");
  close_ = CloseButton(full_screen_->rectTransform(), "AdClose",
                       engine::Callback<void()>(this, &SimulatedAdView::CloseFullScreen),
                       {-24, -24, 120, 120});
  full_screen_->SetActive(false);
}

void SimulatedAdView::Update() {
  // Holding the shared pointer through Tick and Show keeps the SDK alive even if a listener drops
  // the last other reference to it.
  const std::shared_ptr<SimulatedEditionSdk> sdk = sdk_.lock();
  if (!sdk)
    return;
  sdk->Tick();
  Show(sdk->on_screen());
}

void SimulatedAdView::Show(const SimulatedEditionSdk::OnScreen& screen) {
  const float dpi = engine::Screen::dpi();
  using Kind = SimulatedEditionSdk::Kind;
  full_screen_->SetActive(screen.full_screen != 0);
  if (screen.full_screen) {
    const bool rewarded = screen.full_screen_kind == Kind::RewardVideo;
    if (rewarded && screen.video_left > 0) {
      // Rounding up keeps "0 s" from showing while the video still runs: 4.2 seconds left read as
      // 5, and 0.3 as 1.
      title_->text = "Rewarded video\n" +
                     std::to_string(static_cast<int>(std::ceil(screen.video_left))) + " s";
    } else if (rewarded) {
      title_->text = "Rewarded video\nwatched: reward earned";
    } else {
      title_->text = screen.full_screen_kind == Kind::FullScreenVideo ? "Full-screen video ad"
                                                                      : "Interstitial ad";
    }
    // CloseTapped tests the same condition again, so the two must change together.
    close_->SetActive(!rewarded || screen.video_left <= 0);
  }
  banner_->SetActive(screen.banner != 0);
  if (screen.banner) {
    banner_->rectTransform()->sizeDelta = {DpToPixels(screen.banner_size.x, dpi),
                                           DpToPixels(screen.banner_size.y, dpi)};
  }
  feed_->SetActive(screen.feed != 0);
  if (screen.feed) {
    feed_->rectTransform()->sizeDelta = {DpToPixels(screen.feed_size.x, dpi),
                                         DpToPixels(screen.feed_size.y, dpi)};
  }
}

// Nothing is hidden here: the SDK may refuse the tap or open a dislike dialogue instead.
void SimulatedAdView::Tapped(Place place) {
  if (const std::shared_ptr<SimulatedEditionSdk> sdk = sdk_.lock())
    sdk->CloseTapped(place);
}

void SimulatedAdView::CloseFullScreen() {
  Tapped(Place::FullScreen);
}
void SimulatedAdView::CloseBanner() {
  Tapped(Place::Banner);
}
void SimulatedAdView::CloseFeed() {
  Tapped(Place::Feed);
}

}  // namespace Kelvo::ADS::Sdk
