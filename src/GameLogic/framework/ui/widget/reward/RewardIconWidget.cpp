/*
 * Binds the nodes under "animeNode", fills them, and keeps at most one icon effect on a widget
 * created at first need. CreateEffect makes or reuses the effect, and DestroyEffect gives it back
 * to that widget. The fill methods use most bound pointers unchecked, so ScriptGenerator has to
 * run before them.
 */
#include "GameLogic/framework/ui/widget/reward/RewardIconWidget.h"

#include "Engine/animation/Animator.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/Text.h"
#include "GameLogic/framework/player/ItemConfigMgr.h"
#include "GameLogic/framework/ui/UICommonCfg.h"
#include "GameLogic/framework/ui/effect/UIEffectGo.h"
#include "GameLogic/framework/ui/effect/UIEffectHelper.h"
#include "GameLogic/framework/ui/effect/UIEffectWidget.h"
#include "GameLogic/framework/ui/sprite/UISpriteHelper.h"

namespace LumoGame {

void RewardIconWidget::ScriptGenerator() {
  // The animator and the name are optional, so the code below tests both for null before use.
  BindOptional(m_animator, "animeNode");
  Bind(m_imgQuality, "animeNode/m_imgQuality");
  Bind(m_imgIcon, "animeNode/m_imgIcon");
  Bind(m_goCardType, "animeNode/m_goCardType");
  Bind(m_imgCard, "animeNode/m_goCardType/m_imgCard");
  Bind(m_textNum, "animeNode/m_textNum");
  BindOptional(m_textName, "animeNode/m_textName");
  engine::Node* effectRoot = nullptr;
  Bind(effectRoot, "animeNode/m_tfEffectRoot");
  m_tfEffectRoot = &effectRoot->GetTransform();
}

void RewardIconWidget::OnDestroy() {
  if (m_qualityEffect) {
    UIEffectHelper::DestroyGoUiEffect(m_qualityEffect.Get());
  }
  // The quality effect is destroyed outright, while the icon effect goes back to the widget that
  // made it.
  DestroyEffect();
}

void RewardIconWidget::FillLook(const BootyBaseShowData& showData, const std::string& frame, bool isShowEffect) {
  UICommonCfg::SetSprite(*m_imgQuality, frame);
  m_itemQuality = showData.Quality;
  if (m_textName != nullptr) {
    m_textName->SetText(UICommonCfg::GetColorDesc(showData.ItemName, showData.Quality));
  }
  // Only the icon's node is switched on here; its sprite, like the count, has to be set by the
  // caller.
  m_imgIcon->GetNode().SetActive(true);
  m_goCardType->SetActive(false);
  UICommonCfg::SetSprite(*m_imgCard, showData.Icon);
  StartShowEffect(showData.ItemId, isShowEffect);
}

void RewardIconWidget::SetNumText(const std::string& text) { m_textNum->SetText(text); }

void RewardIconWidget::SetNumActive(bool isActive) { m_textNum->GetNode().SetActive(isActive); }

void RewardIconWidget::ActiveNum(bool isActive) { SetNumActive(isActive); }

void RewardIconWidget::ShowQuality(bool show) { m_imgQuality->GetNode().SetActive(show); }

void RewardIconWidget::SetIconGray(bool gray) {
  UISpriteHelper::SetGray(*m_imgIcon, gray);
  UISpriteHelper::SetGray(*m_imgQuality, gray);
}

void RewardIconWidget::EnableDefaultAni(bool bEnable) {
  if (m_animator != nullptr) {
    m_animator->SetEnabled(bEnable);
  }
}

void RewardIconWidget::StartShowEffect(int32_t itemId, bool showEffect) {
  // This can only hide: an effect already made is switched off when showEffect is false and the
  // item has a goods row. Passing true changes nothing; CreateEffect is what makes an effect
  // appear.
  if (!showEffect && m_goEffect && ItemConfigMgr::Instance().GetGoodsConfig(itemId) != nullptr) {
    m_goEffect->SetActive(false);
  }
}

UIEffectGo* RewardIconWidget::Effect() const { return m_goEffect.Get(); }

void RewardIconWidget::CreateEffect(uint32_t effectId) {
  if (m_effectWidget == nullptr) {
    if (m_tfEffectRoot == nullptr) {
      return;
    }
    m_effectWidget = CreateWidget<UIEffectWidget>(&m_tfEffectRoot->GetNode(), true);
  }
  if (m_effectWidget == nullptr) {
    return;
  }
  // An effect that exists is kept whatever id is passed: after CreateEffect(5), CreateEffect(7)
  // still shows 5 until DestroyEffect is called. If creation returned null, the next call tries
  // again.
  if (!m_goEffect) {
    UIEffectGo* effect = m_effectWidget->CreateUIEffectGo(m_tfEffectRoot, effectId);
    if (effect != nullptr) {
      effect->CheckClipEffect();
    }
    m_goEffect = lumo::Ref<UIEffectGo>(effect);
  }
  m_tfEffectRoot->GetNode().SetActive(true);
  if (m_goEffect) {
    m_goEffect->SetActive(true);
  }
  m_effectWidget->ResetSortingLayer();
}

void RewardIconWidget::ShowHeadFrameEffect(bool show) {
  if (m_tfEffectRoot == nullptr || !m_goEffect) {
    return;
  }
  m_tfEffectRoot->GetNode().SetActive(show);
  m_goEffect->SetActive(show);
}

void RewardIconWidget::DestroyEffect() {
  if (m_effectWidget != nullptr && m_goEffect) {
    m_effectWidget->RecoveryUIEffectGo(m_goEffect.Get());
  }
  // The effect widget stays for reuse; the cleared reference is what lets CreateEffect make a new
  // effect.
  m_goEffect = {};
}

void RewardIconWidget::SetScrollRect(engine::ui::ScrollRect* scrollRect) {
  // The scroll rect is not remembered, so one passed before the first CreateEffect has to be
  // passed again afterwards.
  if (m_effectWidget == nullptr) {
    return;
  }
  if (m_goEffect) {
    m_goEffect->SetActive(true);
  }
  m_effectWidget->SetScrollRect(scrollRect);
  m_effectWidget->ResetSortingLayer();
}

void RewardIconWidget::SetEffectScale(float scale) {
  if (m_tfEffectRoot != nullptr) {
    m_tfEffectRoot->SetLocalScale({scale, scale, scale});
  }
}

void RewardIconWidget::SetCardMark(bool show, const std::string& spriteName) {
  m_goCardType->SetActive(show);
  UICommonCfg::SetSprite(*m_imgCard, spriteName);
}

}  // namespace LumoGame
