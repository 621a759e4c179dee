/*
 * Runs the pick from offer to request. Init takes an offer, pauses the battle and starts the
 * countdown once, then lays out the skill items and the re-roll price. From there either the start
 * button or the countdown's end sends the confirm request, and the re-roll button sends its own
 * after a currency check and a question. Both requests carry the id of an offer, and neither
 * closes the window here. OnDestroy lifts the pause and ends the timer.
 */
#include "GameLogic/modes/hell/HellLevelLearnSkillUI.h"

#include <algorithm>
#include <string>

#include "Engine/scene/Node.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/Text.h"
#include "GameLogic/combat/battle/core/BattleSys.h"
#include "GameLogic/combat/battle/level/BattleDisplayCfg.h"
#include "GameLogic/combat/battle/level/LevelLogicVisual.h"
#include "GameLogic/combat/battle/level/LevelNetMsgMgr.h"
#include "GameLogic/combat/battleresult/PauseUISkillItem.h"
#include "GameLogic/framework/commonui/currency/CurrencyDisplayBlock.h"
#include "GameLogic/framework/config/ParamConfigMgr.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/core/TimeUtil.h"
#include "GameLogic/framework/player/ActorHelper.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/framework/ui/UICommonCfg.h"
#include "GameLogic/modes/hell/HellLevelCfgMgr.h"
#include "GameProto/res/RandomSkillPvp.h"
#include "GameProto/res/TextDefine.h"

namespace LumoGame {

using ResDef::HellFuncIdDef;
using ResDef::TextDefine;

namespace {

constexpr uint32_t kCurrencyShowType = 16;

}  // namespace

void HellLevelLearnSkillUI::ScriptGenerator() {
  Bind(m_textTime, "m_textTime");
  Bind(m_rectItemRoot, "m_rectItemRoot");
  Bind(m_itemSkill, "m_itemSkill");
  Bind(m_imgIcon, "m_btnRerandom/m_imgIcon");
  Bind(m_textCost, "m_btnRerandom/m_textCost");
  Bind(m_goCurrency, "m_goCurrency");
  OnClick("m_btnStart", &HellLevelLearnSkillUI::OnClickStart);
  OnClick("m_btnRerandom", &HellLevelLearnSkillUI::OnClickReRandom);
}

void HellLevelLearnSkillUI::OnCreate() {
  // The bound item serves as the template for the list, so it is hidden itself and its copies are
  // switched on in Init.
  m_itemSkill->SetActive(false);
  if (auto* bar = CreateWidgetByType<CurrencyDisplayBlock>(&m_goCurrency->GetTransform(), true))
    bar->SetShowType(kCurrencyShowType);
}

void HellLevelLearnSkillUI::OnDestroy() {
  // Lifts the pause only if Init set it: a window destroyed before its first offer leaves the
  // battle's pause state alone.
  if (m_paused) BattleSys::Instance().SetIsPause(false);
  GameTimerMgr::Instance().DestroyTimer(m_leftTimeTimer);
}

void HellLevelLearnSkillUI::Init(uint32_t gid, int32_t skillCnt, const std::vector<int32_t>& skillList,
                                 int32_t rerandCnt) {
  m_gid = gid;
  // Init runs again for a re-rolled offer, and the flag keeps the pause from being set twice.
  if (!m_paused) {
    m_paused = true;
    BattleSys::Instance().SetIsPause(true);
  }
  // An existing timer means the countdown is under way, so a re-roll buys no extra time.
  if (m_leftTimeTimer == nullptr) {
    // With a start of 1000 and a limit of 60, server time 1012 leaves 48, 1065 gives -5 and is
    // raised to 0, and 999 gives 61 and is cut to 60.
    const int64_t start = BattleSys::Instance().CurWorBossLevelTime();
    const int64_t limit = HellLevelCfgMgr::Instance().GetHellLevelIntParam(HellFuncIdDef::HellLevelRandomSkillTime);
    // A pick whose time has run out shows 0 and is confirmed at the next tick, never a negative count; a client
    // clock a second behind the server's stamp of the start shows the whole limit, never more.
    m_levelTimeLimit =
        static_cast<int32_t>(std::clamp<int64_t>(start + limit - TimeUtil::GetServerSeconds(), 0, limit));
    m_textTime->SetText(G::R(TextDefine::ID_LABEL_WORLD_BOSS_SKILL_TIME, m_levelTimeLimit));
    GameTimerMgr::Instance().CreateUnscaleLoopTimer(m_leftTimeTimer, "m_leftTimeTimer", 1,
                                                    {this, &HellLevelLearnSkillUI::RefreshLeftTime});
  }
  // A negative count becomes 0 before the cast, since -1 as size_t would be huge and let the whole
  // list through. Five ids with a count of 3 show three; two ids with a count of 3 show two, so
  // the loop stays inside skillList.
  const size_t count = std::min(skillList.size(), static_cast<size_t>(std::max(skillCnt, 0)));
  AdjustIconNum(m_skillItemList, count, &m_rectItemRoot->GetTransform(), m_itemSkill);
  for (size_t i = 0; i < count; ++i) {
    m_skillItemList[i]->gameObject()->SetActive(true);
    m_skillItemList[i]->InitOffered(static_cast<uint32_t>(skillList[i]));
  }
  ShowPrice(rerandCnt);
}

// The next re-roll's step of the price ladder; a ladder without that step costs nothing, in diamonds.
void HellLevelLearnSkillUI::ShowPrice(int32_t rerandCnt) {
  const int32_t ladder = HellLevelCfgMgr::Instance().GetHellLevelIntParam(HellFuncIdDef::HellLevelReRandSkillPriceID);
  // Steps count from 1: with no re-roll made yet, rerandCnt is 0 and step 1 is priced.
  const ResDef::LadderPriceConfig* price = LadderPriceCfgMgr::Instance().GetLadderPriceCfg(ladder, rerandCnt + 1);
  m_cost = price ? static_cast<uint32_t>(price->CurrencyNum) : 0;
  m_costType = price ? static_cast<ResDef::CurrencyType>(price->CurrencyType) : ResDef::CurrencyType::CURRENCY_DIAMOND;
  UICommonCfg::SetSprite(*m_imgIcon, UICommonCfg::GetCurrencyIconName(static_cast<int32_t>(m_costType)));
  m_textCost->SetText(std::to_string(m_cost));
}

// From 3 the ticks show 2, then 1, and the third confirms without drawing 0. A countdown that
// began at 0 drops to -1 and confirms at its first tick, hence the test for zero or less.
void HellLevelLearnSkillUI::RefreshLeftTime() {
  m_levelTimeLimit -= 1;
  if (m_levelTimeLimit <= 0) {
    // Ended before the confirm, so the countdown sends its request once.
    GameTimerMgr::Instance().DestroyTimer(m_leftTimeTimer);
    OnClickStart();
    return;
  }
  m_textTime->SetText(G::R(TextDefine::ID_LABEL_WORLD_BOSS_SKILL_TIME, m_levelTimeLimit));
}

void HellLevelLearnSkillUI::OnClickStart() { LevelNetMsgMgr::Instance().HellLevelConfirmSkillReq(m_gid); }

void HellLevelLearnSkillUI::OnClickReRandom() {
  if (!ActorHelper::CheckCurrencyEnough(m_costType, m_cost, true)) return;
  // Copied so that the request names the offer on show at the click, even if Init stores another
  // id while the question is open.
  const uint32_t gid = m_gid;
  ActorHelper::ShowConfirmUICostDiamond(m_costType, m_cost,
                                        {this, [gid] { LevelNetMsgMgr::Instance().HellLevelReRandSkillReq(gid); }});
}

}  // namespace LumoGame
