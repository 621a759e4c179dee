/*
 * Shows progress by resizing a bar in proportion to the width it had when it was bound, and swaps
 * the sprites of star icons by name. Binding has to come before the first value, because the full
 * width is taken then. The progress label is optional, and the star items ignore a sprite when
 * their own object has no image.
 */
#include "GameLogic/framework/ui/widget/ProgressBarUI.h"

#include "Engine/ui/Image.h"
#include "Engine/ui/RectTransform.h"
#include "Engine/ui/Text.h"
#include "GameLogic/framework/ui/UICommonCfg.h"
#include "GameLogic/framework/ui/effect/UIEffectGo.h"
#include "GameLogic/framework/ui/effect/UIEffectSortingLayer.h"
#include "GameLogic/framework/ui/sprite/UISpriteHelper.h"
#include "GameLogic/framework/ui/widget/ZavImage.h"
#include "Support/Format.h"

namespace LumoGame {

void ProgressBarUI::ScriptGenerator() {
  Bind(m_rectProgress, "m_rectProgress");
  BindOptional(m_textProgress, "m_textProgress");
}

void ProgressBarUI::BindMemberProperty() {
  if (m_textProgress != nullptr) m_goTextProgress = &m_textProgress->GetNode();
  m_maxWidth = m_rectProgress->Size().x;
}

void ProgressBarUI::SetVale(int64_t curVal, int64_t maxVal) {
  if (m_textProgress != nullptr) m_textProgress->SetText(lumo::Format("{0}/{1}", curVal, maxVal));
  // The label above has already shown the real maximum. A maximum of 0 turns any other value into
  // a full bar, and 0 of 0 gives width 0 without dividing. Otherwise 30 of 120 on a bar 200 wide
  // gives 50.
  if (maxVal == 0) maxVal = curVal;
  float width = maxVal == 0 ? 0 : static_cast<float>(curVal) / static_cast<float>(maxVal) * m_maxWidth;
  m_rectProgress->SetSizeWithCurrentAnchors(engine::ui::Axis::Horizontal, width);
}

void StarItem::BindMemberProperty() {
  m_tfEffect = Lookup("m_tfEffect");
  m_imgStar = gameObject()->GetComponent<ZavImage>();
  if (m_tfEffect != nullptr) m_curEffectSortingLayer = m_tfEffect->GetComponentInChildren<UIEffectSortingLayer>(true);
}

void StarItem::SetSprite(const std::string& spriteName, bool nativeSize) {
  if (m_imgStar == nullptr) return;
  UICommonCfg::SetSprite(*m_imgStar, spriteName, false);
  if (nativeSize) m_imgStar->SetNativeSize();
}

void StarItem::HideCurStarEffect() {
  if (m_goEffectCur != nullptr) m_goEffectCur->SetActive(false);
}

void StarItem::OnDestroy() {
  if (m_goEffectCur != nullptr) DestroyUIEffect(m_goEffectCur);
  // Clearing the pointer keeps a later HideCurStarEffect from reaching the destroyed effect.
  m_goEffectCur = nullptr;
}

void StarItemTemp::BindMemberProperty() { m_imgStar = gameObject()->GetComponent<engine::ui::Image>(); }

void StarItemTemp::SetSprite(const std::string& spriteName) {
  if (m_imgStar != nullptr) UISpriteHelper::Instance().SetSprite(*m_imgStar, spriteName);
}

}  // namespace LumoGame
