// Where AdsSettings::Load finds the rules: the editor's record, the cache, or the server, asked
// again every 20 seconds of game time until it gives rules that are accepted.
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "ads/mediation/ad_network.h"
#include "ads/mediation/ads_settings.h"
#include "engine/log.h"
#include "engine/net/http.h"
#include "engine/net/url_escape.h"
#include "framework/analytics/analytics_manager.h"
#include "framework/services/const_settings.h"
#include "framework/services/coroutine_handler.h"
#include "framework/services/next_frame_call.h"
#include "framework/services/utils.h"
#include "framework/settings/kelvo_settings.h"
#include "framework/settings/server_hosts.h"

namespace Kelvo::ADS::Core {
namespace {

namespace fs = std::filesystem;
using Action = engine::Callback<void()>;

fs::path CacheFile() {
  return engine::Application::temporaryCachePath() / AdsSettings::remote_file_name;
}

std::string Trimmed(const std::string& text) {
  constexpr const char* kBlank = " \t\r\n\v\f";
  const size_t first = text.find_first_not_of(kBlank);
  if (first == std::string::npos)
    return "";
  return text.substr(first, text.find_last_not_of(kBlank) - first + 1);
}

std::string PlatformDigit(engine::Platform platform) {
  return platform == engine::Platform::Android ? "0" : "9";
}

// Why an answer gave no rules, for the one line a development run writes of it.
std::string WhyRefused(const engine::net::HttpResponse& answer, const std::string& text) {
  if (!answer.ok())
    return answer.ErrorText();
  if (text.empty())
    return "the answer is empty";
  if (!nlohmann::json::accept(text))
    return "the answer is not JSON";
  return "the answer holds no rules the game accepts (a value of the wrong type, no provider, or "
         "an order or flag out of range)";
}

// Reads `text` over `rules`; true when it is accepted, with a line for each kind of cut it had.
bool Accept(AdsSettingsData& rules, const std::string& text) {
  RulesCuts cuts;
  if (text.empty() || !rules.Overwrite(text, &cuts))
    return false;
  for (const std::string& line : cuts.Lines())
    engine::Log::Warning(line);
  return true;
}

// Merges the packaged record into accepted rules, puts them in force and says so.
void Apply(const std::shared_ptr<AdsSettingsData>& rules, const char* source,
           const AdsSettings::Complete& complete) {
  rules->Overwrite(AdsSettings::settings());
  AdsSettings::Replace(rules);
  std::string names;
  for (const auto& info : rules->providers)
    names += (names.empty() ? "" : ", ") + (info ? info->identifier() : std::string("(none)"));
  engine::Log::Info(std::string("AdsSettings: the ad rules ") + source + " are in force (" + names +
                    ")");
  if (complete)
    complete(rules);
}

engine::Routine RequestRules(AdsSettings::Complete complete) {
  const std::string url = AdsSettings::GetRemoteUrl("", engine::Application::platform());
  bool completed = false;
  while (true) {
    while (engine::Application::internetReachability() ==
           engine::NetworkReachability::NotReachable) {
      co_yield nullptr;
    }
    auto answer = std::make_shared<std::optional<engine::net::HttpResponse>>();
    engine::net::HttpRequest request;
    request.url = url;
    request.timeout = AdsSettings::remote_request_timeout;
    request.connect_timeout = std::min(request.connect_timeout, request.timeout);
    request.max_response_bytes = AdsSettings::remote_max_answer_bytes;
    // The next attempt asks the name again only once its wait has passed in real time too.
    request.failed_lookup_kept =
        std::chrono::milliseconds(static_cast<int64_t>(AdsSettings::remote_retry_delay * 1000));
    engine::net::HttpClient::Current().Send(
        std::move(request),
        engine::net::HttpCallback::FromLambda(
            [answer](const engine::net::HttpResponse& response) { *answer = response; }));
    const auto answered = [answer] { return answer->has_value(); };
    co_yield engine::WaitUntil(answered);

    // A failed request, an empty answer and rules that are refused are told nothing but a
    // development run's line; each attempt reads into a record of its own, so a refused answer
    // leaves nothing behind.
    const std::string text = (*answer)->ok() ? Trimmed((*answer)->body) : "";
    auto rules = std::make_shared<AdsSettingsData>();
    if (Accept(*rules, text)) {
      NextFrameCall::Add(Action::FromLambda([text] { AdsSettings::SaveRemoteToCache(text); }));
      Utils::SetCurrentTimeToPref(AdsSettings::time_stamp_remote_update_prefs);
      if (!rules->Location.empty())
        AnalyticsManager::Log(std::string_view("Kelvo_AdEvent"), "locality", rules->Location);
      Apply(rules, "from the server", complete);
      co_return;
    }
    if (engine::Application::isDebugBuild()) {
      engine::Log::Warning("AdsSettings: the ad rules from the server are refused: " +
                           WhyRefused(**answer, text));
    }
    if (!completed) {
      completed = true;
      if (complete)
        complete(AdsSettings::current());
    }
    co_yield engine::WaitForSeconds(AdsSettings::remote_retry_delay);
  }
}

}  // namespace

void AdsSettings::Load(Complete complete) {
  if (engine::Application::isEditor()) {
    Replace(EditorRecord());
    if (complete)
      complete(current());
    return;
  }
  if (!engine::Application::isMobilePlatform()) {
    if (complete)
      complete(current());
    return;
  }
  std::error_code error;
  if (fs::exists(CacheFile(), error) &&
      !Utils::HasTimePassed(time_stamp_remote_update_prefs, remote_fresh_for, true)) {
    auto rules = std::make_shared<AdsSettingsData>();
    const std::string text = ReadRemoteCache();
    if (Accept(*rules, text)) {
      Apply(rules, "from the cache", complete);
      return;
    }
  }
  if (ServerHosts::Address(remote_host).empty()) {
    // Asked without a host, the request would go to a bare path.
    engine::Log::Info(std::string("AdsSettings: no ") + remote_host +
                      " server is set; the ad rules are not asked for");
    if (complete)
      complete(current());
    return;
  }
  CoroutineHandler::Start(RequestRules(std::move(complete)), false);
}

std::string AdsSettings::GetRemoteUrl(const std::string& location, engine::Platform platform) {
  const std::string alias = ConstSettings::GetApplicationAlias();
  const std::string digit = PlatformDigit(platform);
  // The shared text proves the request comes from the maker's app; only its hash is sent.
  const std::string hash = Utils::Md5Sum(alias + digit + KelvoSettings::settings().ads_rules_key);
  std::string url = ServerHosts::Address(remote_host) + remote_page +
                    "?platform=" + engine::net::FormEscape(digit) +
                    "&bundle=" + engine::net::FormEscape(alias) +
                    "&hash=" + engine::net::FormEscape(hash);
  if (!location.empty())
    url += "&country=" + engine::net::FormEscape(location);
  return url;
}

void AdsSettings::SaveRemoteToCache(const std::string& json_data) {
  try {
    const fs::path file = CacheFile();
    fs::create_directories(file.parent_path());
    // Written beside and moved into place, so a cut-off write never leaves half a file.
    const fs::path part = fs::path(file).concat(".part");
    {
      std::ofstream out(part, std::ios::binary | std::ios::trunc);
      out << json_data;
      if (!out.flush())
        throw fs::filesystem_error("cannot write", part, std::make_error_code(std::errc::io_error));
    }
    fs::rename(part, file);
    engine::Log::Info(std::string("AdsSettings: the ad rules are cached in ") + remote_file_name);
  } catch (const std::exception&) {
    // Without a cache the next start asks the server again.
  }
}

std::string AdsSettings::ReadRemoteCache() {
  try {
    const fs::path file = CacheFile();
    if (!fs::is_regular_file(file) || fs::file_size(file) > remote_max_answer_bytes)
      return "";
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return in ? text.str() : "";
  } catch (const std::exception&) {
    return "";
  }
}

std::shared_ptr<AdsSettingsData> AdsSettings::EditorRecord() {
  auto record = std::make_shared<AdsSettingsData>();
  record->providers.push_back(std::make_shared<MediationInfo>(AdNetwork::Dummy));
  record->Banner = std::vector<int>{0};
  record->Interstitial = std::vector<int>{0};
  record->Rewarded = std::vector<int>{0};
  return record;
}

}  // namespace Kelvo::ADS::Core
