// Work that must finish before a scene may appear (for example downloading the texts): an
// identifier, a done flag, a progress and the step routine that does the work.
#pragma once

#include <string>

#include "engine/time/routine.h"

namespace Kelvo {

class ILoadable {
 public:
  virtual ~ILoadable() = default;
  // Two loadables with equal identifiers count as the same work.
  virtual std::string identifier() = 0;
  virtual bool isDone() = 0;
  virtual float progress() = 0;
  // "1.5/3 Mb" while a download of known size runs; empty otherwise.
  virtual std::string GetProgressBytesString() = 0;
  // The step routine that does the work (once, however many routines are made).
  virtual engine::Routine GetEnumerator() = 0;
  // Marks the work done.
  virtual void Dispose() = 0;
};

}  // namespace Kelvo
