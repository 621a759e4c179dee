/*
 * Keeps the state of the role's pets and answers questions about it. Reset builds one blank state
 * per pet of the base table and empties both battle cards; the pet push fills these states in
 * through Update, and the card reply changes only the cards through UpdateBattleList. Both hand
 * the two card pets on to the current player's data when there is one. The red point and catch
 * checks keep no results: they are worked out at each call from the states, the cards, the free
 * flags and the items held.
 */
#include "GameLogic/growth/pet/ChongWuDataMgr.h"

#include <algorithm>

#include "GameLogic/commerce/shop/ShopConfigMgr.h"
#include "GameLogic/framework/events/IChongWuUI.h"
#include "GameLogic/framework/player/ActorHelper.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/FuncOpenMgr.h"
#include "GameLogic/framework/player/ItemConfigMgr.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/growth/pet/ChongWuConfigMgr.h"
#include "GameProto/res/BuyBox.h"
#include "GameProto/res/FuncOpen.h"
#include "GameProto/res/Goods.h"

namespace LumoGame {

namespace {

constexpr int32_t kGoodsFuncPetDebris = 9;  // GOODS_FUNCTYPE_PET_SUIPIAN

// Listeners read the manager again when this event arrives, so it is raised after the states and
// cards are in place.
void RaisePetDataUpdate() {
  if (auto* ui = GameEvent::Get<IChongWuUI>()) ui->ChongWuDatasUpdate();
}

}  // namespace

// The free-catch flags go too: they light the catch dots, which must not show for the next role.
void ChongWuDataMgr::OnRoleLogout() {
  mineSelectBattlePetID = 0;
  m_notifyPetData.reset();
  m_petBattleRes.reset();
  m_isOneFree = false;
  m_isTenFree = false;
  Reset();
}

// m_allPetInfos and m_petOrder are filled together and hold the same IDs, which is why the loops
// over m_petOrder may use at() without a check. The old states leave the map here, so a raw
// pointer got earlier from GetChongWuInfo must not be kept across this call.
void ChongWuDataMgr::Reset() {
  m_allPetInfos.clear();
  m_petOrder.clear();
  m_battlePetList.clear();
  for (const ResDef::PetBaseConfig& row : ChongWuConfigMgr::Instance().PetBaseConfigs()) {
    // The first row of a pet ID wins; without this check a repeated ID would stand twice in
    // m_petOrder and the pet would be listed twice.
    if (m_allPetInfos.contains(row.PetID)) continue;
    m_allPetInfos.emplace(row.PetID, std::make_shared<ChongWuInfo>(row.PetID));
    m_petOrder.push_back(row.PetID);
  }
  SetCards(0, 0);
}

// Keeps the list at exactly two entries, left first, so that a card's enum value is also its
// index.
void ChongWuDataMgr::SetCards(uint32_t left, uint32_t right) {
  m_battlePetList.clear();
  m_battlePetList.emplace_back(static_cast<int32_t>(ChongWuCard::Left), left);
  m_battlePetList.emplace_back(static_cast<int32_t>(ChongWuCard::Right), right);
}

void ChongWuDataMgr::Update(const net::CSNotifyPetData& push) {
  m_notifyPetData = push;
  // A whole push starts from blank states, so a pet missing from PetList ends up without data. Any
  // other push leaves the cards alone and merges its entries into the states at hand.
  if (push.IsAll == 1) {
    Reset();
    SetCards(push.BattleList[0], push.BattleList[1]);
    if (PlayerData* player = CurPlayerData()) player->SetFightPetGID(push.BattleList[0], push.BattleList[1]);
  }
  for (const net::CSPetEntry& entry : push.PetList) {
    // An entry whose pet is not in the base table is passed over.
    if (ChongWuInfo* info = GetChongWuInfo(entry.PetID)) info->Update(entry);
  }
  RaisePetDataUpdate();
}

void ChongWuDataMgr::UpdateBattleList(const net::CSPetBattleRes& res) {
  m_petBattleRes = res;
  // Only the low 32 bits of each battle entry are kept as the pet's ID. Unlike Update, this method
  // raises no pet data event.
  const auto left = static_cast<uint32_t>(res.BattleList[0] & 0xFFFFFFFFu);
  const auto right = static_cast<uint32_t>(res.BattleList[1] & 0xFFFFFFFFu);
  SetCards(left, right);
  if (PlayerData* player = CurPlayerData()) player->SetFightPetGID(left, right);
}

std::vector<ChongWuInfoPtr> ChongWuDataMgr::GetAllChongWuInfos() const {
  std::vector<ChongWuInfoPtr> all;
  for (uint32_t id : m_petOrder) all.push_back(m_allPetInfos.at(id));
  return all;
}

std::vector<ChongWuInfoPtr> ChongWuDataMgr::GetActiveList() const {
  std::vector<ChongWuInfoPtr> owned;
  for (uint32_t id : m_petOrder) {
    const ChongWuInfoPtr& info = m_allPetInfos.at(id);
    if (info->IsActive()) owned.push_back(info);
  }
  return owned;
}

ChongWuInfo* ChongWuDataMgr::GetChongWuInfo(uint32_t petId) const {
  auto found = m_allPetInfos.find(petId);
  return found == m_allPetInfos.end() ? nullptr : found->second.get();
}

// Asking for pet 0 gives true while a card is empty, since an empty card holds 0.
bool ChongWuDataMgr::IsFightByPetID(uint32_t petId) const {
  if (m_battlePetList.size() < 2) return false;
  return m_battlePetList[0].GetID() == petId || m_battlePetList[1].GetID() == petId;
}

bool ChongWuDataMgr::CheckFightByPetIDAndSlot(uint32_t petId, uint32_t slot) const {
  if (m_battlePetList.size() < 2 || slot > 1) return false;
  return m_battlePetList[slot].GetID() == petId;
}

bool ChongWuDataMgr::CheckIsActive(uint32_t petId) const {
  // ID 0 counts as owned; CheckShowCatchResultNum relies on this to drop goods that name no pet.
  if (petId == 0) return true;
  const ChongWuInfo* info = GetChongWuInfo(petId);
  return info != nullptr && info->IsActive();
}

// An empty card lights when some owned pet stands on neither card.
bool ChongWuDataMgr::CheckShowBattleRed(ChongWuCard card) const {
  if (card == ChongWuCard::Right && !FuncOpenMgr::IsOpen(ResDef::FuncType::FUNC_TYPE_PET_SECOND_POS)) return false;
  const size_t index = static_cast<size_t>(card);
  // Only an empty card can light. With pets 3 and 5 owned and 3 on the left, the empty right card
  // lights for 5; with 3 alone it stays dark.
  if (index >= m_battlePetList.size() || m_battlePetList[index].GetID() != 0) return false;
  const auto owned = GetActiveList();
  return std::any_of(owned.begin(), owned.end(),
                     [this](const ChongWuInfoPtr& info) { return !IsFightByPetID(info->PetID()); });
}

bool ChongWuDataMgr::CheckFightTag() const {
  for (uint32_t id : m_petOrder) {
    if (m_allPetInfos.at(id)->CheckCanDevelop()) return true;
  }
  return CheckShowBattleRed(ChongWuCard::Left) || CheckShowBattleRed(ChongWuCard::Right);
}

const ResDef::BuyBoxConfig* ChongWuDataMgr::CatchBox(uint8_t boxType) {
  const PlayerData* player = CurPlayerData();
  if (player == nullptr) return nullptr;
  // The first box of the type in the list for the role's level is taken.
  for (const ResDef::BuyBoxConfig* box :
       ShopConfigMgr::Instance().GetAllBoxConfigsByLv(static_cast<int32_t>(player->Level()))) {
    if (box->BoxType == boxType) return box;
  }
  return nullptr;
}

// Without a box of the type for the role's level no catch is possible.
bool ChongWuDataMgr::CheckCanCatch(bool free, uint8_t boxType) {
  if (free) return true;
  const ResDef::BuyBoxConfig* box = CatchBox(boxType);
  // A cost of zero or less counts as no catch, and testing it first keeps the cast to unsigned
  // from turning a negative cost into a huge one.
  return box != nullptr && box->CostItemCount > 0 &&
         ActorHelper::GetItemNum(static_cast<uint32_t>(box->CostItemID)) >= static_cast<uint32_t>(box->CostItemCount);
}

bool ChongWuDataMgr::CheckCanCatchOne() const { return CheckCanCatch(m_isOneFree, kOneCatchBox); }

bool ChongWuDataMgr::CheckCanCatchTen() const { return CheckCanCatch(m_isTenFree, kTenCatchBox); }

void ChongWuDataMgr::CheckShowCatchResultNum(const net::CSBootyAwardList& rewards) const {
  net::CSBootyAwardList fresh;
  for (const net::CSBootyAwardItem& item : rewards.AwardItem) {
    const ResDef::GoodsConfig* goods = ItemConfigMgr::Instance().GetGoodsConfig(item.AwardItemID);
    if (goods == nullptr || goods->Func.FuncValue == kGoodsFuncPetDebris) continue;
    // Ownership is read from the present states. A caught pet that a push has already made active
    // is dropped here, so the call has to come before that push is applied.
    if (CheckIsActive(static_cast<uint32_t>(goods->Func.ArrFuncParam[0]))) continue;
    const bool listed =
        std::any_of(fresh.AwardItem.begin(), fresh.AwardItem.end(),
                    [&](const net::CSBootyAwardItem& kept) { return kept.AwardItemID == item.AwardItemID; });
    if (listed) continue;
    net::CSBootyAwardItem one{};
    one.AwardItemType = item.AwardItemType;
    one.AwardItemID = item.AwardItemID;
    // The count is fixed at 1 and repeats are skipped: a catch of goods 11, 11 and 12, all new
    // pets, shows two entries and passes 2 as the number.
    one.AwardItemCnt = 1;
    fresh.AwardItem.push_back(one);
  }
  if (fresh.AwardItem.empty()) return;
  if (auto* ui = GameEvent::Get<IChongWuUI>())
    ui->ShowChongWuCatchUI(fresh, static_cast<int32_t>(fresh.AwardItem.size()));
}

}  // namespace LumoGame
