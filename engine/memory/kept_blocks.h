// Small blocks of memory handed out by size and kept when given back, for what the game makes and
// ends on its thread frame after frame: routines' frames, cores, states and stacks, the
// transforms' lists of children, the scenes' roots and the short lists the levels' code fills.
//
// A freed block waits in a list of its size (rounded up to kGrain bytes) for the next of that
// size. A size's first block, and every block while all of its size are in use, is cut from room
// taken from the heap in large pieces; `KeepRoomAhead` takes the next piece when little is left,
// at a moment that allocates anyway (a scene's load), so that the first routine of a new size or
// the first child of an object in the middle of a level does not reach the heap either. Kept
// blocks and pieces are never handed back, so a block outlives every owner, even one ended after
// main. Each thread keeps its own lists and pieces; a block given back on another thread than
// the one it came from joins that thread's lists. Blocks larger than kLargest come from the heap.
//
// Under the address sanitizer every block comes from and goes back to the heap, so a use after
// free is still caught.
//
//   void* frame = engine::kept_blocks::Take(size);
//   engine::kept_blocks::Give(frame, size);     // the same size it was taken with
//
//   std::vector<Transform*, engine::KeptAllocator<Transform*>> children;
#pragma once

#include <cstddef>

namespace engine {

namespace kept_blocks {

inline constexpr std::size_t kGrain = 16;
inline constexpr std::size_t kLargest = 4096;
// The room taken from the heap at once, and how much of it must be left after a scene's load.
inline constexpr std::size_t kPiece = 64 * 1024;
inline constexpr std::size_t kRoomAhead = 16 * 1024;
#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kKeep = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
inline constexpr bool kKeep = false;
#else
inline constexpr bool kKeep = true;
#endif
#else
inline constexpr bool kKeep = true;
#endif

// A block of at least `bytes`, aligned as operator new aligns.
void* Take(std::size_t bytes);
// Gives back a block taken with the same `bytes`.
void Give(void* block, std::size_t bytes) noexcept;
// Takes a new piece now when less than kRoomAhead is left of this thread's.
void KeepRoomAhead();
// What this thread has left to cut of its piece (for tests).
std::size_t RoomLeft();

}  // namespace kept_blocks

// An allocator over the kept blocks, for the containers the game fills and empties on its thread.
template <class T>
struct KeptAllocator {
  using value_type = T;
  KeptAllocator() = default;
  template <class U>
  KeptAllocator(const KeptAllocator<U>&) {}
  // A container asks for no more than max_size() items, so the byte count cannot overflow;
  // blocks larger than kLargest come from the heap in Take and go back to it in Give.
  T* allocate(std::size_t n) {
    static_assert(alignof(T) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__,
                  "blocks are aligned as new aligns");
    return static_cast<T*>(kept_blocks::Take(n * sizeof(T)));
  }
  void deallocate(T* block, std::size_t n) noexcept { kept_blocks::Give(block, n * sizeof(T)); }
  friend bool operator==(const KeptAllocator&, const KeptAllocator&) { return true; }
};

}  // namespace engine
