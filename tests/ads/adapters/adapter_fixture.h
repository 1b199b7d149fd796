// The network adapters' tests: an adapter started and bound as the mediation core would do it,
// with listeners that write down what they hear. The core's own listeners move events to the
// main thread; these hear them at once, on whichever thread the SDK calls from, so a test reads
// each event right after it is raised.
//
//   auto provider = Start(GoogleAdsProvider::Create(), "DEMO");
//   EXPECT_THAT(provider_listener->Take(), ElementsAre("started"));
//   Bind(*provider, AdType::Interstitial);
//   ... sdk->interstitials.back()->OnAdLoaded.Raise();
//   EXPECT_THAT(listener->Take(), ElementsAre("loaded"));
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ads/mediation/ad_provider.h"
#include "tests/ads/ads_fixture.h"
#include "tests/support/ads/sdk_journal.h"

namespace Kelvo::ADS::testing {

// Hears a provider's start and log lines: "started", "failed <why>", "log <line>",
// "error <line>".
class RecordingProviderListener : public Core::IAdProviderListener {
 public:
  void OnInitialized(bool success, std::shared_ptr<Core::IAdAgentFactory> given,
                     const std::string& message) override {
    factory = std::move(given);
    journal.Note(success ? "started" + (message.empty() ? "" : " " + message)
                         : "failed " + message);
  }
  void Log(const std::string& message) override { journal.Note("log " + message); }
  void LogError(const std::string& message) override { journal.Note("error " + message); }

  std::vector<std::string> Take() { return journal.Take(); }
  // The start reports only, without the log lines.
  std::vector<std::string> Reports() {
    std::vector<std::string> reports;
    for (std::string& line : journal.Take()) {
      if (line.rfind("log ", 0) != 0 && line.rfind("error ", 0) != 0)
        reports.push_back(std::move(line));
    }
    return reports;
  }

  std::shared_ptr<Core::IAdAgentFactory> factory;
  SdkJournal journal;
};

// Hears one agent: "loaded", "failed <why>", "click", "shown", "closed", "completed"; gives the
// banner place and size a test sets.
class RecordingListener : public Core::IRewardedListener {
 public:
  void OnLoaded() override { journal.Note("loaded"); }
  void OnFailedToLoad(const std::string& error) override { journal.Note("failed " + error); }
  void OnClick() override { journal.Note("click"); }
  AdPosition GetPosition() override { return position; }
  std::optional<AdSize> GetSize() override { return size; }
  void OnShown() override { journal.Note("shown"); }
  void OnClosed() override { journal.Note("closed"); }
  void OnCompleted() override { journal.Note("completed"); }

  std::vector<std::string> Take() { return journal.Take(); }

  AdPosition position = AdPosition::Bottom_Centered;
  std::optional<AdSize> size = AdSize::Standard_banner_320x50;
  SdkJournal journal;
};

class AdapterTest : public AdsTest {
 protected:
  // A development run on the phone: "DEMO" parameters are honoured.
  AdapterTest() { options.development = true; }

  // `provider` started with the entry's parameter text, as the core starts it.
  template <class Provider = Core::IAdProvider>
  std::shared_ptr<Provider> Start(std::shared_ptr<Core::IAdProvider> provider,
                                  const std::string& settings, bool children_tagged = true,
                                  bool for_families = false) {
    provider->Init(Core::MediationInfo("Net", "", settings), provider_listener, children_tagged,
                   for_families);
    return std::dynamic_pointer_cast<Provider>(provider);
  }
  // Binds the test's listener of `type` through the provider's factory; whether it took it.
  bool Bind(Core::IAdProvider& provider, AdType type) {
    auto& factory = dynamic_cast<Core::IAdAgentFactory&>(provider);
    switch (type) {
      case AdType::Small:
        return factory.TrySetBannerListener(listener);
      case AdType::Interstitial:
        return factory.TrySetInterListener(listener);
      case AdType::Rewarded:
        return factory.TrySetRewardedListener(listener);
      default:
        return false;
    }
  }

  std::shared_ptr<RecordingProviderListener> provider_listener =
      std::make_shared<RecordingProviderListener>();
  std::shared_ptr<RecordingListener> listener = std::make_shared<RecordingListener>();
};

}  // namespace Kelvo::ADS::testing
