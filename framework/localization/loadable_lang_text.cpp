/*
 * Runs one text load as a coroutine and reports the outcome through a callback. The constructor
 * fixes the format, language and callback, and GetInstruction starts Load. An identifier that is
 * no URL is read from the packaged resources; otherwise a readable cached copy is used, and
 * failing that a download. All three sources go through ParseResult, which sets the result that
 * Report hands on.
 */
#include "framework/localization/loadable_lang_text.h"

#include <cmath>
#include <optional>
#include <string>

#include "engine/io/resources.h"
#include "engine/log.h"
#include "engine/net/address_for_log.h"
#include "engine/net/http.h"
#include "engine/platform.h"
#include "engine/time/time.h"
#include "framework/localization/localization_manager.h"
#include "framework/localization/text_cache.h"
#include "framework/services/utils.h"

namespace Kelvo {
namespace {

using Localization::TextCache;

bool IsAccepted(TextFormat format) {
  return format == TextFormat::JsonSingleRoot || format == TextFormat::XmlSingleRoot ||
         format == TextFormat::JsonSeveralRoot || format == TextFormat::XmlSeveralRoot;
}

}  // namespace

LoadableLangText::LoadableLangText(const PathInfo& path, TextFormat textFormat, LoadResult done,
                                   Languages::Language lang)
    : LoadableObject(path.BuildResource(lang, /*allow_local_lang=*/true)) {
  // Leaving here keeps format at none, which is the mark Load tests before doing anything.
  if (!IsAccepted(textFormat)) {
    engine::Log::Error("LoadableLangText: are not supported text format " + ToString(textFormat));
    return;
  }
  format = textFormat;
  targetLang = lang;
  onDone = std::move(done);
}

// The fraction of the current second: at time 12.25 it gives 0.25.
float LoadableLangText::progress() {
  const double t = engine::Time::time();
  return static_cast<float>(t - std::floor(t));
}

engine::Routine LoadableLangText::GetInstruction() {
  // The coroutine takes its own shared pointer, which keeps the job alive while it is suspended.
  // The job must therefore already be owned by a shared_ptr, as shared_from_this requires.
  return Load(std::static_pointer_cast<LoadableLangText>(shared_from_this()));
}

bool LoadableLangText::ParseResult(std::string_view content, std::string& why) {
  engine::Result<LocalizationText> parsed =
      LocalizationText::Parse(content, format, Languages::ToString(targetLang));
  if (!parsed) {
    why = parsed.error().message;
    return false;
  }
  // Assigned only after a successful parse, so a failed one leaves no partial table in result.
  result = std::make_shared<LocalizationText>(std::move(*parsed));
  return true;
}

void LoadableLangText::Report(bool successfully) {
  if (onDone)
    onDone(successfully ? result : nullptr, successfully, targetLang);
}

engine::Routine LoadableLangText::Load(std::shared_ptr<LoadableLangText> self) {
  // A refused format loads nothing and has nobody to tell.
  if (self->format == TextFormat::none)
    co_return;

  if (!self->IsValidURL()) {
    bool loaded = false;
    try {
      engine::Result<std::string> text =
          engine::Resources::Current().LoadTextAsset(self->identifier_);
      std::string why;
      if (text) {
        loaded = self->ParseResult(*text, why);
        if (!loaded) {
          engine::Log::Error("LoadableLangText: the packaged text " + self->identifier_ +
                             " is unreadable: " + why);
        }
      }
    } catch (const std::exception& e) {
      Utils::LogException(e,
                          "LoadableLangText: could not read resources " + self->identifier_ + "\n");
    }
    // Reporting outside the try block keeps an exception thrown by the callback from being logged
    // as a read failure.
    self->Report(loaded);
    co_return;
  }

  // Without a cache path the text is still downloaded, but not saved.
  const std::optional<std::filesystem::path> cache = TextCache::PathFor(self->identifier_);
  if (cache) {
    const std::string cached = TextCache::Read(*cache);
    std::string why;
    if (!cached.empty() && self->ParseResult(cached, why)) {
      self->Report(true);
      co_return;
    }
    if (!cached.empty()) {
      engine::Log::Error("LoadableLangText: the cached text " + cache->string() +
                         " is unreadable (" + why + "); it is deleted");
    }
    // Reached when the cached copy was empty or did not parse; the download below then takes its
    // place.
    TextCache::Delete(*cache);
  }

  engine::net::HttpRequest request;
  // The extension belongs to the request only; the cache path above is derived from the bare
  // identifier.
  request.url = self->identifier_ + std::string(LocalizationManager::FileExtension(self->format));
  request.max_response_bytes = kMaxDownloadBytes;
  // Must be taken before the request is moved into Send.
  const std::string url = engine::net::AddressForLog(request.url);
  // The callback shares ownership of this slot, so an answer arriving after the coroutine is gone
  // still has a valid place to be written.
  auto answer = std::make_shared<std::optional<engine::net::HttpResponse>>();
  engine::net::HttpClient::Current().Send(
      std::move(request), engine::net::HttpCallback::FromLambda(
                              [answer](const engine::net::HttpResponse& r) { *answer = r; }));
  // Yields until the callback has filled the slot; a failed request must also produce an answer
  // for the loop to end.
  while (!answer->has_value())
    co_yield nullptr;

  const engine::net::HttpResponse& response = **answer;
  bool loaded = false;
  if (!response.ok() || response.body.empty()) {
    // The result handler's warning tells every run that the text is missing; a tester also
    // needs to hear why.
    if (engine::Application::isDebugBuild()) {
      engine::Log::Warning(
          "LoadableLangText: the download of " + url + " failed: " +
          (response.ok() ? std::string("the answer is empty") : response.ErrorText()));
    }
  } else {
    std::string why;
    loaded = self->ParseResult(response.body, why);
    if (!loaded) {
      engine::Log::Error("LoadableLangText: the downloaded text " + url + " is unreadable (" + why +
                         "); it is dropped, not cached");
    }
  }
  // The callback gets the table before the cache file is written, one step later. The response
  // reference stays valid across the yield because answer still owns it, and only text that parsed
  // is written.
  self->Report(loaded);
  co_yield nullptr;
  if (loaded && cache)
    TextCache::Write(*cache, response.body);
}

}  // namespace Kelvo
