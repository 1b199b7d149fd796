/*
 * Stores and erases entries of the shared table, creating it on first write and freeing it once
 * empty.
 */
#include "framework/services/buffer_manager.h"

namespace Kelvo {

void BufferManager::Set(const BufferKey& key, std::any value) {
  if (!buffer)
    buffer = std::make_unique<Table>();
  (*buffer)[key] = std::move(value);
}

void BufferManager::RemoveVar(const BufferKey& key) {
  if (!buffer)
    return;
  buffer->erase(key);
  if (buffer->empty())
    buffer.reset();
}

}  // namespace Kelvo
