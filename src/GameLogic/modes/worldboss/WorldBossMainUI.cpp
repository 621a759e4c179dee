/*
 * Draws the world boss lobby and decides what its fight and buy buttons may do. Refresh redraws it
 * in four steps, with SetActivityData first because it sets m_isOpenActivity, on which the news,
 * the model and the fight button rely; single events rerun only the step they touch. One text
 * shows either the countdown of an open activity or the opening hours, and m_inited tells the
 * timer which. A purchase goes from BuyQuestion through the confirm window to ConfirmBuy and on to
 * the server. The fight counters are WorldBossState's and are only read here.
 */
#include "GameLogic/modes/worldboss/WorldBossMainUI.h"

#include <algorithm>

#include "Engine/scene/Node.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/RectTransform.h"
#include "Engine/ui/ScrollRect.h"
#include "Engine/ui/Text.h"
#include "GameLogic/activities/activity/ActivityDataMgr.h"
#include "GameLogic/combat/battle/actor/ActorConfigs.h"
#include "GameLogic/combat/battle/level/LevelCfgMgr.h"
#include "GameLogic/combat/battle/level/LevelNetMsgMgr.h"
#include "GameLogic/combat/battle/level/WorldBossState.h"
#include "GameLogic/combat/battle/pvp/PvpSys.h"
#include "GameLogic/combat/battleui/BattleHud.h"
#include "GameLogic/commerce/shop/AdDataMgr.h"
#include "GameLogic/framework/config/ParamConfigMgr.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/core/TimeUtil.h"
#include "GameLogic/framework/events/IADLogic.h"
#include "GameLogic/framework/events/IBattleUI.h"
#include "GameLogic/framework/events/IChatUI.h"
#include "GameLogic/framework/events/ICommUI.h"
#include "GameLogic/framework/events/IConfirmUI.h"
#include "GameLogic/framework/events/IMenPaiUI.h"
#include "GameLogic/framework/events/IPlayerRankUI.h"
#include "GameLogic/framework/player/ActorHelper.h"
#include "GameLogic/framework/ui/UICommonCfg.h"
#include "GameLogic/framework/ui/UIManager.h"
#include "GameLogic/framework/ui/effect/UIEffectHelper.h"
#include "GameLogic/framework/uimodel/UIActorWidget.h"
#include "GameLogic/modes/worldboss/WorldBossCfgMgr.h"
#include "GameLogic/modes/worldboss/WorldBossDataMgr.h"
#include "GameProto/net/Chat.h"
#include "GameProto/net/Level.h"
#include "GameProto/res/ExchangeShop.h"
#include "GameProto/res/FuncParamIds.h"
#include "GameProto/res/Monster.h"
#include "GameProto/res/Param.h"
#include "GameProto/res/TextDefine.h"

namespace LumoGame {

using ResDef::FuncIdDef;
using ResDef::TextDefine;

namespace {

// The same number as WorldBossRankAwardPage::kWorldBossBoard, so that the rank button and the
// award page speak of one board.
constexpr int32_t kBoardWorldBoss = 108;
constexpr uint32_t kRedDotEffect = 8;
// Multiplied with the model's own UIScale in SetBoss.
constexpr float kModelScale = 45;
constexpr float kModelTurn = -170;

int32_t Param(FuncIdDef id) { return ParamConfigMgr::Instance().GetIntParam(static_cast<int32_t>(id)); }

WorldBossState& Boss() { return WorldBossState::Instance(); }

bool ActivityOpen() { return ActivityDataMgr::Instance().IsActivtyOpen(WorldBossDataMgr::kActivityType); }

// Whole hours, minutes and seconds joined by " : ".
std::string Clock(int64_t seconds) {
  // A time already past counts as 0, so the clock does not show a negative value.
  return TimeUtil::GetFormatTime(static_cast<double>(std::max<int64_t>(seconds, 0)), FormatTimeType::HourMinSecType,
                                 " : ");
}

// The local hour and minute of a UTC time.
std::string LocalHourMinute(int32_t utc) {
  // A negative time is raised to 0 first, because the unsigned cast would turn it into a date far
  // ahead.
  const DateTime local = TimeUtil::UtcToLocalDateTime(static_cast<uint32_t>(std::max(utc, 0)));
  return lumo::Format("{0:D2} : {1:D2}", local.Hour(), local.Minute());
}

// The purchases still open: today's bought fights below the cap, or an advert fight left.
bool CanBuyMore() {
  const WorldBossState& boss = Boss();
  // With a cap of 5, four bought fights still allow a purchase; at five only the adverts decide.
  if (boss.m_curBuyWorldBossFightCnt < Param(FuncIdDef::WorldBossBuyBattleCountMaxNum)) return true;
  const net::CSAdConfigEntry* ad = AdDataMgr::Instance().GetAdConfigDataEntry(AdType::AD_TYPE_BOSS);
  // No advert entry counts as no advert left.
  return ad != nullptr && boss.m_curWatchADWorldBossFightCnt < ad->DailyMaxWatchNum;
}

// The confirm button: the activity and the chain are checked again, and the price before the request.
void ConfirmBuy(int32_t currencyType, int32_t amount) {
  // The confirm window may have stood open for a while, so what held when the question was built
  // is not relied on.
  if (!ActivityOpen()) {
    UIManager::ShowTipMsg(TextDefine::ID_LABEL_WELFARE_ACTIVE_TIME_END);
    return;
  }
  if (Boss().CurWorldBossStatus() >= WorldBossDataMgr::kStatusAllDead) {
    UIManager::ShowTipMsg(TextDefine::ID_LABEL_WORLD_BOSS_ALL_DIE);
    return;
  }
  // The server is asked only when the player can pay; the counters change with its answer and not
  // here.
  if (ActorHelper::CheckCurrencyEnough(static_cast<ResDef::CurrencyType>(currencyType), static_cast<uint32_t>(amount),
                                       true))
    LevelNetMsgMgr::Instance().SendBuyBossBattleCountReq();
}

// Button 0 as the free advert: grey without an advert left today.
void SetAdvertButton(ButtonTipTitleConfirmUIParam& param) {
  const int32_t left = AdDataMgr::Instance().GetADRemainCnt(AdType::AD_TYPE_BOSS);
  std::string outline;
  param.m_arrBtnIcon[0] = "yy_btn_002";
  param.m_arrBtnOutLineColor[0] = "008bb1";
  param.m_arrBtnName[0] = G::R(TextDefine::ID_LABEL_AD_FREE);
  param.m_arrExtraImg[0] = "guanggao_image_03";
  param.m_arrExtraText[0] = G::R(TextDefine::ID_LABEL_AD_LEFT_TIME_TODAY, left);
  // Without an advert left the button stays in place but turns grey, and its click only shows a
  // tip.
  if (left < 1) {
    param.m_arrBtnIcon[0] = UICommonCfg::GetConfirmUIBtnIcon(ConfirmUIBtnIconType::Gray, outline);
    param.m_isGray[0] = true;
    param.m_arrBtnAction[0] = [] { UIManager::ShowTipMsg(TextDefine::ID_LABEL_AD_TOMO_COMEW); };
    return;
  }
  param.m_arrBtnAction[0] = [] { AdDataMgr::Instance().ShowAd(AdType::AD_TYPE_BOSS, R"({"Extra":"5"})", false); };
}

}  // namespace

void WorldBossBattleInfo::ScriptGenerator() { m_text = gameObject()->GetComponent<engine::ui::Text>(); }

void WorldBossBattleInfo::SetValue(const std::string& text) {
  // A line whose node carries no Text component is left as it is.
  if (m_text == nullptr) return;
  // The text is set before the height is read, because the preferred height depends on it. The
  // width stays, so a long line grows downwards.
  m_text->SetText(text);
  auto& rect = engine::ui::RectTransform::Of(*gameObject());
  rect.SetSizeDelta({rect.SizeDelta().x, m_text->PreferredHeight()});
}

// Builds the question of the confirm window, or returns nothing when there is no price row or no
// purchase left. Only the second case tells the player why.
std::optional<ButtonTipTitleConfirmUIParam> WorldBossMainUI::BuyQuestion() {
  const WorldBossState& boss = Boss();
  const int32_t bought = boss.m_curBuyWorldBossFightCnt;
  const ResDef::LadderPriceConfig* price =
      LadderPriceCfgMgr::Instance().GetLadderPriceCfg(Param(FuncIdDef::WorldBossBuyBattleNumPriceID), BuyStep(bought));
  if (price == nullptr) return std::nullopt;
  if (!CanBuyMore()) {
    UIManager::ShowTipMsg(TextDefine::ID_LABEL_WORLD_BOSS_BUY_LIMIT);
    return std::nullopt;
  }
  const int32_t max = Param(FuncIdDef::WorldBossBuyBattleCountMaxNum);
  // The last number is the bought fights still open: a cap of 5 with 2 bought gives 3.
  std::string content = G::R(TextDefine::ID_LABEL_WORLD_BOSS_BUY_FIGHT_TIP, price->CurrencyNum,
                             UICommonCfg::GetCurrencyName(price->CurrencyType), max - bought);
  ButtonTipTitleConfirmUIParam param;
  param.m_title = G::R(TextDefine::ID_LABEL_COMM_TIP);
  param.m_pivotType = 1;  // aligned left
  param.m_btnNum = 2;
  // Button 0 starts as the cancel button; SetAdvertButton may take it over further down, so it has
  // to be filled first.
  param.SetButtonInfo(0, G::R(TextDefine::ID_LABEL_COMM_CANCEL), "", {});
  param.m_arrBtnOutLineColor[0] = "84582A";
  // Type and amount are copied into the action, so it checks the very price the question showed
  // and does not hold on to the table row.
  const int32_t type = price->CurrencyType;
  const int32_t amount = price->CurrencyNum;
  param.SetButtonInfo(1, G::R(TextDefine::ID_LABEL_COMM_CONFIRM), "", [type, amount] { ConfirmBuy(type, amount); });
  if (AdDataMgr::Instance().CanShowAd(AdType::AD_TYPE_BOSS)) {
    SetAdvertButton(param);
    content += G::R(TextDefine::ID_LABEL_LOOK_AD_FREE_BUY_FIGHT_TIP);
  }
  // Set last, because the advert sentence may have been added to the text.
  param.m_content = content;
  return param;
}

void WorldBossMainUI::ScriptGenerator() {
  Bind(m_rectContainer, "m_rectContainer");
  Bind(m_goNotchTop, "m_goNotchTop");
  Bind(m_imgBg, "m_imgBg");
  Bind(m_goNoModel, "m_rectContainer/m_goNoModel");
  Bind(m_imgBossModel, "m_rectContainer/m_goNoModel/m_imgBossModel");
  Bind(m_goModel, "m_rectContainer/m_goModel");
  Bind(m_textTitle, "m_rectContainer/m_textTitle");
  Bind(m_textTime, "m_rectContainer/m_textTime");
  Bind(m_textFixTitle, "m_rectContainer/m_textFixTitle");
  Bind(m_goBossHp, "m_rectContainer/m_goBossHp");
  Bind(m_imgCurHP, "m_rectContainer/m_goBossHp/m_imgCurHP");
  Bind(m_imgNextHP, "m_rectContainer/m_goBossHp/m_imgNextHP");
  Bind(m_textHpCount, "m_rectContainer/m_goBossHp/m_textHpCount");
  Bind(m_textFight, "m_rectContainer/m_btnFight/m_textFight");
  Bind(m_tfBattleInfo, "m_rectContainer/m_tfBattleInfo");
  Bind(m_goInfoItem, "m_rectContainer/m_goInfoItem");
  Bind(m_goLeftCntPlate, "m_rectContainer/m_goLeftCntPlate");
  Bind(m_textLeftCnt, "m_rectContainer/m_textLeftCnt");
  Bind(m_btnBuyChallengeCnt, "m_rectContainer/m_btnBuyChallengeCnt");
  Bind(m_goRedPoint, "m_rectContainer/m_btnBuyChallengeCnt/m_goRedPoint");
  OnClick("m_rectContainer/m_btnBack", &WorldBossMainUI::Close);
  OnClick("m_rectContainer/m_btnFight", &WorldBossMainUI::OnClickFightBtn);
  OnClick("m_rectContainer/m_btnBuyChallengeCnt", &WorldBossMainUI::OnClickBuyChallengeCntBtn);
  OnClick("m_rectContainer/m_btnRule", [] {
    if (auto* ui = GameEvent::Get<IBattleUI>()) ui->ShowWorldBossRuleUI();
  });
  OnClick("m_rectContainer/m_btnAward", [] {
    if (auto* ui = GameEvent::Get<IBattleUI>()) ui->ShowWorldBossAwardUI();
  });
  OnClick("m_rectContainer/m_btnRank", [] {
    if (auto* rank = GameEvent::Get<IPlayerRankUI>()) rank->ShowPlayerRankUI(kBoardWorldBoss, true);
  });
  OnClick("m_rectContainer/m_btnChange", [] {
    if (auto* sect = GameEvent::Get<IMenPaiUI>())
      sect->ShowMenPaiExchangeUI(ResDef::ExchangeShopType::EXCHANGE_SHOP_WORLDBOSS);
  });
}

void WorldBossMainUI::BindMemberProperty() {
  BattleHud::LayoutNotch(*m_goNotchTop, *m_rectContainer);
  m_goNotchTop->SetActive(false);
  m_topPlayerModel = CreateWidgetByType<UIActorWidget>(&m_goModel->GetTransform(), true);
  // Only the template of the news lines; SetBattleInfo switches each of its lines on.
  m_goInfoItem->SetActive(false);
  UIEffectHelper::CreateUIEffectGoById(kRedDotEffect, &m_goRedPoint->GetTransform());
}

// A new boss push refreshes the whole lobby; the red-dot effect is made once, at binding.
void WorldBossMainUI::RegisterEvent() {
  AddUIEvent(ICommUI_Event::OnActivityOpenChg, &WorldBossMainUI::SetActivityData);
  AddUIEvent(IChatUI_Event::OnShowPlayerDetail, &WorldBossMainUI::HideModel);
  AddUIEvent(IChatUI_Event::OnClosePlayerDetail, &WorldBossMainUI::ShowModel);
  // Raised by WorldBossDataMgr after it has added or emptied the news.
  AddUIEvent(IBattleUI_Event::UpdataWorldBossInfo, &WorldBossMainUI::SetBattleInfo);
  // A purchase changes only the counters, so the model and the news are not redrawn.
  AddUIEvent(IBattleUI_Event::RefreshBuyBossFightCnt, &WorldBossMainUI::SetActivityData);
  AddUIEvent(IBattleUI_Event::RefreshWorldBossData, &WorldBossMainUI::Refresh);
  AddUIEvent(IADLogic_Event::OnADDataChange, &WorldBossMainUI::RefreshAD);
}

void WorldBossMainUI::OnCreate() { Refresh(); }

// The model stays hidden while a player card lies over the lobby.
void WorldBossMainUI::HideModel() { m_goModel->SetActive(false); }
// Closing the player card must not bring up the model of a closed activity.
void WorldBossMainUI::ShowModel() { m_goModel->SetActive(m_isOpenActivity); }

// SetActivityData has to run first: SetBattleInfo chooses between the news and the waiting text by
// the flag it sets.
void WorldBossMainUI::Refresh() {
  SetActivityData();
  SetBattleInfo();
  SetBoss();
  RefreshAD();
}

void WorldBossMainUI::SetActivityData() {
  const WorldBossState& boss = Boss();
  m_worldBossStatus = boss.CurWorldBossStatus();
  // An activity within its hours still counts as closed here while the chain's status is 0.
  m_isOpenActivity = ActivityOpen() && m_worldBossStatus != 0;
  if (m_isOpenActivity) {
    UICommonCfg::SetSprite(*m_imgBossModel, "sjb_bg_03");
    const net::CSWorldBossDataEntry* row = boss.CurWorldBossData();
    m_textHpCount->GetNode().SetActive(row != nullptr);
    if (row != nullptr) {
      // The division is done in floats, since 250 of 1000 would be 0 in whole numbers and not
      // 0.25. A maximum below 1 gives an empty bar and no division by zero.
      m_imgCurHP->SetFillAmount(
          row->BossMaxHp < 1 ? 0.0f : static_cast<float>(row->BossHp) / static_cast<float>(row->BossMaxHp));
      m_textHpCount->SetText(lumo::Format("X{0}", row->BossHpMaxRecordCnt));
      UpdateHpShow(*row);
    }
    const ResDef::WorldBossRandLibConfig* cfg = WorldBossCfgMgr::Instance().GetBossCfg(boss.CurWorldBossID());
    // A boss without a library row gets an empty title, which also removes the title of the boss
    // before it.
    m_textTitle->SetText(cfg == nullptr ? std::string()
                                        : lumo::Format("{0} LV{1}", cfg->BossName, boss.CurWorldBossStage()));
    m_leftBattleCount = boss.m_curWorldBossLastCnt;
    // The total is the fights made plus those left: 2 made and 3 left shows 3/5.
    m_textLeftCnt->SetText(lumo::Format("<color=#644e3b>{0}</color> <color=#258952>{1}/{2}</color>",
                                        G::R(TextDefine::ID_LABEL_XY_LEFT_FIGHT_COUNT), m_leftBattleCount,
                                        boss.m_curWorldBossFightCnt + m_leftBattleCount));
    StartTimer();
  } else {
    m_textTitle->SetText(G::R(TextDefine::ID_LABEL_WORLD_BOSS_UNLOCK));
    UICommonCfg::SetSprite(*m_imgBossModel, "sjb_bg_02");
    // This also clears m_inited, so a countdown still running from the open state ends itself on
    // its next tick.
    SetTimeText();
  }
  m_textFight->SetText(
      G::R(m_isOpenActivity ? TextDefine::ID_LABEL_WORLD_BOSS_FIGHT : TextDefine::ID_LABEL_WORLD_BOSS_UNLOCK));
  m_textFixTitle->SetText(G::R(TextDefine::ID_KLABEL_WORLD_BOSS_FIXTITLE));
  // These nodes belong to the open state and m_goNoModel to the closed one, so they are switched
  // against each other by the same flag.
  for (engine::Node* shown : {m_goModel, m_goLeftCntPlate, &m_textLeftCnt->GetNode(), m_btnBuyChallengeCnt, m_goBossHp})
    shown->SetActive(m_isOpenActivity);
  m_goNoModel->SetActive(!m_isOpenActivity);
}

// Bar i of the chain's full count has colour i, the one under it colour i + 1.
void WorldBossMainUI::UpdateHpShow(const net::CSWorldBossDataEntry& boss) {
  // With a full count of 10 and 7 bars left the index is 3: the current bar takes colour 3 and the
  // one under it colour 4.
  const int32_t index = boss.BossMaxHpMaxRecordCnt - boss.BossHpMaxRecordCnt;
  m_imgCurHP->SetColor(UICommonCfg::GetBosssHpImgSpriteColor(index));
  m_imgNextHP->SetColor(UICommonCfg::GetBosssHpImgSpriteColor(index + 1));
  // The last bar has nothing under it.
  m_imgNextHP->GetNode().SetActive(boss.BossHpMaxRecordCnt > 1);
}

void WorldBossMainUI::SetBoss() {
  const ResDef::WorldBossRandLibConfig* cfg = WorldBossCfgMgr::Instance().GetBossCfg(Boss().CurWorldBossID());
  // Without a library row the last model and background stay as they are.
  if (cfg == nullptr) return;
  if (m_topPlayerModel != nullptr) {
    m_topPlayerModel->UpdateMonsterModel(static_cast<uint32_t>(cfg->ModelID));
    const ResDef::ModelConfig* model = ActorConfigs::GetModelConfig(static_cast<uint32_t>(cfg->ModelID));
    // A UIScale of 1.2 gives 54; a model without a config row is shown at 45.
    m_topPlayerModel->ChangeScale((model != nullptr ? model->UIScale : 1.0f) * kModelScale);
    m_topPlayerModel->ChangeRotaY(kModelTurn);
  }
  UICommonCfg::SetSprite(*m_imgBg, cfg->BgName);
}

void WorldBossMainUI::SetBattleInfo() {
  std::vector<std::string> lines;
  if (m_isOpenActivity) {
    for (const net::CSBroadcastNotifyRes& news : WorldBossDataMgr::Instance().BossEventDatas()) {
      const net::ProtoResult& format = news.FormatMsg;
      std::vector<lumo::FormatArg> args(format.Params.begin(), format.Params.end());
      // News without parameters is shown as it stands and is not run through the formatter.
      lines.push_back(format.ParamCnt() == 0 ? news.Msg : lumo::FormatList(news.Msg, args));
    }
  } else {
    lines.push_back(G::R(TextDefine::ID_LABEL_WORLD_BOSS_WAIT));
  }
  // The lines are kept in a member list and filled again on each call, one widget for each text.
  FillList(m_worldBossBattleInfos, lines.size(), &m_tfBattleInfo->GetTransform(), m_goInfoItem,
           [&](WorldBossBattleInfo& line, size_t i) {
             line.gameObject()->SetActive(true);
             line.SetValue(lines[i]);
           });
  // The newest news is the last line: the panel scrolls down to it.
  engine::Node* panel = m_tfBattleInfo->Parent();
  // The scroll component is looked for on the parent of the line container; without one the lines
  // are filled but not scrolled.
  auto* scroll = panel != nullptr ? panel->GetComponent<engine::ui::ScrollRect>() : nullptr;
  if (scroll != nullptr) scroll->SetVerticalNormalizedPosition(0);
}

void WorldBossMainUI::RefreshAD() {
  // The effect under this node was made once at binding, so switching the node is enough to show
  // or hide it.
  m_goRedPoint->SetActive(AdDataMgr::Instance().CheckRedPoint(AdType::AD_TYPE_BOSS));
}

void WorldBossMainUI::StartTimer() {
  const net::CSActivityOpenEntry* entry = ActivityDataMgr::Instance().GetActivityEntry(WorldBossDataMgr::kActivityType);
  if (entry == nullptr) return;
  m_inited = true;
  // Worked out from the end time on each call, so a refresh also corrects any drift of the ticks:
  // an end at 5000 and a server time of 1400 leave 3600 seconds.
  m_recoverTime = static_cast<int64_t>(entry->EndTime) - TimeUtil::GetServerSeconds();
  ShowLeftTime();
  // SetActivityData comes here on each refresh; a second timer would make the countdown run twice
  // as fast.
  if (m_gameTimer == nullptr)
    GameTimerMgr::Instance().CreateLoopTimer(m_gameTimer, "WorldBossMainUI", 1, {this, &WorldBossMainUI::UpdateTime});
}

void WorldBossMainUI::ShowLeftTime() {
  m_textTime->SetText(
      lumo::Format("{0} {1}", G::R(TextDefine::ID_LABEL_WORLD_BOSS_LEFT_TIME_TIP), Clock(m_recoverTime)));
}

void WorldBossMainUI::UpdateTime() {
  // The text shows the opening hours by now, and a further tick would write the countdown over
  // them.
  if (!m_inited) {
    GameTimerMgr::Instance().DestroyTimer(m_gameTimer);
    return;
  }
  if (--m_recoverTime > 0) {
    ShowLeftTime();
    return;
  }
  // Only the time text changes at the end of the countdown; the rest of the lobby follows when
  // SetActivityData runs again.
  SetTimeText();
  GameTimerMgr::Instance().DestroyTimer(m_gameTimer);
}

void WorldBossMainUI::SetTimeText() {
  // Cleared together with the change of text, so that UpdateTime leaves the hours alone.
  m_inited = false;
  const net::CSNotifyWorldBossActTime& hours = WorldBossDataMgr::Instance().WorldBossActTime();
  m_textTime->SetText(G::R(TextDefine::ID_LABEL_WORLD_BOSS_TIME_TIP) +
                      lumo::Format("{0} - {1}", LocalHourMinute(hours.OpenTime), LocalHourMinute(hours.EndTime)));
}

void WorldBossMainUI::OnClickFightBtn() {
  // The checks run from the general to the particular, and the first that fails decides the
  // answer: a running match search, a closed activity, a chain with no boss left, and last the
  // player's own fights.
  if (PvpSys::Instance().IsMatching()) {
    UIManager::ShowTipMsg(TextDefine::ID_LABEL_PVP_MATCHING_TIP);
    return;
  }
  // No tip is needed, as the button already carries the locked text.
  if (!m_isOpenActivity) return;
  if (m_worldBossStatus >= WorldBossDataMgr::kStatusAllDead) {
    UIManager::ShowTipMsg(TextDefine::ID_LABEL_WORLD_BOSS_ALL_DIE);
    return;
  }
  // The count is read from the battle's state at the click and not from the copy made when the
  // lobby was last drawn.
  if (Boss().m_curWorldBossLastCnt > 0) {
    LevelNetMsgMgr::Instance().StartLevelReq(LevelCfgMgr::Instance().CurWorldBossLevelID, 1);
    return;
  }
  // Out of fights, the player is led to the same question as by the buy button; the limit tip
  // comes only when neither a purchase nor an advert is left.
  if (CanBuyMore()) {
    OnClickBuyChallengeCntBtn();
    return;
  }
  UIManager::ShowTipMsg(TextDefine::ID_LABEL_WORLD_BOSS_FIGHT_LIMIT);
}

void WorldBossMainUI::OnClickBuyChallengeCntBtn() {
  std::optional<ButtonTipTitleConfirmUIParam> question = BuyQuestion();
  // BuyQuestion has already shown its tip where there is one to show.
  if (!question) return;
  if (auto* confirm = GameEvent::Get<IConfirmUI>()) confirm->ShowTipTitleConfirmUI(*question);
}

void WorldBossMainUI::OnDestroy() {
  m_inited = false;
  // The timer holds a pointer to this window, so it has to go with it.
  GameTimerMgr::Instance().DestroyTimer(m_gameTimer);
}

}  // namespace LumoGame
