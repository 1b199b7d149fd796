// A process-wide table of values shared by key: any key type, any value type.
//
// Keys compare by type and value (1 and 1L are two keys; a C string key is kept as a
// std::string, so "a" and std::string("a") are one key, and so is a string_view). A value is read
// back only as its own type; anything else answers the default.
//
//   BufferManager::SetVar("last_level", 3);
//   int level = BufferManager::GetVar<int>("last_level", 1);
#pragma once

#include <any>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <utility>

#include "engine/objects/game_static.h"

namespace Kelvo {

class BufferKey {
 public:
  // Any key with std::hash and ==.
  template <class K>
  requires(!std::is_same_v<K, BufferKey>) BufferKey(K key) {
    if constexpr (std::is_same_v<K, const char*> || std::is_same_v<K, char*> ||
                  std::is_same_v<K, std::string_view>) {
      Store(std::string(key));
    } else {
      Store(std::move(key));
    }
  }

  friend bool operator==(const BufferKey& a, const BufferKey& b) {
    return a.key_.type() == b.key_.type() && a.equal_(a.key_, b.key_);
  }
  struct Hash {
    size_t operator()(const BufferKey& key) const { return key.hash_; }
  };

 private:
  template <class K>
  void Store(K key) {
    hash_ = std::hash<K>{}(key) ^ std::type_index(typeid(K)).hash_code();
    equal_ = [](const std::any& a, const std::any& b) {
      return std::any_cast<const K&>(a) == std::any_cast<const K&>(b);
    };
    key_ = std::move(key);
  }

  std::any key_;
  size_t hash_ = 0;
  bool (*equal_)(const std::any&, const std::any&) = nullptr;
};

class BufferManager {
 public:
  using Table = std::unordered_map<BufferKey, std::any, BufferKey::Hash>;

  // Sets the entry `key` (a C string value is kept as a std::string).
  template <class V>
  static void SetVar(const BufferKey& key, V value) {
    if constexpr (std::is_same_v<V, const char*> || std::is_same_v<V, char*>) {
      Set(key, std::any(std::string(value)));
    } else {
      Set(key, std::any(std::move(value)));
    }
  }
  // The entry `key` when it is a T; `defVar` otherwise.
  template <class T>
  static T GetVar(const BufferKey& key, T defVar = T{}) {
    if (!buffer)
      return defVar;
    const auto it = buffer->find(key);
    if (it == buffer->end())
      return defVar;
    const T* value = std::any_cast<T>(&it->second);
    return value ? *value : defVar;
  }
  // Removes the entry `key`; an emptied table is dropped.
  static void RemoveVar(const BufferKey& key);

  // The table; none until the first SetVar and again after the last entry is removed.
  static inline engine::GameStatic<std::unique_ptr<Table>> buffer;

 private:
  static void Set(const BufferKey& key, std::any value);
};

}  // namespace Kelvo
