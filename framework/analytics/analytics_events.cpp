/*
 * Supplies the table that turns an event value into the name the hub sends.
 */
#include "framework/analytics/analytics_events.h"

#include <array>

namespace Kelvo {
namespace {

// The size is part of the type, so a tenth entry does not compile until the 9 is raised.
constexpr std::array<EnumName<AnalyticsEvents>, 9> kNames = {{
    {AnalyticsEvents::StartApplication, "StartApplication"},
    {AnalyticsEvents::CloseApplication, "CloseApplication"},
    {AnalyticsEvents::LogScreen, "LogScreen"},
    {AnalyticsEvents::Promo, "Promo"},
    {AnalyticsEvents::VersionApplication, "VersionApplication"},
    {AnalyticsEvents::Custom, "Custom"},
    {AnalyticsEvents::LevelComplete, "LevelComplete"},
    {AnalyticsEvents::DownloadFromServer, "DownloadFromServer"},
    {AnalyticsEvents::Notification, "Notification"},
}};

}  // namespace

// The argument's type picks this overload; its value is unused. The span views static storage and
// stays valid after the call.
std::span<const EnumName<AnalyticsEvents>> EnumNames(AnalyticsEvents) {
  return kNames;
}

}  // namespace Kelvo
