// The banner's ad-type manager: it walks its stack of banner providers to keep up to two of them
// loaded for the current position and size, shows the banner of the best provider that holds
// one, keeps a banner it just showed up for at least five seconds against a newly loaded
// preferred one, and asks again when the game moves or resizes the banner through the facade.
//
// Providers that cannot serve banners are passed over (their listener is not supported), and
// the stack is walked again whenever a provider's start ends, so the next provider is asked as
// soon as one fails to start or times out. When the settings are replaced, the new manager takes
// over the old one's place, size, visibility and shown time, and a pending visibility update
// moves over with them.
//
//   auto banners = std::make_shared<BannerManager>(settings.Banner, all_providers, nullptr);
//   banners->EnableStep();                   // walks the stack a second later
//   banners->Show();                         // the best ready banner goes up
//   AdsInterop::RefreshBannerAd(AdPosition::Top_Centered, std::nullopt);   // moved: asks again
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "ads/mediation/ad_manager_base.h"
#include "engine/objects/game_static.h"

namespace Kelvo::ADS::Core {

class BannerManager : public AdManagerBase {
 public:
  // Seconds a banner just shown stays before another provider's banner may take its place.
  static constexpr double minimum_visible_time = 5.0;
  // How long a provider whose request raised is passed over.
  static constexpr float request_error_delay = 120;

  // Where the game's small banner lifecycle places its banner and how big it is.
  struct BannerPlace {
    AdPosition position = AdPosition::Undefined;
    std::optional<AdSize> size;
  };
  // Where a new small banner lifecycle of the game (SmallBannerLifecycle) places its banner.
  static BannerPlace SmallBannerLifecyclePlace();
  // What a new manager asks for its banner's place: the game's small banner lifecycle; without
  // one (or when it raises, or gives no size) banners are asked for bottom centred at 320x50.
  static inline engine::GameStatic<std::function<BannerPlace()>> small_banner_lifecycle{
      &SmallBannerLifecyclePlace};

  // `settings`: the banner order; `source`: the manager these settings replace, or none.
  BannerManager(const std::optional<std::vector<int>>& settings,
                const std::vector<std::shared_ptr<ProviderStatus>>& available_providers,
                const std::shared_ptr<BannerManager>& source);
  ~BannerManager() override;

  void UpdateStack() override;
  // The game wants the banner: the best ready one goes up (after the shown banner's five
  // seconds). Always true.
  bool Show() override;
  bool Show(bool) { return Show(); }
  // The banner comes down at once. Always true.
  bool Hide() override;
  AdPosition GetPosition() override { return position; }
  std::optional<AdSize> GetSize() override { return size; }
  void OnLoaded(StatusListener& handler) override;
  void OnFailedToLoad(StatusListener& handler) override;
  // Binds the listener, then walks the stack again on the next frame.
  void CreateListener(int index) override;
  using AdManagerBase::CreateListener;

  // The facade's banner refresh: a new position (Undefined keeps it) or size (none keeps it)
  // takes the banner down and walks the stack again.
  void RefreshBannerAd(AdPosition ad_pos, std::optional<AdSize> ad_size);
  // Puts up the best ready banner at the current position, hiding the one before.
  void UpdateVisible();
  // UpdateVisible once the shown banner has had its five seconds; one pending at a time.
  void DelayedUpdateVisible();
  void CancelDelayedUpdateVisible();

  AdPosition position = AdPosition::Bottom_Centered;
  std::optional<AdSize> size;
  bool visible = false;
  // Game time the current banner went up; 0 for none.
  float last_shown_timestamp = 0;
  engine::RoutineHandle update_visible_delayed;

 private:
  // One provider's request of the walk; `filled` and `poll` as the walk keeps them.
  void RequestStep(int index, int& filled, bool& poll);
  std::string SizeText() const;

  bool walk_queued_ = false;
};

}  // namespace Kelvo::ADS::Core
