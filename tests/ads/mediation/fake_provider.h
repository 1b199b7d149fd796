// A provider of a made-up network for the mediation core's tests, with agents of the ad types it
// is told to serve; it writes down every call it gets and lets the test play the network.
//
//   auto provider = std::make_shared<FakeProvider>(FakeProvider::Serves{.interstitial = true});
//   provider->report_at_init = true;              // the start succeeds inside Init
//   provider->inter->AdReadyChanged(true, "");    // the network loaded an ad
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ads/mediation/ad_provider.h"

namespace Kelvo::ADS::Core::testing {

// An agent that notes its calls as "<kind>.<call>" in the provider's journal.
template <class Base>
class FakeAgent : public Base {
 public:
  template <class Listener>
  FakeAgent(std::shared_ptr<Listener> listener, std::vector<std::string>* journal, std::string kind)
      : Base(std::move(listener)), journal_(journal), kind_(std::move(kind)) {}

  void LoadAd(bool position_changed, bool size_changed) override {
    AdAgent::LoadAd(position_changed, size_changed);
    Note(std::string("LoadAd ") + (position_changed ? "1" : "0") + (size_changed ? "1" : "0"));
  }
  void ShowAd() override { Note("ShowAd"); }
  bool IsAdReady() override { return still_ready; }
  std::string GetMediationName() override { return kind_ + "-net"; }
  void DisposeAd() override { Note("DisposeAd"); }
  void SetConsent(bool value) override {
    AdAgent::SetConsent(value);
    Note(std::string("SetConsent ") + (value ? "1" : "0"));
  }
  void HideAd() { Note("HideAd"); }

  // What the network still holds when asked (after a close, say).
  bool still_ready = false;

 private:
  void Note(const std::string& call) { journal_->push_back(kind_ + "." + call); }

  std::vector<std::string>* journal_;
  std::string kind_;
};

class FakeBannerAgent : public FakeAgent<BannerBaseAgent> {
 public:
  using FakeAgent::FakeAgent;
  void HideAd() override { FakeAgent::HideAd(); }
};
using FakeInterstitialAgent = FakeAgent<InterstitialBaseAgent>;
using FakeRewardedAgent = FakeAgent<RewardedBaseAgent>;

// The ad types a fake provider has agents for.
struct FakeServes {
  bool banner = false;
  bool interstitial = false;
  bool rewarded = false;
};

class FakeProvider : public AdProviderBase {
 public:
  using Serves = FakeServes;

  FakeProvider() = default;
  explicit FakeProvider(Serves serves) : serves_(serves) {}

  void ProcessParams(const std::string& json_settings) override {
    journal.push_back("ProcessParams " + json_settings);
    if (throw_at_init)
      throw std::runtime_error("network refused");
    if (report_at_init)
      OnInitialized(succeed, succeed ? "" : "no fill today");
  }
  std::string GetNetwork() override { return "FakeNet"; }
  std::shared_ptr<IBannerAgent> GetBannerAgent() override { return banner; }
  std::shared_ptr<IInterstitialAgent> GetInterstitialAgent() override { return inter; }
  std::shared_ptr<IRewardedAgent> GetReweardedAgent() override { return rewarded; }
  bool TrySetBannerListener(std::shared_ptr<IBannerListener> listener) override {
    if (!serves_.banner)
      return false;
    banner = std::make_shared<FakeBannerAgent>(std::move(listener), &journal, "banner");
    return true;
  }
  bool TrySetInterListener(std::shared_ptr<IInterstitialListener> listener) override {
    if (!serves_.interstitial)
      return false;
    inter = std::make_shared<FakeInterstitialAgent>(std::move(listener), &journal, "inter");
    return true;
  }
  bool TrySetRewardedListener(std::shared_ptr<IRewardedListener> listener) override {
    if (!serves_.rewarded)
      return false;
    rewarded = std::make_shared<FakeRewardedAgent>(std::move(listener), &journal, "rewarded");
    return true;
  }
  void SetLocation(const std::string& country) override {
    journal.push_back("SetLocation " + country);
  }

  // Reports the start later, as a network answering in its own time.
  void Report(bool success, const std::string& message) { OnInitialized(success, message); }

  bool report_at_init = false;  // the start is reported inside Init
  bool succeed = true;
  bool throw_at_init = false;
  std::vector<std::string> journal;
  std::shared_ptr<FakeBannerAgent> banner;
  std::shared_ptr<FakeInterstitialAgent> inter;
  std::shared_ptr<FakeRewardedAgent> rewarded;

 private:
  Serves serves_;
};

}  // namespace Kelvo::ADS::Core::testing
