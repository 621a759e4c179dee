#include "BattleCore/kernel/grid/ActorCellGrid.h"

#include <algorithm>

namespace BattleCore {

namespace {

// Extra cells added on the side a window grows toward, so that actors walking outward do not relayout each step.
int64_t Margin(uint32_t extent) { return std::max<int64_t>(16, extent / 2); }

}  // namespace

void ActorCellGrid::Add(int32_t x, int32_t y, ActorEntity* actor) {
  Cell* cell = CellFor(x, y);
  if (!cell) cell = &m_overflow[Key(x, y)];
  if (std::ranges::find(*cell, actor) != cell->end()) return;
  if (cell->empty() && InWindow(x, y)) {
    ++m_usedCells;
    m_occupied[Index(x, y)] = 1;
  }
  cell->push_back(actor);
}

void ActorCellGrid::Remove(int32_t x, int32_t y, ActorEntity* actor) {
  if (InWindow(x, y)) {
    const size_t index = Index(x, y);
    Cell& cell = m_cells[index];
    if (cell.empty()) return;
    std::erase(cell, actor);
    if (cell.empty()) {
      --m_usedCells;
      m_occupied[index] = 0;
      // An emptied cell gives its storage back: the grid's memory follows the crowd, not every cell it crossed.
      Cell().swap(cell);
    }
    return;
  }
  auto it = m_overflow.find(Key(x, y));
  if (it == m_overflow.end()) return;
  std::erase(it->second, actor);
  if (it->second.empty()) m_overflow.erase(it);
}

void ActorCellGrid::Reserve(int32_t minX, int32_t minY, int32_t maxX, int32_t maxY) {
  if (minX > maxX || minY > maxY || !m_overflow.empty()) return;
  int64_t lowX = minX, lowY = minY, highX = maxX, highY = maxY;
  if (m_width != 0) {
    lowX = std::min<int64_t>(lowX, m_minX), highX = std::max<int64_t>(highX, int64_t{m_minX} + m_width - 1);
    lowY = std::min<int64_t>(lowY, m_minY), highY = std::max<int64_t>(highY, int64_t{m_minY} + m_height - 1);
  }
  if ((highX - lowX + 1) * (highY - lowY + 1) > kMaxWindowCells) return;
  if (m_width != 0 && lowX == m_minX && lowY == m_minY && highX - lowX + 1 == m_width && highY - lowY + 1 == m_height)
    return;
  Relayout(lowX, lowY, highX, highY);
}

void ActorCellGrid::Clear() {
  m_cells.clear();
  m_occupied.clear();
  m_overflow.clear();
  m_minX = m_minY = 0;
  m_width = m_height = 0;
  m_usedCells = 0;
}

ActorCellGrid::Cell* ActorCellGrid::CellFor(int32_t x, int32_t y) {
  if (!InWindow(x, y) && !Grow(x, y)) return nullptr;
  return &m_cells[Index(x, y)];
}

// Widens the window to take in the cell, with a margin toward it; false when even the tight window would be too
// large, and the cell goes to the overflow map.
bool ActorCellGrid::Grow(int32_t x, int32_t y) {
  const bool empty = m_width == 0;
  const int64_t oldMinX = empty ? x : m_minX, oldMinY = empty ? y : m_minY;
  const int64_t oldMaxX = empty ? x : oldMinX + m_width - 1, oldMaxY = empty ? y : oldMinY + m_height - 1;
  const int64_t minX = std::min<int64_t>(oldMinX, x), maxX = std::max<int64_t>(oldMaxX, x);
  const int64_t minY = std::min<int64_t>(oldMinY, y), maxY = std::max<int64_t>(oldMaxY, y);
  if ((maxX - minX + 1) * (maxY - minY + 1) > kMaxWindowCells) return false;
  int64_t lowX = minX - (x < oldMinX || empty ? Margin(m_width) : 0);
  int64_t highX = maxX + (x > oldMaxX || empty ? Margin(m_width) : 0);
  int64_t lowY = minY - (y < oldMinY || empty ? Margin(m_height) : 0);
  int64_t highY = maxY + (y > oldMaxY || empty ? Margin(m_height) : 0);
  lowX = std::max<int64_t>(lowX, INT32_MIN), highX = std::min<int64_t>(highX, INT32_MAX);
  lowY = std::max<int64_t>(lowY, INT32_MIN), highY = std::min<int64_t>(highY, INT32_MAX);
  if ((highX - lowX + 1) * (highY - lowY + 1) > kMaxWindowCells) lowX = minX, highX = maxX, lowY = minY, highY = maxY;
  Relayout(lowX, lowY, highX, highY);
  return true;
}

// Moves every cell into a window of the given bounds. Windows only grow, so no overflow cell ever fits a later one.
void ActorCellGrid::Relayout(int64_t minX, int64_t minY, int64_t maxX, int64_t maxY) {
  std::vector<Cell> old = std::move(m_cells);
  const int32_t oldMinX = m_minX, oldMinY = m_minY;
  const uint32_t oldHeight = m_height;
  m_minX = static_cast<int32_t>(minX), m_minY = static_cast<int32_t>(minY);
  m_width = static_cast<uint32_t>(maxX - minX + 1), m_height = static_cast<uint32_t>(maxY - minY + 1);
  m_cells.assign(size_t{m_width} * m_height, Cell{});
  m_occupied.assign(m_cells.size(), 0);
  for (size_t i = 0; i < old.size(); ++i) {
    if (old[i].empty()) continue;
    const auto cx = static_cast<int32_t>(oldMinX + static_cast<int64_t>(i / oldHeight));
    const auto cy = static_cast<int32_t>(oldMinY + static_cast<int64_t>(i % oldHeight));
    const size_t index = Index(cx, cy);
    m_cells[index] = std::move(old[i]);
    m_occupied[index] = 1;
  }
}

}  // namespace BattleCore
