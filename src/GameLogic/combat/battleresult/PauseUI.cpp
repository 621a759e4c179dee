/*
 * The pause window of a battle: it holds the battle, shows the map's name and lists the player's
 * learned skills in an attack and a defend column. OnCreate takes the pause and then fills the
 * window once through LearnedSkills and SplitSkills, so the lists show the skills as they were on
 * opening. The home, statistics and music actions come from the base window.
 */
#include "GameLogic/combat/battleresult/PauseUI.h"

#include "Engine/tween/Tween.h"
#include "Engine/ui/Selectable.h"
#include "Engine/ui/Text.h"
#include "GameLogic/combat/battle/core/BattleSys.h"
#include "GameLogic/combat/battle/level/BattleDisplayCfg.h"
#include "GameLogic/combat/battle/level/BattleRunData.h"
#include "GameLogic/combat/battleresult/PauseUISkillItem.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/events/IXDXDUI.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameProto/res/TextDefine.h"

namespace LumoGame {

namespace {

constexpr float kPulseScale = 1.05f;
constexpr float kPulseSeconds = 0.4f;

// These values are matched against `ClasifyType` in the skill library rows, so they must stay in
// step with the config.
enum SkillClass : uint8_t { kAttack = 1, kDefend = 2 };

}  // namespace

void PauseUI::ScriptGenerator() {
  Bind(m_toggleMusic, "m_toggleMusic");
  Bind(m_goOn, "m_goOn");
  Bind(m_goOff, "m_goOff");
  Bind(m_btnContinue, "m_btnContinue");
  Bind(m_rectAttackItemRoot, "m_rectAttackItemRoot");
  Bind(m_rectDefendItemRoot, "m_rectDefendItemRoot");
  Bind(m_itemSkillTemp, "m_itemSkillTemp");
  Bind(m_btnTips, "m_btnTips");
  Bind(m_mapId, "m_mapId");
  OnClick("m_btnHomePage", &BattlePauseWindow::OnClickHomePageBtn);
  OnClick("m_btnContinue", &PauseUI::OnClickContinueBtn);
  OnClick("m_btnClose", &PauseUI::OnClickCloseBtn);
  OnClick("m_btnTips", &PauseUI::OnClickTipsBtn);
  OnClick("m_btnInjuryStatistics", &BattlePauseWindow::OnClickInjuryStatisticsBtn);
}

void PauseUI::BindMemberProperty() {
  m_itemSkillTemp->SetActive(false);
  const bool musicOn = MusicOn();
  // The toggle and its two pictures are set before the listener is added, so showing the current
  // setting does not run the change handler.
  m_toggleMusic->SetIsOn(musicOn);
  m_goOn->SetActive(musicOn);
  m_goOff->SetActive(!musicOn);
  m_toggleMusic->OnValueChanged().AddListener(
      {this, [this](bool isOn) { OnToggleMusicChange(isOn, *m_goOn, *m_goOff); }});
}

void PauseUI::OnCreate() {
  BattleSys& battle = BattleSys::Instance();
  m_btnTips->SetActive(battle.IsInBattle() && battle.IsXianDaoXunDan());
  HoldPause();
  InitUI();
}

// Gives an empty list when there is no current player or no run data for that role; the window
// then opens with its items in their reset state.
std::vector<uint32_t> PauseUI::LearnedSkills() const {
  BattleSys& battle = BattleSys::Instance();
  PlayerData* player = CurPlayerData();
  const BattleRunData* run = player ? battle.RunDatas().GetRunData(player->roleid) : nullptr;
  return run ? run->GetSkillList() : std::vector<uint32_t>{};
}

// Looks each skill up by its level 1 row and keeps the learned order within each class. A skill
// without such a row, or of any other class, appears in neither list.
PauseUI::SkillSplit PauseUI::SplitSkills(const std::vector<uint32_t>& skills) {
  SkillSplit split;
  for (uint32_t id : skills) {
    const ResDef::RandomSkillLibraryConfig* row = SkillConfigMgr::Instance().GetRandomSkillLibraryConfigById(id, 1);
    if (!row) continue;
    if (row->ClasifyType == kAttack) split.attack.push_back(id);
    if (row->ClasifyType == kDefend) split.defend.push_back(id);
  }
  return split;
}

void PauseUI::InitUI() {
  const SkillSplit split = SplitSkills(LearnedSkills());
  // The pulse runs on unscaled time, so it does not depend on the speed of game time while the
  // battle is held.
  KeepTween(
      engine::Tween::Scale(*m_btnContinue, m_btnContinue->GetTransform().LocalScale() * kPulseScale, kPulseSeconds)
          .SetPingPong()
          .SetUnscaled()
          .Id());
  ShowMapId(*m_mapId);
  engine::Transform* attackRoot = &m_rectAttackItemRoot->GetTransform();
  engine::Transform* defendRoot = &m_rectDefendItemRoot->GetTransform();
  // The attack column has a fixed number of items, while the defend column grows. If `kSkillRows`
  // were 6, eight attack skills would show the first six, but eight defend skills would get eight
  // items.
  AdjustIconNum(m_skillAttackItemList, kSkillRows, attackRoot, m_itemSkillTemp);
  AdjustIconNum(m_skillDefendItemList, std::max(kSkillRows, split.defend.size()), defendRoot, m_itemSkillTemp);
  // Every item is reset first, so those beyond the learned skills stay as empty places.
  for (PauseUISkillItem* item : m_skillAttackItemList) item->SetResetState();
  for (PauseUISkillItem* item : m_skillDefendItemList) item->SetResetState();
  for (size_t i = 0; i < split.attack.size() && i < m_skillAttackItemList.size(); ++i) {
    m_skillAttackItemList[i]->Init(split.attack[i]);
  }
  // Needs no check against the item list, since that was sized above to at least the number of
  // defend skills.
  for (size_t i = 0; i < split.defend.size(); ++i) m_skillDefendItemList[i]->Init(split.defend[i]);
}

void PauseUI::OnClickTipsBtn() {
  if (auto* ui = GameEvent::Get<IXDXDUI>()) ui->ShowPlayerBattleProperty();
}

}  // namespace LumoGame
