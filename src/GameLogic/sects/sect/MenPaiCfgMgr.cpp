/*
 * Answers lookups in the sect tables, by single key or by owner. The constructor only tells each
 * table how to derive its key; NPCs, tasks and talk lines are indexed twice, once by their own id
 * and once as a list under their sect or NPC. Most list getters go through RowsOf and return their
 * own vector of row pointers, so a caller may sort or filter it freely. The task order also
 * depends on the office level held by MenPaiDataMgr, so it can change between two calls.
 */
#include "GameLogic/sects/sect/MenPaiCfgMgr.h"

#include <algorithm>

#include "GameLogic/framework/commonui/reward/BootyConfigMgr.h"
#include "GameLogic/sects/sect/MenPaiDataMgr.h"

namespace LumoGame {

namespace {

// Takes the tables' common base, so it works for each key type. The vector holds pointers to the
// rows, not copies.
template <class T>
std::vector<const T*> AllRows(ResDataBase<T>& table) {
  std::vector<const T*> rows;
  for (const T& row : table.RawList()) rows.push_back(&row);
  return rows;
}

// Turns a missing key into an empty list, so callers can loop without a null test. The copy also
// lets GetMenPaiTaskCfgs sort without disturbing the table's list.
template <class T>
std::vector<const T*> RowsOf(const std::vector<const T*>* rows) {
  return rows == nullptr ? std::vector<const T*>{} : *rows;
}

}  // namespace

MenPaiCfgMgr::MenPaiCfgMgr() {
  m_dicMenPaiBaseCfg.Init([](const ResDef::MenPaiBaseConfig& r) { return r.MenPaiID; });
  m_dicMenPaiNpcCfg.Init([](const ResDef::MenPaiNpcConfig& r) { return r.NpcID; });
  m_dicMenPaiNpcCfgList.Init([](const ResDef::MenPaiNpcConfig& r) { return r.MenPaiID; });
  m_dicMenPaiDonateCfg.Init([](const ResDef::MenPaiDonateConfig& r) { return static_cast<uint32_t>(r.DonateType); });
  m_dicMenPaiOfficeCfgList.Init([](const ResDef::MenPaiOfficeConfig& r) { return r.MenPaiID; });
  m_dicMenPaiTaskCfg.Init([](const ResDef::MenPaiTaskConfig& r) { return r.TaskID; });
  m_dicMenPaiTaskCfgList.Init([](const ResDef::MenPaiTaskConfig& r) { return static_cast<uint32_t>(r.MenPaiID); });
  m_dicMenPaiHaoGanCfgList.Init([](const ResDef::MenPaiNpcHaoGanConfig& r) { return r.NpcID; });
  m_dicMenPaiNpcFuncCfg.Init([](const ResDef::MenPaiNpcFuncConfig& r) { return static_cast<uint32_t>(r.FuncType); });
  m_dicMenPaiTalkCfg.Init([](const ResDef::MenPaiTalkConfig& r) { return r.TalkID; });
  m_dicMenPaiTalkCfgList.Init([](const ResDef::MenPaiTalkConfig& r) { return r.MenPaiNpcID; });
  m_dicMenPaiNpcGiftCfg.Init([](const ResDef::MenPaiNpcGiftConfig& r) { return r.ItemID; });
  m_dicMenPaiNpcModelCfg.Init([](const ResDef::MenPaiNpcModelConfig& r) { return r.NpcID; });
  m_dicMenPaiWuXueCfgList.Init([](const ResDef::MenPaiWuXueConfig& r) { return r.MenPaiID; });
  // Talent ids are taken as 8-bit keys.
  m_dicNpcTianFu.Init([](const ResDef::MenPaiNpcTianFuConfig& r) { return static_cast<uint8_t>(r.TianFuID); });
  m_dicMenPaiQiYuConfig.Init([](const ResDef::MenPaiQiYuConfig& r) { return r.QiYuID; });
  m_dicMenPaiTalkGroupCfgList.Init([](const ResDef::MenPaiTalkGroupConfig& r) { return r.GroupID; });
  m_paramCfg.Init();
}

const ResDef::MenPaiParamConfig* MenPaiCfgMgr::MenPaiParamCfg() {
  std::span<const ResDef::MenPaiParamConfig> rows = m_paramCfg.Data();
  return rows.empty() ? nullptr : &rows.front();
}

std::vector<const ResDef::MenPaiBaseConfig*> MenPaiCfgMgr::GetAllMenPaiBaseCfg() { return AllRows(m_dicMenPaiBaseCfg); }

std::vector<const ResDef::MenPaiNpcConfig*> MenPaiCfgMgr::GetAllNpcCfgs() { return AllRows(m_dicMenPaiNpcCfg); }

std::vector<const ResDef::MenPaiNpcConfig*> MenPaiCfgMgr::GetMenPaiNpcCfgs(uint32_t menPaiId) {
  return RowsOf(m_dicMenPaiNpcCfgList.Find(menPaiId));
}

const ResDef::MenPaiNpcConfig* MenPaiCfgMgr::GetNpcLeaderCfg(uint32_t menPaiId) {
  // The loop keeps the returned vector alive until it ends, and the row pointer handed out does
  // not depend on that vector.
  for (const ResDef::MenPaiNpcConfig* row : RowsOf(m_dicMenPaiNpcCfgList.Find(menPaiId))) {
    if (row->SortID == 1) return row;
  }
  return nullptr;
}

std::vector<const ResDef::MenPaiDonateConfig*> MenPaiCfgMgr::GetAllDonateCfgs() {
  return AllRows(m_dicMenPaiDonateCfg);
}

int32_t MenPaiCfgMgr::GetDonateLimitCnt(uint32_t donateType) {
  const ResDef::MenPaiDonateConfig* row = GetDonateCfg(donateType);
  if (row == nullptr) return 0;
  // A stored 0 means no limit, so it must not reach callers as 0, which here stands for a missing
  // row.
  return row->DailyDonateTimes == 0 ? -1 : static_cast<int32_t>(row->DailyDonateTimes);
}

std::vector<const ResDef::MenPaiOfficeConfig*> MenPaiCfgMgr::GetOfficeCfgs(uint32_t menpaiId) {
  return RowsOf(m_dicMenPaiOfficeCfgList.Find(menpaiId));
}

// Returns the first row of the sect with exactly this level; there is no fallback to a lower
// office.
const ResDef::MenPaiOfficeConfig* MenPaiCfgMgr::GetOfficeCfg(uint32_t menpaiId, uint32_t officeLv) {
  for (const ResDef::MenPaiOfficeConfig* row : RowsOf(m_dicMenPaiOfficeCfgList.Find(menpaiId))) {
    if (row->OfficeLevel == officeLv) return row;
  }
  return nullptr;
}

// Points into the office row, so nothing is copied and the caller must not free it.
const std::string* MenPaiCfgMgr::GetOfficeName(uint32_t menpaiId, uint32_t officeLv) {
  const ResDef::MenPaiOfficeConfig* row = GetOfficeCfg(menpaiId, officeLv);
  return row == nullptr ? nullptr : &row->OfficeName;
}

const std::vector<const ResDef::BootyConfig*>* MenPaiCfgMgr::GetFengluRewardInfo(uint32_t menpaiId, uint32_t officeLv) {
  const ResDef::MenPaiOfficeConfig* row = GetOfficeCfg(menpaiId, officeLv);
  return row == nullptr ? nullptr : BootyConfigMgr::Instance().GetBootyConfigByBootyID(row->DailyFengLuBootyID);
}

// A missing office row reads as a limit of 0, so no cultivation is allowed.
uint32_t MenPaiCfgMgr::GetXiulianLimitCnt(uint32_t menpaiId, uint32_t officeLv) {
  const ResDef::MenPaiOfficeConfig* row = GetOfficeCfg(menpaiId, officeLv);
  return row == nullptr ? 0 : row->DailyXiuLianCnt;
}

bool MenPaiCfgMgr::IsMathcSelfOffice(uint32_t office) {
  // Before any base data has arrived the current office level reads as 1, so office 1 matches
  // then.
  return office == MenPaiDataMgr::Instance().GetCurMenPaiOfficeLv();
}

std::vector<const ResDef::MenPaiTaskConfig*> MenPaiCfgMgr::GetMenPaiTaskCfgs(uint32_t menpaiId) {
  std::vector<const ResDef::MenPaiTaskConfig*> rows = RowsOf(m_dicMenPaiTaskCfgList.Find(menpaiId));
  // Read once before the sort, so that each comparison uses the same office level.
  const uint32_t self = MenPaiDataMgr::Instance().GetCurMenPaiOfficeLv();
  std::stable_sort(rows.begin(), rows.end(), [self](const auto* a, const auto* b) {
    const bool aSelf = a->MinOffice == self;
    const bool bSelf = b->MinOffice == self;
    // Tasks of the own office go ahead of the rest. With own office 3, MinOffice values of 1, 3,
    // 2, 3 come out as 3, 3, 1, 2, and equal ones are ordered by TaskID.
    if (aSelf != bSelf) return aSelf;
    if (a->MinOffice != b->MinOffice) return a->MinOffice < b->MinOffice;
    return a->TaskID < b->TaskID;
  });
  return rows;
}

// Searches the sorted tasks of the current sect, so among several tasks with this MinOffice the
// one with the lowest TaskID is returned.
const ResDef::MenPaiTaskConfig* MenPaiCfgMgr::GetSelfMaxTaskCfg(uint32_t office) {
  for (const ResDef::MenPaiTaskConfig* row : GetMenPaiTaskCfgs(MenPaiDataMgr::Instance().GetCurMenPaiId())) {
    if (row->MinOffice == office) return row;
  }
  return nullptr;
}

const ResDef::MenPaiNpcHaoGanConfig* MenPaiCfgMgr::GetHaoGanCfg(uint32_t npcId, uint32_t haoGanLv) {
  for (const ResDef::MenPaiNpcHaoGanConfig* row : RowsOf(m_dicMenPaiHaoGanCfgList.Find(npcId))) {
    if (row->HaoGanDuLv == haoGanLv) return row;
  }
  return nullptr;
}

std::optional<std::vector<const ResDef::MenPaiTalkConfig*>> MenPaiCfgMgr::GetNpcTalkCfgs(uint32_t npcId,
                                                                                         uint32_t type) {
  const auto* rows = m_dicMenPaiTalkCfgList.Find(npcId);
  if (rows == nullptr) return std::nullopt;
  std::vector<const ResDef::MenPaiTalkConfig*> matching;
  for (const ResDef::MenPaiTalkConfig* row : *rows) {
    // Both sides are cut to 8 bits before comparing, so a type of 257 matches the same rows as 1.
    if (static_cast<uint8_t>(row->FuncType) == static_cast<uint8_t>(type)) matching.push_back(row);
  }
  return matching;
}

std::vector<const ResDef::MenPaiNpcGiftConfig*> MenPaiCfgMgr::GetAllNpcGiftCfgs() {
  return AllRows(m_dicMenPaiNpcGiftCfg);
}

std::vector<const ResDef::MenPaiTalkGroupConfig*> MenPaiCfgMgr::GetMenPaiGroupConfigs(uint32_t talkGroupId) {
  return RowsOf(m_dicMenPaiTalkGroupCfgList.Find(talkGroupId));
}

}  // namespace LumoGame
