// Puts a value back as it was when the scope ends: for tests that change the game's static state
// (a table, a switch), so the next case in the same process finds it as a fresh run has it.
//
//   engine::testing::Restore table(AdUtils::banner_aspects());
//   AdUtils::banner_aspects().clear();  // back to the packaged table after the test
#pragma once

#include <utility>

namespace engine::testing {

template <class T>
class Restore {
 public:
  explicit Restore(T& value) : value_(value), saved_(value) {}
  ~Restore() { value_ = std::move(saved_); }
  Restore(const Restore&) = delete;
  Restore& operator=(const Restore&) = delete;

 private:
  T& value_;
  T saved_;
};

}  // namespace engine::testing
