#include "GameLogic/framework/player/AttrListRules.h"

#include <cmath>

#include "BattleCore/actors/ActorAttr.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/growth/equipment/AttrDataConfigMgr.h"

namespace LumoGame {

const ResDef::AttrDataConfig* AttrListRules::Def(int32_t type) {
  return AttrDataConfigMgr::Instance().GetAttrDataConfigByAttrID(type);
}

float AttrListRules::ShownValue(float value, const ResDef::AttrDataConfig* def, bool adjust) {
  if (adjust && def != nullptr && def->FightValCalcBase != 0) value -= def->FightValCalcBase;
  const double scaled = static_cast<double>(value * 100.0f);
  return static_cast<float>(std::round(scaled * 10000.0) / 10000.0) / 100.0f;
}

bool AttrListRules::Listed(const ResDef::AttrDataConfig* def, float value) {
  return def != nullptr && value != 0 && def->IsShow != 0;
}

const BattleCore::ActorAttrImpactData* AttrListRules::PlayerAttr(int32_t type) {
  const PlayerData* player = CurPlayerData();
  if (player == nullptr) return nullptr;
  for (const BattleCore::ActorAttrImpactData& e : player->AttrImpactMgr().Effects()) {
    if (static_cast<int32_t>(e.m_dataType) == type) return &e;
  }
  return nullptr;
}

}  // namespace LumoGame
