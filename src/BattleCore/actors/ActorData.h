#pragma once

// An actor's HP, MP, shield and counters.

#include <cstdint>

#include "FixedMath/FP.h"

namespace BattleCore {

// TODO(actors): the setters that raise ActorHpChg, ActorMpChg and ActorShiledChanged, the HP share, the
// attribute data and the transformation forms.
class ActorData {
 public:
  int32_t m_hp = 0;
  int32_t m_hpCount = 0;
  FP m_mp;
  int32_t m_shiled = 0;
  int32_t m_noDeathCount = 0;
  int32_t m_totalUseZhaoShiNum = 0;
  int32_t AutoReliveCnt = 0;
  int32_t TotalReliveCnt = 0;
  int32_t Exp = 0;
  int32_t ExpLevel = 0;
  int32_t MaxHP = 0;
};

}  // namespace BattleCore
