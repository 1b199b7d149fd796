// The loadable job that brings one language's text table: from the packaged resources, or, for
// an https text path, from the text cache or by download (then cached).
//
// The job reports to its callback once, with the table and whether it loaded; a download that
// fails, is cut off at its size cap or does not parse is reported as failed and never cached.
//
//   auto job = std::make_shared<LoadableLangText>(KelvoSettings::settings().localized_text_path,
//                                                 TextFormat::JsonSingleRoot, onDone,
//                                                 Languages::Russian);
//   job->LoadOnZeroScene();
#pragma once

#include <cstddef>
#include <memory>

#include "engine/callback.h"
#include "engine/time/routine.h"
#include "framework/localization/language.h"
#include "framework/localization/localization_text.h"
#include "framework/localization/text_format.h"
#include "framework/scene_management/loadable_object.h"
#include "framework/settings/path_info.h"

namespace Kelvo {

class LoadableLangText : public LoadableObject {
 public:
  // The table (none when nothing loaded), whether it loaded, and the language it is for.
  using LoadResult =
      engine::Callback<void(std::shared_ptr<LocalizationText>, bool, Languages::Language)>;

  // The largest text answer accepted: texts hold tens of entries, so a bigger answer is no text.
  static constexpr size_t kMaxDownloadBytes = size_t{1} << 20;

  // The identifier is `path`'s resource path for `targetLang`. The formats none and Obsolete are
  // refused with an error: the job then keeps no format, language or callback and loads nothing.
  LoadableLangText(const PathInfo& path, TextFormat format, LoadResult onDone,
                   Languages::Language targetLang = Languages::None);

  // No real measure: a saw-tooth of game time, one tooth a second.
  float progress() override;

  TextFormat format = TextFormat::none;
  Languages::Language targetLang = Languages::None;
  LoadResult onDone;
  std::shared_ptr<LocalizationText> result;

 protected:
  engine::Routine GetInstruction() override;

 private:
  static engine::Routine Load(std::shared_ptr<LoadableLangText> self);
  // Parses `content` into `result`; false when it does not parse.
  bool ParseResult(std::string_view content, std::string& why);
  void Report(bool successfully);
};

}  // namespace Kelvo
