/*
 * Keeps the current role's sect state as the server pushes it and derives what the sect screens
 * and red dots show. Init reads the talk limits and registers the pushes, login starts a
 * one-second timer, and logout clears the state and stops it. Each push part is stored first and
 * announced through the logic events after, so listeners read the new state. The query methods
 * combine that state with the tables of MenPaiCfgMgr and the checks of MenPaiSys. Time-based dots
 * can change without a push, so the timer compares them with their last known values.
 */
#include "GameLogic/sects/sect/MenPaiDataMgr.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "GameLogic/combat/battle/actor/ActorAttrImpactMgr.h"
#include "GameLogic/commerce/privilege/PrivilegeDataMgr.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/core/TimeUtil.h"
#include "GameLogic/framework/events/IMenPaiLogic.h"
#include "GameLogic/framework/events/IMenPaiUI.h"
#include "GameLogic/framework/player/ActorHelper.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/FuncOpenMgr.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/sects/sect/MenPaiCfgMgr.h"
#include "GameLogic/sects/sect/MenPaiSys.h"
#include "GameProto/res/FuncOpen.h"

namespace LumoGame {

namespace {

constexpr uint32_t kPrivilegeMenPaiDonate = 3;
// Serialize and Deserialize share this key; changing it would leave records that are already saved
// unread.
constexpr const char* kSaveMember = "Gongfa_m_haveShowRedNote";

// May give null, so each caller tests the result before raising an event.
IMenPaiLogic* Logic() { return GameEvent::Get<IMenPaiLogic>(); }

void RaiseRed(MenPaiRedType type) {
  if (auto* logic = Logic()) logic->OnMenPaiRedChange(type);
}

template <class T>
void AddIfAbsent(std::vector<T>& list, T value) {
  if (std::find(list.begin(), list.end(), value) == list.end()) list.push_back(value);
}

// Appends the entries, keeps them in time order and only the newest `limit`.
template <class T>
void MergeLog(std::vector<T>& list, bool total, const std::vector<T>& entries, size_t limit) {
  // A total push replaces the log, any other adds to it. With a limit of 3, times 5, 7, 9 joined
  // by 8 and 6 sort to 5, 6, 7, 8, 9 and leave 7, 8, 9.
  if (total) list.clear();
  list.insert(list.end(), entries.begin(), entries.end());
  std::stable_sort(list.begin(), list.end(), [](const T& a, const T& b) { return a.Time < b.Time; });
  if (list.size() > limit) list.erase(list.begin(), list.begin() + static_cast<std::ptrdiff_t>(list.size() - limit));
}

// An expiry of 0 never runs out. Otherwise the entry is closed from the expiry second itself:
// expiry 100 is open at 99 and closed at 100. The comparison is made in 64 bits because one side
// is unsigned and the other signed.
bool Open(uint32_t expiredTime, int32_t now) { return expiredTime == 0 || static_cast<int64_t>(expiredTime) > now; }

bool YourenluOpen() { return FuncOpenMgr::Instance().CheckFuncOpen(ResDef::FuncType::FUNC_TYPE_MEN_PAI_YOURENLU); }

}  // namespace

void GongfaSaveData::Serialize(ClientDataJson& json) const { json.SetInt64(kSaveMember, m_haveShowRedNoteRoleID); }

void GongfaSaveData::Deserialize(const ClientDataJson& json) {
  m_haveShowRedNoteRoleID = json.GetInt64(kSaveMember, m_haveShowRedNoteRoleID);
}

void MenPaiDataMgr::Init() {
  // The parameter row sets the talk limits; without it the limits keep their starting values.
  if (const ResDef::MenPaiParamConfig* param = MenPaiCfgMgr::Instance().MenPaiParamCfg()) {
    m_dailySvrTalkTotleCntLimit = param->DailyTalkCnt;
    m_dailyNpcTalkCnt = param->DailyNpcTalkCnt;
  }
  OnPush<net::CSNotifyMenPaiData>(&MenPaiDataMgr::OnNotifyMenPaiData);
  OnPush<net::CSNotifyMenPaiGongXian>(&MenPaiDataMgr::OnNotifyMenPaiGongXian);
  OnPush<net::CSNotifyMenPaiQiYu>(&MenPaiDataMgr::OnNotifyMenPaiQiyu);
}

void MenPaiDataMgr::OnLoginData() {
  // A login without a logout before it must not leave the earlier timer running beside the new
  // one.
  StopTimer();
  GameTimerMgr::Instance().CreateLoopTimer(m_gameTimer, "MenpaiDataMgr", 1, {this, &MenPaiDataMgr::OnTimer});
}

void MenPaiDataMgr::OnRoleLogout() {
  ClearData();
  StopTimer();
}

void MenPaiDataMgr::StopTimer() { GameTimerMgr::Instance().DestroyTimer(m_gameTimer); }

// The encounters go too, so that the next role never sees or answers the last role's.
void MenPaiDataMgr::ClearData() {
  // The talk limits are left alone, since they come from the parameter table and are read only in
  // Init.
  m_svrGongXian = 0;
  m_svrMenpaiBaseData.reset();
  m_svrMenpaiDonateData.reset();
  m_svrMenpaiXiuLianData.reset();
  m_svrMenpaiFengluData.reset();
  m_svrMenpaiTaskData.reset();
  m_svrMenPaiZhiWuDataDic.clear();
  m_svrMenpaiNpcDataList.clear();
  m_todayTalkCnt = 0;
  m_todayQingAnCnt = 0;
  m_todayShuangXiuCnt = 0;
  m_svrMenpaiEventDataList.clear();
  m_shuangXiuEventData.clear();
  m_historyMenPaiList.clear();
  m_oldMenPaiIDList.clear();
  m_npcTalkTimes.clear();
  m_qiyuEntries.clear();
  m_isHasShowedRed = false;
  // With the remembered dots back at false, a dot that is already due for the next role counts as
  // a change and is raised.
  m_lastXiuLianRed = false;
  m_lastTaskRed = false;
}

// Each part counts only when its flag is exactly 1.
void MenPaiDataMgr::OnNotifyMenPaiData(const net::CSNotifyMenPaiData& push) {
  // The base part goes first, so the events and red checks of the later parts already see the new
  // sect and office.
  if (push.MenPaiBaseData) ApplyBase(*push.MenPaiBaseData);
  if (push.MenPaiDonateData) {
    m_svrMenpaiDonateData = *push.MenPaiDonateData;
    if (auto* logic = Logic()) logic->OnMenPaiDonateDataChange();
    RaiseRed(MenPaiRedType::TYPE_DONATE);
  }
  if (push.MenPaiXiuLianData) {
    m_svrMenpaiXiuLianData = *push.MenPaiXiuLianData;
    if (auto* logic = Logic()) logic->OnMenPaiXiuLianDataChange();
    // The dot's state is remembered before it is raised, so the next timer tick does not raise the
    // same state again.
    m_lastXiuLianRed = MenPaiSys::Instance().CheckXiuLianRedPoint();
    RaiseRed(MenPaiRedType::TYPE_XIU_LIAN);
  }
  if (push.MenPaiFengluData) {
    m_svrMenpaiFengluData = *push.MenPaiFengluData;
    if (auto* logic = Logic()) logic->OnMenPaiFengluDataChange();
    RaiseRed(MenPaiRedType::TYPE_FENG_LU);
  }
  if (push.MenPaiTaskData) {
    m_svrMenpaiTaskData = *push.MenPaiTaskData;
    if (auto* logic = Logic()) logic->OnMenPaiTaskDataChange();
    m_lastTaskRed = MenPaiSys::Instance().CheckTaskRedPoint();
    RaiseRed(MenPaiRedType::TYPE_TASK);
  }
  if (push.MenPaiNpcData) ApplyNpcData(*push.MenPaiNpcData);
  if (push.MenPaiEventData) {
    const net::CSMenPaiEventData& events = *push.MenPaiEventData;
    MergeLog(m_svrMenpaiEventDataList, events.IsTotal == 1, events.MenPaiEventList, m_maxStrNum);
    if (auto* logic = Logic()) logic->OnMenPaiEventDataChange();
  }
  if (push.MenPaiOfficeRecordData) {
    ApplyOfficeRecord(*push.MenPaiOfficeRecordData);
  }
  if (push.ShuangXiuRecordData) {
    const net::CSShuangXiuRecordData& records = *push.ShuangXiuRecordData;
    MergeLog(m_shuangXiuEventData, records.IsTotal == 1, records.ShuangXiuRecordList, m_maxStrNum);
  }
  // Runs after ApplyBase, so it records the sect held after this push. CheckShowAddTip looks ids
  // up in this list, which grows until ClearData.
  AddIfAbsent(m_oldMenPaiIDList, GetCurMenPaiId());
  // The cast is needed because the helper takes one type for both the list and the value. Sects
  // are added and never removed here, even when a later push leaves them out.
  for (uint16_t id : push.HistoryMenPaiList) AddIfAbsent(m_historyMenPaiList, static_cast<uint32_t>(id));
  // Comes last, once each part of the push has been stored.
  if (auto* logic = Logic()) logic->OnMenPaiDataChange();
}

// Without a player model only the device record waits; the rest of the push is still taken.
void MenPaiDataMgr::ApplyBase(const net::CSMenPaiBaseData& data) {
  m_svrMenpaiBaseData = data;
  if (auto* logic = Logic()) logic->OnMenPaiBaseDataChange();
  RaiseRed(MenPaiRedType::TYPE_GONG_FA);
  PlayerData* player = CurPlayerData();
  if (player == nullptr || data.MenPaiID == 0) return;
  GongfaSaveData& save = ClientSaveData::Instance().GetSaveData<GongfaSaveData>();
  const auto roleId = static_cast<int64_t>(player->roleid);
  // The record is written only when the role differs from the saved one, which avoids a save on
  // every base push.
  if (save.m_haveShowRedNoteRoleID != roleId) {
    save.m_haveShowRedNoteRoleID = roleId;
    save.Save();
  }
}

void MenPaiDataMgr::ApplyNpcData(const net::CSMenPaiNpcData& data) {
  // A total push starts from an empty list; any other updates entries by NPC id. The three daily
  // counters are overwritten in both cases.
  if (data.IsTotal == 1) m_svrMenpaiNpcDataList.clear();
  m_todayTalkCnt = data.TodayTalkCnt;
  m_todayQingAnCnt = data.TodayQingAnCnt;
  m_todayShuangXiuCnt = data.TodayShuangXiuCnt;
  for (const net::CSMenPaiNpcEntry& entry : data.MenPaiNpcList) {
    auto found = std::find_if(m_svrMenpaiNpcDataList.begin(), m_svrMenpaiNpcDataList.end(),
                              [&](const auto& e) { return e.MenPaiNpcID == entry.MenPaiNpcID; });
    // A known NPC is replaced in place. It keeps its position, which decides ties in
    // MenPaiNpcIsLastGift.
    if (found != m_svrMenpaiNpcDataList.end()) {
      *found = entry;
    } else {
      m_svrMenpaiNpcDataList.push_back(entry);
    }
  }
  if (auto* logic = Logic()) logic->OnMenPaiNpcDataChange();
  RaiseRed(MenPaiRedType::TYPE_DONATE);
}

void MenPaiDataMgr::ApplyOfficeRecord(const net::CSMenPaiOfficeRecordData& data) {
  // The office record arrives whole each time, so levels from the last one are dropped. If a sect
  // is listed twice, the later entry wins.
  m_svrMenPaiZhiWuDataDic.clear();
  for (const net::CSMenPaiOfficeRecordEntry& entry : data.OffRecordList) {
    m_svrMenPaiZhiWuDataDic[entry.MenPaiID] = entry.OfficeLevel;
  }
  if (auto* logic = Logic()) logic->OnMenPaiOfficeRecordDataChange();
}

void MenPaiDataMgr::OnNotifyMenPaiGongXian(const net::CSNotifyMenPaiGongXian& push) {
  m_svrGongXian = push.GongXian;
  if (auto* logic = Logic()) logic->OnMenPaiGongXianChange();
}

void MenPaiDataMgr::OnNotifyMenPaiQiyu(const net::CSNotifyMenPaiQiYu& push) {
  // Any non-zero flag replaces the list here, whereas the NPC and log parts ask for exactly 1.
  // Otherwise entries are merged by encounter id.
  if (push.IsTotal != 0) {
    m_qiyuEntries = push.QiYuList;
  } else {
    for (const net::CSMenPaiQiYuEntry& entry : push.QiYuList) {
      auto found = std::find_if(m_qiyuEntries.begin(), m_qiyuEntries.end(),
                                [&](const auto& e) { return e.QiYuID == entry.QiYuID; });
      if (found != m_qiyuEntries.end()) {
        *found = entry;
      } else {
        m_qiyuEntries.push_back(entry);
      }
    }
  }
  if (auto* ui = GameEvent::Get<IMenPaiUI>()) ui->OnMenPaiEncouterChanged();
}

// The stored values change only with the pushes, so a finished task or cultivation is raised every second.
// Each dot is raised once when it changes, not on every tick after.
void MenPaiDataMgr::OnTimer() {
  const bool taskRed = MenPaiSys::Instance().CheckTaskRedPoint();
  // The exchange stores the new value and hands back the old one, so the value is up to date
  // before listeners run. From false to true raises once; true to true raises nothing.
  if (std::exchange(m_lastTaskRed, taskRed) != taskRed) RaiseRed(MenPaiRedType::TYPE_TASK);
  const bool xiuLianRed = MenPaiSys::Instance().CheckXiuLianRedPoint();
  if (std::exchange(m_lastXiuLianRed, xiuLianRed) != xiuLianRed) RaiseRed(MenPaiRedType::TYPE_XIU_LIAN);
}

// 0 means no sect, or no base data yet.
uint32_t MenPaiDataMgr::GetCurMenPaiId() const { return m_svrMenpaiBaseData ? m_svrMenpaiBaseData->MenPaiID : 0; }

// Falls back to office 1, not 0, until base data arrives, which also affects the task order in
// MenPaiCfgMgr.
uint32_t MenPaiDataMgr::GetCurMenPaiOfficeLv() const {
  return m_svrMenpaiBaseData ? m_svrMenpaiBaseData->OfficeLevel : 1;
}

std::string MenPaiDataMgr::GetCurMenPaiName() const {
  const ResDef::MenPaiBaseConfig* row = MenPaiCfgMgr::Instance().GetMenPaiBaseCfg(GetCurMenPaiId());
  return row == nullptr ? std::string() : row->Name;
}

const ResDef::MenPaiOfficeConfig* MenPaiDataMgr::GetCurOfficeCfg() const {
  return MenPaiCfgMgr::Instance().GetOfficeCfg(GetCurMenPaiId(), GetCurMenPaiOfficeLv());
}

bool MenPaiDataMgr::CheckMenPaiUnlock(uint32_t menPaiId) const {
  const ResDef::MenPaiBaseConfig* row = MenPaiCfgMgr::Instance().GetMenPaiBaseCfg(menPaiId);
  // The chapter must lie beyond the unlock chapter: with UnlockChapter 5, an open chapter 5 is not
  // enough and 6 is. An unknown sect stays locked.
  return row != nullptr && static_cast<int64_t>(row->UnlockChapter) < ActorHelper::GetCurUnlockChapterID(1, 1);
}

bool MenPaiDataMgr::CheckShowAddTip(uint32_t menpaiID) const {
  return std::find(m_oldMenPaiIDList.begin(), m_oldMenPaiIDList.end(), menpaiID) != m_oldMenPaiIDList.end();
}

// The pushed office record decides first. A sect that is only in the history counts with the level
// of its first office row, and a sect in neither gives 0.
uint32_t MenPaiDataMgr::GetMenPaiOffice(uint32_t menpaiID) const {
  auto found = m_svrMenPaiZhiWuDataDic.find(menpaiID);
  if (found != m_svrMenPaiZhiWuDataDic.end()) return found->second;
  if (std::find(m_historyMenPaiList.begin(), m_historyMenPaiList.end(), menpaiID) == m_historyMenPaiList.end()) {
    return 0;
  }
  std::vector<const ResDef::MenPaiOfficeConfig*> offices = MenPaiCfgMgr::Instance().GetOfficeCfgs(menpaiID);
  return offices.empty() ? 0 : offices.front()->OfficeLevel;
}

int32_t MenPaiDataMgr::GetDonateLeftCnt(uint32_t donateType) const {
  // The type is cut to 8 bits for both the row lookup and the match against the pushed entries, so
  // the two agree.
  const auto type = static_cast<uint8_t>(donateType);
  const ResDef::MenPaiDonateConfig* row = MenPaiCfgMgr::Instance().GetDonateCfg(type);
  // -1 stands for no limit, written in the table as 0 or as the largest 32-bit value. It must be
  // returned before the sum, or a privilege bonus would turn it into a real count.
  if (row != nullptr && (row->DailyDonateTimes == 0 || row->DailyDonateTimes == UINT32_MAX)) return -1;
  // Held in 64 bits so that adding the bonus to a large limit cannot wrap. Without a row the bonus
  // alone counts.
  int64_t total = row == nullptr ? 0 : row->DailyDonateTimes;
  PrivilegeValue<uint32_t> privilege = PrivilegeDataMgr::Instance().GetPrivilegeUIntVal(kPrivilegeMenPaiDonate);
  if (privilege.have) total += privilege.value;
  if (m_svrMenpaiDonateData) {
    for (const net::CSMenPaiDonateEntry& entry : m_svrMenpaiDonateData->MenPaiDonateList) {
      // A limit of 5 with a bonus of 2 and 3 donations leaves 4. With 8 donations it stays at 0,
      // so the result is not mistaken for the unlimited -1.
      if (entry.DonateType == type) return static_cast<int32_t>(std::max<int64_t>(0, total - entry.TodayDonateCnt));
    }
  }
  // No entry for this type means nothing was donated today, so the full total is left, capped to
  // fit the return type.
  return static_cast<int32_t>(std::min<int64_t>(total, std::numeric_limits<int32_t>::max()));
}

bool MenPaiDataMgr::IsTaskComplete() const {
  // Must come first, as the task data is read below without a test of its own.
  if (GetDoingTaskId() == 0) return false;
  const ResDef::MenPaiTaskConfig* row = MenPaiCfgMgr::Instance().GetMenPaiTaskCfg(GetDoingTaskId());
  // The end second itself does not count as done: a start of 1000 with a task time of 60 is
  // complete from 1061. The sum is made in 64 bits, so it cannot overflow.
  return row != nullptr && static_cast<int64_t>(m_svrMenpaiTaskData->StartTaskTime) + row->TaskTime <
                               static_cast<int64_t>(TimeUtil::GetServerSeconds());
}

uint32_t MenPaiDataMgr::GetTaskStartTime(uint32_t taskId) const {
  return IsDoingTask(taskId) ? m_svrMenpaiTaskData->StartTaskTime : 0;
}

// False as well while the cultivation data or the office row is missing.
bool MenPaiDataMgr::CheckXiuLianCnt() const {
  const ResDef::MenPaiOfficeConfig* office = GetCurOfficeCfg();
  return m_svrMenpaiXiuLianData && office != nullptr &&
         m_svrMenpaiXiuLianData->TodayXiuLianCnt < office->DailyXiuLianCnt;
}

// Null for an NPC the server has sent no entry for. The pointer leads into the stored list, which
// the next push may clear or move, so it must not be kept.
const net::CSMenPaiNpcEntry* MenPaiDataMgr::GetNcpData(uint32_t npcId) const {
  for (const net::CSMenPaiNpcEntry& entry : m_svrMenpaiNpcDataList) {
    if (entry.MenPaiNpcID == npcId) return &entry;
  }
  return nullptr;
}

uint32_t MenPaiDataMgr::GetSendGiftCnt(uint32_t npcId) const {
  const net::CSMenPaiNpcEntry* entry = GetNcpData(npcId);
  return entry == nullptr ? 0 : entry->TodaySendGiftCnt;
}

// An NPC is open once met, or when it belongs to a sect from the history or to the current one.
bool MenPaiDataMgr::MenPaiNpcIsUnlock(uint32_t npcId) const {
  if (MenPaiNpcIsMeet(npcId)) return true;
  // Looks for the NPC among the sect's own rows; a sect without rows gives false.
  auto inSect = [npcId](uint32_t menPaiId) {
    for (const ResDef::MenPaiNpcConfig* row : MenPaiCfgMgr::Instance().GetMenPaiNpcCfgs(menPaiId)) {
      if (row->NpcID == npcId) return true;
    }
    return false;
  };
  if (std::any_of(m_historyMenPaiList.begin(), m_historyMenPaiList.end(), inSect)) return true;
  return isInMenPai() && inSect(GetCurMenPaiId());
}

// The earliest entry wins ties, and a time of 0 never wins.
bool MenPaiDataMgr::MenPaiNpcIsLastGift(uint32_t npcId) const {
  const net::CSMenPaiNpcEntry* last = nullptr;
  uint32_t lastTime = 0;
  for (const net::CSMenPaiNpcEntry& entry : m_svrMenpaiNpcDataList) {
    // NPCs at full favour are passed over, so the mark goes to the latest receiver who can still
    // gain. With gift times of A 10, B 30 at full favour and C 20, the answer is C.
    if (MenPaiSys::Instance().IsNpcHaoGanMax(entry.MenPaiNpcID)) continue;
    if (entry.LastSendGiftTimestamp > lastTime) {
      last = &entry;
      lastTime = entry.LastSendGiftTimestamp;
    }
  }
  return npcId != 0 && last != nullptr && last->MenPaiNpcID == npcId;
}

bool MenPaiDataMgr::HasGiftInBag() const { return MenPaiSys::Instance().CheckHaveNpcGift(); }

std::vector<net::CSMenPaiNpcEntry> MenPaiDataMgr::GetAllNpcData(uint32_t type) const {
  std::vector<net::CSMenPaiNpcEntry> list;
  MenPaiCfgMgr& cfg = MenPaiCfgMgr::Instance();
  for (const ResDef::MenPaiNpcConfig* row : cfg.GetAllNpcCfgs()) {
    // Type 0 lets every NPC through the filter.
    if (type != 0 && type != static_cast<uint32_t>(row->YRLShaiXuanType)) continue;
    if (cfg.GetMenPaiBaseCfg(row->MenPaiID) == nullptr || row->IsShowInYourenlu != 1) continue;
    const net::CSMenPaiNpcEntry* stored = GetNcpData(row->NpcID);
    // An NPC the server has not sent still gets an entry, holding just its id, so the list also
    // covers those not met yet.
    list.push_back(stored != nullptr ? *stored : net::CSMenPaiNpcEntry{.MenPaiNpcID = row->NpcID});
  }
  SortList(list);
  return list;
}

// A missing NPC or sect row decides nothing by itself: the later rules still order the pair, and in the last one
// such an NPC counts as of the last sect, so the comparison stays an ordering. The sort is stable.
void MenPaiDataMgr::SortList(std::vector<net::CSMenPaiNpcEntry>& list) const {
  MenPaiCfgMgr& cfg = MenPaiCfgMgr::Instance();
  MenPaiSys& sys = MenPaiSys::Instance();
  // Gives the sect and the sort number as a pair, which compares by sect first. The largest values
  // put an NPC without rows at the end.
  auto place = [&cfg](uint32_t npcId) {
    const ResDef::MenPaiNpcConfig* row = cfg.GetNpcCfg(npcId);
    if (row == nullptr || cfg.GetMenPaiBaseCfg(row->MenPaiID) == nullptr) {
      return std::pair<uint32_t, int32_t>{UINT32_MAX, INT32_MAX};
    }
    return std::pair<uint32_t, int32_t>{row->MenPaiID, row->SortID};
  };
  std::stable_sort(list.begin(), list.end(), [&](const auto& a, const auto& b) {
    // Decides only when the two flags differ, and then the entry whose flag is true goes first;
    // equal flags give no value and pass on to the next rule. Full favour is negated below, so
    // those NPCs sink.
    const auto first = [](bool x, bool y) { return x != y ? std::optional<bool>(x) : std::nullopt; };
    if (auto o = first(MenPaiNpcIsUnlock(a.MenPaiNpcID), MenPaiNpcIsUnlock(b.MenPaiNpcID))) return *o;
    if (auto o = first(!sys.IsNpcHaoGanMax(a.MenPaiNpcID), !sys.IsNpcHaoGanMax(b.MenPaiNpcID))) return *o;
    if (auto o = first(MenPaiNpcIsLastGift(a.MenPaiNpcID), MenPaiNpcIsLastGift(b.MenPaiNpcID))) return *o;
    if (auto o = first(IsShowNpcRed(a.MenPaiNpcID), IsShowNpcRed(b.MenPaiNpcID))) return *o;
    // The higher favour level goes first, and within a level the higher favour.
    if (a.HaoGanDuLv != b.HaoGanDuLv) return a.HaoGanDuLv > b.HaoGanDuLv;
    if (a.HaoGanDu != b.HaoGanDu) return a.HaoGanDu > b.HaoGanDu;
    return place(a.MenPaiNpcID) < place(b.MenPaiNpcID);
  });
}

// Adds up the attribute bonuses of the given NPCs, or of the whole contact list when the pointer
// is null. Locked NPCs and NPCs without favour rows add nothing.
ActorAttrImpactMgr MenPaiDataMgr::GetAllNpcAttrs(const std::vector<net::CSMenPaiNpcEntry>* npcList) const {
  ActorAttrImpactMgr attrs("MenPaiYourenlu");
  std::vector<net::CSMenPaiNpcEntry> all;
  if (npcList == nullptr) {
    all = GetAllNpcData(0);
    // The list is declared outside this block because the pointer is used until the end of the
    // loop.
    npcList = &all;
  }
  for (const net::CSMenPaiNpcEntry& entry : *npcList) {
    if (!MenPaiNpcIsUnlock(entry.MenPaiNpcID)) continue;
    const auto* rows = MenPaiCfgMgr::Instance().GetHaoGanCfgList(entry.MenPaiNpcID);
    if (rows == nullptr) continue;
    const bool stored = MenPaiNpcIsMeet(entry.MenPaiNpcID);
    for (const ResDef::MenPaiNpcHaoGanConfig* row : *rows) {
      // A level-0 bonus needs an NPC that has been met. An entry filled in by GetAllNpcData also
      // has level 0 and would otherwise earn it.
      if (row->HaoGanDuLv == 0 && !stored) continue;
      // Bonuses add up over the levels: at favour level 3 the rows for levels 1, 2 and 3 all
      // count, and the row for 4 does not.
      if (entry.HaoGanDuLv < row->HaoGanDuLv) continue;
      for (const ResDef::ResAttrImpactData& attr : row->Attr) {
        if (attr.AddType != 0) attrs.AddAttrImpact(attr.DataType, attr.AddType, attr.Value);
      }
    }
  }
  return attrs;
}

// Checks the day's total for all NPCs first and then this NPC's own count against a fixed limit.
// An NPC without a count is treated as having 0 talks.
bool MenPaiDataMgr::IsCanReqTalk(uint32_t npcId) const {
  if (m_todayTalkCnt >= m_dailySvrTalkTotleCntLimit) return false;
  auto found = m_npcTalkTimes.find(npcId);
  return found == m_npcTalkTimes.end() ? DailySvrTalkNpcCntLimit != 0
                                       : static_cast<int64_t>(found->second) < DailySvrTalkNpcCntLimit;
}

// Uses the per-NPC limit from the parameter row and leaves the daily total aside, so a talk may
// still be allowed when IsCanReqTalk refuses.
bool MenPaiDataMgr::IsCanTalk(uint32_t npcId) const {
  auto found = m_npcTalkTimes.find(npcId);
  return found == m_npcTalkTimes.end() ? m_dailyNpcTalkCnt != 0
                                       : static_cast<int64_t>(found->second) < m_dailyNpcTalkCnt;
}

bool MenPaiDataMgr::CheckTalkRedPoint(uint32_t npcId) const {
  const net::CSMenPaiNpcEntry* entry = GetNcpData(npcId);
  // The dot is for the first talk of the day, so it goes once the server counts one with this NPC.
  return IsCanReqTalk(npcId) && (entry == nullptr || entry->TodayTalkCnt == 0);
}

std::vector<const ResDef::MenPaiNpcHaoGanConfig*> MenPaiDataMgr::GetHasRewardHaoGanConfigList(uint32_t npcId) const {
  std::vector<const ResDef::MenPaiNpcHaoGanConfig*> list;
  if (const auto* rows = MenPaiCfgMgr::Instance().GetHaoGanCfgList(npcId)) {
    for (const ResDef::MenPaiNpcHaoGanConfig* row : *rows) {
      // Favour levels without a reward are left out, so they can never appear as waiting to be
      // claimed.
      if (row->HaoGanBootyID != 0) list.push_back(row);
    }
  }
  return list;
}

// Worked out from the stored favour level and the list of claimed levels. With favour level 3 and
// levels 1 and 2 claimed, level 2 is received, level 3 can be claimed and level 4 is not reached.
// An NPC without stored data has reached nothing.
NpcHaoGanDuRewardState MenPaiDataMgr::GetNpcHaoGanDuRewardState(uint32_t npcId, uint32_t targetHaoGanLv) const {
  const net::CSMenPaiNpcEntry* entry = GetNcpData(npcId);
  if (entry == nullptr || entry->HaoGanDuLv < targetHaoGanLv) return NpcHaoGanDuRewardState::NotReach;
  for (const net::CSHaoGanDuAwardEntry& award : entry->HaoGanDuAwardList) {
    if (award.HaoGaoDuLevel == targetHaoGanLv) return NpcHaoGanDuRewardState::HasReceived;
  }
  return NpcHaoGanDuRewardState::CanReceive;
}

bool MenPaiDataMgr::HasNpcReward(uint32_t npcId) const {
  for (const ResDef::MenPaiNpcHaoGanConfig* row : GetHasRewardHaoGanConfigList(npcId)) {
    if (GetNpcHaoGanDuRewardState(npcId, row->HaoGanDuLv) == NpcHaoGanDuRewardState::CanReceive) return true;
  }
  return false;
}

bool MenPaiDataMgr::IsShowGiftUiRewardRed(uint32_t npcId) const {
  return YourenluOpen() && MenPaiNpcIsUnlock(npcId) && HasNpcReward(npcId);
}

bool MenPaiDataMgr::IsShowNpcRed(uint32_t npcId) const {
  if (!YourenluOpen() || !MenPaiNpcIsUnlock(npcId)) return false;
  // A reward waiting to be claimed shows the dot at once, whether or not the gift hint has been
  // hidden.
  if (HasNpcReward(npcId)) return true;
  MenPaiSys& sys = MenPaiSys::Instance();
  // The gift hint appears only on the NPC that last got a gift, while its favour can still grow,
  // gifts are left to send and the bag holds one.
  return !sys.IsNpcHaoGanMax(npcId) && sys.CheckSendGiftCnt(npcId) && HasGiftInBag() && MenPaiNpcIsLastGift(npcId) &&
         !m_isHasShowedRed;
}

void MenPaiDataMgr::HideYourenluRed() {
  // Hides the gift hint until ClearData; the reward dots are not affected.
  m_isHasShowedRed = true;
  RaiseRed(MenPaiRedType::TYPE_FENG_LU);
}

bool MenPaiDataMgr::CheckMenPaiYourenluRed() const {
  if (!YourenluOpen()) return false;
  // Goes through the filtered contact list, so an NPC that is not shown there cannot light the
  // dot.
  for (const net::CSMenPaiNpcEntry& entry : GetAllNpcData(0)) {
    if (IsShowNpcRed(entry.MenPaiNpcID)) return true;
  }
  return false;
}

std::optional<std::vector<net::CSMenPaiQiYuEntry>> MenPaiDataMgr::GetUnFinishEncouterList() const {
  // No value means there are no encounters at all; an empty list means there are some but all have
  // expired.
  if (m_qiyuEntries.empty()) return std::nullopt;
  // Read once, so that all entries are judged against the same second.
  const int32_t now = TimeUtil::GetServerSeconds();
  std::vector<net::CSMenPaiQiYuEntry> open;
  for (const net::CSMenPaiQiYuEntry& entry : m_qiyuEntries) {
    if (Open(entry.ExpiredTime, now)) open.push_back(entry);
  }
  return open;
}

// Applies the same expiry rule as the list above, but stops at the first open entry and copies
// nothing.
bool MenPaiDataMgr::CheckMenPaiEncouterEntrence() const {
  const int32_t now = TimeUtil::GetServerSeconds();
  return std::any_of(m_qiyuEntries.begin(), m_qiyuEntries.end(),
                     [now](const auto& e) { return Open(e.ExpiredTime, now); });
}

// No value means an unknown encounter. A known one without any award items gives an empty award
// list.
std::optional<net::CSBootyAwardList> MenPaiDataMgr::GetBootyAwardListsByQiYuId(uint32_t id) const {
  const net::CSMenPaiQiYuEntry* entry = CheckQiyuEntry(id);
  if (entry == nullptr) return std::nullopt;
  // Searches from the back, so the latest list with items wins. With item counts of 2, 3 and 0 the
  // second list is returned.
  for (auto it = entry->BootyList.rbegin(); it != entry->BootyList.rend(); ++it) {
    if (it->AwardItemCnt() > 0) return *it;
  }
  return net::CSBootyAwardList{};
}

// Expired encounters are found too. The pointer leads into the stored list and must not be kept
// past the next encounter push.
const net::CSMenPaiQiYuEntry* MenPaiDataMgr::CheckQiyuEntry(uint32_t qiyuId) const {
  for (const net::CSMenPaiQiYuEntry& entry : m_qiyuEntries) {
    if (entry.QiYuID == qiyuId) return &entry;
  }
  return nullptr;
}

}  // namespace LumoGame
