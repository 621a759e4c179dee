#pragma once

// A map that remembers the order in which keys were added and can be walked by position.

#include <stdexcept>
#include <vector>

#include "Support/OrderedMap.h"

namespace LumoGame {

template <class TKey, class TValue>
class ZavDictionary {
 public:
  virtual ~ZavDictionary() = default;

  // The live key list, in order.
  const std::vector<TKey>& Keys() const { return KeyList; }
  int32_t Count() const { return static_cast<int32_t>(KeyList.size()); }
  const TKey& GetKey(int32_t index) const { return KeyList.at(Checked(index)); }
  TValue& GetValue(int32_t index) { return Dic.At(KeyList.at(Checked(index))); }

  // Throws for an absent key.
  TValue& operator[](const TKey& key) { return Dic.At(key); }
  const TValue& operator[](const TKey& key) const { return Dic.At(key); }
  // Replaces the value of a present key, which keeps its position; adds an absent one at the end.
  void Set(const TKey& key, TValue value) {
    if (TValue* existing = Dic.Find(key)) {
      *existing = std::move(value);
    } else {
      Add(key, std::move(value));
    }
  }
  // A key already present is the caller's error: it throws and changes nothing.
  virtual void Add(const TKey& key, TValue value) {
    if (Dic.Contains(key)) {
      throw std::invalid_argument("ZavDictionary: key already present");
    }
    KeyList.push_back(key);
    Dic.Set(key, std::move(value));
  }
  TValue* TryGetValue(const TKey& key) { return Dic.Find(key); }
  bool ContainsKey(const TKey& key) const { return Dic.Contains(key); }
  // The later keys move one position forward.
  bool Remove(const TKey& key) {
    for (auto it = KeyList.begin(); it != KeyList.end(); ++it) {
      if (*it == key) {
        KeyList.erase(it);
        return Dic.Erase(key);
      }
    }
    return false;
  }
  void Clear() {
    KeyList.clear();
    Dic.Clear();
  }

 protected:
  std::vector<TKey> KeyList;
  lumo::OrderedMap<TKey, TValue> Dic;

 private:
  size_t Checked(int32_t index) const {
    if (index < 0 || index >= Count()) {
      throw std::out_of_range("ZavDictionary: position " + std::to_string(index));
    }
    return static_cast<size_t>(index);
  }
};

}  // namespace LumoGame
