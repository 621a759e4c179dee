/*
 * Runs two windows: the training room, and the offer to be taught by the sect's master. State()
 * derives idle, running or done from the record in MenPaiDataMgr, the configured length and the
 * server clock, and the buttons, bar and dummy picture follow from it. Clicks check the remaining
 * count or the price and then send a request or open the teaching offer; they don't touch the
 * display. The room is redrawn by data events, and a loop timer moves the bar between them.
 */
#include "GameLogic/sects/sect/windows/MenPaiXiuLianUI.h"

#include <algorithm>
#include <cstdio>

#include "Engine/scene/Node.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/RectTransform.h"
#include "Engine/ui/Text.h"
#include "GameLogic/combat/battle/actor/GameActorAttrData.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/core/TimeUtil.h"
#include "GameLogic/framework/events/IActorLogicEvent.h"
#include "GameLogic/framework/events/IMenPaiLogic.h"
#include "GameLogic/framework/events/IMenPaiUI.h"
#include "GameLogic/framework/player/ActorHelper.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/framework/player/PlayerExpConfigMgr.h"
#include "GameLogic/framework/ui/UICommonCfg.h"
#include "GameLogic/framework/ui/UIManager.h"
#include "GameLogic/sects/sect/MenPaiCfgMgr.h"
#include "GameLogic/sects/sect/MenPaiDataMgr.h"
#include "GameLogic/sects/sect/MenPaiNetMsgMgr.h"
#include "GameLogic/sects/sect/MenPaiSys.h"
#include "GameLogic/sects/sect/npc/MenPaiUIHelper.h"
#include "GameProto/res/PlayerLevel.h"
#include "GameProto/res/Sect.h"
#include "GameProto/res/TextDefine.h"

namespace LumoGame {

namespace {

using ResDef::TextDefine;

// The XiuLianType of a cultivation taught by the master, the same number OnClickTeachBtn sends.
// Other values are treated as cultivating alone.
constexpr uint8_t kTaught = 2;

// A missing parameter config gives a length of 0, so a cultivation counts as done as soon as the
// server clock passes its start second.
int64_t XiuLianTime() {
  const ResDef::MenPaiParamConfig* param = MenPaiCfgMgr::Instance().MenPaiParamCfg();
  return param == nullptr ? 0 : param->XiuLianTime;
}

}  // namespace

// The end second itself still counts as running: with a start of 1000 and a length of 600, the
// state is Running up to 1600 and Done from 1601. Done lasts until the data manager no longer
// reports a cultivation. GetXiuLianData is dereferenced without a check, relying on IsInXiuLian
// being true only when a record exists.
MenPaiXiuLianState MenPaiXiuLianUI::State() {
  MenPaiDataMgr& data = MenPaiDataMgr::Instance();
  if (!data.IsInXiuLian()) return MenPaiXiuLianState::Idle;
  const int64_t end = static_cast<int64_t>(data.GetXiuLianData()->StartXiuLianTime) + XiuLianTime();
  return end >= TimeUtil::GetServerSeconds() ? MenPaiXiuLianState::Running : MenPaiXiuLianState::Done;
}

std::string MenPaiXiuLianUI::TimeLeftText(int64_t seconds) {
  // Time already run out shows as 00:00:00. Hours are not wrapped at 24: 93784 seconds give
  // 26:03:04.
  seconds = std::max<int64_t>(0, seconds);
  char text[32];
  std::snprintf(text, sizeof(text), "%02lld:%02lld:%02lld", static_cast<long long>(seconds / 3600),
                static_cast<long long>(seconds / 60 % 60), static_cast<long long>(seconds % 60));
  return text;
}

void MenPaiXiuLianUI::ScriptGenerator() {
  Bind(m_goLiangongfang, "m_goLiangongfang");
  Bind(m_goSelf, "m_goSelf");
  Bind(m_richTextSelf, "m_richTextSelf");
  Bind(m_itemSelfRed, "m_itemSelfRed");
  Bind(m_goShifu, "m_goShifu");
  Bind(m_goGet, "m_goGet");
  Bind(m_itemGetRed, "m_itemGetRed");
  Bind(m_goProgressBar, "m_goProgressBar");
  Bind(m_rectProgressBar, "m_rectProgressBar");
  Bind(m_textProgressBar, "m_textProgressBar");
  Bind(m_textTimeLeft, "m_textTimeLeft");
  Bind(m_textXiuLianVal, "m_textXiuLianVal");
  Bind(m_textXiuLianRatioVal, "m_textXiuLianRatioVal");
  // The full width has to be read before RefreshState first resizes the bar; read later, it would
  // be the width of a partly filled bar.
  m_probarMaxWidth = m_rectProgressBar->SizeDelta().x;
  OnClick("m_btnSelf", &MenPaiXiuLianUI::OnClickSelfBtn);
  OnClick("m_btnShiFu", &MenPaiXiuLianUI::OnClickShiFuBtn);
  OnClick("m_btnGet", [] { MenPaiNetMsgMgr::Instance().MenPaiFinishXiuLianReq(); });
  OnClick("m_btnClose", &MenPaiXiuLianUI::Close);
}

void MenPaiXiuLianUI::RegisterEvent() {
  // The player's level sets the points of a cultivation not yet started, so a level change touches
  // that text alone.
  AddUIEvent(IActorLogicEvent_Event::OnMainPlayerLevelDataChange, &MenPaiXiuLianUI::RefreshXiuLianVal);
  AddUIEvent(IMenPaiLogic_Event::OnMenPaiBaseDataChange, &MenPaiXiuLianUI::OnBaseDataChange);
  AddUIEvent(IMenPaiLogic_Event::OnMenPaiXiuLianDataChange, &MenPaiXiuLianUI::OnXiuLianDataChange);
}

void MenPaiXiuLianUI::OnCreate() {
  RefreshBtnInfo();
  RefreshXiuLianVal();
  RefreshState();
  RefreshTimeLeft();
  RefreshRed();
  RefreshAnimation();
  // Time passing raises no event, so the timer is what moves the bar and swaps it for the collect
  // button once the end has passed.
  AddLoopTimer(1, &MenPaiXiuLianUI::RefreshState);
}

// A new office can change the price of cultivating alone and the daily limit, so both are redrawn
// here.
void MenPaiXiuLianUI::OnBaseDataChange() {
  RefreshBtnInfo();
  RefreshTimeLeft();
  RefreshRed();
  RefreshAnimation();
}

void MenPaiXiuLianUI::OnXiuLianDataChange() {
  RefreshXiuLianVal();
  RefreshTimeLeft();
  RefreshState();
  RefreshRed();
  RefreshAnimation();
}

void MenPaiXiuLianUI::RefreshBtnInfo() {
  // Without an office config the price text stays as it was.
  if (const ResDef::MenPaiOfficeConfig* office = MenPaiDataMgr::Instance().GetCurOfficeCfg()) {
    MenPaiUIHelper::SetPrice(*m_richTextSelf, office->SelfXiuLianMoneyType, office->SelfXiuLianMoneyCnt);
  }
}

// A running cultivation keeps the points of the level and the kind it started with.
void MenPaiXiuLianUI::RefreshXiuLianVal() {
  PlayerData* player = CurPlayerData();
  const float ratio = player == nullptr ? 0.0f : player->AttrData().XiuLianXiuWeiRatio;
  MenPaiDataMgr& data = MenPaiDataMgr::Instance();
  // Null unless a cultivation is under way, finished but uncollected ones included. Level and kind
  // then come from the player and the solo column instead of the record.
  const net::CSMenPaiXiuLianData* running = data.IsInXiuLian() ? data.GetXiuLianData() : nullptr;
  // Level 1 stands in while there is no current player.
  const uint32_t level = running != nullptr ? running->StartXiuLianRoleLv : (player == nullptr ? 1 : player->Level());
  const ResDef::PlayerExpConfig* exp = PlayerExpConfigMgr::Instance().GetPlayerExpConfig(level);
  uint32_t base = 0;
  if (exp != nullptr) {
    base =
        running != nullptr && running->XiuLianType == kTaught ? exp->TeachXiuLianAddXiuWei : exp->SelfXiuLianAddXiuWei;
  }
  // The ratio is a bonus on top of the base: 200 points at a ratio of 0.25 give 250, and the ratio
  // text reads 25.00%. Fractions are cut off. The clamp matters because converting a negative
  // float to an unsigned integer is undefined, and a ratio below -1 would produce one.
  const auto value = static_cast<uint64_t>(std::max(0.0f, (1 + ratio) * static_cast<float>(base)));
  m_textXiuLianVal->SetText(
      G::R(TextDefine::ID_COLOR_MENPAI_XIULIAN, TextConfigMgr::Instance().GetThousandFormatStr(value)));
  char percent[32];
  std::snprintf(percent, sizeof(percent), "%.2f%%", static_cast<double>(ratio) * 100);
  m_textXiuLianRatioVal->SetText(percent);
}

void MenPaiXiuLianUI::RefreshState() {
  const MenPaiXiuLianState state = State();
  m_goSelf->SetActive(state == MenPaiXiuLianState::Idle);
  m_goShifu->SetActive(state == MenPaiXiuLianState::Idle);
  m_goGet->SetActive(state == MenPaiXiuLianState::Done);
  m_goProgressBar->SetActive(state == MenPaiXiuLianState::Running);
  // Beyond this point a record is known to exist, because State() has just read it.
  if (state != MenPaiXiuLianState::Running) return;
  const int64_t now = TimeUtil::GetServerSeconds();
  const int64_t start = MenPaiDataMgr::Instance().GetXiuLianData()->StartXiuLianTime;
  const int64_t length = XiuLianTime();
  // With a start of 1000, a length of 600 and a clock of 1150, the ratio is 0.25: a quarter of the
  // bar and 00:07:30 left. A length of 0 would divide by zero, so it shows a full bar.
  const float ratio = length == 0 ? 1.0f : static_cast<float>(now - start) / static_cast<float>(length);
  // Held between nothing and the full width. The clock may be behind the start, or may have passed
  // the end since State() read it.
  m_rectProgressBar->SetSizeWithCurrentAnchors(engine::ui::Axis::Horizontal,
                                               std::min(m_probarMaxWidth, m_probarMaxWidth * std::max(0.0f, ratio)));
  m_textProgressBar->SetText(TimeLeftText(start + length - now));
}

void MenPaiXiuLianUI::RefreshTimeLeft() {
  MenPaiDataMgr& data = MenPaiDataMgr::Instance();
  const net::CSMenPaiXiuLianData* record = data.GetXiuLianData();
  if (record == nullptr) return;
  const uint32_t limit =
      MenPaiCfgMgr::Instance().GetXiulianLimitCnt(data.GetCurMenPaiId(), data.GetCurMenPaiOfficeLv());
  // Comparing first keeps the unsigned subtraction from wrapping when the count has reached or
  // passed the limit. A limit of 5 with 3 used shows 2.
  m_textTimeLeft->SetText(record->TodayXiuLianCnt >= limit ? "0" : std::to_string(limit - record->TodayXiuLianCnt));
}

void MenPaiXiuLianUI::RefreshRed() {
  m_itemSelfRed->SetActive(MenPaiSys::Instance().CheckXiuLianSelfBtnRedPoint());
  m_itemGetRed->SetActive(MenPaiSys::Instance().CheckXiuLianGetBtnRedPoint());
}

// Refreshed on the sect events only, so a cultivation that ends while the window is open keeps attacking.
void MenPaiXiuLianUI::RefreshAnimation() {
  const MenPaiXiuLianState state = State();
  const net::CSMenPaiXiuLianData* record = MenPaiDataMgr::Instance().GetXiuLianData();
  // The record's kind counts only outside Idle, so a record left from a taught cultivation doesn't
  // keep the advanced skin. A taught cultivation shows sect/gaojimuzhuang_attack while running and
  // sect/gaojimuzhuang_idle when done.
  const bool taught = state != MenPaiXiuLianState::Idle && record != nullptr && record->XiuLianType == kTaught;
  m_skin = taught ? "gaojimuzhuang" : "jichumuzhuang";
  m_animation = state == MenPaiXiuLianState::Running ? "attack" : "idle";
  UICommonCfg::SetSprite(*m_goLiangongfang, "sect/" + m_skin + "_" + m_animation);
}

void MenPaiXiuLianUI::OnClickSelfBtn() {
  MenPaiDataMgr& data = MenPaiDataMgr::Instance();
  // The count is tested before the currency, so a player with no cultivations left gets that tip
  // and no currency check is made.
  if (!data.CheckXiuLianCnt()) {
    UIManager::ShowTipMsg(TextDefine::ID_TIPS_MENPAI_XIULIAN_NO_CNT);
    return;
  }
  const ResDef::MenPaiOfficeConfig* office = data.GetCurOfficeCfg();
  if (office != nullptr &&
      ActorHelper::CheckCurrencyEnough(static_cast<ResDef::CurrencyType>(office->SelfXiuLianMoneyType),
                                       office->SelfXiuLianMoneyCnt, true)) {
    // 1 asks for cultivating alone, as opposed to kTaught.
    MenPaiNetMsgMgr::Instance().MenPaiStartXiuLianReq(1);
  }
}

// Tests the count only. The master's price is checked later, when the offer is accepted in
// OnClickTeachBtn.
void MenPaiXiuLianUI::OnClickShiFuBtn() {
  if (!MenPaiDataMgr::Instance().CheckXiuLianCnt()) {
    UIManager::ShowTipMsg(TextDefine::ID_TIPS_MENPAI_XIULIAN_NO_CNT);
  } else if (auto* ui = GameEvent::Get<IMenPaiUI>()) {
    ui->ShowXiulianTeachUI();
  }
}

void MenPaiNpcTeachUI::ScriptGenerator() {
  Bind(m_imgNpcIcon, "m_imgNpcIcon");
  Bind(m_imgNpcOfficer, "m_imgNpcOfficer");
  Bind(m_textNpcName, "m_textNpcName");
  Bind(m_textNpcTitle, "m_textNpcTitle");
  Bind(m_textDesc, "m_textDesc");
  Bind(m_richText, "m_richText");
  OnClick("m_btnTeach", &MenPaiNpcTeachUI::OnClickTeachBtn);
  OnClick("m_btnClose", &MenPaiNpcTeachUI::Close);
}

// Filled once on creation, as this window registers no data events. Each config is tested on its
// own, so a missing one leaves just its part of the window unfilled.
void MenPaiNpcTeachUI::OnCreate() {
  MenPaiDataMgr& data = MenPaiDataMgr::Instance();
  MenPaiCfgMgr& cfg = MenPaiCfgMgr::Instance();
  if (const ResDef::MenPaiNpcConfig* leader = cfg.GetNpcLeaderCfg(data.GetCurMenPaiId())) {
    m_textNpcName->SetText(leader->Name);
    m_textNpcTitle->SetText(leader->Title);
    UICommonCfg::SetSprite(*m_imgNpcIcon, leader->HalfBodyIcon);
    UICommonCfg::SetSprite(*m_imgNpcOfficer, UICommonCfg::GetOfficerBgRes(*leader));
  }
  if (const ResDef::MenPaiBaseConfig* sect = cfg.GetMenPaiBaseCfg(data.GetCurMenPaiId())) {
    m_textDesc->SetText(sect->TeachText);
  }
  if (const ResDef::MenPaiOfficeConfig* office = data.GetCurOfficeCfg()) {
    MenPaiUIHelper::SetPrice(*m_richText, office->TeachXiuLianMoneyType, office->TeachXiuLianMoneyCnt);
  }
}

void MenPaiNpcTeachUI::OnClickTeachBtn() {
  const ResDef::MenPaiOfficeConfig* office = MenPaiDataMgr::Instance().GetCurOfficeCfg();
  if (office != nullptr &&
      ActorHelper::CheckCurrencyEnough(static_cast<ResDef::CurrencyType>(office->TeachXiuLianMoneyType),
                                       office->TeachXiuLianMoneyCnt, true)) {
    MenPaiNetMsgMgr::Instance().MenPaiStartXiuLianReq(2);
    // Reached only after the request is sent; when the currency check fails the offer stays open.
    Close();
  }
}

}  // namespace LumoGame
