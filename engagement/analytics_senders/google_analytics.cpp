/*
 * Turns analytics events into web requests to a collection host. StaticAwake prepares the parts of
 * the address that stay the same and then subscribes Log, which sorts events into screens and
 * plain events. LogScreen, LogEvent and LogError each write their own part of the query, and Send
 * joins it to the prepared parts and starts a coroutine for the request. StaticAwake has to run
 * first: until it has set the prefix, Send drops each hit.
 */
#include "engagement/analytics_senders/google_analytics.h"

#include <algorithm>
#include <cctype>
#include <exception>

#include "engine/device.h"
#include "engine/log.h"
#include "engine/net/url_escape.h"
#include "engine/net/web_request.h"
#include "engine/platform.h"
#include "framework/analytics/analytics_manager.h"
#include "framework/services/const_settings.h"
#include "framework/services/coroutine_handler.h"
#include "framework/services/utils.h"
#include "framework/settings/kelvo_settings.h"
#include "framework/settings/server_hosts.h"
#include "framework/startup/awake_static.h"

namespace Kelvo::AnalyticsLog {
namespace {

using engine::net::FormEscape;

std::string Trimmed(std::string_view text) {
  // The parameter is unsigned because std::isspace is undefined for negative values, which a plain
  // char can hold for non-ASCII bytes.
  const auto is_space = [](unsigned char c) { return std::isspace(c) != 0; };
  while (!text.empty() && is_space(text.front()))
    text.remove_prefix(1);
  while (!text.empty() && is_space(text.back()))
    text.remove_suffix(1);
  return std::string(text);
}

std::string Lowercase(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

const AnalyticsManager::LogEventHandler& Subscriber() {
  static const AnalyticsManager::LogEventHandler handler(&GoogleAnalytics::Log);
  return handler;
}

}  // namespace

void GoogleAnalytics::StaticAwake() {
  AwakeStatic::Done(typeid(GoogleAnalytics));
  const std::string id = GetAnalyticsID();
  if (KelvoSettings::settings().analytics_manager_debug)
    engine::Log::Info("GoogleAnalytics: started with id=" + id);
  const std::string alias = ConstSettings::GetApplicationAlias();
  const std::string& version = engine::Application::version();
  clientID = FormEscape(Utils::GetUID());
  AppVersion = FormEscape(GetPlatform() + alias + "_" + version);
  const std::string escaped_alias = FormEscape(alias);
  const std::string host = ServerHosts::Address("analytics");
  // An empty prefix is the switch that turns sending off. It is cleared first, so a repeated start
  // without a host does not keep the old address.
  urlPrefix.clear();
  if (host.empty()) {
    engine::Log::Info("GoogleAnalytics: no collection host is set; no hits are sent");
  } else {
    urlPrefix =
        host + "/collect?v=1&ul=" + FormEscape(Lowercase(engine::Application::systemLanguage()));
  }
  // Values are escaped before they are joined, since a raw "&" or "=" in one would split the
  // query. The text starts with "&" because it follows the hit's type.
  urlClienInfo = "&sr=" + std::to_string(engine::Screen::width()) + "x" +
                 std::to_string(engine::Screen::height()) + "&an=" + escaped_alias +
                 "&tid=" + FormEscape(id) + "&aid=" + escaped_alias + "&cid=" + clientID +
                 "&_u=.sB&av=" + AppVersion + "&_v=ma1b3";
  // Subscribed last, when the prefix and client data that Log depends on are ready.
  AnalyticsManager::OnLogEvent() -= Subscriber();
  AnalyticsManager::OnLogEvent() += Subscriber();
}

std::string GoogleAnalytics::GetAnalyticsID() {
  const std::string id = Trimmed(KelvoSettings::settings().analytics_id());
  // An id of nothing but spaces counts as unset and gives DefaultID.
  return id.empty() ? std::string(DefaultID) : id;
}

std::string GoogleAnalytics::GetPlatform() {
  switch (engine::Application::platform()) {
    case engine::Platform::Editor:
      return "editor_";
    case engine::Platform::Desktop:
      return "PC_";
    case engine::Platform::Android:
      return "a_";
  }
  return "";
}

void GoogleAnalytics::Log(const std::string& event, const std::optional<AnalyticsFields>& fields) {
  try {
    const bool has_fields = fields && !fields->empty();
    if (event == "LogScreen") {
      if (has_fields) {
        const AnalyticsValue* message = fields->Find("message");
        LogScreen(message ? message->ToString() : std::string());
      }
    } else if (event == "StartApplication" || event == "CloseApplication") {
      LogEvent(event, event, "", 0);
    } else if (has_fields) {
      // The fields, written as one string, become the action under the event's name. Other events
      // without fields send nothing.
      LogEvent(event, AnalyticsManager::ConvertFieldsToString(fields), "", 0);
    }
  } catch (const std::exception& e) {
    Utils::LogException(e, "GoogleAnalytics");
  }
}

void GoogleAnalytics::LogScreen(std::string_view title) {
  Send("&t=appview" + urlClienInfo + "&cd=" + FormEscape(AppVersion + "_" + std::string(title)));
}

void GoogleAnalytics::LogEvent(std::string_view titleCat, std::string_view titleAction,
                               std::string_view titleLabel, int value) {
  // The label "CLIENT_ID" is replaced by the stored client id, which is already escaped and must
  // not be escaped again.
  const std::string label = titleLabel == "CLIENT_ID" ? clientID : FormEscape(titleLabel);
  Send("&t=event" + urlClienInfo + "&ec=" + FormEscape(titleCat) +
       "&ea=" + FormEscape(titleAction) + "&ev=" + std::to_string(value) + "&el=" + label);
}

void GoogleAnalytics::LogError(std::string_view description, bool isFatal) {
  Send("&t=exception" + urlClienInfo + "&exd=" + FormEscape(description) +
       "&exf=" + (isFatal ? "1" : "0"));
}

void GoogleAnalytics::Send(const std::string& hit) {
  if (urlPrefix.empty())
    return;
  CoroutineHandler::Start(Process(urlPrefix + hit + std::string(urlEndInfo)));
}

// The address is taken by value because the coroutine outlives the call that started it. It yields
// until the request is done; a failed hit is logged and not repeated.
engine::Routine GoogleAnalytics::Process(std::string url) {
  engine::net::HttpRequest hit;
  hit.url = std::move(url);
  const engine::net::WebRequest request(std::move(hit));
  while (!request.done())
    co_yield nullptr;
  if (!request.response().ok())
    engine::Log::Error("GoogleAnalytics: error sending event - " + request.ErrorText());
}

}  // namespace Kelvo::AnalyticsLog
