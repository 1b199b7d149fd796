// The animator controller reader: a record it accepts is checked and played for a few frames,
// its triggers set, its curves moving an object and its child, so a number that would overflow the
// animator's clocks or run its event loop away is found by the sanitizers (or the fuzzer's time
// limit).
#include <memory>
#include <nlohmann/json.hpp>

#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/io/animator_controller_reader.h"
#include "engine/objects/game_object.h"
#include "engine/objects/sprite_renderer.h"
#include "fuzz/fuzz_engine.h"
#include "fuzz/fuzz_target.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  engine::Engine& engine = fuzz::Engine();
  const nlohmann::json record =
      nlohmann::json::parse(data, data + size, /*callback=*/nullptr, /*allow_exceptions=*/false);
  // The text read straight answers as the record parsed by nlohmann and then read.
  const engine::Result<engine::AnimatorController> straight =
      engine::ReadAnimatorControllerText(fuzz::Text(data, size));
  if (record.is_discarded()) {
    FUZZ_CHECK(!straight);
    return 0;
  }
  engine::Result<engine::AnimatorController> read = engine::ReadAnimatorController(record);
  FUZZ_CHECK(static_cast<bool>(straight) == static_cast<bool>(read));
  if (!read) {
    FUZZ_CHECK(!read.error().message.empty());
    FUZZ_CHECK(straight.error().message == read.error().message);
    return 0;
  }
  FUZZ_CHECK(straight->parameters.size() == read->parameters.size());
  FUZZ_CHECK(straight->clips.size() == read->clips.size());
  for (size_t i = 0; i < read->clips.size(); ++i) {
    FUZZ_CHECK(straight->clips[i].name == read->clips[i].name);
    FUZZ_CHECK(straight->clips[i].length == read->clips[i].length);
    FUZZ_CHECK(straight->clips[i].events.size() == read->clips[i].events.size());
    FUZZ_CHECK(straight->clips[i].motion.size() == read->clips[i].motion.size());
    for (size_t j = 0; j < read->clips[i].motion.size(); ++j) {
      FUZZ_CHECK(straight->clips[i].motion[j].path == read->clips[i].motion[j].path);
      FUZZ_CHECK(straight->clips[i].motion[j].keys.size() == read->clips[i].motion[j].keys.size());
    }
  }
  FUZZ_CHECK(straight->layers.size() == read->layers.size());
  for (size_t i = 0; i < read->layers.size(); ++i)
    FUZZ_CHECK(straight->layers[i].states.size() == read->layers[i].states.size());
  read->name = "Fuzzed";
  const std::shared_ptr<const engine::AnimatorController> controller =
      engine::LinkController(std::move(*read));
  if (!controller)
    return 0;
  // A child for the curves that name one, and root motion on by the record's own choice, so
  // both ways a position curve moves are played.
  engine::GameObject* object = engine::GameObject::Create("Animated");
  engine::GameObject* child = engine::GameObject::Create("Lid");
  child->transform().SetParent(&object->transform(), false);
  child->AddComponent<engine::SpriteRenderer>();
  auto* animator = object->AddComponent<engine::Animator>();
  animator->applyRootMotion = size % 2 == 1;
  animator->SetController(controller);
  for (int frame = 0; frame < 4; ++frame) {
    for (const engine::AnimatorParameter& parameter : controller->parameters) {
      if (parameter.type == engine::AnimatorParameterType::Trigger)
        animator->SetTrigger(parameter.name);
    }
    // A long frame as well as short ones: the clocks must hold for both.
    engine.Tick(frame == 2 ? 30.0 : 1.0 / 60);
  }
  engine::DestroyImmediate(object);
  return 0;
}
