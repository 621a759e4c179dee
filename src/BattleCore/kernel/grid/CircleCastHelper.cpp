/*
 * Turns the cell boxes at the two ends of a diagonal cast into two edge lines and tests single
 * cells against them. Reset picks the corners for the quadrant of the direction and stores them;
 * IsFilter then compares a cell's row with each edge whose column span holds the cell. Reset has
 * to run for each cast before its cells are tested, since the edges are kept in the object.
 */
#include "BattleCore/kernel/grid/CircleCastHelper.h"

namespace BattleCore {

void CircleCastHelper::Reset(TSVector2 dir, GridCell s0, GridCell s1, GridCell e0, GridCell e1) {
  if (dir.x == FP::Zero || dir.y == FP::Zero) {
    m_ignore = true;
    return;
  }
  bool right = dir.x > FP::Zero;
  bool up = dir.y > FP::Zero;
  if (right && up) {
    m_beginX1 = s0.x, m_beginY1 = s1.y, m_endX1 = e0.x, m_rate1 = Rate(e1.y - s1.y, e0.x - s0.x);
    m_beginX2 = s1.x, m_beginY2 = s0.y, m_endX2 = e1.x, m_rate2 = Rate(e0.y - s0.y, e1.x - s1.x);
    m_scale = 1, m_filterUpFrist = true;
  } else if (right) {
    m_beginX1 = s0.x, m_beginY1 = s0.y, m_endX1 = e0.x, m_rate1 = Rate(s0.y - e0.y, e0.x - s0.x);
    m_beginX2 = s1.x, m_beginY2 = s1.y, m_endX2 = e1.x, m_rate2 = Rate(s1.y - e1.y, e1.x - s1.x);
    m_scale = -1, m_filterUpFrist = false;
  } else if (up) {
    // The ends are swapped for a leftward cast, so that begin is the left end and the column test
    // in IsFilter holds.
    m_beginX1 = e0.x, m_beginY1 = e0.y, m_endX1 = s0.x, m_rate1 = Rate(e0.y - s0.y, s0.x - e0.x);
    m_beginX2 = e1.x, m_beginY2 = e1.y, m_endX2 = s1.x, m_rate2 = Rate(e1.y - s1.y, s1.x - e1.x);
    m_scale = -1, m_filterUpFrist = false;
  } else {
    m_beginX1 = e0.x, m_beginY1 = e1.y, m_endX1 = s0.x, m_rate1 = Rate(s1.y - e1.y, s0.x - e0.x);
    m_beginX2 = e1.x, m_beginY2 = e0.y, m_endX2 = s1.x, m_rate2 = Rate(s0.y - e0.y, s1.x - e1.x);
    m_scale = 1, m_filterUpFrist = true;
  }
}

// The band's edge at a row: the offset is taken from the row y, not from the column.
FP CircleCastHelper::Bound(int32_t beginY, int32_t scale, int32_t beginX, int32_t y, FP rate) {
  // With beginY 1, scale 1, beginX 0 and rate 0.5, row 3 gives 1 + (Ceiling(2) - 1) = 2.
  return FP(beginY) + FP(scale) * (FP::Ceiling(FP(y - beginX + 1) * rate) - FP::One);
}

bool CircleCastHelper::IsFilter(int32_t x, int32_t y) const {
  if (m_ignore) return false;
  if (m_beginX1 <= x && x <= m_endX1) {
    FP b1 = Bound(m_beginY1, m_scale, m_beginX1, y, m_rate1);
    if (m_filterUpFrist ? FP(y) > b1 : FP(y) < b1) return true;
  }
  if (m_beginX2 <= x && x <= m_endX2) {
    FP b2 = Bound(m_beginY2, m_scale, m_beginX2, y, m_rate2);
    if (m_filterUpFrist ? FP(y) < b2 : FP(y) > b2) return true;
  }
  return false;
}

}  // namespace BattleCore
