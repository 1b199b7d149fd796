#include "engine/memory/kept_blocks.h"

#include <new>

namespace engine::kept_blocks {
namespace {

constexpr std::size_t kSizes = kLargest / kGrain;
static_assert(kGrain % __STDCPP_DEFAULT_NEW_ALIGNMENT__ == 0 && kGrain >= sizeof(void*));

// Plain pointers only, so that nothing here has a destructor to run at the thread's end: a block
// given back after it still finds its list.
struct Kept {
  void* freed[kSizes] = {};  // each list linked through its blocks' first bytes
  char* piece = nullptr;     // what is left of the room taken last
  std::size_t left = 0;
};
thread_local Kept t_kept;

std::size_t SizeClass(std::size_t bytes) {
  return bytes == 0 ? 0 : (bytes - 1) / kGrain;
}

void TakePiece() {
  t_kept.piece = static_cast<char*>(::operator new(kPiece));
  t_kept.left = kPiece;
}

}  // namespace

void* Take(std::size_t bytes) {
  if (!kKeep || bytes > kLargest)
    return ::operator new(bytes);
  const std::size_t size = SizeClass(bytes);
  if (void* block = t_kept.freed[size]) {
    t_kept.freed[size] = *static_cast<void**>(block);
    return block;
  }
  const std::size_t rounded = (size + 1) * kGrain;
  if (t_kept.left < rounded)
    TakePiece();  // what was left of the last piece is too small for this block, and stays unused
  void* block = t_kept.piece;
  t_kept.piece += rounded;
  t_kept.left -= rounded;
  return block;
}

void Give(void* block, std::size_t bytes) noexcept {
  if (!block)
    return;
  if (!kKeep || bytes > kLargest) {
    ::operator delete(block);
    return;
  }
  const std::size_t size = SizeClass(bytes);
  *static_cast<void**>(block) = t_kept.freed[size];
  t_kept.freed[size] = block;
}

void KeepRoomAhead() {
  if (kKeep && t_kept.left < kRoomAhead)
    TakePiece();
}

std::size_t RoomLeft() {
  return t_kept.left;
}

}  // namespace engine::kept_blocks
