// The helpers that reach every sprite under an object: a common fade, the sorting layer and the
// order in layer of a whole character.
#include <string>

#include "engine/log.h"
#include "engine/math/math.h"
#include "engine/objects/game_object.h"
#include "engine/objects/gathered.h"
#include "engine/objects/sprite_renderer.h"
#include "engine/time/time.h"
#include "story/toolkit/helpers.h"
#include "story/toolkit/static_params.h"

namespace Bomsel {
namespace {

using SpriteRef = engine::Handle<engine::SpriteRenderer>;

// The active object of that name, else any loaded one of that name, inactive included.
engine::Transform* Named(std::string_view name) {
  engine::GameObject* found = engine::GameObject::Find(name);
  if (!found)
    found = Helpers::Find(name);
  return found ? &found->transform() : nullptr;
}

}  // namespace

engine::Routine StaticParams::LerpColor(engine::Handle<engine::GameObject> _go,
                                        int _colorTarget_a) {
  return LerpColor(_go, _colorTarget_a, 1);
}

engine::Routine StaticParams::LerpColor(engine::Handle<engine::GameObject> _go, int _colorTarget_a,
                                        float _speed) {
  if (!_go)
    co_return;
  // A gathered list: a fade begun mid-level takes no room from the heap.
  const engine::Gathered<SpriteRef> sprites =
      engine::HandlesInChildren<engine::SpriteRenderer>(*_go, /*include_inactive=*/true);
  if (sprites.empty()) {
    engine::Log::Warning("StaticParams: " + _go->name() + " has no sprite to fade");
    co_return;
  }
  const float target = static_cast<float>(_colorTarget_a);
  float alpha = (*sprites.begin())->color.a;
  for (bool first = true; _go; first = false) {
    if (!first && alpha == target)
      co_return;
    alpha =
        engine::MoveTowards(alpha, target, _speed * static_cast<float>(engine::Time::deltaTime()));
    for (const SpriteRef& sprite : sprites) {
      if (engine::SpriteRenderer* live = sprite.get())
        live->color.a = alpha;
    }
    co_yield engine::WaitForEndOfFrame();
  }
}

void StaticParams::SetLayer(std::string_view _ObjName, std::string_view _LayerName) {
  SetLayer(Named(_ObjName), _LayerName);
}

void StaticParams::SetLayer(engine::Transform* _Obj, std::string_view _LayerName) {
  if (_Obj) {
    engine::ForEachInChildren<engine::SpriteRenderer>(
        _Obj->gameObject(), /*include_inactive=*/true,
        [_LayerName](engine::SpriteRenderer& sprite) { sprite.sortingLayerName = _LayerName; });
  }
}

void StaticParams::SetOrderInLayer(std::string_view _ObjName, int _sortingorder) {
  SetOrderInLayer(Named(_ObjName), _sortingorder);
}

void StaticParams::SetOrderInLayer(engine::Transform* _Obj, int _sortingorder) {
  if (_Obj) {
    engine::ForEachInChildren<engine::SpriteRenderer>(
        _Obj->gameObject(), /*include_inactive=*/true,
        [_sortingorder](engine::SpriteRenderer& sprite) { sprite.sortingOrder += _sortingorder; });
  }
}

}  // namespace Bomsel
