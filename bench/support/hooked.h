// An object with one empty virtual hook, defined out of sight of the benchmarks: the floor for
// a loop of per-frame calls. Were its body visible, the compiler would drop the calls.
//
//   std::unique_ptr<bench::Hooked> object = bench::MakeHooked();
//   object->Update();
#pragma once

#include <memory>

namespace bench {

class Hooked {
 public:
  virtual ~Hooked();
  virtual void Update();
};

std::unique_ptr<Hooked> MakeHooked();

}  // namespace bench
