// A kept answer that a copy does not take: it is worked out anew for the copy.
//
// Answers kept beside an object (its world placement, a collider's box) belong to that object:
// a copy is a new object whose versions and placement are its own, so it starts with nothing
// kept. Reached with * and -> as the answer it wraps.
//
//   mutable ForgottenOnCopy<KeptBox> kept_;
//   if (kept_->version != version) ...
#pragma once

namespace engine {

template <class Kept>
class ForgottenOnCopy {
 public:
  ForgottenOnCopy() = default;
  ForgottenOnCopy(const ForgottenOnCopy&) {}
  ForgottenOnCopy& operator=(const ForgottenOnCopy&) {
    kept_ = Kept();
    return *this;
  }

  Kept& operator*() { return kept_; }
  const Kept& operator*() const { return kept_; }
  Kept* operator->() { return &kept_; }
  const Kept* operator->() const { return &kept_; }

 private:
  Kept kept_;
};

}  // namespace engine
