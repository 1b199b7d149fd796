// The wrapper's and placements' tests: a facade manager that writes down what it is asked and
// answers as told, the facade's events written down with the frame they came in, and the
// wrapper's debug log on.
//
//   class PacingTest : public Kelvo::ADS::testing::WrapperTest {};
//   TEST_F(PacingTest, ...) { manager->shows = true; ManagerGoogle::ShowInterstitial(); ... }
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/time/time.h"
#include "framework/ads_interop/ads_interop.h"
#include "framework/settings/kelvo_settings.h"
#include "tests/ads/ads_fixture.h"

namespace Kelvo::ADS::testing {

class JournalingManager final : public IAdsManager {
 public:
  void InitAds(bool ads_enabled) override {
    calls.push_back(std::string("InitAds ") + (ads_enabled ? "on" : "off"));
  }
  bool ShowAd(AdType type) override {
    calls.push_back("ShowAd " + ToString(type));
    return shows && (!only || *only == type);
  }
  bool HideAd(AdType type) override {
    calls.push_back("HideAd " + ToString(type));
    return shows;
  }
  bool IsAdLoaded(AdType) override { return loaded; }
  void SetConsent(bool consent) override {
    calls.push_back(std::string("SetConsent ") + (consent ? "on" : "off"));
  }
  void GetLastInfo(AdType, std::string&, std::string&) override {}
  std::vector<std::shared_ptr<IAdStatus>> GetStatus(AdType) override { return {}; }

  bool shows = false;
  std::optional<AdType> only;  // when set, only this type is shown
  bool loaded = false;
  std::vector<std::string> calls;
};

class WrapperTest : public AdsTest {
 protected:
  explicit WrapperTest(engine::Platform platform = engine::Platform::Android) : AdsTest(platform) {}
  void SetUp() override {
    AdsTest::SetUp();
    KelvoSettings::settings().manager_google_debug = true;
    AdsInterop::manager = manager;
    Note(AdsInterop::OnInterstitialShown, "InterstitialShown");
    Note(AdsInterop::OnInterstitialClosed, "InterstitialClosed");
    Note(AdsInterop::OnRewardedShown, "RewardedShown");
    Note(AdsInterop::OnRewardedCompleted, "RewardedCompleted");
    Note(AdsInterop::OnRewardedClosed, "RewardedClosed");
  }

  // Runs frames until `seconds` of game time have gone by since start.
  void RunUntil(double seconds) {
    while (engine::Time::time() + 1e-9 < seconds)
      Tick(1, std::min(0.1, seconds - engine::Time::time()));
  }
  // "<event> @<frames after `since`>".
  std::vector<std::string> EventsSince(int64_t since) const {
    std::vector<std::string> out;
    for (const auto& [frame, name] : events) {
      if (frame >= since)
        out.push_back(name + " @" + std::to_string(frame - since));
    }
    return out;
  }
  std::string Debug(const std::string& message) const { return "ManagerGoogle Ads\t" + message; }

  std::shared_ptr<JournalingManager> manager = std::make_shared<JournalingManager>();
  std::vector<std::pair<int64_t, std::string>> events;

 private:
  template <class Event>
  void Note(Event& event, std::string name) {
    event += engine::Callback<void()>::FromLambda(
        [this, name] { events.emplace_back(engine::Time::frameCount(), name); });
  }
};

}  // namespace Kelvo::ADS::testing
