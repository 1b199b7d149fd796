// The developer's jump test: in a development build (bomsel --development), the key T logs the
// target's and the object's positions and jumps the object onto `endValue` with the set power,
// count, duration and snapping. In a player's run the key does nothing.
//
//   auto* test = ball->AddComponent<Bomsel::MyTest>();
//   test->endValue = &basket->transform();
//   test->jumpPower = 2; test->jumpCount = 1; test->duration = 0.8f;
#pragma once

#include "engine/objects/component.h"
#include "engine/objects/object.h"
#include "engine/objects/transform.h"

namespace Bomsel {

class MyTest : public engine::Component {
 public:
  engine::Handle<engine::Transform> endValue;
  float jumpPower = 0;
  int jumpCount = 0;
  float duration = 0;
  bool sanapping = false;

 protected:
  void Update() override;
};

}  // namespace Bomsel
