/*
 * Sends the equipment and item requests and turns their answers into events on IEquipUI, tips or
 * updated box rates. Most methods fill a message and hand it to Request with a success handler.
 * The two decomposition requests add a refusal handler, while levelling goes through GameClient so
 * that its handler sees failures too. No handler here changes an item; UpStarLvRes only reads the
 * held piece to judge the outcome. The event interface is fetched again for each event and tested
 * for null before use.
 */
#include "GameLogic/growth/equipment/EquipNetMgr.h"

#include <algorithm>

#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/events/IEquipUI.h"
#include "GameLogic/framework/foundation/audio/AudioSys.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/ItemConfigData.h"
#include "GameLogic/framework/player/ItemConfigMgr.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/framework/player/PlayerEquipData.h"
#include "GameLogic/framework/ui/UIManager.h"
#include "GameProto/res/TextDefine.h"

namespace LumoGame {

namespace {

// Error code reported when a request is rejected on the client, before a message is built.
constexpr int32_t kInternalError = 2;

IEquipUI* Ui() { return GameEvent::Get<IEquipUI>(); }

// Takes a reply of whatever type, since its content does not matter; the caller's lambda names the
// concrete type.
void CloseTips(const auto&) {
  if (auto* ui = Ui()) ui->CloseEquipProTipUI();
}

// The wearing sound: the weapon has its own.
void PlayWearSound(uint32_t gid) {
  PlayerData* player = CurPlayerData();
  if (gid == 0 || player == nullptr) return;
  GoodsInfoPtr piece = player->EquipData().GetItemDataByGID(gid, true);
  if (piece == nullptr) return;
  // Position 1 is the lowest worn slot and gets the weapon sound; positions 2 to 6 get the click
  // sound.
  AudioSys::GameMgr().PlayUISoundEffect(piece->EquipPos() < 2 ? SysSoundEquipWeapon : SysSoundEquipClick);
}

}  // namespace

void EquipNetMgr::ItemComboundReq(uint32_t itemId, int32_t cnt, lumo::Callback<void()> onRefused) {
  Request<net::CSItemComposeRes>(net::CSItemComposeReq{.ItemID = itemId, .ItemCnt = cnt},
                                 {this,
                                  [itemId](const net::CSItemComposeRes&) {
                                    // The reply handler uses only the item id captured at the
                                    // call, so the product id is looked up in the compose config.
                                    // Without a recipe no success event is raised, although the
                                    // server accepted the compose.
                                    const auto* recipe = ItemConfigMgr::Instance().GetItemComposCfg(itemId);
                                    if (recipe == nullptr) return;
                                    if (auto* ui = Ui()) ui->OnItemComboundSuccess(itemId, recipe->DstItemID);
                                  }},
                                 true, std::move(onRefused));
}

void EquipNetMgr::ItemDecomposeReq(int32_t itemCnt, uint32_t itemGid) {
  const Reply<net::CSItemDecomposeRes> done(this, [](const net::CSItemDecomposeRes&) {
    if (auto* ui = Ui()) ui->OnEquipDecomposeSuccess();
  });
  // The message field is signed while gids are unsigned here; the cast keeps the bit pattern, so a
  // gid above 2147483647 travels as a negative number.
  const net::CSItemDecomposeReq req{.ItemGID = static_cast<int32_t>(itemGid), .StackCnt = itemCnt};
  Request(req, done, true, {this, &EquipNetMgr::OnDecomposeRefused});
}

void EquipNetMgr::ReqReadEquipItem(int32_t itemGid) {
  // No success handler is passed here, nor for reading all or for the two lock requests, so this
  // class raises no event when they succeed.
  Request<net::CSEquipItemReadRes>(net::CSEquipItemReadReq{.ItemGID = itemGid});
}

void EquipNetMgr::ReqReadAllEquipItem() { Request<net::CSEquipItemAllReadRes>(net::CSEquipItemAllReadReq{}); }

void EquipNetMgr::ClickBoxItemReq(uint32_t itemId) {
  Request<net::CSClickBoxItemRes>(net::CSClickBoxItemReq{.ItemID = itemId}, {this, &EquipNetMgr::ClickBoxItemRes});
}

void EquipNetMgr::ClickBoxItemRes(const net::CSClickBoxItemRes& res) {
  ItemConfigDataMgr::Instance().UpdateItemRandomRateData(res);
}

void EquipNetMgr::WearEquipReq(uint32_t gItemId) {
  Request<net::CSWearEquipRes>(net::CSWearEquipReq{.ItemGID = gItemId}, {this, &EquipNetMgr::WearEquipRes});
  // Runs right after the request is issued and does not wait for the reply, so the sound is also
  // heard when the server then refuses the piece.
  PlayWearSound(gItemId);
}

void EquipNetMgr::WearEquipRes(const net::CSWearEquipRes& res) {
  if (auto* ui = Ui()) ui->CloseEquipProTipUI();
  // A nonzero value means that gems were moved to the bag along with the change, which the player
  // is told by a tip.
  if (res.StoneRmvToBag != 0) UIManager::ShowTipMsg(ResDef::TextDefine::ID_LABEL_EQUIP_AUTO_PUT_STONE_IN_BAG);
}

void EquipNetMgr::UnWearEquipReq(uint32_t gItemId) {
  Request<net::CSUnWearEquipRes>(net::CSUnWearEquipReq{.ItemGID = gItemId},
                                 {this, [](const net::CSUnWearEquipRes& res) { CloseTips(res); }});
}

// Every answer reaches the listeners, a failure with gid 0, so that the forge stops waiting.
void EquipNetMgr::RequestLevelUp(uint32_t upGItemId, bool isTen) {
  // The package is built by hand because LevelUpRes needs the raw result code and message. A
  // handler for successes alone would leave the forge waiting after a failure.
  auto pkg =
      ProtoUtil::BuildCSMsg(net::CSUpEquipLevelReq{.ItemGID = upGItemId, .IsTen = static_cast<uint8_t>(isTen ? 1 : 0)});
  GameClient::Instance().SendCSMsg(pkg, net::CSUpEquipLevelRes::kCmd, CSMsgDelegate(this, &EquipNetMgr::LevelUpRes),
                                   true);
}

void EquipNetMgr::LevelUpRes(int32_t result, net::CSPkg* msg) {
  auto* res = CheckedRecord<net::CSUpEquipLevelRes>(result, msg);
  // The null test must come first, since HasResultError dereferences the record. A success for gid
  // 7 raises (7, true); a missing record or an error result raises (0, false).
  const bool success = res != nullptr && !HasResultError(*res);
  if (auto* ui = Ui()) ui->OnEquipLevelUpResult(success ? res->ItemGID : 0, success);
}

void EquipNetMgr::EquipReforgeReq(uint32_t gItemId) {
  Request<net::CSEquipReforgeRes>(net::CSEquipReforgeReq{.ItemGID = gItemId}, {this, [](const net::CSEquipReforgeRes&) {
                                                                                 if (auto* ui = Ui())
                                                                                   ui->OnEquipReforgeSuccess();
                                                                               }});
}

void EquipNetMgr::EquipInlayReq(uint32_t itemGid, uint32_t stoneGid, uint32_t holeId) {
  Request<net::CSEquipInlayRes>(net::CSEquipInlayReq{.ItemGID = itemGid, .StoneGID = stoneGid, .HoleID = holeId},
                                {this, [](const net::CSEquipInlayRes&) {
                                   if (auto* ui = Ui()) ui->OnEquipInlaySuccess();
                                 }});
}

void EquipNetMgr::EquipRemoveStoneReq(uint32_t gItemId, uint8_t holeId) {
  Request<net::CSEquipRemoveStoneRes>(net::CSEquipRemoveStoneReq{.ItemGID = gItemId, .EquipHoleID = holeId},
                                      {this, [](const net::CSEquipRemoveStoneRes&) {
                                         if (auto* ui = Ui()) ui->OnEquipRemoveSuccess();
                                       }});
}

// The first equipCnt gids travel; more than 64 fail in the packing and reach the reply as an internal error.
// The windows that send it have armed the decomposition effect for the success; anything else disarms it, so
// that the decomposition window goes on redrawing equipment changes.
void EquipNetMgr::EquipDecomposeReq(int32_t equipCnt, std::span<const uint32_t> itemGidList) {
  if (equipCnt < 0) {
    // Nothing is sent for a negative count, so the failure is reported here under the reply's name
    // and the effect is disarmed by a direct call.
    ZavUtil::CheckHaveError(kInternalError, false, net::CSEquipDecomposeRes::kName);
    OnDecomposeRefused();
    return;
  }
  net::CSEquipDecomposeReq req;
  // The negative check above has to precede this cast: -1 would become the largest size_t and
  // select the whole list. A count of 10 with 3 gids sends 3.
  const size_t count = std::min(static_cast<size_t>(equipCnt), itemGidList.size());
  req.EquipList.assign(itemGidList.begin(), itemGidList.begin() + static_cast<std::ptrdiff_t>(count));
  const Reply<net::CSEquipDecomposeRes> done(this, [](const net::CSEquipDecomposeRes&) {
    if (auto* ui = Ui()) ui->OnEquipDecomposeSuccess();
  });
  Request(std::move(req), done, true, {this, &EquipNetMgr::OnDecomposeRefused});
}

// Shared by both decomposition requests as their refusal handler, and by the early exit for a
// negative count.
void EquipNetMgr::OnDecomposeRefused() {
  if (auto* ui = Ui()) ui->SetDecomposeEffectFlag(false);
}

void EquipNetMgr::EquipLockReq(uint32_t itemGid) {
  Request<net::CSEquipLockRes>(net::CSEquipLockReq{.ItemGID = itemGid});
}

void EquipNetMgr::EquipUnLockReq(uint32_t itemGid) {
  Request<net::CSEquipUnLockRes>(net::CSEquipUnLockReq{.ItemGID = itemGid});
}

// First half of a two-step exchange: the reply opens the result window for the piece, then
// EquipDealXiLianReq sends the player's choice as 1 or 0, and its success closes that window.
void EquipNetMgr::EquipXiLianReq(uint32_t itemGid) {
  Request<net::CSEquipXilianRes>(net::CSEquipXilianReq{.ItemGID = itemGid}, {this, &EquipNetMgr::XiLianRes});
}

void EquipNetMgr::XiLianRes(const net::CSEquipXilianRes& res) {
  if (auto* ui = Ui()) ui->ShowXiLianUI(res.ItemGID);
}

void EquipNetMgr::EquipDealXiLianReq(uint32_t itemGid, bool agree) {
  Request<net::CSDealXilianResultRes>(
      net::CSDealXilianResultReq{.ItemGID = itemGid, .Agree = static_cast<uint8_t>(agree ? 1 : 0)},
      {this, [](const net::CSDealXilianResultRes&) {
         if (auto* ui = Ui()) ui->CloseXiLianUI();
       }});
}

void EquipNetMgr::EquipUpStarLvReq(uint32_t itemGid, bool isAuto, uint32_t useItemId) {
  Request<net::CSEquipUpStarLvRes>(
      net::CSEquipUpStarLvReq{
          .ItemGID = itemGid, .UseItemID = useItemId, .IsAuto = static_cast<uint8_t>(isAuto ? 1 : 0)},
      {this, &EquipNetMgr::UpStarLvRes});
}

// A piece the client no longer holds counts as star level 1.
void EquipNetMgr::UpStarLvRes(const net::CSEquipUpStarLvRes& res) {
  uint32_t current = 1;
  if (PlayerData* player = CurPlayerData()) {
    if (GoodsInfoPtr piece = player->EquipData().GetItemDataByGID(res.ItemGID, true)) {
      current = static_cast<uint32_t>(piece->EquipStarLv());
    }
  }
  // Success is judged by comparison: old level 3 against a held level of 4 gives true, 3 against 3
  // gives false. It therefore depends on the held piece already carrying its new level when this
  // reply is handled.
  if (auto* ui = Ui()) ui->UpStarResult(res.OldStarLv < current);
}

}  // namespace LumoGame
