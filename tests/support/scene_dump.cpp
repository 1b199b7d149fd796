/*
 * Walks the scene depth first from its roots, and the whole recursion appends to one string, a
 * line for each object. Inactive objects and disabled components are written too, only marked.
 */
#include "tests/support/scene_dump.h"

#include <typeinfo>

#include "engine/exception.h"
#include "engine/objects/component.h"
#include "engine/objects/game_object.h"
#include "engine/objects/transform.h"

namespace engine::testing {
namespace {

void DumpObject(const GameObject& object, int depth, std::string& out) {
  // Two spaces a level: a root's grandchild, at depth 2, starts after four.
  out.append(static_cast<size_t>(depth) * 2, ' ');
  out += object.name();
  out += object.activeSelf() ? " active:" : " inactive:";
  const char* separator = " ";
  for (const auto& component : object.components()) {
    out += separator;
    out += ShortTypeName(typeid(*component));
    if (!component->enabled())
      out += "(off)";
    separator = ", ";
  }
  out += '\n';
  for (const Transform* child : object.transform().children())
    DumpObject(child->gameObject(), depth + 1, out);
}

}  // namespace

std::string DumpScene(const Scene& scene) {
  std::string out;
  for (const GameObject* root : scene.roots())
    DumpObject(*root, 0, out);
  return out;
}

}  // namespace engine::testing
