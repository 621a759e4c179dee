/*
 * Keeps the client's copy of a role's grotto run and derives from server pushes which cells can be
 * clicked, which buffs and skills are new and which red points are lit. UpdateDataFromSrv copies
 * the plain fields first, because the grid and gift passes read their counts and the layout id
 * from that copy, then runs the parts named by the dirty bits and raises UI events. News waits in
 * TempShowBuff and TempshowSkill until ShowGet opens the tips, whose callbacks empty the queues.
 * The end of a run and a logout both go through CleanData.
 */
#include "GameLogic/modes/grotto/MysticalGrottoDataMgr.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "BattleCore/kernel/BattleRuntimeCheckSnap.h"
#include "BattleCore/levels/config/LevelModeParams.h"
#include "GameLogic/activities/activity/ActivityDataMgr.h"
#include "GameLogic/combat/battle/core/BattleCoreSys.h"
#include "GameLogic/combat/battle/core/BattleSys.h"
#include "GameLogic/combat/battle/level/BattleDisplayCfg.h"
#include "GameLogic/combat/battle/level/BattleRunData.h"
#include "GameLogic/combat/battle/level/LevelLogicVisual.h"
#include "GameLogic/framework/commonui/reward/BootyConfigMgr.h"
#include "GameLogic/framework/core/ClientSaveData.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/core/TimeUtil.h"
#include "GameLogic/framework/events/IActorLogicEvent.h"
#include "GameLogic/framework/events/IBattleLogic.h"
#include "GameLogic/framework/events/IMysticalGrottoUI.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/GoodsInfo.h"
#include "GameLogic/framework/player/ItemConfigMgr.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/framework/player/PlayerEquipData.h"
#include "GameLogic/framework/player/PlayerFashionData.h"
#include "GameLogic/framework/ui/UIManager.h"
#include "GameLogic/modes/grotto/MysticalGrottoConfigMgr.h"
#include "GameLogic/modes/grotto/MysticalGrottoNetMgr.h"
#include "GameLogic/modes/grotto/MysticalGrottoUIController.h"
#include "GameProto/res/Booty.h"
#include "GameProto/res/Equip.h"
#include "GameProto/res/Monster.h"
#include "GameProto/res/Skill.h"
#include "GameProto/res/TextDefine.h"

namespace LumoGame {

namespace {

using GridType = net::MysticalGrottoGridType;

// The bits combine: 3 means skills and grid. 255 contains all three, so a full refresh also passes
// through each single-bit branch.
constexpr uint8_t kDirtySkill = 1;
constexpr uint8_t kDirtyGrid = 2;
constexpr uint8_t kDirtyGift = 4;
constexpr uint8_t kDirtyAll = 255;
constexpr uint32_t kGrottoDayStart = 43200;  // a grotto day begins at 12:00 server-local time
constexpr int32_t kEquipWeaponPos = 1;

bool IsType(const net::CSMysticalGrottoGridEntry& entry, GridType type) {
  return entry.Type == static_cast<uint32_t>(type);
}

const ResDef::RandomSkillLibraryConfig* LibraryRowOf(uint32_t skillId) {
  // The row's ID names a skill family shared by its levels, while the argument is the id of one
  // concrete skill. Callers compare families by that ID and progress by Level.
  return SkillConfigMgr::Instance().GetRandomSkillLibraryConfigBySkill(static_cast<int32_t>(skillId));
}

void RaiseTween() {
  if (auto* ui = GameEvent::Get<IMysticalGrottoUI>()) ui->OnTweenMysticalGrottoGrid();
}

}  // namespace

bool MysticalGrottoDataMgr::IsActivityOpen() { return ActivityDataMgr::Instance().IsActivtyOpen(kActivityType); }

// Everything of the role goes: the next role starts from its own first push.
bool MysticalGrottoDataMgr::OnInit() {
  GameEvent::AddListener(IBattleLogic_Event::OnStartLevel.Id(), this, &MysticalGrottoDataMgr::OnStartLevel);
  return true;
}

// The boss battle's kernel learns the run's skills from its start block as it starts; the run data lists those
// it holds, as the battle's skill windows read them.
void MysticalGrottoDataMgr::OnStartLevel(int32_t /*levelId*/) {
  const BattleCore::StartLevelParam* start = BattleCoreSys::Instance().GetStartParam();
  const BattleRunData* own = BattleSys::Instance().RunDatas().GetRunData(0);
  // The event is general to battles, so anything but a grotto battle with a grotto start block and
  // a first run data entry is left alone.
  if (!BattleSys::Instance().IsMysticalGrotto() || start == nullptr || !start->m_mysticalGrottoCsParam || !own) return;
  std::vector<uint32_t> held;
  for (const BattleCore::LevelBoxSkillData& skill : start->m_mysticalGrottoCsParam->SkillList) {
    const auto id = static_cast<uint32_t>(skill.SkillID);
    // Skills the kernel reports at level 0 are left out, so the run data lists what the player
    // really holds in this battle, not what the start block asked for.
    if (id != 0 && BattleSys::Instance().LogicVisual().GetPlayerSkillLevel(own->GetRoleID(), id) > 0)
      held.push_back(id);
  }
  BattleSys::Instance().RunDatas().LearnSkill(own->GetRoleID(), held);
}

void MysticalGrottoDataMgr::OnRoleLogout() {
  currentSkill.Clear();
  CleanData();
  m_mysticalGrottoData = {};
  // CleanData keeps the gifts while a run is on or the gift count is not 0, so a logout has to
  // clear them itself.
  m_listMysticalGrottoGift.clear();
  TemplastSkill.clear();
  m_skillCnt = 0;
  m_randomSkillCnt = 0;
  m_weaponLevel = 0;
  isFirstStart = false;
  isReset = false;
  isFirstStartRed = false;
  isReSetRedNode = false;
  MysticalGrottoNetMgr::Instance().ClearTempBootyAwardList();
}

void MysticalGrottoDataMgr::UpdateDataFromSrv(const net::CSNotifyMysticalGrottoData* data) {
  if (data == nullptr) return;
  MysticalGrottoData& d = m_mysticalGrottoData;
  d.m_isStart = data->IsStart == 1;
  d.m_tier = data->Tier;
  d.m_gridID = data->GridID;
  d.m_levelID = data->LevelID;
  d.m_stma = data->Stma;
  d.m_randomSkillCnt = data->RandomSkillCnt;
  d.m_isSucc = data->IsSucc == 1;
  d.m_weaponLevel = data->WeaponLevel;
  d.m_buyStmaCnt = data->BuyStmaCnt;
  d.m_gridCnt = data->GridCnt();
  d.m_giftCnt = data->GiftCnt();
  d.m_resetCnt = data->ResetCnt;
  d.m_crystal = data->Crystal;
  // Without a running run the dirty bits are ignored and the run's state is dropped instead.
  if (d.m_isStart) {
    const uint8_t dirty = data->DirtyBit;
    if (dirty & kDirtyGrid) UpdateGridData(&data->GridList);
    if (dirty & kDirtySkill)
      UpdateSkillData(data->SkillList, data->SkillCnt(), data->RandomSkillCnt, data->WeaponLevel, data->Tier, true);
    if (dirty & kDirtyGift) UpdateGiftData(&data->GiftList);
    // A full refresh runs every part once more; its second skill pass announces nothing.
    if (dirty == kDirtyAll) {
      // This pass compares the grid with the one just stored, so it finds no new buffs and queues
      // none twice.
      UpdateGridData(&data->GridList);
      UpdateGiftData(&data->GiftList);
      UpdateSkillData(data->SkillList, data->SkillCnt(), data->RandomSkillCnt, data->WeaponLevel, data->Tier, false);
    }
  } else {
    CleanData();
    // CleanData does not touch the skills, so they are cleared separately.
    currentSkill.Clear();
  }
  // The flags are computed after the data is in place and before the events go out, so listeners
  // read the new state.
  UpdateRedFlags();
  CheckMysticalGrottoRed();
  if (auto* ui = GameEvent::Get<IMysticalGrottoUI>()) {
    ui->OnMysticalGrottoRed();
    ui->OnRefreshMysticalGrottoData();
  }
  if (auto* actor = GameEvent::Get<IActorLogicEvent>()) actor->OnMainPlayerMysticalGrottoChange();
}

void MysticalGrottoDataMgr::UpdateRedFlags() {
  if (!IsActivityOpen()) {
    isFirstStartRed = false;
    isReSetRedNode = false;
    return;
  }
  isFirstStartRed = !m_mysticalGrottoData.m_isStart;
  // The reset flag is rewritten only during a run whose saved time lies in an earlier grotto day;
  // otherwise it keeps its value while the activity is open.
  if (m_mysticalGrottoData.m_isStart &&
      IsNewDay(ClientSaveData::Instance().GetSaveData<ActorSaveData>().LastMysticalGrottoReSet))
    isReSetRedNode = m_mysticalGrottoData.m_resetCnt != 0;
}

void MysticalGrottoDataMgr::UpdateGridData(const std::vector<net::CSMysticalGrottoGridEntry>* gridList) {
  m_grottoClickItems.clear();
  const uint32_t gridId = m_mysticalGrottoData.m_gridID;
  // The layout rows are kept between pushes and looked up again only when the layout id changes,
  // or after CleanData has set them to null. The first cell's GridID stands for the whole list.
  if (m_curGridcfgs == nullptr || m_curGridcfgs->empty() || m_curGridcfgs->front()->GridID != gridId) {
    m_curGridcfgs = MysticalGrottoConfigMgr::Instance().GetGrottoGridContentCfgByID(gridId);
    m_weightGridcfgs = MysticalGrottoConfigMgr::Instance().GetGrottoGridWeightcfgByID(gridId);
  }
  // The old buffs must be collected before the list is cleared below. With no earlier grid this
  // stays empty, so the first push of a run does not announce buffs that were already gained.
  std::optional<std::vector<const ResDef::MysticalGrottoCostConfig*>> lastBuff;
  if (!m_listMysticalGrottoGrid.empty()) lastBuff = GetGridAllBuff(&m_listMysticalGrottoGrid);
  m_listMysticalGrottoGrid.clear();
  if (gridList != nullptr && m_mysticalGrottoData.m_gridCnt > 0) {
    // The stated count is capped by the entries really present, so a larger count cannot read past
    // the list.
    const size_t count = std::min<size_t>(m_mysticalGrottoData.m_gridCnt, gridList->size());
    for (size_t i = 0; i < count; ++i) {
      const net::CSMysticalGrottoGridEntry entry = (*gridList)[i];  // a copy: the package is reused
      // Random cells are not stored, so GetGridData returns null for their positions.
      if (IsType(entry, GridType::MYSTICAL_GROTTO_GRID_TYPE_RANDOM)) continue;
      // A cell with a state above 0 makes itself and its neighbours clickable. Obstacles are
      // stored but open nothing, whatever their state.
      if (!IsType(entry, GridType::MYSTICAL_GROTTO_GRID_TYPE_OBSTACLE) && entry.State > 0) CalGridDirection(entry);
      m_listMysticalGrottoGrid.push_back(entry);
    }
  }
  if (auto* ui = GameEvent::Get<IMysticalGrottoUI>()) ui->OnRefreshGridDataChange();
  // Called without a list, GetGridAllBuff reads the grid just stored, so this compares the state
  // before the push with the state after it.
  AddGetBuff(lastBuff ? &*lastBuff : nullptr, GetGridAllBuff());
}

void MysticalGrottoDataMgr::AddClickable(int32_t index) {
  // Neighbouring open cells reach the same index several times; the check keeps each index in the
  // list once.
  if (std::find(m_grottoClickItems.begin(), m_grottoClickItems.end(), index) == m_grottoClickItems.end())
    m_grottoClickItems.push_back(index);
}

// Cells are numbered row by row, X to a row: the neighbours of i are i - X, i + X and, within its row, i - 1, i + 1.
void MysticalGrottoDataMgr::CalGridDirection(const net::CSMysticalGrottoGridEntry& entry) {
  if (m_weightGridcfgs == nullptr) return;
  const int32_t i = GetGridIndex(entry);
  // Index 0 means that the layout has no cell at the entry's position.
  if (i < 1) return;
  const auto x = static_cast<int32_t>(m_weightGridcfgs->GridNumX);
  const auto y = static_cast<int32_t>(m_weightGridcfgs->GridNumY);
  if (x < 1) return;
  AddClickable(i);
  // With 5 columns and 4 rows, cell 6 starts the second row: 1 and 11 are added above and below, 7
  // to the right, but not 5, because 5 % 5 is 0 and that cell ends the row before.
  if (i - x > 0) AddClickable(i - x);
  if (i + x <= x * y) AddClickable(i + x);
  if (i - 1 > 0 && (i - 1) % x != 0) AddClickable(i - 1);
  if (i % x != 0) AddClickable(i + 1);
}

void MysticalGrottoDataMgr::AddGetBuff(const std::vector<const ResDef::MysticalGrottoCostConfig*>* lastBuff,
                                       const std::vector<const ResDef::MysticalGrottoCostConfig*>& nowBuff) {
  if (lastBuff == nullptr) return;
  for (const ResDef::MysticalGrottoCostConfig* row : nowBuff) {
    // Buffs are compared by row ID, not by cell, so another cell with a buff already held adds no
    // news.
    const bool known = std::any_of(lastBuff->begin(), lastBuff->end(), [row](auto* old) { return old->ID == row->ID; });
    if (!known) TempShowBuff.push_back(row);
  }
}

void MysticalGrottoDataMgr::UpdateSkillData(const std::vector<uint32_t>& skillList, uint32_t skillCnt,
                                            uint32_t randomSkillCnt, uint32_t weaponLevel, uint32_t tier, bool isShow) {
  isShowSkill = isShow;
  m_skillCnt = skillCnt;
  m_randomSkillCnt = randomSkillCnt;
  TemplastSkill.clear();
  // The skills held so far are copied before the map changes, because ShowSkill needs them to tell
  // what is new.
  for (const auto& [family, skill] : currentSkill) TemplastSkill.push_back(skill);
  const ResDef::MysticalGrottoBaseConfig* base = MysticalGrottoConfigMgr::Instance().GetGrottoBaseCfgByID(tier);
  // Entering a different tier whose row has IsReset set drops the earlier skills. m_tier still
  // holds the previous tier here, or -1 after CleanData, so it must not be updated before this
  // test. On other pushes the new ids are merged into the map.
  if (base != nullptr && static_cast<int32_t>(tier) != m_tier && base->IsReset != 0) currentSkill.Clear();
  const size_t count = std::min<size_t>(skillCnt, skillList.size());
  for (size_t i = 0; i < count; ++i) {
    const ResDef::RandomSkillLibraryConfig* row = LibraryRowOf(skillList[i]);
    if (row == nullptr) continue;  // an id the library does not know owns nothing
    // The family is the key, so a higher level of a held skill replaces the lower one instead of
    // standing beside it.
    currentSkill.Set(row->ID, skillList[i]);
  }
  if (auto* ui = GameEvent::Get<IMysticalGrottoUI>()) ui->OnRefreshMysticalGrottoSkillData();
  // Must run before m_weaponLevel is assigned below; otherwise the two levels would be equal and a
  // weapon change would go unnoticed.
  if (isShow) ShowSkill(TemplastSkill, weaponLevel);
  m_weaponLevel = weaponLevel;
  m_tier = static_cast<int32_t>(tier);
}

void MysticalGrottoDataMgr::ShowSkill(const std::vector<uint32_t>& lastSkill, uint32_t weaponLevel) {
  // Nothing is queued while the skill window is open, when there was no skill before to compare
  // with, or on the first start.
  if (MysticalGrottoUIController::IsGetSkillUIOpen() || lastSkill.empty() || isFirstStart) return;
  for (const auto& [family, skill] : currentSkill) {
    const ResDef::RandomSkillLibraryConfig* now = LibraryRowOf(skill);
    if (now == nullptr) continue;
    const ResDef::RandomSkillLibraryConfig* old = nullptr;
    for (uint32_t id : lastSkill) {
      const ResDef::RandomSkillLibraryConfig* row = LibraryRowOf(id);
      if (row != nullptr && row->ID == now->ID) {
        old = row;
        break;
      }
    }
    // A family is news if it was not held or its level rose: from level 2 to 3 is queued, a push
    // with level 3 again is not.
    if (old == nullptr || old->Level < now->Level) TempshowSkill.push_back(now);
  }
  // The weapon's level is tracked outside the skill map, so its row is looked up by the weapon's
  // skill and the new level.
  if (weaponLevel != m_weaponLevel) {
    const ResDef::RandomSkillLibraryConfig* weapon = SkillConfigMgr::Instance().GetRandomSkillLibraryConfigById(
        GetWeaponSkillID(), static_cast<int32_t>(weaponLevel));
    if (weapon != nullptr) TempshowSkill.push_back(weapon);
  }
  // Past this point there is no news waiting, neither from this push nor from an earlier one. A
  // pending reset then uses up its flag silently, and otherwise the player gets a plain message.
  if (!TempshowSkill.empty()) return;
  if (isReset) {
    isReset = false;
    return;
  }
  // A reconnection's login pushes the whole run again, skills known: away from the grotto that is no draw to tell.
  if (!MysticalGrottoUIController::IsMainUIOpen()) return;
  UIManager::ShowTipMsg(ResDef::TextDefine::LabelId21180215);
  // No tip opens in this case, so there is no close callback to raise the grid tween; it is raised
  // here instead.
  RaiseTween();
}

void MysticalGrottoDataMgr::UpdateGiftData(const std::vector<net::CSMysticalGrottoGiftEntry>* giftList) {
  // A count of 0 keeps the gifts known so far rather than emptying the list.
  if (giftList == nullptr || m_mysticalGrottoData.m_giftCnt == 0) return;
  const size_t count = std::min<size_t>(m_mysticalGrottoData.m_giftCnt, giftList->size());
  m_listMysticalGrottoGift.assign(giftList->begin(), giftList->begin() + static_cast<std::ptrdiff_t>(count));
  if (auto* ui = GameEvent::Get<IMysticalGrottoUI>()) ui->OnRefreshGiftDataChange();
}

void MysticalGrottoDataMgr::CleanData() {
  // Gifts outlive a finished run as long as the last push still reported some.
  if (!m_mysticalGrottoData.m_isStart && m_mysticalGrottoData.m_giftCnt == 0) m_listMysticalGrottoGift.clear();
  isMysticalGrottoRed = false;
  m_curGridcfgs = nullptr;
  m_weightGridcfgs = nullptr;
  m_listMysticalGrottoGrid.clear();
  TempShowBuff.clear();
  m_grottoClickItems.clear();
  TempshowSkill.clear();
  isShowSkill = false;
  // With -1, the first skill update of the next run sees a changed tier.
  m_tier = -1;
}

// True when a 12:00 boundary lies between the two times, 43200 being 12 * 3600 seconds. Saved at
// 11:50 and asked at 12:10 the same day gives true; saved at 12:10 and asked at 23:00 gives false.
// Both times must be server-local before they are compared.
bool MysticalGrottoDataMgr::IsNewDay(int64_t lastTime) {
  const auto last = static_cast<int64_t>(TimeUtil::UTCToSvrLocalSec(static_cast<double>(lastTime)));
  const int64_t now = TimeUtil::GetSvrLocalSec();
  // Negative times are raised to 0 first, since the cast to unsigned would turn them into very
  // large ones.
  return TimeUtil::CalcPassTimes(static_cast<uint32_t>(std::max<int64_t>(last, 0)),
                                 static_cast<uint32_t>(std::max<int64_t>(now, 0)), kGrottoDayStart) > 0;
}

void MysticalGrottoDataMgr::CheckMysticalGrottoRed() {
  for (const ResDef::MysticalGrottoGiftConfig& row : MysticalGrottoConfigMgr::Instance().GiftList())
    UpdateIsMysticalGrottoRed(static_cast<uint32_t>(row.GoodID));
}

// Among several free gifts the last in table order decides the flag.
bool MysticalGrottoDataMgr::UpdateIsMysticalGrottoRed(uint32_t goodId) {
  const ResDef::MysticalGrottoGiftConfig* row = MysticalGrottoConfigMgr::Instance().GetMysticalGrottoGiftConfig(goodId);
  // Only a gift with price 0 during a run touches the flag: lit when it has not been taken, dark
  // when it has. For a paid or unknown gift the current flag is returned unchanged.
  if (row != nullptr && row->Price == 0 && m_mysticalGrottoData.m_isStart)
    isMysticalGrottoRed = GetMysticalGrottoGiftBuyCount(goodId) == 0;
  return isMysticalGrottoRed;
}

void MysticalGrottoDataMgr::SaveLastMysticalGrottoReSet() {
  ActorSaveData& save = ClientSaveData::Instance().GetSaveData<ActorSaveData>();
  // Stores the time that UpdateRedFlags passes to IsNewDay, so the next 12:00 counts from this
  // call.
  save.LastMysticalGrottoReSet = TimeUtil::GetServerSeconds();
  save.Save();
}

const net::CSMysticalGrottoGridEntry* MysticalGrottoDataMgr::GetGridData(int32_t posX, int32_t posY) const {
  for (const net::CSMysticalGrottoGridEntry& entry : m_listMysticalGrottoGrid) {
    if (entry.PosX == posX && entry.PosY == posY) return &entry;
  }
  return nullptr;
}

bool MysticalGrottoDataMgr::CheckGridCanClick(int32_t gridIndex) const {
  return std::find(m_grottoClickItems.begin(), m_grottoClickItems.end(), gridIndex) != m_grottoClickItems.end();
}

// Turns a position into the 1-based number of its cell in layout order, the numbering that
// CalGridDirection and CheckGridCanClick use. The result is 0 without a layout or a matching cell,
// which is never a clickable number.
int32_t MysticalGrottoDataMgr::GetGridIndex(const net::CSMysticalGrottoGridEntry& entry) const {
  if (m_curGridcfgs == nullptr) return 0;
  for (size_t i = 0; i < m_curGridcfgs->size(); ++i) {
    const ResDef::MysticalGrottoGridContentConfig* row = (*m_curGridcfgs)[i];
    if (static_cast<int32_t>(row->GridXPos) == entry.PosX && static_cast<int32_t>(row->GridYPos) == entry.PosY)
      return static_cast<int32_t>(i) + 1;
  }
  return 0;
}

std::vector<const ResDef::MysticalGrottoCostConfig*> MysticalGrottoDataMgr::GetGridAllBuff(
    const std::vector<net::CSMysticalGrottoGridEntry>* list) const {
  std::vector<const ResDef::MysticalGrottoCostConfig*> buffs;
  // A null list means the stored grid; UpdateGridData passes a list to take the buffs before a
  // change.
  for (const net::CSMysticalGrottoGridEntry& entry : list ? *list : m_listMysticalGrottoGrid) {
    if (entry.State <= 0 || !IsType(entry, GridType::MYSTICAL_GROTTO_GRID_TYPE_BUFF)) continue;
    if (const auto* row = MysticalGrottoConfigMgr::Instance().GetGrottoCostCfgByID(entry.ID)) buffs.push_back(row);
  }
  return buffs;
}

std::vector<uint32_t> MysticalGrottoDataMgr::GetGridAllId() const {
  std::vector<uint32_t> ids;
  for (const net::CSMysticalGrottoGridEntry& entry : m_listMysticalGrottoGrid) {
    if (entry.State <= 0 || !IsType(entry, GridType::MYSTICAL_GROTTO_GRID_TYPE_BOOTY)) continue;
    if (const auto* row = MysticalGrottoConfigMgr::Instance().GetGrottoCostCfgByID(entry.ID))
      ids.push_back(row->ConcreteID);
  }
  return ids;
}

// Equal items are summed; currencies have no item id of their own, so an item is its type and id together.
std::vector<std::shared_ptr<GoodsInfo>> MysticalGrottoDataMgr::GetGridAllAward() const {
  const int32_t level = CurrentPlayerLevel();
  std::vector<std::shared_ptr<GoodsInfo>> goods;
  // Runs parallel to goods: entry n is the key of goods n, so both vectors have to grow together.
  std::vector<std::pair<int32_t, int32_t>> keys;  // the type and item id of each goods
  for (uint32_t bootyId : GetGridAllId()) {
    for (const ResDef::BootyConfig* row : BootyConfigMgr::Instance().GetBootyRowsForLevel(bootyId, level)) {
      const std::pair<int32_t, int32_t> key{row->ItemType, row->ItemID};
      auto same = std::find(keys.begin(), keys.end(), key);
      if (same != keys.end()) {
        GoodsInfo& held = *goods[static_cast<size_t>(same - keys.begin())];
        // Two rows of the same item with 30 and 20 become one entry of 50. A negative count in a
        // row adds 0 here instead of wrapping around.
        const uint32_t count = static_cast<uint32_t>(std::max(row->ItemCnt, 0)) + held.ItemNum();
        held.UpdateData(row->ItemType, static_cast<uint32_t>(row->ItemID), count, {});
        continue;
      }
      auto info = std::make_shared<GoodsInfo>();
      info->UpdateData(*row);
      goods.push_back(std::move(info));
      keys.push_back(key);
    }
  }
  return goods;
}

// Finds the attack skill of the weapon the player appears with: the equipped weapon first, then a
// worn weapon fashion in its place, then the skill of that item's model. Returns 0 when the
// player, the item or the skill row is missing.
uint32_t MysticalGrottoDataMgr::GetWeaponSkillID() {
  PlayerData* player = CurPlayerData();
  if (player == nullptr) return 0;
  const GoodsInfoPtr& worn = player->EquipData().GetEquippedEquipDataByPos(kEquipWeaponPos);
  uint32_t weaponId = GoodsInfo::IsEquip(worn.get()) ? worn->ItemID() : 0;
  const PlayerFashionData& fashion = player->FashionData();
  const FashionType kind = fashion.GetCurWearWeaponFashionType();
  if (fashion.CheckIsWearingFashionByFashionType(kind)) {
    // A fashion id of 0 keeps the equipped weapon.
    if (uint32_t fashionWeapon = fashion.GetWearingWeaponFashion(kind); fashionWeapon != 0) weaponId = fashionWeapon;
  }
  const ResDef::EquipConfig* equip = ItemConfigMgr::Instance().GetEquipCfg(weaponId);
  if (equip == nullptr) return 0;
  const ResDef::WeaponSkillConfig* skill = ItemConfigMgr::Instance().GetWeaponSkillConfig(equip->EquipModelID);
  return skill ? skill->AttackSkillID : 0;
}

uint32_t MysticalGrottoDataMgr::GetMysticalGrottoGiftBuyCount(uint32_t goodId) const {
  for (const net::CSMysticalGrottoGiftEntry& gift : m_listMysticalGrottoGift) {
    if (gift.GoodsID == goodId) return gift.BuyCnt;
  }
  // A gift without a record counts as not bought, so a free one lights the red point during a run.
  return 0;
}

// Presents what the pushes have queued: buffs, then skills, then rewards. Each tip is requested
// without waiting for the one before to close.
void MysticalGrottoDataMgr::ShowGet() {
  if (!TempShowBuff.empty()) {
    MysticalGrottoUIController::ShowBuffTip(TempShowBuff, [] {
      // The queue is emptied in the callback rather than here, so another ShowGet before that
      // would hand over the same buffs again.
      MysticalGrottoDataMgr::Instance().TempShowBuff.clear();
      RaiseTween();
    });
  }
  // isShowSkill holds the choice of the last skill update, so after a full refresh, which ends
  // with false, the skill tip stays closed.
  if (!TempshowSkill.empty() && isShowSkill) {
    if (isReset) {
      // The reset flag suppresses one skill tip and is used up by it, so the next call shows tips
      // as usual.
      isReset = false;
      return;
    }
    MysticalGrottoUIController::ShowSkillTip(TempshowSkill,
                                             [] { MysticalGrottoDataMgr::Instance().TempshowSkill.clear(); });
  }
  ShowBootyAwards();
}

void MysticalGrottoDataMgr::ShowBootyAwards() {
  // The list belongs to the net manager and is only borrowed here; it is cleared in the callback,
  // once the reward display is done with it.
  const std::vector<net::CSBootyAwardItem>& awards = MysticalGrottoNetMgr::Instance().GetTempBootyAwardList();
  if (awards.empty()) return;
  MysticalGrottoUIController::ShowRewards(awards, [] {
    MysticalGrottoNetMgr::Instance().ClearTempBootyAwardList();
    RaiseTween();
  });
}

}  // namespace LumoGame
