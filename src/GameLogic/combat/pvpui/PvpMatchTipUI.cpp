/*
 * Drives a small window whose one node slides sideways on a button press. m_isShow is the state
 * behind it all: a click flips it, and it picks the slide target, the button icon and whether the
 * time text is refreshed. Init uses the bound nodes, so it has to run after ScriptGenerator.
 */
#include "GameLogic/combat/pvpui/PvpMatchTipUI.h"

#include "Engine/tween/Tween.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/RectTransform.h"
#include "Engine/ui/Text.h"
#include "GameLogic/combat/battle/pvp/PvpNetMsgMgr.h"
#include "GameLogic/combat/battle/pvp/PvpSys.h"
#include "GameLogic/framework/core/TimeUtil.h"
#include "GameLogic/framework/ui/sprite/UISpriteHelper.h"

namespace LumoGame {

namespace {
constexpr const char* kIconHidden = "zb_icon_zhanji";
constexpr const char* kIconShown = "zb_img_yincang";
constexpr float kSlideSeconds = 0.15f;
}  // namespace

void PvpMatchTipUI::ScriptGenerator() {
  Bind(m_tfMatchingNode, "m_tfMatchingNode");
  Bind(m_textPvpMatchTime, "m_tfMatchingNode/bg/m_textPvpMatchTime");
  Bind(m_imgBtnState, "m_tfMatchingNode/m_btnShowState/m_imgBtnState");
  OnClick("m_tfMatchingNode/bg/m_btnCancelMatch", &PvpMatchTipUI::OnCancelClick);
  OnClick("m_tfMatchingNode/m_btnShowState", &PvpMatchTipUI::OnShowStateClick);
}

// Returns the tip to its closed state, so the time text stays still until the first press of the
// state button.
void PvpMatchTipUI::Init() {
  m_isShow = false;
  if (auto* rect = m_tfMatchingNode->GetComponent<engine::ui::RectTransform>()) rect->SetAnchoredPosition({0, 0});
  UISpriteHelper::Instance().SetSprite(*m_imgBtnState, kIconHidden);
}

void PvpMatchTipUI::OnShowStateClick() {
  m_isShow = !m_isShow;
  // The flag is flipped first, so it names the target: the first press after Init slides to x 155,
  // the next to x 320.
  KeepTween(engine::Tween::MoveLocal(*m_tfMatchingNode, {m_isShow ? kShownX : kHiddenX, 0, 0}, kSlideSeconds).Id());
  UISpriteHelper::Instance().SetSprite(*m_imgBtnState, m_isShow ? kIconShown : kIconHidden);
}

void PvpMatchTipUI::OnCancelClick() {
  // Closes at once after sending the request, without waiting for an answer.
  PvpNetMsgMgr::Instance().PvpCancelMatchReq();
  Close();
}

// The time keeps its last text while the node is tucked away or nothing has been counted yet.
void PvpMatchTipUI::OnUpdate() {
  const PvpSys& pvp = PvpSys::Instance();
  if (!m_isShow || !pvp.IsMatching() || pvp.GetPvpMatchAddTime() <= 0) return;
  m_textPvpMatchTime->SetText(TimeUtil::GetFormatTime(pvp.GetPvpMatchAddTime(), FormatTimeType::MinSecType, " : "));
}

}  // namespace LumoGame
