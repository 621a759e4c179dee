/*
 * Shows a spending ranking for one server or across servers, with a page of places, a page of
 * rewards, the player's own row and a countdown. InitRankType selects the board and its activity,
 * asks the server for the ranking and draws what is already stored. The answer lands in
 * PlayerRankDataMgr, whose change event makes the window, both pages and the own row read it
 * again. The window passes the own row its rank type on each such event, while the pages keep
 * theirs from InitRankType. On closing, the stored rankings are dropped and the countdown stops.
 */
#include "GameLogic/commerce/shop/ui/ConsumptionRankUI.h"

#include <algorithm>

#include "Engine/scene/Node.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/Layout.h"
#include "Engine/ui/LoopListView.h"
#include "Engine/ui/RectTransform.h"
#include "Engine/ui/Text.h"
#include "GameLogic/activities/activity/ActivityDataMgr.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/core/TimeUtil.h"
#include "GameLogic/framework/events/IBattleUI.h"
#include "GameLogic/framework/events/IChatUI.h"
#include "GameLogic/framework/events/ICommUI.h"
#include "GameLogic/framework/events/IPlayerRankUI.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/framework/ui/UICommonCfg.h"
#include "GameLogic/framework/ui/widget/reward/RewardItemEx.h"
#include "GameLogic/sects/sect/MenPaiCfgMgr.h"
#include "GameLogic/sects/sect/MenPaiDataMgr.h"
#include "GameLogic/social/head/PlayerHeadItem.h"
#include "GameLogic/social/rank/PlayerRankNetMgr.h"
#include "GameLogic/social/rank/PlayerRankUI.h"
#include "GameLogic/social/rank/RankConfigMgr.h"
#include "GameProto/res/Activity.h"
#include "GameProto/res/Sect.h"
#include "GameProto/res/TextDefine.h"
#include "Support/Format.h"

namespace LumoGame {

using ResDef::TextDefine;

namespace {

constexpr int32_t kSelfSvrRank = 111;   // RANKID_PLAYER_CONSUME_ACT
constexpr int32_t kCrossSvrRank = 113;  // RANKID_PLAYER_CROSS_SVR_CONSUME_ACT

// Reads one number of a SpecParam list; index 0 is the amount spent. A list that is too short
// gives 0, so callers need no size check of their own.
int32_t Spend(const std::vector<int32_t>& params, size_t at = 0) { return at < params.size() ? params[at] : 0; }

// Places 1 to 3 wear a medal; the others show their number.
void ShowRank(engine::ui::Image& medal, engine::Node& numberNode, engine::ui::Text& number, int32_t rank) {
  // Rank 2 shows a medal, rank 7 shows "7", and rank 0, which means unranked, shows neither. Both
  // nodes are set each time, so a reused row keeps nothing from its last place.
  const bool hasMedal = rank >= 1 && rank <= 3;
  medal.GetNode().SetActive(hasMedal);
  numberNode.SetActive(rank > 3);
  if (hasMedal) UICommonCfg::SetSprite(medal, UICommonCfg::GetRankImgByXiaoFei(rank));
  if (rank > 3) number.SetText(std::to_string(rank));
}

// The sect's name, or "none" for a sect without a row.
std::string SectLabel(uint32_t menPaiId) {
  // The own row passes 0 for a player outside a sect, which reads as "none" as long as no row has
  // that id.
  const ResDef::MenPaiBaseConfig* row = MenPaiCfgMgr::Instance().GetMenPaiBaseCfg(menPaiId);
  return G::R(TextDefine::ID_LABEL_RANK_MENPAI, row != nullptr ? row->Name : G::R(TextDefine::ID_LABEL_COMM_NONE));
}

}  // namespace

// ---- a place ----

void ConsumptionRankItem::ScriptGenerator() {
  // These paths must match the node names in the prefab; renaming a node there means changing its
  // path here too.
  Bind(m_goBG, "m_goBG");
  Bind(m_imgRank, "m_imgRank");
  Bind(m_goRankNum, "m_goRankNum");
  Bind(m_textRank, "m_goRankNum/m_textRank");
  Bind(m_goHasPlayer, "m_goHasPlayer");
  Bind(m_tfHeadNode, "m_goHasPlayer/m_tfHeadNode");
  Bind(m_textName, "m_goHasPlayer/m_textName");
  Bind(m_textMenPai, "m_goHasPlayer/m_textMenPai");
  Bind(m_goNoPlayer, "m_goNoPlayer");
  Bind(m_goCostTip, "m_goCostTip");
  Bind(m_textCost, "m_goCostTip/m_textCost");
}

void ConsumptionRankItem::BindMemberProperty() {
  UILoopItemWidget::BindMemberProperty();
  // The cast holds because the callback is bound by this class on its own rows and is handed the
  // row that was clicked.
  BindClickEvent([](UILoopItemWidget& item) { static_cast<ConsumptionRankItem&>(item).OpenDetail(); });
}

// Fills the row for one place, taken or empty. A row can be filled many times for different
// places, so the visibility of each part is set in both cases before the early return.
void ConsumptionRankItem::Refresh(const CostRankData& place) {
  ShowRank(*m_imgRank, *m_goRankNum, *m_textRank, place.rank);
  UICommonCfg::SetSprite(*m_goBG, UICommonCfg::GetRankImgBgByXiaoFei(place.rank));
  m_textCost->SetText(std::to_string(place.lowCost));
  // Kept so that a later click can open the details of the player now shown, and cleared by an
  // empty place.
  m_curPlaydata = place.playerData;
  m_goHasPlayer->SetActive(m_curPlaydata.has_value());
  m_goNoPlayer->SetActive(!m_curPlaydata.has_value());
  // The amount needed for a place is shown only while nobody holds it.
  m_goCostTip->SetActive(!m_curPlaydata.has_value());
  if (!m_curPlaydata) return;
  const net::CSRoleBaseShowData& role = m_curPlaydata->BaseData;
  m_textName->SetText(role.RoleName);
  m_textMenPai->SetText(SectLabel(role.MenPaiID));
  // The head is created at the first player shown and reused afterwards. Its own click is bound to
  // the same details as the row's.
  if (m_headItem == nullptr) {
    m_headItem = CreateWidgetByType<PlayerHeadItem>(&m_tfHeadNode->GetTransform(), true);
    if (m_headItem != nullptr) m_headItem->BinkAction(lumo::Callback<void()>(this, [this] { OpenDetail(); }));
  }
  if (m_headItem != nullptr) m_headItem->SetValue(role, false);
}

void ConsumptionRankItem::OpenDetail() const {
  // An empty place has nobody to show, so a click on it does nothing.
  if (!m_curPlaydata) return;
  const net::CSRoleBaseShowData& role = m_curPlaydata->BaseData;
  if (auto* chat = GameEvent::Get<IChatUI>()) chat->ShowPlayerDetail(role.RoleID, role.RoleName, role.WorldID);
}

// ---- the own row ----

void ConsumptionRankItemSelf::ScriptGenerator() {
  Bind(m_imgRank, "m_imgRank");
  Bind(m_goRankNum, "m_goRankNum");
  Bind(m_textRank, "m_goRankNum/m_textRank");
  Bind(m_goNoRank, "m_goNoRank");
  Bind(m_tfHeadNode, "m_tfHeadNode");
  Bind(m_textName, "m_textName");
  Bind(m_textMenPai, "m_textMenPai");
  Bind(m_textCostTip, "m_goTip/m_textCostTip");
  Bind(m_textFirstTips, "m_goTip/m_textFirstTips");
  Bind(m_textNeedCost, "m_goTip/m_textNeedCost");
}

void ConsumptionRankItemSelf::RegisterEvent() {
  AddUIEvent(IPlayerRankUI_Event::OnPlayerRankChanged, &ConsumptionRankItemSelf::RefreshSelf);
}

// Only name, head and sect are filled here. Rank and amounts wait for SetRankNum, which the window
// calls once it knows the board.
void ConsumptionRankItemSelf::OnCreate() { RefreshSelf(); }

void ConsumptionRankItemSelf::RefreshSelf() {
  const PlayerData* player = CurPlayerData();
  if (player == nullptr) return;
  m_textName->SetText(player->roleName);
  if (m_headItem == nullptr) m_headItem = CreateWidgetByType<PlayerHeadItem>(&m_tfHeadNode->GetTransform(), true);
  if (m_headItem != nullptr) {
    m_headItem->SetValue(*player, false);
    // The player's own head does not open anything, unlike the heads in the list.
    m_headItem->SetIconBtnCanClick(false);
  }
  const MenPaiDataMgr& sect = MenPaiDataMgr::Instance();
  m_textMenPai->SetText(SectLabel(sect.isInMenPai() ? sect.GetCurMenPaiId() : 0));
}

std::string ConsumptionRankItemSelf::NeedCostText() const { return m_textNeedCost->GetText(); }

// Shows the own rank and one amount, whose meaning depends on the rank. The own spending is
// written first as the default, and the cases below replace it where they have something better;
// rank 1 keeps it, with its own caption. Without own data for this board the row stays as it was.
void ConsumptionRankItemSelf::SetRankNum(int32_t rankType) {
  PlayerRankDataMgr& ranks = PlayerRankDataMgr::Instance();
  const net::CSSelfInfo* self = ranks.GetCurTypeSelfInfo(rankType);
  if (self == nullptr) return;
  const auto rank = static_cast<int32_t>(self->Ranking);
  const int32_t spend = Spend(self->SpecParam);
  ShowRank(*m_imgRank, *m_goRankNum, *m_textRank, rank);
  m_goNoRank->SetActive(rank == 0);
  m_textNeedCost->SetText(std::to_string(spend));
  m_textCostTip->GetNode().SetActive(rank != 1);
  m_textCostTip->SetText(G::R(TextDefine::ID_LABEL_CONSU_RANK_NEED_COST));
  m_textFirstTips->GetNode().SetActive(rank == 1);
  // On the cross-server board a non-zero third value goes before the amounts worked out below, so
  // it is shown as it came.
  if (rankType == kCrossSvrRank && Spend(self->SpecParam, 2) != 0) {
    m_textNeedCost->SetText(std::to_string(Spend(self->SpecParam, 2)));
    return;
  }
  if (rank > 1) {
    const std::optional<CostRankData> above = ranks.GetPlayerCostRankDataByRank(rankType, rank - 1);
    if (!above) return;
    // To overtake a player one must spend one more than they did: with 500 above and 420 of one's
    // own, 500 + 1 - 420 gives 81. An empty place above only has to be reached, so a minimum of
    // 1000 leaves 1000 - 420 = 580.
    const int32_t need = above->playerData ? Spend(above->playerData->SpecParam) + 1 - spend : above->lowCost - spend;
    m_textNeedCost->SetText(std::to_string(need));
    return;
  }
  // An unranked player sees the minimum of the last reward band under another caption. It is the
  // full amount, not what is still missing, and without bands the own spending stays.
  if (rank == 0) {
    m_textCostTip->SetText(G::R(TextDefine::ID_LABEL_CONSU_RANK_LOW_COST));
    const auto& bands = ranks.GetConsumeRankAwardLis(rankType);
    if (!bands.empty()) m_textNeedCost->SetText(std::to_string(bands.back().MinConsume));
  }
}

// ---- the places page ----

void ConsumptionRankPage::ScriptGenerator() { m_itemRank = &Require("Viewport/m_tfRankItemNode/m_itemRank"); }

void ConsumptionRankPage::BindMemberProperty() {
  m_itemRank->SetActive(false);
  m_loopListViewWidget = CreateWidget<UILoopListViewWidget<ConsumptionRankItem>>(gameObject());
  if (m_loopListViewWidget != nullptr && m_loopListViewWidget->LoopRectView() != nullptr) {
    // The list starts with no rows; RefreshData sets the real count once places are known.
    m_loopListViewWidget->LoopRectView()->InitListView(0, {this, &ConsumptionRankPage::OnGetItemByIndex});
  }
}

void ConsumptionRankPage::RegisterEvent() {
  AddUIEvent(IPlayerRankUI_Event::OnPlayerRankChanged, &ConsumptionRankPage::RefreshData);
}

void ConsumptionRankPage::InitRankType(int32_t rankType) {
  // The type must be stored before RefreshData, which fetches the places by it.
  m_rankType = rankType;
  RefreshData();
}

void ConsumptionRankPage::RefreshData() {
  // The places are replaced before the list is touched, because OnGetItemByIndex reads them while
  // the list builds its rows.
  m_playerRankDatas = PlayerRankDataMgr::Instance().GetPlayerCostRankList(m_rankType);
  if (m_loopListViewWidget == nullptr || m_loopListViewWidget->LoopRectView() == nullptr) return;
  m_loopListViewWidget->LoopRectView()->SetListItemCount(static_cast<int>(m_playerRankDatas.size()), true);
  // An equal count says nothing about changed places, so the rows already on show are filled again
  // as well.
  m_loopListViewWidget->LoopRectView()->RefreshAllShownItem();
}

// Called by the list view for each row it wants to show. An index outside the stored places gets
// no row.
engine::Node* ConsumptionRankPage::OnGetItemByIndex(engine::ui::LoopListView&, int index) {
  if (index < 0 || static_cast<size_t>(index) >= m_playerRankDatas.size() || m_loopListViewWidget == nullptr) {
    return nullptr;
  }
  ConsumptionRankItem* row = m_loopListViewWidget->CreateItem(*m_itemRank);
  if (row == nullptr) return nullptr;
  // The row learns its index here; ShownItems later sorts by it.
  row->UpdateItem(index);
  row->Refresh(m_playerRankDatas[static_cast<size_t>(index)]);
  // The template was switched off in BindMemberProperty, so a row made from it has to be switched
  // on.
  row->gameObject()->SetActive(true);
  return row->gameObject();
}

std::vector<ConsumptionRankItem*> ConsumptionRankPage::ShownItems() const {
  std::vector<ConsumptionRankItem*> shown;
  if (m_loopListViewWidget == nullptr) return shown;
  // The widget's list can also hold rows that are switched off, and its order need not be that of
  // the places, hence the filter and the sort.
  for (ConsumptionRankItem* item : m_loopListViewWidget->GetItemList()) {
    if (item->gameObject()->ActiveSelf()) shown.push_back(item);
  }
  std::ranges::sort(shown, [](const auto* a, const auto* b) { return a->Index() < b->Index(); });
  return shown;
}

// ---- a band ----

void ConsumptionAwardItem::ScriptGenerator() {
  Bind(m_goBG, "m_goBG");
  Bind(m_imgRank, "m_imgRank");
  Bind(m_goRankNum, "m_goRankNum");
  Bind(m_textRank, "m_goRankNum/m_textRank");
  Bind(m_tfAwardNode, "ScrollView/Viewport/m_tfAwardNode");
  Bind(m_itemAward, "ScrollView/Viewport/m_tfAwardNode/m_itemAward");
}

void ConsumptionAwardItem::BindMemberProperty() { m_itemAward->SetActive(false); }

std::string ConsumptionAwardItem::RankText() const {
  // A band shown by a medal has its number node switched off and gives an empty text, not the one
  // left from before.
  return m_goRankNum->ActiveSelf() ? m_textRank->GetText() : std::string{};
}

void ConsumptionAwardItem::SetValue(const net::CSConsumeRankActBootyEntry& band, int32_t /*index*/) {
  const auto& awards = band.BootyAwardList.AwardItem;
  // Reward widgets are added when needed and never removed. A failed creation is stored as null
  // too, which lets this loop end and makes the null check below necessary.
  while (m_rewards.size() < awards.size()) {
    m_rewards.push_back(CreateWidgetByType<RewardItemEx>(&m_tfAwardNode->GetTransform(), true));
  }
  for (size_t i = 0; i < m_rewards.size(); ++i) {
    if (m_rewards[i] == nullptr) continue;
    // Surplus widgets are hidden: with 5 widgets and 3 awards, the last two are switched off.
    m_rewards[i]->gameObject()->SetActive(i < awards.size());
    if (i < awards.size()) m_rewards[i]->InitItem(&awards[i]);
  }
  // Only a band of exactly one place among the first three gets a medal. Places 4 to 10 show
  // "4-10", and a band of place 5 alone shows "5-5".
  const bool single = band.RankHigh == band.Ranklow && band.Ranklow >= 1 && band.Ranklow <= 3;
  m_imgRank->GetNode().SetActive(single);
  m_goRankNum->SetActive(!single);
  if (single) UICommonCfg::SetSprite(*m_imgRank, UICommonCfg::GetRankImgByXiaoFei(band.Ranklow));
  if (!single) m_textRank->SetText(lumo::Format("{0}-{1}", band.Ranklow, band.RankHigh));
  UICommonCfg::SetSprite(*m_goBG, UICommonCfg::GetRankImgBgByXiaoFei(band.Ranklow));
}

// ---- the rewards page ----

void ConsumptionAwardPage::ScriptGenerator() {
  Bind(m_tfAwardItemNode, "Viewport/m_tfAwardItemNode");
  Bind(m_itemAward, "Viewport/m_tfAwardItemNode/m_itemAward");
  m_itemAward->SetActive(false);
}

void ConsumptionAwardPage::RegisterEvent() {
  AddUIEvent(IPlayerRankUI_Event::OnPlayerRankChanged, &ConsumptionAwardPage::Init);
}

// Rebuilds the rewards for the current board, both at the start and on each ranking change. Band
// items are kept and hidden in the same way as the rewards inside them.
void ConsumptionAwardPage::Init() {
  const auto& bands = PlayerRankDataMgr::Instance().GetConsumeRankAwardLis(m_rankType);
  while (m_items.size() < bands.size()) {
    m_items.push_back(
        CreateWidgetByPrefab<ConsumptionAwardItem>(*m_itemAward, &m_tfAwardItemNode->GetTransform(), true));
  }
  for (size_t i = 0; i < m_items.size(); ++i) {
    if (m_items[i] == nullptr) continue;
    m_items[i]->gameObject()->SetActive(i < bands.size());
    if (i < bands.size()) m_items[i]->SetValue(bands[i], static_cast<int32_t>(i));
  }
}

// ---- the window ----

void ConsumptionRankUI::ScriptGenerator() {
  OnClick("bg/m_btnClose", &ConsumptionRankUI::Close);
  OnClick("bg/m_btnRule", [] {
    if (auto* battle = GameEvent::Get<IBattleUI>()) {
      battle->ShowRuleUI(G::R(TextDefine::ID_TIPS_CROSS_SERVER_CONSUMER_RANKINGS));
    }
  });
  Bind(m_textCost, "bg/Info/m_textCost");
  Bind(m_textLastTime, "bg/m_textLastTime");
  Bind(m_tfTabNode, "m_tfTabNode");
  Bind(m_tfChildNode, "m_tfChildNode");
}

void ConsumptionRankUI::BindMemberProperty() {
  if (auto* comm = GameEvent::Get<ICommUI>()) comm->OnActivityOpenChg();
  engine::Node& left = Require("m_tfTabNode/m_itemLeftTab");
  engine::Node& right = Require("m_tfTabNode/m_itemRightTab");
  // Both tab nodes are hidden; the left one is then handed on as the prefab for the tabs.
  left.SetActive(false);
  right.SetActive(false);
  m_swithPageMgr = std::make_unique<SwitchPageMgr>(&m_tfTabNode->GetTransform(), &m_tfChildNode->GetTransform(), this);
  m_swithPageMgr->BindChildPage<ConsumptionRankPage>(kRankTab, TextDefine::ID_LABEL_CONSU_RANK_LIST_TAB);
  m_swithPageMgr->BindChildPage<ConsumptionAwardPage>(kAwardTab, TextDefine::ID_LABEL_CONSU_RANK_AWARD_TAB);
  m_swithPageMgr->CreatTabByPrefab<ConsumptionRankTabItem>(kRankTab, &left, false);
  m_rankItemSelf = CreateWidget<ConsumptionRankItemSelf>("m_itemSelfInfo");
}

void ConsumptionRankUI::RegisterEvent() {
  AddUIEvent(IPlayerRankUI_Event::OnPlayerRankChanged, &ConsumptionRankUI::OnPlayerRankChanged);
}

// Sets the rank type and the activity type together, since the ranking and the countdown must
// speak of the same event. Call it after the window has bound its members, because it uses the
// page manager made there.
void ConsumptionRankUI::InitRankType(ConsumptionRankUIRankType type) {
  if (type == ConsumptionRankUIRankType::TYPE_SELF_SVR) {
    m_rankType = kSelfSvrRank;
    m_activityType = static_cast<int32_t>(ResDef::ActivityType::ACTIVITY_TYPE_CONSUM_RANK);
  } else if (type == ConsumptionRankUIRankType::type_CORSS_SVR) {
    m_rankType = kCrossSvrRank;
    m_activityType = static_cast<int32_t>(ResDef::ActivityType::ACTIVITY_TYPE_CROSS_SVR_CONSUM_RANK);
  }
  // The configuration row gives the number of places to ask for; without a row no request is sent.
  if (const ResDef::RankConfig* row = RankConfigMgr::Instance().GetRankCfgById(static_cast<uint32_t>(m_rankType))) {
    PlayerRankNetMgr::Instance().PlayerRankReq(m_rankType, static_cast<int32_t>(row->MaxRecord));
  }
  // The pages are drawn from stored data right away and again when the answer raises the change
  // event. A page that does not exist is skipped.
  if (auto* page = m_swithPageMgr->GetChildPage<ConsumptionRankPage>()) page->InitRankType(m_rankType);
  if (auto* page = m_swithPageMgr->GetChildPage<ConsumptionAwardPage>()) page->InitRankType(m_rankType);
  OnPlayerRankChanged();
}

void ConsumptionRankUI::OnPlayerRankChanged() {
  // Until own data has arrived the spending text stays as it is.
  if (const net::CSSelfInfo* self = PlayerRankDataMgr::Instance().GetCurTypeSelfInfo(m_rankType)) {
    m_textCost->SetText(std::to_string(Spend(self->SpecParam)));
  }
  SetTimeText();
  if (m_rankItemSelf != nullptr) m_rankItemSelf->SetRankNum(m_rankType);
}

// Works out the seconds left from the server's clock. In the delay phase the delay counts too: an
// end at 1000 with a delay of 300 leaves 200 at time 1100. With no entry for the activity the
// former value is kept.
void ConsumptionRankUI::SetTimeText() {
  const ActivityDataMgr& activities = ActivityDataMgr::Instance();
  const int64_t now = TimeUtil::GetServerSeconds();
  if (activities.IsActivityDelayDisappear(m_activityType)) {
    const net::CSActivityOpenEntry* entry = activities.GetDelayActivityEntry(m_activityType);
    m_recoverTime = int64_t{entry->EndTime} + entry->DelayTime - now;
  } else if (const net::CSActivityOpenEntry* entry = activities.GetActivityEntry(m_activityType)) {
    m_recoverTime = int64_t{entry->EndTime} - now;
  }
  ShowTimeLeft();
  // Ranking changes come here repeatedly, so a timer is added only when none is held. A running
  // one simply goes on from the corrected value.
  if (m_recoverTime > 0 && m_gameTimer == nullptr) m_gameTimer = AddLoopTimer(1, &ConsumptionRankUI::OnTick);
}

void ConsumptionRankUI::OnTick() {
  // Counts locally between ranking changes and does not ask the clock again.
  --m_recoverTime;
  ShowTimeLeft();
  if (m_recoverTime <= 0) KillTimer(m_gameTimer);
}

void ConsumptionRankUI::ShowTimeLeft() {
  if (m_recoverTime <= 0) return m_textLastTime->SetText(G::R(TextDefine::ID_LABEL_WELFARE_ACTIVE_TIME_END));
  const std::string left =
      TimeUtil::GetFormatTime(static_cast<double>(m_recoverTime), FormatTimeType::ChineseDayHourMinSecType, " : ");
  // Asked at every update, so the caption changes when the activity enters its delay phase while
  // the window is open.
  const bool lingering = ActivityDataMgr::Instance().IsActivityDelayDisappear(m_activityType);
  m_textLastTime->SetText(
      G::R(lingering ? TextDefine::ID_LABEL_CONSU_RANK_END_TIP : TextDefine::ID_LABEL_CONSU_RANK_TIME, left));
}

// The ranking module forgets every board when the window closes, so the next opening asks afresh.
void ConsumptionRankUI::OnDestroy() {
  PlayerRankDataMgr::Instance().OnRoleLogout();
  // The countdown may still be running when the window closes, so it is stopped here as well as at
  // zero.
  KillTimer(m_gameTimer);
}

}  // namespace LumoGame
