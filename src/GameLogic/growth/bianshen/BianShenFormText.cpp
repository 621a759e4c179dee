/*
 * Builds two small strings for the form pages from the held item count and the goods table,
 * reading both afresh on each call.
 */
#include "GameLogic/growth/bianshen/BianShenFormText.h"

#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/player/ActorHelper.h"
#include "GameLogic/framework/player/ItemConfigMgr.h"
#include "GameProto/res/Goods.h"

namespace LumoGame {

using ResDef::TextDefine;

std::string HeldOfNeeded(uint32_t itemId, uint32_t need) {
  const uint32_t held = ActorHelper::GetItemNum(itemId);
  // Holding exactly the needed count is enough: 5 of 5 picks the first text, 4 of 5 the second.
  return G::R(
      held >= need ? TextDefine::ID_LABEL_WUXUE_ITEM_ENOUGH_RGB : TextDefine::ID_LABEL_WUXUE_ITEM_NOT_ENOUGH_RGB, held,
      need);
}

std::string GoodsName(uint32_t itemId) {
  const ResDef::GoodsConfig* goods = ItemConfigMgr::Instance().GetGoodsConfig(static_cast<int32_t>(itemId));
  return goods == nullptr ? std::string() : goods->Name;
}

}  // namespace LumoGame
