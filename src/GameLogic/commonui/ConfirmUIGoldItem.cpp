#include "GameLogic/commonui/ConfirmUIGoldItem.h"

#include "Engine/ui/Image.h"
#include "Engine/ui/Layout.h"
#include "Engine/ui/Text.h"
#include "GameLogic/ui/UICommonCfg.h"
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
  // TODO(login): the name is that of the goods row of the item standing for gold
  // (ItemConfigMgr::GetItemIdByCurrencyType(CURRENCY_GOLD), GetGoodsConfig); the template's stays until then.
  m_textTitle->SetText(data.Name);
  if (!data.Icon.empty()) {
    UICommonCfg::SetSprite(*m_imgIcon, data.Icon);
  }
}

}  // namespace LumoGame
