/*
 * Runs the window that shows one entry at a time and walks through the list with two arrows.
 * RefreshTianGong is the centre: opening the window and both arrows lead to it, and it settles the
 * id, passes it to the pages, then redraws the picture, texts and red marks. Data changes skip it
 * and redraw only texts and marks, so the effect keeps playing. The list position counts from 1
 * and is kept apart from the id. Effects are cached by effect id until the window is destroyed,
 * and one timer switches an entry from its first effect to its second.
 */
#include "GameLogic/growth/tiangong/TianGongUI.h"

#include "Engine/scene/Node.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/RectTransform.h"
#include "Engine/ui/Text.h"
#include "GameLogic/framework/commonui/currency/CurrencyDisplayBlock.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/core/ZavPlatform.h"
#include "GameLogic/framework/events/IActorLogicEvent.h"
#include "GameLogic/framework/events/IBattleUI.h"
#include "GameLogic/framework/events/ITianGongUI.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/framework/ui/UICommonCfg.h"
#include "GameLogic/framework/ui/effect/UIEffectHelper.h"
#include "GameLogic/growth/tiangong/TianGongConfigMgr.h"
#include "GameLogic/growth/tiangong/TianGongData.h"
#include "GameLogic/growth/tiangong/TianGongNetMgr.h"
#include "GameLogic/growth/tiangong/TianGongPages.h"
#include "GameProto/res/TextDefine.h"
#include "Support/Format.h"

namespace LumoGame {

using ResDef::TextDefine;

namespace {

// These numbers serve as the binding index of each page, as the key for its tab's red mark and as
// the value compared in the switch action, so they must stay in step.
constexpr int32_t kBasePage = 0;
constexpr int32_t kJinJiePage = 1;
constexpr int32_t kLianXiePage = 2;

// Gives null while there is no current player data; every caller below returns early in that case.
TianGongData* Data() { return CurPlayerData() == nullptr ? nullptr : &CurPlayerData()->TianGongData(); }

}  // namespace

void TianGongUI::ScriptGenerator() {
  Bind(m_rectContainer, "m_rectContainer");
  Bind(m_goTopContent, "m_rectContainer/m_goTopContent");
  Bind(m_goLeftRed, "m_rectContainer/m_goTopContent/m_btnLeft/m_goLeftRed");
  Bind(m_goRightRed, "m_rectContainer/m_goTopContent/m_btnRight/m_goRightRed");
  Bind(m_tfEffectRoot, "m_rectContainer/m_goTopContent/m_tfEffectRoot");
  Bind(m_imgTianGong, "m_rectContainer/m_goTopContent/m_imgTianGong");
  Bind(m_textFight, "m_rectContainer/m_goTopContent/m_textFight");
  Bind(m_textName, "m_rectContainer/m_goTopContent/m_textName");
  Bind(m_textLv, "m_rectContainer/m_goTopContent/m_textLv");
  Bind(m_textStep, "m_rectContainer/m_goTopContent/m_textStep");
  Bind(m_tfTabNode, "m_rectContainer/m_tfTabNode");
  Bind(m_tfScrollViewRoot, "m_rectContainer/pageArea/m_tfScrollViewRoot");
  Bind(m_goNotchTop, "m_goNotchTop");
  OnClick("m_rectContainer/m_goTopContent/m_btnLeft", &TianGongUI::OnClickLeft);
  OnClick("m_rectContainer/m_goTopContent/m_btnRight", &TianGongUI::OnClickRight);
  OnClick("m_rectContainer/m_btnTip", &TianGongUI::OnRules);
  OnClick("m_rectContainer/m_btnClose", &TianGongUI::Close);
}

void TianGongUI::FitScreen() {
  auto& container = engine::ui::RectTransform::Of(*m_rectContainer);
  if (!ZavPlatform::IsNotchScreen()) {
    m_goNotchTop->SetActive(false);
    container.SetAnchoredPosition({0, 0});
    return;
  }
  m_goNotchTop->SetActive(true);
  // Both calls carry the same -50 vertical inset, which leaves room for the strip that was just
  // switched on.
  container.SetOffsetMax({320, -50});
  container.SetSizeDelta({640, -50});
}

void TianGongUI::BindMemberProperty() {
  FitScreen();
  m_switchPageMgr =
      std::make_unique<SwitchPageMgr>(&m_tfTabNode->GetTransform(), &m_tfScrollViewRoot->GetTransform(), this);
  // The linked-bonus page is not about a single entry, so the shared top area with its picture,
  // name and arrows is hidden there and comes back on the other two pages.
  m_switchPageMgr->AddSwitchAction([this](int32_t, int32_t page) { m_goTopContent->SetActive(page != kLianXiePage); });
  m_switchPageMgr->BindChildPage<TianGongBasePageUI>(kBasePage, TextDefine::ID_LABEL_FABAO_BASE);
  m_switchPageMgr->BindChildPage<TianGongJinJiePageUI>(kJinJiePage, TextDefine::ID_LABEL_TIANGONG_JINJIE_TABTITLE);
  m_switchPageMgr->BindChildPage<TianGongLianXiePageUI>(kLianXiePage, TextDefine::ID_LABEL_TIANGONG_LIANXIE_TABTITLE);
  m_switchPageMgr->CreatTabByType<TianGongTabItem>(kBasePage, false);
  if (auto* bar =
          CreateWidgetByType<CurrencyDisplayBlock>(&Require("m_rectContainer/m_tfTopInfo").GetTransform(), true)) {
    bar->SetShowType(kCurrencyMask);
  }
}

void TianGongUI::RegisterEvent() {
  AddUIEvent(ITianGongUI_Event::TianGongDataChange, &TianGongUI::OnDataChange);
  // An equipment change rechecks only the marks of the base and advance tabs; the arrows, the
  // linked-bonus tab and the texts wait for a data change or a new selection.
  AddUIEvent(IActorLogicEvent_Event::OnMainPlayerEquipChange, &TianGongUI::RefreshTabRed);
}

void TianGongUI::OnCreate() {
  RefreshTianGong(nullptr);
  RefreshRed();
}

void TianGongUI::OnDestroy() {
  for (int32_t i = 0; i < m_uiEffectGoDic.Count(); ++i) {
    UIEffectGo* effect = m_uiEffectGoDic.GetValue(i);
    // A cached pointer may refer to an effect that is already gone, so it is tested before it is
    // touched.
    if (UIEffectHelper::IsAlive(effect)) {
      effect->SetActive(false);
      DestroyUIEffect(effect);
    }
  }
  m_uiEffectGoDic.Clear();
  // The timer calls back into this window, so it must not be left running after the window is
  // destroyed.
  GameTimerMgr::Instance().DestroyTimer(m_playAnimTimer);
}

// Without an entry the worn one is shown, and the arrows walk on from its place in the list.
void TianGongUI::RefreshTianGong(const TianGongInfo* tianGongInfo) {
  TianGongData* data = Data();
  if (data == nullptr) return;
  uint32_t id = 0;
  if (tianGongInfo != nullptr) {
    // The list position is not touched on this path: StepTo has already set it. A caller passing
    // an entry directly leaves the arrows counting from the old position.
    id = tianGongInfo->TianGongID();
  } else if (const uint32_t worn = data->GetFightingTianGongID(); worn != 0) {
    id = worn;
    m_curTianGongIdx = data->GetFightingTianGongIndex();
  } else {
    // With nothing worn the position stays as it was, 1 in a new window, and the id comes from the
    // type table, or is 1 if that table is empty.
    const auto rows = TianGongConfigMgr::Instance().GetTianGongTypeAllConfig();
    id = rows.empty() ? 1 : rows.front()->TianGongID;
  }
  if (auto* ui = GameEvent::Get<ITianGongUI>()) ui->SetCurSelectTianGong(id);
  if (m_switchPageMgr != nullptr) m_switchPageMgr->SetShareParam(0, id);
  // Must be set before the calls below, since the texts and the red marks both look up the entry
  // through this member.
  m_curTianGongID = id;
  RefreshModel(id);
  RefreshTianGongInfo();
  RefreshRed();
}

void TianGongUI::RefreshModel(uint32_t tiangongID) {
  // Without this check, selecting the same entry again would restart its first effect and its
  // timer.
  if (tiangongID == m_curTianGongModelID) return;
  m_curTianGongModelID = tiangongID;
  ChangeModel(tiangongID);
}

void TianGongUI::RefreshTianGongInfo() {
  TianGongData* data = Data();
  if (data == nullptr || m_curTianGongID == 0) return;
  m_textFight->SetText(std::to_string(data->GetTotalFight()));
  // Counted before the entry lookup can return, so the arrows work even when the shown id has no
  // entry in the player's list.
  m_maxTianGongCnt = static_cast<uint32_t>(data->GetTianGongInfos().size());
  const TianGongInfo* info = data->GetTianGongInfo(m_curTianGongID);
  if (info == nullptr) return;
  m_textName->SetText(info->GetTianGongName());
  m_textLv->SetText(lumo::Format("LV.{0}", info->Level()));
  if (const ResDef::TianGongJinJieConfig* stage = info->GetTianGongJinJieConfig()) {
    m_textStep->SetText(stage->JieShuName);
  }
}

void TianGongUI::ChangeModel(uint32_t tiangongID) {
  const ResDef::TianGongTypeConfig* row = TianGongConfigMgr::Instance().GetTianGongTypeConfig(tiangongID);
  if (row == nullptr) return;
  UICommonCfg::SetSprite(*m_imgTianGong, row->IconUrl);
  // Stops the previous entry's timer first; otherwise it could fire early and cut short the new
  // entry's first effect.
  GameTimerMgr::Instance().DestroyTimer(m_playAnimTimer);
  if (row->PlayAnimTime != 0) {
    m_playAnimTimer = GameTimerMgr::Instance().CreateOnceTimer("TianGongPlayIdle", row->PlayAnimTime,
                                                               {this, &TianGongUI::OnPlayIdle});
  }
  // The first effect starts at once and the second follows when the timer fires. With a
  // PlayAnimTime of 0 no timer is made and the first effect stays.
  RefreshTianGongEffect(row->UIEffectID[0]);
}

void TianGongUI::OnPlayIdle() {
  GameTimerMgr::Instance().DestroyTimer(m_playAnimTimer);
  const ResDef::TianGongTypeConfig* row = TianGongConfigMgr::Instance().GetTianGongTypeConfig(m_curTianGongModelID);
  if (row != nullptr) RefreshTianGongEffect(row->UIEffectID[1]);
}

// Effects are made once and kept: changing entries hides the old one and shows a stored one again.
void TianGongUI::RefreshTianGongEffect(uint32_t effectID) {
  // Everything cached is hidden before the lookup, so at most one effect from the cache is visible
  // afterwards.
  for (int32_t i = 0; i < m_uiEffectGoDic.Count(); ++i) {
    if (UIEffectHelper::IsAlive(m_uiEffectGoDic.GetValue(i))) m_uiEffectGoDic.GetValue(i)->SetActive(false);
  }
  if (UIEffectGo** stored = m_uiEffectGoDic.TryGetValue(effectID)) {
    if (UIEffectHelper::IsAlive(*stored)) (*stored)->SetActive(true);
    return;
  }
  // An id of 0 means no effect: the old one is already hidden and nothing is created or cached.
  if (effectID == 0) return;
  UIEffectGo* effect = UIEffectHelper::CreateUIEffectGoById(effectID, &m_tfEffectRoot->GetTransform());
  if (!UIEffectHelper::IsAlive(effect)) return;
  AddUIEffect(effect);
  m_uiEffectGoDic.Add(effectID, effect);
}

void TianGongUI::StepTo(uint32_t idx) {
  m_curTianGongIdx = idx;
  TianGongData* data = Data();
  // Positions run from 1 to the list size, so 0 and anything beyond the end are refused; position
  // 3 reads element 2.
  if (data == nullptr || idx == 0 || idx > data->GetTianGongInfos().size()) return;
  RefreshTianGong(&data->GetTianGongInfos()[idx - 1]);
}

void TianGongUI::OnClickLeft() {
  if (m_maxTianGongCnt == 0) return;
  // Wraps at the front: with 5 entries, position 1 goes to 5 and position 4 goes to 3.
  StepTo(m_curTianGongIdx <= 1 ? m_maxTianGongCnt : m_curTianGongIdx - 1);
}

void TianGongUI::OnClickRight() {
  if (m_maxTianGongCnt == 0) return;
  // Wraps at the end: with 5 entries, position 5 would become 6 and goes to 1 instead.
  StepTo(m_curTianGongIdx + 1 > m_maxTianGongCnt ? 1 : m_curTianGongIdx + 1);
}

void TianGongUI::RefreshTabRed() {
  TianGongData* data = Data();
  if (data == nullptr || m_switchPageMgr == nullptr) return;
  const TianGongInfo* info = data->GetTianGongInfo(m_curTianGongID);
  // The base tab covers two actions, so either a possible activation or a possible level up lights
  // it.
  m_switchPageMgr->SetTabRedNode(kBasePage, data->CheckTianGongCanActive(info) || data->CheckTianGongCanLvUp(info));
  m_switchPageMgr->SetTabRedNode(kJinJiePage, data->CheckTianGongCanJinJie(info));
}

void TianGongUI::RefreshRed() {
  TianGongData* data = Data();
  if (data == nullptr) return;
  RefreshTabRed();
  if (m_switchPageMgr != nullptr) m_switchPageMgr->SetTabRedNode(kLianXiePage, data->CheckTianGongCanLianXieActive());
  std::vector<uint32_t> tianGongInfosID;
  for (const TianGongInfo& info : data->GetTianGongInfos()) {
    if (data->CheckTianGongEnterRed(&info)) tianGongInfosID.push_back(info.TianGongID());
  }
  // The arrows light only when an entry other than the shown one has something to do. Two or more
  // marked entries must include another one; a single one counts only if its id differs. With
  // entry 7 shown, a list of just 7 gives no mark, while 9 alone or 7 and 9 together do. Both
  // arrows get the same state, whichever way the entry lies.
  const bool red = tianGongInfosID.size() > 1 || (tianGongInfosID.size() == 1 && tianGongInfosID[0] != m_curTianGongID);
  m_goLeftRed->SetActive(red);
  m_goRightRed->SetActive(red);
}

void TianGongUI::OnDataChange() {
  // Runs first because it also updates the entry count, which may have changed with the data.
  RefreshTianGongInfo();
  RefreshRed();
}

void TianGongUI::OnRules() {
  if (auto* battle = GameEvent::Get<IBattleUI>()) battle->ShowRuleUI(G::R(TextDefine::ID_LABEL_TIANGONG_RULE_TEXT));
}

// ---- TianGongUIController ----

void TianGongUIController::RegUIMessage() {
  AddEventListener(ITianGongUI_Event::ShowTianGongUI, this, &TianGongUIController::ShowTianGongUI);
}

void TianGongUIController::ShowTianGongUI() { UISys::Mgr().ShowWindowAsync<TianGongUI>(); }

}  // namespace LumoGame
