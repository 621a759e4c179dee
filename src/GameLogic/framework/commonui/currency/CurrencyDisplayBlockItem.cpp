/*
 * Draws one entry of a currency bar and passes its taps on. ScriptGenerator binds the nodes and
 * records the bar's full width, so it has to run before InitUI or a setter touches them. InitUI
 * then picks by type which nodes are visible and whether a click handler is attached, and the
 * setters only change what those nodes show. A tap reaches the owner's callback with the type that
 * the latest InitUI stored.
 */
#include "GameLogic/framework/commonui/currency/CurrencyDisplayBlockItem.h"

#include <algorithm>

#include "Engine/ui/Image.h"
#include "Engine/ui/RectTransform.h"
#include "Engine/ui/Selectable.h"
#include "Engine/ui/Text.h"
#include "GameLogic/commerce/shop/ui/ShopUIController.h"
#include "GameLogic/commerce/welfare/WelfareDataMgr.h"
#include "GameLogic/framework/ui/UICommonCfg.h"

namespace LumoGame {
namespace {

// The union of the buy types (2 to 4) and the tip types (5 to 7, 12 to 14); level and types 8 to
// 11 get no click handler.
bool TapsType(TopDisplayItemType type) {
  auto t = static_cast<int32_t>(type);
  return (t >= 2 && t <= 7) || (t >= 12 && t <= 14);
}

}  // namespace

void CurrencyDisplayBlockItem::ScriptGenerator() {
  Bind(m_imgBkg, "m_imgBkg");
  Bind(m_imgProgress, "m_imgProgress");
  Bind(m_textVal, "m_textVal");
  Bind(m_imgIcon, "m_imgIcon");
  Bind(m_imgCanBuy, "m_imgIcon/m_imgCanBuy");
  m_goCanBuy = &m_imgCanBuy->GetNode();
  Bind(m_textIcon, "m_imgIcon/m_textIcon");
  BindOptional(m_tfRedNode, "m_tfRedNode");
  // Read before SetProgress ever resizes the bar, because this width stands for 100 percent from
  // then on.
  m_progressMaxWidth = m_imgProgress->GetNode().GetComponent<engine::ui::RectTransform>()->SizeDelta().x;
}

void CurrencyDisplayBlockItem::InitUI(TopDisplayItemType type) {
  m_type = type;
  // A shielded charge entrance hides the mark and takes no taps; so does a login world that hides the shop.
  if (TapsType(type) && !WelfareDataMgr::IsShieldCharge() && ShopUIController::CanShowShop()) {
    m_goCanBuy->SetActive(true);
    // InitUI may run again on the same entry, and the flag keeps the click handler from being
    // attached twice.
    if (!m_tapBound) {
      auto* button = &gameObject()->GetOrAddComponent<engine::ui::Button>();
      OnClick(*button, lumo::Callback<void()>(this, &CurrencyDisplayBlockItem::OnTap));
      m_tapBound = true;
    }
  } else {
    m_goCanBuy->SetActive(false);
  }
  bool isExp = type == TopDisplayItemType::TOP_DIS_ITEM_TYPE_EXP;
  m_imgProgress->GetNode().SetActive(isExp || type == TopDisplayItemType::TOP_DIS_ITEM_TYPE_STMA);
  m_textVal->GetNode().SetActive(!isExp);
  m_textIcon->GetNode().SetActive(isExp);
  // Has to come after the branch above, which switched the mark on for tip types too.
  if (IsCanShowTipType(type)) {
    m_goCanBuy->SetActive(false);  // these tap for a tip, not to buy
  }
}

void CurrencyDisplayBlockItem::OnTap() {
  if (m_clickCB) {
    m_clickCB(m_type);
  }
}

void CurrencyDisplayBlockItem::SetIcon(const std::string& spriteName) {
  UICommonCfg::SetSprite(*m_imgIcon, spriteName);
}

void CurrencyDisplayBlockItem::SetIconText(const std::string& text) { m_textIcon->SetText(text); }

void CurrencyDisplayBlockItem::SetVal(const std::string& text) { m_textVal->SetText(text); }

// The bar is resized, not filled: 30 of 120 gives a quarter of the full width, and 150 of 120 is
// held at the full width. A zero maximum gives an empty bar instead of a division by zero.
void CurrencyDisplayBlockItem::SetProgress(float val, float maxVal) {
  float fill = maxVal == 0 ? 0.0f : std::clamp(val / maxVal, 0.0f, 1.0f);
  auto* rect = m_imgProgress->GetNode().GetComponent<engine::ui::RectTransform>();
  rect->SetSizeDelta({fill * m_progressMaxWidth, rect->SizeDelta().y});
}

void CurrencyDisplayBlockItem::ShowRedNode(bool show) {
  if (m_tfRedNode != nullptr) {
    m_tfRedNode->SetActive(show);
  }
}

void CurrencyDisplayBlockItem::SetCanBuy(bool canBuy) { m_goCanBuy->SetActive(canBuy); }

bool CurrencyDisplayBlockItem::IsCanBuyType(TopDisplayItemType type) {
  auto t = static_cast<int32_t>(type);
  return t >= 2 && t <= 4;
}

bool CurrencyDisplayBlockItem::IsCanShowTipType(TopDisplayItemType type) {
  auto t = static_cast<int32_t>(type);
  return (t >= 5 && t <= 7) || (t >= 12 && t <= 14);
}

}  // namespace LumoGame
