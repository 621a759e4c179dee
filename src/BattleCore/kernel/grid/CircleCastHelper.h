#pragma once

// The band filter of the grid's circle casts: of the bounding rectangle of a diagonal cast it drops the cells that
// lie outside the swept band. Once a cast runs along an axis the filter lets every cell through for the rest of
// the battle; replays depend on that, so it stays.

#include <cstdint>

#include "FixedMath/FP.h"
#include "FixedMath/TSVector2.h"

namespace BattleCore {

struct GridCell {
  int32_t x = 0;
  int32_t y = 0;
};

class CircleCastHelper {
 public:
  void Reset(TSVector2 dir, GridCell startMin, GridCell startMax, GridCell endMin, GridCell endMax);
  bool IsFilter(int32_t gridPosX, int32_t gridPosY) const;
  bool Ignored() const { return m_ignore; }

 private:
  static FP Rate(int32_t rise, int32_t run) { return FP(rise) / FP(run); }
  static FP Bound(int32_t beginY, int32_t scale, int32_t beginX, int32_t y, FP rate);

  bool m_ignore = false;
  int32_t m_scale = 1;
  int32_t m_beginX1 = 0, m_beginY1 = 0, m_endX1 = 0;
  FP m_rate1;
  int32_t m_beginX2 = 0, m_beginY2 = 0, m_endX2 = 0;
  FP m_rate2;
  bool m_filterUpFrist = false;
};

}  // namespace BattleCore
