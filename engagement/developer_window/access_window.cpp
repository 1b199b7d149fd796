/*
 * Builds a code-entry panel on its own canvas and decides what happens to the code typed there.
 * The field's end-of-edit event and the Enter button both end in the same comparison with
 * targetValue; a match runs the success action, while Cancel goes straight to the scene switch.
 * The handlers capture the raw window pointer, so the window must live as long as its controls,
 * which Keep arranges by storing the owning pointer on the canvas. Keep has to follow
 * construction, since the constructor has no shared pointer to hand over.
 */
#include "engagement/developer_window/access_window.h"

#include <utility>

#include "engagement/developer_window/line_up.h"
#include "engagement/developer_window/window_ads.h"
#include "engine/objects/game_object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout_group.h"
#include "framework/scene_management/scene_loader_base.h"

namespace Kelvo {

using Window = HiddenInformation::AccessWindow;

engine::Transform* Window::MakeCanvas() {
  engine::RectTransform* rect = nullptr;
  CreateCanvas("AccessWindow", engine::RenderMode::ScreenSpaceOverlay, rect)->sortingOrder = -500;
  return rect;
}

Window::AccessWindow(std::string password, Success onSuccses, std::string backToSceneName,
                     bool destroyWindowOnSuccses)
    : CanvasConstructor("AccessPanel", MakeCanvas()),
      OnSuccses(onSuccses),
      targetValue(std::move(password)),
      destroyWindowOnSuccses(destroyWindowOnSuccses),
      backToSceneName(std::move(backToSceneName)) {
  // The base panel hangs directly from the canvas made by MakeCanvas, so its parent is the canvas
  // object.
  canvas_ = &baseTran->parent()->gameObject();
  baseObject->AddComponent<engine::Image>()->color = engine::Color::FromBytes(200, 127, 127, 255);
  auto* layout = baseObject->AddComponent<engine::VerticalLayoutGroup>();
  layout->padding = {50, 50, 50, 50};
  layout->spacing = 10;

  engine::InputField* field = AddInputField(baseTran.get());
  field->gameObject().set_name("PinInput");
  field->contentType = engine::InputField::ContentType::Pin;
  field->inputType = engine::InputField::InputType::Password;
  field->onEndEdit.AddListener(engine::Callback<void(std::string)>::Bind(
      field, [this](std::string text) { CheckValidPassword(text); }));
  passwordInput = field;
  AddButton(baseTran.get(), "Enter",
            engine::Callback<void()>::Bind(field, [this] { CheckValidPassword(); }))
      ->gameObject()
      .set_name("Enter");
  AddButton(baseTran.get(), "Cancel",
            engine::Callback<void()>::Bind(field, [this] { LoadFirstScene(); }))
      ->gameObject()
      .set_name("Cancel");
  LineUp(*baseTran, Axis::Vertical);
}

void Window::Keep(std::shared_ptr<AccessWindow> self) {
  // Without this the window made in ShowAccessWindow would die at the end of that method, as the
  // static pointer to it is weak and the controls hold only a raw pointer.
  if (canvas_)
    canvas_->AddComponent<WindowKeeper>()->window = std::move(self);
}

void Window::CheckValidPassword() {
  CheckValidPassword(passwordInput ? passwordInput->text : std::string());
}

void Window::CheckValidPassword(const std::string& text) {
  // An empty expected code is no code: it would let an empty entry in.
  if (!OnSuccses || targetValue.empty() || text != targetValue)
    return;
  if (destroyWindowOnSuccses)
    DestroyWindow();
  OnSuccses(backToSceneName);
}

void Window::DestroyWindow() {
  if (canvas_)
    engine::Destroy(canvas_.get());
}

void Window::LoadFirstScene() {
  WindowAds::current->ResetLastInterstitialTime();
  SceneManagement::SceneLoaderBase::SwitchToScene(backToSceneName,
                                                  SceneManagement::TransitionMethod::Default, -1,
                                                  engine::LoadSceneMode::Single);
}

}  // namespace Kelvo
