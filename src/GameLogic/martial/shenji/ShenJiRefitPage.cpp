/*
 * Fills the rows of the refit page, orders them and turns their buttons into requests. The
 * window's selection arrives through the page manager's first shared value;
 * RefreshCurrentChildPage reads it and RefreshUI gives each listed row its config and that ShenJi.
 * A row's RefreshBtn works out which buttons show and also the sort keys, so rows must be
 * refreshed before they are sorted. The page keeps its selection as a refit id and a model id, and
 * the model change goes to the window as an event.
 */
#include "GameLogic/martial/shenji/ShenJiRefitPage.h"

#include <algorithm>
#include <any>

#include "Engine/scene/Node.h"
#include "Engine/ui/Text.h"
#include "GameLogic/combat/battle/level/BattleDisplayCfg.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/events/IShenJiUI.h"
#include "GameLogic/framework/ui/UICommonCfg.h"
#include "GameLogic/framework/ui/widget/reward/RewardItemEx.h"
#include "GameLogic/growth/costume/FashionStarNode.h"
#include "GameLogic/martial/shenji/ShenJiCfgMgr.h"
#include "GameLogic/martial/shenji/ShenJiNetMgr.h"
#include "GameLogic/martial/shenji/ShenJiUIHelpers.h"
#include "GameProto/res/TextDefine.h"

namespace LumoGame {

using ResDef::TextDefine;

namespace {

constexpr float kRowStarScale = 0.6f;
constexpr float kRowStarSpacing = -16;
// Larger than kActivated because ItemSort puts the higher ActiveType first.
constexpr int32_t kCanActivate = 2;
constexpr int32_t kActivated = 1;

}  // namespace

// ---- ShenJiRefitItem ----

void ShenJiRefitItem::ScriptGenerator() {
  Bind(m_goInBattle, "Bg/ItemLayout/m_tfItem/m_goInBattle");
  Bind(m_textName, "m_textName");
  Bind(m_textSkillDesc, "m_textSkillDesc");
  Bind(m_btnUpStar, "Bg/BtnLayout/m_btnUpStar");
  Bind(m_btnActive, "Bg/BtnLayout/m_btnActive");
  Bind(m_btnRefit, "Bg/BtnLayout/m_btnRefit");
  Bind(m_textRefit, "Bg/BtnLayout/m_btnRefit/m_textRefit");
  Bind(m_btnReplace, "Bg/BtnLayout/m_btnReplace");
  Bind(m_textGetDesc, "Bg/BtnLayout/m_textGetDesc");
  Bind(m_textMaxStar, "Bg/BtnLayout/m_textMaxStar");
  Bind(m_goSelect, "Bg/m_goSelect");
  OnClick("Bg/BtnLayout/m_btnUpStar", &ShenJiRefitItem::OnClickUpStarBtn);
  OnClick("Bg/BtnLayout/m_btnActive", &ShenJiRefitItem::OnClickActiveBtn);
  OnClick("Bg/BtnLayout/m_btnRefit", &ShenJiRefitItem::OnClickRefitBtn);
  OnClick("Bg/BtnLayout/m_btnReplace", &ShenJiRefitItem::OnClickReplaceBtn);
}

void ShenJiRefitItem::OnCreate() {
  m_upStarRed = ShenJiRedPoint(*this, Require("Bg/BtnLayout/m_btnUpStar/m_tfUpStarRed"));
  // Lies under the activate button and so disappears with it; RefreshBtn shows that button only
  // while the refit can be activated, and RefreshRedPoint updates the star mark alone.
  m_activeRed = ShenJiRedPoint(*this, Require("Bg/BtnLayout/m_btnActive/m_tfActiveRed"), true);
  m_goInBattle->SetActive(false);
  m_icon = CreateWidget<RewardItemEx>(&Require("Bg/ItemLayout/m_tfItem/m_itemRewardItemEx"));
  m_star = CreateWidgetByType<FashionStarNode>(&Require("m_tfStar").GetTransform(), true);
  if (m_star != nullptr) m_star->SetScale(kRowStarScale);
}

uint32_t ShenJiRefitItem::RefitId() const { return m_refitCfg == nullptr ? 0 : m_refitCfg->RefitID; }

uint32_t ShenJiRefitItem::ModelId() const { return m_refitCfg == nullptr ? 0 : m_refitCfg->ModelID; }

// Sets all three members before the refreshes that read them. The entry is looked up anew each
// time and may be null, which the refreshes below allow for.
void ShenJiRefitItem::RefreshUI(const ResDef::ShenJiRefitConfig* cfg, ShenJiDataPtr shenJiData) {
  m_refitCfg = cfg;
  m_curShenJiData = std::move(shenJiData);
  m_data = cfg == nullptr ? nullptr : ShenJiDataMgr::Instance().GetRefitEntry(cfg->RefitID);
  RefreshItemInfo();
  RefreshStar();
  RefreshBtn();
  RefreshRedPoint();
}

void ShenJiRefitItem::RefreshItemInfo() {
  if (m_refitCfg == nullptr) return;
  const auto item = static_cast<int32_t>(m_refitCfg->ActiveItemID);
  if (m_icon != nullptr) {
    m_icon->InitItem(item, static_cast<int32_t>(m_refitCfg->ActiveItemCnt));
    m_icon->ActiveNum(false);
    m_icon->ActiveName(false);
    m_icon->SetDefalutCB(item, static_cast<int32_t>(m_refitCfg->ActiveItemCnt));
  }
  m_textName->SetText(m_refitCfg->RefitName);
  // Cleared first, because a reused row would otherwise keep its old text when no star row or
  // skill is found.
  m_textSkillDesc->SetText("");
  // A refit without an entry shows the skill of star 1, although RefreshStar gives it 0 stars.
  const uint32_t star = m_data == nullptr ? 1 : m_data->StarLevel;
  if (const auto* row = ShenJiCfgMgr::Instance().GetRefitUpStarCfg(m_refitCfg->RefitID, star)) {
    if (const auto* skill = SkillConfigMgr::Instance().GetSkillBaseConfig(row->SkillID))
      m_textSkillDesc->SetText(skill->SkillDesc);
  }
}

void ShenJiRefitItem::RefreshStar() {
  if (m_star == nullptr) return;
  UICommonCfg::SetFashionStar(m_data == nullptr ? 0 : m_data->StarLevel, UICommonCfg::kMaxShowFashionStarCount, *m_star,
                              kRowStarSpacing);
}

// Of the buttons and texts handled here only m_textGetDesc is left showing, and the sort keys are
// 0. RefreshBtn returns early without a config row and leaves the row like this.
void ShenJiRefitItem::RevertState() {
  m_btnUpStar->SetActive(false);
  m_btnActive->SetActive(false);
  m_btnRefit->SetActive(false);
  m_btnReplace->SetActive(false);
  m_textGetDesc->SetActive(true);
  m_textMaxStar->SetActive(false);
  m_goInBattle->SetActive(false);
  IsWear = ActiveType = Quality = ID = 0;
}

void ShenJiRefitItem::RefreshBtn() {
  RevertState();
  if (m_refitCfg == nullptr) return;
  const ShenJiDataMgr& mgr = ShenJiDataMgr::Instance();
  Quality = m_refitCfg->RefitQuality;
  ID = static_cast<int32_t>(m_refitCfg->RefitID);
  const bool can = mgr.CheckCurRefitCanActive(m_refitCfg);
  const bool active = mgr.CheckCurRefitIsActive(m_refitCfg->RefitID);
  const bool max = mgr.CheckCurRefitIsMaxStar(m_refitCfg->RefitID);
  ActiveType = can ? kCanActivate : active ? kActivated : 0;
  m_textGetDesc->SetActive(!can && !active);
  m_btnActive->SetActive(can);
  m_btnUpStar->SetActive(active && !max);
  m_textMaxStar->SetActive(active && max);
  // Wearing needs an entry and a selected ShenJi; without them both wear buttons stay hidden from
  // RevertState and IsWear stays 0.
  if (m_curShenJiData == nullptr || m_data == nullptr) return;
  IsWear = m_data->IsWear;
  m_goInBattle->SetActive(IsWear == 1);
  // Exactly one of the two buttons shows. A refit worn by this ShenJi keeps the refit button, with
  // the other label; worn by another ShenJi it has IsWear 1 and wornHere false, so the replace
  // button shows; unworn it has the refit button.
  const bool wornHere = m_curShenJiData->CurRefitId() == m_refitCfg->RefitID;
  m_btnRefit->SetActive(IsWear != 1 || wornHere);
  m_btnReplace->SetActive(IsWear == 1 && !wornHere);
  m_textRefit->SetText(G::R(wornHere ? TextDefine::LabelId21180323 : TextDefine::LabelId21180322));
}

void ShenJiRefitItem::RefreshRedPoint() {
  if (m_refitCfg == nullptr) return;
  ShowShenJiRedPoint(m_upStarRed, ShenJiDataMgr::Instance().CheckCurRefitCanStarUp(m_refitCfg->RefitID));
}

void ShenJiRefitItem::SetSelectState(bool isSelect) {
  m_select = isSelect;
  m_goSelect->SetActive(isSelect);
}

void ShenJiRefitItem::OnClickUpStarBtn() {
  if (m_refitCfg == nullptr) return;
  if (auto* ui = GameEvent::Get<IShenJiUI>()) ui->ShowShenJiUpStarUI(m_refitCfg->RefitID);
}

void ShenJiRefitItem::OnClickActiveBtn() {
  if (m_refitCfg != nullptr) ShenJiNetMgr::Instance().ShenJiActiveRefitReq(m_refitCfg->RefitID);
}

// The refit button of a worn refit shows only on the ShenJi that wears it, and takes it off.
void ShenJiRefitItem::OnClickRefitBtn() {
  if (m_data == nullptr || m_refitCfg == nullptr || m_curShenJiData == nullptr) return;
  if (m_data->IsWear == 1) {
    ShenJiNetMgr::Instance().ShenJiUnwearRefitReq(m_curShenJiData->ID());
  } else {
    ShenJiNetMgr::Instance().ShenJiWearRefitReq(m_curShenJiData->ID(), m_refitCfg->RefitID);
  }
}

void ShenJiRefitItem::OnClickReplaceBtn() {
  if (m_refitCfg == nullptr || m_curShenJiData == nullptr) return;
  ShenJiNetMgr::Instance().ShenJiWearRefitReq(m_curShenJiData->ID(), m_refitCfg->RefitID);
}

// ---- ShenJiRefitPage ----

void ShenJiRefitPage::ScriptGenerator() {
  Bind(m_tfContent, "ScrollView/Viewport/m_tfContent");
  Bind(m_itemRefit, "ScrollView/m_goTemplates/m_itemRefit");
}

void ShenJiRefitPage::OnCreate() { m_itemRefit->SetActive(false); }

void ShenJiRefitPage::OnPageShowed(int32_t, int32_t newShowType) {
  if (newShowType != static_cast<int32_t>(ShenJiTabType::Refit)) return;
  RefreshCurrentChildPage();
}

void ShenJiRefitPage::RefreshCurrentChildPage() {
  if (const std::any* selected = ShareData1()) {
    SetShareData2(static_cast<int32_t>(ShenJiTabType::Refit));
    // The cast matches the exact type, so the window must share a ShenJiDataPtr; for another type
    // the pointer is null and the page has no ShenJi.
    const auto* data = std::any_cast<ShenJiDataPtr>(selected);
    m_curData = data == nullptr ? nullptr : *data;
  }
  RefreshUI();
}

// A negative result puts a first: worn a against unworn b gives 0 - 1 = -1, and qualities 3 and 5
// give 3 - 5 = -2.
int32_t ShenJiRefitPage::ItemSort(const ShenJiRefitItem& a, const ShenJiRefitItem& b) {
  if (a.IsWear != b.IsWear) return b.IsWear - a.IsWear;
  if (a.ActiveType != b.ActiveType) return b.ActiveType - a.ActiveType;
  if (a.Quality != b.Quality) return a.Quality - b.Quality;
  return a.ID - b.ID;
}

void ShenJiRefitPage::RefreshUI() {
  const ShenJiDataMgr& mgr = ShenJiDataMgr::Instance();
  m_tempList.clear();
  for (const ResDef::ShenJiRefitConfig& row : ShenJiCfgMgr::Instance().GetAllRefitCfg()) {
    // Rows with ShowType 0 are listed in every case, the others only when they can be activated or
    // are active.
    if (row.ShowType == 0 || mgr.CheckCurRefitCanActive(&row) || mgr.CheckCurRefitIsActive(row.RefitID))
      m_tempList.push_back(&row);
  }
  FillList(m_refitItems, m_tempList.size(), &m_tfContent->GetTransform(), m_itemRefit,
           [&](ShenJiRefitItem& item, size_t i) {
             item.RefreshUI(m_tempList[i], m_curData);
             item.BindClickEvent([this](ShenJiRefitItem& clicked) { OnClickItem(&clicked); });
           });
  // A copy is sorted, so m_refitItems keeps cell i with m_tempList[i]; only the sibling index
  // changes the order on screen.
  std::vector<ShenJiRefitItem*> sorted = m_refitItems;
  std::stable_sort(sorted.begin(), sorted.end(),
                   [](const ShenJiRefitItem* a, const ShenJiRefitItem* b) { return ItemSort(*a, *b) < 0; });
  for (size_t i = 0; i < sorted.size(); ++i) sorted[i]->transform()->SetSiblingIndex(i);
  // A refill can give a cell a different refit, so marks on cells that no longer show the selected
  // one go.
  UnmarkOthers();
}

// A click on the selected row drops the selection. With refit 7 selected, a click on refit 9 sets
// the id to 9 and UnmarkOthers clears 7; a second click on 9 sets the ids to 0 and the ShenJi's
// own model returns.
void ShenJiRefitPage::OnClickItem(ShenJiRefitItem* item) {
  if (item == nullptr) return;
  const bool show = !item->IsSelect();
  if (show) {
    m_curSelectRefitId = item->RefitId();
    m_curSelectModelId = item->ModelId();
  } else {
    m_curSelectRefitId = 0;
    m_curSelectModelId = 0;
  }
  item->SetSelectState(show);
  // Both calls read the ids set above, so they come last.
  HandelModelShow(show);
  UnmarkOthers();
}

void ShenJiRefitPage::UnmarkOthers() {
  for (ShenJiRefitItem* item : m_refitItems) {
    if (item->RefitId() != m_curSelectRefitId) item->SetSelectState(false);
  }
}

void ShenJiRefitPage::HandelModelShow(bool show) {
  // Without a ShenJi the id is 0, for which the model view hides the body.
  const uint32_t model = show ? m_curSelectModelId : (m_curData == nullptr ? 0 : m_curData->ModelID());
  if (auto* ui = GameEvent::Get<IShenJiUI>()) ui->HandelSelectRefitItemShowModel(model);
}

}  // namespace LumoGame
