#include "engagement/engagement_statics.h"

#include "engagement/analytics_senders/google_analytics.h"
#include "engagement/notifications/native_notifications.h"

namespace Kelvo {

void ResetEngagementStatics() {
  using AnalyticsLog::GoogleAnalytics;
  GoogleAnalytics::collection_host = "collect.kelvo.example";
  GoogleAnalytics::AppVersion.clear();
  GoogleAnalytics::clientID.clear();
  GoogleAnalytics::urlPrefix.clear();
  GoogleAnalytics::urlClienInfo.clear();
  NativeNotifications::valid_class = true;
}

}  // namespace Kelvo
