#include "GameLogic/martial/wuguan/battle/WuGuanZhengBaWaveItem.h"

#include "Engine/scene/Node.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/Text.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/ui/UICommonCfg.h"
#include "GameLogic/martial/wuguan/WuGuanDataMgr.h"
#include "GameProto/res/MartialHall.h"
#include "GameProto/res/TextDefine.h"

namespace LumoGame {

void WuGuanZhengBaWaveItem::ScriptGenerator() {
  BindOptional(m_imgLine, "m_imgLine");
  BindOptional(m_imgBg, "m_imgBg");
  BindOptional(m_imgIcon, "m_imgIcon");
  BindOptional(m_goWin, "m_goWin");
  BindOptional(m_goCurrent, "m_goCurrent");
  BindOptional(m_textWave, "m_textWave");
  if (m_imgLine != nullptr) m_imgLine->GetNode().SetActive(false);
  if (m_goWin != nullptr) m_goWin->SetActive(false);
  if (m_goCurrent != nullptr) m_goCurrent->SetActive(false);
  if (m_textWave != nullptr) m_textWave->GetNode().SetActive(false);
}

void WuGuanZhengBaWaveItem::RefreshUI(int32_t wave, const ResDef::WuGuanUnitConfig* cfg, bool isLast) {
  if (m_imgLine != nullptr && NeedLine) m_imgLine->GetNode().SetActive(!isLast);
  m_myWave = wave;
  gameObject()->SetActive(cfg != nullptr);
  if (cfg != nullptr && m_imgIcon != nullptr) UICommonCfg::SetSprite(*m_imgIcon, cfg->Icon);
}

void WuGuanZhengBaWaveItem::RefreshBattleWave(int32_t curBattleWave) {
  m_curBattleWave = curBattleWave;
  if (m_imgLine != nullptr)
    UICommonCfg::SetSprite(*m_imgLine, m_myWave < curBattleWave ? "zd_board_kp_02" : "zd_board_kp_01");
  if (m_goWin != nullptr) m_goWin->SetActive(IsWon());
  if (m_goCurrent != nullptr) m_goCurrent->SetActive(IsCurrent());
}

bool WuGuanZhengBaWaveItem::IsWon() const { return m_myWave < m_curBattleWave; }
bool WuGuanZhengBaWaveItem::IsCurrent() const { return m_myWave == m_curBattleWave; }

void WuGuanZhengBaWaveItem::SetWaveText(int32_t wave) {
  if (m_textWave != nullptr) m_textWave->SetText(G::R(ResDef::TextDefine::ID_TIPS_WUJIN_CKALLENGE_PROGRESS, wave));
}

void WuGuanZhengBaWaveItem::SetWaveTextActiveState(bool isActive) {
  if (m_textWave != nullptr) m_textWave->GetNode().SetActive(isActive);
}

void WuGuanZhengBaWaveItem::SetItemBgImg(const std::string& imgName) {
  if (m_imgBg != nullptr) UICommonCfg::SetSprite(*m_imgBg, imgName);
}

void WuGuanZhengBaWaveItem::FillWaves(UIWindowBase& owner, std::vector<WuGuanZhengBaWaveItem*>& items,
                                      engine::Node& parent, engine::Node& proto, std::optional<int32_t> curBattleWave) {
  const std::vector<const ResDef::WuGuanUnitConfig*>& units = WuGuanDataMgr::Instance().BattleUnitCfgList();
  owner.AdjustIconNum(items, units.size(), &parent.GetTransform(), &proto);
  int32_t shown = 0;
  for (size_t i = 0; i < items.size(); ++i) {
    WuGuanZhengBaWaveItem& item = *items[i];
    const ResDef::WuGuanUnitConfig* row = units[i];
    if (row != nullptr) item.SetWaveText(++shown);
    item.RefreshUI(static_cast<int32_t>(i + 1), row, i + 1 == items.size());
    if (curBattleWave) item.RefreshBattleWave(*curBattleWave + 1);
    item.SetWaveTextActiveState(true);
    if (row == nullptr) continue;
    if (row->UnitType == 1) item.SetItemBgImg("wg_frame_hufa");
    if (row->UnitType == 2) item.SetItemBgImg("wg_frame_dizi");
  }
}

}  // namespace LumoGame
