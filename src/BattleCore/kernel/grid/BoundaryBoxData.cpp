/*
 * Stores four limits around a base position and derives the corner points from them.
 */
#include "BattleCore/kernel/grid/BoundaryBoxData.h"

namespace BattleCore {

void BoundaryBoxData::InitBoundaryBox(const std::vector<FP>* param, const TSVector& bundaryBasePos) {
  // A missing or short list leaves the earlier limits in place; values after the fourth are
  // ignored.
  if (!param || param->size() < 4) return;
  InitBoundaryBox(bundaryBasePos, (*param)[0], (*param)[1], (*param)[2], (*param)[3]);
}

void BoundaryBoxData::InitBoundaryBox(const TSVector& centerPos, FP leftX, FP rightX, FP upY, FP downY) {
  m_leftX = leftX;
  m_rightX = rightX;
  m_upY = upY;
  m_downY = downY;
  m_centerPos = centerPos;
  DeriveCorners();
}

// The corners of the limits around the base position; nothing in the battle reads them.
void BoundaryBoxData::DeriveCorners() {
  // Limits are signed offsets: base x 10 with m_leftX -3 puts the left corners at 7.
  m_leftUpPos = m_centerPos + TSVector(m_leftX, FP::Zero, m_upY);
  m_leftDownPos = m_centerPos + TSVector(m_leftX, FP::Zero, m_downY);
  m_rightUpPos = m_centerPos + TSVector(m_rightX, FP::Zero, m_upY);
  m_rightDownPos = m_centerPos + TSVector(m_rightX, FP::Zero, m_downY);
}

}  // namespace BattleCore
