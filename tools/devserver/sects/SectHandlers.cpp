// The sect: joining and leaving, donations, offices and salary, cultivation, the timed tasks, the NPCs' gifts,
// talks, greetings, companions and favour rewards, and the encounters. Each request is checked against the role
// and the client's sect tables; refusals are text ids; a change replies, then pushes the sect parts it touched
// (4800), the contribution (4821), the encounters (4832) and, when money or items moved, the role data.

#include <algorithm>
#include <cmath>
#include <ctime>
#include <optional>

#include "GameProto/net/Account.h"
#include "GameProto/net/Sect.h"
#include "GameProto/res/Booty.h"
#include "GameProto/res/Chapter.h"
#include "GameProto/res/Param.h"
#include "GameProto/res/PlayerLevel.h"
#include "GameProto/res/Sect.h"
#include "GameProto/res/XianDao.h"
#include "devserver/frame/ClientTables.h"
#include "devserver/frame/HandlerKit.h"
#include "devserver/rules/CultivationRules.h"
#include "devserver/rules/GrowthAttrs.h"
#include "devserver/rules/Shortage.h"
#include "devserver/rules/StageProgress.h"

namespace devserver {

namespace {

using ResDef::TextDefine;

// The talk table's function values: Speak picks an NPC's line by them and chooses which daily
// limit applies.
constexpr uint32_t kTalkFunc = 1;
constexpr uint32_t kGreetFunc = 2;
constexpr uint32_t kDailyGreetings = 1;
constexpr uint32_t kDailyTalksPerNpc = 1;
// The parameter row that holds the day's gift limit shared by all NPCs, read in SendGift.
constexpr uint32_t kGiftParam = 292;
// The parameter row that holds the currency MeetNpc charges.
constexpr uint32_t kMeetCurrencyParam = 236;
// SendGift accepts only the gifts in this many leading rows of the gift table.
constexpr size_t kCheckedGifts = 3;
// The booty item types this file knows. Pay credits all of them but the last, which appears only
// in a reply's list.
constexpr int32_t kBootyGoods = 1;
constexpr int32_t kBootyGold = 2;
constexpr int32_t kBootyDiamond = 3;
constexpr int32_t kBootyExp = 4;
constexpr int32_t kBootyGongXian = 10;
constexpr int32_t kBootyXiuWei = 13;

constexpr int32_t kErrNotOpen = Refusal(TextDefine::ID_TIPS_NOT_OPEN);
constexpr int32_t kErrLocked = Refusal(TextDefine::ID_LABEL_MENPAI_LOCK);
constexpr int32_t kErrGongXian = Refusal(TextDefine::ID_LABEL_GONGXIAN_NOT_ENOUGH);
constexpr int32_t kErrSalary = Refusal(TextDefine::ID_TIPS_MENPAI_FENGLU_ALREADY_GET);
constexpr int32_t kErrOffice = Refusal(TextDefine::ID_TIPS_MENPAI_UP_OFFICE_CANT);
constexpr int32_t kErrTaskOffice = Refusal(TextDefine::ID_TIPS_MENPAI_TASK_LV_NOT_ENOUGH);
constexpr int32_t kErrNoCultivation = Refusal(TextDefine::ID_TIPS_MENPAI_XIULIAN_NO_CNT);
// Donate answers its own daily limit with this text too.
constexpr int32_t kErrGiftLimit = Refusal(TextDefine::ID_TIPS_MENPAI_GIFT_CNT_LIMIT);
constexpr int32_t kErrNoGift = Refusal(TextDefine::ID_TIPS_MENPAI_NO_GIFT_NUM);
constexpr int32_t kErrTalk = Refusal(TextDefine::ID_TIPS_MENPAI_TALK_CNT_LIMIT);
constexpr int32_t kErrGreet = Refusal(TextDefine::ID_LABEL_MENPAI_CAN_NOT_QINGAN);
constexpr int32_t kErrNoToken = Refusal(TextDefine::ID_LABEL_QYL_WINE_BUY_XIAKELING);

// The key and the field must have the very same type, as both deduce Key; that is why Donate casts
// its type before the call.
template <class T, class Key>
const T* Row(Key key, Key T::* field) {
  return FindRow<T>([&](const T& r) { return r.*field == key; });
}

const ResDef::MenPaiBaseConfig* SectRow(uint32_t id) { return Row(id, &ResDef::MenPaiBaseConfig::MenPaiID); }
const ResDef::MenPaiNpcConfig* NpcRow(uint32_t id) { return Row(id, &ResDef::MenPaiNpcConfig::NpcID); }
const ResDef::MenPaiTaskConfig* TaskRow(uint32_t id) { return Row(id, &ResDef::MenPaiTaskConfig::TaskID); }
const ResDef::MenPaiQiYuConfig* QiYuRow(uint32_t id) { return Row(id, &ResDef::MenPaiQiYuConfig::QiYuID); }

const ResDef::MenPaiOfficeConfig* OfficeRow(uint32_t sect, uint32_t level) {
  return FindRow<ResDef::MenPaiOfficeConfig>(
      [&](const auto& r) { return r.MenPaiID == sect && r.OfficeLevel == level; });
}

const ResDef::MenPaiNpcHaoGanConfig* FavourRow(uint32_t npc, uint32_t level) {
  return FindRow<ResDef::MenPaiNpcHaoGanConfig>([&](const auto& r) { return r.NpcID == npc && r.HaoGanDuLv == level; });
}

const ResDef::MenPaiParamConfig& Param() {
  // Static, so the reference stays valid after the call. With an empty table callers read default
  // values and need no null check.
  static const ResDef::MenPaiParamConfig kNone{};
  const auto& rows = ClientTable<ResDef::MenPaiParamConfig>();
  return rows.empty() ? kNone : rows.front();
}

uint32_t FuncParam(uint32_t id) {
  const auto* row =
      FindRow<ResDef::FuncParamConfig>([id](const auto& r) { return static_cast<uint32_t>(r.FuncID) == id; });
  // A missing parameter reads as 0. For the shared gift limit that leaves nothing to give, so
  // SendGift refuses.
  return row == nullptr ? 0 : static_cast<uint32_t>(row->FuncVal);
}

// The first office of a sect in table order, where a member starts.
uint32_t FirstOffice(uint32_t sect) {
  const auto* row = FindRow<ResDef::MenPaiOfficeConfig>([sect](const auto& r) { return r.MenPaiID == sect; });
  // A sect without office rows starts its members at level 1.
  return row == nullptr ? 1 : row->OfficeLevel;
}

// The last normal chapter of the unbroken run of unlocked ones from the first, as the client counts it.
int32_t CurrentChapter(const StoredRole& role) {
  std::vector<const ResDef::ChapterConfig*> chapters;
  for (const auto& row : ClientTable<ResDef::ChapterConfig>()) {
    // Locked chapters are kept here on purpose of the count: LevelDataOf does not list them, so a
    // locked chapter 2 ends the run at chapter 1 even when chapter 3 is listed.
    if (row.Difficult == 1 && row.ChapterType == 1) chapters.push_back(&row);
  }
  std::stable_sort(chapters.begin(), chapters.end(), [](auto* a, auto* b) { return a->ChapterNum < b->ChapterNum; });
  const net::CSLevelData levels = LevelDataOf(role);
  auto unlocked = [&](int32_t id) {
    return std::any_of(levels.UnlockList.begin(), levels.UnlockList.end(),
                       [id](const auto& c) { return c.ChapterID == id; });
  };
  int32_t last = 0;
  for (const auto* chapter : chapters) {
    if (!unlocked(chapter->ChapterID)) break;
    last = chapter->ChapterID;
  }
  // The first chapter stands in when none is listed, and 0 comes back only when the table has no
  // such chapter.
  return last == 0 && !chapters.empty() ? chapters.front()->ChapterID : last;
}

// A later day clears the day's counts.
void Roll(StoredSect& s) {
  // Has to run before a daily count is read or raised, so OnSect, OnSectReward and PushSect call
  // it first. Favour, companions, a running task and a running cultivation are not daily and pass
  // over the change of day untouched.
  if (!MoveToLaterDay(s.day, DayOf(Now()))) return;
  s.donations.clear();
  s.cultivationsToday = 0;
  s.salaryTaken = false;
  s.talksToday = 0;
  s.greetingsToday = 0;
  for (auto& [id, npc] : s.npcs) {
    npc.giftsToday = 0;
    npc.talksToday = 0;
  }
}

bool Takes(uint32_t npc, const ResDef::MenPaiNpcConfig& row, const StoredSect& s) {
  // An NPC has dealings with the role once it has an entry in the map, or when it belongs to the
  // present sect or a former one. An entry alone is enough, so creating one is a lasting grant and
  // not mere bookkeeping.
  return s.npcs.contains(npc) || row.MenPaiID == s.menPaiId ||
         std::find(s.history.begin(), s.history.end(), row.MenPaiID) != s.history.end();
}

// ---- rewards ----

// The rows of a booty that count at the role's level.
net::CSBootyAwardList BootyOf(uint32_t bootyId, uint32_t level, uint32_t times = 1) {
  net::CSBootyAwardList list;
  if (bootyId == 0) return list;
  for (const auto& row : ClientTable<ResDef::BootyConfig>()) {
    if (static_cast<uint32_t>(row.BootyID) != bootyId) continue;
    const auto lv = static_cast<int32_t>(level);
    // Equal bounds mean no level limit, so 0 to 0 counts at every level. A row of 10 to 20 counts
    // at levels 10 and 20 but not at 21.
    if (row.MinLevel != row.MaxLevel && (lv < row.MinLevel || lv > row.MaxLevel)) continue;
    // SendGift passes the number of gifts as times, so three gifts list three times the row's
    // count.
    list.AwardItem.push_back(Award(row.ItemType, row.ItemID, row.ItemCnt * static_cast<int32_t>(times)));
  }
  return list;
}

void Pay(StoredRole& role, const net::CSBootyAwardList& list) {
  for (const auto& item : list.AwardItem) {
    // A negative count becomes 0 here; cast as it is, it would turn into a huge unsigned amount.
    const auto count = static_cast<uint32_t>(std::max(0, item.AwardItemCnt));
    switch (item.AwardItemType) {
      case kBootyGoods:
        GiveItems(role, static_cast<uint32_t>(item.AwardItemID), count);
        break;
      case kBootyGold:
        role.gold += count;
        break;
      case kBootyDiamond:
        role.diamond += count;
        break;
      case kBootyExp:
        // May raise the role's level, and each level left behind pays its own booty on top of this
        // list.
        AddExp(role, count);
        break;
      case kBootyGongXian:
        role.sect.gongXian += count;
        break;
      // Other types change nothing on the role, yet they stay in the list that the reply carries.
      // A finished cultivation's award is one of these.
      default:
        break;
    }
  }
}

// ---- pushes ----

net::CSMenPaiNpcEntry NpcEntry(uint32_t id, const StoredSectNpc& npc) {
  net::CSMenPaiNpcEntry entry{.MenPaiNpcID = id,
                              .HaoGanDuLv = npc.level,
                              .HaoGanDu = npc.points,
                              .TodaySendGiftCnt = npc.giftsToday,
                              .TodayTalkCnt = npc.talksToday,
                              .IsXiaLv = static_cast<uint8_t>(npc.companion ? 1 : 0),
                              .LastSendGiftTimestamp = npc.lastGiftTime};
  for (uint32_t level : npc.claimed) entry.HaoGanDuAwardList.push_back({.HaoGaoDuLevel = level});
  return entry;
}

// One bit for each part, so that a handler can combine them. A new part needs the next free power
// of two, and kAll, the sum of the ten bits, has to grow with it.
enum SectPart : uint32_t {
  kBase = 1,
  kDonate = 2,
  kCultivation = 4,
  kSalary = 8,
  kTask = 16,
  kNpc = 32,
  kOffices = 64,
  kGongXian = 128,
  kRoleData = 256,
  kEncounters = 512,
  kAll = 1023,
};

net::CSNotifyMenPaiData SectData(const StoredRole& role, uint32_t parts) {
  const StoredSect& s = role.sect;
  net::CSNotifyMenPaiData push;
  // Only the parts asked for are filled. The contribution, the encounters and the role data have
  // no branch here because PushParts sends them as messages of their own.
  if (parts & kBase) {
    push.MenPaiBaseData = net::CSMenPaiBaseData{.MenPaiID = s.menPaiId, .OfficeLevel = s.office};
  }
  if (parts & kDonate) {
    net::CSMenPaiDonateData donate;
    for (const auto& [type, count] : s.donations) {
      donate.MenPaiDonateList.push_back({.DonateType = static_cast<uint8_t>(type), .TodayDonateCnt = count});
    }
    push.MenPaiDonateData = donate;
  }
  if (parts & kCultivation) {
    push.MenPaiXiuLianData = net::CSMenPaiXiuLianData{.StartXiuLianTime = s.cultivationStart,
                                                      .XiuLianType = static_cast<uint8_t>(s.cultivationType),
                                                      .TodayXiuLianCnt = s.cultivationsToday,
                                                      .StartXiuLianRoleLv = s.cultivationLevel};
  }
  if (parts & kSalary) {
    push.MenPaiFengluData = net::CSMenPaiFengluData{.TodayFenglu = static_cast<uint8_t>(s.salaryTaken ? 1 : 0)};
  }
  if (parts & kTask) {
    push.MenPaiTaskData = net::CSMenPaiTaskData{.TaskID = s.taskId, .StartTaskTime = s.taskStart};
  }
  if (parts & kNpc) {
    // The push is marked as total, and the loop below accordingly lists every NPC the role has an
    // entry for, not just the one that changed.
    net::CSMenPaiNpcData npcs{.IsTotal = 1};
    for (const auto& [id, npc] : s.npcs) npcs.MenPaiNpcList.push_back(NpcEntry(id, npc));
    npcs.TodayTalkCnt = s.talksToday;
    npcs.TodayQingAnCnt = s.greetingsToday;
    push.MenPaiNpcData = npcs;
  }
  if (parts & kOffices) {
    net::CSMenPaiOfficeRecordData record;
    for (const auto& [sect, level] : s.offices)
      record.OffRecordList.push_back({.MenPaiID = sect, .OfficeLevel = level});
    push.MenPaiOfficeRecordData = record;
  }
  // The sect history is sent with whichever parts were asked for.
  for (uint32_t id : s.history) push.HistoryMenPaiList.push_back(static_cast<uint16_t>(id));
  return push;
}

net::CSNotifyMenPaiQiYu Encounters(const StoredSect& s) {
  net::CSNotifyMenPaiQiYu push{.IsTotal = 1};
  for (const StoredEncounter& e : s.encounters) {
    const ResDef::MenPaiQiYuConfig* row = QiYuRow(e.id);
    net::CSMenPaiQiYuEntry entry{.QiYuID = e.id, .ExpiredTime = e.expires};
    // An encounter the table does not know is still listed, with no booty for its options.
    if (row != nullptr) {
      // Level 0 stands in for the role's level, so rows with a level band that starts above 0 are
      // missing from this preview. ChooseEncounter builds the real reward at the role's own level.
      for (const auto& option : row->Options) entry.BootyList.push_back(BootyOf(option.BootyID, 0));
    }
    push.QiYuList.push_back(std::move(entry));
  }
  return push;
}

void PushParts(GameContext& context, const StoredRole& role, uint32_t parts) {
  // Without this mask a change that touched only the contribution, the encounters or the role data
  // would also send a sect message with no part filled.
  if (parts & ~(kGongXian | kRoleData | kEncounters)) context.Push(SectData(role, parts));
  if (parts & kGongXian) context.Push(net::CSNotifyMenPaiGongXian{.GongXian = role.sect.gongXian});
  if (parts & kEncounters) context.Push(Encounters(role.sect));
  if (parts & kRoleData) context.Push(net::CSNotifyRoleDataDirty{.RoleData = RoleData(role)});
}

// Runs a change on the role after the day's reset; a success replies and pushes the parts.
template <class Res, class Change>
void OnSect(GameContext& context, Change change, uint32_t parts) {
  ChangeRole(
      context, Res{},
      [&](StoredRole& role) {
        // Rolled before the change runs, so its limits are checked against today's counts and not
        // those of the role's last active day.
        Roll(role.sect);
        return change(role);
      },
      [&](const StoredRole& role) { PushParts(context, role, parts); });
}

// As OnSect, for a reply that carries the rewards the change paid.
template <class Res, class Change>
void OnSectReward(GameContext& context, Change change, uint32_t parts) {
  net::CSBootyAwardList paid;
  auto role = context.accounts.RoleOf(context.connection.uin, context.connection.worldId);
  Res res{};
  if (!role) {
    res.Result.Ret = kResultNoRole;
    context.Reply(std::move(res));
    return;
  }
  Roll(role->sect);
  // AsResult lets a change answer with either a bare code or a whole ProtoResult, such as a
  // shortage that names its currency.
  res.Result = AsResult(change(*role, paid));
  if (res.Result.Ret == 0) {
    // The change has only listed the rewards; they are credited here, before the role is handed to
    // UpdateRole. A refused change reaches neither step, so whatever it did to the role before
    // refusing is not handed over.
    Pay(*role, paid);
    res.BootyList = paid;
    context.accounts.UpdateRole(context.connection.uin, *role);
  }
  context.Reply(std::move(res));
  if (res.Result.Ret == 0) PushParts(context, *role, parts);
}

// ---- the rules ----

int32_t Join(StoredRole& role, uint32_t id) {
  StoredSect& s = role.sect;
  const ResDef::MenPaiBaseConfig* sect = SectRow(id);
  if (sect == nullptr || sect->IsLocked == 1 || s.menPaiId != 0) return kErrNotOpen;
  // The chapter must be past the unlocking one, not equal to it: a sect with UnlockChapter 5 still
  // refuses at chapter 5 and opens at 6. The cast keeps a signed comparison.
  if (static_cast<int64_t>(sect->UnlockChapter) >= CurrentChapter(role)) return kErrLocked;
  s.menPaiId = id;
  // A role that comes back takes up the office it held in this sect; a newcomer starts at the
  // first one.
  auto held = s.offices.find(id);
  s.office = held != s.offices.end() ? held->second : FirstOffice(id);
  s.offices[id] = s.office;
  // Each sect enters the history once. Takes reads it, so the NPCs of a sect stay within reach
  // after the role leaves.
  if (std::find(s.history.begin(), s.history.end(), id) == s.history.end()) s.history.push_back(id);
  return 0;
}

// The dev server keeps no privileges, so the leave discount never applies.
int32_t Leave(StoredRole& role) {
  StoredSect& s = role.sect;
  const ResDef::MenPaiBaseConfig* sect = SectRow(s.menPaiId);
  if (sect == nullptr) return kErrNotOpen;
  if (s.gongXian < sect->NeedGongXian) return Refusal(TextDefine::ID_TIPS_MENPAI_CANT_LEAVE);
  s.gongXian -= sect->NeedGongXian;
  // Saved before the office is cleared below, since Join restores the office from this record.
  s.offices[s.menPaiId] = s.office;
  s.menPaiId = 0;
  s.office = 0;
  // A task belongs to its sect, so it is dropped without reward. A running cultivation is left
  // alone, and FinishCultivation asks for no sect, so it can still be completed after leaving.
  s.taskId = 0;
  s.taskStart = 0;
  return 0;
}

net::ProtoResult Donate(StoredRole& role, uint32_t type) {
  StoredSect& s = role.sect;
  const auto* row = Row(static_cast<uint8_t>(type), &ResDef::MenPaiDonateConfig::DonateType);
  if (row == nullptr || s.menPaiId == 0) return {kErrNotOpen};
  // A limit of 0 means no daily limit.
  if (row->DailyDonateTimes != 0 && s.donations[type] >= row->DailyDonateTimes) return {kErrGiftLimit};
  // Paying comes after the other checks, so a refused donation costs nothing; the count and the
  // contribution move only once the money is gone.
  if (!PayMoney(role, row->MoneyType, row->MoneyCnt)) return ShortOfCurrency(row->MoneyType);
  ++s.donations[type];
  s.gongXian += row->AddGongXian;
  return {};
}

// One office at a time, for the current office's price.
int32_t UpOffice(StoredRole& role, uint32_t target) {
  StoredSect& s = role.sect;
  const ResDef::MenPaiOfficeConfig* current = OfficeRow(s.menPaiId, s.office);
  // Requiring a row for the target stops the role at the highest office its sect's table has.
  if (s.menPaiId == 0 || current == nullptr || target != s.office + 1 || OfficeRow(s.menPaiId, target) == nullptr) {
    return kErrOffice;
  }
  if (s.gongXian < current->NeedGongXian) return kErrGongXian;
  s.gongXian -= current->NeedGongXian;
  s.office = target;
  // The record by sect must follow s.office, because the offices push and a later return to the
  // sect read it.
  s.offices[s.menPaiId] = target;
  return 0;
}

int32_t Salary(StoredRole& role, net::CSBootyAwardList& paid) {
  StoredSect& s = role.sect;
  const ResDef::MenPaiOfficeConfig* office = OfficeRow(s.menPaiId, s.office);
  if (office == nullptr) return kErrNotOpen;
  if (s.salaryTaken) return kErrSalary;
  // Marks the day's salary as taken, which Roll undoes on a later day. The function only names the
  // booty; OnSectReward credits it.
  s.salaryTaken = true;
  paid = BootyOf(office->DailyFengLuBootyID, role.level);
  return 0;
}

net::ProtoResult StartCultivation(StoredRole& role, uint32_t type) {
  StoredSect& s = role.sect;
  const ResDef::MenPaiOfficeConfig* office = OfficeRow(s.menPaiId, s.office);
  // Type 1 is cultivating alone and type 2 being taught, each with its own price in the office's
  // row. A start time other than 0 means one is already running.
  if (office == nullptr || (type != 1 && type != 2) || s.cultivationStart != 0) return {kErrNotOpen};
  if (s.cultivationsToday >= office->DailyXiuLianCnt) return {kErrNoCultivation};
  const bool taught = type == 2;
  const uint32_t currency = taught ? office->TeachXiuLianMoneyType : office->SelfXiuLianMoneyType;
  if (!PayMoney(role, currency, taught ? office->TeachXiuLianMoneyCnt : office->SelfXiuLianMoneyCnt)) {
    return ShortOfCurrency(currency);
  }
  s.cultivationStart = Now();
  s.cultivationType = type;
  // Remembered so that levels gained while it runs do not change the points FinishCultivation
  // looks up.
  s.cultivationLevel = role.level;
  // Counted at the start, so a cultivation that runs past the change of day uses up the count of
  // the day it began.
  ++s.cultivationsToday;
  return {};
}

// The points of the level the cultivation began at, as a cultivation award (the store keeps no points).
int32_t FinishCultivation(StoredRole& role, net::CSBootyAwardList& paid) {
  StoredSect& s = role.sect;
  // The sum is made in 64 bits so that it cannot wrap. The test for 0 must stand beside it, as a
  // start time of 0 would otherwise look long finished.
  if (s.cultivationStart == 0 || static_cast<uint64_t>(s.cultivationStart) + Param().XiuLianTime > Now()) {
    return kErrNotOpen;
  }
  const auto* exp = Row(s.cultivationLevel, &ResDef::PlayerExpConfig::Level);
  // A level without a row gives 0 points, and the cultivation still ends.
  const uint32_t points =
      exp == nullptr ? 0 : (s.cultivationType == 2 ? exp->TeachXiuLianAddXiuWei : exp->SelfXiuLianAddXiuWei);
  paid.AwardItem.push_back(Award(kBootyXiuWei, 0, static_cast<int32_t>(points)));
  // Back to 0, the mark for none running, which lets StartCultivation accept the next one.
  s.cultivationStart = 0;
  s.cultivationType = 0;
  return 0;
}

int32_t StartTask(StoredRole& role, uint32_t taskId) {
  StoredSect& s = role.sect;
  const ResDef::MenPaiTaskConfig* task = TaskRow(taskId);
  if (task == nullptr || s.menPaiId == 0 || task->MenPaiID != s.menPaiId) return kErrNotOpen;
  if (s.office < task->MinOffice) return kErrTaskOffice;
  // The role has room for one task: starting another takes the place of the running one and sets
  // the clock anew.
  s.taskId = taskId;
  s.taskStart = Now();
  return 0;
}

int32_t FinishTask(StoredRole& role, uint32_t taskId, net::CSBootyAwardList& paid) {
  StoredSect& s = role.sect;
  const ResDef::MenPaiTaskConfig* task = TaskRow(taskId);
  // The task must be the one started, and its time must be over: started at 1000 with a TaskTime
  // of 600, it is accepted from 1600 on. The sect needs no check, as Leave clears the task.
  if (task == nullptr || s.taskId != taskId || static_cast<uint64_t>(s.taskStart) + task->TaskTime > Now()) {
    return kErrNotOpen;
  }
  paid = BootyOf(task->BootyID, role.level);
  s.taskId = 0;
  s.taskStart = 0;
  return 0;
}

// Favour rises through each level's need; the top level (need 0) keeps no points beyond it.
void AddFavour(StoredSectNpc& npc, uint32_t npcId, uint32_t points) {
  // If level 1 needs 100 and level 2 needs 200, an NPC at level 1 with 80 points that gains 150
  // has 230, rises to level 2 and keeps 130, which is short of the next step.
  npc.points += points;
  while (const ResDef::MenPaiNpcHaoGanConfig* row = FavourRow(npcId, npc.level)) {
    if (row->NeedHaoGanDu == 0) {
      npc.points = 0;
      return;
    }
    // Without a row for the next level the NPC stays where it is and keeps its points, even beyond
    // the need.
    if (npc.points < row->NeedHaoGanDu || FavourRow(npcId, npc.level + 1) == nullptr) return;
    npc.points -= row->NeedHaoGanDu;
    ++npc.level;
  }
}

uint32_t GiftsToday(const StoredSect& s) {
  // Adds up the gifts to all NPCs, as the shared limit in SendGift spans them; Roll sets each of
  // these counts to 0 on a later day.
  uint32_t sum = 0;
  for (const auto& [id, npc] : s.npcs) sum += npc.giftsToday;
  return sum;
}

int32_t SendGift(StoredRole& role, const net::CSMenPaiSendNpcGiftReq& req, net::CSBootyAwardList& paid) {
  StoredSect& s = role.sect;
  const ResDef::MenPaiNpcConfig* npcRow = NpcRow(req.MenPaiNpcID);
  const auto& gifts = ClientTable<ResDef::MenPaiNpcGiftConfig>();
  // Taking the smaller number keeps the search inside a table with fewer rows. The same offset
  // marks the end of the search, so the test for a gift not found must use it and not gifts.end().
  const size_t offered = std::min(gifts.size(), kCheckedGifts);
  const auto gift = std::find_if(gifts.begin(), gifts.begin() + static_cast<std::ptrdiff_t>(offered),
                                 [&](const auto& r) { return r.ItemID == req.ItemID; });
  if (npcRow == nullptr || !Takes(req.MenPaiNpcID, *npcRow, s) ||
      gift == gifts.begin() + static_cast<std::ptrdiff_t>(offered)) {
    return kErrNotOpen;
  }
  // Creates the entry on a first gift. An entry alone satisfies Takes, so this has to stay behind
  // the check above.
  StoredSectNpc& npc = s.npcs[req.MenPaiNpcID];
  // A limit of 0 means the NPC has none of its own, and the shared one below still holds.
  const int64_t own =
      npcRow->DailySendGiftCnt == 0 ? INT32_MAX : static_cast<int64_t>(npcRow->DailySendGiftCnt) - npc.giftsToday;
  const int64_t all = static_cast<int64_t>(FuncParam(kGiftParam)) - GiftsToday(s);
  // The tighter limit decides: 3 of 5 given to this NPC leaves 2, 9 of 10 given in all leaves 1,
  // so a request for 2 is refused whole. The signed 64-bit values let an overdrawn limit go below
  // 0 and refuse too.
  if (req.SendGiftCnt == 0 || req.SendGiftCnt > std::min(own, all)) return kErrGiftLimit;
  if (!TakeItems(role, req.ItemID, req.SendGiftCnt)) return kErrNoGift;
  npc.giftsToday += req.SendGiftCnt;
  npc.lastGiftTime = Now();
  // The favour and the booty both scale with the number of gifts sent.
  AddFavour(npc, req.MenPaiNpcID, gift->HaoGanDu * req.SendGiftCnt);
  paid = BootyOf(gift->BootyID, role.level, req.SendGiftCnt);
  return 0;
}

// A talk or a greeting pays its line's booty and favour: the NPC's first line of that function.
int32_t Speak(StoredRole& role, uint32_t npcId, uint32_t func, net::CSBootyAwardList& paid) {
  StoredSect& s = role.sect;
  const ResDef::MenPaiNpcConfig* npcRow = NpcRow(npcId);
  // Stricter than Takes: only NPCs of the present sect talk, not those of former sects or those
  // met by token.
  if (npcRow == nullptr || npcRow->MenPaiID != s.menPaiId) return kErrNotOpen;
  StoredSectNpc& npc = s.npcs[npcId];
  if (func == kTalkFunc) {
    // Two limits apply: the day's talks over all NPCs, and those with this one.
    if (s.talksToday >= Param().DailyTalkCnt || npc.talksToday >= kDailyTalksPerNpc) return kErrTalk;
    ++s.talksToday;
    ++npc.talksToday;
  } else {
    // Greetings are counted for the role as a whole, so greeting one NPC uses up the day's
    // greeting for the others.
    if (s.greetingsToday >= kDailyGreetings) return kErrGreet;
    ++s.greetingsToday;
  }
  const auto* line =
      FindRow<ResDef::MenPaiTalkConfig>([&](const auto& r) { return r.MenPaiNpcID == npcId && r.FuncType == func; });
  // An NPC without a line for the function pays nothing, and the talk or greeting still counts.
  if (line != nullptr) {
    AddFavour(npc, npcId, line->HaoGanDu);
    paid = BootyOf(line->BootyID, role.level);
  }
  return 0;
}

int32_t MakeCompanion(StoredRole& role, uint32_t npcId) {
  const ResDef::MenPaiNpcConfig* npcRow = NpcRow(npcId);
  if (npcRow == nullptr || !Takes(npcId, *npcRow, role.sect)) return kErrNotOpen;
  // Types 1 and 2 ask for the body type of the same number, and type 3 takes either; another value
  // fits nobody.
  const bool fits = npcRow->XiaLvType == 3 || (npcRow->XiaLvType == 1 && role.bodyType == 1) ||
                    (npcRow->XiaLvType == 2 && role.bodyType == 2);
  if (!fits) return kErrNotOpen;
  role.sect.npcs[npcId].companion = true;
  return 0;
}

// Meeting an NPC of a sect the role never belonged to: only with the season pass's token, for one price unit (the
// token privilege's value) for each chapter the sect still lies ahead, and at least one; chapter 1 counts as 100
// chapters passed, as the client prices it.
net::ProtoResult MeetNpc(StoredRole& role, uint32_t npcId) {
  const ResDef::MenPaiNpcConfig* npcRow = NpcRow(npcId);
  if (npcRow == nullptr) return {kErrNotOpen};
  // An NPC already within reach is refused, so the role cannot pay for the same meeting twice.
  if (Takes(npcId, *npcRow, role.sect)) return {kErrNotOpen};
  if (!HoldsXiaKeLing(role)) return {kErrNoToken};
  const ResDef::MenPaiBaseConfig* sect = SectRow(npcRow->MenPaiID);
  const auto* privilege = FindRow<ResDef::XiaKeXingPrivilegeConfig>(
      [](const auto& r) { return r.Type == static_cast<uint8_t>(ResDef::PrivilegeType::PRIVILEGE_MEN_PAI_NPC); });
  if (sect == nullptr || privilege == nullptr || privilege->Param <= 0) return {kErrNotOpen};
  const int32_t chapter = CurrentChapter(role);
  // With UnlockChapter 8 and chapter 5, 4 chapters are passed and 8 + 1 - 4 gives 5 steps; at a
  // unit of 20 the price is 100. At chapter 1 the 100 passed bring the steps to -91, which the
  // floor raises to 1.
  const int64_t passed = chapter == 1 ? 100 : static_cast<int64_t>(chapter) - 1;
  const int64_t steps = std::max<int64_t>(1, static_cast<int64_t>(sect->UnlockChapter) + 1 - passed);
  // Capped before the cast, so a very large price stays large instead of wrapping to a small one.
  const auto price =
      static_cast<uint32_t>(std::min<int64_t>(steps * static_cast<int64_t>(privilege->Param), UINT32_MAX));
  if (!PayMoney(role, FuncParam(kMeetCurrencyParam), price)) return ShortOfCurrency(FuncParam(kMeetCurrencyParam));
  // The bare subscript is the purchase itself: it creates the NPC's entry, which Takes accepts
  // from now on.
  role.sect.npcs[npcId];
  return {};
}

net::ProtoResult ChooseEncounter(StoredRole& role, uint32_t id, uint32_t option, net::CSBootyAwardList& paid) {
  StoredSect& s = role.sect;
  const uint32_t now = Now();
  // An expiry of 0 means the encounter does not run out; one that expires at this very second is
  // already closed.
  auto open = std::find_if(s.encounters.begin(), s.encounters.end(),
                           [&](const StoredEncounter& e) { return e.id == id && (e.expires == 0 || e.expires > now); });
  const ResDef::MenPaiQiYuConfig* row = QiYuRow(id);
  if (open == s.encounters.end() || row == nullptr || (option != 1 && option != 2)) return {kErrNotOpen};
  // Options are numbered from 1 in the request, and the check above has limited them to 1 and 2
  // before the index is made.
  const ResDef::MenPaiQiYuOption& choice = row->Options[option - 1];
  // An option without a text is one the encounter does not offer.
  if (choice.Desc.empty()) return {kErrNotOpen};
  // The items are checked before the money is paid but taken after it, so a role short of either
  // one loses neither.
  if (choice.NeedItemCnt != 0 && ItemCount(role, choice.NeedItemID) < choice.NeedItemCnt) return {kErrNoGift};
  if (!PayMoney(role, choice.NeedMoneyType, choice.NeedMoneyCnt)) return ShortOfCurrency(choice.NeedMoneyType);
  if (choice.NeedItemCnt != 0) TakeItems(role, choice.NeedItemID, choice.NeedItemCnt);
  // The favour may create the NPC's entry, which also opens the dealings that Takes guards.
  if (choice.HaoGanDu != 0 && NpcRow(row->NpcID) != nullptr) AddFavour(s.npcs[row->NpcID], row->NpcID, choice.HaoGanDu);
  paid = BootyOf(choice.BootyID, role.level);
  // Removed once chosen, so an encounter pays a single time. Nothing above changes the list, so
  // the iterator found earlier is still valid.
  s.encounters.erase(open);
  return {};
}

int32_t ClaimFavour(StoredRole& role, uint32_t npcId, uint32_t level, net::CSBootyAwardList& paid) {
  auto held = role.sect.npcs.find(npcId);
  const ResDef::MenPaiNpcHaoGanConfig* row = FavourRow(npcId, level);
  // The level asked for may lie below the present one, so rewards passed over while rising can
  // still be claimed, one level at a time.
  if (held == role.sect.npcs.end() || row == nullptr || row->HaoGanBootyID == 0 || held->second.level < level) {
    return kErrNotOpen;
  }
  std::vector<uint32_t>& claimed = held->second.claimed;
  if (std::find(claimed.begin(), claimed.end(), level) != claimed.end()) return kErrNotOpen;
  // Recorded so that each level pays once; NpcEntry sends this list to the client.
  claimed.push_back(level);
  paid = BootyOf(row->HaoGanBootyID, role.level);
  return 0;
}

}  // namespace

// What the sect's NPCs give the role, as the wanderer record adds it up: for each NPC met that the record lists,
// the attributes of every favour level it has reached, its first one included.
void AddSectNpcAttrs(const StoredRole& role, AttrImpacts& impacts) {
  for (const auto& [npcId, npc] : role.sect.npcs) {
    const ResDef::MenPaiNpcConfig* row = NpcRow(npcId);
    // Skips NPCs that are not shown in the record and those whose sect has no row.
    if (row == nullptr || row->IsShowInYourenlu != 1 || SectRow(row->MenPaiID) == nullptr) continue;
    for (const auto& favour : ClientTable<ResDef::MenPaiNpcHaoGanConfig>()) {
      if (favour.NpcID == npcId && favour.HaoGanDuLv <= npc.level) impacts.AddList(favour.Attr);
    }
  }
}

void PushSect(GameContext& context, StoredRole& role) {
  // Resets the day's counts on the caller's role so that the push shows today's; this function
  // does not store the role.
  Roll(role.sect);
  PushParts(context, role, kAll & ~kRoleData);
}

// The mask given with each handler must cover whatever its change or its rewards can touch, as
// PushParts sends nothing about a part left out.
void AddSectHandlers(GameService& service) {
  service.Handle(net::CSJoinMenPaiReq::kCmd, [](GameContext& c) {
    const uint32_t id = Body<net::CSJoinMenPaiReq>(c).MenPaiID;
    OnSect<net::CSJoinMenPaiRes>(c, [&](StoredRole& role) { return Join(role, id); }, kBase | kOffices | kNpc | kTask);
  });
  service.Handle(net::CSLeaveMenPaiReq::kCmd, [](GameContext& c) {
    OnSect<net::CSLeaveMenPaiRes>(
        c, [](StoredRole& role) { return Leave(role); }, kBase | kOffices | kTask | kGongXian);
  });
  service.Handle(net::CSMenPaiDonateReq::kCmd, [](GameContext& c) {
    const uint32_t type = Body<net::CSMenPaiDonateReq>(c).DonateType;
    OnSect<net::CSMenPaiDonateRes>(
        c, [&](StoredRole& role) { return Donate(role, type); }, kDonate | kGongXian | kRoleData);
  });
  service.Handle(net::CSMenPaiUpOfficeReq::kCmd, [](GameContext& c) {
    const uint32_t target = Body<net::CSMenPaiUpOfficeReq>(c).DesOfficeLv;
    OnSect<net::CSMenPaiUpOfficeRes>(
        c, [&](StoredRole& role) { return UpOffice(role, target); }, kBase | kOffices | kGongXian);
  });
  service.Handle(net::CSMenPaiGetOfficeAwardReq::kCmd, [](GameContext& c) {
    OnSectReward<net::CSMenPaiGetOfficeAwardRes>(c, &Salary, kSalary | kGongXian | kRoleData);
  });
  service.Handle(net::CSMenPaiStartXiuLianReq::kCmd, [](GameContext& c) {
    const uint32_t type = Body<net::CSMenPaiStartXiuLianReq>(c).XiuLianType;
    OnSect<net::CSMenPaiStartXiuLianRes>(
        c, [&](StoredRole& role) { return StartCultivation(role, type); }, kCultivation | kRoleData);
  });
  service.Handle(net::CSMenPaiFinishXiuLianReq::kCmd, [](GameContext& c) {
    // Pushes the cultivation alone, because its award is of a type that Pay does not credit.
    OnSectReward<net::CSMenPaiFinishXiuLianRes>(c, &FinishCultivation, kCultivation);
  });
  service.Handle(net::CSMenPaiStartTaskReq::kCmd, [](GameContext& c) {
    const uint32_t task = Body<net::CSMenPaiStartTaskReq>(c).TaskID;
    OnSect<net::CSMenPaiStartTaskRes>(c, [&](StoredRole& role) { return StartTask(role, task); }, kTask);
  });
  service.Handle(net::CSMenPaiFinishTaskReq::kCmd, [](GameContext& c) {
    const uint32_t task = Body<net::CSMenPaiFinishTaskReq>(c).TaskID;
    OnSectReward<net::CSMenPaiFinishTaskRes>(
        c, [&](StoredRole& role, net::CSBootyAwardList& paid) { return FinishTask(role, task, paid); },
        kTask | kGongXian | kRoleData);
  });
  service.Handle(net::CSMenPaiSendNpcGiftReq::kCmd, [](GameContext& c) {
    const net::CSMenPaiSendNpcGiftReq req = Body<net::CSMenPaiSendNpcGiftReq>(c);
    OnSectReward<net::CSMenPaiSendNpcGiftRes>(
        c, [&](StoredRole& role, net::CSBootyAwardList& paid) { return SendGift(role, req, paid); },
        kNpc | kGongXian | kRoleData);
  });
  service.Handle(net::CSMenPaiNpcTalkReq::kCmd, [](GameContext& c) {
    const uint32_t npc = Body<net::CSMenPaiNpcTalkReq>(c).MenPaiNpcID;
    OnSectReward<net::CSMenPaiNpcTalkRes>(
        c, [&](StoredRole& role, net::CSBootyAwardList& paid) { return Speak(role, npc, kTalkFunc, paid); },
        kNpc | kGongXian | kRoleData);
  });
  service.Handle(net::CSMenPaiNpcQingAnReq::kCmd, [](GameContext& c) {
    const uint32_t npc = Body<net::CSMenPaiNpcQingAnReq>(c).MenPaiNpcID;
    OnSectReward<net::CSMenPaiNpcQingAnRes>(
        c, [&](StoredRole& role, net::CSBootyAwardList& paid) { return Speak(role, npc, kGreetFunc, paid); },
        kNpc | kGongXian | kRoleData);
  });
  service.Handle(net::CSMakeXiaLvReq::kCmd, [](GameContext& c) {
    const uint32_t npc = Body<net::CSMakeXiaLvReq>(c).MenPaiNpcID;
    OnSect<net::CSMakeXiaLvRes>(c, [&](StoredRole& role) { return MakeCompanion(role, npc); }, kNpc);
  });
  service.Handle(net::CSMenPaiQiYuSelectReq::kCmd, [](GameContext& c) {
    const auto& req = Body<net::CSMenPaiQiYuSelectReq>(c);
    const uint32_t id = req.QiYuID;
    const uint32_t option = req.OptionID;
    // The NPC part is included because the chosen option can raise an NPC's favour.
    OnSectReward<net::CSMenPaiQiYuSelectRes>(
        c, [&](StoredRole& role, net::CSBootyAwardList& paid) { return ChooseEncounter(role, id, option, paid); },
        kEncounters | kNpc | kGongXian | kRoleData);
  });
  service.Handle(net::CSMenPaiNpcAcquaintanceReq::kCmd, [](GameContext& c) {
    const uint32_t npc = Body<net::CSMenPaiNpcAcquaintanceReq>(c).MenPaiNpcID;
    OnSect<net::CSMenPaiNpcAcquaintanceRes>(c, [&](StoredRole& role) { return MeetNpc(role, npc); }, kNpc | kRoleData);
  });
  service.Handle(net::CSGetHaoGanDuAwardReq::kCmd, [](GameContext& c) {
    const auto& req = Body<net::CSGetHaoGanDuAwardReq>(c);
    const uint32_t npc = req.MenPaiNpcID;
    const uint32_t level = req.HaoGanDuLevel;
    OnSectReward<net::CSGetHaoGanDuAwardRes>(
        c, [&](StoredRole& role, net::CSBootyAwardList& paid) { return ClaimFavour(role, npc, level, paid); },
        kNpc | kGongXian | kRoleData);
  });
}

}  // namespace devserver
