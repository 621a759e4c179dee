/*
 * Draws the cellar from the data manager and sends the player's choices to the net manager. A
 * preview or floor-state push leads to Refresh, which redraws boss, awards, cards and texts from
 * the stored data; a turned card and the news have narrower handlers of their own. The start
 * button closes the cards, plays a shuffle and sends the start request, and the animation's events
 * then hide and bring back the grid. The countdown runs apart from this on a timer of one second
 * and ends in a line with the opening hours.
 */
#include "GameLogic/modes/fiveelementcellar/FiveElementCellarUI.h"

#include <algorithm>
#include <string>

#include "Engine/animation/Animator.h"
#include "Engine/scene/Node.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/Layout.h"
#include "Engine/ui/RectTransform.h"
#include "Engine/ui/Text.h"
#include "GameLogic/activities/activity/ActivityDataMgr.h"
#include "GameLogic/combat/battle/actor/ActorAttrImpactMgr.h"
#include "GameLogic/combat/battle/actor/ActorConfigs.h"
#include "GameLogic/combat/battle/level/BattleDisplayCfg.h"
#include "GameLogic/combat/battleui/BattleHud.h"
#include "GameLogic/framework/commonui/ButtonTipTitleConfirmUIParam.h"
#include "GameLogic/framework/commonui/reward/BootyHelper.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/core/TimeUtil.h"
#include "GameLogic/framework/events/IBattleUI.h"
#include "GameLogic/framework/events/IConfirmUI.h"
#include "GameLogic/framework/events/IFiveElementCellarUI.h"
#include "GameLogic/framework/foundation/audio/AudioSys.h"
#include "GameLogic/framework/ui/UICommonCfg.h"
#include "GameLogic/framework/ui/UIManager.h"
#include "GameLogic/framework/ui/widget/reward/RewardItemEquip.h"
#include "GameLogic/framework/ui/widget/reward/RewardItemEx.h"
#include "GameLogic/framework/uimodel/UIActorWidget.h"
#include "GameLogic/growth/equipment/AttrDataConfigMgr.h"
#include "GameLogic/growth/equipment/EquipItem.h"
#include "GameLogic/homeroad/home/FuncOpenCfgMgr.h"
#include "GameLogic/modes/fiveelementcellar/FiveElemBroadLED.h"
#include "GameLogic/modes/fiveelementcellar/FiveElemCellarCardItem.h"
#include "GameLogic/modes/fiveelementcellar/FiveElemCellarConfigMgr.h"
#include "GameLogic/modes/fiveelementcellar/FiveElementCellarDataMgr.h"
#include "GameLogic/modes/fiveelementcellar/FiveElementCellarNetMgr.h"
#include "GameProto/net/ElementDungeon.h"
#include "GameProto/res/Activity.h"
#include "GameProto/res/Attr.h"
#include "GameProto/res/Buff.h"
#include "GameProto/res/FuncOpen.h"
#include "GameProto/res/Monster.h"
#include "GameProto/res/TextDefine.h"

namespace LumoGame {

using ResDef::TextDefine;
using ResDef::WuXingDungeonFuncID;

namespace {

constexpr auto kActivity = static_cast<int32_t>(ResDef::ActivityType::ACTIVITY_TYPE_WUXING_DUNGEON);
constexpr float kModelScale = 140;
constexpr float kAwardScale = 0.75f;

FiveElementCellarDataMgr& UiCellarData() { return FiveElementCellarDataMgr::Instance(); }
FiveElementCellarInfo& UiCellarInfo() { return UiCellarData().GetFiveElemInfo(); }
int32_t Param(WuXingDungeonFuncID id) { return FiveElemCellarConfigMgr::Instance().GetIntParam(id); }

// Adds the attributes of the first layer of each buff that has a row.
void AddBuffs(ActorAttrImpactMgr& impacts, const std::vector<int32_t>& buffs) {
  for (int32_t id : buffs) {
    const BuffConfigClient* buff = BuffConfigMgr::Instance().GetBuffConfig(id);
    // Both lookups may fail; such a buff is skipped and the rest of the list still counts.
    const ResDef::BuffAttrConfig* layer = buff ? buff->FindAttr(1) : nullptr;
    if (layer == nullptr) continue;
    for (const ResDef::ResAttrImpactData& entry : layer->AttrData) {
      // An entry of type 0 is left out, so it can never become the first effect, which is the one
      // ImpactLine prints.
      if (entry.DataType != 0) impacts.AddAttrImpact(entry.DataType, entry.AddType, entry.Value);
    }
  }
}

// Time already past is shown as zero: -5 seconds reads the same as 0.
std::string Clock(int64_t seconds) {
  return TimeUtil::GetFormatTime(static_cast<double>(std::max<int64_t>(seconds, 0)),
                                 FormatTimeType::DayToHourMinSecType, " : ");
}

// Both parts are padded to two digits, so five past nine local time reads "09 : 05".
std::string LocalHourMinute(uint32_t utc) {
  const DateTime local = TimeUtil::UtcToLocalDateTime(utc);
  return lumo::Format("{0:D2} : {1:D2}", local.Hour(), local.Minute());
}

}  // namespace

// Only the first effect is printed, however many were added. Add type 1 is a flat value, so 50
// gives "+50"; type 2 is a fraction, so 0.25 gives "+25%". Any other type gives an empty line, and
// an attribute without a row leaves just the prefix as the name.
std::string FiveElementCellarUI::ImpactLine(const ActorAttrImpactMgr& impacts, const std::string& prefix) {
  if (impacts.listEffect().empty()) return {};
  const ActorAttrImpactData& first = *impacts.listEffect().front();
  const ResDef::AttrDataConfig* attr = AttrDataConfigMgr::Instance().GetAttrDataConfigByAttrID(first.m_dataType);
  const std::string name = prefix + (attr ? attr->AttrName : std::string());
  if (first.m_addType == 1) return lumo::Format("{0} +{1}", name, first.m_value);
  if (first.m_addType == 2) return lumo::Format("{0} +{1}%", name, first.m_value * 100);
  return {};
}

// The paths are looked up by name, so they have to match the node tree of the window's layout; a
// node renamed or moved there must be changed here too.
void FiveElementCellarUI::ScriptGenerator() {
  Bind(m_rectContainer, "m_rectContainer");
  Bind(m_goNotchTop, "m_goNotchTop");
  Bind(m_textTitle, "m_rectContainer/m_textTitle");
  Bind(m_textTime, "m_rectContainer/m_textTime");
  Bind(m_textBossName, "m_rectContainer/m_textBossName");
  Bind(m_textRecTips, "m_rectContainer/m_textRecTips");
  Bind(m_goModel, "m_rectContainer/m_goModel");
  Bind(m_goNoModel, "m_rectContainer/m_goNoModel");
  Bind(m_btnFight, "m_rectContainer/BottomNode/m_btnFight");
  Bind(m_goCntInfo, "m_rectContainer/BottomNode/m_goCntInfo");
  Bind(m_textLeftCnt, "m_rectContainer/BottomNode/m_goCntInfo/m_rectTransformCost/m_textLeftCnt");
  Bind(m_rectTransformCost, "m_rectContainer/BottomNode/m_goCntInfo/m_rectTransformCost");
  Bind(m_textFightCost, "m_rectContainer/BottomNode/m_goCntInfo/m_textFightCost");
  Bind(m_rectAwardParent, "m_rectContainer/m_rectAwardParent");
  Bind(m_itemAward, "m_rectContainer/m_itemAward");
  Bind(m_rectContent, "m_rectContainer/m_rectContent");
  Bind(m_itemCard, "m_rectContainer/m_itemCard");
  Bind(m_itemContentAni, "m_rectContainer/m_itemContentAni");
  // The same path as the line before, bound once as the node, to show and hide it, and once as its
  // animator, to trigger it.
  Bind(m_animator, "m_rectContainer/m_itemContentAni");
  Bind(m_itemBroadLED, "m_rectContainer/m_itemBroadLED");
  Bind(m_textPeople, "m_textPeople");
  Bind(m_goBuffDescPanel, "m_rectContainer/BottomNode/detailPanel/buffDescPanel");
  Bind(m_textBuffDetail, "m_rectContainer/BottomNode/detailPanel/buffDescPanel/m_textBuffDetail");
  OnClick("m_rectContainer/m_btnBack", &FiveElementCellarUI::OnClickBackBtn);
  OnClick("m_rectContainer/m_btnRule", [] {
    if (auto* battle = GameEvent::Get<IBattleUI>())
      battle->ShowRuleUI(G::R(TextDefine::ID_LABEL_FIVE_ELEM_CELLAR_RULE));
  });
  OnClick("m_rectContainer/m_btnBuyGift", [] {
    if (auto* cellar = GameEvent::Get<IFiveElementCellarUI>()) cellar->ShowFiveElementBuyGiftUI();
  });
  OnClick("m_rectContainer/BottomNode/m_btnFight", &FiveElementCellarUI::OnClickFightBtn);
  OnClick("m_rectContainer/m_btnBossFigure", &FiveElementCellarUI::OnClickBossFigure);
  OnClick("m_rectContainer/BottomNode/m_goCntInfo/m_rectTransformCost/m_btnBuyChallengeCnt",
          &FiveElementCellarUI::OnClickBuyChallengeCntBtn);
}

void FiveElementCellarUI::BindMemberProperty() {
  BattleHud::LayoutNotch(*m_goNotchTop, *m_rectContainer);
  m_topPlayerModel = CreateWidgetByType<UIActorWidget>(&m_goModel->GetTransform(), true);
  m_broadLEDItem = CreateWidget<FiveElemBroadLED>(m_itemBroadLED, false);
  // The shuffle clip reports its steps through this listener. Without it the grid would not be
  // hidden and shown again, and the back button would stay locked after a start.
  m_animator->AddEventListener({this, &FiveElementCellarUI::OnShuffleEvent});
  // The card and the award are templates for the copies made in RefreshAllCard and SetAward, so
  // they stay hidden themselves. The shuffle node is hidden until a start.
  m_itemCard->SetActive(false);
  m_itemAward->SetActive(false);
  m_itemContentAni->SetActive(false);
}

void FiveElementCellarUI::RegisterEvent() {
  AddUIEvent(IFiveElementCellarUI_Event::FiveElementCellarDataChange, &FiveElementCellarUI::Refresh);
  AddUIEvent(IFiveElementCellarUI_Event::FiveElemCellarOpenCard, &FiveElementCellarUI::RefreshOneCard);
  // One answer feeds two handlers: the records go to the banner, the player count to its own text.
  AddUIEvent(IFiveElementCellarUI_Event::FiveElemCellarRefreshBroad, &FiveElementCellarUI::RefreshBroadLED);
  AddUIEvent(IFiveElementCellarUI_Event::FiveElemCellarRefreshBroad, &FiveElementCellarUI::RefreshDetail);
}

// The news is only asked for here and drawn when its event comes. Everything else is drawn at once
// from what the data manager already holds.
void FiveElementCellarUI::OnCreate() {
  FiveElementCellarNetMgr::Instance().FiveElemGetBroadInfoReq();
  StartTimer();
  Refresh();
}

void FiveElementCellarUI::OnDestroy() {
  // With the flag cleared, a tick that still arrived would stop the timer instead of writing to
  // the texts.
  m_inited = false;
  StopTimer();
}

// This runs at opening and again after every preview or floor-state push, so each step has to give
// the same result when repeated. That is why the item lists are resized rather than appended to
// and the buff collections are cleared first.
void FiveElementCellarUI::Refresh() {
  SetBoss();
  SetAward();
  RefreshAllCard();
  RefreshInfo();
  RefreshCardBack();
}

void FiveElementCellarUI::SetBoss() {
  const ResDef::MonsterCfg* monster = ActorConfigs::GetMonsterCfg(static_cast<uint32_t>(UiCellarInfo().CurBossID()));
  const ResDef::ModelConfig* model = monster ? ActorConfigs::GetModelConfig(monster->ModelID) : nullptr;
  if (model != nullptr && m_topPlayerModel != nullptr) {
    // A scale of zero or less in the row counts as not set and gives the plain 140; a scale of 0.5
    // gives 70.
    m_topPlayerModel->ChangeScale(model->UIScale <= 0 ? kModelScale : kModelScale * model->UIScale);
    m_topPlayerModel->UpdateMonsterModel(monster->ModelID);
  }
  // Exactly one of the two nodes is visible: the model when the boss id has a monster row, the
  // placeholder when it has none.
  m_goModel->SetActive(monster != nullptr);
  m_goNoModel->SetActive(monster == nullptr);
}

void FiveElementCellarUI::SetAward() {
  const std::vector<net::CSBootyAwardItem>& awards = UiCellarData().FiveElemShowData().BossBootyList.AwardItem;
  // The list is brought to the number of awards first, since the loop indexes it by award.
  AdjustIconNum(m_awardItems, awards.size(), &m_rectAwardParent->GetTransform(), m_itemAward);
  for (size_t i = 0; i < awards.size(); ++i) {
    RewardItemEx* icon = m_awardItems[i];
    // The template is inactive, so each icon has to be switched on explicitly.
    icon->gameObject()->SetActive(true);
    // Flat in x and y only: a scale of nothing in depth would leave the icon without a hit area.
    icon->gameObject()->GetTransform().SetLocalScale({kAwardScale, kAwardScale, 1});
    icon->InitItem(&awards[i], false);
    icon->ActiveNum(false);
    icon->EnableDefaultAni(false);
    // The click handler keeps its own copy of the award, because the next preview push replaces
    // the list that the reference points into.
    const net::CSBootyAwardItem award = awards[i];
    icon->SetCallBack(lumo::Callback<void(RewardItemEx*)>(
        icon, [award](RewardItemEx*) { RewardItemEquip::ClickItemFunc(nullptr, &award, 0, true, false); }));
  }
}

// The cards have two sources. Before the start the preview's events are shown, all face up; once
// exploring, the floor state's events are shown, and only the turned ones are open.
void FiveElementCellarUI::RefreshAllCard() {
  const bool exploring = UiCellarInfo().IsStartExplore();
  const std::vector<net::CSWuXingDungeonEventData>& events =
      exploring ? UiCellarData().FiveElemFloorData().EventList : UiCellarData().FiveElemShowData().ShowEventList;
  AdjustIconNum(m_cardItemList, events.size(), &m_rectContent->GetTransform(), m_itemCard);
  for (size_t i = 0; i < events.size(); ++i) {
    FiveElemCellarCardItem& card = *m_cardItemList[i];
    card.gameObject()->SetActive(true);
    card.Init(static_cast<int32_t>(i));
    if (exploring) {
      // Event type 0 stands for a card not yet turned. With types 0, 3, 0 only the middle card
      // shows its content.
      card.ShowContent(events[i].EventType != 0);
      card.Refresh(events[i]);
    } else {
      card.Refresh(events[i]);
      card.ShowContent(true);
    }
  }
}

void FiveElementCellarUI::RefreshInfo() {
  const FiveElementCellarInfo& info = UiCellarInfo();
  m_textBossName->SetText(info.CurBossName());
  m_textTitle->SetText(G::R(TextDefine::ID_LABEL_FIVE_ELEM_CELLAR_TITLE, info.CurLayer()));
  // The start button and the item counter take turns: one shows before the exploration, the other
  // during it.
  m_btnFight->SetActive(!info.IsStartExplore());
  m_goCntInfo->SetActive(info.IsStartExplore());
  // The left number is the current count from the floor state, the right one the configured
  // starting count, so 3 left of a configured 10 reads "3/10".
  m_textLeftCnt->SetText(
      lumo::Format("{0}/{1}", info.HeZuiChuCount(), Param(WuXingDungeonFuncID::WX_DUNGEON_INIT_ITEM_COUNT)));
  m_textFightCost->SetText(G::R(TextDefine::ID_LABEL_FIVE_ELEM_BOSS_FIGHT_COST, BossFightCost()));
  // The cost of the boss fight is hidden in boss state 2 alone.
  m_textFightCost->GetNode().SetActive(info.BossState() != 2);
  m_textRecTips->SetActive(info.IsRecFinalReward());
  RefreshBuffLine();
  // The counter's text has just changed its width, so its row is laid out again now instead of
  // being drawn once with the old positions.
  engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(engine::ui::RectTransform::Of(*m_rectTransformCost));
}

// The spirit buff's line stands in for the floor buff's when both are there.
void FiveElementCellarUI::RefreshBuffLine() {
  const net::CSNotifyWXDungeonFloorData& floor = UiCellarData().FiveElemFloorData();
  ActorAttrImpactMgr& buffs = UiCellarData().ImpcatMgr();
  // The collection lives in the data manager and outlasts a redraw. Without clearing it, each push
  // would add the same buffs again.
  buffs.ClearImpact();
  AddBuffs(buffs, floor.BuffList);
  std::string line = ImpactLine(buffs, "");
  ActorAttrImpactMgr& spirits = UiCellarData().SpiritImpcatMgr();
  spirits.ClearImpact();
  // The spirit buffs are added up in a collection of their own, so they never mix with the floor's
  // and can be tested for separately below.
  if (floor.SpiritBuffCount() > 0) AddBuffs(spirits, floor.SpiritBuffList);
  if (!spirits.listEffect().empty()) {
    const ResDef::FuncOpenConfig* spirit =
        FuncOpenCfgMgr::Instance().GetFuncOpenCfg(static_cast<uint32_t>(ResDef::FuncType::FUNC_TYPE_SPIRIT));
    // The spirit line is prefixed with the configured name of the spirit function, or with nothing
    // if that row is absent.
    line = ImpactLine(spirits, spirit ? spirit->FuncName : std::string());
  }
  // Either collection is enough to show the panel. With both empty, the text is cleared as well as
  // the panel hidden.
  const bool shown = !buffs.listEffect().empty() || !spirits.listEffect().empty();
  m_textBuffDetail->SetText(shown ? line : std::string());
  m_goBuffDescPanel->SetActive(shown);
}

void FiveElementCellarUI::RefreshCardBack() {
  const int32_t layer = UiCellarInfo().CurLayer();
  // Floors count from 1 and the table from 0. A floor below 1 would give a negative index, so the
  // backs are left as they are.
  if (layer < 1) return;
  // Floor 1 takes entry 0 and floor 5 entry 4; floor 9 would be entry 8 and is held at 4, the last
  // one.
  const std::string_view back =
      kCardBackColorMap[static_cast<size_t>(std::min<int32_t>(layer - 1, kCardBackColorMap.size() - 1))];
  // Only the cards of the shuffle animation are repainted here, not those of the grid. A child
  // that bears the name of the chosen sprite keeps its picture, and one without a background image
  // is passed over.
  for (size_t i = 0; i < m_itemContentAni->ChildCount(); ++i) {
    engine::Node* child = m_itemContentAni->Child(i);
    if (child->Name() == back) continue;
    engine::Node* bg = child->Find("animeNode/bg");
    auto* image = bg ? bg->GetComponent<engine::ui::Image>() : nullptr;
    if (image != nullptr) UICommonCfg::SetSprite(*image, std::string(back));
  }
}

// An index from a reply outside the grid is ignored.
void FiveElementCellarUI::RefreshOneCard(int32_t index, const net::CSWuXingDungeonEventData& event) {
  if (index < 0 || index >= static_cast<int32_t>(m_cardItemList.size())) return;
  FiveElemCellarCardItem& card = *m_cardItemList[static_cast<size_t>(index)];
  // Only this card is touched; the rest of the grid is not redrawn, unlike after a push.
  card.StartOpenCard();
  card.Refresh(event);
}

// The banner is refilled from each answer, so that a refetch does not repeat the news.
void FiveElementCellarUI::RefreshBroadLED() {
  const FiveElemCellarBroadData& news = UiCellarData().BroadData();
  m_broadLEDItem->Init();
  for (const net::CSWuXingDungeonRecord& record : news.RecordList) m_broadLEDItem->AddMessage(record);
  if (news.RecordCnt == 0) m_broadLEDItem->gameObject()->SetActive(false);
}

void FiveElementCellarUI::RefreshDetail() {
  m_textPeople->SetText(std::to_string(UiCellarData().BroadData().CurrFloorPlayerCnt));
}

void FiveElementCellarUI::OnClickBackBtn() {
  // Leaving is blocked from the start click until the shuffle reports its last step. The clip must
  // therefore raise the kShuffleShow event, or the window could not be left by this button.
  if (UiCellarInfo().IsPlayingShuffleAnim()) return;
  Close();
}

void FiveElementCellarUI::OnClickFightBtn() {
  // The cards are turned face down and marked closed before the shuffle, so that they match the
  // covered cards it plays with.
  for (FiveElemCellarCardItem* card : m_cardItemList) {
    card->PlayAni("Close");
    card->SetIsOpen(false);
  }
  // The animator starts over when its node is shown, so the node shows before the trigger is set.
  m_itemContentAni->SetActive(true);
  m_animator->SetTrigger("PlayTrigg");
  UiCellarInfo().SetIsPlayingShuffleAnim(true);
  // The request goes out without waiting for the animation, so the floor-state push may redraw the
  // grid while the shuffle is still running.
  FiveElementCellarNetMgr::Instance().FiveElemStartExploreReq();
}

void FiveElementCellarUI::OnShuffleEvent(const engine::AnimationEvent& event) { AnimEvent(event.intValue); }

// The shuffle has two marks. At kShuffleHide the real grid goes away and leaves the stage to the
// animated cards; at kShuffleShow the grid returns, the animated cards go and the back button
// works again. Other ids change nothing.
void FiveElementCellarUI::AnimEvent(int32_t id) {
  if (id == kShuffleHide) m_rectContent->SetActive(false);
  if (id != kShuffleShow) return;
  m_rectContent->SetActive(true);
  m_itemContentAni->SetActive(false);
  UiCellarInfo().SetIsPlayingShuffleAnim(false);
}

void FiveElementCellarUI::OnClickBuyChallengeCntBtn() {
  // Items are offered only when none are left: with a single one still there the player gets a tip
  // instead of the question.
  if (UiCellarInfo().HeZuiChuCount() > 0) {
    UIManager::ShowTipMsg(TextDefine::ID_LABEL_FIVE_ELEM_EXPLORE_ITEM_ENOUGH);
    return;
  }
  OfferExploreItems();
}

int32_t FiveElementCellarUI::BossFightCost() {
  // A negative configured cost counts as 0, so the texts never show a cost below zero.
  return std::max(Param(WuXingDungeonFuncID::WX_DUNGEON_CHALLENGE_ITEM_COST), 0);
}

// The guardian's figure does what its card does, once the card is turned; before, the fight is not yet offered.
void FiveElementCellarUI::OnClickBossFigure() {
  const auto boss = static_cast<int32_t>(net::WXDungeonEventTypeGroup::WX_DUNGEON_EVENT_TYPE_BOSS);
  for (FiveElemCellarCardItem* card : m_cardItemList) {
    // The card's own click handler is called, so figure and card cannot drift apart. The return
    // ends the search at the first match.
    if (card->ItemType() == boss && card->IsOpen()) return card->OnClickClickBtn();
  }
}

// Being static, the offer needs no window object, and all it shows comes from the configuration:
// the currency, the price and the number of items.
void FiveElementCellarUI::OfferExploreItems(bool forBossFight) {
  const int32_t currency = Param(WuXingDungeonFuncID::WX_DUNGEON_BUY_EXPLORE_ITEM_MONEY_TYPE);
  const int32_t count = Param(WuXingDungeonFuncID::WX_DUNGEON_BUY_EXPLORE_ITEM_COUNT);
  const int32_t price = Param(WuXingDungeonFuncID::WX_DUNGEON_BUY_EXPLORE_ITEM_MONEY_COUNT);
  const std::string icon = UICommonCfg::GetCurrencyIconName(currency, true);
  AudioSys::GameMgr().PlayUISoundEffect(SysSoundClick);
  // Both texts end with price, currency icon and item count, but the one for the boss fight takes
  // the fight's cost in front. The arguments are matched by position, so their order has to follow
  // the text's placeholders.
  ButtonTipTitleConfirmUIParam param(
      forBossFight ? G::R(TextDefine::ID_LABEL_FIVE_ELEM_BOSS_BUY_ITEM, BossFightCost(), price, icon, count)
                   : G::R(TextDefine::ID_LABEL_FIVE_ELEM_CELLAR_BUY_ITEM, price, icon, count),
      G::R(TextDefine::ID_LABEL_COMM_TIP));
  param.m_pivotType = 0;  // centred
  // The confirm sends 1 whatever item count the text names. It captures nothing, so it does not
  // depend on the window still being open.
  param.SetCancelConfirm(G::R(TextDefine::ID_LABEL_COMM_CANCEL), G::R(TextDefine::ID_LABEL_COMM_CONFIRM),
                         [] { FiveElementCellarNetMgr::Instance().FiveElemBuyExploreItemReq(1); });
  if (auto* confirm = GameEvent::Get<IConfirmUI>()) confirm->ShowTipTitleConfirmUI(param);
}

void FiveElementCellarUI::StartTimer() {
  const net::CSActivityOpenEntry* entry = ActivityDataMgr::Instance().GetActivityEntry(kActivity);
  // Without the activity's entry no countdown starts and the time text stays as it is.
  if (entry == nullptr) return;
  m_inited = true;
  // Server time is read only here; afterwards the value is counted down locally. An end at 1000
  // with the server at 940 gives 60. If the end has already passed, the text shows zero until the
  // first tick switches to the opening hours.
  m_recoverTime = static_cast<int64_t>(entry->EndTime) - TimeUtil::GetServerSeconds();
  ShowLeftTime();
  // An existing timer is kept, so a second call would renew the remaining time without making it
  // tick twice a second.
  if (m_gameTimer == nullptr)
    GameTimerMgr::Instance().CreateLoopTimer(m_gameTimer, "FiveElementCellarUI", 1,
                                             {this, &FiveElementCellarUI::UpdateTime});
}

void FiveElementCellarUI::ShowLeftTime() {
  m_textTime->SetText(G::R(TextDefine::ID_LABEL_FIVE_ELEM_LEFT_TIME, Clock(m_recoverTime)));
}

void FiveElementCellarUI::UpdateTime() {
  if (!m_inited) {
    StopTimer();
    return;
  }
  // The value is lowered before the test. From 2 the next tick shows 1, and the one after reaches
  // 0 and goes on to the opening hours, so a zero is not drawn from here.
  if (--m_recoverTime > 0) {
    ShowLeftTime();
    return;
  }
  SetTimeText();
  StopTimer();
}

// Once the countdown is over the line gives the cellar's own opening hours; without its entry it is hidden.
void FiveElementCellarUI::SetTimeText() {
  // This marks the countdown as over, so that any further tick only stops the timer.
  m_inited = false;
  // The entry is looked up again, because it may have gone since the countdown began.
  const net::CSActivityOpenEntry* entry = ActivityDataMgr::Instance().GetActivityEntry(kActivity);
  m_textTime->GetNode().SetActive(entry != nullptr);
  if (entry == nullptr) return;
  // Both ends are given as local hours and minutes without a date, for instance "09 : 00 - 21 :
  // 30".
  m_textTime->SetText(G::R(TextDefine::ID_LABEL_WORLD_BOSS_TIME_TIP) +
                      lumo::Format("{0} - {1}", LocalHourMinute(entry->OpenTime), LocalHourMinute(entry->EndTime)));
}

// This is reached both when the countdown ends and when the window is destroyed, so it can run
// twice for one window.
void FiveElementCellarUI::StopTimer() { GameTimerMgr::Instance().DestroyTimer(m_gameTimer); }

}  // namespace LumoGame
