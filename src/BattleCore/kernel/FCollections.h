#pragma once

// The intrusive list, the list-of-lists cursor of queries and the 64-bit key comparers.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace BattleCore {

template <class T>
class FLinkNode {
 public:
  T* m_next = nullptr;
  T* m_prev = nullptr;
};

// An intrusive doubly linked list without a count; a node must come fresh or from Remove.
template <class T>
class FLinkList {
 public:
  T* Head() const { return m_head; }
  T* Tail() const { return m_tail; }

  void AddTail(T* node) {
    node->m_prev = m_tail;
    if (m_tail) {
      m_tail->m_next = node;
    } else {
      m_head = node;
    }
    m_tail = node;
  }

  void Remove(T* node) {
    if (node->m_prev) node->m_prev->m_next = node->m_next;
    if (node->m_next) node->m_next->m_prev = node->m_prev;
    if (m_head == node) m_head = node->m_next;
    if (m_tail == node) m_tail = node->m_prev;
    node->m_next = nullptr;
    node->m_prev = nullptr;
  }

  void Clear() { m_head = m_tail = nullptr; }

 private:
  T* m_head = nullptr;
  T* m_tail = nullptr;
};

// Hands out many borrowed lists as one sequence without copying them.
template <class T>
class FMultiList {
 public:
  void AddList(const std::vector<T>* list) { m_listData.push_back(list); }

  int32_t Count() const {
    size_t n = 0;
    for (const auto* list : m_listData) n += list->size();
    return static_cast<int32_t>(n);
  }
  bool IsEmpty() const { return Count() < 1; }

  bool MoveNext() {
    while (m_currList < static_cast<int32_t>(m_listData.size())) {
      const auto& list = *m_listData[m_currList];
      if (m_currListOffset < static_cast<int32_t>(list.size())) {
        m_current = list[m_currListOffset++];
        return true;
      }
      ++m_currList;
      m_currListOffset = 0;
    }
    m_current = T{};
    return false;
  }
  const T& Current() const { return m_current; }

  void Clear() {
    m_listData.clear();
    m_currList = 0;
    m_currListOffset = 0;
    m_current = T{};
  }

 private:
  std::vector<const std::vector<T>*> m_listData;
  int32_t m_currList = 0;
  int32_t m_currListOffset = 0;
  T m_current{};
};

// Hashes of 64-bit keys: the grid's (high part shifted by the low part) and the id's (low part).
struct UlongGridEqualityComparer {
  size_t operator()(uint64_t key) const {
    uint32_t high = static_cast<uint32_t>(key >> 32);
    uint32_t shift = (static_cast<uint32_t>(key) + 5u) % 32u;
    return static_cast<uint32_t>(high << shift);
  }
};

struct UlongGIDEqualityComparer {
  size_t operator()(uint64_t key) const { return static_cast<uint32_t>(key); }
};

}  // namespace BattleCore
