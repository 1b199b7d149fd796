#include "app/script_stand_ins.h"

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "ads/sdk/sdk_slot.h"
#include "ads/sdk/simulated_edition_sdk.h"
#include "engine/device.h"

namespace app {
namespace {

const std::map<std::string, engine::NetworkReachability>& Networks() {
  static const std::map<std::string, engine::NetworkReachability> networks = {
      {"none", engine::NetworkReachability::NotReachable},
      {"carrier", engine::NetworkReachability::ReachableViaCarrierDataNetwork},
      {"wifi", engine::NetworkReachability::ReachableViaLocalAreaNetwork},
  };
  return networks;
}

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
  p.engine.device().reachability = Networks().at(c.args[0]);
  return {};
}

engine::Status ReadOrientation(ScriptCommand& c) {
  if (Orientations().contains(c.args[0]))
    return {};
  return ScriptSyntaxError(c.line, "unknown orientation '" + c.args[0] + "'");
}

std::string PlayOrientation(const ScriptCommand& c, ScriptPlayer& p) {
  p.engine.device().orientation = Orientations().at(c.args[0]);
  return {};
}

std::string PlayMayRotate(const ScriptCommand& c, ScriptPlayer& p) {
  engine::DeviceState& device = p.engine.device();
  device.autorotation.portrait = device.autorotation.portrait_upside_down = c.args[0] == "on";
  return {};
}

// A side of the screen in pixels: a whole number from 1 to kLargestSide.
constexpr int kLargestSide = 16384;

std::optional<int> ScreenSide(const std::string& word) {
  const std::optional<int> side = WholeNumber(word, 1);
  if (!side || *side > kLargestSide)
    return std::nullopt;
  return side;
}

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
  return std::dynamic_pointer_cast<Kelvo::ADS::Sdk::SimulatedEditionSdk>(
      Kelvo::ADS::Sdk::SdkSlot<Kelvo::ADS::Sdk::EditionAdSdk>::Get());
}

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

}  // namespace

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
               "only); read once a run, at its start",
       .read = ReadSwitch,
       .play = PlayMayRotate},
      {.name = "screen",
       .arguments = "WIDTH HEIGHT",
       .words = {2, 2},
       .help = "the screen is WIDTH x HEIGHT pixels from now on (1920 x 1080 at the start), as a "
               "phone or tablet of another shape; a scene opened after it lays itself out for it",
       .read = ReadScreen,
       .play = PlayScreen},
  };
}

}  // namespace app
