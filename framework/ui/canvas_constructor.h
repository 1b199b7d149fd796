// Builds user-interface elements in code, each with the game's fixed look: canvases, layout rows
// and columns, texts, buttons, toggles, scroll views and input fields.
//
// Every builder makes new objects with a rectangle transform and places them under the given
// parent keeping their local placement. Texts use the built-in font "Arial.ttf", loaded by the
// first text built; without that font texts have none. A toggle owns the record of its flag and
// caption (a ToggleState component on the toggle object), which places and colours the flag on
// each change.
//
//   engine::RectTransform* rect = nullptr;
//   CanvasConstructor::CreateCanvas("DebugCanvas", engine::RenderMode::ScreenSpaceOverlay, rect);
//   CanvasConstructor panel("Panel", rect);
//   CanvasConstructor::AddButton(panel.baseTran.get(), "Close",
//                                engine::Callback<void()>(this, &DebugMenu::Close));
#pragma once

#include <memory>
#include <string>

#include "engine/callback.h"
#include "engine/io/resources.h"
#include "engine/math/math.h"
#include "engine/objects/component.h"
#include "engine/objects/game_object.h"
#include "engine/objects/game_static.h"
#include "engine/objects/object.h"
#include "engine/objects/transform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/input_field.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_event.h"

namespace Kelvo {

class CanvasConstructor {
 public:
  // The state of one built toggle: its flag and caption, and who hears its changes.
  class ChangeToggle {
   public:
    // Moves the flag to the left half in green when on, to the right half in red when off, then
    // raises OnChangeEvent.
    void OnChange(bool isOn);

    engine::Handle<engine::Image> background;
    engine::Handle<engine::Text> label;
    engine::UIEvent<ChangeToggle&, bool> OnChangeEvent;
  };

  // Keeps a toggle's ChangeToggle alive as long as the toggle object.
  class ToggleState : public engine::Component {
   public:
    ChangeToggle changeToggle;
  };

  // Builds the base panel "nameObj" under `canvasRect`, stretched over it.
  CanvasConstructor(std::string nameObj, engine::Transform* canvasRect);

  engine::Handle<engine::GameObject> baseObject;
  engine::Handle<engine::RectTransform> baseTran;

  // The font of every built text; loaded by the first one.
  static engine::GameStatic<std::shared_ptr<engine::Font>> defaultFont;

  // A canvas object at the top level of the current scene, scaled with the screen size in
  // expand mode and hit by taps; its rectangle comes back through `rectTransform`.
  static engine::Canvas* CreateCanvas(std::string nameObj, engine::RenderMode renderMode,
                                      engine::RectTransform*& rectTransform);

  static engine::GameObject* AddObject(std::string name, engine::Transform* parent,
                                       engine::RectTransform*& rectTran);
  // Also places it: `anchor` is (lower x, lower y, upper x, upper y), `rect` the anchored
  // position (x, y) and the size offset (width, height).
  static engine::GameObject* AddObject(std::string name, engine::Transform* parent,
                                       engine::RectTransform*& rectTran, engine::Vector4 anchor,
                                       engine::Rect rect, float pivotX = 0.5f, float pivotY = 0.5f);
  static engine::GameObject* AddObject(std::string name, engine::Transform* parent,
                                       engine::Vector4 anchor, engine::Rect rect,
                                       float pivotX = 0.5f, float pivotY = 0.5f);

  // A row "Horizontal" or a column "Vertical": spacing 7, padding 3 on every side.
  static engine::RectTransform* AddHorizontal(engine::Transform* parent);
  static engine::RectTransform* AddVertical(engine::Transform* parent);

  // A text between the anchors, `height` taller than the area between them.
  static engine::Text* AddText(engine::Transform* parent, engine::Vector2 anchorMin,
                               engine::Vector2 anchorMax, float height = 0);
  // A black, centred, best-fit text "Text" placed as AddObject places.
  static engine::Text* AddText(engine::Transform* parent, engine::Vector4 anchor, engine::Rect rect,
                               float pivotX = 0.5f, float pivotY = 0.5f);

  static engine::Button* AddButton(engine::Transform* parent, std::string label,
                                   engine::Callback<void()> onClick);
  // `onChange` hears every later change, not the initial state.
  static engine::Toggle* AddToggle(engine::Transform* parent, std::string label, bool isOn,
                                   engine::Callback<void(ChangeToggle&, bool)> onChange);
  // A vertically scrolling, clipped view "RectView" (through `viewTran`); returns its content
  // "Content", `contentHeight` tall and hanging from the view's top edge.
  static engine::RectTransform* AddRectView(engine::Transform* parent, float contentHeight,
                                            engine::RectTransform*& viewTran);
  static engine::InputField* AddInputField(engine::Transform* parent);

 private:
  template <class Group>
  static engine::RectTransform* AddLayout(std::string name, engine::Transform* parent);
};

}  // namespace Kelvo
