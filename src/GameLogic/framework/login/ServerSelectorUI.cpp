/*
 * Fills the world lists from the shared WorldDirMgr and writes the player's pick back to it. Each
 * refresh reads the offered world's id again and marks the matching row, so the window keeps no
 * selection of its own. The page of all worlds works in two stages: RefreshAllNode builds the area
 * tabs, then SelectArea fills the worlds of one area. Scrolling to the offered world is left to
 * two one-shot timers, whose callbacks measure the rows when they run. OnClickWorld ends the flow
 * by storing the pick, calling the optional action in a mini-game and closing the window.
 */
#include "GameLogic/framework/login/ServerSelectorUI.h"

#include <algorithm>

#include "Engine/ui/Image.h"
#include "Engine/ui/Layout.h"
#include "Engine/ui/RectTransform.h"
#include "Engine/ui/ScrollRect.h"
#include "Engine/ui/Text.h"
#include "GameLogic/framework/config/ParamConfigMgr.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/core/ClientSaveData.h"
#include "GameLogic/framework/events/IHeadSettingUI.h"
#include "GameLogic/framework/events/ILoginUI.h"
#include "GameLogic/framework/model/DataCenterSys.h"
#include "GameLogic/framework/platform/MiniGameLib.h"
#include "GameLogic/framework/session/LoginSaveData.h"
#include "GameLogic/framework/ui/UICommonCfg.h"
#include "GameProto/res/FuncParamIds.h"

namespace LumoGame {

using ResDef::TextDefine;

namespace {

WorldDirMgr& Dir() { return DataCenterSys::Instance().DirMgr(); }

float HeightOf(engine::Node& node) { return engine::ui::RectTransform::Of(node).GetRect().h; }

}  // namespace

// ---- SvrSelectItem ----

void SvrSelectItem::ScriptGenerator() {
  Bind(m_goSelectNode, "m_selectNode");
  Bind(m_goNoSelectNode, "m_noSelectNode");
  Bind(m_textSvrName, "m_textSvrName");
  Bind(m_imgSvrState, "m_imgSvrState");
  Bind(m_rectLevelLayout, "m_rectLevelLayout");
  Bind(m_textHeroLv, "m_rectLevelLayout/m_textHeroLv");
}

void SvrSelectItem::UpdateUI(const WorldInfo& world) {
  m_worldId = world.id;
  m_textSvrName->SetText(world.name);
  UICommonCfg::SetSprite(*m_imgSvrState, ServerSelectorUI::StateSprite(world));
  const AccoundLoginInfo* role = Dir().GetAccoundSvrLoginInfo(world.id);
  // A null role means the account has no login record for this world, and the level row is hidden.
  // The level text is then left untouched, since it cannot be seen.
  m_rectLevelLayout->SetActive(role != nullptr);
  if (role != nullptr) m_textHeroLv->SetText(std::to_string(role->m_playerLevel));
}

void SvrSelectItem::SetState(bool selected) {
  m_goSelectNode->SetActive(selected);
  m_goNoSelectNode->SetActive(!selected);
}

// ---- SvrSelectTab ----

void SvrSelectTab::ScriptGenerator() {
  Bind(m_goSelectNode, "m_selectNode");
  Bind(m_goNoSelectNode, "m_noSelectNode");
  Bind(m_selectText, "m_selectNode/m_selectText");
  Bind(m_noSelectText, "m_noSelectNode/m_noSelectText");
}

void SvrSelectTab::UpdateUI(int32_t begin, int32_t end) {
  SetText(G::R(TextDefine::ID_LABEL_SELECT_SVR_GROUP, begin, end));
}

void SvrSelectTab::SetState(bool selected) {
  m_goSelectNode->SetActive(selected);
  m_goNoSelectNode->SetActive(!selected);
}

void SvrSelectTab::SetText(const std::string& text) {
  m_selectText->SetText(text);
  m_noSelectText->SetText(text);
}

// The active node itself is the selection state; there is no separate flag to keep in step with
// SetState.
bool SvrSelectTab::Selected() const { return m_goSelectNode->ActiveSelf(); }

// ---- ServerSelectorUI ----

std::string ServerSelectorUI::StateSprite(const WorldInfo& world) { return "login/" + world.StateIconName(); }

void ServerSelectorUI::ScriptGenerator() {
  Bind(m_goAllSvrNode, "AllSvrNode");
  Bind(m_goRecommendSvrNode, "RecommendSvrNode");
  OnClick("m_btnClose", &ServerSelectorUI::Close);
  OnClick("m_btnRecommendSvr", &ServerSelectorUI::OnClickRecommend);
  OnClick("m_btnAllSvr", &ServerSelectorUI::OnClickAll);
  Bind(m_goRecNoSelect, "m_btnRecommendSvr/m_goRecNoSelect");
  Bind(m_goAllNoSelect, "m_btnAllSvr/m_goAllNoSelect");
  // The legend rows have no spaces in their names here, so they are found by their texts' names.
  SetText("m_textNormalTips", G::R(TextDefine::ID_LABEL_SVR_STATE_NEW));
  SetText("m_textHotTips", G::R(TextDefine::ID_LABEL_SVR_STATE_HOT));
  SetText("m_textStopTips", G::R(TextDefine::ID_LABEL_SVR_STATE_MAINTENANCE));
  Bind(m_scrollLeft, "AllSvrNode/LeftNode/m_scrollLeft");
  Bind(m_rectRootLeft, "m_rectRootLeft");
  Bind(m_itemLeftBtn, "m_itemLeftBtn");
  Bind(m_scrollSvr, "AllSvrNode/SvrListNode/m_scrollSvr");
  Bind(m_rectSvrList, "m_rectSvrList");
  Bind(m_itemSvr, "m_itemSvr");
  Bind(m_rectReSvrList, "RecommendSvrNode/ScrollView/Viewport/m_rectReSvrList");
  Bind(m_itemReSvr, "RecommendSvrNode/ScrollView/Viewport/m_rectReSvrList/m_itemReSvr");
  // The prototypes are only templates for FillList. Left active, they would show as rows that
  // belong to no world or area.
  for (engine::Node* proto : {m_itemLeftBtn, m_itemSvr, m_itemReSvr}) proto->SetActive(false);
}

void ServerSelectorUI::RegisterEvent() {
  AddUIEvent(ILoginUI_Event::OnLoadDirSuccess, &ServerSelectorUI::OnDirLoadSuccess);
}

void ServerSelectorUI::OnCreate() {
  // This call only flips the marks on the two page buttons, and ShowAllSvr switches the page
  // itself. The click handlers make the same pair of calls, so that button and page agree.
  SwitchTabToRecServer(false);
  ShowAllSvr();
  // The mini-game host's club button of the settings window would lie over the list.
  GameEvent::Get<IHeadSettingUI>()->ShowGameClubButton(false);
}

void ServerSelectorUI::OnDestroy() {
  GameEvent::Get<IHeadSettingUI>()->ShowGameClubButton(true);
  // The timer callbacks use this window's rows and scroll views, so neither may fire after the
  // window is gone.
  KillTimer(m_gameTimerLeft);
  KillTimer(m_gameTimerRight);
}

void ServerSelectorUI::Init(std::function<void()> action) {
  // An empty function keeps the action set earlier instead of clearing it.
  if (action) m_action = std::move(action);
}

void ServerSelectorUI::OnClickRecommend() {
  SwitchTabToRecServer(true);
  ShowRecommendSvr();
}

void ServerSelectorUI::OnClickAll() {
  SwitchTabToRecServer(false);
  ShowAllSvr();
}

void ServerSelectorUI::SwitchTabToRecServer(bool isRec) {
  // These nodes are the unselected looks, hence the inverted flag: the recommended button shows
  // its own only while the other page is open.
  m_goRecNoSelect->SetActive(!isRec);
  m_goAllNoSelect->SetActive(isRec);
}

void ServerSelectorUI::OnDirLoadSuccess() {
  // Both pages are refilled whichever is showing. If the offered world lies in an area, this also
  // brings the player back to that area's tab.
  RefreshAllNode();
  RefreshRecommendNode();
}

void ServerSelectorUI::ShowRecommendSvr() {
  m_goAllSvrNode->SetActive(false);
  m_goRecommendSvrNode->SetActive(true);
  RefreshRecommendNode();
}

void ServerSelectorUI::RefreshRecommendNode() {
  std::vector<const WorldInfo*> worlds = Dir().GetAllHaveRoleDataSvrInfo();
  // New accounts have no roles yet, so the list falls back to the recommended worlds instead of
  // staying empty.
  if (worlds.empty()) worlds = Dir().GetAllRecommendSvrInfo();
  int32_t offered = Dir().SelectWorldId();
  FillList(m_recommendSvrItems, worlds.size(), &m_rectReSvrList->GetTransform(), m_itemReSvr,
           [&](SvrSelectItem& item, size_t i) {
             item.UpdateUI(*worlds[i]);
             item.SetState(worlds[i]->id == offered);
             item.BindClickEvent([this](SvrSelectItem& clicked) { OnClickWorld(clicked); });
           });
  engine::ui::LayoutRebuilder::MarkLayoutForRebuild(engine::ui::RectTransform::Of(*m_rectReSvrList));
}

void ServerSelectorUI::ShowAllSvr() {
  m_goRecommendSvrNode->SetActive(false);
  m_goAllSvrNode->SetActive(true);
  RefreshAllNode();
}

void ServerSelectorUI::RefreshAllNode() {
  std::vector<const ServerAreaData*> areas = Dir().GetServerAreaList();
  int32_t span = ParamConfigMgr::Instance().GetIntParam(static_cast<int32_t>(ResDef::FuncIdDef::SelectSvrGroupSpan));
  int32_t offered = Dir().SelectWorldId();
  FillList(m_svrSelectTabItems, areas.size(), &m_rectRootLeft->GetTransform(), m_itemLeftBtn,
           [&](SvrSelectTab& tab, size_t k) {
             auto position = static_cast<int32_t>(k);
             tab.AreaIdx = areas[k]->AreaIdx();
             // The caption comes from the tab's position, not from the ids of the area's worlds.
             // With a span of 10, the third tab (position 2) reads 21 to 30.
             tab.UpdateUI(position * span + 1, (position + 1) * span);
             tab.BindClickEvent([this](SvrSelectTab& clicked) { OnClickAreaBtn(clicked); }, tab.AreaIdx);
           });
  // Tabs and areas share their positions, so k indexes both. If no area holds the offered world,
  // nothing is selected here and the world rows stay as they were; if several do, the last one
  // wins.
  for (size_t k = 0; k < areas.size(); ++k) {
    if (!areas[k]->IsWorldInArea(offered)) continue;
    OnClickAreaBtn(*m_svrSelectTabItems[k]);
    m_leftScrollIndex = static_cast<int32_t>(k);
    // A refresh can come while an earlier scroll is still waiting. Dropping that timer first
    // leaves at most one pending.
    KillTimer(m_gameTimerLeft);
    m_gameTimerLeft = GameTimerMgr::Instance().CreateOnceTimer("serverSelectorUIL", kScrollDelay,
                                                               Cb(&ServerSelectorUI::ScrollLeftToSelected));
  }
}

void ServerSelectorUI::OnClickAreaBtn(SvrSelectTab& tab) { SelectArea(tab.AreaIdx); }

void ServerSelectorUI::SelectArea(int32_t areaIdx) {
  for (SvrSelectTab* tab : m_svrSelectTabItems) tab->SetState(tab->AreaIdx == areaIdx);
  const ServerAreaData* area = Dir().GetSvrAreaData(areaIdx);
  // An unknown area gives an empty list, which clears the rows. The conditional yields a copy, so
  // the sort below does not reorder the area's own list.
  m_tempList = area != nullptr ? area->ListServer() : std::vector<const WorldInfo*>();
  std::stable_sort(m_tempList.begin(), m_tempList.end(),
                   [](const WorldInfo* a, const WorldInfo* b) { return a->id < b->id; });
  int32_t offered = Dir().SelectWorldId();
  FillList(m_allSvrItems, m_tempList.size(), &m_rectSvrList->GetTransform(), m_itemSvr,
           [&](SvrSelectItem& item, size_t i) {
             const WorldInfo& world = *m_tempList[i];
             item.UpdateUI(world);
             item.BindClickEvent([this](SvrSelectItem& clicked) { OnClickWorld(clicked); });
             item.SetState(world.id == offered);
             // This leaves only the fill callback, not SelectArea. An area without the offered
             // world therefore sets no new scroll and keeps m_rightScrollIndex unchanged.
             if (world.id != offered) return;
             m_rightScrollIndex = static_cast<int32_t>(i);
             KillTimer(m_gameTimerRight);
             m_gameTimerRight = GameTimerMgr::Instance().CreateOnceTimer("serverSelectorUIR", kScrollDelay,
                                                                         Cb(&ServerSelectorUI::ScrollRightToSelected));
           });
}

void ServerSelectorUI::ScrollLeftToSelected() {
  // The tabs may have been refilled since the timer was set, so the stored index is checked
  // against the present count.
  if (m_leftScrollIndex >= static_cast<int32_t>(m_svrSelectTabItems.size())) return;
  float height = HeightOf(*m_svrSelectTabItems[static_cast<size_t>(m_leftScrollIndex)]->gameObject());
  JustCenterOnChild(*m_scrollLeft, engine::ui::RectTransform::Of(*m_rectRootLeft), height, m_leftScrollIndex);
}

void ServerSelectorUI::ScrollRightToSelected() {
  // Choosing a shorter area before the timer fires can leave the stored index past the last row;
  // the scroll is then skipped.
  if (m_rightScrollIndex >= static_cast<int32_t>(m_allSvrItems.size())) return;
  float height = HeightOf(*m_allSvrItems[static_cast<size_t>(m_rightScrollIndex)]->gameObject());
  JustCenterOnChild(*m_scrollSvr, engine::ui::RectTransform::Of(*m_rectSvrList), height, m_rightScrollIndex);
}

void ServerSelectorUI::JustCenterOnChild(engine::ui::ScrollRect& scroll, engine::ui::RectTransform& content,
                                         float itemHeight, int32_t index) {
  // The limit is the furthest the content can move before its end leaves the viewport's bottom.
  // With content 1000 high, a viewport of 400 and rows of 100, the limit is 600: row 3 scrolls to
  // 300, while row 8 would need 800 and stops at 600. Content shorter than the viewport gives 0
  // and stays at the top.
  float limit = std::max(0.0f, content.GetRect().h - scroll.Viewport().GetRect().h);
  engine::Vec2 position = content.AnchoredPosition();
  position.y = std::min(static_cast<float>(index) * itemHeight, limit);
  content.SetAnchoredPosition(position);
  // Speed left over from a drag would otherwise carry the list away from the position just set.
  scroll.StopMovement();
}

void ServerSelectorUI::OnClickWorld(SvrSelectItem& item) {
  // The pick is stored before the action runs, so the action already finds the new world as the
  // offered one.
  Dir().SetSelectWorldId(item.WorldId());
  // Elsewhere, or with no action set, a pick only changes the offered world. In a mini-game the id
  // is also saved first, so it is on record by the time the action is called.
  if (MiniGameLib::IsMiniGame() && m_action) {
    auto& save = ClientSaveData::Instance().GetSaveData<LoginSaveData>();
    save.m_switchLoginSvrId = item.WorldId();
    save.Save();
    m_action();
  }
  Close();
}

}  // namespace LumoGame
