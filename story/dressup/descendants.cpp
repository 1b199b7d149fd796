/*
 * Finds descendants by exact name or by part of a name, with one recursive walk that takes the
 * test as a function.
 */
#include "story/dressup/descendants.h"

#include <functional>

#include "engine/objects/game_object.h"

namespace Bomsel {
namespace {

engine::Transform* LastMatch(const engine::Transform& root,
                             const std::function<bool(const std::string&)>& matches) {
  engine::Transform* found = nullptr;
  // There is no early exit, since a later match replaces an earlier one: a matching child gives
  // way to a match beneath it, and that to one under a later sibling. The root's own name isn't
  // tested.
  for (engine::Transform* child : root.children()) {
    if (matches(child->gameObject().name()))
      found = child;
    if (engine::Transform* deeper = LastMatch(*child, matches))
      found = deeper;
  }
  return found;
}

}  // namespace

engine::Transform* LastDescendantNamed(const engine::Transform& root, std::string_view name) {
  return LastMatch(root, [name](const std::string& candidate) { return candidate == name; });
}

engine::Transform* LastDescendantNaming(const engine::Transform& root, std::string_view part) {
  return LastMatch(root, [part](const std::string& candidate) {
    return candidate.find(part) != std::string::npos;
  });
}

}  // namespace Bomsel
