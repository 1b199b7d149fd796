/*
 * Derives store links, a comparable version number and icon cache paths from application data and
 * the caller's alias. Links are built in layers: GetMarketURL makes the plain page, GetUTMLink
 * appends the referral to it, and GetApplicationMarketURL fills that in for the running game.
 * Failures are answered with an empty string, or with 1 for a version, so callers must test for
 * these.
 */
#include "framework/services/const_settings.h"

#include <charconv>
#include <filesystem>
#include <string>

#include "engine/exception.h"
#include "engine/log.h"
#include "engine/net/url_escape.h"
#include "engine/platform.h"
#include "framework/services/utils.h"

namespace Kelvo {
namespace {

using engine::net::PercentEncode;

// Names that are safe as a file name on every platform and cannot leave the cache folder.
bool IsPlainPackageName(std::string_view name) {
  // Refusing a leading dot rules out "." and ".." as well as hidden files; slashes and backslashes
  // fail the character test below.
  if (name.empty() || name.front() == '.')
    return false;
  for (char c : name) {
    const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                       c == '-' || c == '.' || c == '_';
    if (!plain)
      return false;
  }
  return true;
}

}  // namespace

std::string ConstSettings::GetApplicationAlias() {
  return engine::Application::identifier();
}

std::string ConstSettings::GetMarketURL(std::string_view app_alias) {
  if (app_alias.size() < 2) {
    engine::Log::Error("ConstSettings: GetApplicationMarketURL( app_alias ) is empty");
    return "";
  }
  // An empty link is a normal answer here, so unlike the short alias it is not logged.
  if (engine::Application::platform() == engine::Platform::Desktop)
    return "";
  return "market://details?id=" + PercentEncode(app_alias);
}

std::string ConstSettings::GetUTMLink(std::string_view app_alias, std::string_view utm_source,
                                      std::string_view utm_medium, ADS::AdType utm_content,
                                      std::string_view utm_campaign, bool self_refferel) {
  std::string url = GetMarketURL(app_alias);
  if (url.empty() || utm_source.empty())
    return url;
  // The referral is one parameter of the outer link, so its own "=" and "&" are written as %3D and
  // %26. Source "Promo" with medium "banner" gives
  // "&referrer=utm_source%3DPromo%26utm_medium%3Dbanner"; a bare "&" would end the referrer value
  // early.
  url += "&referrer=utm_source%3D" + PercentEncode(utm_source);
  if (!utm_medium.empty())
    url += "%26utm_medium%3D" + PercentEncode(utm_medium);
  if (!self_refferel)
    url += "%26utm_term%3D" + PercentEncode(GetApplicationAlias());
  if (utm_content != ADS::AdType::None) {
    url += "%26utm_content%3D" + PercentEncode(ADS::ToString(utm_content));
  }
  if (!utm_campaign.empty())
    url += "%26utm_campaign%3D" + PercentEncode(utm_campaign);
  return url;
}

std::string ConstSettings::GetApplicationMarketURL() {
  // The final true leaves out utm_term, since the referring app and the target are the same.
  return GetUTMLink(GetApplicationAlias(), "OpenSelf", "kelvo_referral", ADS::AdType::None, {},
                    true);
}

uint32_t ConstSettings::GetVersionNumber() {
  return GetVersionNumber(engine::Application::version());
}

uint32_t ConstSettings::GetVersionNumber(std::string_view version_str) {
  std::string digits;
  for (char c : version_str) {
    if (c >= '0' && c <= '9')
      digits += c;
  }
  uint32_t number = 0;
  // Digits beyond 32 bits make from_chars report an error: "4294967295" is still read,
  // "4294967296" gives 1. A text such as "0.0" is valid and gives 0.
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
  if (digits.empty() || error != std::errc() || end != digits.data() + digits.size())
    return 1;
  return number;
}

std::string ConstSettings::GetStorageIconPath(std::string_view alias) {
  // Without a "/" find returns npos and substr keeps the whole alias; "com.a/b" becomes "com.a".
  const std::string_view name = alias.substr(0, alias.find('/'));
  // Checked before any folder is made, because the name goes straight into a file path.
  if (!IsPlainPackageName(name)) {
    engine::Log::Error("ConstSettings: GetStorageIconPath( alias ) \"" + std::string(alias) +
                       "\" is not a plain package name; its icon is not cached");
    return "";
  }
  const std::filesystem::path& data = engine::Application::persistentDataPath();
  const std::string folder = data.string() + "/KelvoPromo/";
  // The missing data folder is thrown inside the try so that it takes the same
  // log-and-return-empty path as a failed folder creation.
  try {
    // Without a data folder the path would point at the file system's root.
    if (data.empty())
      throw engine::InvalidOperationException("no persistent data folder");
    std::filesystem::create_directories(folder);
  } catch (const std::exception& e) {
    Utils::LogException(e, "Create storage icon");
    return "";
  }
  return folder + std::string(name) + ".png";
}

}  // namespace Kelvo
