/*
 * Draws a difficulty toggle in one of three looks: locked, selected or unselected. OnInit stores
 * the toggle's type, reads the elite lock, then sets the look and the captions. Later
 * RefreshDifficult calls only switch the look, using that stored lock, while GetLockState asks
 * FuncOpenMgr afresh at the moment of the tap.
 */
#include "GameLogic/homeroad/home/level/LevelDifficultToggleItem.h"

#include "Engine/ui/Image.h"
#include "Engine/ui/Text.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/player/FuncOpenMgr.h"
#include "GameLogic/framework/ui/sprite/UISpriteHelper.h"
#include "GameProto/res/FuncOpen.h"
#include "GameProto/res/TextDefine.h"

namespace LumoGame {

using ResDef::TextDefine;

namespace {

bool EliteOpen(bool showTips) {
  return FuncOpenMgr::Instance().CheckFuncOpen(ResDef::FuncType::FUNC_TYPE_LV_ELITE, showTips);
}

}  // namespace

void LevelDifficultToggleItem::ScriptGenerator() {
  Bind(m_goSelectNode, "m_goSelectNode");
  Bind(m_textSelect1, "m_goSelectNode/m_textSelect1");
  Bind(m_textSelect2, "m_goSelectNode/m_textSelect2");
  Bind(m_goNoSelectNode, "m_goNoSelectNode");
  Bind(m_textNoSelect1, "m_goNoSelectNode/m_textNoSelect1");
  Bind(m_textNoSelect2, "m_goNoSelectNode/m_textNoSelect2");
  Bind(m_goLockNode, "m_goLockNode");
  Bind(m_textLock1, "m_goLockNode/m_textLock1");
  Bind(m_textLock2, "m_goLockNode/m_textLock2");
}

void LevelDifficultToggleItem::OnInit(int32_t difficultType, int32_t curDifficultType) {
  m_difficultType = difficultType;
  // Read before RefreshDifficult, which draws from m_isLock. Type 1 skips this and keeps the
  // member's initial false.
  if (difficultType == 2) m_isLock = !EliteOpen(false);
  RefreshDifficult(curDifficultType);
  SetCaptions();
}

void LevelDifficultToggleItem::SetCaptions() {
  // Any other type keeps the template's captions and picture.
  if (m_difficultType != 1 && m_difficultType != 2) return;
  const bool normal = m_difficultType == 1;
  auto& texts = TextConfigMgr::Instance();
  const std::string first = texts.GetText(normal ? TextDefine::LabelId21180108 : TextDefine::LabelId21180110);
  const std::string second = texts.GetText(normal ? TextDefine::LabelId21180109 : TextDefine::LabelId21180111);
  if (auto* image = m_goSelectNode->GetComponent<engine::ui::Image>()) {
    UISpriteHelper::Instance().SetSprite(*image, normal ? "home/gk_btn_gk_green" : "home/gk_btn_gk_purple");
  }
  for (engine::ui::Text* text : {m_textSelect1, m_textNoSelect1, m_textLock1}) text->SetText(first);
  for (engine::ui::Text* text : {m_textSelect2, m_textNoSelect2, m_textLock2}) text->SetText(second);
}

void LevelDifficultToggleItem::RefreshDifficult(int32_t curDifficultType) {
  m_goLockNode->SetActive(m_isLock);
  // Exactly one of the three nodes ends up active. For an open elite toggle (type 2) while
  // difficulty 1 is current, that is m_goNoSelectNode; for a locked one it is m_goLockNode,
  // whatever is current.
  m_goSelectNode->SetActive(!m_isLock && curDifficultType == m_difficultType);
  m_goNoSelectNode->SetActive(!m_isLock && curDifficultType != m_difficultType);
}

bool LevelDifficultToggleItem::GetLockState(bool isTip) const {
  if (m_difficultType == 1) return false;
  if (m_difficultType == 2) return !EliteOpen(isTip);
  // A type that is neither 1 nor 2 counts as locked, so a tap on it goes no further.
  return true;
}

}  // namespace LumoGame
