#pragma once

// Lazily loaded keyed tables. A feature's configuration manager binds each table to its key converters; the file
// is read on the first access, once, whatever the outcome, and the rows then live as long as the table.
//
// The members are defined below the classes rather than inside them, so that each table the game holds is
// instantiated once: a family's list (GameLogic/framework/tables/<Family>.list) makes the header
// GameLogic/framework/tables/<Family>.h, which declares its tables `extern template class`, and the one source that
// instantiates them. The sources that read a table then compile a call, not the table's lookup, load and reader.
// Declaring a table's class still makes its includers instantiate the class itself, so a keyed table keeps its rows in
// a map of one type per key type (ResRowIndex) and hands out a typed view of it, not a map of its own row type.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <iterator>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "GameLogic/framework/config/ResBinUtil.h"
#include "Support/Format.h"
#include "Support/OrderedMap.h"

namespace LumoGame {

// Unsigned 64-bit keys, usually two ids joined by Make64Key, hash as high half x 31 + low half.
struct UlongHash {
  size_t operator()(uint64_t k) const {
    return static_cast<uint32_t>(static_cast<uint32_t>(k >> 32) * 31u + static_cast<uint32_t>(k));
  }
};

template <class K>
using KeyHash = std::conditional_t<std::is_same_v<K, uint64_t>, UlongHash, std::hash<K>>;

template <class T>
class ResDataBase {
 public:
  virtual ~ResDataBase() = default;

  // All rows in file order; empty when the load failed.
  std::span<const T> RawList();

 protected:
  // Whether Init ran; a table that was never bound reads nothing.
  virtual bool Bound() const = 0;
  // Builds the class's own view of the rows; false when the rows are not to be listed.
  virtual bool Build() = 0;

  void CheckLoad();
  [[noreturn]] static void Missing(const std::string& key);

  std::vector<T> rows_;
  bool m_loaded = false;
  bool listValid_ = false;
};

template <class T>
std::span<const T> ResDataBase<T>::RawList() {
  CheckLoad();
  return listValid_ ? std::span<const T>(rows_) : std::span<const T>();
}

template <class T>
void ResDataBase<T>::CheckLoad() {
  if (m_loaded) return;
  m_loaded = true;
  if (!Bound()) return;
  auto rows = ResBinUtil::ReadResBin<T>();
  if (!rows) return;
  rows_ = std::move(*rows);
  listValid_ = Build();
}

template <class T>
void ResDataBase<T>::Missing(const std::string& key) {
  throw std::out_of_range(lumo::Format("table {0} has no row {1}", T::kName, key));
}

}  // namespace LumoGame

// The row maps of the key types of nearly every table, made once in ResTables.cpp.
extern template class lumo::OrderedMap<uint32_t, const void*, LumoGame::KeyHash<uint32_t>>;
extern template class lumo::OrderedMap<int32_t, const void*, LumoGame::KeyHash<int32_t>>;
extern template class lumo::OrderedMap<uint64_t, const void*, LumoGame::KeyHash<uint64_t>>;

namespace LumoGame {

// The rows of a keyed table by key, in file order. Every table of one key type keeps its rows in this one map
// type, so that a table's class costs its includers no hash map and list of its own.
template <class K>
using ResRowIndex = lumo::OrderedMap<K, const void*, KeyHash<K>>;

// A table's typed view of its rows by key, in file order: what ResDictionary::Data returns.
template <class K, class T>
class ResRowMap {
 public:
  using Index = ResRowIndex<K>;
  // A key and its row.
  using value_type = std::pair<const K&, const T*>;

  class iterator {
   public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = ResRowMap::value_type;
    using difference_type = std::ptrdiff_t;
    using pointer = void;
    using reference = value_type;

    iterator() = default;
    explicit iterator(typename Index::const_iterator it) : it_(it) {}
    value_type operator*() const { return {it_->first, static_cast<const T*>(it_->second)}; }
    iterator& operator++() {
      ++it_;
      return *this;
    }
    iterator operator++(int) {
      iterator before = *this;
      ++it_;
      return before;
    }
    bool operator==(const iterator& other) const { return it_ == other.it_; }

   private:
    typename Index::const_iterator it_;
  };
  using const_iterator = iterator;

  explicit ResRowMap(const Index& index) : index_(&index) {}

  size_t Size() const { return index_->Size(); }
  bool Empty() const { return index_->Empty(); }
  bool Contains(const K& key) const { return index_->Contains(key); }
  // The key's row, or null.
  const T* Find(const K& key) const {
    const void* const* row = index_->Find(key);
    return row ? static_cast<const T*>(*row) : nullptr;
  }
  iterator begin() const { return iterator(index_->begin()); }
  iterator end() const { return iterator(index_->end()); }

 private:
  const Index* index_;
};

// One row per key.
template <class K, class T>
class ResDictionary : public ResDataBase<T> {
 public:
  using Map = ResRowMap<K, T>;

  void Init(std::function<K(const T&)> convKey) { m_convKey = std::move(convKey); }
  Map Data();
  const T* Find(const K& key);
  const T& At(const K& key);

 protected:
  bool Bound() const override { return static_cast<bool>(m_convKey); }
  // A repeated key stops the read there; the rows before it stay reachable, the list is empty.
  bool Build() override;

  std::function<K(const T&)> m_convKey;
  ResRowIndex<K> m_data;
};

template <class K, class T>
auto ResDictionary<K, T>::Data() -> Map {
  this->CheckLoad();
  return Map(m_data);
}

template <class K, class T>
const T* ResDictionary<K, T>::Find(const K& key) {
  return Data().Find(key);
}

template <class K, class T>
const T& ResDictionary<K, T>::At(const K& key) {
  if (const T* row = Find(key)) return *row;
  this->Missing(lumo::FormatValue(lumo::FormatArg(key), ""));
}

template <class K, class T>
bool ResDictionary<K, T>::Build() {
  for (size_t i = 0; i < this->rows_.size(); ++i) {
    const T& row = this->rows_[i];
    const K key = m_convKey(row);
    if (!m_data.TryAdd(key, &row).second) {
      BLogger::EditorFatal("配置表: {0} 第{1}行 有重复键值: {2} ", T::kName, i + 1, key);
      return false;
    }
  }
  return true;
}

// The rows of each key, in file order.
template <class K, class T>
class ResDictionaryList : public ResDataBase<T> {
 public:
  using Map = lumo::OrderedMap<K, std::vector<const T*>, KeyHash<K>>;

  void Init(std::function<K(const T&)> convKey) { m_convKey = std::move(convKey); }
  const Map& Data();
  const std::vector<const T*>* Find(const K& key);
  const std::vector<const T*>& At(const K& key);

 protected:
  bool Bound() const override { return static_cast<bool>(m_convKey); }
  bool Build() override;

  std::function<K(const T&)> m_convKey;
  Map m_data;
};

template <class K, class T>
auto ResDictionaryList<K, T>::Data() -> const Map& {
  this->CheckLoad();
  return m_data;
}

template <class K, class T>
const std::vector<const T*>* ResDictionaryList<K, T>::Find(const K& key) {
  return Data().Find(key);
}

template <class K, class T>
const std::vector<const T*>& ResDictionaryList<K, T>::At(const K& key) {
  if (auto* rows = Find(key)) return *rows;
  this->Missing(lumo::FormatValue(lumo::FormatArg(key), ""));
}

template <class K, class T>
bool ResDictionaryList<K, T>::Build() {
  for (const T& row : this->rows_) m_data[m_convKey(row)].push_back(&row);
  return true;
}

// One row per pair of keys.
template <class K1, class K2, class T>
class ResDictionary2 : public ResDataBase<T> {
 public:
  using Inner = lumo::OrderedMap<K2, const T*, KeyHash<K2>>;
  using Map = lumo::OrderedMap<K1, Inner, KeyHash<K1>>;

  void Init(std::function<K1(const T&)> convKey1, std::function<K2(const T&)> convKey2) {
    m_convKey1 = std::move(convKey1);
    m_convKey2 = std::move(convKey2);
  }
  const Map& Data();
  const T* Find(const K1& key1, const K2& key2);
  const T& At(const K1& key1, const K2& key2);

 protected:
  bool Bound() const override { return m_convKey1 && m_convKey2; }
  bool Build() override;

  std::function<K1(const T&)> m_convKey1;
  std::function<K2(const T&)> m_convKey2;
  Map m_data;
};

template <class K1, class K2, class T>
auto ResDictionary2<K1, K2, T>::Data() -> const Map& {
  this->CheckLoad();
  return m_data;
}

template <class K1, class K2, class T>
const T* ResDictionary2<K1, K2, T>::Find(const K1& key1, const K2& key2) {
  const Inner* inner = Data().Find(key1);
  const T* const* row = inner ? inner->Find(key2) : nullptr;
  return row ? *row : nullptr;
}

template <class K1, class K2, class T>
const T& ResDictionary2<K1, K2, T>::At(const K1& key1, const K2& key2) {
  if (const T* row = Find(key1, key2)) return *row;
  this->Missing(lumo::Format("{0}, {1}", key1, key2));
}

template <class K1, class K2, class T>
bool ResDictionary2<K1, K2, T>::Build() {
  for (const T& row : this->rows_) {
    const K1 k1 = m_convKey1(row);
    const K2 k2 = m_convKey2(row);
    if (!m_data[k1].TryAdd(k2, &row).second) {
      BLogger::Warning("配置表: {0} 有重复键值: {1}, {2}", T::kName, k1, k2);
      return false;
    }
  }
  return true;
}

// The rows in file order.
template <class T>
class ResList : public ResDataBase<T> {
 public:
  void Init() { bound_ = true; }
  std::span<const T> Data();

 protected:
  bool Bound() const override { return bound_; }
  bool Build() override { return true; }

  bool bound_ = false;
};

template <class T>
std::span<const T> ResList<T>::Data() {
  return this->RawList();
}

}  // namespace LumoGame
