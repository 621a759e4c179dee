/*
 * Fills a widget with one gold pack: its amount, the name of the gold item, the pack's own title
 * and its icon. ScriptGenerator must have bound the fields before UpdateUI writes to them.
 */
#include "GameLogic/framework/commonui/ConfirmUIGoldItem.h"

#include "Engine/ui/Image.h"
#include "Engine/ui/Layout.h"
#include "Engine/ui/RectTransform.h"
#include "Engine/ui/Text.h"
#include "GameLogic/framework/player/ItemConfigMgr.h"
#include "GameLogic/framework/ui/UICommonCfg.h"
#include "GameProto/res/Currency.h"
#include "GameProto/res/Goods.h"
#include "Support/Format.h"

namespace LumoGame {

void ConfirmUIGoldItem::ScriptGenerator() {
  Bind(m_imgIcon, "m_imgIcon");
  Bind(m_rectLayout, "m_rectLayout");
  Bind(m_textName, "m_rectLayout/m_textName");
  Bind(m_textNum, "m_rectLayout/m_textNum");
  Bind(m_textTitle, "m_textTitle");
}

void ConfirmUIGoldItem::UpdateUI(const ResDef::ShopGoldConfig& data) {
  m_textNum->SetText(lumo::Format("x{0}", data.ItemCount));
  // The name comes from the goods row of the gold currency, not from the pack; without such a row
  // the label keeps its earlier text.
  uint32_t goldItem =
      ItemConfigMgr::Instance().GetItemIdByCurrencyType(static_cast<uint32_t>(ResDef::CurrencyType::CURRENCY_GOLD));
  if (const ResDef::GoodsConfig* goods = ItemConfigMgr::Instance().GetGoodsConfig(static_cast<int32_t>(goldItem))) {
    m_textName->SetText(goods->Name);
  }
  m_textTitle->SetText(data.Name);
  // Rebuilt after both texts inside the row are set, so that the layout uses their new contents.
  engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(engine::ui::RectTransform::Of(*m_rectLayout));
  if (!data.Icon.empty()) {
    UICommonCfg::SetSprite(*m_imgIcon, data.Icon);
  }
}

}  // namespace LumoGame
