#pragma once

// The actors of each grid cell, kept in a dense array over the window of cells that actors have stood in, so that
// the per-cell look-up of the neighbour searches is an index instead of a hash. Cells outside a window of the
// largest allowed size go to a hash map, so a far-flung actor costs memory only for its own cells.

#include <algorithm>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace BattleCore {

class ActorEntity;

class ActorCellGrid {
 public:
  using Cell = std::vector<ActorEntity*>;

  // The cell's actors in order of insertion; none, or an empty list, when it holds none.
  const Cell* Find(int32_t x, int32_t y) const {
    if (InWindow(x, y)) return &m_cells[Index(x, y)];
    if (m_overflow.empty()) return nullptr;
    auto it = m_overflow.find(Key(x, y));
    return it == m_overflow.end() ? nullptr : &it->second;
  }
  // Calls visit with every cell of column x from y = low to y = high, in ascending y, that holds an actor.
  template <class Visit>
  void ForEachInColumn(int32_t x, int64_t low, int64_t high, Visit&& visit) const {
    if (!m_overflow.empty()) {
      for (int64_t y = low; y <= high; ++y) {
        const Cell* cell = Find(x, static_cast<int32_t>(y));
        if (cell && !cell->empty()) visit(*cell);
      }
      return;
    }
    // Without overflow no cell outside the window holds an actor: the column is clipped to it.
    if (m_width == 0 || static_cast<uint32_t>(x) - static_cast<uint32_t>(m_minX) >= m_width) return;
    const int64_t from = std::max<int64_t>(low, m_minY), to = std::min<int64_t>(high, int64_t{m_minY} + m_height - 1);
    if (from > to) return;
    const size_t first = Index(x, static_cast<int32_t>(from)), last = first + static_cast<size_t>(to - from);
    for (size_t i = first; i <= last; ++i) {
      if (m_occupied[i]) visit(m_cells[i]);
    }
  }
  // Appends the actor unless the cell already holds it.
  void Add(int32_t x, int32_t y, ActorEntity* actor);
  void Remove(int32_t x, int32_t y, ActorEntity* actor);
  // Widens the window at once to cover the box of cells (with what it holds already), so that actors staying
  // inside never relayout it and its memory stays put. Nothing when that would pass the largest window, or while
  // cells lie in the overflow map (a later window must never cover them).
  void Reserve(int32_t minX, int32_t minY, int32_t maxX, int32_t maxY);
  // Cells of the dense window.
  size_t WindowCells() const { return m_cells.size(); }
  // Cells holding at least one actor.
  size_t CellCount() const { return m_usedCells + m_overflow.size(); }
  void Clear();

  // The largest window kept dense, in cells.
  static constexpr int64_t kMaxWindowCells = int64_t{1} << 18;

 private:
  bool InWindow(int32_t x, int32_t y) const {
    return static_cast<uint32_t>(x) - static_cast<uint32_t>(m_minX) < m_width &&
           static_cast<uint32_t>(y) - static_cast<uint32_t>(m_minY) < m_height;
  }
  size_t Index(int32_t x, int32_t y) const {
    return size_t{static_cast<uint32_t>(x) - static_cast<uint32_t>(m_minX)} * m_height +
           (static_cast<uint32_t>(y) - static_cast<uint32_t>(m_minY));
  }
  static uint64_t Key(int32_t x, int32_t y) {
    return (static_cast<uint64_t>(static_cast<uint32_t>(x)) << 32) | static_cast<uint32_t>(y);
  }
  Cell* CellFor(int32_t x, int32_t y);
  bool Grow(int32_t x, int32_t y);
  void Relayout(int64_t minX, int64_t minY, int64_t maxX, int64_t maxY);

  int32_t m_minX = 0;
  int32_t m_minY = 0;
  uint32_t m_width = 0;
  uint32_t m_height = 0;
  size_t m_usedCells = 0;
  std::vector<Cell> m_cells;
  // 1 where the cell of the same index holds an actor: scans read these bytes, not the cells.
  std::vector<uint8_t> m_occupied;
  std::unordered_map<uint64_t, Cell> m_overflow;
};

}  // namespace BattleCore
