// The beach crab: it wanders the sand in 2 s walks to random points; a point stops it where it
// is and makes it cheer ("gol"); after four cheers it walks on ("beg").
#pragma once

#include "engine/objects/component.h"
#include "engine/objects/named_methods.h"

namespace volleyball {

class C_Krab : public engine::Component {
 public:
  // Cheers finished since the last walk.
  int i = 0;

  void f_KrabMove();
  void f_KrabGol();
  // The end of a cheer animation.
  void EndAnim();

  const engine::NamedMethods* namedMethods() const override;

 protected:
  void Start() override { f_KrabMove(); }
};

}  // namespace volleyball
