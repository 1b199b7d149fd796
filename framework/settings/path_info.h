// Where a family of resources or asset bundles lives: a root prefix and a postfix after the
// language part.
//
// A prefix of "main" stands for the project's global bundle storage (global_bundle_storage_path
// of the settings); an empty prefix means the resources are packaged with the game. Languages
// listed in the settings' localized_local_storage are read from local storage, which keeps only
// the last two segments of the root.
//
//   PathInfo text("LanguageText/Text", "");
//   text.BuildResource(Languages::English);                    // "LanguageText/Textenglish"
//   PathInfo("Bundles", PathInfo::Unique{false}).Path(Languages::None, "", "Android", "123");
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "framework/localization/language.h"

namespace Kelvo {

class PathInfo {
 public:
  static constexpr std::string_view postfix_bundles = "Bundles";
  static constexpr std::string_view osx_standalone_unified = "StandaloneOSX";
  static constexpr std::string_view windows_standalone_unified = "StandaloneWindows";
  static constexpr std::string_view android_unified = "Android";
  static constexpr std::string_view ios_unified = "iOS";
  static constexpr std::string_view separator = "/";
  static constexpr std::string_view main_project_folder = "main";
  static constexpr uint32_t without_version_folder = 4294967295u;

  // Whether a path of its own (empty prefix) or one in the main project storage ("main") is
  // meant; a type of its own so that PathInfo("a", "b") always names a prefix and a postfix.
  struct Unique {
    bool value;
  };

  PathInfo() = default;
  PathInfo(std::string prefix, std::string postfix)
      : prefix(std::move(prefix)), postfix(std::move(postfix)) {}
  explicit PathInfo(std::string postfix, Unique unique = Unique{true})
      : prefix(unique.value ? "" : main_project_folder), postfix(std::move(postfix)) {}

  // The root, the language's name in lower case (none for Languages::None), then the postfix.
  std::string BuildResource(Languages::Language lang, bool allow_local_lang = true,
                            bool force_local = false) const;
  // The storage root for `lang`: global_bundle_storage_path for "main", otherwise the prefix;
  // none when the prefix is empty. Local storage (forced, or for a language listed in
  // localized_local_storage when `allow_local_lang`) keeps only the root's last two segments.
  std::optional<std::string> GetRootResource(Languages::Language lang, bool allow_local_lang = true,
                                             bool force_local = false) const;
  // A bundle path. With a storage root: "<root>/<platform>/<version>/"; without one (no prefix,
  // or `lang` kept in local storage when `allow_local_lang`): "<local_root>/<platform>/". Empty
  // segments are left out. Then the language's name in lower case and the postfix follow.
  // `allow_editor_redirect` is kept for callers; no build redirects paths.
  std::string Path(Languages::Language lang, std::string_view local_root, std::string_view platform,
                   std::string_view version, bool allow_editor_redirect = true,
                   bool allow_local_lang = true) const;
  // Path without language, local root, platform or version.
  std::string ToString() const;

  friend bool operator==(const PathInfo&, const PathInfo&) = default;

  std::string prefix;
  std::string postfix;
};

}  // namespace Kelvo

namespace Kelvo::AssetBundles {

// The path of one asset bundle family.
class PathToBundle : public PathInfo {
 public:
  using PathInfo::PathInfo;
};

}  // namespace Kelvo::AssetBundles

template <>
struct std::hash<Kelvo::PathInfo> {
  size_t operator()(const Kelvo::PathInfo& path) const noexcept;
};
