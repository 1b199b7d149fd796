/*
 * Sets up the simulated surroundings of a run, such as its network, screen, ads and installed
 * apps. The same verbs are reached in two ways: as script lines, and as NAME=VALUE options, which
 * ReadStandIn turns into commands and SetStandIns plays. Words that name a state go through a
 * lookup table, which the read step uses to refuse unknown words and the play step to find the
 * value. A verb whose simulated object is absent changes nothing and reports no failure.
 */
#include "app/script_stand_ins.h"

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "ads/sdk/sdk_slot.h"
#include "ads/sdk/simulated_edition_sdk.h"
#include "app/simulated_phone.h"
#include "engagement/notifications/native_notifications.h"
#include "engagement/promo/promo_module.h"
#include "engine/device.h"
#include "engine/device/package_manager.h"
#include "engine/platform.h"

namespace app {
namespace {

// The one list of network words, shared by ReadNetwork and PlayNetwork so that they cannot
// disagree. The error text in ReadNetwork and the row's `arguments` spell the words out by hand,
// so a new entry has to be added there as well.
const std::map<std::string, engine::NetworkReachability>& Networks() {
  static const std::map<std::string, engine::NetworkReachability> networks = {
      {"none", engine::NetworkReachability::NotReachable},
      {"carrier", engine::NetworkReachability::ReachableViaCarrierDataNetwork},
      {"wifi", engine::NetworkReachability::ReachableViaLocalAreaNetwork},
  };
  return networks;
}

// Shared by the read and play steps of `orientation`, like Networks(). The row's help text repeats
// these words and must change with them.
const std::map<std::string, engine::DeviceOrientation>& Orientations() {
  using O = engine::DeviceOrientation;
  static const std::map<std::string, O> orientations = {
      {"portrait", O::Portrait},
      {"portrait-upside-down", O::PortraitUpsideDown},
      {"landscape-left", O::LandscapeLeft},
      {"landscape-right", O::LandscapeRight},
      {"face-up", O::FaceUp},
      {"face-down", O::FaceDown},
      {"unknown", O::Unknown},
  };
  return orientations;
}

// Matches the exact lower-case words, so "On" or "1" is refused. The play steps behind it rely on
// this: they test for one of the two words and take whatever else comes as the other.
engine::Status ReadSwitch(ScriptCommand& c) {
  const std::string& word = c.args[0];
  if (word == "on" || word == "off")
    return {};
  return ScriptSyntaxError(c.line, c.verb + " is on or off, not '" + word + "'");
}

engine::Status ReadNetwork(ScriptCommand& c) {
  if (Networks().contains(c.args[0]))
    return {};
  return ScriptSyntaxError(c.line, "network is none, carrier or wifi, not '" + c.args[0] + "'");
}

std::string PlayNetwork(const ScriptCommand& c, ScriptPlayer& p) {
  // `at` throws on an unknown word, so the command must have passed ReadNetwork first.
  p.engine.device().reachability = Networks().at(c.args[0]);
  return {};
}

engine::Status ReadOrientation(ScriptCommand& c) {
  if (Orientations().contains(c.args[0]))
    return {};
  return ScriptSyntaxError(c.line, "unknown orientation '" + c.args[0] + "'");
}

std::string PlayOrientation(const ScriptCommand& c, ScriptPlayer& p) {
  // Needs a command that ReadOrientation has accepted, since `at` throws on a missing key.
  p.engine.device().orientation = Orientations().at(c.args[0]);
  return {};
}

std::string PlayMayRotate(const ScriptCommand& c, ScriptPlayer& p) {
  engine::DeviceState& device = p.engine.device();
  // One word sets both upright directions together; the sideways flags are left as they are.
  device.autorotation.portrait = device.autorotation.portrait_upside_down = c.args[0] == "on";
  return {};
}

// A side of the screen in pixels: a whole number from 1 to kLargestSide.
constexpr int kLargestSide = 16384;

// Gives the side, or nothing when the word is no whole number in range: 16384 is taken, 16385 is
// not.
std::optional<int> ScreenSide(const std::string& word) {
  const std::optional<int> side = WholeNumber(word, 1);
  if (!side || *side > kLargestSide)
    return std::nullopt;
  return side;
}

// Stops at the first word that is not a valid side and names it in the error. The numbers are not
// kept on the command; PlayScreen converts the words again.
engine::Status ReadScreen(ScriptCommand& c) {
  for (const std::string& word : c.args) {
    if (!ScreenSide(word))
      return ScriptSyntaxError(c.line, "'" + word + "' is not a screen side in pixels (1 to " +
                                           std::to_string(kLargestSide) + ")");
  }
  return {};
}

std::string PlayScreen(const ScriptCommand& c, ScriptPlayer&) {
  engine::Screen::SetResolution(*ScreenSide(c.args[0]), *ScreenSide(c.args[1]));
  return {};
}

// The simulated ad SDK of the run; null off the phone platform.
std::shared_ptr<Kelvo::ADS::Sdk::SimulatedEditionSdk> SimulatedSdk() {
  // The cast gives null both for an empty slot and for an SDK of another type, so callers need
  // only one test.
  return std::dynamic_pointer_cast<Kelvo::ADS::Sdk::SimulatedEditionSdk>(
      Kelvo::ADS::Sdk::SdkSlot<Kelvo::ADS::Sdk::EditionAdSdk>::Get());
}

// Without a simulated SDK this does nothing and still counts as played, so the same script runs on
// other platforms without a failed line.
std::string PlayAdFill(const ScriptCommand& c, ScriptPlayer&) {
  if (const auto simulated = SimulatedSdk())
    simulated->set_fill(c.args[0] == "on");
  return {};
}

std::string PlayAdFail(const ScriptCommand& c, ScriptPlayer&) {
  if (const auto simulated = SimulatedSdk())
    simulated->set_fail(c.args[0] == "on");
  return {};
}

using Dislike = Kelvo::ADS::Sdk::SimulatedEditionSdk::Dislike;

// The words of `ad-dislike` with the answers they stand for, used to check a command and again to
// play it. The error text in ReadDislike lists them by hand.
const std::map<std::string, Dislike>& Dislikes() {
  static const std::map<std::string, Dislike> answers = {
      {"off", Dislike::Off}, {"cancel", Dislike::Cancel}, {"select", Dislike::Select}};
  return answers;
}

engine::Status ReadDislike(ScriptCommand& c) {
  if (Dislikes().contains(c.args[0]))
    return {};
  return ScriptSyntaxError(c.line, "ad-dislike is off, cancel or select, not '" + c.args[0] + "'");
}

std::string PlayAdDislike(const ScriptCommand& c, ScriptPlayer&) {
  if (const auto simulated = SimulatedSdk())
    simulated->set_dislike(Dislikes().at(c.args[0]));
  return {};
}

// The simulated phone's package manager; null off the phone platform.
std::shared_ptr<engine::SimulatedPackageManager> SimulatedPackages(ScriptPlayer& p) {
  // Looked up anew for each command, so it follows whichever package manager the device holds at
  // that moment. Null when that is of another type or there is none.
  return std::dynamic_pointer_cast<engine::SimulatedPackageManager>(
      p.engine.device().package_manager);
}

// The bundle name is taken as given, with no check of its form. No verb in this table takes an
// installed app away again.
std::string PlayAppInstalled(const ScriptCommand& c, ScriptPlayer& p) {
  if (const auto packages = SimulatedPackages(p))
    packages->Install(c.args[0]);
  return {};
}

std::string PlayAppQueryFails(const ScriptCommand& c, ScriptPlayer& p) {
  if (const auto packages = SimulatedPackages(p))
    packages->Fail(c.args[0]);
  return {};
}

// Adds or removes the plug-in's entry among the device's Java classes; on a platform other than
// Android it leaves them alone.
std::string PlayNotificationPlugin(const ScriptCommand& c, ScriptPlayer& p) {
  if (p.engine.options().platform != engine::Platform::Android)
    return {};
  auto& classes = p.engine.device().java_classes;
  const std::string name(Kelvo::NativeNotifications::kPluginClass);
  if (c.args[0] == "off")
    classes.erase(name);
  else if (!classes.contains(name))
    InstallNotificationPlugin(p.engine);
  return {};
}

std::string PlayPromoDebug(const ScriptCommand& c, ScriptPlayer&) {
  // This flag belongs to the module and not to the engine passed in, so it outlasts the run that
  // set it within the same process.
  PromoPlugin::PromoModule::debug = c.args[0] == "on";
  return {};
}

// The verbs that reach only the simulated phone's facilities.
bool OfTheSimulatedPhone(std::string_view verb) {
  // SetStandIns warns by this list when the platform is not Android. A new verb that needs the
  // simulated phone must be added here, or as an option it would do nothing without a word. The
  // views point at string literals, so they stay valid as long as the static set.
  static const std::set<std::string_view> verbs = {"ad-fill",         "ad-fail",
                                                   "ad-dislike",      "app-installed",
                                                   "app-query-fails", "notification-plugin"};
  return verbs.contains(verb);
}

}  // namespace

// These rows must also be in the table behind FindScriptVerb: ReadStandIn checks an option against
// its own copy of this list, but SetStandIns plays it through that table.
std::vector<ScriptVerb> StandInVerbs() {
  return {
      {.name = "ad-fill",
       .arguments = "on|off",
       .words = {1, 1},
       .help = "whether the simulated ad SDK has ads to give (off: every later load answers "
               "\"no fill\")",
       .read = ReadSwitch,
       .play = PlayAdFill},
      {.name = "ad-fail",
       .arguments = "on|off",
       .words = {1, 1},
       .help = "whether the simulated ad SDK's start and later loads fail",
       .read = ReadSwitch,
       .play = PlayAdFail},
      {.name = "network",
       .arguments = "none|carrier|wifi",
       .words = {1, 1},
       .help = "the network's reachability",
       .read = ReadNetwork,
       .play = PlayNetwork},
      {.name = "orientation",
       .arguments = "HOW",
       .words = {1, 1},
       .help = "how the device is held: portrait, portrait-upside-down, landscape-left, "
               "landscape-right, face-up, face-down or unknown",
       .read = ReadOrientation,
       .play = PlayOrientation},
      {.name = "may-rotate",
       .arguments = "on|off",
       .words = {1, 1},
       .help = "whether the screen may turn between upright and sideways (off: sideways "
               "only); read once a run, at its start: give it as --stand-in may-rotate=on",
       .read = ReadSwitch,
       .play = PlayMayRotate},
      {.name = "screen",
       .arguments = "WIDTH HEIGHT",
       .words = {2, 2},
       .help = "the screen is WIDTH x HEIGHT pixels from now on (1920 x 1080 at the start), as a "
               "phone or tablet of another shape; a scene opened after it lays itself out for it",
       .read = ReadScreen,
       .play = PlayScreen},
      {.name = "ad-dislike",
       .arguments = "off|cancel|select",
       .words = {1, 1},
       .help = "what a tap on the simulated banner's or feed's close button does: off closes "
               "the ad; cancel and select open its dislike dialogue, cancelled or answered "
               "\"Not interested\"",
       .read = ReadDislike,
       .play = PlayAdDislike},
      {.name = "app-installed",
       .arguments = "BUNDLE",
       .words = {1, 1},
       .help = "the phone's package manager finds the app BUNDLE installed",
       .play = PlayAppInstalled},
      {.name = "app-query-fails",
       .arguments = "BUNDLE",
       .words = {1, 1},
       .help = "the package manager's query for the app BUNDLE fails",
       .play = PlayAppQueryFails},
      {.name = "notification-plugin",
       .arguments = "on|off",
       .words = {1, 1},
       .help = "whether the phone has the notification plug-in's Java class",
       .read = ReadSwitch,
       .play = PlayNotificationPlugin},
      {.name = "promo-debug",
       .arguments = "on|off",
       .words = {1, 1},
       .help = "whether the promotion module writes its diagnostic lines (off, as shipped)",
       .read = ReadSwitch,
       .play = PlayPromoDebug},
  };
}

// Turns one option into a command that is checked but not yet played: "network=wifi" becomes the
// verb "network" with the single word "wifi". The value is not split at blanks, so it stays one
// word whatever it holds.
engine::Result<ScriptCommand> ReadStandIn(std::string_view name_value) {
  const auto wrong = [name_value](const std::string& why) {
    return engine::Error{engine::ErrorCode::InvalidArgument, Shown(name_value) + ": " + why};
  };
  // The first '=' divides name from value, so a later one belongs to the value:
  // "app-installed=a=b" asks for the bundle "a=b".
  const size_t equals = name_value.find('=');
  // Refuses "network", "=wifi" and "network=" alike: both sides must have text.
  if (equals == std::string_view::npos || equals == 0 || equals + 1 == name_value.size())
    return wrong("not NAME=VALUE");
  ScriptCommand c;
  c.verb = std::string(name_value.substr(0, equals));
  c.args = {std::string(name_value.substr(equals + 1))};
  c.rest = c.args[0];
  static const std::vector<ScriptVerb> verbs = StandInVerbs();
  const auto verb = std::find_if(verbs.begin(), verbs.end(),
                                 [&c](const ScriptVerb& v) { return v.name == c.verb; });
  if (verb == verbs.end())
    return wrong("no stand-in is named " + Shown(c.verb) + " (bomsel --script-help lists them)");
  if (auto status = verb->read(c); !status) {
    // The read names a script line; an option has none.
    const std::string& message = status.error().message;
    // Cuts at the first ": ", so one inside the quoted value stays in the message.
    return wrong(message.substr(message.find(": ") + 2));
  }
  return c;
}

// Plays the options in the order given, so of "network=none" and "network=wifi" the later one
// holds. Each command must come from ReadStandIn, because neither the verb nor its words are
// checked again here.
void SetStandIns(std::span<const ScriptCommand> stand_ins, engine::Engine& engine,
                 const engine::LogCapture& log) {
  // A frame length of 0 will do because no play step of these verbs runs a frame.
  ScriptPlayer player{engine, log, 0};
  std::set<std::string> told;
  for (const ScriptCommand& c : stand_ins) {
    if (OfTheSimulatedPhone(c.verb) && engine.options().platform != engine::Platform::Android) {
      // `insert` reports whether the verb is new to the set, so three "app-installed" options give
      // one warning, and all three are skipped.
      if (told.insert(c.verb).second) {
        engine::Log::Warning("bomsel: --stand-in " + c.verb +
                             " reaches the simulated phone, which only --platform android has; "
                             "it changes nothing");
      }
      continue;
    }
    FindScriptVerb(c.verb)->play(c, player);
  }
}

}  // namespace app
