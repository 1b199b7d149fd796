// The story scenes' toolbox of scripted actions, all static: the switches for sound effects and
// music.
//
//   if (StaticParams::isSound()) ...
//   StaticParams::set_isMusic(false);   // mutes the music group for this run, not stored
#pragma once

namespace Bomsel {

class StaticParams {
 public:
  StaticParams() = delete;

  // Effects are on: the FX group is not muted. Setting mutes or unmutes it without storing it.
  static bool isSound();
  static void set_isSound(bool on);
  // The same for the MUSIC group.
  static bool isMusic();
  static void set_isMusic(bool on);
};

}  // namespace Bomsel
