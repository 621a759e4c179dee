#pragma once

// The god tree: players defend the tree through waves with rest waves between them, and build ShenJi war machines
// on the map's build slots with the spirit energy the rest waves pay.

#include <map>

#include "BattleCore/levels/logic/NormalLevelLogic.h"

namespace BattleCore {

struct GodTreeParam;
class NpcEntity;

// One standing machine on a build slot.
struct GodTreeShenJiData {
  uint32_t ID = 0;
  uint32_t StrongLv = 1;
  uint32_t AllCostMoney = 0;
  bool IsFormSys = false;
  NpcEntity* Entity = nullptr;
};

class BattleGodTreeLevelLogic : public NormalLevelLogic {
 public:
  BattleGodTreeLevelLogic();

  void StartPlaySpecialLevel(bool isReset) override;
  const GodTreeParam* GetGodTreeParam() const { return m_startParam.m_godTreeParam.get(); }
  const std::map<int32_t, GodTreeShenJiData>& Machines() const { return m_dictCreateNpcData; }

 protected:
  bool OnStart(uint32_t levelId, const StartLevelParam& startParam) override;
  void OnGameStart() override;
  void OnUpdate() override;
  void HandleGodTreeOperateOrder(ActorEntity& ownEntity, uint32_t operateID, uint32_t operateType, FP param1, FP param2,
                                 FP param3) override;

  std::map<int32_t, GodTreeShenJiData> m_dictCreateNpcData;
};

}  // namespace BattleCore
