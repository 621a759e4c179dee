/*
 * Applies server pushes to the role's token levels and answers level and red-dot queries from
 * them.
 */
#include "GameLogic/growth/wuxingling/WuXingLingData.h"

#include "GameLogic/framework/player/ActorHelper.h"
#include "GameLogic/growth/wuxingling/WuXingLingCfgMgr.h"
#include "GameProto/res/Currency.h"

namespace LumoGame {

void WuXingLingElemData::UpdateElem(int32_t type) {
  m_type = type;
  m_level = 0;
}

void WuXingLingElemData::UpdateElem(const net::CSFiveElemTokenEntry& entry) {
  m_type = entry.Type;
  m_level = entry.Level;
}

bool WuXingLingElemData::CheckShowRed() const {
  WuXingLingCfgMgr& cfg = WuXingLingCfgMgr::Instance();
  const ResDef::FiveElemTokenLevelConfig* cur = cfg.GetTokenLevelCfg(m_type, m_level);
  // At the last level of the table the answer is false before any cost is checked, so a finished
  // token shows no dot however much is held.
  if (cur == nullptr || cfg.GetTokenLevelCfg(m_type, m_level + 1) == nullptr) return false;
  return ActorHelper::CheckCurrencyEnough(static_cast<ResDef::CurrencyType>(cur->NeedMoneyType), cur->NeedMoneyCnt,
                                          false) &&
         ActorHelper::CheckItemEnough(cur->NeedItemID, cur->NeedItemCnt, false, false);
}

void WuXingLingData::UpdateData(const net::CSNotifyFiveElemTokenData& data) {
  m_resonanceLv = data.ResonanceLevel;
  m_fightVal = data.FightVal;
  // A full push first puts types 1 to 5 back to level 0, so a token absent from its list ends at
  // 0. A partial push leaves unlisted tokens as they were.
  if (data.IsAll == 1) {
    m_elemDataDic.clear();
    for (int32_t type = kFirstType; type <= kLastType; ++type) m_elemDataDic[type].UpdateElem(type);
  }
  for (const net::CSFiveElemTokenEntry& entry : data.TokenList) {
    auto found = m_elemDataDic.find(entry.Type);
    // Entries of a type not in the map are dropped, not added.
    if (found != m_elemDataDic.end()) found->second.UpdateElem(entry);
  }
}

int32_t WuXingLingData::GetTokenLevel(int32_t type) const {
  auto found = m_elemDataDic.find(type);
  return found == m_elemDataDic.end() ? 0 : found->second.Level();
}

bool WuXingLingData::CheckWuXingLingTokenRed(int32_t type) const {
  auto found = m_elemDataDic.find(type);
  return found != m_elemDataDic.end() && found->second.CheckShowRed();
}

}  // namespace LumoGame
