/*
 * Shows one way to get an item and acts on a tap. Init stores the way and the item id and binds
 * the tap; OnItemClick later reads both back, checks that the feature is open, and either jumps to
 * a window or opens the quick purchase.
 */
#include "GameLogic/framework/player/property/GeGoodsWayItem.h"

#include <vector>

#include "Engine/ui/Image.h"
#include "Engine/ui/Text.h"
#include "GameLogic/commerce/shop/ShopDataMgr.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/events/IShopUI.h"
#include "GameLogic/framework/player/FuncOpenMgr.h"
#include "GameLogic/framework/ui/UICommonCfg.h"
#include "GameLogic/framework/ui/UIJumpMsg.h"
#include "GameLogic/framework/ui/UISys.h"
#include "GameProto/res/Goods.h"

namespace LumoGame {

void GeGoodsWayItem::ScriptGenerator() {
  Bind(m_imgIcon, "Image/m_imgIcon");
  Bind(m_textWay, "m_textWay");
}

void GeGoodsWayItem::Init(const ResDef::GetGoodsWayConfig* way, uint32_t itemId) {
  m_itemId = itemId;
  // Stored before the null test on purpose of order: a reused row given a null way keeps its old
  // icon, text and click handler, but OnItemClick then finds no way and does nothing.
  m_goodsWayConfig = way;
  if (way == nullptr) return;
  UICommonCfg::SetSprite(*m_imgIcon, way->Icon, false);
  m_textWay->SetText(way->WayName);
  BindClickEvent([](GeGoodsWayItem& item) { item.OnItemClick(); });
}

void GeGoodsWayItem::OnItemClick() {
  if (m_goodsWayConfig == nullptr) return;
  // FuncID gates both kinds of way, so a closed feature stops the tap before the event type is
  // looked at.
  if (!FuncOpenMgr::Instance().CheckFuncOpenUint(static_cast<uint32_t>(m_goodsWayConfig->FuncID), true)) return;
  switch (static_cast<GetGoodsWayEventType>(m_goodsWayConfig->EventType)) {
    case GetGoodsWayEventType::OpenPanel: {
      const auto& params = m_goodsWayConfig->ParameterList;
      // The table's parameters are copied in their order into the vector JumpUI takes; which
      // window opens depends on them alone.
      UIJumpMsg::Instance().JumpUI(std::vector<uint32_t>(params.begin(), params.end()));
      break;
    }
    case GetGoodsWayEventType::QuickBuy:
      // Without a quick-buy entry nothing happens.
      if (const QuickBuyItemData* entry = ShopDataMgr::Instance().GetQuickBuyItemData(m_itemId)) {
        if (auto* shop = GameEvent::Get<IShopUI>()) {
          shop->ShowShopNewBuyGoddsUIById(static_cast<int32_t>(m_itemId), static_cast<int32_t>(entry->m_limitCnt), 1);
        }
        // Closes the tips by window name, so this string must follow a rename of that window. It
        // runs whenever an entry exists, whether or not an IShopUI was found.
        UISys::Mgr().CloseWindow("EquipPropertyTipsUI");
      }
      break;
    default:
      break;
  }
}

}  // namespace LumoGame
