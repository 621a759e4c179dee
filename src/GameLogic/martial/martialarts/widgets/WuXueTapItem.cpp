/*
 * ShowTap gives the tab its type, label and red point, and RefreshTap later compares the page's
 * selection with that stored type to colour the tab. SetTapRed works out the red point from the
 * current player's arts each time it is called, so a caller has to run it again after those arts
 * change.
 */
#include "GameLogic/martial/martialarts/widgets/WuXueTapItem.h"

#include "Engine/render/Color.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/Text.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/FuncOpenMgr.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/framework/player/PlayerWuXueData.h"
#include "GameLogic/framework/ui/sprite/UISpriteHelper.h"

namespace LumoGame {

namespace {
constexpr uint32_t kSelectedLabel = 0x6b4d22;
constexpr uint32_t kOtherLabel = 0xcad8d3;
constexpr const char* kSelectedSprite = "wx_btn_tab";
constexpr const char* kOtherSprite = "wx_btn_tabfloor";
}  // namespace

void WuXueTapItem::ScriptGenerator() {
  Bind(m_textTap, "m_textTap");
  Bind(m_itemActive, "m_itemActive");
  Bind(m_imgTab, "m_imgTab");
}

void WuXueTapItem::ShowTap(WuXueConfigType type) {
  m_wuXueConfigType = type;
  m_textTap->SetText(PlayerWuXueData::GetWuXueTapName(type));
  SetTapRed(type);
}

void WuXueTapItem::SetTapRed(WuXueConfigType type) {
  // With no current player the red point is simply switched off.
  PlayerData* player = CurPlayerData();
  bool red = player != nullptr && player->WuXueData().CheckCanOperateByWuXueType(type);
  // The vault tab waits for its own feature, whatever the arts would allow.
  if (red && type == WuXueConfigType::DianCang) {
    red = FuncOpenMgr::Instance().CheckFuncOpen(ResDef::FuncType::FUNC_TYPE_DIANCANG, false);
  }
  m_itemActive->SetActive(red);
}

void WuXueTapItem::RefreshTap(WuXueConfigType selected) {
  // Until ShowTap has run the stored type is GongFa, so an unfilled tab would light up for that
  // selection.
  const bool chosen = selected == m_wuXueConfigType;
  m_textTap->SetColor(engine::ColorFromRgb(chosen ? kSelectedLabel : kOtherLabel));
  UISpriteHelper::Instance().SetSprite(*m_imgTab, chosen ? kSelectedSprite : kOtherSprite);
}

void WuXueTapItem::OnClick(WuXueConfigType type) {
  // Works on the type passed in, not the stored one, yet changes this tab's own red point; callers
  // should pass the type given to ShowTap.
  PlayerData* player = CurPlayerData();
  if (player == nullptr) return;
  // The flag is cleared before the red point is worked out again, so the check sees the new state.
  player->WuXueData().SetCheckLevelUpRed(type, false);
  SetTapRed(type);
}

}  // namespace LumoGame
