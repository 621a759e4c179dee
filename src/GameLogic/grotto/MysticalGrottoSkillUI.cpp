/*
 * Fills two panels of six slots with attack skills and buffs, either as a plain list or as the
 * pause window of a running battle. Init and BattleInit gather rows from different sources and
 * both end in FillPanels, which empties every slot before filling. BattleInit also stops the
 * battle and its sounds and sets isBattle, the flag by which OnUpdate and OnDestroy know there is
 * a pause to drive and to undo. The notice window at the end lists given skills and runs a
 * callback when it is destroyed.
 */
#include "GameLogic/grotto/MysticalGrottoSkillUI.h"

#include "BattleCore/actors/ActorEntity.h"
#include "Engine/scene/Node.h"
#include "Engine/scene/Transform.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/Selectable.h"
#include "Engine/ui/Text.h"
#include "GameBase/util/ZEngineUtil.h"
#include "GameLogic/battle/core/BattleCoreSys.h"
#include "GameLogic/battle/core/BattleSys.h"
#include "GameLogic/battle/level/BattleDisplayCfg.h"
#include "GameLogic/battle/level/BattleRunData.h"
#include "GameLogic/battle/level/LevelMgr.h"
#include "GameLogic/battleui/BattleUIHelper.h"
#include "GameLogic/config/TextConfigMgr.h"
#include "GameLogic/core/GameEvent.h"
#include "GameLogic/core/GameTime.h"
#include "GameLogic/events/IBattleUI.h"
#include "GameLogic/events/IMysticalGrottoUI.h"
#include "GameLogic/events/ISkillMapUI.h"
#include "GameLogic/foundation/audio/AudioSys.h"
#include "GameLogic/grotto/MysticalGrottoConfigMgr.h"
#include "GameLogic/grotto/MysticalGrottoDataMgr.h"
#include "GameLogic/platform/ZPlatform.h"
#include "GameLogic/player/CurrentPlayer.h"
#include "GameLogic/player/PlayerData.h"
#include "GameLogic/skilloffer/RandomChestSkillUI.h"
#include "GameLogic/ui/UICommonCfg.h"
#include "GameProto/res/Grotto.h"
#include "GameProto/res/Skill.h"
#include "GameProto/res/TextDefine.h"

namespace LumoGame {

namespace {

constexpr const char* kSuperQuality = "zd_board_tc_yixide_03";
constexpr const char* kSuperColor = "7a2c42";
constexpr const char* kAttackColor = "533A25";
constexpr const char* kBuffColor = "386b4c";
// Values of ClasifyType. The attack value filters both skill lists below, and the two together
// choose the colour of a skill's name.
constexpr int32_t kClassAttack = 1;
constexpr int32_t kClassDefend = 2;

// Gives 0 when there is no current player; callers pass it on as an ordinary role id.
uint64_t OwnRoleId() {
  const PlayerData* player = CurPlayerData();
  return player ? player->roleid : 0;
}

// The skills the grotto run holds outside battle: attack skills in the owned order, then the weapon skill.
std::vector<const ResDef::RandomSkillLibraryConfig*> HeldSkills() {
  const MysticalGrottoDataMgr& data = MysticalGrottoDataMgr::Instance();
  std::vector<const ResDef::RandomSkillLibraryConfig*> rows;
  for (const auto& [family, skill] : data.GetSkillList()) {
    const auto* row = SkillConfigMgr::Instance().GetRandomSkillLibraryConfigBySkill(static_cast<int32_t>(skill));
    // Skills without a library row are dropped here, as are those of another class, so the panel
    // may show fewer than the run holds.
    if (row != nullptr && row->ClasifyType == kClassAttack) rows.push_back(row);
  }
  if (data.m_mysticalGrottoData.m_isStart) {
    // The weapon's row is added without a null test. MysticalGrottoSkillItem::Init copes with that
    // by hiding the slot.
    rows.push_back(SkillConfigMgr::Instance().GetRandomSkillLibraryConfigById(
        MysticalGrottoDataMgr::GetWeaponSkillID(), static_cast<int32_t>(data.m_mysticalGrottoData.m_weaponLevel)));
  }
  return rows;
}

// The attack skills learned in the running battle, each by its level-1 row.
std::vector<const ResDef::RandomSkillLibraryConfig*> BattleSkills() {
  const BattleRunData* run = BattleSys::Instance().RunDatas().GetRunData(OwnRoleId());
  std::vector<const ResDef::RandomSkillLibraryConfig*> rows;
  // Without run data the list is empty and the panel shows only empty slots.
  if (run == nullptr) return rows;
  for (uint32_t id : run->GetSkillList()) {
    // Level 1 only serves to identify the skill. Init swaps the row for the one at the player's
    // real level: a skill learned to level 3 enters as its level 1 row and is drawn from its level
    // 3 row.
    const auto* row = SkillConfigMgr::Instance().GetRandomSkillLibraryConfigById(id, 1);
    if (row != nullptr && row->ClasifyType == kClassAttack) rows.push_back(row);
  }
  return rows;
}

}  // namespace

// ---- an entry of either panel

void MysticalGrottoSkillItem::ScriptGenerator() {
  Bind(m_goSkillNode, "m_goSkillNode");
  Bind(m_goSkillItem, "m_goSkillItem");
  Bind(m_btnInfo, "m_btnInfo");
  Bind(m_imgQuality, "m_imgQuality");
  Bind(m_imgIcon, "m_imgIcon");
  Bind(m_textName, "m_textName");
  Bind(m_goRedStar, "m_goRedStar");
  Bind(m_tfStarRoot, "m_tfStarRoot");
  Bind(m_goStar, "m_goStar");
  OnClick("m_btnInfo", &MysticalGrottoSkillItem::OnClickInfo);
}

void MysticalGrottoSkillItem::BindMemberProperty() {
  m_goStar->SetActive(false);
  m_goSkillNode->SetActive(false);
}

// Gives the look of an empty slot: the slot itself visible, its placeholder on and its content
// off. It also brings back a slot that Init hid earlier.
void MysticalGrottoSkillItem::SetResetState() {
  gameObject()->SetActive(true);
  m_goSkillNode->SetActive(true);
  m_goSkillItem->SetActive(false);
}

// Both nodes are tested because an empty slot is itself active, and because Init leaves the
// content node as it was when it hides a slot.
bool MysticalGrottoSkillItem::ShowsContent() const { return gameObject()->ActiveSelf() && m_goSkillItem->ActiveSelf(); }

// Draws a skill, first replacing the row by that of the current level when in battle. A null row
// hides the whole slot, so the panel closes up instead of showing a placeholder.
void MysticalGrottoSkillItem::Init(const ResDef::RandomSkillLibraryConfig* row, bool inBattle) {
  if (inBattle && row != nullptr) {
    const int32_t level = BattleSys::Instance().LogicVisual().GetPlayerSkillLevel(OwnRoleId(), row->ID);
    row = SkillConfigMgr::Instance().GetRandomSkillLibraryConfigById(row->ID, level);
  }
  // Catches a null argument as well as a failed lookup of the battle level just above.
  if (row == nullptr) {
    gameObject()->SetActive(false);
    return;
  }
  // Kept for the details window, which is opened with the id and this type together.
  skilltype = row->BuffID != 0 ? 2 : 1;
  const bool super = row->IsSuperWeapon == 1;
  m_goRedStar->SetActive(super);
  // A super weapon carries the red star in place of its level, so its ordinary stars are all
  // switched off.
  if (super) {
    ShowStars(0);
    UICommonCfg::SetSprite(*m_imgQuality, kSuperQuality);
    m_textName->SetColor(UICommonCfg::ParseColor(kSuperColor));
  } else {
    ShowStars(row->Level);
    if (row->ClasifyType == kClassAttack) m_textName->SetColor(UICommonCfg::ParseColor(kAttackColor));
    if (row->ClasifyType == kClassDefend) m_textName->SetColor(UICommonCfg::ParseColor(kBuffColor));
  }
  RefreshData(*row);
  // Buff rows have no skill id of their own. With SkillID 0 and BuffID 70 the item keeps id 70,
  // and the type set above is 2.
  skillId = static_cast<uint32_t>(row->SkillID < 1 ? row->BuffID : row->SkillID);
  m_goSkillNode->SetActive(false);
  m_goSkillItem->SetActive(true);
}

void MysticalGrottoSkillItem::RefreshData(const ResDef::RandomSkillLibraryConfig& row) {
  BattleUIHelper::SetSkillItemInfo(&row, m_imgIcon, m_textName, false);
}

// Unlike Init, a null row here switches off only the content, so after SetResetState the slot
// stays visible as an empty one.
void MysticalGrottoSkillItem::BuffInit(const ResDef::MysticalGrottoCostConfig* row) {
  if (row == nullptr) {
    m_goSkillItem->SetActive(false);
    return;
  }
  ShowStars(0);
  m_goRedStar->SetActive(false);
  m_textName->SetColor(UICommonCfg::ParseColor(kBuffColor));
  UICommonCfg::SetSprite(*m_imgIcon, row->GridIcon);
  // The first parameter of the cost row is used as a text id, which supplies the buff's name.
  m_textName->SetText(G::R(static_cast<ResDef::TextDefine>(row->Param[0])));
  m_goSkillNode->SetActive(false);
  m_goSkillItem->SetActive(true);
  // No skillId is set for a buff, so the info button is disabled and cannot open details for an id
  // that does not belong here.
  if (auto* button = m_btnInfo->GetComponent<engine::ui::Selectable>()) button->SetInteractable(false);
}

// Stars are made on demand and then kept. After 4 and then 2, four stars exist and the first two
// are on; a count of 0 or less switches all of them off.
void MysticalGrottoSkillItem::ShowStars(int32_t count) {
  const size_t want = count > 0 ? static_cast<size_t>(count) : 0;
  while (m_starList.size() < want) {
    engine::Node* star = ZEngineUtil::Instantiate(m_goStar);
    star->GetTransform().SetParent(&m_tfStarRoot->GetTransform(), false);
    m_starList.push_back(star);
  }
  for (size_t i = 0; i < m_starList.size(); ++i) m_starList[i]->SetActive(i < want);
}

void MysticalGrottoSkillItem::OnClickInfo() {
  if (auto* ev = GameEvent::Get<ISkillMapUI>()) ev->ShowSkillMapDetailsUI(skillId, static_cast<uint32_t>(skilltype));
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
  OnClick("btnNode/m_btnBattleHomePage", &MysticalGrottoSkillUI::OnClickHomePage);
  OnClick("btnNode/m_btnContinue", &MysticalGrottoSkillUI::Close);
  OnClick("btnNode/m_btnBattleContinue", &MysticalGrottoSkillUI::Close);
  OnClick("m_btnClose", &MysticalGrottoSkillUI::Close);
  OnClick("btnNode/m_btnInjuryStatistics", &MysticalGrottoSkillUI::OnClickInjuryStatistics);
}

void MysticalGrottoSkillUI::BindMemberProperty() { m_itemSkillTemp->SetActive(false); }

void MysticalGrottoSkillUI::ShowButtons(bool inBattle) {
  m_btnContinue->SetActive(!inBattle);
  m_btnBattleHomePage->SetActive(inBattle);
  m_btnBattleContinue->SetActive(inBattle);
  m_btnInjuryStatistics->SetActive(inBattle);
}

// Leaves isBattle false, so neither the update nor the destruction of the window touches the
// battle.
void MysticalGrottoSkillUI::Init() {
  ShowButtons(false);
  m_mapId->GetNode().SetActive(false);
  FillPanels(HeldSkills(), MysticalGrottoDataMgr::Instance().GetGridAllBuff(), false);
}

void MysticalGrottoSkillUI::BattleInit() {
  // OnDestroy lifts the pause only when this is set, so it has to accompany the pause calls below.
  isBattle = true;
  ShowButtons(true);
  BattleSys& battle = BattleSys::Instance();
  // Starting point for OnUpdate. Without it the first step would be measured from 0 and come out
  // far too long.
  m_lastUpdateTime = GameTime::unscaledTime;
  battle.SetIsPause(true);
  AudioSys::GameMgr().SetAllEffectPause(true);
  // The seconds are counted only when the battle is not a multi one; otherwise m_pauseTime stays 0
  // and 0 is what OnDestroy reports.
  if (!battle.IsMulti()) {
    m_pauseTime = 0;
    // Any earlier timer goes first, so that a repeated call does not leave two timers adding to
    // the same count.
    GameTimerMgr::Instance().DestroyTimer(m_pauseTimer);
    // The count runs on unscaled time and adds one per tick, so the pause is reported in whole
    // seconds.
    GameTimerMgr::Instance().CreateUnscaleLoopTimer(m_pauseTimer, "PauseUI", 1,
                                                    {this, &MysticalGrottoSkillUI::AddPauseSecond});
  }
  if (ZPlatform::IsPcOrEditorPlatform()) {
    m_mapId->GetNode().SetActive(true);
    m_mapId->SetText(G::R("地图id{0}", battle.GetLevelMgr().GetCurMapId()));
  } else {
    m_mapId->GetNode().SetActive(false);
  }
  std::vector<const ResDef::MysticalGrottoCostConfig*> buffs;
  // Each buff is looked up again by its ID before display. A lookup without a result passes null
  // on, which BuffInit accepts.
  for (const auto* buff : MysticalGrottoDataMgr::Instance().GetGridAllBuff())
    buffs.push_back(MysticalGrottoConfigMgr::Instance().GetGrottoCostCfgByID(buff->ID));
  FillPanels(BattleSkills(), buffs, true);
}

// Both panels hold six entries; rows past the sixth are not shown.
void MysticalGrottoSkillUI::FillPanels(const std::vector<const ResDef::RandomSkillLibraryConfig*>& skills,
                                       const std::vector<const ResDef::MysticalGrottoCostConfig*>& buffs,
                                       bool inBattle) {
  // Brings both lists to six slots before anything is indexed; the loops below rely on that and
  // check only their own row count and kPanelRows.
  AdjustIconNum(m_skillAttackItemList, kPanelRows, &m_rectAttackItemRoot->GetTransform(), m_itemSkillTemp);
  AdjustIconNum(m_skillDefendItemList, kPanelRows, &m_rectDefendItemRoot->GetTransform(), m_itemSkillTemp);
  // Every slot is emptied first, so with 4 skills slots 0 to 3 are filled and the last two show
  // the placeholder rather than an earlier skill.
  for (MysticalGrottoSkillItem* item : m_skillAttackItemList) item->SetResetState();
  for (MysticalGrottoSkillItem* item : m_skillDefendItemList) item->SetResetState();
  for (size_t i = 0; i < skills.size() && i < kPanelRows; ++i) m_skillAttackItemList[i]->Init(skills[i], inBattle);
  for (size_t i = 0; i < buffs.size() && i < kPanelRows; ++i) m_skillDefendItemList[i]->BuffInit(buffs[i]);
}

void MysticalGrottoSkillUI::OnClickHomePage() {
  // Only asks for the confirmation window; this window and its pause stay as they are until
  // something closes it.
  if (auto* ev = GameEvent::Get<IBattleUI>()) ev->ShowQuitBattleMakeSureUI(G::R(ResDef::TextDefine::LabelId21180069));
}

void MysticalGrottoSkillUI::OnClickInjuryStatistics() {
  BattleCore::ActorEntity* hero = BattleSys::Instance().GetMainPlayerEntity();
  // A dead hero blocks the statistics, but having no hero entity at all does not.
  if (hero != nullptr && hero->IsDied()) return;
  if (auto* ev = GameEvent::Get<IBattleUI>()) ev->ShowInjuryStatisticsUI();
}

// Drives the window's node with real elapsed time while the battle stands still. If the last
// update was at 10.0 and it is now 10.5, it advances by 0.5.
void MysticalGrottoSkillUI::OnUpdate() {
  if (!isBattle) return;
  const float now = GameTime::unscaledTime;
  ZEngineUtil::UnscaleUpdate(gameObject(), now - m_lastUpdateTime);
  m_lastUpdateTime = now;
}

// The battle core's pause time is replaced by this window's count, which the finish report carries.
void MysticalGrottoSkillUI::OnDestroy() {
  // A window opened through Init paused nothing, so lifting a pause or setting a pause time here
  // would disturb state it does not own.
  if (!isBattle) return;
  BattleSys::Instance().SetIsPause(false);
  AudioSys::GameMgr().SetAllEffectPause(false);
  // Has to happen before the count is cleared on the next line.
  BattleCoreSys::Instance().SetPauseTime(m_pauseTime);
  m_pauseTime = 0;
  // The timer calls a method of this window, so it must not outlive it.
  GameTimerMgr::Instance().DestroyTimer(m_pauseTimer);
}

// ---- the new-skill notice

void MysticalGrottoSkillUITip::ScriptGenerator() {
  Bind(m_tfSkillPanel, "m_tfSkillPanel");
  Bind(m_itemSkill, "m_itemSkill");
  OnClick("m_btnClose", &MysticalGrottoSkillUITip::Close);
}

void MysticalGrottoSkillUITip::Init(const std::vector<const ResDef::RandomSkillLibraryConfig*>& skills) {
  m_itemSkill->SetActive(false);
  // With nothing to announce the window closes itself at once instead of showing an empty panel.
  if (skills.empty()) {
    Close();
    return;
  }
  FillList(m_itemRandomChestSkillList, skills.size(), &m_tfSkillPanel->GetTransform(), m_itemSkill,
           [&](ItemtemRandomChestSkill& cell, size_t i) {
             // The pattern was hidden above, so each cell is switched on explicitly.
             cell.gameObject()->SetActive(true);
             cell.Init(static_cast<int32_t>(skills[i]->ID), skills[i]->Level);
           });
}

void MysticalGrottoSkillUITip::OnDestroy() {
  if (m_CloseActionCall) {
    // The callback is moved out and the member cleared before the call, so it cannot run twice,
    // even if it leads back to this window. The explicit null is needed because a moved-from
    // std::function has no specified content.
    std::function<void()> action = std::move(m_CloseActionCall);
    m_CloseActionCall = nullptr;
    action();
  }
  // Sent whether or not a callback was set, and after it has run.
  if (auto* ev = GameEvent::Get<IMysticalGrottoUI>()) ev->OnTweenMysticalGrottoGrid();
}

}  // namespace LumoGame
