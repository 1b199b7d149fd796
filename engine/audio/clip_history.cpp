/*
 * Keeps a count per clip name and a running total; asking for a name never begun answers 0 and
 * adds no entry.
 */
#include "engine/audio/clip_history.h"

namespace engine {

void ClipHistory::Began(std::string_view clip_name) {
  auto it = begun_.find(clip_name);
  if (it == begun_.end())
    it = begun_.emplace(std::string(clip_name), 0).first;
  ++it->second;
  ++total_;
}

int ClipHistory::TimesBegun(std::string_view clip_name) const {
  const auto it = begun_.find(clip_name);
  return it == begun_.end() ? 0 : it->second;
}

}  // namespace engine
