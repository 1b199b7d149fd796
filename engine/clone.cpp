/*
 * Copies an object tree in two passes inside one world construction. The first pass creates
 * objects and components depth first, and records each original with its copy in a map; the second
 * lets the copied components remap their references through that map. The top object is then
 * placed by a function that each Instantiate overload supplies, and ending the construction wakes
 * the result.
 */
#include "engine/objects/clone.h"

#include <functional>
#include <typeinfo>

#include "engine/exception.h"
#include "engine/log.h"
#include "engine/objects/component_type.h"
#include "engine/objects/world.h"

namespace engine {

class Cloner {
 public:
  // Copies `original`'s tree inside a build, lets `place` put the copy's top object where it
  // belongs, then ends the build, which wakes the copy.
  static GameObject* Make(const GameObject& original,
                          const std::function<void(const GameObject&, GameObject&)>& place) {
    World& world = World::Current();
    world.BeginConstruction();
    GameObject* root = nullptr;
    try {
      CloneMap map;
      std::vector<Component*> copies;
      root = CopyObject(original, nullptr, map, copies);
      root->set_name(original.name() + "(Clone)");
      // Remapping waits for the whole tree, as a component may refer to an object copied after it.
      for (Component* copy : copies)
        Remap(*copy, map);
      // Placing comes after the copying, so a copy put under its own original is not met while
      // that original's children are walked.
      place(original, *root);
    } catch (...) {
      // The world must not stay in construction for good; what was copied wakes.
      world.EndConstruction();
      throw;
    }
    // This stands outside the try, so an exception thrown here does not end the construction a
    // second time.
    world.EndConstruction();
    return root;
  }

 private:
  static GameObject* CopyObject(const GameObject& original, Transform* parent, CloneMap& map,
                                std::vector<Component*>& copies) {
    const bool rect = original.rectTransform() != nullptr;
    GameObject* copy = World::Current().CreateObject(
        original.name(), rect ? TransformKind::Rect : TransformKind::Plain);
    copy->tag = original.tag;
    copy->layer = original.layer;
    // The flag is written straight to its field, so the change is announced by hand just after.
    copy->active_self_ = original.active_self_;
    GameObject::HierarchyChanged();
    CopyPlacement(original.transform(), copy->transform());
    map.Add(original, *copy);
    map.Add(original.transform(), copy->transform());
    // Passing false keeps the local placement copied above as it is under the new parent.
    if (parent)
      copy->transform().SetParent(parent, false);
    for (const auto& component : original.components()) {
      // CreateObject has already given the copy its transform, and CopyPlacement has filled it.
      if (component.get() == &original.transform())
        continue;
      std::unique_ptr<Component> clone = component->CloneComponent();
      if (!clone) {
        const Component& uncopied = *component;
        Log::Warning("Instantiate: the copy of '" + original.name() + "' goes without its " +
                     ShortTypeName(typeid(uncopied)) + ", which cannot be copied");
        continue;
      }
      map.Add(*component, *clone);
      // The raw pointer is taken before Attach receives ownership, since the moved-from clone is
      // null afterwards.
      copies.push_back(clone.get());
      // A copy made as another type than its original's is asked its type the slow way.
      const Component& made = *clone;
      const Component& from = *component;
      const ComponentTypeId type = typeid(made) == typeid(from) ? from.type_id_ : 0;
      copy->Attach(std::move(clone), component->hooks_, type);
    }
    for (Transform* child : original.transform().children())
      CopyObject(child->gameObject(), &copy->transform(), map, copies);
    return copy;
  }

  static void CopyPlacement(const Transform& from, Transform& to) {
    to.localPosition = from.localPosition;
    to.localEulerAngles = from.localEulerAngles;
    to.localScale = from.localScale;
    const auto* rect_from = ComponentAs<RectTransform>(&from);
    auto* rect_to = ComponentAs<RectTransform>(&to);
    if (rect_from && rect_to) {
      rect_to->anchorMin = rect_from->anchorMin;
      rect_to->anchorMax = rect_from->anchorMax;
      rect_to->pivot = rect_from->pivot;
      rect_to->anchoredPosition = rect_from->anchoredPosition;
      rect_to->sizeDelta = rect_from->sizeDelta;
    }
  }

  // Remapping is game code: an exception is logged and the copy goes on.
  static void Remap(Component& copy, const CloneMap& map) {
    // Only exceptions derived from std::exception stop here; anything else reaches Make, which
    // ends the construction and rethrows.
    try {
      copy.RemapReferences(map);
    } catch (const std::exception& e) {
      Log::Exception(ShortTypeName(e), e.what(), StackTraceOf(e));
    }
  }
};

namespace {

// The copy's top object at the top level, placed in the world as the original stands there.
void PlaceLikeOriginalInWorld(const Transform& original, Transform& copy, bool world_scale) {
  copy.localPosition = original.position();
  // Only the z angle becomes the world's; x and y keep the local values copied earlier.
  copy.localEulerAngles.z = original.worldRotationZ();
  if (world_scale)
    copy.localScale = original.lossyScale();
}

}  // namespace

GameObject* Instantiate(const GameObject& original, Transform* parent, bool world_position_stays) {
  return Cloner::Make(original, [&](const GameObject& from, GameObject& copy) {
    if (!parent) {
      // No world scale is asked for, so the copy keeps the local scale it got from CopyPlacement.
      PlaceLikeOriginalInWorld(from.transform(), copy.transform(), false);
    } else if (world_position_stays) {
      // The copy first takes its world placement at the top level, so that SetParent has the right
      // one to preserve. An original scaled 2 under a parent scaled 3 gives the copy 6 before it
      // is parented.
      PlaceLikeOriginalInWorld(from.transform(), copy.transform(), true);
      copy.transform().SetParent(parent, true);
    } else {
      copy.transform().SetParent(parent, false);
    }
  });
}

GameObject* Instantiate(const GameObject& original, Vector3 position, Quaternion rotation,
                        Transform* parent) {
  return Cloner::Make(original, [&](const GameObject&, GameObject& copy) {
    // Parenting comes first because it keeps local values: placed at x = 5 beforehand, the copy
    // would land at 15 under an unturned, unscaled parent at x = 10.
    if (parent)
      copy.transform().SetParent(parent, false);
    copy.transform().SetPositionAndRotation(position, rotation);
  });
}

}  // namespace engine
