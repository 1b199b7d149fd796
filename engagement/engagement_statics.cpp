/*
 * Writes starting values back one static at a time, across the analytics, notification and
 * promotion classes; a static without a line here is left untouched by this function.
 */
#include "engagement/engagement_statics.h"

#include "engagement/analytics_senders/google_analytics.h"
#include "engagement/notifications/native_notifications.h"
#include "engagement/promo/promo_module.h"
#include "engagement/promo/service_utils.h"

namespace Kelvo {

void ResetEngagementStatics() {
  using AnalyticsLog::GoogleAnalytics;
  GoogleAnalytics::AppVersion.clear();
  GoogleAnalytics::clientID.clear();
  GoogleAnalytics::urlPrefix.clear();
  GoogleAnalytics::urlClienInfo.clear();
  // A failed plug-in call in the last game cleared this, and without the reset the bridge would
  // stay off.
  NativeNotifications::valid_class = true;

  using PromoPlugin::PromoModule;
  PromoModule::OnPackageReceived.Clear();
  PromoModule::OnAccAliasReceived.Clear();
  PromoModule::debug = false;
  PromoModule::request_timeout = std::chrono::milliseconds(10'000);
  PromoModule::downloads_in_progress = false;
  PromoModule::blocking_access = false;
  PromoModule::publisher.clear();
  PromoModule::enqueued_budnles.clear();
  PromoModule::promo_set.clear();
  PromoModule::icons_cache.clear();
  PromoPlugin::ServiceUtils::platform_override = -1;
}

}  // namespace Kelvo
