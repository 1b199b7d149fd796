/*
 * Hands out a final subclass through its base pointer, so Update stays a virtual call.
 */
#include "bench/support/hooked.h"

namespace bench {
namespace {

class Empty final : public Hooked {
 public:
  void Update() override {}
};

}  // namespace

Hooked::~Hooked() = default;

void Hooked::Update() {}

std::unique_ptr<Hooked> MakeHooked() {
  return std::make_unique<Empty>();
}

}  // namespace bench
