#pragma once

// Copies the attributes that the kernel's block and the message record share, by name.

#include <vector>

#include "GameProto/net/Battle.h"
#include "GameProto/res/Skill.h"

namespace BattleCore {
class ActorAttrData;
}

namespace LumoGame {

class BattleAttrUtil {
 public:
  static void CSAttrToBattleAttr(const net::CSActorBattleAttrData& cs, BattleCore::ActorAttrData& attr);
  static void BattleAttrToCSAttr(const BattleCore::ActorAttrData& attr, net::CSActorBattleAttrData& cs);
};

// The attribute rows of one sub-skill, by strictly rising stack count.
class SubSkillAttrData {
 public:
  // False, with a log, for a row whose stack count does not rise above the last one's.
  bool AddAttrItem(const ResDef::SubSkillAttrConfig& row);

  std::vector<ResDef::SubSkillAttrConfig> m_listAttr;
};

}  // namespace LumoGame
