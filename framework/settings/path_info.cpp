/*
 * Builds resource and bundle paths from a prefix, a language and a postfix. BuildResource takes
 * its root from GetRootResource, while Path works out its own, and both end with the language name
 * and the postfix. The settings supply the storage "main" stands for and the languages kept
 * locally, so the same object can give another path once they change.
 */
#include "framework/settings/path_info.h"

#include <algorithm>

#include "framework/settings/kelvo_settings.h"

namespace Kelvo {
namespace {

bool IsKeptLocally(Languages::Language lang) {
  const auto& local = KelvoSettings::settings().localized_local_storage;
  return std::find(local.begin(), local.end(), lang) != local.end();
}

void AppendLanguage(std::string& path, Languages::Language lang) {
  if (lang != Languages::None)
    path += Languages::ToLowerString(lang);
}

}  // namespace

std::string PathInfo::BuildResource(Languages::Language lang, bool allow_local_lang,
                                    bool force_local) const {
  std::string path = GetRootResource(lang, allow_local_lang, force_local).value_or("");
  AppendLanguage(path, lang);
  return path + postfix;
}

std::optional<std::string> PathInfo::GetRootResource(Languages::Language lang,
                                                     bool allow_local_lang,
                                                     bool force_local) const {
  if (allow_local_lang && !force_local)
    force_local = IsKeptLocally(lang);
  if (prefix.empty())
    return std::nullopt;
  std::string root =
      prefix == main_project_folder ? KelvoSettings::settings().global_bundle_storage_path : prefix;
  if (force_local) {
    // Local storage mirrors the remote layout from the last two segments on.
    const size_t last = root.rfind(separator);
    // For "a/b/c", last is 3 and before is 1, which gives "b/c"; "LanguageText/Text" has a single
    // separator and stays whole. With last at 0, last - 1 would wrap round and search the whole
    // string again.
    if (last != std::string::npos && last > 0) {
      const size_t before = root.rfind(separator, last - 1);
      if (before != std::string::npos)
        return root.substr(before + 1);
    }
  }
  return root;
}

std::string PathInfo::Path(Languages::Language lang, std::string_view local_root,
                           std::string_view platform, std::string_view version,
                           bool /*allow_editor_redirect*/, bool allow_local_lang) const {
  std::string root;
  if (!(allow_local_lang && IsKeptLocally(lang))) {
    root = prefix == main_project_folder ? KelvoSettings::settings().global_bundle_storage_path
                                         : prefix;
  }
  std::string path = root;
  const auto append = [&path](std::string_view segment) {
    if (segment.empty())
      return;
    path += segment;
    path += separator;
  };
  // The root is also empty when "main" meets an empty global storage path. Root "cdn", platform
  // "Android", version "123" and postfix "Bundles" give "cdn/Android/123/Bundles"; the local
  // branch leaves the version out.
  if (!root.empty()) {
    path += separator;
    append(platform);
    append(version);
  } else {
    append(local_root);
    append(platform);
  }
  AppendLanguage(path, lang);
  return path + postfix;
}

std::string PathInfo::ToString() const {
  return Path(Languages::None, "", "", "", false, true);
}

}  // namespace Kelvo

size_t std::hash<Kelvo::PathInfo>::operator()(const Kelvo::PathInfo& path) const noexcept {
  const size_t prefix = std::hash<std::string>{}(path.prefix);
  const size_t postfix = std::hash<std::string>{}(path.postfix);
  // The shifts make the mix depend on order, so swapping prefix and postfix normally changes the
  // hash.
  return prefix ^ (postfix + 0x9e3779b97f4a7c15ull + (prefix << 6) + (prefix >> 2));
}
