#pragma once

// Every equipment and item request: wearing, levelling, reforging, re-rolling, gems, stars, decomposition, locks,
// compounding, the "new" marks and box drop rates. The replies change no item: the bag and the worn pieces change
// with the role data the server pushes after a success. A reply shows a refusal as a tip, or raises one event of
// the equipment windows.

#include <cstdint>
#include <span>

#include "GameLogic/framework/core/Singleton.h"
#include "GameLogic/framework/session/NetMgrBase.h"
#include "GameProto/net/Bag.h"
#include "GameProto/net/Equip.h"

namespace LumoGame {

class EquipNetMgr : public Singleton<EquipNetMgr>, public NetMgrBase {
 public:
  // `onRefused` runs when the server refuses the compose.
  void ItemComboundReq(uint32_t itemId, int32_t cnt, lumo::Callback<void()> onRefused = {});
  void ItemDecomposeReq(int32_t itemCnt, uint32_t itemGid);
  void ReqReadEquipItem(int32_t itemGid);
  void ReqReadAllEquipItem();
  void ClickBoxItemReq(uint32_t itemId);
  void WearEquipReq(uint32_t gItemId);
  void UnWearEquipReq(uint32_t gItemId);
  void RequestLevelUp(uint32_t upGItemId, bool isTen);
  void EquipReforgeReq(uint32_t gItemId);
  void EquipInlayReq(uint32_t itemGid, uint32_t stoneGid, uint32_t holeId);
  void EquipRemoveStoneReq(uint32_t gItemId, uint8_t holeId);
  // At most 64 pieces: a longer list or a negative count does not leave, and the reply reports the failure.
  void EquipDecomposeReq(int32_t equipCnt, std::span<const uint32_t> itemGidList);
  void EquipLockReq(uint32_t itemGid);
  void EquipUnLockReq(uint32_t itemGid);
  void EquipXiLianReq(uint32_t itemGid);
  void EquipDealXiLianReq(uint32_t itemGid, bool agree);
  void EquipUpStarLvReq(uint32_t itemGid, bool isAuto, uint32_t useItemId);

 private:
  void WearEquipRes(const net::CSWearEquipRes& res);
  void LevelUpRes(int32_t result, net::CSPkg* msg);
  void ClickBoxItemRes(const net::CSClickBoxItemRes& res);
  void XiLianRes(const net::CSEquipXilianRes& res);
  void UpStarLvRes(const net::CSEquipUpStarLvRes& res);
  // A decomposition that was not carried out disarms the effect its window armed for the success.
  void OnDecomposeRefused();
};

}  // namespace LumoGame
