#pragma once

// Where a summon's attributes come from: its level, its awakenings and the furnace, with their total and the
// summon's power.

#include <cstdint>

#include "GameLogic/framework/player/property/AttrDetailUIBase.h"

namespace LumoGame {

class SummonInfo;

class SummonAttrDetailUI : public AttrDetailUIBase {
 public:
  static constexpr const char* kName = "SummonAttrDetailUI";

  SummonAttrDetailUI() : AttrDetailUIBase("AllAttrMgr") {}

  void RefreshCurSummonInfo(uint32_t summonId);
  void Init();

 private:
  void ShowLvAttr();
  void addAwakeUpInheritAttr();
  void AddAwakeUpSummonAttr();
  void ShowAwakeUpInheritAttr();
  void ShowAwakeUpSummonAttr();
  void ShowStovetAttr();
  void ShowPower();

  uint32_t m_summonId = 0;
  SummonInfo* m_summonInfo = nullptr;
  ActorAttrImpactMgr m_awakeSummonAttrMgr{"AllAwakeUpSummonAttrMgr"};
  ActorAttrImpactMgr m_awakeInheritAttrMgr{"AllAwakeUpInheritAttrMgr"};
};

}  // namespace LumoGame
