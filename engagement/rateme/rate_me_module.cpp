/*
 * Runs the rate-me dialogue on static state shared by its methods. Init does its work once, on
 * first use: it reads texts and voices, loads the saved counters and subscribes to the panel's
 * events. ShowDialogue records how the dialogue is shown and switches the packaged panel on or
 * off. A star sets `positive`; the rate button, the close button or the delayed routine then leads
 * to OnRateClicked or OnClosed, which update a counter, hide the dialogue and notify
 * OnCloseDialogue.
 */
#include "engagement/rateme/rate_me_module.h"

#include <string>
#include <utility>
#include <vector>

#include "ads/interop/manager_google.h"
#include "engagement/rateme/rate_me_components.h"
#include "engine/device.h"
#include "engine/io/preferences.h"
#include "engine/io/resources.h"
#include "engine/log.h"
#include "engine/platform.h"
#include "engine/time/time.h"
#include "framework/audio/audio_controller.h"
#include "framework/game/open_url.h"
#include "framework/localization/languages.h"
#include "framework/services/const_settings.h"
#include "framework/services/coroutine_handler.h"
#include "framework/services/next_frame_call.h"

namespace RateMePlugin {
namespace {

using Kelvo::Languages::Language;

// A language by its exact name ("English"); numbers and other spellings are no names.
std::optional<Language> LanguageNamed(std::string_view name) {
  const std::optional<Language> language = Kelvo::Languages::ParseLanguage(name);
  if (!language || Kelvo::Languages::ToString(*language) != name)
    return std::nullopt;
  return language;
}

// Lines split at "\r\n", "\r" or "\n".
std::vector<std::string_view> Lines(std::string_view text) {
  // The views point into `text`, which must outlive them. For "a\r\nb" the break at 1 yields "a",
  // the \n is skipped and the next line starts at 3. Blank lines are kept as empty views, but a
  // final break adds no extra one.
  std::vector<std::string_view> lines;
  size_t start = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\r' && text[i] != '\n')
      continue;
    lines.push_back(text.substr(start, i - start));
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
      ++i;
    start = i + 1;
  }
  if (start < text.size())
    lines.push_back(text.substr(start));
  return lines;
}

bool ShowsAnywhere() {
  return engine::Application::isEditor() ||
         engine::Application::platform() == engine::Platform::Android;
}

}  // namespace

std::string RateMeModule::LocalisedData::ToString() const {
  return "[audio = " + (audio ? audio->name() : std::string("null")) + "], [txt = " + txt + "]";
}

void RateMeModule::Init() {
  if (initialised)
    return;
  // Set before the work below, because Subscribe calls Init again and would otherwise recurse
  // without end.
  initialised = true;
  time_interval = 60;
  last_time = 0;
  positive = false;
  playing_sound = Kelvo::Audio::PlayingSound::Empty;
  d_rate = engine::RoutineHandle();
  localised_data.clear();
  ReadTexts();
  ReadVoices();
  closed_val = GetVal(closed_var);
  negative_val = GetVal(negative_var);
  positive_val = GetVal(positive_var);
  Subscribe();
}

void RateMeModule::ReadTexts() {
  engine::Result<std::string> text = engine::Resources::Current().LoadTextAsset(text_resource);
  if (!text)
    return;
  for (std::string_view line : Lines(*text)) {
    // Only the first colon splits, so the text may hold more: "English:Now: rate" stores "Now:
    // rate". A later line for the same language replaces the earlier one.
    const size_t colon = line.find(':');
    // A colon after at least one character.
    if (colon == std::string_view::npos || colon == 0)
      continue;
    const std::optional<Language> language = LanguageNamed(line.substr(0, colon));
    if (!language)
      continue;
    localised_data[*language].txt = std::string(line.substr(colon + 1));
  }
}

void RateMeModule::ReadVoices() {
  for (const auto& clip : engine::Resources::Current().LoadAllClips(clip_folder)) {
    const std::string& name = clip->name();
    const size_t first = name.find('_');
    if (first == std::string::npos || name.substr(0, first) != clip_prefix)
      continue;
    const size_t second = name.find('_', first + 1);
    const std::string_view rest = std::string_view(name).substr(first + 1);
    // For "rateme_English_2" the underscores are at 6 and 14, so 14 - 6 - 1 = 7 characters,
    // "English", are taken from the rest. Without a second underscore the whole rest is the name.
    // Of several clips for one language, the last in the loop stays.
    const std::optional<Language> language =
        LanguageNamed(second == std::string::npos ? rest : rest.substr(0, second - first - 1));
    if (language)
      localised_data[*language].audio = clip;
  }
}

void RateMeModule::Subscribe() {
  Init();
  RateButtonScript::OnRateClicked += engine::Callback<void()>(&RateMeModule::OnRateClicked);
  CloseButton::OnClose += engine::Callback<void()>(&RateMeModule::OnClosed);
  StarScript::OnStarClicked += engine::Callback<void(bool, float)>(&RateMeModule::OnStarClicked);
}

void RateMeModule::Unsubscribe() {
  RateButtonScript::OnRateClicked -= engine::Callback<void()>(&RateMeModule::OnRateClicked);
  CloseButton::OnClose -= engine::Callback<void()>(&RateMeModule::OnClosed);
  StarScript::OnStarClicked -= engine::Callback<void(bool, float)>(&RateMeModule::OnStarClicked);
}

bool RateMeModule::IsLangAvailable(Language language) {
  Init();
  return localised_data.contains(language);
}

Language RateMeModule::GetLang() {
  Language language = Kelvo::Languages::GetLanguage();
  if (!IsLangAvailable(language) &&
      (language == Language::Ukrainian || language == Language::Belarusian))
    language = Language::Russian;
  // English is returned even when it has no entry, so callers must still cope with a failed
  // lookup.
  return IsLangAvailable(language) ? language : Language::English;
}

std::string RateMeModule::GetLocalisedText() {
  const auto found = localised_data.find(GetLang());
  return found == localised_data.end() ? std::string() : found->second.txt;
}

std::shared_ptr<engine::AudioClip> RateMeModule::GetLocalisedAudio() {
  const auto found = localised_data.find(GetLang());
  // The voice falls back on its own: a language with text but no clip keeps its text and speaks
  // English.
  if (found != localised_data.end() && found->second.audio)
    return found->second.audio;
  const auto english = localised_data.find(Language::English);
  return english == localised_data.end() ? nullptr : english->second.audio;
}

void RateMeModule::PlaySound(bool play) {
  Init();
  // The old line stops before a new one starts, so this module's voice lines do not overlap.
  playing_sound.Stop();
  playing_sound = Kelvo::Audio::PlayingSound::Empty;
  if (!play)
    return;
  if (const std::shared_ptr<engine::AudioClip> clip = GetLocalisedAudio())
    playing_sound = Kelvo::AudioController::PlaySound(clip, Kelvo::StreamGroup::VOICE);
}

bool RateMeModule::IsVisible() {
  return is_shown != DialogState::Hided;
}

bool RateMeModule::ShowDialogue(bool show, bool forse, bool load_scene) {
  Init();
  if (!ShowsAnywhere())
    return false;
  if (show && !forse && !CanShow(engine::Time::time()))
    return false;
  // Clears the star of an earlier dialogue, so closing without a tap counts as closed.
  if (show)
    positive = false;
  if (IsVisible())
    last_time = engine::Time::time() + time_interval;
  if (show) {
    // For a scene only the state is recorded here; opening the scene is left to the caller.
    is_shown = load_scene ? DialogState::ShowOnScene : DialogState::ShowPrefab;
    if (is_shown == DialogState::ShowPrefab)
      ActivatePanel(true);
  } else {
    // Reads the state before it is reset below. A shown panel is switched off, while a dialogue on
    // a scene leaves the panel alone.
    if (is_shown == DialogState::ShowPrefab || (is_shown == DialogState::Hided && !load_scene))
      ActivatePanel(false);
    is_shown = DialogState::Hided;
    PlaySound(false);
  }
  return true;
}

void RateMeModule::ActivatePanel(bool show) {
  if (show)
    Kelvo::ADS::ManagerGoogle::ResetLastInterstitialTime();
  LoadPrefab();
  if (rate_me_panel)
    rate_me_panel->SetActive(show);
}

void RateMeModule::LoadPrefab() {
  if (prefab_loaded)
    return;
  // Set before loading, so a missing prefab is logged once and not looked for again.
  prefab_loaded = true;
  const engine::ObjectTemplate* panel = engine::Resources::Current().LoadTemplate(panel_resource);
  if (!panel) {
    engine::Log::Error("RateMeModuleRes contains no RateMeCanvas prefab");
    return;
  }
  engine::GameObject* copy = engine::Instantiate(*panel);
  copy->SetActive(false);
  engine::DontDestroyOnLoad(copy);
  rate_me_panel = copy;
}

void RateMeModule::OnStarClicked(bool positive_star, float /*x*/) {
  positive = positive_star;
  if (!positive_star)
    return;
  // A second positive star starts the wait afresh instead of adding another rating.
  CancelDelayedRate();
  d_rate = Kelvo::CoroutineHandler::Start(DelayedRate());
}

engine::Routine RateMeModule::DelayedRate() {
  co_yield engine::WaitForSeconds(delayed_rating);
  // The handle is cleared first because OnRateClicked cancels a pending rating and would otherwise
  // stop the very routine that is making this call.
  d_rate = engine::RoutineHandle();
  OnRateClicked();
}

void RateMeModule::CancelDelayedRate() {
  if (!d_rate)
    return;
  Kelvo::CoroutineHandler::Stop(d_rate);
  d_rate = engine::RoutineHandle();
}

void RateMeModule::OnRateClicked() {
  // A rating put off by a positive star is given now, not a second time later.
  CancelDelayedRate();
  if (positive) {
    positive_val = positive_val + 1;
    SetVal(positive_var, positive_val);
    RateApplication();
  } else {
    negative_val = negative_val + 1;
    SetVal(negative_var, negative_val);
  }
  // Hidden before the event, so listeners already find IsVisible false.
  ShowDialogue(false, false, true);
  if (OnCloseDialogue.count() > 0)
    OnCloseDialogue.Invoke(positive);
}

void RateMeModule::OnClosed() {
  CancelDelayedRate();
  // A good star already tapped is honoured at once instead of being counted as closed.
  if (positive) {
    OnRateClicked();
  } else {
    closed_val = closed_val + 1;
    SetVal(closed_var, closed_val);
    ShowDialogue(false, false, true);
  }
  if (OnCloseDialogue.count() > 0)
    OnCloseDialogue.Invoke(positive);
}

void RateMeModule::RateApplication() {
  const std::string link = Kelvo::ConstSettings::GetApplicationMarketURL();
  // A link of fewer than two characters counts as missing. OnRateClicked has already saved the
  // rating by then, so it stays counted.
  if (link.size() < 2) {
    engine::Log::Error("RateMeDialogue: package_name is empty");
    return;
  }
  engine::Log::Info("RateMeDialogue: open URL=" + link);
  Kelvo::OpenURL::Open(link);
}

int RateMeModule::GetVal(std::string_view key) {
  return engine::Preferences::Current().GetInt(key, 0);
}

void RateMeModule::SetVal(std::string_view key, int value) {
  engine::Preferences::Current().SetInt(key, value);
  Kelvo::NextFrameCall::SavePrefs();
}

bool RateMeModule::IsValidEvaluation() {
  Init();
  // With limits of 2 and 3, one bad rating and two closings still pass; one good rating, a second
  // bad one or a third closing does not.
  return positive_val <= 0 && negative_val < negative_limit && closed_val < closed_limit;
}

bool RateMeModule::IsOnline() {
  return engine::Application::internetReachability() != engine::NetworkReachability::NotReachable;
}

}  // namespace RateMePlugin
