// The rate-me dialogue: a panel with stars, a rate button and a close button, a localised line of
// text and a localised voice line, and counters of how often the player rated, declined or closed
// it (kept in the preferences store).
//
// The module's own condition to show is always false: the dialogue appears only when shown with
// force, either on a scene of its own (`load_scene`) or as the packaged panel
// "RateMeModuleRes/RateMeCanvas". Its texts come from "RateMeModuleRes/RateMeText" (lines
// "<Language>:<text>"), its voices from the clips "RateMeModuleRes/rateme_<Language>". A positive
// star rates the app one second of game time later unless the rate or close button comes first;
// rating opens the app's own store page. It is static; its state is made on first use, and only
// on phones and in the editor does it show anything.
//
//   RateMeModule::ShowDialogue(true, true, false);   // the packaged panel, forced
//   RateMeModule::OnCloseDialogue += engine::Callback<void(bool)>(this, &Offer::OnCloseDialog);
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/audio/audio_clip.h"
#include "engine/event.h"
#include "engine/objects/game_object.h"
#include "engine/objects/game_static.h"
#include "engine/objects/object.h"
#include "engine/time/routine.h"
#include "framework/audio/playing_sound.h"
#include "framework/localization/language.h"

namespace RateMePlugin {

enum class DialogState : uint8_t { Hided = 0, ShowOnScene = 1, ShowPrefab = 2 };

class RateMeModule {
 public:
  struct LocalisedData {
    std::shared_ptr<engine::AudioClip> audio;
    std::string txt;
    // "[audio = <clip name or null>], [txt = <text>]"
    std::string ToString() const;
  };

  static constexpr std::string_view closed_var = "RateMeModule:closed";
  static constexpr std::string_view negative_var = "RateMeModule:negative";
  static constexpr std::string_view positive_var = "RateMeModule:positive";
  static constexpr int negative_limit = 2;
  static constexpr int closed_limit = 3;
  static constexpr std::string_view clip_prefix = "rateme";
  static constexpr std::string_view text_resource = "RateMeModuleRes/RateMeText";
  static constexpr std::string_view clip_folder = "RateMeModuleRes/";
  static constexpr std::string_view panel_resource = "RateMeModuleRes/RateMeCanvas";
  // Game seconds from a positive star to the rating it gives.
  static constexpr double delayed_rating = 1.0;

  // Shows (forced only) or hides the dialogue; false off the phone and the editor, and for a
  // show without force.
  static bool ShowDialogue(bool show, bool forse, bool load_scene);
  static bool IsVisible();
  static std::string GetLocalisedText();
  static std::shared_ptr<engine::AudioClip> GetLocalisedAudio();
  // The current language; Ukrainian and Belarusian without texts of their own read Russian; a
  // language without texts reads English.
  static Kelvo::Languages::Language GetLang();
  static bool IsLangAvailable(Kelvo::Languages::Language language);
  static void PlaySound(bool play);
  static void ActivatePanel(bool show);
  static void LoadPrefab();
  // The handlers of the panel's components.
  static void OnStarClicked(bool positive, float x);
  static void OnRateClicked();
  static void OnClosed();
  static void RateApplication();
  static int GetVal(std::string_view key);
  static void SetVal(std::string_view key, int value);
  static void Subscribe();
  static void Unsubscribe();
  static void SetInterval(float delay) { Init(), time_interval = delay; }
  static void SetIntervalNotScene(float delay) { Init(), time_interval = delay; }
  static bool CanShow(double /*time*/) { return false; }
  static bool IsValidEvaluation();
  static bool IsOnline();
  static void InitializeAudio() {}

  static inline engine::GameStatic<engine::Event<void(bool)>> OnCloseDialogue{
      engine::EventOptions{.log_prefix = "RateMeModule"}};

  static inline engine::GameStatic<int> closed_val{0};
  static inline engine::GameStatic<int> negative_val{0};
  static inline engine::GameStatic<int> positive_val{0};
  static inline engine::GameStatic<float> time_interval{60};
  static inline engine::GameStatic<double> last_time{0};
  static inline engine::GameStatic<DialogState> is_shown{DialogState::Hided};
  static inline engine::GameStatic<bool> positive{false};
  static inline engine::GameStatic<Kelvo::Audio::PlayingSound> playing_sound;
  static inline engine::GameStatic<std::map<Kelvo::Languages::Language, LocalisedData>>
      localised_data;
  static inline engine::GameStatic<engine::Handle<engine::GameObject>> rate_me_panel;
  static inline engine::GameStatic<engine::RoutineHandle> d_rate;

 private:
  // Makes the state on first use: texts, voices, counters, subscriptions.
  static void Init();
  static void ReadTexts();
  static void ReadVoices();
  static engine::Routine DelayedRate();
  // Stops the rating a positive star has put off.
  static void CancelDelayedRate();

  static inline engine::GameStatic<bool> initialised{false};
  static inline engine::GameStatic<bool> prefab_loaded{false};
};

}  // namespace RateMePlugin
