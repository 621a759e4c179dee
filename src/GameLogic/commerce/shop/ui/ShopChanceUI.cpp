/*
 * Fills a window with two title-and-text blocks copied from one template cell. ScriptGenerator
 * fetches the nodes that OnCreate works on, so binding has to come first.
 */
#include "GameLogic/commerce/shop/ui/ShopChanceUI.h"

#include "Engine/scene/Node.h"
#include "Engine/ui/Layout.h"
#include "Engine/ui/RectTransform.h"
#include "Engine/ui/Text.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameProto/res/TextDefine.h"

namespace LumoGame {

using ResDef::TextDefine;

void ShopChanceUIItem::ScriptGenerator() {
  Bind(m_textTitle, "m_textTitle");
  Bind(m_textContent, "m_textContent");
}

void ShopChanceUIItem::SetVal(const std::string& title, const std::string& content) {
  m_textTitle->SetText(title);
  m_textContent->SetText(content);
  // The cell takes its size from the new text now, so the list's own rebuild at the end of
  // OnCreate measures final sizes.
  engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(*rectTransform());
}

void ShopChanceUI::ScriptGenerator() {
  OnClick("m_btnClose", &ShopChanceUI::Close);
  Bind(m_rectItems, "m_rectItems");
  Bind(m_itemChance, "m_itemChance");
}

void ShopChanceUI::OnCreate() {
  // The bound node serves as the pattern for the cells below and would otherwise show as an extra
  // block.
  m_itemChance->SetActive(false);
  SetText("m_textTitle", G::R(TextDefine::ID_LABEL_SHOP_CHANCE_TITLE));
  AdjustIconNum(m_items, 2, &m_rectItems->GetTransform(), m_itemChance);
  m_items[0]->SetVal(G::R(TextDefine::ID_LABEL_SHOP_CHANCE_TITLE1),
                     "  " + G::R(TextDefine::ID_LABEL_SHOP_CHANCE_CONTENT1));
  m_items[1]->SetVal(G::R(TextDefine::ID_LABEL_SHOP_CHANCE_TITLE2),
                     "  " + G::R(TextDefine::ID_LABEL_SHOP_CHANCE_CONTENT2));
  // Runs after both SetVal calls, because the list's size follows from the cells'.
  engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(engine::ui::RectTransform::Of(*m_rectItems));
}

}  // namespace LumoGame
