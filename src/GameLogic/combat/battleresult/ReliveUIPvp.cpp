/*
 * Offers a relive in a PvP battle and shows how many seconds are left. OnCreate starts a
 * one-second timer and Init sets price and time, after which each tick only refreshes the tip. The
 * free button revives at once, while the diamond button first checks the balance and sends a
 * request whose callback revives. Both ways meet in OnReliveRes, which passes the relive kind to
 * the battle and stops the timer.
 */
#include "GameLogic/combat/battleresult/ReliveUIPvp.h"

#include "Engine/ui/Image.h"
#include "Engine/ui/Text.h"
#include "GameLogic/combat/battle/core/BattleSys.h"
#include "GameLogic/combat/battle/pvp/PvpConfigMgr.h"
#include "GameLogic/combat/battle/pvp/PvpNetMsgMgr.h"
#include "GameLogic/framework/config/ParamConfigMgr.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/player/ActorHelper.h"
#include "GameLogic/framework/ui/UICommonCfg.h"
#include "GameProto/res/Currency.h"
#include "GameProto/res/TextDefine.h"

namespace LumoGame {

namespace {

// The ladder of relive prices and the seconds of the relive tip.
int32_t PvpReliveLadderPriceID() {
  return PvpConfigMgr::Instance().GetPvpIntParam(ResDef::PvpFuncID::PvpReliveLadderPriceID);
}
int32_t PvpReliveTime() { return PvpConfigMgr::Instance().GetPvpIntParam(ResDef::PvpFuncID::PvpReliveTime); }

}  // namespace

void ReliveUIPvp::ScriptGenerator() {
  Bind(m_textTip, "m_textTip");
  Bind(m_imgCost, "m_imgCost");
  Bind(m_textCost, "m_textCost");
  OnClick("m_btnClose", &ReliveUIPvp::OnClickCloseBtn);
  OnClick("m_btnCost", &ReliveUIPvp::OnClickCostBtn);
  OnClick("m_btnFree", &ReliveUIPvp::OnClickFreeBtn);
}

void ReliveUIPvp::OnCreate() {
  // The timer is created here and not in Init, so calling Init again resets price and time without
  // adding a second timer.
  GameTimerMgr::Instance().CreateUnscaleLoopTimer(m_timer, "update relive ui", 1, Cb(&ReliveUIPvp::OnTimeTick));
  Init();
}

void ReliveUIPvp::Init() {
  // The price step is the number of relives so far plus one, so the first relive reads step 1. If
  // the ladder has no such step, the price is 0.
  const ResDef::LadderPriceConfig* price = LadderPriceCfgMgr::Instance().GetLadderPriceCfg(
      PvpReliveLadderPriceID(), BattleSys::Instance().GetReliveCnt() + 1);
  m_costNum = price ? price->CurrencyNum : 0;
  m_textCost->SetText(std::to_string(m_costNum));
  UICommonCfg::SetSprite(
      *m_imgCost, UICommonCfg::GetCurrencyIconName(static_cast<int32_t>(ResDef::CurrencyType::CURRENCY_DIAMOND)));
  m_LeftTime = PvpReliveTime();
  ShowTip();
}

void ReliveUIPvp::ShowTip() {
  // The tip never shows less than 0, although the stored time may be lower.
  m_textTip->SetText(G::R(ResDef::TextDefine::ID_LABEL_PVP_RELIVE_TIME_TIP, m_LeftTime < 1 ? 0 : m_LeftTime));
}

// The count runs on below 0, and reaching 0 triggers nothing. LeftTime returns the raw value, so
// it can be negative while the tip reads 0.
void ReliveUIPvp::OnTimeTick() {
  m_LeftTime -= 1;
  ShowTip();
}

void ReliveUIPvp::OnClickCostBtn() {
  const uint32_t cost = m_costNum > 0 ? static_cast<uint32_t>(m_costNum) : 0;
  // With too few diamonds no request is sent and the offer stays open.
  if (!ActorHelper::CheckCurrencyEnough(ResDef::CurrencyType::CURRENCY_DIAMOND, cost, true)) return;
  PvpNetMsgMgr::Instance().PvpReliveReq(Cb(&ReliveUIPvp::OnDiamondRelive));
}

void ReliveUIPvp::OnReliveRes(CmdReliveType reliveType) {
  BattleSys::Instance().TryRelive(static_cast<uint32_t>(reliveType));
  GameTimerMgr::Instance().DestroyTimer(m_timer);
}

// Covers a window that goes away without a relive, when OnReliveRes has not stopped the timer.
void ReliveUIPvp::OnDestroy() { GameTimerMgr::Instance().DestroyTimer(m_timer); }

}  // namespace LumoGame
