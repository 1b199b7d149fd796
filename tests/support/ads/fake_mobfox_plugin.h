// A scriptable MobFox plug-in: it writes down what the bridge asks of it, and answers through the
// bridge's entry points by name, as the native plug-in calls the object "[MobFox]EventListener".
//
//   auto plugin = std::make_shared<FakeMobFoxPlugin>();
//   SdkSlot<MobFoxPlugin>::Install(plugin);
//   plugin->Answer("interstitialReady");
#pragma once

#include <string>

#include "ads/adapters/mobfox/mobfox_bridge.h"
#include "engine/objects/game_object.h"
#include "tests/support/ads/sdk_journal.h"

namespace Kelvo::ADS::testing {

class FakeMobFoxPlugin : public Adapters::MobFoxPlugin {
 public:
  void Connect() override { journal.Note("Connect"); }
  void RequestBanner(const std::string& inventory, int left, int top, int width,
                     int height) override {
    journal.Note("RequestBanner [" + inventory + "] " + std::to_string(left) + "," +
                 std::to_string(top) + " " + std::to_string(width) + "x" + std::to_string(height));
  }
  void HideBanner() override { journal.Note("HideBanner"); }
  void ShowBanner() override { journal.Note("ShowBanner"); }
  void CreateInterstitial(const std::string& inventory) override {
    journal.Note("CreateInterstitial [" + inventory + "]");
  }
  void ShowInterstitial() override { journal.Note("ShowInterstitial"); }

  // The plug-in calls `entry` on the bridge's object with `text`.
  static void Answer(const std::string& entry, const std::string& text = "") {
    engine::GameObject* object = engine::GameObject::Find(Adapters::MobFox::object_name);
    if (object)
      object->SendMessage(entry, engine::MessageArgument(text));
  }

  SdkJournal journal;
};

}  // namespace Kelvo::ADS::testing
