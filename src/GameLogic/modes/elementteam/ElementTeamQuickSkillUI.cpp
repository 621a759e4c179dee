/*
 * Init loads one offer of skills into the window, and a re-roll can load another into the same
 * window by calling it again. The buttons change nothing locally: each passes the stored gid to
 * ElementTeamNetMgr, so the window keeps showing the old offer until Init runs again or it is
 * closed. The timer started in OnCreate sends the same confirm request as the start button.
 * OnDestroy gives back what the window took, the pause and the timer.
 */
#include "GameLogic/modes/elementteam/ElementTeamQuickSkillUI.h"

#include <algorithm>
#include <string>

#include "Engine/scene/Node.h"
#include "Engine/scene/Transform.h"
#include "Engine/ui/Text.h"
#include "GameLogic/combat/battle/core/BattleSys.h"
#include "GameLogic/combat/battleresult/PauseUISkillItem.h"
#include "GameLogic/framework/commonui/ButtonTipTitleConfirmUIParam.h"
#include "GameLogic/framework/commonui/currency/CurrencyDisplayBlock.h"
#include "GameLogic/framework/config/ParamConfigMgr.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/core/TimeUtil.h"
#include "GameLogic/framework/events/IConfirmUI.h"
#include "GameLogic/framework/player/ActorHelper.h"
#include "GameLogic/modes/elementteam/ElementTeamCfgMgr.h"
#include "GameLogic/modes/elementteam/ElementTeamNetMgr.h"
#include "GameProto/res/Currency.h"
#include "GameProto/res/FuncParamIds.h"
#include "GameProto/res/Param.h"
#include "GameProto/res/TextDefine.h"

namespace LumoGame {

using ResDef::TextDefine;

namespace {

constexpr uint32_t kCurrencyShowType = 16;

}  // namespace

void ElementTeamQuickSkillUI::ScriptGenerator() {
  Bind(m_btnRestart, "m_btnRestart");
  Bind(m_btnStart, "m_btnStart");
  Bind(m_textCost, "m_btnRerandom/m_textCost");
  Bind(m_textLeftTime, "m_textLeftTime");
  Bind(m_textStart, "m_textStart");
  Bind(m_rectItemRoot, "m_rectItemRoot");
  Bind(m_itemSkill, "m_itemSkill");
  OnClick("m_btnRerandom", &ElementTeamQuickSkillUI::OnClickRerandomBtn);
  OnClick("m_btnRestart", &ElementTeamQuickSkillUI::OnClickRestartBtn);
  OnClick("m_btnStart", &ElementTeamQuickSkillUI::OnClickStartBtn);
}

void ElementTeamQuickSkillUI::BindMemberProperty() {
  engine::Node* holder = gameObject()->FindByName("m_goCurrency");
  // Without an m_goCurrency node the currency bar is created on the window's own root instead of
  // being dropped.
  if (auto* bar = CreateWidgetByType<CurrencyDisplayBlock>(&(holder ? holder : gameObject())->GetTransform(), true))
    bar->SetShowType(kCurrencyShowType);
}

// Only a team battle counts down; without its parameter row there is no countdown either.
void ElementTeamQuickSkillUI::OnCreate() {
  const ResDef::ElementTeamParamConfig* seconds =
      ElementTeamCfgMgr::Instance().GetParamCfg(ElementTeamCfgMgr::kParamQuickSkillSeconds);
  const bool countdown = BattleSys::Instance().IsMulti() && seconds != nullptr;
  m_textLeftTime->GetNode().SetActive(countdown);
  if (!countdown) return;
  // The first tick shows this value unreduced, because UpdateTimer writes the label before it
  // counts down.
  m_lastUpdateTime = seconds->FuncValue;
  GameTimerMgr::Instance().CreateLoopTimer(m_timer, "ElementTeamQuickSkillUI", 1,
                                           {this, &ElementTeamQuickSkillUI::UpdateTimer});
}

void ElementTeamQuickSkillUI::Init(uint32_t gid, int32_t skillCnt, const std::vector<int32_t>& skillList, int32_t cnt) {
  // m_paused pairs one pause with the one release in OnDestroy, however often Init runs in
  // between.
  if (!m_paused) {
    m_paused = true;
    BattleSys::Instance().SetIsPause(true);
  }
  // All the requests read this member when they are sent, so after a re-roll they carry the gid of
  // the latest offer.
  m_gid = gid;
  // The floor ahead: before the first wave the battle counts none yet.
  m_textStart->SetText(G::R(TextDefine::ID_LABEL_XY_PROGRESS, std::max(BattleSys::Instance().GetCurProcess(), 1)));
  const int32_t ladder =
      ParamConfigMgr::Instance().GetIntParam(static_cast<int32_t>(ResDef::FuncIdDef::XyRandSkillLadderPriceID));
  // The price is that of the next re-roll: a cnt of 0 asks for step 1 of the ladder, a cnt of 2
  // for step 3.
  const ResDef::LadderPriceConfig* price = LadderPriceCfgMgr::Instance().GetLadderPriceCfg(ladder, cnt + 1);
  // A missing row costs 0. A negative price is raised to 0 before the cast, since -1 as a uint32_t
  // would become 4294967295.
  m_cost = price == nullptr ? 0 : static_cast<uint32_t>(std::max(price->CurrencyNum, 0));
  m_textCost->SetText(std::to_string(m_cost));
  // In a team battle the restart button goes and the start button takes its place. The restart
  // button itself never moves, so running this again on a re-roll gives the same layout.
  if (BattleSys::Instance().IsMulti()) {
    engine::Transform& start = m_btnStart->GetTransform();
    start.SetLocalPosition(m_btnRestart->GetTransform().LocalPosition());
    m_btnRestart->SetActive(false);
  }
  ShowSkills(skillCnt, skillList);
}

// The offer as the server made it, each skill at the level its pick teaches.
void ElementTeamQuickSkillUI::ShowSkills(int32_t skillCnt, const std::vector<int32_t>& skillList) {
  // A negative count becomes 0 before the unsigned cast, and the list's own size caps the rest: a
  // skillCnt of 3 with two skills shows two, a skillCnt of -1 shows none.
  const size_t count = std::min(skillList.size(), static_cast<size_t>(std::max(skillCnt, 0)));
  // The loop below indexes m_skillItems up to count, so it depends on this call leaving at least
  // that many items there.
  AdjustIconNum(m_skillItems, count, &m_rectItemRoot->GetTransform(), m_itemSkill);
  for (size_t i = 0; i < count; ++i) {
    m_skillItems[i]->gameObject()->SetActive(true);
    m_skillItems[i]->InitOffered(static_cast<uint32_t>(skillList[i]));
  }
}

void ElementTeamQuickSkillUI::OnClickRerandomBtn() {
  // The check uses the cost of the last Init, and a shortfall ends here without a request. Nothing
  // is deducted on the client.
  if (!ActorHelper::CheckCurrencyEnough(ResDef::CurrencyType::CURRENCY_DIAMOND, m_cost, true)) return;
  ElementTeamNetMgr::Instance().ElementTeamReRandSkillReq(m_gid);
}

void ElementTeamQuickSkillUI::OnClickStartBtn() { ElementTeamNetMgr::Instance().ElementTeamConfirmSkillReq(m_gid); }

void ElementTeamQuickSkillUI::OnClickRestartBtn() {
  ButtonTipTitleConfirmUIParam param(G::R(TextDefine::ID_LABEL_XY_RESTART_CONFIRM_CONTENT),
                                     G::R(TextDefine::ID_LABEL_COMM_TIP));
  // The gid is copied so that the callback does not hold this window, which may be gone by the
  // time the player confirms. The restart also stays tied to the offer that was on screen when the
  // button was pressed.
  const uint32_t gid = m_gid;
  param.SetCancelConfirm(G::R(TextDefine::ID_LABEL_COMM_CANCEL), G::R(TextDefine::ID_LABEL_COMM_CONFIRM),
                         [gid] { ElementTeamNetMgr::Instance().ElementTeamRestartReq(gid); });
  if (auto* confirm = GameEvent::Get<IConfirmUI>()) confirm->ShowTipTitleConfirmUI(param);
}

// Past zero the confirm goes out again on every tick until a reply closes the window.
void ElementTeamQuickSkillUI::UpdateTimer() {
  // With a start value of 10 the ticks show 10, 9 and so on; the eleventh shows 0, takes the
  // counter to -1 and sends the first confirm. The clamp keeps the label at 0 while the counter
  // runs on below it.
  m_textLeftTime->SetText(TimeUtil::SecondsLabel(std::max<int64_t>(m_lastUpdateTime, 0)));
  --m_lastUpdateTime;
  if (m_lastUpdateTime < 0) ElementTeamNetMgr::Instance().ElementTeamConfirmSkillReq(m_gid);
}

void ElementTeamQuickSkillUI::OnDestroy() {
  // A window destroyed before its first Init never paused the battle, so it must not lift a pause
  // that something else set.
  if (m_paused) BattleSys::Instance().SetIsPause(false);
  m_paused = false;
  // The timer calls back into this window, so it has to end with it.
  GameTimerMgr::Instance().DestroyTimer(m_timer);
}

}  // namespace LumoGame
