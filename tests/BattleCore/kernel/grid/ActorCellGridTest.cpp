#include "BattleCore/kernel/grid/ActorCellGrid.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace BattleCore {
namespace {

// The store never dereferences its actors: distinct addresses stand in for them.
std::array<int, 4> g_actors;
ActorEntity* A(int i) { return reinterpret_cast<ActorEntity*>(&g_actors[i]); }

std::vector<ActorEntity*> At(const ActorCellGrid& grid, int32_t x, int32_t y) {
  const ActorCellGrid::Cell* cell = grid.Find(x, y);
  return cell ? *cell : std::vector<ActorEntity*>{};
}

TEST(ActorCellGridTest, CellsKeepTheirOrderWhileTheWindowGrows) {
  ActorCellGrid grid;
  EXPECT_EQ(grid.Find(0, 0), nullptr);
  grid.Add(0, 0, A(0));
  grid.Add(0, 0, A(1));
  grid.Add(0, 0, A(0));  // already there
  grid.Add(-3, 7, A(2));
  // Far enough on every side to relayout the window several times; negative cells included.
  const std::array<std::array<int32_t, 2>, 4> far = {{{-200, 0}, {200, -1}, {0, 250}, {-1, -250}}};
  for (const auto& [x, y] : far) grid.Add(x, y, A(3));
  EXPECT_EQ(At(grid, 0, 0), (std::vector{A(0), A(1)}));
  EXPECT_EQ(At(grid, -3, 7), (std::vector{A(2)}));
  for (const auto& [x, y] : far) EXPECT_EQ(At(grid, x, y), (std::vector{A(3)})) << x << "," << y;
  EXPECT_EQ(grid.CellCount(), 6u);

  grid.Remove(0, 0, A(0));
  grid.Remove(0, 0, A(2));      // not in the cell
  grid.Remove(9, 9, A(0));      // an empty cell
  grid.Remove(-9000, 0, A(0));  // outside every window
  EXPECT_EQ(At(grid, 0, 0), (std::vector{A(1)}));
  grid.Remove(0, 0, A(1));
  EXPECT_TRUE(At(grid, 0, 0).empty());
  EXPECT_EQ(grid.CellCount(), 5u);
}

TEST(ActorCellGridTest, CellsBeyondTheLargestWindowAreKeptApart) {
  ActorCellGrid grid;
  grid.Add(0, 0, A(0));
  const int32_t far = 1 << 20;  // too far for one dense window with the first cell
  grid.Add(far, far, A(1));
  grid.Add(far, far, A(2));
  grid.Add(INT32_MIN, INT32_MAX, A(3));
  EXPECT_EQ(At(grid, far, far), (std::vector{A(1), A(2)}));
  EXPECT_EQ(At(grid, INT32_MIN, INT32_MAX), (std::vector{A(3)}));
  EXPECT_EQ(grid.CellCount(), 3u);
  grid.Remove(INT32_MIN, INT32_MAX, A(3));
  EXPECT_EQ(grid.Find(INT32_MIN, INT32_MAX), nullptr);
  EXPECT_EQ(grid.CellCount(), 2u);

  grid.Clear();
  EXPECT_EQ(grid.CellCount(), 0u);
  grid.Add(far, far, A(1));  // a new window round the far cell
  EXPECT_EQ(At(grid, far, far), (std::vector{A(1)}));
  EXPECT_EQ(grid.Find(0, 0), nullptr);
}

// A reserved box is laid out at once: actors inside it never widen the window, those beyond it still do, and the
// cells held before keep their actors.
TEST(ActorCellGridTest, AReservedBoxKeepsTheWindowStill) {
  ActorCellGrid grid;
  grid.Add(1, 1, A(0));
  grid.Reserve(-40, -40, 39, 39);
  const size_t reserved = grid.WindowCells();
  EXPECT_EQ(reserved, 80u * 80u);
  EXPECT_EQ(At(grid, 1, 1), (std::vector{A(0)}));
  for (int32_t x = -40; x < 40; x += 7) {
    for (int32_t y = -40; y < 40; y += 5) grid.Add(x, y, A(1));
  }
  EXPECT_EQ(grid.WindowCells(), reserved);
  grid.Reserve(-10, -10, 10, 10);  // inside: nothing changes
  EXPECT_EQ(grid.WindowCells(), reserved);
  grid.Add(60, 0, A(2));
  EXPECT_GT(grid.WindowCells(), reserved);
  EXPECT_EQ(At(grid, 60, 0), (std::vector{A(2)}));
  EXPECT_EQ(At(grid, 1, 1), (std::vector{A(0)}));

  ActorCellGrid huge;
  huge.Reserve(0, 0, 1 << 20, 1 << 20);  // beyond the largest window: left to grow on demand
  EXPECT_EQ(huge.WindowCells(), 0u);
}

// A column scan gives the cells that Find gives, in ascending rows, whether or not cells lie beyond the window.
TEST(ActorCellGridTest, ColumnScansSeeWhatFindSees) {
  ActorCellGrid grid;
  grid.Add(2, -1, A(0));
  grid.Add(2, 3, A(1));
  grid.Add(2, 3, A(2));
  grid.Add(5, 0, A(3));
  auto scan = [&grid](int32_t x, int64_t low, int64_t high) {
    std::vector<ActorEntity*> seen;
    grid.ForEachInColumn(x, low, high, [&seen](const ActorCellGrid::Cell& cell) {
      EXPECT_FALSE(cell.empty());
      seen.insert(seen.end(), cell.begin(), cell.end());
    });
    return seen;
  };
  for (bool overflow : {false, true}) {
    SCOPED_TRACE(overflow);
    if (overflow) grid.Add(1 << 20, 1 << 20, A(3));
    EXPECT_EQ(scan(2, -1000, 1000), (std::vector{A(0), A(1), A(2)}));
    EXPECT_EQ(scan(2, 0, 3), (std::vector{A(1), A(2)}));
    EXPECT_EQ(scan(2, 0, 2), std::vector<ActorEntity*>{});
    EXPECT_EQ(scan(2, 4, -4), std::vector<ActorEntity*>{});  // an empty range
    EXPECT_EQ(scan(5, -10, 10), (std::vector{A(3)}));
    EXPECT_EQ(scan(-500, -1000, 1000), std::vector<ActorEntity*>{});  // a column outside the window
  }
}

}  // namespace
}  // namespace BattleCore
