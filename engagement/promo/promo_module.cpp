// The promotion module: start-up and cache (StaticAwake .. LoadLocalResources), the request and
// its answer (LoadPromoSet .. SetNextPromoUpdate), the weighted order (InitPromoSet,
// SelectPromoItems). Icons and announcements are in promo_icons.cpp.
#include "engagement/promo/promo_module.h"

#include <chrono>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <system_error>

#include "engagement/promo/promo_update_time.h"
#include "engagement/promo/service_utils.h"
#include "engine/device.h"
#include "engine/exception.h"
#include "engine/io/preferences.h"
#include "engine/log.h"
#include "engine/math/random.h"
#include "engine/net/address_for_log.h"
#include "engine/net/url_escape.h"
#include "engine/net/web_request.h"
#include "engine/platform.h"
#include "framework/localization/languages.h"
#include "framework/services/const_settings.h"
#include "framework/services/coroutine_handler.h"
#include "framework/services/next_frame_call.h"
#include "framework/services/stored_time.h"
#include "framework/services/utils.h"
#include "framework/settings/kelvo_settings.h"
#include "framework/settings/server_hosts.h"
#include "framework/startup/awake_static.h"
#include "framework/ui/weighted_random.h"

namespace PromoPlugin {
namespace {

namespace fs = std::filesystem;
using Kelvo::Utils;

// The message is built by the caller before this call, so its cost is paid even while debug is
// off.
void Debug(const std::string& message) {
  if (PromoModule::debug)
    engine::Log::Info(message);
}

// Throws on every failure, including file_size on a missing file, so the caller needs a try block
// as LoadLocalResources has.
std::string ReadWholeFile(const fs::path& path) {
  // The cache holds an answer the request took, so a larger file is not one.
  if (fs::file_size(path) > PromoBounds::max_list_bytes) {
    throw engine::Exception(path.string() + " is larger than " +
                            std::to_string(PromoBounds::max_list_bytes) + " bytes");
  }
  std::ifstream in(path, std::ios::binary);
  if (!in)
    throw engine::Exception("cannot open " + path.string());
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad())
    throw engine::Exception("cannot read " + path.string());
  return text;
}

// Written beside and renamed into place, so a failed write leaves the old cache whole.
void WriteWholeFile(const fs::path& path, std::string_view text) {
  // The temporary file sits in the same folder as the target, which keeps the rename within one
  // filesystem.
  const fs::path temporary = path.string() + ".tmp";
  try {
    {
      // The inner scope ends the stream before the rename, since some platforms refuse to rename
      // an open file. Truncation discards whatever an interrupted earlier write left behind.
      std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
      if (!out)
        throw engine::Exception("cannot create " + temporary.string());
      out.write(text.data(), static_cast<std::streamsize>(text.size()));
      // Closing by hand flushes the buffer while the stream state can still be tested; the
      // destructor would swallow a write error such as a full disk.
      out.close();
      if (!out)
        throw engine::Exception("cannot write " + temporary.string());
    }
    fs::rename(temporary, path);
  } catch (...) {
    // Removal reports into an error code instead of throwing, so the exception rethrown below is
    // still the one that explains the failure.
    std::error_code ignored;
    fs::remove(temporary, ignored);
    throw;
  }
}

}  // namespace

// A missing folder is only logged and start-up goes on. CheckVersion must run before the queued
// load, because it resets the stored update time that LoadPromoSet reads in the next frame.
void PromoModule::StaticAwake() {
  Kelvo::AwakeStatic::Done(typeid(PromoModule));
  try {
    const std::string folder = GetExternalPath();
    if (folder.empty())
      throw engine::InvalidOperationException("no persistent data folder");
    fs::create_directories(folder);
  } catch (const std::exception& e) {
    Utils::LogException(e, "PromoModule");
  }
  CheckVersion();
  Kelvo::NextFrameCall::Add(engine::Callback<void()>(&PromoModule::LoadAtInitialization));
}

std::string PromoModule::GetExternalPath() {
  const fs::path& data = engine::Application::persistentDataPath();
  if (data.empty())
    return "";
  return data.string() + "/KelvoPromo/";
}

void PromoModule::CheckVersion() {
  engine::Preferences& prefs = engine::Preferences::Current();
  // A missing version reads as -1 and counts as old. With promo_version 16, a stored 15 goes on to
  // the clearing below, while 16 or higher returns here.
  if (prefs.GetInt(promo_version_key, -1) >= promo_version)
    return;
  ClearLocalData();
  prefs.SetString(last_promo_upd, "");
  prefs.SetInt(promo_version_key, promo_version);
  Kelvo::NextFrameCall::SavePrefs();
}

void PromoModule::ClearLocalData() {
  const std::string folder = GetExternalPath();
  const std::string& legacy = Kelvo::KelvoSettings::settings().promo_key;
  // An empty key would make the path below the cache folder itself, which fs::remove deletes when
  // it is empty.
  if (folder.empty() || legacy.empty())
    return;
  // The file is named by the hash key, so a failure names it by its role instead: a
  // filesystem error would carry its path into the log.
  const fs::path file = fs::path(folder) / legacy;
  // The error code overloads keep a filesystem failure from throwing out of start-up; a file that
  // does not exist is no error here.
  std::error_code error;
  if (fs::exists(file, error))
    fs::remove(file, error);
  if (error) {
    Utils::LogException(
        engine::Exception("the legacy cache file cannot be removed: " + error.message()),
        "PromoModule Remove File");
  }
}

// The cache goes first, so its apps can be put in order without waiting for the network. An answer
// that arrives later replaces that order through the same InitPromoSet.
void PromoModule::LoadAtInitialization() {
  LoadLocalResources();
  LoadPromoSet("", -1, false);
}

void PromoModule::LoadLocalResources() {
  const std::string folder = GetExternalPath();
  if (folder.empty())
    return;
  const fs::path file = fs::path(folder) / promo_data_file;
  std::error_code error;
  if (!fs::exists(file, error))
    return;
  std::string text;
  try {
    text = ReadWholeFile(file);
  } catch (const std::exception& e) {
    Utils::LogException(e, "PromoModule: Read data error:");
    return;
  }
  std::optional<PromoData> data = ParsePromoData(text);
  if (!data)
    return;
  // The routine takes its data by value, because it can outlive this function's local copy.
  Kelvo::CoroutineHandler::Start(LoadCachedIcons(*data));
  SetPublisher(data->pub);
  InitPromoSet(data->promo_set);
}

void PromoModule::LoadPromoSet(std::string bundle, int platform, bool ignore_timer) {
  const auto now = engine::DeviceClock::Now();
  // With no stored time the current time stands in, so the request counts as due rather than put
  // off.
  const std::string stored =
      engine::Preferences::Current().GetString(last_promo_upd, FormatUpdateTime(now));
  // Text that is no time (the empty text of a fresh cache layout) is the earliest time.
  const int64_t due = ParseUpdateLocalTicks(stored).value_or(0);
  if (ignore_timer || due <= Kelvo::StoredTime::LocalTicks(now))
    Kelvo::CoroutineHandler::Start(ReceivePromoSet(std::move(bundle), platform));
}

// Serves both the cache file and the server's answer, so the same limits apply to each. Empty text
// gives no value silently, a parse failure is logged, and parts cut from an accepted list are
// logged as warnings.
std::optional<PromoData> PromoModule::ParsePromoData(std::string_view raw) {
  if (raw.empty())
    return std::nullopt;
  PromoCuts cuts;
  engine::Result<PromoData> data = ReadPromoData(raw, &cuts);
  if (!data) {
    Utils::LogException(engine::Exception(data.error().message),
                        "PromoModule: ParsePromoSet failed:");
    return std::nullopt;
  }
  for (const std::string& line : cuts.Lines())
    engine::Log::Warning(line);
  return std::move(*data);
}

void PromoModule::SetPublisher(const std::string& value) {
  if (value.empty())
    return;
  // Stored before the event fires, so a listener that calls GetPublisher already gets the new
  // value. An empty value leaves the earlier publisher in place.
  publisher = value;
  Debug("PromoModule: publisher=" + value);
  OnAccAliasReceived.Invoke(value);
}

// Asked on every platform: off the phone and the editor the list is kept and puts the next
// request off like anywhere else, though the filter shows none of it.
engine::Routine PromoModule::ReceivePromoSet(std::string b, int p) {
  const std::string server = Kelvo::ServerHosts::Address("promotion");
  if (server.empty()) {
    engine::Log::Info("PromoModule: no promotion server is set; the cached list stays");
    co_return;
  }
  const std::string bundle = b.empty() ? Kelvo::ConstSettings::GetApplicationAlias() : b;
  const std::string platform = std::to_string(p >= 0 ? p : ServiceUtils::GetPlatform());
  const std::string locale = Kelvo::Languages::ToString(Kelvo::Languages::GetLanguage());
  // The digest is taken over the raw values joined in this order, before any escaping for the
  // address. Changing the order, or hashing the escaped text, would give a different hash.
  const std::string hash =
      Utils::Md5Sum(bundle + platform + locale + Kelvo::KelvoSettings::settings().promo_key);
  const std::string url = server + "getpromosetjson.php?bundle=" + engine::net::FormEscape(bundle) +
                          "&platform=" + engine::net::FormEscape(platform) + "&locale=" + locale +
                          "&hash=" + hash;
  Debug("PromoModule: ReceivePromoSet " + engine::net::AddressForLog(url));

  // With max_retry_efforts 5 there are at most five requests and four waits between them. Only a
  // failed request is repeated; a successful response ends the routine even if its text does not
  // parse.
  for (int sent = 1;; ++sent) {
    engine::net::HttpRequest list;
    list.url = url;
    list.timeout = request_timeout;
    list.max_response_bytes = PromoBounds::max_list_bytes;
    // The next attempt asks the name again only once its wait has passed in real time too.
    list.failed_lookup_kept = std::chrono::milliseconds(static_cast<int64_t>(retry_delay * 1000));
    const engine::net::WebRequest request(std::move(list));
    while (!request.done())
      co_yield nullptr;
    if (request.response().ok()) {
      const std::string& text = request.response().body;
      Debug("PromoModule: Received PromoSet: " + text);
      // Kept, and the next request put off, only once it reads as a list: a broken answer
      // leaves the good cache and asks again at the next start.
      std::optional<PromoData> data = ParsePromoData(text);
      if (data) {
        // The answer is stored as received, not as parsed, so the limits are applied again when
        // the cache is next read.
        SavePromoData(text);
        SetPublisher(data->pub);
        InitPromoSet(data->promo_set);
      }
      co_return;
    }
    if (sent >= max_retry_efforts) {
      if (debug) {
        engine::Log::Warning("PromoModule: Receive PromoSet from Kelvo server failed: " +
                             request.ErrorText());
      }
      co_return;
    }
    co_yield engine::WaitForSeconds(retry_delay);
  }
}

void PromoModule::SavePromoData(std::string_view text) {
  if (text.empty())
    return;
  try {
    const std::string folder = GetExternalPath();
    if (folder.empty())
      throw engine::InvalidOperationException("no persistent data folder");
    fs::create_directories(folder);
    WriteWholeFile(fs::path(folder) / promo_data_file, text);
  } catch (const std::exception& e) {
    Utils::LogException(e, "PromoModule: write data error:");
  }
  // Reached after a failed write too, so the next request is put off whether or not the cache was
  // updated.
  SetNextPromoUpdate();
}

void PromoModule::SetNextPromoUpdate() {
  // The random hours spread requests out: a draw of 5 puts the next one 24 + 5 = 29 hours from
  // now.
  const int extra_hours = engine::Random::Range(0, 23);
  const auto next = engine::DeviceClock::Now() +
                    std::chrono::hours(24 * static_cast<int>(promo_set_update_interval)) +
                    std::chrono::hours(extra_hours);
  engine::Preferences::Current().SetString(last_promo_upd, FormatUpdateTime(next));
  Kelvo::NextFrameCall::SavePrefs();
}

// When the filter leaves nothing, no routine starts and the current promo_set stays as it is.
void PromoModule::InitPromoSet(const std::vector<PromoItem>& set) {
  std::vector<PromoItem> filtered = ServiceUtils::FilterPromoSets(set);
  if (!filtered.empty())
    Kelvo::CoroutineHandler::Start(SelectPromoItems(std::move(filtered)));
}

engine::Routine PromoModule::SelectPromoItems(std::vector<PromoItem> set) {
  std::vector<float> weights;
  // Maps each position in the shrinking weights list back to its app in set, so both lists must
  // lose the same element each round. With weights 3, 1, 2, drawing position 0 takes app 0 and
  // leaves indices 1, 2; drawing position 1 then takes app 2, not app 1.
  std::vector<size_t> indices;
  for (size_t i = 0; i < set.size(); ++i) {
    weights.push_back(set[i].GetPromoWeight());
    indices.push_back(i);
  }
  std::vector<PromoItem> selection;
  while (!weights.empty()) {
    int k = Kelvo::WeightedRandom::RandomW(weights);
    // Only apps of weight 0 are left (the editor keeps them): any of them.
    if (k < 0)
      k = engine::Random::Range(0, static_cast<int>(weights.size()));
    selection.push_back(set[indices[static_cast<size_t>(k)]]);
    weights.erase(weights.begin() + k);
    indices.erase(indices.begin() + k);
  }
  // Another holder of the flag is waited out one frame at a time. There is no yield between
  // setting and clearing it below, so this routine never keeps it across a frame.
  while (blocking_access)
    co_yield nullptr;
  BlockAccess(true);
  promo_set = std::move(selection);
  BlockAccess(false);
  // Both calls come after the new order is in place and the flag is cleared, since GetPromoItems
  // returns nothing while access is blocked.
  EnqueDownloads();
  AnnounceAvailableItems();
}

void PromoModule::test() {
  PromoData data;
  // The three apps are default-constructed, so the logged text shows each field's default.
  data.promo_set.resize(3);
  data.pub = "pub_acc";
  engine::Log::Info(data.ToJson());
}

}  // namespace PromoPlugin
