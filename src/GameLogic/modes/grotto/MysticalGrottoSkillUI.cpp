/*
 * Gathers the held skills and buffs, fills two panels of six entries with them, and shows a
 * separate notice for newly gained skills. Init takes its skills from the grotto data manager and
 * BattleInit from the running battle; both end in FillPanels, which passes the rows to each
 * entry's Init or BuffInit. Config rows travel as raw pointers, and nothing here frees them. When
 * the notice is destroyed it runs its close action first and then raises the event on which
 * MysticalGrottoUI tweens its cells.
 */
#include "GameLogic/modes/grotto/MysticalGrottoSkillUI.h"

#include "Engine/scene/Node.h"
#include "Engine/scene/Transform.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/Selectable.h"
#include "Engine/ui/Text.h"
#include "GameLogic/combat/battle/core/BattleSys.h"
#include "GameLogic/combat/battle/level/BattleDisplayCfg.h"
#include "GameLogic/combat/battle/level/BattleRunData.h"
#include "GameLogic/combat/battle/level/LevelLogicVisual.h"
#include "GameLogic/combat/skilloffer/RandomChestSkillUI.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/events/IMysticalGrottoUI.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/framework/ui/UICommonCfg.h"
#include "GameLogic/modes/grotto/MysticalGrottoConfigMgr.h"
#include "GameLogic/modes/grotto/MysticalGrottoDataMgr.h"
#include "GameProto/res/Grotto.h"
#include "GameProto/res/Skill.h"
#include "GameProto/res/TextDefine.h"

namespace LumoGame {

namespace {

constexpr const char* kBuffColor = "386b4c";
constexpr int32_t kClassAttack = 1;

// Gives 0 while there is no current player. Both battle lookups, the run data and the skill level,
// go by this id.
uint64_t OwnRoleId() {
  const PlayerData* player = CurPlayerData();
  return player ? player->roleid : 0;
}

// The skills the grotto run holds outside battle: attack skills in the owned order, then the weapon skill.
std::vector<const ResDef::RandomSkillLibraryConfig*> HeldSkills() {
  const MysticalGrottoDataMgr& data = MysticalGrottoDataMgr::Instance();
  std::vector<const ResDef::RandomSkillLibraryConfig*> rows;
  // The lookup goes by the skill and ignores the family. A skill without a library row, or of
  // another class, is left out.
  for (const auto& [family, skill] : data.GetSkillList()) {
    const auto* row = SkillConfigMgr::Instance().GetRandomSkillLibraryConfigBySkill(static_cast<int32_t>(skill));
    if (row != nullptr && row->ClasifyType == kClassAttack) rows.push_back(row);
  }
  // The weapon skill joins the list only in a started run, with the row for the run's current
  // weapon level.
  if (data.m_mysticalGrottoData.m_isStart) {
    rows.push_back(SkillConfigMgr::Instance().GetRandomSkillLibraryConfigById(
        MysticalGrottoDataMgr::GetWeaponSkillID(), static_cast<int32_t>(data.m_mysticalGrottoData.m_weaponLevel)));
  }
  return rows;
}

// The attack skills learned in the running battle, each by its level-1 row.
std::vector<const ResDef::RandomSkillLibraryConfig*> BattleSkills() {
  const BattleRunData* run = BattleSys::Instance().RunDatas().GetRunData(OwnRoleId());
  std::vector<const ResDef::RandomSkillLibraryConfig*> rows;
  if (run == nullptr) return rows;
  for (uint32_t id : run->GetSkillList()) {
    // The level-1 row only supplies the ID and the class here; MysticalGrottoSkillItem::Init swaps
    // it for the row of the level reached.
    const auto* row = SkillConfigMgr::Instance().GetRandomSkillLibraryConfigById(id, 1);
    if (row != nullptr && row->ClasifyType == kClassAttack) rows.push_back(row);
  }
  return rows;
}

}  // namespace

// ---- an entry of either panel

bool MysticalGrottoSkillItem::ShowsContent() const { return gameObject()->ActiveSelf() && m_goSkillItem->ActiveSelf(); }

void MysticalGrottoSkillItem::Init(const ResDef::RandomSkillLibraryConfig* row, bool inBattle) {
  if (inBattle && row != nullptr) {
    // Only the ID of the incoming row is kept. A row for skill 12 at level 1, with level 3 reached
    // in the battle, becomes the row for (12, 3).
    const int32_t level = BattleSys::Instance().LogicVisual().GetPlayerSkillLevel(OwnRoleId(), row->ID);
    row = SkillConfigMgr::Instance().GetRandomSkillLibraryConfigById(row->ID, level);
  }
  ShowRow(row);
}

// Reuses the skill entry's layout for a buff, so the stars, the red star and m_goSkillNode are
// switched off. A null row hides the content and changes nothing else.
void MysticalGrottoSkillItem::BuffInit(const ResDef::MysticalGrottoCostConfig* row) {
  if (row == nullptr) {
    m_goSkillItem->SetActive(false);
    return;
  }
  ShowStars(0);
  m_goRedStar->SetActive(false);
  m_textName->SetColor(UICommonCfg::ParseColor(kBuffColor));
  UICommonCfg::SetSprite(*m_imgIcon, row->GridIcon);
  // Param[0] holds the text id of the buff's name.
  m_textName->SetText(G::R(static_cast<ResDef::TextDefine>(row->Param[0])));
  m_goSkillNode->SetActive(false);
  m_goSkillItem->SetActive(true);
  // A buff's info button takes no clicks; a button node without a Selectable is left alone.
  if (auto* button = Require("m_btnInfo").GetComponent<engine::ui::Selectable>()) button->SetInteractable(false);
}

// ---- the skill window

void MysticalGrottoSkillUI::ScriptGenerator() {
  Bind(m_btnBattleHomePage, "btnNode/m_btnBattleHomePage");
  Bind(m_btnContinue, "btnNode/m_btnContinue");
  Bind(m_btnBattleContinue, "btnNode/m_btnBattleContinue");
  Bind(m_btnInjuryStatistics, "btnNode/m_btnInjuryStatistics");
  Bind(m_rectAttackItemRoot, "m_rectAttackItemRoot");
  Bind(m_rectDefendItemRoot, "m_rectDefendItemRoot");
  Bind(m_itemSkillTemp, "m_itemSkillTemp");
  Bind(m_mapId, "m_mapId");
  OnClick("btnNode/m_btnBattleHomePage", &BattlePauseWindow::OnClickHomePageBtn);
  OnClick("btnNode/m_btnContinue", &MysticalGrottoSkillUI::Close);
  OnClick("btnNode/m_btnBattleContinue", &MysticalGrottoSkillUI::Close);
  OnClick("m_btnClose", &MysticalGrottoSkillUI::Close);
  OnClick("btnNode/m_btnInjuryStatistics", &BattlePauseWindow::OnClickInjuryStatisticsBtn);
}

// The template is only the source of the panel entries and must not show up itself.
void MysticalGrottoSkillUI::BindMemberProperty() { m_itemSkillTemp->SetActive(false); }

// The two continue buttons both lead to Close; exactly one of them shows, depending on the mode.
void MysticalGrottoSkillUI::ShowButtons(bool inBattle) {
  m_btnContinue->SetActive(!inBattle);
  m_btnBattleHomePage->SetActive(inBattle);
  m_btnBattleContinue->SetActive(inBattle);
  m_btnInjuryStatistics->SetActive(inBattle);
}

void MysticalGrottoSkillUI::Init() {
  ShowButtons(false);
  m_mapId->GetNode().SetActive(false);
  FillPanels(HeldSkills(), MysticalGrottoDataMgr::Instance().GetGridAllBuff(), false);
}

void MysticalGrottoSkillUI::BattleInit() {
  isBattle = true;
  ShowButtons(true);
  HoldPause();
  ShowMapId(*m_mapId);
  std::vector<const ResDef::MysticalGrottoCostConfig*> buffs;
  for (const auto* buff : MysticalGrottoDataMgr::Instance().GetGridAllBuff())
    buffs.push_back(MysticalGrottoConfigMgr::Instance().GetGrottoCostCfgByID(buff->ID));
  FillPanels(BattleSkills(), buffs, true);
}

// Both panels hold six entries; rows past the sixth are not shown.
void MysticalGrottoSkillUI::FillPanels(const std::vector<const ResDef::RandomSkillLibraryConfig*>& skills,
                                       const std::vector<const ResDef::MysticalGrottoCostConfig*>& buffs,
                                       bool inBattle) {
  // Both lists get kPanelRows entries before anything is filled, since the loops below index them
  // directly.
  AdjustIconNum(m_skillAttackItemList, kPanelRows, &m_rectAttackItemRoot->GetTransform(), m_itemSkillTemp);
  AdjustIconNum(m_skillDefendItemList, kPanelRows, &m_rectDefendItemRoot->GetTransform(), m_itemSkillTemp);
  // Resetting every entry first keeps old content from staying behind. With four skills, entries 0
  // to 3 are filled and 4 and 5 stay reset.
  for (MysticalGrottoSkillItem* item : m_skillAttackItemList) item->SetResetState();
  for (MysticalGrottoSkillItem* item : m_skillDefendItemList) item->SetResetState();
  for (size_t i = 0; i < skills.size() && i < kPanelRows; ++i) m_skillAttackItemList[i]->Init(skills[i], inBattle);
  for (size_t i = 0; i < buffs.size() && i < kPanelRows; ++i) m_skillDefendItemList[i]->BuffInit(buffs[i]);
}

// ---- the new-skill notice

void MysticalGrottoSkillUITip::ScriptGenerator() {
  Bind(m_tfSkillPanel, "m_tfSkillPanel");
  Bind(m_itemSkill, "m_itemSkill");
  OnClick("m_btnClose", &MysticalGrottoSkillUITip::Close);
}

void MysticalGrottoSkillUITip::Init(const std::vector<const ResDef::RandomSkillLibraryConfig*>& skills) {
  m_itemSkill->SetActive(false);
  // With nothing to announce the window closes itself before any cell is built.
  if (skills.empty()) {
    Close();
    return;
  }
  FillList(m_itemRandomChestSkillList, skills.size(), &m_tfSkillPanel->GetTransform(), m_itemSkill,
           [&](ItemtemRandomChestSkill& cell, size_t i) {
             // The template was deactivated above, so each cell is switched on explicitly.
             cell.gameObject()->SetActive(true);
             cell.Init(static_cast<int32_t>(skills[i]->ID), skills[i]->Level);
           });
}

void MysticalGrottoSkillUITip::OnDestroy() {
  if (m_CloseActionCall) {
    // The action moves to a local and the member is cleared before the call, so an action that
    // reaches this window again finds nothing left to run.
    std::function<void()> action = std::move(m_CloseActionCall);
    m_CloseActionCall = nullptr;
    action();
  }
  if (auto* ev = GameEvent::Get<IMysticalGrottoUI>()) ev->OnTweenMysticalGrottoGrid();
}

}  // namespace LumoGame
