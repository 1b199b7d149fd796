#include "app/script_stand_ins.h"

#include <map>
#include <memory>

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

bool IsSwitch(const std::string& word) {
  return word == "on" || word == "off";
}

}  // namespace

bool IsStandInVerb(const std::string& verb) {
  return verb == "ad-fill" || verb == "ad-fail" || verb == "network" || verb == "orientation" ||
         verb == "may-rotate";
}

std::string CheckStandIn(const ScriptCommand& c) {
  if (c.args.size() != 1)
    return c.verb + " takes one word";
  const std::string& word = c.args[0];
  if (c.verb == "network")
    return Networks().contains(word) ? "" : "network is none, carrier or wifi, not '" + word + "'";
  if (c.verb == "orientation")
    return Orientations().contains(word) ? "" : "unknown orientation '" + word + "'";
  return IsSwitch(word) ? "" : c.verb + " is on or off, not '" + word + "'";
}

void PlayStandIn(const ScriptCommand& c, engine::Engine& engine) {
  const std::string& word = c.args[0];
  engine::DeviceState& device = engine.device();
  if (c.verb == "network") {
    device.reachability = Networks().at(word);
  } else if (c.verb == "orientation") {
    device.orientation = Orientations().at(word);
  } else if (c.verb == "may-rotate") {
    device.autorotation.portrait = device.autorotation.portrait_upside_down = word == "on";
  } else {
    using Kelvo::ADS::Sdk::SimulatedEditionSdk;
    const auto simulated = std::dynamic_pointer_cast<SimulatedEditionSdk>(
        Kelvo::ADS::Sdk::SdkSlot<Kelvo::ADS::Sdk::EditionAdSdk>::Get());
    if (!simulated)
      return;
    if (c.verb == "ad-fill")
      simulated->set_fill(word == "on");
    else
      simulated->set_fail(word == "on");
  }
}

}  // namespace app
