/*
 * Runs the relive offer of a battle from opening to answer. OnCreate pauses the battle and its
 * sound effects, and Init picks the free or the diamond offer and starts a one-second timer. A
 * paid or free request and a watched advertisement both end in OnReliveRes, which revives the hero
 * and stops the timer. Giving up and a countdown that runs out both end the battle with the death
 * reason. OnDestroy takes back the pause whichever way the window went.
 */
#include "GameLogic/combat/battleresult/ReliveUI.h"

#include "BattleCore/kernel/BattleTypes.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/Text.h"
#include "GameBase/json/ZJson.h"
#include "GameLogic/combat/battle/core/BattleSys.h"
#include "GameLogic/combat/battle/level/LevelCfgMgr.h"
#include "GameLogic/combat/battle/level/LevelMgr.h"
#include "GameLogic/combat/battle/level/LevelNetMsgMgr.h"
#include "GameLogic/combat/battleresult/ReliveUIPvp.h"
#include "GameLogic/commerce/shop/AdDataMgr.h"
#include "GameLogic/framework/config/ParamConfigMgr.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/events/IADLogic.h"
#include "GameLogic/framework/events/IShopUI.h"
#include "GameLogic/framework/foundation/audio/AudioSys.h"
#include "GameLogic/framework/foundation/audio/AudioTypes.h"
#include "GameLogic/framework/player/ActorHelper.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/framework/ui/UICommonCfg.h"
#include "GameProto/res/Currency.h"
#include "GameProto/res/FuncParamIds.h"
#include "GameProto/res/RandomSkillPvp.h"
#include "GameProto/res/TextDefine.h"

namespace LumoGame {

namespace {

constexpr int32_t kAdTypeDeath = 1;

int32_t DeadReason() { return static_cast<int32_t>(BattleCore::BattleEndReason::Reason_Player_Dead); }

// Rewarded advertisements for a relive left today.
int32_t DeathAdsLeft() { return AdDataMgr::Instance().GetADRemainCnt(AdType::AD_TYPE_DEATH); }

}  // namespace

void ReliveUI::BindMemberProperty() {
  Bind(m_textLeftTime, "m_textLeftTime");
  Bind(m_textLeftCnt, "m_textLeftCnt");
  Bind(m_goCost, "m_goCost");
  Bind(m_textReliveCost, "m_textReliveCost");
  Bind(m_imgCost, "m_imgCost");
  Bind(m_goFree, "m_goFree");
  Bind(m_textLeftFreeCnt, "m_textLeftFreeCnt");
  Bind(m_imgMaterialCost, "m_imgMaterialCost");
  Bind(m_textMaterialCost, "m_textMaterialCost");
  Bind(m_btnClose, "m_btnClose");
  Bind(m_btnADRelive, "m_btnADRelive");
  Bind(m_textADDesc, "m_textADDesc");
  // The cost and the free button share one handler; m_costNum, set by the panel on show, is what
  // tells the two cases apart.
  OnClick("m_btnCost", &ReliveUI::ReliveOnClick);
  OnClick("m_btnFree", &ReliveUI::ReliveOnClick);
  OnClick("m_btnCloseTop", &ReliveUI::GiveUpFromTop);
  OnClick("m_btnClose", &ReliveUI::GiveUp);
  OnClick("m_btnADRelive", &ReliveUI::OnClickADRelive);
}

// The quick-buy window holds the countdown while it is open, so the player does not lose the
// battle in the middle of a purchase. The advertisement notice decides whether the hero revives.
void ReliveUI::RegisterEvent() {
  AddUIEvent(IADLogic_Event::AdWatchNotify, &ReliveUI::OnAdWatchNotify);
  AddUIEvent(IShopUI_Event::OnQuickBuyUIShow, &ReliveUI::OnQuickBuyUIShow);
  AddUIEvent(IShopUI_Event::OnQuickBuyUIClose, &ReliveUI::OnQuickBuyUIClose);
}

void ReliveUI::OnCreate() {
  BattleSys::Instance().SetIsPause(true);
  AudioSys::GameMgr().SetAllEffectPause(true);
  // The advertisement is offered only in a battle that is not multiplayer and with at least one
  // view left today. It and m_btnClose exclude each other: when the advertisement is offered, that
  // close button is hidden.
  const bool offerAd = DeathAdsLeft() >= 1 && !BattleSys::Instance().IsMulti();
  m_btnADRelive->SetActive(offerAd);
  m_textADDesc->SetActive(offerAd);
  m_btnClose->SetActive(!offerAd);
}

void ReliveUI::Init() {
  m_totalCntDown = ParamConfigMgr::Instance().GetIntParam(static_cast<int32_t>(ResDef::FuncIdDef::ReliveMaxWaitTime));
  m_textLeftTime->SetText(std::to_string(m_totalCntDown));
  m_textLeftCnt->SetText(G::R(ResDef::TextDefine::ID_BATTLE_RELIVE_LEFT_CNT, BattleSys::Instance().GetLeftReliveCnt()));
  const PlayerData* player = CurPlayerData();
  m_freeReliveCnt = player ? player->FreeReliveCnt : 0;
  // Any free relive left takes precedence over diamonds; without a player the count is 0 and the
  // diamond offer is shown.
  if (m_freeReliveCnt != 0) {
    ShowFreeRelive();
  } else {
    ShowCostRelive();
  }
  // The old timer goes first, so that a second Init does not leave two timers each taking a second
  // off the countdown. The new one runs on unscaled time because the battle is paused.
  KillTimer();
  GameTimerMgr::Instance().CreateUnscaleLoopTimer(m_timer, "update relive ui", 1, Cb(&ReliveUI::OnTimeTick));
  // The text shows the views left: a daily maximum of 5 with 2 watched gives 3. Missing watch data
  // counts as none watched, and without a configuration entry the text stays as it is.
  if (const net::CSAdConfigEntry* ad = AdDataMgr::Instance().GetAdConfigDataEntry(AdType::AD_TYPE_DEATH)) {
    const net::CSAdTypeDataEntry* watched = AdDataMgr::Instance().GetAdData(AdType::AD_TYPE_DEATH);
    if (auto* text = m_textADDesc->GetComponent<engine::ui::Text>()) {
      text->SetText(
          G::R(ResDef::TextDefine::ID_LABEL_AD_RELIVE, ad->DailyMaxWatchNum - (watched ? watched->DailyWatchNum : 0)));
    }
  }
  AudioSys::GameMgr().PlayUISoundEffect(SysSoundReviveCountDown);
}

void ReliveUI::ShowFreeRelive() {
  m_goFree->SetActive(true);
  m_goCost->SetActive(false);
  // A price of 0 lets ReliveOnClick ask the currency check for no diamonds in the free case.
  m_costNum = 0;
  m_textLeftFreeCnt->SetText(G::R(ResDef::TextDefine::ID_BATTLE_FREE_RELIVE_CNT, m_freeReliveCnt));
  UICommonCfg::SetSprite(*m_imgMaterialCost, UICommonCfg::GetCurrencyIconName(
                                                 static_cast<int32_t>(ResDef::CurrencyType::CURRENCY_FREERELIVE)));
  const PlayerData* player = CurPlayerData();
  m_textMaterialCost->SetText(std::to_string(player ? player->GetMoney(ResDef::CurrencyType::CURRENCY_FREERELIVE) : 0));
}

void ReliveUI::ShowCostRelive() {
  m_goFree->SetActive(false);
  m_goCost->SetActive(true);
  // The price belongs to the coming relive: after one relive in this battle, row 2 is read. A
  // missing row gives a price of 0.
  const ResDef::ReliveCostConfig* cost =
      LevelCfgMgr::Instance().GetReliveCostCfg(BattleSys::Instance().GetReliveCnt() + 1);
  m_costNum = cost ? cost->Diamond : 0;
  m_textReliveCost->SetText(std::to_string(m_costNum));
  UICommonCfg::SetSprite(
      *m_imgCost, UICommonCfg::GetCurrencyIconName(static_cast<int32_t>(ResDef::CurrencyType::CURRENCY_DIAMOND)));
}

// While a purchase or an advertisement holds the countdown, the tick returns before subtracting,
// so no second is lost. From 2 the next tick shows 1, and the one after reaches 0, which is not
// shown but ends the battle. The timer is destroyed first so that the end is reached once.
void ReliveUI::OnTimeTick() {
  if (m_pauseCntDown || m_isWatchingAd) return;
  m_totalCntDown -= 1;
  if (m_totalCntDown > 0) {
    m_textLeftTime->SetText(std::to_string(m_totalCntDown));
    return;
  }
  KillTimer();
  BattleSys::Instance().StopBattleDelayTime(DeadReason());
  Close();
}

void ReliveUI::ReliveOnClick() {
  // A negative price is raised to 0 before the cast, since it would otherwise turn into a huge
  // unsigned amount.
  const uint32_t cost = m_costNum > 0 ? static_cast<uint32_t>(m_costNum) : 0;
  if (!ActorHelper::CheckCurrencyEnough(ResDef::CurrencyType::CURRENCY_DIAMOND, cost, true)) return;
  BattleSys& battle = BattleSys::Instance();
  // The hero is not revived here but in the callback, so the request carries the current process
  // and map id and the battle waits for the answer.
  LevelNetMsgMgr::Instance().ReliveReq(battle.GetCurProcess(), static_cast<int32_t>(battle.GetLevelMgr().GetCurMapId()),
                                       Cb(&ReliveUI::OnReliveRes));
}

// Reached from the answer to the relive request and from the advertisement notice. Stopping the
// timer keeps the countdown from ending a battle the hero has just returned to.
void ReliveUI::OnReliveRes() {
  BattleSys::Instance().TryRelive(static_cast<uint32_t>(CmdReliveType::PVE_NORMAL_TYPE));
  KillTimer();
}

void ReliveUI::OnClickADRelive() {
  // Set before the advertisement is shown, so that the countdown already stands still when it
  // starts.
  m_isWatchingAd = true;
  BattleSys& battle = BattleSys::Instance();
  ZJsonData extra;
  extra.AddDictData("Extra", "1");
  // These are the same two values that ReliveOnClick sends, the process and the map id, packed as
  // JSON; if serializing fails, an empty string is passed on.
  extra.AddDictData("Param1", battle.GetCurProcess());
  extra.AddDictData("Param2", static_cast<int32_t>(battle.GetLevelMgr().GetCurMapId()));
  AdDataMgr::Instance().ShowAd(AdType::AD_TYPE_DEATH, ZJson::Serialize(extra).value_or(""), false);
}

void ReliveUI::OnAdWatchNotify(AdType adType, int32_t /*param*/) {
  // A notice for the death type revives the hero and ends the timer. A notice for another type
  // only releases the hold, and the countdown goes on from where it stopped.
  if (static_cast<int32_t>(adType) == kAdTypeDeath) {
    OnReliveRes();
  } else {
    m_isWatchingAd = false;
  }
}

void ReliveUI::GiveUpFromTop() {
  Close();
  BattleSys::Instance().StopBattleDelayTime(DeadReason());
}

// Ends the battle with the same reason as a countdown that has run out.
void ReliveUI::GiveUp() {
  BattleSys::Instance().StopBattleDelayTime(DeadReason());
  Close();
}

void ReliveUI::KillTimer() { GameTimerMgr::Instance().DestroyTimer(m_timer); }

void ReliveUI::OnDestroy() {
  // Undoes both pauses from OnCreate. The timer is destroyed here too, because a window closed by
  // GiveUp or GiveUpFromTop still has it running.
  BattleSys::Instance().SetIsPause(false);
  AudioSys::GameMgr().SetAllEffectPause(false);
  KillTimer();
}

}  // namespace LumoGame
