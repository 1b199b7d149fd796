// The engine's animator controllers by name, each read and checked once per engine.
//
// A controller named "Characters/Tamsi" is the packaged record "Animators/Characters/Tamsi"; the
// engine installs the source that reads records (engine/io/animator_controller_reader.h), so this
// library needs no file format of its own. A name that cannot be read is logged once and then
// answers null; code and tests may add controllers they build themselves.
//
//   std::shared_ptr<const AnimatorController> c =
//   AnimatorControllers::Current().Get("WarningPanel");
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/animation/animator_controller.h"
#include "engine/current.h"
#include "engine/result.h"

namespace engine {

class AnimatorControllers {
 public:
  // Reads the controller of a name (without the "Animators/" folder).
  using Source = std::function<Result<AnimatorController>(std::string_view name)>;

  // The running engine's AnimatorControllers.
  static AnimatorControllers& Current() { return engine::Current<AnimatorControllers>::Get(); }

  void set_source(Source source) { source_ = std::move(source); }
  // The checked controller of that name, read at the first request; null when it is missing or
  // unusable (logged at that first request only).
  std::shared_ptr<const AnimatorController> Get(std::string_view name);
  // As Get, for a caller that names a missing controller itself: a name whose record is not
  // packaged answers null without a line and is not remembered, so that a later Get still logs
  // it. A record that is there but unusable is logged and remembered as by Get.
  std::shared_ptr<const AnimatorController> GetIfPackaged(std::string_view name);
  // Checks a controller and keeps it under its name, in place of any earlier one.
  std::shared_ptr<const AnimatorController> Add(AnimatorController controller);

 private:
  std::shared_ptr<const AnimatorController> Find(std::string_view name, bool log_missing);

  Source source_;
  std::map<std::string, std::shared_ptr<const AnimatorController>, std::less<>> controllers_;
};

}  // namespace engine
