#pragma once

// The in-place sort of a monster's attackers by descending hatred. Which of several equal entries ends first
// decides the target, and the server re-runs battles, so this is one exact introspective sort: small parts by
// compare-and-swap or insertion, larger ones by median-of-three quicksort, and heap sort past a depth limit.

#include <cstdint>
#include <utility>
#include <vector>

namespace BattleCore {

namespace hatred_detail {

// x counts as greater than y when y − x > 0, in wrapping 32-bit arithmetic.
inline int32_t Compare(int32_t x, int32_t y) {
  return static_cast<int32_t>(static_cast<uint32_t>(y) - static_cast<uint32_t>(x));
}

// floor(log2(n)) for n ≥ 1; 0 for n ≤ 1.
inline int32_t FloorLog2(int32_t n) {
  int32_t result = 0;
  while (n > 1) {
    ++result;
    n /= 2;
  }
  return result;
}

template <class T, class Key>
class IntroSorter {
 public:
  IntroSorter(std::vector<T>& items, Key key) : m_items(items), m_key(key) {}

  void Sort(int32_t lo, int32_t hi, int32_t depthLimit) {
    while (hi > lo) {
      const int32_t size = hi - lo + 1;
      if (size <= 16) {
        SmallSort(lo, hi, size);
        return;
      }
      if (depthLimit == 0) {
        HeapSort(lo, hi);
        return;
      }
      --depthLimit;
      const int32_t p = PickPivotAndPartition(lo, hi);
      Sort(p + 1, hi, depthLimit);
      hi = p - 1;
    }
  }

 private:
  int32_t Cmp(const T& a, const T& b) const { return Compare(m_key(a), m_key(b)); }
  void Swap(int32_t i, int32_t j) {
    if (i != j) std::swap(m_items[i], m_items[j]);
  }
  void SwapIfGreater(int32_t a, int32_t b) {
    if (a != b && Cmp(m_items[a], m_items[b]) > 0) std::swap(m_items[a], m_items[b]);
  }

  void SmallSort(int32_t lo, int32_t hi, int32_t size) {
    if (size == 1) return;
    if (size == 2) {
      SwapIfGreater(lo, hi);
    } else if (size == 3) {
      SwapIfGreater(lo, hi - 1);
      SwapIfGreater(lo, hi);
      SwapIfGreater(hi - 1, hi);
    } else {
      InsertionSort(lo, hi);
    }
  }

  void InsertionSort(int32_t lo, int32_t hi) {
    for (int32_t i = lo; i < hi; ++i) {
      int32_t j = i;
      T moving = m_items[i + 1];
      while (j >= lo && Cmp(moving, m_items[j]) < 0) {
        m_items[j + 1] = m_items[j];
        --j;
      }
      m_items[j + 1] = moving;
    }
  }

  int32_t PickPivotAndPartition(int32_t lo, int32_t hi) {
    const int32_t middle = lo + ((hi - lo) >> 1);
    SwapIfGreater(lo, middle);
    SwapIfGreater(lo, hi);
    SwapIfGreater(middle, hi);
    T pivot = m_items[middle];
    Swap(middle, hi - 1);
    int32_t left = lo;
    int32_t right = hi - 1;
    while (left < right) {
      while (Cmp(m_items[++left], pivot) < 0) {
      }
      while (Cmp(pivot, m_items[--right]) < 0) {
      }
      if (left >= right) break;
      Swap(left, right);
    }
    Swap(left, hi - 1);
    return left;
  }

  void HeapSort(int32_t lo, int32_t hi) {
    const int32_t n = hi - lo + 1;
    for (int32_t i = n >> 1; i >= 1; --i) DownHeap(i, n, lo);
    for (int32_t i = n; i > 1; --i) {
      Swap(lo, lo + i - 1);
      DownHeap(1, i - 1, lo);
    }
  }

  void DownHeap(int32_t i, int32_t n, int32_t lo) {
    T top = m_items[lo + i - 1];
    while (i <= n >> 1) {
      int32_t child = 2 * i;
      if (child < n && Cmp(m_items[lo + child - 1], m_items[lo + child]) < 0) ++child;
      if (!(Cmp(top, m_items[lo + child - 1]) < 0)) break;
      m_items[lo + i - 1] = m_items[lo + child - 1];
      i = child;
    }
    m_items[lo + i - 1] = top;
  }

  std::vector<T>& m_items;
  Key m_key;
};

}  // namespace hatred_detail

// Sorts by descending key(item). `capacity` is the storage capacity of the list as the rules count it (4, then
// doubling as it grows, never shrinking), which sets the depth limit.
template <class T, class Key>
void SortByHatred(std::vector<T>& items, int32_t capacity, Key key) {
  if (items.size() < 2) return;
  hatred_detail::IntroSorter<T, Key> sorter(items, key);
  sorter.Sort(0, static_cast<int32_t>(items.size()) - 1, 2 * hatred_detail::FloorLog2(capacity));
}

}  // namespace BattleCore
