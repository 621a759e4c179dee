/*
 * Holds the current role's treasures, battle line-up, suits and draw records as the server pushes
 * them, and answers what the treasure windows ask. Full pushes replace the lists silently; partial
 * ones are merged by id, raise UI events and may queue activation windows. The Can and Is checks
 * combine this state with the config tables and the player's level, money and items. The red-dot
 * checks are built from those, and the list helpers filter and sort copies for display. Pointers
 * from the getters refer to the stored lists and do not outlast the next push.
 */
#include "GameLogic/growth/treasure/FaBaoNewDataMgr.h"

#include <algorithm>

#include "GameLogic/combat/battle/actor/ActorAttrImpactMgr.h"
#include "GameLogic/combat/battle/level/BattleDisplayCfg.h"
#include "GameLogic/commerce/shop/ShopDataMgr.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/events/IFaBaoNewUI.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/growth/treasure/FaBaoNewConfigMgr.h"
#include "GameProto/net/Shop.h"
#include "GameProto/res/BuyBox.h"

namespace LumoGame {

namespace {

using ResDef::FaBaoNewFuncType;

// The single-draw box supplies the draw item and the free draw; the ten-draw box supplies the cost
// tested for its own red dot.
constexpr uint8_t kBoxOne = static_cast<uint8_t>(net::BuyBoxType::BOX_TYPE_FABAONEW);
constexpr uint8_t kBoxTen = static_cast<uint8_t>(net::BuyBoxType::BOX_TYPE_FABAONEW_TEN);
constexpr uint8_t kInitiative = static_cast<uint8_t>(ResDef::FABAONEW_TYPE::FABAONEW_TYPE_INITIATIVE);

FaBaoNewConfigMgr& Cfg() { return FaBaoNewConfigMgr::Instance(); }

// Fetched anew for each event and may be null, so callers test it before use.
IFaBaoNewUI* Ui() { return GameEvent::Get<IFaBaoNewUI>(); }

uint32_t RowQuality(uint32_t faBaoId) {
  const ResDef::FaBaoNewBaseConfig* row = Cfg().GetFaBaoBaseConfig(faBaoId);
  // An id without a base row ranks as rarity 0, behind rows with a higher one.
  return row == nullptr ? 0 : row->Quality;
}

uint32_t RowKind(uint32_t faBaoId) {
  const ResDef::FaBaoNewBaseConfig* row = Cfg().GetFaBaoBaseConfig(faBaoId);
  // Kind 0 matches neither kind filter, so an entry without a base row shows only when both kinds
  // are listed.
  return row == nullptr ? 0 : row->FaBaoType;
}

bool HasMoney(uint32_t currencyType, uint32_t amount) {
  const PlayerData* player = CurPlayerData();
  // Without a current player this is false even for an amount of 0.
  return player != nullptr && player->GetMoney(static_cast<ResDef::CurrencyType>(currencyType)) >= amount;
}

uint32_t Held(uint32_t itemId) {
  const PlayerData* player = CurPlayerData();
  return player == nullptr ? 0 : player->GetItemNum(itemId);
}

// Higher rarity, star and level first, then the lower id; a strict weak order over active entries.
bool ActiveBefore(const net::CSFaBaoNewEntry& a, const net::CSFaBaoNewEntry& b) {
  const uint32_t qa = RowQuality(a.FaBaoID), qb = RowQuality(b.FaBaoID);
  if (qa != qb) return qa > qb;
  if (a.Star != b.Star) return a.Star > b.Star;
  // Quality in a net entry is the treasure's level, the value matched against QualityLevel in the
  // upgrade table. Rarity is the Quality of the base row, compared above.
  if (a.Quality != b.Quality) return a.Quality > b.Quality;
  return a.FaBaoID < b.FaBaoID;
}

}  // namespace

void FaBaoNewDataMgr::OnRoleLogout() { Clear(); }

// The queued activations, the develop list and the guarantee counter go too: the next role's first activation must
// not open a treasure of the last one.
void FaBaoNewDataMgr::Clear() {
  m_faBaoNewList.clear();
  m_faBaoNewBattleList.clear();
  m_faBaoNewSuitList.clear();
  m_faBaoNewRecordList.clear();
  ActiveFaBaoIdList.clear();
  FaBaoNewDevelopUiList.clear();
  m_faBaoFightVal = 0;
  m_suitFightVal = 0;
  m_xunBaoEnsureCount = 0;
  SelectBattleFaBaoId = 0;
}

void FaBaoNewDataMgr::UpdateFaBaoData(const net::CSNotifyFaBaoNewData* svrData) {
  if (svrData == nullptr) return;
  m_faBaoFightVal = svrData->FaBaoFightVal;
  m_suitFightVal = svrData->SuitFightVal;
  // The battle line-up and both fight values are replaced by every push, partial ones too; only
  // treasures and suits are merged.
  m_faBaoNewBattleList = svrData->BattleList;
  // A full push queues no activation and raises no event, so treasures the role already had do not
  // open windows.
  if (svrData->IsAll == 1) {
    m_faBaoNewList = svrData->FaBaoList;
    m_faBaoNewSuitList = svrData->SuitList;
    return;
  }
  bool queued = false;
  // The call stands left of the || on purpose: the other way round, the first queued activation
  // would stop the remaining entries from being merged.
  for (const net::CSFaBaoNewEntry& entry : svrData->FaBaoList) queued = MergeFaBao(entry) || queued;
  for (const net::CSFaBaoNewSuitEntry& suit : svrData->SuitList) MergeSuit(suit);
  // Raised after both merges, so listeners see treasures and suits of the same push.
  if (auto* ui = Ui()) ui->FaBaoDataChange();
  // One window is opened per push. If 7, 9 and 12 become active with nothing waiting, the window
  // opens for 7, while 9 and 12 stay in ActiveFaBaoIdList. A push that activates nothing opens
  // none, even when ids are waiting.
  if (queued && !ActiveFaBaoIdList.empty()) {
    const uint32_t first = ActiveFaBaoIdList.front();
    // Removed before the window is told, so code run by that call sees only the ids still waiting.
    ActiveFaBaoIdList.erase(ActiveFaBaoIdList.begin());
    if (auto* ui = Ui()) ui->ShowFaBaoNewActiveUI(first);
  }
}

// True when the entry queued an activation window.
bool FaBaoNewDataMgr::MergeFaBao(const net::CSFaBaoNewEntry& entry) {
  bool matched = false, queued = false;
  for (net::CSFaBaoNewEntry& own : m_faBaoNewList) {
    if (own.FaBaoID != entry.FaBaoID) continue;
    // Must be tested before the entry is overwritten, as the old state is needed to see the change
    // from inactive to active. An update of an already active treasure queues nothing.
    if (own.IsActive == 0 && entry.IsActive == 1) {
      ActiveFaBaoIdList.push_back(entry.FaBaoID);
      queued = true;
    }
    own = entry;
    matched = true;
  }
  if (matched) return queued;
  // First entry for this treasure: it is stored either way, and queued only if it arrives active,
  // for example when it was gained whole and not through chips.
  m_faBaoNewList.push_back(entry);
  if (entry.IsActive != 1) return false;
  ActiveFaBaoIdList.push_back(entry.FaBaoID);
  return true;
}

void FaBaoNewDataMgr::MergeSuit(const net::CSFaBaoNewSuitEntry& entry) {
  bool matched = false;
  for (net::CSFaBaoNewSuitEntry& own : m_faBaoNewSuitList) {
    if (own.SuitID == entry.SuitID) {
      own = entry;
      matched = true;
    }
  }
  // Suits have no activation step, so an unknown id is simply appended.
  if (!matched) m_faBaoNewSuitList.push_back(entry);
}

void FaBaoNewDataMgr::UpdateFaBaoRecord(const net::CSNotifyFaBaoNewRecord* svrData) {
  if (svrData == nullptr) return;
  if (svrData->IsAll == 1) {
    // The server's list is taken as it is, without an event.
    m_faBaoNewRecordList = svrData->RecordList;
    return;
  }
  for (const net::CSFaBaoNewRecordEntry& record : svrData->RecordList) {
    // Once the cap is reached the front record, the oldest, makes room for the new one, so the
    // list stops growing.
    if (m_faBaoNewRecordList.size() >= kMaxRecords) m_faBaoNewRecordList.erase(m_faBaoNewRecordList.begin());
    m_faBaoNewRecordList.push_back(record);
  }
  if (auto* ui = Ui()) ui->FaBaoRecordChange();
}

void FaBaoNewDataMgr::UpdateXunBaoEnsureCount(const net::CSNotifyFaBaoNewEnsureCnt& svrData) {
  m_xunBaoEnsureCount = svrData.PurpleEnsureCnt;
  if (auto* ui = Ui()) ui->FaBaoXunBaoEnsureCountChange();
}

// Null means the server has sent no entry. An entry may also exist for an inactive treasure that
// only has chips, so callers check IsActive as well.
const net::CSFaBaoNewEntry* FaBaoNewDataMgr::GetFaBaoNewData(uint32_t faBaoId) const {
  auto found = std::find_if(m_faBaoNewList.begin(), m_faBaoNewList.end(),
                            [&](const auto& entry) { return entry.FaBaoID == faBaoId; });
  return found == m_faBaoNewList.end() ? nullptr : &*found;
}

const net::CSFaBaoNewBattleEntry* FaBaoNewDataMgr::GetFaBaoNewBattleData(uint32_t faBaoId) const {
  auto found = std::find_if(m_faBaoNewBattleList.begin(), m_faBaoNewBattleList.end(),
                            [&](const auto& entry) { return entry.FaBaoID == faBaoId; });
  return found == m_faBaoNewBattleList.end() ? nullptr : &*found;
}

// Null means that the slot is empty; IsBattleRedShow relies on this.
const net::CSFaBaoNewBattleEntry* FaBaoNewDataMgr::GetFaBaoBattleDataBySlot(uint32_t slot) const {
  auto found = std::find_if(m_faBaoNewBattleList.begin(), m_faBaoNewBattleList.end(),
                            [&](const auto& entry) { return entry.SlotID == slot; });
  return found == m_faBaoNewBattleList.end() ? nullptr : &*found;
}

const net::CSFaBaoNewSuitEntry* FaBaoNewDataMgr::GetFaBaoNewSuitData(uint32_t suitId) const {
  auto found = std::find_if(m_faBaoNewSuitList.begin(), m_faBaoNewSuitList.end(),
                            [&](const auto& entry) { return static_cast<uint32_t>(entry.SuitID) == suitId; });
  return found == m_faBaoNewSuitList.end() ? nullptr : &*found;
}

bool FaBaoNewDataMgr::SlotIsOpen(uint32_t slot) const {
  const ResDef::FaBaoNewSlotConfig* row = Cfg().GetFaBaoSlotConfig(slot);
  const PlayerData* player = CurPlayerData();
  // The required level itself is enough: a slot that needs 30 opens at 30. A slot without a row,
  // or no current player, counts as closed.
  return row != nullptr && player != nullptr && player->Level() >= row->NeedRoleLevel;
}

bool FaBaoNewDataMgr::HasFaBaoCanBattle() const {
  for (const net::CSFaBaoNewEntry& entry : m_faBaoNewList) {
    // Treasures already in the line-up do not count; what is looked for is a spare one to put into
    // a free slot.
    if (entry.IsActive == 0 || IsBattle(entry.FaBaoID)) continue;
    const ResDef::FaBaoNewBaseConfig* row = Cfg().GetFaBaoBaseConfig(entry.FaBaoID);
    // Only the initiative kind can fill a battle slot here, so spare passive treasures give no
    // hint.
    if (row != nullptr && row->IsHidden == 0 && row->FaBaoType == kInitiative) return true;
  }
  return false;
}

bool FaBaoNewDataMgr::CanActive(uint32_t faBaoId) const {
  const net::CSFaBaoNewEntry* entry = GetFaBaoNewData(faBaoId);
  const ResDef::FaBaoNewBaseConfig* row = Cfg().GetFaBaoBaseConfig(faBaoId);
  // True only with a non-null entry, which GetFaBaoSuiPianData depends on. Having exactly the
  // needed chips is enough.
  return entry != nullptr && row != nullptr && entry->IsActive != 1 && entry->ChipCnt >= row->ActiveDebrisCnt;
}

bool FaBaoNewDataMgr::IsLevelMax(uint32_t faBaoId) const {
  const net::CSFaBaoNewEntry* entry = GetFaBaoNewData(faBaoId);
  // A treasure without level rows has a maximum of 0 and so counts as maxed, while one without an
  // entry does not.
  return entry != nullptr && entry->Quality >= Cfg().GetMaxLevel(faBaoId);
}

bool FaBaoNewDataMgr::IsStarMax(uint32_t faBaoId) const {
  const net::CSFaBaoNewEntry* entry = GetFaBaoNewData(faBaoId);
  return entry != nullptr && entry->Star >= Cfg().GetMaxStar(faBaoId);
}

// An inactive treasure cannot be levelled, and the maximum is tested before any cost is read.
bool FaBaoNewDataMgr::CanLvUp(uint32_t faBaoId) const {
  const net::CSFaBaoNewEntry* entry = GetFaBaoNewData(faBaoId);
  if (entry == nullptr || entry->IsActive == 0 || IsLevelMax(faBaoId)) return false;
  // The row of the current level holds the price of the next step: going from level 3 to 4 is paid
  // by row 3.
  const ResDef::FaBaoNewUpQualityConfig* row = Cfg().GetFaBaoUpgradeConfig(faBaoId, entry->Quality);
  // Currency and item must both be covered; either one falling short gives false.
  return row != nullptr && HasMoney(row->CostCurrencyType, row->CostCurrencyCnt) &&
         Held(row->CostItemID) >= row->CostItemCnt;
}

bool FaBaoNewDataMgr::CanStarUp(uint32_t faBaoId) const {
  const net::CSFaBaoNewEntry* entry = GetFaBaoNewData(faBaoId);
  if (entry == nullptr || entry->IsActive == 0 || IsStarMax(faBaoId)) return false;
  // As with levels, the current star's row holds the price. The chips are the treasure's own
  // ChipCnt, not an item from the bag.
  const ResDef::FaBaoNewUpStarConfig* row = Cfg().GetFaBaoStarUpConfig(faBaoId, entry->Star);
  return row != nullptr && HasMoney(row->CostCurrencyType, row->CostCurrencyCnt) && entry->ChipCnt >= row->CostChipCnt;
}

bool FaBaoNewDataMgr::HasGongMing(uint32_t faBaoId) const {
  const net::CSFaBaoNewEntry* entry = GetFaBaoNewData(faBaoId);
  // A resonance id of 0 stands for none.
  return entry != nullptr && entry->ResonanceID != 0;
}

uint32_t FaBaoNewDataMgr::GetCurFaBaoSuitStar(uint32_t suitId) const {
  const net::CSFaBaoNewSuitEntry* suit = GetFaBaoNewSuitData(suitId);
  // A suit the server has not sent counts as star 0.
  return suit == nullptr ? 0 : suit->Star;
}

const ResDef::FaBaoNewSuitConfig* FaBaoNewDataMgr::GetCurFaBaoSuitConfig(uint32_t suitId) const {
  if (Cfg().GetFaBaoSuitConfigs(suitId) == nullptr) return nullptr;
  // Star 0 is raised to 1, so a suit not yet reached shows its first step instead of nothing.
  return Cfg().GetSuitConfig(suitId, std::max<uint32_t>(GetCurFaBaoSuitStar(suitId), 1));
}

std::vector<net::CSFaBaoNewEntry> FaBaoNewDataMgr::GetFaBaoNewEntryListBySuitId(uint32_t suitId) const {
  std::vector<net::CSFaBaoNewEntry> list;
  // The members are read from the star 1 row, whatever star the suit has reached.
  const ResDef::FaBaoNewSuitConfig* row = Cfg().GetSuitConfig(suitId, 1);
  if (row == nullptr) return list;
  for (const auto& demand : row->UpNeedDemand) {
    const net::CSFaBaoNewEntry* entry = GetFaBaoNewData(demand.FaBaoID);
    // A member without an entry gets a placeholder, so the list has one item per demand in the
    // table's order.
    list.push_back(entry == nullptr ? Placeholder(demand.FaBaoID) : *entry);
  }
  return list;
}

bool FaBaoNewDataMgr::CheckHasSuit(uint32_t faBaoId) const {
  const ResDef::FaBaoNewBaseConfig* base = Cfg().GetFaBaoBaseConfig(faBaoId);
  const ResDef::FaBaoNewSuitConfig* suit = base == nullptr ? nullptr : GetCurFaBaoSuitConfig(base->SuitID);
  if (suit == nullptr) return false;
  // One visible member is enough, and it may be the treasure itself. A suit made up of hidden
  // treasures is treated as no suit.
  return std::any_of(suit->UpNeedDemand.begin(), suit->UpNeedDemand.end(), [](const auto& demand) {
    const ResDef::FaBaoNewBaseConfig* row = Cfg().GetFaBaoBaseConfig(demand.FaBaoID);
    return row != nullptr && row->IsHidden != 1;
  });
}

std::optional<std::string> FaBaoNewDataMgr::StarSkillDescribe(uint32_t faBaoId, uint32_t star) {
  const ResDef::FaBaoNewUpStarConfig* row = Cfg().GetFaBaoStarUpConfig(faBaoId, star);
  if (row == nullptr) return std::nullopt;
  // The text comes from the first effect of the star's skill. A missing star row, skill or effect
  // gives an empty optional, which callers can tell from an empty text.
  const auto* effects = SkillConfigMgr::Instance().GetSkillEffectFuncConfig(row->SkillID);
  if (effects == nullptr || effects->empty()) return std::nullopt;
  return std::string(effects->front()->EffectDesc);
}

std::optional<std::string> FaBaoNewDataMgr::GetActiveGongMingDescribe(uint32_t resonanceId) const {
  const net::CSFaBaoNewEntry* entry = GetFaBaoNewData(resonanceId);
  // An active resonance treasure is described at its own star. One the role lacks or has not
  // activated uses the default star parameter, so the text can be shown before it is owned.
  const uint32_t star =
      entry != nullptr && entry->IsActive != 0 ? entry->Star : Cfg().GetFaBaoFuncLevel(FaBaoNewFuncType::DefaultStar);
  return StarSkillDescribe(resonanceId, star);
}

std::optional<std::string> FaBaoNewDataMgr::GetGongMingDescribe(uint32_t resonanceId, uint32_t star) const {
  return StarSkillDescribe(resonanceId, star);
}

uint32_t FaBaoNewDataMgr::GetXunBaoItemCount() const {
  const ResDef::BuyBoxConfig* row = ShopDataMgr::Instance().GetBuyBoxConfig(kBoxOne);
  // A negative item id is turned into 0 before the cast, so it does not become a large unsigned
  // id.
  return row == nullptr ? 0 : Held(static_cast<uint32_t>(std::max(row->CostItemID, 0)));
}

uint32_t FaBaoNewDataMgr::GetActiveFaBaoCount() const {
  return static_cast<uint32_t>(
      std::count_if(m_faBaoNewList.begin(), m_faBaoNewList.end(), [](const auto& e) { return e.IsActive == 1; }));
}

// Gathers the attributes of the active treasures, in battle or not, into a new object owned by the
// caller.
std::unique_ptr<ActorAttrImpactMgr> FaBaoNewDataMgr::GetActiveFaBaoAttrList() const {
  auto attrs = std::make_unique<ActorAttrImpactMgr>("FaBaoAttr");
  for (const net::CSFaBaoNewEntry& entry : m_faBaoNewList) {
    if (entry.IsActive != 1) continue;
    // Just the row of the current level is added: a treasure at level 5 contributes row 5, not the
    // sum of rows 0 to 5.
    const ResDef::FaBaoNewUpQualityConfig* row = Cfg().GetFaBaoUpgradeConfig(entry.FaBaoID, entry.Quality);
    if (row == nullptr) continue;
    for (const auto& attr : row->FaBaoAttr) {
      // An AddType of 0 marks an unused attribute place and is skipped.
      if (attr.AddType != 0) attrs->AddAttrImpact(attr.DataType, attr.AddType, attr.Value);
    }
  }
  return attrs;
}

void FaBaoNewDataMgr::FilterMyFaBao(std::vector<net::CSFaBaoNewEntry>& list, int32_t dropDownValue) const {
  std::erase_if(list, [&](const net::CSFaBaoNewEntry& entry) {
    // Inactive treasures go whatever the filter says. After that, option 1 keeps kind 1, option 2
    // keeps kind 2, and other values keep both.
    if (entry.IsActive == 0) return true;
    if (dropDownValue == static_cast<int32_t>(FaBaoNewFilterType::Passive)) return RowKind(entry.FaBaoID) != 2;
    if (dropDownValue == static_cast<int32_t>(FaBaoNewFilterType::Active)) return RowKind(entry.FaBaoID) != 1;
    return false;
  });
}

void FaBaoNewDataMgr::SortMyFaBao(std::vector<net::CSFaBaoNewEntry>& list) const {
  std::stable_sort(list.begin(), list.end(), [this](const auto& a, const auto& b) {
    const bool ba = IsBattle(a.FaBaoID), bb = IsBattle(b.FaBaoID);
    // Treasures in the line-up come first even if a spare one is rarer; within each group rarity,
    // star, level and id decide.
    if (ba != bb) return ba;
    return ActiveBefore(a, b);
  });
}

void FaBaoNewDataMgr::GetFaBaoSuiPianData(std::vector<net::CSFaBaoNewEntry>& waitActiveList,
                                          std::vector<net::CSFaBaoNewEntry>& allList, int32_t filterType) const {
  for (const ResDef::FaBaoNewBaseConfig& row : Cfg().FaBaoBaseConfigs()) {
    // Hidden treasures reach neither list. Results are appended, so the caller passes empty lists
    // when it wants only these.
    if (row.IsHidden == 1) continue;
    // Values other than 1 and 2 let both kinds through.
    if ((filterType == 1 || filterType == 2) && static_cast<int32_t>(row.FaBaoType) != filterType) continue;
    const net::CSFaBaoNewEntry* entry = GetFaBaoNewData(row.FaBaoID);
    if (CanActive(row.FaBaoID)) {
      // The entry cannot be null here, because CanActive is false without one.
      waitActiveList.push_back(*entry);
    } else {
      // Takes the active treasures as well as those short of chips; one without an entry is shown
      // as a placeholder.
      allList.push_back(entry == nullptr ? Placeholder(row.FaBaoID) : *entry);
    }
  }
}

void FaBaoNewDataMgr::SortFaBaoSuiPian(std::vector<net::CSFaBaoNewEntry>& waitActiveList,
                                       std::vector<net::CSFaBaoNewEntry>& allList) const {
  std::stable_sort(waitActiveList.begin(), waitActiveList.end(), [](const auto& a, const auto& b) {
    const uint32_t qa = RowQuality(a.FaBaoID), qb = RowQuality(b.FaBaoID);
    // Star and level are left out because nothing in this list is active yet: rarity decides, then
    // the lower id.
    return qa != qb ? qa > qb : a.FaBaoID < b.FaBaoID;
  });
  std::stable_sort(allList.begin(), allList.end(), [](const auto& a, const auto& b) {
    const bool aa = a.IsActive != 0, ab = b.IsActive != 0;
    // Inactive treasures come before active ones, and both sides are in the same state below this
    // line.
    if (aa != ab) return !aa;
    if (aa) return ActiveBefore(a, b);
    // More chips come first: inactive treasures with 12 and 5 chips stand in that order, ahead of
    // any active one. Equal counts go by lower id.
    return a.ChipCnt != b.ChipCnt ? a.ChipCnt > b.ChipCnt : a.FaBaoID < b.FaBaoID;
  });
}

bool FaBaoNewDataMgr::IsMyFaBaoRedShow() const {
  return std::any_of(m_faBaoNewList.begin(), m_faBaoNewList.end(), [this](const auto& entry) {
    // Signals that an active treasure can be levelled or starred up with what the player holds
    // now.
    return entry.IsActive != 0 && (CanLvUp(entry.FaBaoID) || CanStarUp(entry.FaBaoID));
  });
}

bool FaBaoNewDataMgr::IsXunBaoRedShow() const {
  const ShopDataMgr& shop = ShopDataMgr::Instance();
  const ResDef::BuyBoxConfig* row = shop.GetBuyBoxConfig(kBoxOne);
  // An interval of 0 means that the box has no free draw, so the server's state is not asked.
  if (row == nullptr || row->FreeRefreshInterval == 0) return false;
  const net::CSBuyBoxEntry* entry = shop.GetBoxSrvData(row->BoxType);
  // The dot needs the server to mark the draw as free; no entry for the box means no dot.
  return entry != nullptr && entry->IsFree == 1;
}

bool FaBaoNewDataMgr::IsXunBaoTenLotteryRedShow() const {
  const ResDef::BuyBoxConfig* row = ShopDataMgr::Instance().GetBuyBoxConfig(kBoxTen);
  const PlayerData* player = CurPlayerData();
  // Lit when the player holds at least the item count one ten-draw costs, so exactly that count is
  // enough.
  return row != nullptr && player != nullptr &&
         static_cast<int64_t>(player->GetItemCountByItemId(static_cast<uint32_t>(std::max(row->CostItemID, 0)))) >=
             row->CostItemCount;
}

bool FaBaoNewDataMgr::IsSuiPianRedShow() const {
  for (const ResDef::FaBaoNewBaseConfig& row : Cfg().FaBaoBaseConfigs()) {
    if (row.IsHidden == 1) continue;
    if (CanActive(row.FaBaoID)) return true;
    // Visible active treasures light this dot too when they can be improved, so it can be on
    // together with the one of IsMyFaBaoRedShow.
    if (GetFaBaoNewData(row.FaBaoID) != nullptr && (CanLvUp(row.FaBaoID) || CanStarUp(row.FaBaoID))) return true;
  }
  return false;
}

bool FaBaoNewDataMgr::IsBattleRedShow() const {
  // An open empty slot is no reason for a dot if there is no treasure to put in it.
  if (!HasFaBaoCanBattle()) return false;
  // Slots are numbered from 1. With slots 1 and 2 open and only 1 filled, slot 2 lights the dot; a
  // closed slot is ignored.
  for (uint32_t slot = 1; slot <= kBattleSlots; ++slot) {
    if (SlotIsOpen(slot) && GetFaBaoBattleDataBySlot(slot) == nullptr) return true;
  }
  return false;
}

bool FaBaoNewDataMgr::IsFaBaoFuncRedShow() const {
  // The feature's entry dot is lit by any one of its parts, and the checks stop at the first that
  // is true.
  return IsMyFaBaoRedShow() || IsXunBaoRedShow() || IsSuiPianRedShow() || IsBattleRedShow() ||
         IsXunBaoTenLotteryRedShow();
}

}  // namespace LumoGame
