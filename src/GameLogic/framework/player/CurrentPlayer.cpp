#include "GameLogic/framework/player/CurrentPlayer.h"

#include <memory>

#include "GameLogic/framework/events/IActorLogicEvent.h"
#include "GameLogic/framework/events/IFashionUI.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/framework/player/PlayerEquipData.h"
#include "GameLogic/framework/player/PlayerFashionData.h"
#include "GameProto/net/Account.h"

namespace LumoGame {

namespace {

// The data center creates the model at the first role login, passes every role-data record to ApplyRoleData and
// drops the model after the modules' logout.
std::unique_ptr<PlayerData>& Holder() {
  static std::unique_ptr<PlayerData> current;
  return current;
}

}  // namespace

PlayerData* CurPlayerData() { return Holder().get(); }

PlayerData& CreateCurPlayerData() {
  if (!Holder()) Holder() = std::make_unique<PlayerData>();
  return *Holder();
}

void DropCurPlayerData() { Holder().reset(); }

void ApplyRoleData(const net::CSRoleData& roleData, bool isDirty) {
  PlayerData* player = CurPlayerData();
  if (!player) return;
  if (roleData.BaseData) player->UpdateRoleBaseData(*roleData.BaseData, isDirty);
  if (roleData.BagData) player->UpdateBagItemData(*roleData.BagData);
  if (roleData.EquipData) player->UpdataEquipData(*roleData.EquipData);
  if (roleData.LevelData) player->UpdataLevelData(*roleData.LevelData);
  // The box-purchase block goes to ShopDataMgr and the idle-reward block to GuaJiDataMgr
  // (DataCenterSys::ProcessRoleData).
  if (roleData.AttrData) player->SetAttrData(*roleData.AttrData);
  if (roleData.KvAttrData) {
    player->UpdateAttrData(*roleData.KvAttrData);
    player->UpdateShowAttrData(*roleData.KvAttrData);
  }
  if (roleData.FashionData) {
    player->FashionData().UpdateFashionData(*roleData.FashionData);
    if (auto* ui = GameEvent::Get<IFashionUI>()) ui->UpdateFashionData();
  }
  if (roleData.BagData || roleData.EquipData) {
    if (auto* actor = GameEvent::Get<IActorLogicEvent>()) actor->OnMainPlayerEquipChange();
  }
}

int32_t CurrentPlayerBodyType() {
  const PlayerData* player = CurPlayerData();
  return player ? player->BodyType : 1;
}

int32_t CurrentPlayerLevel() {
  const PlayerData* player = CurPlayerData();
  return player ? static_cast<int32_t>(player->Level()) : 0;
}

uint32_t CurrentPlayerHeldNum(uint32_t itemId, uint32_t otherwise) {
  const PlayerData* player = CurPlayerData();
  return player ? player->GetHeldNum(itemId) : otherwise;
}

PlayerEquipData* CurrentPlayerEquipData() {
  PlayerData* player = CurPlayerData();
  return player ? &player->EquipData() : nullptr;
}

}  // namespace LumoGame
