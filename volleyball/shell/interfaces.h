// What the match's pieces promise each other: a player can be picked and let go, the ball's
// flight can be held and let run again.
#pragma once

namespace volleyball {

class ISelectable {
 public:
  virtual void Select() = 0;
  virtual void UnSelect() = 0;

 protected:
  ~ISelectable() = default;
};

class IPauseble {
 public:
  virtual void Pause() = 0;
  virtual void Restore() = 0;

 protected:
  ~IPauseble() = default;
};

}  // namespace volleyball
