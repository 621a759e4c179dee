/*
 * Stores the two pushes whole and raises one shared change event after each; answers are then
 * computed on demand from the stored copies. The claim questions build on each other:
 * GetFristCanGet walks the level list and asks CheckHadGetAward, which looks up the claim entry
 * and falls back on the token state.
 */
#include "GameLogic/commerce/xiakexing/XiaKeXingDataMgr.h"

#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/events/IXiaKeXingLogic.h"

namespace LumoGame {

using net::XiaKeXingAwardType;

void XiaKeXingDataMgr::RaiseDataChange() {
  if (auto* logic = GameEvent::Get<IXiaKeXingLogic>()) logic->OnXiaKeXingDataChange();
}

void XiaKeXingDataMgr::NotifyXiaKeXingData(const net::CSNotifyXiaKeXingData& data) {
  // Stored before the event is raised, since listeners read the new state back from here.
  m_svrXiaKeXingData = data;
  RaiseDataChange();
}

void XiaKeXingDataMgr::NotifyXiaKeXingCfg(const net::CSNotifyXiaKeXingCfg& cfg) {
  // Replaces the whole list, so entry pointers handed out earlier are no longer valid.
  m_xiaKeXingCfg = cfg.XiaKeCfgList;
  RaiseDataChange();
}

const net::CSXiaKeAwardEntry* XiaKeXingDataMgr::GetXiaKeAwardEntryData(uint32_t lv,
                                                                       XiaKeXingAwardType awardType) const {
  if (!IsXiaKeXingOpen()) return nullptr;
  for (const net::CSXiaKeAwardEntry& entry : m_svrXiaKeXingData->XiaKeAwardList) {
    if (entry.XiaKeLevel == lv && entry.XiaKeAwardType == static_cast<uint8_t>(awardType)) return &entry;
  }
  return nullptr;
}

bool XiaKeXingDataMgr::CheckHadGetAward(uint32_t lv, XiaKeXingAwardType awardType) const {
  if (!IsXiaKeXingOpen()) return false;
  const net::CSXiaKeAwardEntry* entry = GetXiaKeAwardEntryData(lv, awardType);
  if (entry != nullptr && entry->AwardTime != 0) return true;
  // Level 1's token award needs no claim entry: buying the token is enough, so it never counts as
  // left to claim.
  return lv == 1 && awardType == XiaKeXingAwardType::XIAKEXING_AWARD_LINGPAI && HaveBuyXiaKeLing();
}

int32_t XiaKeXingDataMgr::GetFristCanGet() const {
  if (!IsXiaKeXingOpen() || m_xiaKeXingCfg.empty()) return -1;
  const uint32_t reached = GetSelfXiaKeXingLv();
  const bool bought = HaveBuyXiaKeLing();
  for (size_t i = 0; i < m_xiaKeXingCfg.size(); ++i) {
    const uint32_t level = m_xiaKeXingCfg[i].XiaKeLevel;
    // Skips instead of stopping, so the list need not be sorted. With levels 1 to 3 listed, level
    // 3 reached, 1 and 2 claimed and no token, the result is index 2, not level 3.
    if (level > reached) continue;
    if (!CheckHadGetAward(level, XiaKeXingAwardType::XIAKEXING_AWARD_NORMAL)) return static_cast<int32_t>(i);
    if (bought && !CheckHadGetAward(level, XiaKeXingAwardType::XIAKEXING_AWARD_LINGPAI)) {
      return static_cast<int32_t>(i);
    }
  }
  return -1;
}

const net::CSXiaKeXingConfigEntry* XiaKeXingDataMgr::GetXiaKeXingConfigEntry(uint32_t level) const {
  for (const net::CSXiaKeXingConfigEntry& entry : m_xiaKeXingCfg) {
    if (entry.XiaKeLevel == level) return &entry;
  }
  return nullptr;
}

bool XiaKeXingDataMgr::CheckDataValid(bool) const { return m_svrXiaKeXingData.has_value(); }

}  // namespace LumoGame
