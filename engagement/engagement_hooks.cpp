#include "engagement/engagement_hooks.h"

#include "engagement/analytics_senders/analytics_engine_log.h"
#include "engagement/analytics_senders/analytics_firebase.h"
#include "engagement/analytics_senders/google_analytics.h"
#include "engagement/promo/promo_module.h"

namespace Kelvo {

void RegisterEngagementHooks(StartupHooks& hooks) {
  using namespace AnalyticsLog;
  // The two senders subscribe before the first scene, so the hub's "StartApplication" and the
  // boot's first "LogScreen" reach them.
  hooks.Add("AnalyticsEngineLog.Subscrbe", AwakeStaticAttribute{true},
            &AnalyticsEngineLog::Subscrbe);
  hooks.Add("GoogleAnalytics.StaticAwake", AwakeStaticAttribute{true},
            &GoogleAnalytics::StaticAwake);
  hooks.Add("AnalyticsFirebase.Subscribe", AwakeStaticAttribute{false},
            &AnalyticsFirebase::Subscribe);
  hooks.Add("PromoModule.StaticAwake", AwakeStaticAttribute{false},
            &PromoPlugin::PromoModule::StaticAwake);
}

}  // namespace Kelvo
