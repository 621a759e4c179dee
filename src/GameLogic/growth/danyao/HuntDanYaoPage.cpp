/*
 * Draws the pill page and turns its clicks into use requests. Refresh recomputes the attribute
 * sums, reloads the pill rows and tells the list view how many there are; the view calls back
 * OnGetItemByIndex, which fills one HuntDanYaoItem per row. Clicks change nothing locally: the
 * page redraws when the refresh event arrives.
 */
#include "GameLogic/growth/danyao/HuntDanYaoPage.h"

#include <algorithm>
#include <any>
#include <cmath>

#include "Engine/scene/Node.h"
#include "Engine/ui/LoopListView.h"
#include "Engine/ui/Selectable.h"
#include "Engine/ui/Text.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/events/IActorLogicEvent.h"
#include "GameLogic/framework/events/IBattleUI.h"
#include "GameLogic/framework/events/IRefineSoulUI.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/framework/ui/widget/reward/RewardItemNew.h"
#include "GameLogic/framework/uimodel/UIActorWidget.h"
#include "GameLogic/growth/danyao/DanYaoConfigMgr.h"
#include "GameLogic/growth/danyao/DanYaoDataMgr.h"
#include "GameLogic/growth/equipment/AttrDataConfigMgr.h"
#include "GameLogic/growth/equipment/EquipDesItem.h"
#include "GameLogic/growth/equipment/EquipItem.h"
#include "GameLogic/growth/equipment/EquipProTipItem.h"

namespace LumoGame {

using ResDef::TextDefine;

namespace {

uint32_t Held(uint32_t itemId) {
  const PlayerData* player = CurPlayerData();
  return player == nullptr ? 0 : player->GetItemCountByItemId(itemId);
}

std::string AttrLine(const ResDef::ResAttrImpactData& attr, uint32_t eaten) {
  const ResDef::AttrDataConfig* def = AttrDataConfigMgr::Instance().GetAttrDataConfigByAttrID(attr.DataType);
  const std::string name = def == nullptr ? std::string() : def->AttrName;
  // The same-pill bonus is left out of this amount; Init shows it on a line of its own.
  const float amount = attr.Value * static_cast<float>(eaten);
  // An attribute is shown as a percentage if its definition says so or its AddType is not 1.
  // Without a definition the name is empty and AddType alone decides.
  if ((def != nullptr && def->IsShowPercent != 0) || attr.AddType != 1) {
    return lumo::Format("<color=#343232>{0}</color> <color=#02802f>+{1:P}</color>", name, amount);
  }
  return lumo::Format("<color=#343232>{0}</color> <color=#02802f>+{1}</color>", name,
                      static_cast<int64_t>(std::floor(amount)));
}

}  // namespace

// ---- HuntDanYaoItem ----

void HuntDanYaoItem::ScriptGenerator() {
  Bind(m_textName, "m_textName");
  Bind(m_tfattrcontent, "m_tfattrcontent");
  Bind(m_textAttrVal, "m_textAttrVal");
  Bind(m_sliderProgressBar, "m_sliderProgressBar");
  Bind(m_textProgress, "m_textProgress");
  // This node is the pattern Init hands to AdjustIconNum for the property lines, so it stays
  // hidden itself.
  m_textAttrVal->SetActive(false);
  m_danYaoItem = CreateWidgetByType<RewardItemNew>(&Require("m_itemReward").GetTransform());
}

float HuntDanYaoItem::SameDanYaoRate(uint32_t danyaoItemId, uint32_t eaten) {
  auto rows = DanYaoConfigMgr::Instance().GetSameDanYaoAttrAddCfgs(danyaoItemId);
  if (eaten == 0 || !rows) return 0;
  // Sorting this function's own copy makes the last match below the highest step reached, whatever
  // the table order. With steps 5 at 0.1 and 10 at 0.2, 7 eaten gives 0.1. Of rows with equal
  // UseCnt the later one wins.
  std::stable_sort(rows->begin(), rows->end(), [](const auto* a, const auto* b) { return a->UseCnt < b->UseCnt; });
  float rate = 0;
  for (const auto* row : *rows) {
    if (row->UseCnt <= eaten) rate = row->AddRate[0];
  }
  return rate;
}

void HuntDanYaoItem::Init(const ResDef::DanYaoConfig* config) {
  if (config == nullptr) return;
  m_config = config;
  const uint32_t id = config->DanYaoItemID;
  m_danYaoItem->InitItem(static_cast<int32_t>(id), static_cast<int32_t>(Held(id)));
  m_textName->SetText(config->Name);
  const uint32_t eaten = DanYaoDataMgr::Instance().GetDanYaoUseCnt(id);
  const PlayerData* player = CurPlayerData();
  // Without a player the level counts as 0.
  const uint32_t limit = DanYaoConfigMgr::Instance().GetDanYaoItemLimitCnt(id, player == nullptr ? 0 : player->Level());
  // The check avoids dividing by a limit of 0; 3 eaten of 10 fills 0.3 of the bar.
  m_sliderProgressBar->SetValue(limit == 0 ? 0.0f : static_cast<float>(eaten) / static_cast<float>(limit));
  m_textProgress->SetText(lumo::Format("{0}/{1}", eaten, limit));
  std::vector<std::string> lines;
  for (const auto& attr : config->AttrList) {
    if (attr.DataType != 0) lines.push_back(AttrLine(attr, eaten));
  }
  if (lines.empty()) return;
  // EffectName is itself the format text and receives the rate times 100, so 0.1 is passed as 10.
  // This line comes after the attributes and is counted in the size given to AdjustIconNum.
  lines.push_back(lumo::Format(config->EffectName, SameDanYaoRate(id, eaten) * 100));
  AdjustIconNum(m_proList, lines.size(), &m_tfattrcontent->GetTransform(), m_textAttrVal);
  // The loop runs over the widgets but indexes the texts, so m_proList must not be longer than
  // lines when it starts.
  for (size_t i = 0; i < m_proList.size(); ++i) m_proList[i]->ShowProperty(lines[i]);
}

// ---- HuntDanYaoPage ----

void HuntDanYaoPage::ScriptGenerator() {
  Bind(m_tfattrcontent, "m_tfattrcontent");
  Bind(m_itemattrtemp, "m_itemattrtemp");
  Bind(m_itemDanYao, "m_itemDanYao");
  Bind(m_goBreakTip, "m_goBreakTip");
  OnClick("m_btnTips", [] {
    if (auto* battle = GameEvent::Get<IBattleUI>()) battle->ShowRuleUI(G::R(TextDefine::ID_TIPS_DAN_YAO_RULE));
  });
  OnClick("m_btnBreak", &HuntDanYaoPage::OnClickUseAll);
  m_itemattrtemp->SetActive(false);
}

void HuntDanYaoPage::RegisterEvent() {
  AddUIEvent(IRefineSoulUI_Event::RefreshDanYaoPage, &HuntDanYaoPage::Refresh);
  AddUIEvent(IActorLogicEvent_Event::OnMainPlayerEquipChange, &HuntDanYaoPage::Refresh);
}

void HuntDanYaoPage::OnCreate() {
  // The list starts with 0 items because danYaoCfgList is still empty; the Refresh at the end sets
  // the real count. The widgets must exist before that call.
  m_loopListViewWidget = CreateWidget<HuntDanYaoList>(&Require("m_goScrollRect"));
  m_loopListViewWidget->LoopRectView()->InitListView(0, {this, &HuntDanYaoPage::OnGetItemByIndex});
  // The hidden node is the pattern from which CreateItem makes the rows.
  m_itemDanYao->SetActive(false);
  m_mainActorModel = CreateWidgetByType<UIActorWidget>(&Require("ModelNode/m_rectMainActorModel").GetTransform(), true);
  if (m_mainActorModel != nullptr) m_mainActorModel->FitRiderInFootFrame();
  ShowModel();
  Refresh();
}

void HuntDanYaoPage::OnVisible() {
  UIWindowWidget::OnVisible();
  // The model is rebuilt on showing only while its own node is active.
  if (m_mainActorModel != nullptr && m_mainActorModel->gameObject()->ActiveSelf()) ShowModel();
}

void HuntDanYaoPage::ShowModel() {
  if (m_mainActorModel != nullptr) m_mainActorModel->UpdateMainPlayerModel(0, 0, 0, 0, 0, 0, 0, true);
}

void HuntDanYaoPage::Refresh() {
  // The sums live only as long as this call, and the Init calls below receive pointers into them.
  const auto sums = DanYaoDataMgr::Instance().GetAttrDict();
  AdjustIconNum(m_attrlist, sums.Size(), &m_tfattrcontent->GetTransform(), m_itemattrtemp);
  size_t i = 0;
  for (const auto& [type, sum] : sums) {
    if (i < m_attrlist.size()) m_attrlist[i++]->Init(&sum);
  }
  // The rows must be in place before the view hears of the new count, since OnGetItemByIndex reads
  // from this list.
  danYaoCfgList = DanYaoConfigMgr::Instance().GetDanYaoCfgList();
  if (m_loopListViewWidget != nullptr) {
    engine::ui::LoopListView* view = m_loopListViewWidget->LoopRectView();
    view->SetListItemCount(static_cast<int>(danYaoCfgList.size()), true);
    // The count is often unchanged, so the rows on screen are refreshed explicitly to pick up new
    // eaten and held numbers.
    view->RefreshAllShownItem();
  }
  m_goBreakTip->SetActive(DanYaoDataMgr::Instance().CheckCanEating());
}

engine::Node* HuntDanYaoPage::OnGetItemByIndex(engine::ui::LoopListView&, int index) {
  if (index < 0 || static_cast<size_t>(index) >= danYaoCfgList.size()) return nullptr;
  HuntDanYaoItem* item = m_loopListViewWidget->CreateItem(*m_itemDanYao);
  if (item == nullptr) return nullptr;
  const ResDef::DanYaoConfig* row = danYaoCfgList[static_cast<size_t>(index)];
  item->UpdateItem(index);
  item->Init(row);
  // The id travels with the click as an untyped parameter. The cast must name exactly the type
  // stored below, uint32_t, or it throws.
  item->BindClickEvent(
      [this](UILoopItemWidget& clicked) { OnClickItem(std::any_cast<uint32_t>(clicked.EventParam1())); },
      row->DanYaoItemID);
  return item->gameObject();
}

// A pill that cannot be eaten now shows its tips; otherwise the whole stack goes, and the server decides.
void HuntDanYaoPage::OnClickItem(uint32_t danyaoItemId) {
  if (!DanYaoDataMgr::Instance().CheckCanEatingById(danyaoItemId)) {
    EquipItem::SimpleClickFunc(danyaoItemId, 0, true, 1, true);
    return;
  }
  // The count sent is not cut to the room left: with a limit of 10, 8 eaten and 5 held, it sends
  // 5.
  DanYaoNetMgr::Instance().DanYaoUseItemReq(danyaoItemId, static_cast<int32_t>(Held(danyaoItemId)));
}

void HuntDanYaoPage::OnClickUseAll() {
  // The check is made again at the click because the state may have changed since Refresh last set
  // the tip.
  if (DanYaoDataMgr::Instance().CheckCanEating()) DanYaoNetMgr::Instance().DanYaoUseAllReq();
}

}  // namespace LumoGame
