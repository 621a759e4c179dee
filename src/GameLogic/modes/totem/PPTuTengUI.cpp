/*
 * Runs the main window of the totem mode and the controller that opens all of the mode's windows.
 * BindMemberProperty creates the model widget, the red dot and the countdown timer and then calls
 * RefreshUI, which requests the top rank entry and draws what is already known. Later changes
 * arrive as events: challenge data redraws the counters, a rank change redraws the leader, and a
 * model event dresses the model. The counters kept by RefreshChallengeInfo decide what the battle
 * button does, and buying goes through a confirm dialog that checks everything again.
 */
#include "GameLogic/modes/totem/PPTuTengUI.h"

#include <algorithm>

#include "Engine/scene/Node.h"
#include "Engine/ui/EventSystem.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/Text.h"
#include "GameLogic/framework/commonui/ButtonTipTitleConfirmUIParam.h"
#include "GameLogic/framework/commonui/reward/BootyHelper.h"
#include "GameLogic/framework/config/ParamConfigMgr.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/core/TimeUtil.h"
#include "GameLogic/framework/events/IActorLogicEvent.h"
#include "GameLogic/framework/events/IConfirmUI.h"
#include "GameLogic/framework/events/IPPTuTengUI.h"
#include "GameLogic/framework/events/IPlayerRankUI.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/framework/ui/UICommonCfg.h"
#include "GameLogic/framework/ui/effect/UIEffectHelper.h"
#include "GameLogic/framework/ui/sprite/UISpriteHelper.h"
#include "GameLogic/framework/ui/text/TextPivotType.h"
#include "GameLogic/framework/ui/widget/reward/RewardItemEx.h"
#include "GameLogic/framework/uimodel/UIActorWidget.h"
#include "GameLogic/modes/totem/PPTuTengSideUIs.h"
#include "GameLogic/modes/totem/PengPengTuTengDataMgr.h"
#include "GameLogic/modes/totem/PengPengTuTengNetMgr.h"
#include "GameLogic/social/chat/ChatSys.h"
#include "GameLogic/social/playerinfo/OtherPlayerData.h"
#include "GameLogic/social/rank/PlayerRankDataMgr.h"
#include "GameLogic/social/rank/PlayerRankNetMgr.h"
#include "GameLogic/social/rank/RankConfigMgr.h"
#include "GameProto/net/Rank.h"
#include "GameProto/res/Currency.h"
#include "GameProto/res/FuncParamIds.h"
#include "GameProto/res/TextDefine.h"

namespace LumoGame {

using ResDef::TextDefine;

namespace {

// Five hours into the day, that is 18000 seconds; RefreshTime counts towards this moment in server
// local time.
constexpr int32_t kTotemResetSecond = 5 * 3600;

PengPengTuTengDataMgr& TotemData() { return PengPengTuTengDataMgr::Instance(); }

// A score of 0 puts the no-fight text into the line instead of a number. Any other score is
// wrapped in a colour tag, so 1200 becomes <color=#ffe931>1200</color> inside the template.
std::string TotemScoreText(TextDefine text, uint32_t score) {
  if (score == 0) return G::R(text, G::R(TextDefine::ID_LABEL_PPTT_NO_FINGHT_TIPS));
  return G::R(text, "<color=#ffe931>" + std::to_string(score) + "</color>");
}

// Zero is still formatted as a time; only a negative value, which UpdateTime reaches after the
// last second, switches to the other text.
std::string TotemTimeText(int64_t seconds) {
  if (seconds < 0) return G::R(TextDefine::ID_LABEL_PPTT_TEXT_06);
  return G::R(TextDefine::ID_LABEL_PPTT_TEXT_07,
              TimeUtil::GetFormatTime(static_cast<double>(seconds), FormatTimeType::ChineseDayHourMinSecType, " : "));
}

}  // namespace

// The day's allowances come from the parameter config, so they are read on each call and not
// stored.
int32_t PPTuTengFreeBattles() {
  return ParamConfigMgr::Instance().GetIntParam(static_cast<int32_t>(ResDef::FuncIdDef::PengPengTuTengFreeBattleNum));
}
int32_t PPTuTengBuyableBattles() {
  return ParamConfigMgr::Instance().GetIntParam(static_cast<int32_t>(ResDef::FuncIdDef::PengPengTuTengMaxBuyBattleNum));
}

// Looks up the price step after the purchases already made today: with none bought it asks for
// step 1, with two bought for step 3.
const ResDef::LadderPriceConfig* PPTuTengNextPrice() {
  const int32_t ladder =
      ParamConfigMgr::Instance().GetIntParam(static_cast<int32_t>(ResDef::FuncIdDef::PengPengTuTengBuyBattleID));
  return LadderPriceCfgMgr::Instance().GetLadderPriceCfg(ladder, TotemData().TodayBuyCnt + 1);
}

void PPTuTengUI::ScriptGenerator() {
  Bind(m_tfModelNode, "m_rectLayout/m_tfModelNode");
  Bind(m_textPlayName, "m_rectLayout/Top/m_textPlayName");
  Bind(m_textRemainTime, "m_rectLayout/Top/m_textRemainTime");
  Bind(m_textDice, "m_rectLayout/KingInfo/m_textDice");
  Bind(m_textKingName, "m_rectLayout/KingInfo/m_textKingName");
  Bind(m_tfAward, "m_rectLayout/Bottom/m_tfAward");
  Bind(m_itemReward, "m_rectLayout/Bottom/m_tfAward/m_itemReward");
  Bind(m_textChallengeCnt, "m_rectLayout/Bottom/m_textChallengeCnt");
  Bind(m_btnAdd, "m_rectLayout/Bottom/m_btnAdd");
  Bind(m_textTopHistory, "m_rectLayout/Bottom/m_textTopHistory");
  Bind(m_textTopToday, "m_rectLayout/Bottom/m_textTopToday");
  Bind(m_btnRank, "m_rectLayout/Side/m_btnRank");
  Bind(m_tfAwardRedNode, "m_rectLayout/Side/m_btnAward/m_tfAwardRedNode");
  Bind(m_btnBattle, "m_rectLayout/Bottom/m_btnBattle");
  Bind(m_richTextBuy, "m_rectLayout/Bottom/m_btnBattle/m_richTextBuy");
  // The template for the reward icons that RefreshAward creates, so it is never shown itself.
  m_itemReward->SetActive(false);
  OnClick("m_rectLayout/Top/m_btnBack", &PPTuTengUI::Close);
  OnClick("m_rectLayout/Side/m_btnRank", &PPTuTengUI::OnRankClick);
  // The side windows are opened by raising a UI event, which PPTuTengUIController at the end turns
  // into a window.
  OnClick("m_rectLayout/Side/m_btnAward", [] { GameEvent::Get<IPPTuTengUI>()->ShowPPTuTengAwardUI(); });
  OnClick("m_rectLayout/Side/m_btnRule", [] { GameEvent::Get<IPPTuTengUI>()->ShowPPTuTengRuleUI(); });
  OnClick("m_rectLayout/Bottom/m_btnAdd", &PPTuTengUI::OnClickAddBtn);
  OnClick("m_rectLayout/Bottom/m_btnBattle", &PPTuTengUI::OnClickBattleBtn);
}

void PPTuTengUI::BindMemberProperty() {
  FitNotch("m_rectLayout");
  m_redPoint = UIEffectHelper::CreateUIEffectGoById(UIEffectHelper::kRedPointEffect, &m_tfAwardRedNode->GetTransform());
  // Only an effect that was really created is registered with the window.
  if (UIEffectHelper::IsAlive(m_redPoint)) AddUIEffect(m_redPoint);
  m_mainActorModel = CreateWidgetByType<UIActorWidget>(&m_tfModelNode->GetTransform(), true);
  auto& trigger = gameObject()->GetOrAddComponent<engine::ui::EventTrigger>();
  trigger.Add(engine::ui::EventType::Drag, {this, [this](engine::ui::PointerEventData& data) { TriggerOnDrag(data); }});
  m_textPlayName->SetText(G::R(TextDefine::ID_LABEL_PPTT_TEXT_08));
  m_textDice->SetText(G::R(TextDefine::ID_LABEL_PPTT_TEXT_09));
  RefreshTime();
  m_gameTimer = AddLoopTimer(1.0f, &PPTuTengUI::UpdateTime);
  // Comes last, because the refresh draws into the widgets and nodes prepared above.
  RefreshUI();
}

void PPTuTengUI::RegisterEvent() {
  // The challenge info also depends on the main player's STMA event, so both events lead to the
  // same full redraw of the counters.
  AddUIEvent(IPPTuTengUI_Event::RefreshPPTTData, &PPTuTengUI::RefreshChallengeInfo);
  AddUIEvent(IActorLogicEvent_Event::OnMainPlayerSTMAChange, &PPTuTengUI::RefreshChallengeInfo);
  AddUIEvent(IPlayerRankUI_Event::OnPlayerRankChangedByType, &PPTuTengUI::RefreshKingInfo);
  AddUIEvent(IPPTuTengUI_Event::RefreshPPTTModel, &PPTuTengUI::RefreshModel);
}

// Stops the countdown and releases the red dot. The pointer is cleared so that nothing can use the
// destroyed effect afterwards.
void PPTuTengUI::OnDestroy() {
  KillTimer(m_gameTimer);
  if (m_redPoint != nullptr) DestroyUIEffect(m_redPoint);
  m_redPoint = nullptr;
}

// Turns the model around its Y axis against the horizontal drag: a delta of 30 gives an angle of
// -30. The turn is multiplied onto the current rotation, so successive drags add up. Before a
// model is loaded there is no transform and the drag does nothing.
void PPTuTengUI::TriggerOnDrag(engine::ui::PointerEventData& data) {
  engine::Transform* model = m_mainActorModel != nullptr ? m_mainActorModel->GoModelTrans() : nullptr;
  if (model == nullptr) return;
  model->SetLocalRotation(engine::rotation::Euler(engine::Vec3(0, -data.delta.x, 0)) * model->LocalRotation());
}

// ---- Time to the daily reset ----

void PPTuTengUI::RefreshTime() {
  // The remaining time is asked for once; after that UpdateTime counts it down locally.
  m_recoverTime = TimeUtil::GetHowManySecondToNextTime(TimeUtil::GetSvrLocalSec(), kTotemResetSecond);
  m_textRemainTime->SetText(TotemTimeText(m_recoverTime));
}

// Runs once a second and shows the value before lowering it. From 2 the ticks show 2, 1 and 0, and
// then the value is -1, where it stays and the text for a negative time is shown.
void PPTuTengUI::UpdateTime() {
  m_textRemainTime->SetText(TotemTimeText(m_recoverTime));
  if (m_recoverTime >= 0) --m_recoverTime;
}

// ---- Content ----

void PPTuTengUI::RefreshUI() {
  const auto* rank = RankConfigMgr::Instance().GetRankCfgById(PengPengTuTengDataMgr::kRankId);
  // The button is only ever hidden here; a missing rank config leaves it as the prefab has it.
  if (rank != nullptr && rank->IsHide != 0) m_btnRank->SetActive(false);
  // One entry is enough, as only the leader is shown. The call below draws the list already held,
  // and the answer is picked up through the rank change event.
  PlayerRankNetMgr::Instance().PlayerRankReq(PengPengTuTengDataMgr::kRankId, 1);
  RefreshKingInfo(static_cast<net::CSRankIDCommonList>(PengPengTuTengDataMgr::kRankId));
  RefreshChallengeInfo();
  RefreshAward();
}

// Works out the day's challenges. With 3 free, 2 buyable, 1 bought and 4 fought, the limit is 4
// and none are left, but 4 is below 3 + 2, so the add button appears. With 2 bought and 5 fought
// the day's maximum is reached: the add button goes and the battle button turns gray.
void PPTuTengUI::RefreshChallengeInfo() {
  const auto& data = TotemData();
  const int32_t free = PPTuTengFreeBattles();
  const int32_t buyable = PPTuTengBuyableBattles();
  // Compares with everything the day could allow, bought or not, whereas m_limitCnt counts only
  // what has been bought so far.
  m_isLimitMax = data.TodayChallengeCnt >= free + buyable;
  m_limitCnt = data.TodayBuyCnt + free;
  // Fights past the day's allowance read as none left.
  m_challengeCnt = std::max(0, m_limitCnt - data.TodayChallengeCnt);
  m_textTopHistory->SetText(TotemScoreText(TextDefine::ID_LABEL_PPTT_TEXT_03, data.MaxScore));
  m_textTopToday->SetText(TotemScoreText(TextDefine::ID_LABEL_PPTT_TEXT_04, data.DailyMaxScore));
  m_btnAdd->SetActive(m_challengeCnt < 1 && !m_isLimitMax);
  m_textChallengeCnt->SetText(G::R(TextDefine::ID_LABEL_PPTT_TEXT_05, m_challengeCnt, m_limitCnt));
  UISpriteHelper::SetGray(*m_btnBattle, m_isLimitMax);
  m_tfAwardRedNode->SetActive(data.CheckScoreAwardIsHave());
}

// Without an award for the current chapter the icons stay as they are.
void PPTuTengUI::RefreshAward() {
  const auto* award = TotemData().GetCurChapterAward();
  if (award == nullptr) return;
  const auto& items = award->BootyList.AwardItem;
  FillList(m_rewards, items.size(), &m_tfAward->GetTransform(), m_itemReward, [&](RewardItemEx& icon, size_t i) {
    const BootyBaseShowData show = BootyHelper::GetBaseShowData(items[i]);
    icon.InitItem(&show, false);
    icon.SetDefalutCB(items[i].AwardItemID, items[i].AwardItemCnt);
  });
}

void PPTuTengUI::RefreshKingInfo(net::CSRankIDCommonList rankId) {
  // The event is raised for other boards too, so only a change of this mode's board may redraw the
  // leader.
  if (static_cast<int32_t>(rankId) != PengPengTuTengDataMgr::kRankId) return;
  auto list = PlayerRankDataMgr::Instance().GetCurTypeRankList(PengPengTuTengDataMgr::kRankId);
  // A list that was never received and an empty one are treated alike: no model and the text for a
  // missing leader.
  if (!list || list->empty()) {
    m_tfModelNode->SetActive(false);
    m_textKingName->SetText(G::R(TextDefine::ID_LABEL_PPTT_NO_KING));
    return;
  }
  const auto& leader = list->front().BaseData;
  m_tfModelNode->SetActive(true);
  m_textKingName->SetText(leader.RoleName);
  // The rank entry supplies the name at once, but the model needs the full role data; it is
  // updated separately in RefreshModel.
  ChatSys::Instance().RequestRoleDetail(leader.RoleID, leader.WorldID);
}

void PPTuTengUI::RefreshModel(const OtherPlayerData& player) {
  if (m_mainActorModel != nullptr) m_mainActorModel->UpdateMainPlayerModel(player);
}

void PPTuTengUI::OnRankClick() {
  if (auto* ranks = GameEvent::Get<IPlayerRankUI>()) ranks->ShowPlayerRankUI(PengPengTuTengDataMgr::kRankId, true);
}

// ---- Buying a challenge ----

void PPTuTengUI::OnClickAddBtn() {
  const int32_t limit = PPTuTengBuyableBattles();
  if (TotemData().TodayBuyCnt > limit) return;
  // The price is read before the dialog is built, since its text names the amount and the
  // currency. Without a price there is no dialog.
  const ResDef::LadderPriceConfig* price = PPTuTengNextPrice();
  if (price == nullptr) return;
  const auto type = price->CurrencyType;
  const auto amount = price->CurrencyNum;
  auto& texts = TextConfigMgr::Instance();
  ButtonTipTitleConfirmUIParam param;
  param.m_title = texts.GetText(TextDefine::ID_LABEL_COMM_TIP);
  // The last value is the number of purchases left: a limit of 5 with 2 bought gives 3, and it
  // never falls below 0.
  param.m_content = G::R(TextDefine::ID_LABEL_PPTT_BUY_TIPS, amount, UICommonCfg::GetCurrencyName(type),
                         std::max(0, limit - TotemData().TodayBuyCnt));
  param.m_pivotType = static_cast<int32_t>(TextPivotType::Center);
  param.m_btnNum = 2;
  // Button 0 cancels and has an empty callback; button 1 carries the purchase.
  param.SetButtonInfo(0, texts.GetText(TextDefine::ID_LABEL_COMM_CANCEL),
                      UICommonCfg::GetConfirmUIBtnIcon(ConfirmUIBtnIconType::Cancle), {});
  param.SetButtonInfo(1, texts.GetText(TextDefine::ID_LABEL_COMM_CONFIRM),
                      UICommonCfg::GetConfirmUIBtnIcon(ConfirmUIBtnIconType::Confirm), [limit, type, amount] {
                        PlayerData* player = CurPlayerData();
                        // The day's count may have changed while the dialog was open, so it is
                        // compared with the limit again before anything is sent.
                        if (TotemData().TodayBuyCnt >= limit || player == nullptr) return;
                        // A negative amount is raised to 0 before the cast, because -1 as an
                        // unsigned value would be 4294967295.
                        if (!player->CheckCurrencyEnough(static_cast<ResDef::CurrencyType>(type),
                                                         static_cast<uint32_t>(std::max(0, amount)), false)) {
                          return;
                        }
                        PengPengTuTengNetMgr::Instance().BuyPPTTBattleCountReq(1);
                      });
  if (auto* confirm = GameEvent::Get<IConfirmUI>()) confirm->ShowTipTitleConfirmUI(param);
}

// No battle of the mode starts here: with no challenge left the button offers one more.
void PPTuTengUI::OnClickBattleBtn() {
  // Both values come from the last RefreshChallengeInfo. The day's maximum is tested first, so no
  // purchase is offered once it is reached.
  if (m_isLimitMax) return;
  if (m_challengeCnt < 1) OnClickAddBtn();
}

// ---- Controller ----

void PPTuTengUIController::RegUIMessage() {
  // The show events open windows only after this registration has run.
  AddEventListener(IPPTuTengUI_Event::ShowPPTuTengUI, this, &PPTuTengUIController::ShowPPTuTengUI);
  AddEventListener(IPPTuTengUI_Event::ShowPPTuTengAwardUI, this, &PPTuTengUIController::ShowPPTuTengAwardUI);
  AddEventListener(IPPTuTengUI_Event::ShowPPTuTengRuleUI, this, &PPTuTengUIController::ShowPPTuTengRuleUI);
  AddEventListener(IPPTuTengUI_Event::ShowPPTuTengBuyUI, this, &PPTuTengUIController::ShowPPTuTengBuyUI);
}

// The show methods pass no data to the windows; each window reads what it needs from the managers
// and configs while it is being built.
void PPTuTengUIController::ShowPPTuTengUI() { UISys::Mgr().ShowWindowAsync<PPTuTengUI>(); }
void PPTuTengUIController::ShowPPTuTengAwardUI() { UISys::Mgr().ShowWindowAsync<PPTuTengAwardUI>(); }
void PPTuTengUIController::ShowPPTuTengRuleUI() { UISys::Mgr().ShowWindowAsync<PPTuTengRuleUI>(); }
void PPTuTengUIController::ShowPPTuTengBuyUI() { UISys::Mgr().ShowWindowAsync<PPTuTengBuyUI>(); }

}  // namespace LumoGame
