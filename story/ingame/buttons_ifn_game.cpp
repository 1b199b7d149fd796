/*
 * Connects three scene buttons to their handlers once, at creation, and keeps two icons in step
 * with the music. The music state lives in StaticParams: a press reads it there, flips it and
 * redraws the icons. The panel's state is kept only here, in isHide.
 */
#include "story/ingame/buttons_ifn_game.h"

#include <type_traits>

#include "engine/animation/animator.h"
#include "engine/callback.h"
#include "engine/io/preferences.h"
#include "engine/objects/game_object.h"
#include "story/toolkit/helpers.h"
#include "story/toolkit/static_params.h"

namespace Bomsel {
namespace {

void Show(const engine::Handle<engine::Image>& image, bool shown) {
  if (engine::Image* i = image.get())
    i->set_enabled(shown);
}

// Looks an object up by name and, for buttons only, adds the handler. A name that is not found
// gives an empty handle and no listener, so a scene may lack some of them.
template <class T>
engine::Handle<T> Named(const char* name, engine::Callback<void()> press = {}) {
  T* found = Helpers::Find<T>(name);
  if constexpr (std::is_same_v<T, engine::Button>) {
    if (found && !press.empty())
      found->onClick.AddListener(press);
  }
  return found;
}

}  // namespace

void ButtonsIfnGame::Awake() {
  ButtonSound = Named<engine::Button>(
      "ButtonSound", engine::Callback<void()>(this, &ButtonsIfnGame::OnSoundClick));
  ButtonExit = Named<engine::Button>("ButtonExit",
                                     engine::Callback<void()>(this, &ButtonsIfnGame::OnExitClick));
  ButtonMenu = Named<engine::Button>("ButtonMenu",
                                     engine::Callback<void()>(this, &ButtonsIfnGame::OnMenuClick));
  SoundOn = Named<engine::Image>("SoundOn");
  SoundOff = Named<engine::Image>("SoundOff");
  ShowMusic(StaticParams::isMusic());
}

void ButtonsIfnGame::ShowMusic(bool on) {
  Show(SoundOn, on);
  Show(SoundOff, !on);
}

void ButtonsIfnGame::OnSoundClick() {
  const bool was_on = StaticParams::isMusic();
  engine::Preferences::Current().SetInt("isMusic", was_on ? 1 : 0);
  StaticParams::set_isMusic(!was_on);
  ShowMusic(!was_on);
}

void ButtonsIfnGame::OnExitClick() {
  StartCoroutine(StaticParams::AutoFade("MainMenu", false));
}

void ButtonsIfnGame::OnMenuClick() {
  // The panel is looked up at each press, and isHide flips even when none is found.
  if (auto* menu = Helpers::Find<engine::Animator>("Menu"))
    menu->Play(isHide ? "ButtonMenu" : "ButtonMenu_exit");
  isHide = !isHide;
}

}  // namespace Bomsel
