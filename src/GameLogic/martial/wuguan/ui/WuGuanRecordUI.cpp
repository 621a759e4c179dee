/*
 * Fills two windows of the hall: the list of ladder battles and the podium of last season's top
 * three. The record window asks for its data on creation and builds its rows only when the
 * answering event arrives; the podium reads its list straight from WuGuanDataMgr. Both kinds of
 * row share the two helpers for drawing a head and answering a tap on it, so robots are treated
 * alike in each. Every row copies the show data it draws, and a later tap works from that copy.
 */
#include "GameLogic/martial/wuguan/ui/WuGuanRecordUI.h"

#include <algorithm>

#include "Engine/scene/Node.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/RectTransform.h"
#include "Engine/ui/ScrollRect.h"
#include "Engine/ui/Text.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/core/TimeUtil.h"
#include "GameLogic/framework/events/IChatUI.h"
#include "GameLogic/framework/events/IWuGuanUI.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/framework/ui/UICommonCfg.h"
#include "GameLogic/framework/ui/UIManager.h"
#include "GameLogic/framework/uimodel/UIActorWidget.h"
#include "GameLogic/martial/wuguan/WuGuanCfgMgr.h"
#include "GameLogic/martial/wuguan/WuGuanDataMgr.h"
#include "GameLogic/martial/wuguan/WuGuanNetMgr.h"
#include "GameLogic/social/head/HeadConfigMgr.h"
#include "GameLogic/social/head/PlayerHeadItem.h"
#include "GameProto/res/TextDefine.h"

namespace LumoGame {

using ResDef::TextDefine;

namespace {

constexpr float kSidePlaceScale = 0.9f;
constexpr float kTipDelay = 2.0f;

// The head of a robot is the default head of body type 1; a player's is its own.
void ShowHead(PlayerHeadItem* head, const net::CSRoleBaseShowData& show, bool robot) {
  // CreateHead may leave the head null, so a row without one still shows its texts.
  if (head == nullptr) return;
  if (robot) {
    // When no default row is found the head keeps its former picture, but the level is still
    // hidden and the position reset below.
    if (const auto* row = HeadConfigMgr::Instance().GetDefHeadCfg(1)) head->SetValue(*row, 0);
  } else {
    head->SetValue(show, false);
  }
  head->SetLvActive(false);
  head->gameObject()->GetTransform().SetLocalPosition({0, 0, 0});
}

// Nothing without show data or a role; a robot or the role itself gets its tip, anyone else their details.
void TapHead(const std::optional<net::CSRoleBaseShowData>& show, bool robot, TextDefine robotTip) {
  // The robot test comes before the comparison of role ids, so a robot never reaches the details
  // request, whatever id its data carries.
  const PlayerData* player = CurPlayerData();
  if (!show || player == nullptr) return;
  if (robot) {
    UIManager::ShowTipMsg(robotTip);
  } else if (show->RoleID == player->roleid) {
    UIManager::ShowTipMsg(TextDefine::ID_LABLE_CHAT_CLICK_SELF_TIPS);
  } else if (auto* chat = GameEvent::Get<IChatUI>()) {
    chat->ShowPlayerDetail(show->RoleID, show->RoleName, show->WorldID);
  }
}

}  // namespace

// ---- WuGuanRecordUIItem

void WuGuanRecordUIItem::ScriptGenerator() {
  Bind(m_tfHead, "m_imgHeadFrame/m_tfHead");
  Bind(m_imgBg, "m_imgBg");
  Bind(m_imgHeadFrame, "m_imgHeadFrame");
  Bind(m_textTime, "m_textTime");
  Bind(m_textName, "m_textName");
  Bind(m_textFight, "m_textFight");
  Bind(m_textState, "m_textState");
  Bind(m_textChange, "change/m_textChange");
  Bind(m_imgArrow, "change/m_imgArrow");
  Bind(m_textTip, "m_textTip");
}

void WuGuanRecordUIItem::BindMemberProperty() { CreateHead(); }

// Needs m_tfHead, so it can only run once ScriptGenerator has bound the nodes.
void WuGuanRecordUIItem::CreateHead() {
  m_head = CreateWidgetByType<PlayerHeadItem>(&m_tfHead->GetTransform(), true);
  if (m_head != nullptr) m_head->BinkAction({this, &WuGuanRecordUIItem::OnHeadClick});
}

// Whole-number division drops the remainder, and both limits belong to the smaller unit: 60 is
// still just now, 61 gives 1 minute, 3600 gives 60 minutes, 3601 gives 1 hour and 7199 still 1
// hour. There is no larger unit, so two days read as 48 hours.
std::string WuGuanRecordUIItem::AgeText(int64_t ageSeconds) {
  // A record time ahead of the server clock gives a negative age, which counts as 0 and reads as
  // just now.
  const int64_t age = std::max<int64_t>(ageSeconds, 0);
  if (age <= 60) return G::R(TextDefine::LabelId21180343);
  if (age <= 3600) return G::R(TextDefine::LabelId21180344, age / 60);
  return G::R(TextDefine::LabelId21180345, age / 3600);
}

// Redraws the whole row from one record and can be called again on the same row; a null record
// leaves everything as it was. The pointer is used only during the call, since the part needed for
// taps is copied.
void WuGuanRecordUIItem::RefreshData(const net::CSBattleRecordEntry* data, engine::ui::ScrollRect* scrollRect) {
  if (data == nullptr) return;
  m_scrollRect = scrollRect;
  if (m_head != nullptr) m_head->SetScrollRect(scrollRect);
  // Widened to 64 bits before the subtraction, so the difference is not taken in 32 bits.
  m_textTime->SetText(AgeText(int64_t{TimeUtil::GetServerSeconds()} - data->RecordTime));
  const int32_t after = WuGuanDataMgr::GetRankVal(data->Rank);
  const int32_t before = WuGuanDataMgr::GetRankVal(data->LastRank);
  // A smaller rank number is a better place, hence before minus after: from 8 to 5 gives 3, from 5
  // to 8 gives -3.
  const int32_t rise = before - after;
  m_textTip->SetActive(rise == 0);
  m_textChange->GetNode().SetActive(rise != 0);
  m_imgArrow->GetNode().SetActive(rise != 0);
  // The label carries the direction, so the number is passed without its sign: -3 goes in as 3. At
  // 0 the second label and arrow are still set, but their nodes were hidden just above.
  m_textChange->SetText(rise > 0 ? G::R(TextDefine::LabelId21180238, rise) : G::R(TextDefine::LabelId21180348, -rise));
  UICommonCfg::SetSprite(*m_imgArrow, rise > 0 ? "common_icon_jiantou_01" : "common_icon_jiantou_02");
  const bool active = data->IsActiveBattle == 1;
  m_textState->SetText(G::R(active ? TextDefine::LabelId21180346 : TextDefine::LabelId21180347));
  UICommonCfg::SetSprite(*m_imgBg, data->IsVictory == 1 ? "wg_frame_08" : "wg_frame_09");
  UICommonCfg::SetSprite(*m_imgHeadFrame, active ? "wg_frame_011" : "wg_frame_012");
  const net::CSRoleBaseShowData& other = data->RoleBaseData;
  m_roleBaseData = other;
  // Must be set before the name and the head are drawn, as both depend on it, and OnHeadClick
  // reads it later.
  m_isRobot = WuGuanDataMgr::Instance().CheckIsRobotByRoleId(other.RoleID);
  m_textFight->SetText(std::to_string(other.FightVal));
  m_textName->SetText(m_isRobot ? G::R(TextDefine::LabelId21180349) : other.RoleName);
  ShowHead(m_head, other, m_isRobot);
}

void WuGuanRecordUIItem::OnHeadClick() { TapHead(m_roleBaseData, m_isRobot, TextDefine::LabelId21180350); }

// ---- WuGuanRecordUI

void WuGuanRecordUI::ScriptGenerator() {
  Bind(m_scroll, "panel/scroll");
  Bind(m_tfItemRoot, "panel/scroll/m_tfItemRoot");
  Bind(m_itemRecord, "panel/m_itemRecord");
  OnClick("panel/m_btnClose", &WuGuanRecordUI::Close);
}

// The request in OnCreate has no callback of its own; this event is the only way its answer
// reaches the list.
void WuGuanRecordUI::RegisterEvent() {
  AddUIEvent(IWuGuanUI_Event::UpDateWuGuanRecordData, &WuGuanRecordUI::UpDateWuGuanRecordData);
}

void WuGuanRecordUI::OnCreate() {
  // The node is only the pattern for the rows, so it must not show as a row itself.
  m_itemRecord->SetActive(false);
  WuGuanNetMgr::Instance().WuGuanBattleRecordReq(0);
}

// The last record of the answer comes first.
void WuGuanRecordUI::UpDateWuGuanRecordData(const std::vector<net::CSBattleRecordEntry>& list) {
  // Copied first, because the fill below reads m_records and not the argument.
  m_records = list;
  FillList(m_items, m_records.size(), &m_tfItemRoot->GetTransform(), m_itemRecord,
           [this](WuGuanRecordUIItem& item, size_t i) {
             // The pattern was hidden in OnCreate, so each row is switched on explicitly.
             item.gameObject()->SetActive(true);
             // Counts from the back: with 5 records, row 0 takes index 4 and row 4 takes index 0.
             // An empty answer gives no rows, so the subtraction is never reached with size 0.
             item.RefreshData(&m_records[m_records.size() - 1 - i], m_scroll);
           });
}

// ---- WuGuanTopItemWidget

void WuGuanTopItemWidget::ScriptGenerator() {
  Bind(m_tfHead, "m_tfHead");
  Bind(m_textName, "m_textName");
  Bind(m_textFight, "m_textFight");
}

void WuGuanTopItemWidget::BindMemberProperty() { CreateHead(); }

void WuGuanTopItemWidget::CreateHead() {
  m_head = CreateWidgetByType<PlayerHeadItem>(&m_tfHead->GetTransform(), true);
  if (m_head != nullptr) m_head->BinkAction({this, &WuGuanTopItemWidget::OnClickHeadBtn});
}

// Works in two stages: the name needs only the entry, while the head and fighting value need its
// show data. An entry without show data therefore shows its name alone, and a tap on its head does
// nothing if no earlier data was stored.
void WuGuanTopItemWidget::InitData(const WuGuanInfoData* data) {
  if (data == nullptr) return;
  m_isRobot = data->IsRobot();
  m_textName->SetText(data->RoleName());
  if (data->ShowData() == nullptr) return;
  m_showData = *data->ShowData();
  ShowHead(m_head, *m_showData, m_isRobot);
  m_textFight->SetText(std::to_string(m_showData->FightVal));
}

void WuGuanTopItemWidget::OnClickHeadBtn() { TapHead(m_showData, m_isRobot, TextDefine::LabelId21180165); }

// ---- WuGuanTopShowUI

void WuGuanTopShowUI::ScriptGenerator() {
  Bind(m_btnMask, "m_btnMask");
  Bind(m_textTip, "m_textTip");
  // The order fixes the places: index 0 is first, 1 second, 2 third. OnCreate indexes m_places up
  // to kPlaces, so this list and that constant must stay the same length.
  for (const char* name : {"first", "second", "third"}) {
    Place place;
    const std::string root = std::string("podium/") + name;
    Bind(place.plate, root + "/plate");
    Bind(place.modelRoot, root + "/model");
    Bind(place.npc, root + "/npc");
    m_places.push_back(place);
  }
  // The empty handler makes a tap on the mask do nothing until TimeOnce hides it.
  OnClick("m_btnMask", [] {});
}

void WuGuanTopShowUI::BindMemberProperty() {
  // Iterates by reference so the widgets land in the stored places; it relies on ScriptGenerator
  // having filled the vector.
  for (Place& place : m_places) {
    place.item = CreateWidget<WuGuanTopItemWidget>(place.plate, true);
    place.model = CreateWidgetByType<UIActorWidget>(&place.modelRoot->GetTransform(), true);
  }
}

void WuGuanTopShowUI::OnCreate() {
  // Starts at 1, so the first place keeps its own scale. For a player, ShowPlace later replaces
  // this with the scale from the settlement row.
  for (size_t i = 1; i < m_places.size(); ++i)
    m_places[i].modelRoot->GetTransform().SetLocalScale({kSidePlaceScale, kSidePlaceScale, kSidePlaceScale});
  m_textTip->SetActive(false);
  if (const std::vector<WuGuanInfoData>* list = WuGuanDataMgr::Instance().GetWuGuanLastSeasonTop()) {
    // Bounded by both counts: a list of two entries fills the first two places and leaves the
    // third untouched, and longer lists are cut at three.
    for (size_t p = 0; p < kPlaces && p < list->size(); ++p)
      ShowPlace(m_places[p], (*list)[p], static_cast<int32_t>(p + 1));
  }
  if (!m_countDownTimer)
    m_countDownTimer =
        GameTimerMgr::Instance().CreateOnceTimer("WuGuanTopShowTime", kTipDelay, Cb(&WuGuanTopShowUI::TimeOnce));
}

// Draws the plate first, so name and head appear even when the place has no settlement row. After
// that a robot gets the npc node and a player the model, each scaled and positioned from its own
// columns of the row. The number counts from 1.
void WuGuanTopShowUI::ShowPlace(Place& place, const WuGuanInfoData& data, int32_t number) {
  place.plate->SetActive(true);
  place.item->InitData(&data);
  const ResDef::WuGuanSettlementConfig* row = WuGuanCfgMgr::Instance().GetWuGuanSettlementCfg(number);
  if (row == nullptr) return;
  if (data.IsRobot()) {
    place.npc->SetActive(true);
    place.npc->GetTransform().SetLocalScale({row->NpcScale, row->NpcScale, row->NpcScale});
    engine::ui::RectTransform::Of(*place.npc)
        .SetAnchoredPosition({static_cast<float>(row->NpcPosX), static_cast<float>(row->NpcPosY)});
    // Leaves before the model code, so a robot's show data is never drawn as a player figure.
    return;
  }
  const net::CSRoleBaseShowData* show = data.ShowData();
  if (place.model == nullptr || show == nullptr) return;
  place.modelRoot->GetTransform().SetLocalScale({row->PlayerScale, row->PlayerScale, row->PlayerScale});
  engine::ui::RectTransform::Of(*place.modelRoot)
      .SetAnchoredPosition({static_cast<float>(row->PlayerPosX), static_cast<float>(row->PlayerPosY)});
  place.model->UpdatePlayerModel(show->BodyType, static_cast<uint32_t>(show->ClothID),
                                 static_cast<uint32_t>(show->WeaponID), show->HorseID, show->EquipSuitStarLv,
                                 static_cast<uint32_t>(show->WingID), 0, 0, true);
  place.npc->SetActive(false);
}

// Swaps the mask for the tip once kTipDelay has run out.
void WuGuanTopShowUI::TimeOnce() {
  m_btnMask->SetActive(false);
  m_textTip->SetActive(true);
}

// The timer calls back into this window, so it must not outlive it.
void WuGuanTopShowUI::OnDestroy() { GameTimerMgr::Instance().DestroyTimer(m_countDownTimer); }

}  // namespace LumoGame
