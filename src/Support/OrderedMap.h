#pragma once

// A hash map that is walked in insertion order.
//
// Wherever the order of a walk shows (rows on screen, the order listeners run, what a server sees first), the
// game keeps its keyed data here. Erasing keeps the order of the rest; inserting an erased key again puts it
// last. Iterators and references stay valid until their own element is erased.

#include <functional>
#include <list>
#include <stdexcept>
#include <unordered_map>
#include <utility>

namespace lumo {

template <class K, class V, class Hash = std::hash<K>>
class OrderedMap {
 public:
  using value_type = std::pair<const K, V>;
  using List = std::list<value_type>;
  using iterator = typename List::iterator;
  using const_iterator = typename List::const_iterator;

  OrderedMap() = default;
  OrderedMap(std::initializer_list<value_type> items) {
    for (const auto& item : items) {
      Set(item.first, item.second);
    }
  }
  OrderedMap(const OrderedMap& other) { *this = other; }
  OrderedMap& operator=(const OrderedMap& other) {
    if (this != &other) {
      Clear();
      for (const auto& [key, value] : other) {
        Set(key, value);
      }
    }
    return *this;
  }
  OrderedMap(OrderedMap&&) noexcept = default;
  OrderedMap& operator=(OrderedMap&&) noexcept = default;

  size_t Size() const { return items_.size(); }
  bool Empty() const { return items_.empty(); }
  bool Contains(const K& key) const { return index_.contains(key); }

  // The value, or null.
  V* Find(const K& key) {
    auto found = index_.find(key);
    return found == index_.end() ? nullptr : &found->second->second;
  }
  const V* Find(const K& key) const { return const_cast<OrderedMap*>(this)->Find(key); }

  V& At(const K& key) {
    if (V* value = Find(key)) {
      return *value;
    }
    throw std::out_of_range("OrderedMap: no such key");
  }
  const V& At(const K& key) const { return const_cast<OrderedMap*>(this)->At(key); }

  // Inserts or replaces; a replaced value keeps its place.
  V& Set(const K& key, V value) {
    if (V* existing = Find(key)) {
      *existing = std::move(value);
      return *existing;
    }
    items_.emplace_back(key, std::move(value));
    index_.emplace(key, std::prev(items_.end()));
    return items_.back().second;
  }

  // The value, default-made and put last when absent.
  V& operator[](const K& key) {
    if (V* existing = Find(key)) {
      return *existing;
    }
    return Set(key, V{});
  }

  // Inserts only when absent. Returns the value and whether it was inserted.
  std::pair<V*, bool> TryAdd(const K& key, V value) {
    if (V* existing = Find(key)) {
      return {existing, false};
    }
    return {&Set(key, std::move(value)), true};
  }

  bool Erase(const K& key) {
    auto found = index_.find(key);
    if (found == index_.end()) {
      return false;
    }
    items_.erase(found->second);
    index_.erase(found);
    return true;
  }

  iterator Erase(iterator it) {
    index_.erase(it->first);
    return items_.erase(it);
  }

  void Clear() {
    items_.clear();
    index_.clear();
  }

  iterator begin() { return items_.begin(); }
  iterator end() { return items_.end(); }
  const_iterator begin() const { return items_.begin(); }
  const_iterator end() const { return items_.end(); }

 private:
  List items_;
  std::unordered_map<K, iterator, Hash> index_;
};

}  // namespace lumo
