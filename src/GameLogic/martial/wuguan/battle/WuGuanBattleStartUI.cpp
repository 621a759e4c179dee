#include "GameLogic/martial/wuguan/battle/WuGuanBattleStartUI.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "BattleCore/kernel/Battle.h"
#include "BattleCore/levels/logic/BattleWuGuanLevelLogic.h"
#include "Engine/scene/Node.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/Text.h"
#include "GameLogic/combat/battle/core/BattleCoreSys.h"
#include "GameLogic/combat/battle/core/BattleSys.h"
#include "GameLogic/combat/battle/level/BattleDisplayCfg.h"
#include "GameLogic/combat/battleui/BattleUIHelper.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/events/IBattleLogic.h"
#include "GameLogic/framework/events/IWuGuanUI.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/martial/wuguan/WuGuanCfgMgr.h"
#include "GameLogic/martial/wuguan/WuGuanDataMgr.h"
#include "GameLogic/martial/wuguan/battle/WuGuanZhengBaWaveItem.h"
#include "GameLogic/social/head/HeadConfigMgr.h"
#include "GameLogic/social/head/PlayerHeadItem.h"
#include "GameProto/res/TextDefine.h"

namespace LumoGame {

using ResDef::TextDefine;
using ResDef::WuGuanFuncID;

namespace {

int32_t ReRollsAllowed() { return WuGuanCfgMgr::Instance().GetIntParam(WuGuanFuncID::SkillRandomCnt); }

// The running ladder battle's logic, or null outside one (a window opened with sample data).
const BattleCore::BattleWuGuanLevelLogic* LadderLogic() {
  const BattleCore::Battle* battle = BattleCoreSys::Instance().GetCurrBattle();
  return battle != nullptr ? dynamic_cast<const BattleCore::BattleWuGuanLevelLogic*>(battle->Logic()) : nullptr;
}

// Whether the ladder battle still waits for the skill choice; true outside a battle, where nothing ends it.
bool ChoiceRuns() {
  const BattleCore::BattleWuGuanLevelLogic* logic = LadderLogic();
  return logic == nullptr || logic->SkillChoiceTimeLeft().has_value();
}

}  // namespace

// ---- WuGuanBattleStartPlayerInfoItem

void WuGuanBattleStartPlayerInfoItem::ScriptGenerator() {
  Bind(m_tfHead, "m_tfHead");
  Bind(m_textName, "m_textName");
  Bind(m_textCaption, "m_textCaption");
  Bind(m_textFight, "m_textFight");
}

void WuGuanBattleStartPlayerInfoItem::BindMemberProperty() {
  m_head = CreateWidgetByType<PlayerHeadItem>(&m_tfHead->GetTransform(), true);
}

void WuGuanBattleStartPlayerInfoItem::RefreshMyInfo() {
  m_textCaption->SetText(G::R(TextDefine::LabelId21180145));
  if (const PlayerData* player = CurPlayerData()) {
    m_textName->SetText(player->roleName);
    m_textFight->SetText(std::to_string(player->FightVal));
    if (m_head != nullptr) m_head->SetSelfValue();
  }
  PlaceHead();
}

void WuGuanBattleStartPlayerInfoItem::RefreshOtherInfo(const WuGuanInfoData* data) {
  m_textCaption->SetText(G::R(TextDefine::LabelId21180146));
  if (data != nullptr) {
    m_textName->SetText(data->RoleName());
    m_textFight->SetText(std::to_string(data->FightVal()));
    if (m_head != nullptr && data->IsRobot()) {
      if (const auto* row = HeadConfigMgr::Instance().GetDefHeadCfg(1)) m_head->SetValue(*row, 0);
    } else if (m_head != nullptr && data->ShowData() != nullptr) {
      m_head->SetValue(*data->ShowData(), false);
    }
  }
  PlaceHead();
}

void WuGuanBattleStartPlayerInfoItem::PlaceHead() {
  if (m_head == nullptr) return;
  m_head->SetLvActive(false);
  m_head->gameObject()->GetTransform().SetLocalPosition({0, 0, 0});
}

// ---- WuGuanBattleStartSkillItem

void WuGuanBattleStartSkillItem::ScriptGenerator() {
  Bind(m_imgIcon, "m_imgIcon");
  Bind(m_textName, "m_textName");
  Bind(m_btnRe, "m_btnRe");
  OnClick("m_btnRe", &WuGuanBattleStartSkillItem::OnClickReBtn);
}

void WuGuanBattleStartSkillItem::RefreshUI(int32_t skillId, int32_t skillLv) {
  const int32_t used = WuGuanDataMgr::Instance().CurrReRandomSkillCnt;
  m_haveCnt = used >= 0 && used < ReRollsAllowed();
  m_btnRe->SetActive(m_haveCnt);
  const auto* row = SkillConfigMgr::Instance().GetRandomSkillLibraryConfigById(static_cast<uint32_t>(skillId), skillLv);
  BattleUIHelper::SetSkillItemInfo(row, m_imgIcon, m_textName, false);
}

void WuGuanBattleStartSkillItem::OnClickReBtn() {
  if (m_haveCnt) BattleCoreSys::Instance().ReRandomSkill(m_index);
}

// ---- WuGuanBattleStartUI

void WuGuanBattleStartUI::ScriptGenerator() {
  Bind(m_tfWaveRoot, "panel/m_tfWaveRoot");
  Bind(m_itemWave, "panel/m_itemWave");
  Bind(m_tfSkillRoot, "panel/m_tfSkillRoot");
  Bind(m_itemSkill, "panel/m_itemSkill");
  BindOptional(m_textReCnt, "panel/m_textReCnt");
  Bind(m_textTime, "panel/m_textTime");
  m_otherInfoItem = CreateWidget<WuGuanBattleStartPlayerInfoItem>(&Require("panel/fighters/m_itemFirst"), true);
  m_myInfoItem = CreateWidget<WuGuanBattleStartPlayerInfoItem>(&Require("panel/fighters/m_itemSecond"), true);
  OnClick("panel/m_btnStart", &WuGuanBattleStartUI::Close);
}

void WuGuanBattleStartUI::RegisterEvent() {
  AddUIEvent(IBattleLogic_Event::OnSendReRandomSkillCmd, &WuGuanBattleStartUI::ReRandomSkillSuccess);
  AddUIEvent(IWuGuanUI_Event::RefreshBattleUnitWaveInfo, &WuGuanBattleStartUI::InitWaveInfo);
}

void WuGuanBattleStartUI::OnCreate() {
  m_itemWave->SetActive(false);
  m_itemSkill->SetActive(false);
  InitWaveInfo();
  if (m_myInfoItem != nullptr) m_myInfoItem->RefreshMyInfo();
  if (m_otherInfoItem != nullptr)
    m_otherInfoItem->RefreshOtherInfo(&WuGuanDataMgr::Instance().CurBattleMatchPlayerData());
  m_levelTimeLimit = WuGuanCfgMgr::Instance().GetIntParam(WuGuanFuncID::BeginBattleRandomSkillTime);
  m_textTime->SetText(G::R(TextDefine::ID_LABEL_WORLD_BOSS_SKILL_TIME, m_levelTimeLimit));
  RefreshLeftTime();
  GameTimerMgr::Instance().CreateLoopFrameLateTimer(m_leftTimeTimer, "m_leftTimeTimer",
                                                    Cb(&WuGuanBattleStartUI::RefreshLeftTime));
}

void WuGuanBattleStartUI::InitWaveInfo() {
  WuGuanZhengBaWaveItem::FillWaves(*this, m_waveItems, *m_tfWaveRoot, *m_itemWave, std::nullopt);
}

// The whole seconds left of the battle's wait, counted up: the choice runs while any of the last one is left. The
// battle's own timer ends it, in the battle frame where the wait is over, and the window goes with it.
void WuGuanBattleStartUI::RefreshLeftTime() {
  const BattleCore::BattleWuGuanLevelLogic* logic = LadderLogic();
  if (logic == nullptr) return;
  const std::optional<BattleCore::FP> left = logic->SkillChoiceTimeLeft();
  if (!left) {
    Close();
    return;
  }
  const int32_t seconds = std::max(1, static_cast<int32_t>(std::ceil(left->AsFloat())));
  if (seconds == m_levelTimeLimit) return;
  m_levelTimeLimit = seconds;
  m_textTime->SetText(G::R(TextDefine::ID_LABEL_WORLD_BOSS_SKILL_TIME, m_levelTimeLimit));
}

void WuGuanBattleStartUI::RefreshUI(const BattleCore::BattleRollSkillEventParam& param) {
  m_battleRollSkillEventParam = param;
  SetReRandomCntInfo();
  RefreshSkillInfo(param);
}

void WuGuanBattleStartUI::SetReRandomCntInfo() {
  if (m_textReCnt == nullptr) return;
  const int32_t total = ReRollsAllowed();
  m_textReCnt->SetText(
      G::R(TextDefine::LabelId21180144, std::max(0, total - WuGuanDataMgr::Instance().CurrReRandomSkillCnt), total));
}

void WuGuanBattleStartUI::RefreshSkillInfo(const BattleCore::BattleRollSkillEventParam& param) {
  FillList(m_skillItems, param.SkillList.size(), &m_tfSkillRoot->GetTransform(), m_itemSkill,
           [&param](WuGuanBattleStartSkillItem& item, size_t i) {
             item.gameObject()->SetActive(true);
             item.SetIndex(static_cast<uint32_t>(i));
             item.RefreshUI(param.SkillList[i].SkillID, param.SkillList[i].SkillLv);
           });
}

// The re-rolled skill comes with the next roll event; until then the count and the buttons follow the count.
void WuGuanBattleStartUI::ReRandomSkillSuccess(uint32_t /*index*/) {
  SetReRandomCntInfo();
  if (m_battleRollSkillEventParam) RefreshSkillInfo(*m_battleRollSkillEventParam);
}

// The start is sent only while the battle still waits: a second start would bring the first wave again.
void WuGuanBattleStartUI::OnDestroy() {
  GameTimerMgr::Instance().DestroyTimer(m_leftTimeTimer);
  BattleSys& battle = BattleSys::Instance();
  if (battle.IsInBattle() && battle.IsWuGuanZhengBa() && ChoiceRuns()) BattleCoreSys::Instance().ReSetWaveStartPlay(0);
  if (auto* ui = GameEvent::Get<IWuGuanUI>()) ui->RefreshBattleUnitWaveInfo();
}

}  // namespace LumoGame
