/*
 * Keeps the last configuration and the last player state pushed by the server and answers the
 * event's pages from them. Configuration entries are handed out in wrappers together with the
 * shared configuration, while progress, claims and exchange counts are looked up in the state by
 * ID. Before a push has arrived, lookups give null, zero, false or an empty result. Each push is
 * stored completely before its event is raised, so listeners already read the new values. Red
 * points are not stored but worked out on each call, some of them also from the player's held
 * items.
 */
#include "GameLogic/activities/lottery/threeday/ThreeDayDataMgr.h"

#include <algorithm>
#include <utility>

#include "GameLogic/activities/activity/ActivityDataMgr.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/core/TimeUtil.h"
#include "GameLogic/framework/events/IThreeDayActUI.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/ItemConfigMgr.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameProto/res/Activity.h"
#include "Support/Format.h"

namespace LumoGame {

// The class has its own constants for the two activity types; the build stops if either one drifts
// from the resource enum.
static_assert(ThreeDayDataMgr::kActivityType ==
              static_cast<int32_t>(ResDef::ActivityType::ACTIVITY_TYPE_THREE_DAY_ACT));
static_assert(ThreeDayDataMgr::kChargeActivityType ==
              static_cast<int32_t>(ResDef::ActivityType::ACTIVITY_TYPE_THREE_DAY_CHARGE_ACT));

namespace {

// Used only as the currency of a task wrapper that has no configuration entry.
constexpr int32_t kDiamondCurrency = 3;
constexpr int32_t kSecondsPerDay = 86400;

// Returns a pointer into the list to the first match, or null. The pointer is good only as long as
// the list is neither changed nor destroyed, so a result taken from the player state must not be
// kept across a push.
template <class List, class Pred>
auto ThreeDayFind(const List& list, Pred pred) -> decltype(&list.front()) {
  auto found = std::find_if(list.begin(), list.end(), pred);
  return found == list.end() ? nullptr : &*found;
}

template <class List>
bool ThreeDayHolds(const List& list, int32_t value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

uint32_t HeldCount(int32_t itemId) {
  const PlayerData* player = CurPlayerData();
  // The ID is checked before the cast, because a negative one would turn into a huge unsigned ID.
  // Without a player the count is zero.
  return player == nullptr || itemId <= 0 ? 0 : player->GetItemNum(static_cast<uint32_t>(itemId));
}

// The unsigned count is widened before the comparison, so a signed count is not converted to
// unsigned. A required count of 0 is met even when nothing is held.
bool Holds(int32_t itemId, int32_t count) { return static_cast<int64_t>(HeldCount(itemId)) >= count; }

std::optional<net::CSBootyAwardItem> FirstAward(const net::CSBootyAwardList& list) {
  if (list.AwardItem.empty()) return std::nullopt;
  return list.AwardItem.front();
}

// Keeps the order of first appearance: entries needing items 7, 9 and 7 give 7, 9.
template <class Entries>
std::vector<int32_t> DistinctNeedItems(const Entries& entries) {
  std::vector<int32_t> ids;
  for (const auto& entry : entries) {
    if (!ThreeDayHolds(ids, entry.NeedItemID)) ids.push_back(entry.NeedItemID);
  }
  return ids;
}

void RaiseThreeDay(void (IThreeDayActUI::*event)()) {
  // Without a registered receiver the event is dropped.
  if (auto* ui = GameEvent::Get<IThreeDayActUI>()) (ui->*event)();
}

}  // namespace

// ---- Task wrapper ----

void ThreeDayActTaskConfigInfo::RefreshData() {
  // The state entry is copied, because the next push overwrites the list it came from. Clearing
  // first means that a task absent from the new state does not keep its old progress. The copy
  // changes only when this is called again.
  m_data.reset();
  if (m_config == nullptr) return;
  if (const auto* entry = ThreeDayData().GetTaskDataByTaskID(m_config->TaskID)) m_data = *entry;
}

bool ThreeDayActTaskConfigInfo::IsComplete() const {
  // A target below 1 never counts as complete. Claiming plays no part here: a task at 5 of 5 stays
  // complete after its reward is taken.
  return m_config != nullptr && m_config->MaxProgress >= 1 && m_data && m_data->Progress >= m_config->MaxProgress;
}

int32_t ThreeDayActTaskConfigInfo::GetQuickReachCurrencyType() const {
  return m_config ? m_config->NeedCurrencyType : kDiamondCurrency;
}

// Both times are read in the server's zone, so the whole days between them are the same on every device.
bool ThreeDayActTaskConfigInfo::CanQuickReach() const {
  if (m_config == nullptr || m_config->OpenQuickComplete == 0) return false;
  const net::CSActivityOpenEntry* open = ThreeDayDataMgr::ActivityOpenEntry();
  if (open == nullptr) return false;
  const int64_t passed = static_cast<int64_t>(TimeUtil::GetServerSeconds()) - static_cast<int64_t>(open->OpenTime);
  // Whole blocks of 86400 seconds since the opening second are counted, not calendar days. With a
  // required day of 2, 172799 seconds give 1 and are too early, while 172800 give 2 and unlock it.
  return passed / kSecondsPerDay >= m_config->QuickCompleteOpenDay;
}

void ThreeDayActTaskConfigInfo::EnsureData() {
  // Fills in a missing copy only; an existing one is left as it is, even if the state has moved
  // on.
  if (!m_data) RefreshData();
}

// 3 is claimable, 2 is unfinished or without state, 1 is claimed. The claim is tested before the
// progress, since a claimed task normally has full progress too and would otherwise rank as
// claimable. A present state copy implies a configuration entry, because RefreshData sets one only
// with the other.
int32_t ThreeDayActTaskConfigInfo::Rank() const {
  if (!m_data) return 2;
  if (m_data->IsGetAward == 1) return 1;
  if (m_config->MaxProgress < 1 || m_data->Progress < m_config->MaxProgress) return 2;
  return 3;
}

// A negative result puts this task first: higher rank leads, then the lower task ID. Claimable
// task 8, unfinished task 3 and claimed task 1 thus come out as 8, 3, 1. The ranks use the copied
// state, so the wrappers need refreshing before a sort.
int32_t ThreeDayActTaskConfigInfo::CompareTo(const ThreeDayActTaskConfigInfo& other) const {
  if (m_config == nullptr) return 1;
  if (other.m_config == nullptr) return -1;
  const int32_t mine = Rank();
  const int32_t theirs = other.Rank();
  if (mine != theirs) return mine > theirs ? -1 : 1;
  if (m_config->TaskID == other.m_config->TaskID) return 0;
  return m_config->TaskID < other.m_config->TaskID ? -1 : 1;
}

// ---- Charge wrappers ----

int32_t ThreeDayActChargeConfigInfo::GetBoxIDByIndex(int32_t index) const {
  // An index outside the tier's boxes gives 0 instead of reading past the list.
  if (m_config == nullptr || index < 0 || index >= m_config->ItemBoxCnt()) return 0;
  return m_config->ItemBoxList[static_cast<size_t>(index)];
}

// Uses the same scale as the task rank, but asks the manager for the current state instead of a
// copy. It reads the configuration entry unchecked, so CompareTo tests for null before calling it.
int32_t ThreeDayActChargeConfigInfo::Rank() const {
  if (ThreeDayData().IsGetChargeAwardByDangWei(m_config->DangWei)) return 1;
  return ThreeDayData().IsChargeDiamondReach(m_config->NeedDiamond) ? 3 : 2;
}

int32_t ThreeDayActChargeConfigInfo::CompareTo(const ThreeDayActChargeConfigInfo& other) const {
  if (m_config == nullptr || other.m_config == nullptr) return -1;
  const int32_t mine = Rank();
  const int32_t theirs = other.Rank();
  // Tiers of equal rank compare as equal, so only a stable sort keeps them in configuration order.
  if (mine == theirs) return 0;
  return mine > theirs ? -1 : 1;
}

const std::vector<net::CSThreeDayActItemContentEntry>* ThreeDayActChargeRewardItemInfo::GetBootyData() const {
  return m_entry ? &m_entry->BootyData : nullptr;
}

std::optional<net::CSBootyAwardItem> ThreeDayActChargeRewardItemInfo::GetFirstReward() const {
  // The first award of the first prize stands for the box; a box without prizes, or a first prize
  // without awards, gives no value.
  if (m_entry == nullptr || m_entry->BootyData.empty()) return std::nullopt;
  return FirstAward(m_entry->BootyData.front().BootyAwardList);
}

const net::CSBootyAwardList* ThreeDayActChargeRewardItemInfo::GetBootyAwardListByBootyID(int32_t bootyId) const {
  if (m_entry == nullptr) return nullptr;
  const auto* prize = ThreeDayFind(m_entry->BootyData, [&](const auto& p) { return p.BootyID == bootyId; });
  return prize ? &prize->BootyAwardList : nullptr;
}

// ---- Exchange wrapper ----

std::optional<net::CSBootyAwardItem> ThreeDayActExchangeGoodsInfo::GetReward() const {
  return m_config ? FirstAward(m_config->BootyAwardList) : std::nullopt;
}

std::string ThreeDayActExchangeGoodsInfo::GetIconName() const {
  if (m_config == nullptr) return {};
  // The icon belongs to the item paid for the exchange, not to the reward. An unknown item gives
  // an empty name.
  const ResDef::GoodsConfig* goods = ItemConfigMgr::Instance().GetGoodsConfig(m_config->NeedItemID);
  return goods == nullptr ? std::string() : goods->IconName_Man;
}

int32_t ThreeDayActExchangeGoodsInfo::CompareTo(const ThreeDayActExchangeGoodsInfo& other) const {
  const auto mine = GetReward();
  const auto theirs = other.GetReward();
  // Goods without an award come before those with one; the rest are ordered by ascending ID of
  // their first award, so 101 precedes 205.
  if (!mine) return -1;
  if (!theirs) return 1;
  if (mine->AwardItemID == theirs->AwardItemID) return 0;
  return mine->AwardItemID < theirs->AwardItemID ? -1 : 1;
}

// ---- Pushes ----

void ThreeDayDataMgr::OnRoleLogout() {
  // The cached task lists go with the configuration their entries point into. A row that still
  // shares one of those lists keeps it alive on its own.
  m_config.reset();
  m_data.reset();
  m_taskConfigDict.clear();
}

void ThreeDayDataMgr::UpdateThreeDayConfig(const net::CSNotifyThreeDayActConfig& config) {
  // The cached lists describe the old configuration and would otherwise still be served by
  // GetTaskCfgListByType.
  m_taskConfigDict.clear();
  // A new object is made instead of overwriting the old one, so a cell still showing entries of
  // the previous configuration keeps valid pointers through its own share.
  m_config = std::make_shared<const net::CSNotifyThreeDayActConfig>(config);
  // The sprite names are rebuilt before the event below, so that listeners redraw with the new
  // frame.
  UpdateFestActCfg(m_config->ResourceCfg);
  RaiseThreeDay(&IThreeDayActUI::OnThreeDayActConfigUpdate);
}

void ThreeDayDataMgr::UpdateThreeDayData(const net::CSNotifyThreeDayActData& data) {
  m_data = data;
  RaiseThreeDay(&IThreeDayActUI::OnThreeDayActDataUpdate);
}

void ThreeDayDataMgr::UpdateFestActCfg(const net::CSThreeDayActResourceCfgEntry& cfg) {
  m_festActCfg = cfg;
  // The four sprite names share one prefix: a frame called "demo" gives "demo_outframe",
  // "demo_box", "demo_nor_btn" and "demo_pre_btn".
  m_imgBgStr = lumo::Format("{0}_outframe", cfg.BottomFrame);
  m_imgBoxStr = lumo::Format("{0}_box", cfg.BottomFrame);
  m_imgNoTableStr = lumo::Format("{0}_nor_btn", cfg.BottomFrame);
  m_imgTableStr = lumo::Format("{0}_pre_btn", cfg.BottomFrame);
}

// ---- Board ----

const net::CSThreeDayActJigsawConfigEntry* ThreeDayDataMgr::GetJigsawConfigByPosition(int32_t position) const {
  if (!m_config) return nullptr;
  return ThreeDayFind(m_config->JigsawCfgList, [&](const auto& e) { return e.GridID == position; });
}

const net::CSThreeDayActConnectConfigEntry* ThreeDayDataMgr::GetConnectConfigByPosition(int32_t position) const {
  if (!m_config) return nullptr;
  // Connect cells are matched by their display ID, which is also the number that the state's list
  // of claimed connect awards is searched for.
  return ThreeDayFind(m_config->ConnectCfgList, [&](const auto& e) { return e.DisplayID == position; });
}

bool ThreeDayDataMgr::IsConnectGridLight(int32_t position) const {
  // Without player state each grid counts as dark.
  return m_data && ThreeDayHolds(m_data->GridList, position);
}

bool ThreeDayDataMgr::HasGetConnectAward(int32_t position) const {
  return m_data && ThreeDayHolds(m_data->ConnectList, position);
}

bool ThreeDayDataMgr::IsConnectBootyEligible(int32_t position) const {
  const auto* connect = GetConnectConfigByPosition(position);
  if (connect == nullptr) return false;
  // With grids 1, 2 and 3 needed and only 1 and 2 lit the result is false. An empty list of needed
  // grids counts as fulfilled. Whether the award was already taken is not considered;
  // IsShowConnectRed checks that separately.
  return std::all_of(connect->NeedGridList.begin(), connect->NeedGridList.end(),
                     [this](int32_t grid) { return IsConnectGridLight(grid); });
}

bool ThreeDayDataMgr::IsGridItemNumEnough(const net::CSThreeDayActJigsawConfigEntry* config) {
  // Null is accepted, so the result of GetJigsawConfigByPosition can be passed on directly.
  return config != nullptr && Holds(config->NeedItemID, config->NeedItemCnt);
}

std::vector<int32_t> ThreeDayDataMgr::GetConnectNeedItemIDList() const {
  return m_config ? DistinctNeedItems(m_config->JigsawCfgList) : std::vector<int32_t>{};
}

// ---- Tasks ----

std::shared_ptr<ThreeDayTaskList> ThreeDayDataMgr::GetTaskCfgListByType(int32_t taskType) {
  if (!m_config) return nullptr;
  auto cached = m_taskConfigDict.find(taskType);
  // Callers asking for the same type share one list, and so also the state copies inside its
  // wrappers. Null means there is no configuration yet, while a type without tasks gives an empty
  // list.
  if (cached != m_taskConfigDict.end()) return cached->second;
  auto list = std::make_shared<ThreeDayTaskList>();
  for (const auto& task : m_config->TaskCfgList) {
    // The address of the configuration's own element is stored, which is why the loop takes each
    // task by reference; a loop copy would leave the wrapper dangling.
    if (task.TaskType == taskType) list->emplace_back(m_config, &task);
  }
  m_taskConfigDict[taskType] = list;
  return list;
}

const net::CSThreeDayActTaskEntry* ThreeDayDataMgr::GetTaskDataByTaskID(int32_t taskId) const {
  if (!m_data) return nullptr;
  return ThreeDayFind(m_data->TaskList, [&](const auto& t) { return t.TaskID == taskId; });
}

const net::CSActivityOpenEntry* ThreeDayDataMgr::ActivityOpenEntry() {
  return ActivityDataMgr::Instance().GetActivityEntry(kActivityType);
}

// ---- Charge ----

std::optional<std::vector<ThreeDayActChargeConfigInfo>> ThreeDayDataMgr::GetChargeCfgList() const {
  // No value means no configuration has arrived, as opposed to one without tiers. Unlike the task
  // lists, this list is built anew on each call.
  if (!m_config) return std::nullopt;
  std::vector<ThreeDayActChargeConfigInfo> list;
  for (const auto& tier : m_config->ChargeCfgList) list.emplace_back(m_config, &tier);
  return list;
}

bool ThreeDayDataMgr::IsGetChargeAwardByDangWei(int32_t dangWei) const {
  if (!m_data) return false;
  const auto* entry = ThreeDayFind(m_data->ChargeList, [&](const auto& c) { return c.DangWei == dangWei; });
  return entry != nullptr && entry->IsGetAward == 1;
}

std::optional<ThreeDayActChargeRewardItemInfo> ThreeDayDataMgr::GetBoxConfigByID(int32_t boxId) const {
  if (!m_config) return std::nullopt;
  const auto* box = ThreeDayFind(m_config->ItemBoxCfgList, [&](const auto& b) { return b.ItemBoxID == boxId; });
  if (box == nullptr) return std::nullopt;
  return ThreeDayActChargeRewardItemInfo(m_config, box);
}

// When several state entries carry the tier, the last one holds the picks.
int32_t ThreeDayDataMgr::GetDiyBootyID(int32_t dangWei, int32_t boxId) const {
  if (!m_data) return 0;
  const auto tier = std::find_if(m_data->ChargeList.rbegin(), m_data->ChargeList.rend(),
                                 [&](const auto& c) { return c.DangWei == dangWei; });
  if (tier == m_data->ChargeList.rend()) return 0;
  // 0 stands for no pick, whether the state, the tier or the box is missing.
  const auto* pick = ThreeDayFind(tier->OptBoxList, [&](const auto& o) { return o.ItemBoxID == boxId; });
  return pick ? pick->BootyID : 0;
}

// ---- Exchange ----

std::optional<std::vector<ThreeDayActExchangeGoodsInfo>> ThreeDayDataMgr::GetExchangeGoodsInfoList() const {
  if (!m_config) return std::nullopt;
  std::vector<ThreeDayActExchangeGoodsInfo> list;
  for (const auto& goods : m_config->ExchangeCfgList) list.emplace_back(m_config, &goods);
  return list;
}

int32_t ThreeDayDataMgr::GetExchangeCntByDangWei(int32_t dangWei) const {
  if (!m_data) return 0;
  const auto* entry = ThreeDayFind(m_data->ExchangeList, [&](const auto& e) { return e.DangWei == dangWei; });
  // A tier absent from the state has not been exchanged yet, so its full limit is still open.
  return entry ? entry->ExchangeCnt : 0;
}

std::vector<int32_t> ThreeDayDataMgr::GetShopConnectNeedItemIDList() const {
  return m_config ? DistinctNeedItems(m_config->ExchangeCfgList) : std::vector<int32_t>{};
}

// ---- Red points ----

bool ThreeDayDataMgr::HasClaimableTask(const std::optional<int32_t>& taskType) const {
  // Reads the state directly instead of through the task wrappers, so the answer does not depend
  // on when those were last refreshed.
  if (!m_config || !m_data) return false;
  return std::any_of(m_config->TaskCfgList.begin(), m_config->TaskCfgList.end(), [&](const auto& task) {
    // Without a type each task is considered; with one, only tasks of that type count.
    if (taskType && task.TaskType != *taskType) return false;
    const auto* state = GetTaskDataByTaskID(task.TaskID);
    return task.MaxProgress >= 1 && state != nullptr && state->Progress >= task.MaxProgress && state->IsGetAward != 1;
  });
}

bool ThreeDayDataMgr::IsShowTaskRed(int32_t taskType) const { return HasClaimableTask(taskType); }

bool ThreeDayDataMgr::IsShowTaskRed() const { return HasClaimableTask(std::nullopt); }

bool ThreeDayDataMgr::IsShowConnectRed() const {
  if (!m_config) return false;
  for (const auto& grid : m_config->JigsawCfgList) {
    // A dark grid whose items are already held is enough on its own. Without player state the
    // grids count as dark, so held items alone can raise the point.
    if (!IsConnectGridLight(grid.GridID) && IsGridItemNumEnough(&grid)) return true;
  }
  return std::any_of(m_config->ConnectCfgList.begin(), m_config->ConnectCfgList.end(), [this](const auto& c) {
    // The second reason is a connect cell whose needed grids are lit and whose award has not been
    // taken.
    return IsConnectBootyEligible(c.DisplayID) && !HasGetConnectAward(c.DisplayID);
  });
}

bool ThreeDayDataMgr::IsShowChargeRed() const {
  if (!m_config || !m_data) return false;
  return std::any_of(m_config->ChargeCfgList.begin(), m_config->ChargeCfgList.end(), [this](const auto& tier) {
    return IsChargeDiamondReach(tier.NeedDiamond) && !IsGetChargeAwardByDangWei(tier.DangWei);
  });
}

bool ThreeDayDataMgr::IsShowExchangeRed() const {
  if (!m_config) return false;
  return std::any_of(m_config->ExchangeCfgList.begin(), m_config->ExchangeCfgList.end(), [this](const auto& goods) {
    // One more exchange must be both allowed and affordable: a limit of 5 with 3 used leaves 2 and
    // passes if the items are held, while 5 used leaves 0 and fails.
    return goods.LimitCnt - GetExchangeCntByDangWei(goods.DangWei) > 0 && Holds(goods.NeedItemID, goods.NeedItemCnt);
  });
}

bool ThreeDayDataMgr::IsShowAnyRed() const {
  // The checks stop at the first one that is true.
  return IsShowTaskRed() || IsShowConnectRed() || IsShowChargeRed() || IsShowExchangeRed();
}

}  // namespace LumoGame
