#include "engine/input.h"

#include <array>
#include <string>
#include <utility>

#include "engine/engine.h"

namespace engine {
namespace {

std::string Lower(std::string_view text) {
  std::string s(text);
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

}  // namespace

std::optional<KeyCode> ParseKeyCode(std::string_view name) {
  static const std::array<std::pair<std::string_view, KeyCode>, 11> kNamed = {{
      {"none", KeyCode::None},
      {"backspace", KeyCode::Backspace},
      {"tab", KeyCode::Tab},
      {"return", KeyCode::Return},
      {"escape", KeyCode::Escape},
      {"back", KeyCode::Escape},
      {"space", KeyCode::Space},
      {"uparrow", KeyCode::UpArrow},
      {"downarrow", KeyCode::DownArrow},
      {"rightarrow", KeyCode::RightArrow},
      {"leftarrow", KeyCode::LeftArrow},
  }};
  const std::string lower = Lower(name);
  for (const auto& [text, code] : kNamed) {
    if (lower == text) return code;
  }
  if (lower.size() == 1 && lower[0] >= 'a' && lower[0] <= 'z') {
    return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (lower[0] - 'a'));
  }
  if (lower.size() == 6 && lower.starts_with("alpha") && lower[5] >= '0' && lower[5] <= '9') {
    return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (lower[5] - '0'));
  }
  if (lower.size() >= 2 && lower[0] == 'f') {
    int n = 0;
    for (size_t i = 1; i < lower.size(); ++i) {
      if (!std::isdigit(static_cast<unsigned char>(lower[i]))) return std::nullopt;
      n = n * 10 + (lower[i] - '0');
    }
    if (n >= 1 && n <= 12) return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + n - 1);
  }
  return std::nullopt;
}

void Input::PressKey(KeyCode key) {
  queued_.push_back({key, true});
  release_next_.push_back(key);
}

void Input::KeyDown(KeyCode key) { queued_.push_back({key, true}); }

void Input::KeyUp(KeyCode key) { queued_.push_back({key, false}); }

void Input::BeginFrame() {
  down_.clear();
  up_.clear();
  // Keys pressed (down and up) in one injection are released one frame after they went down.
  for (KeyCode key : releasing_) {
    if (held_.erase(key)) up_.insert(key);
  }
  for (const Event& e : queued_) {
    if (e.down) {
      if (held_.insert(e.key).second) down_.insert(e.key);
    } else if (held_.erase(e.key)) {
      up_.insert(e.key);
    }
  }
  queued_.clear();
  releasing_ = std::move(release_next_);
  release_next_.clear();
}

Input& Input::Current() { return Engine::Get().input(); }

}  // namespace engine
