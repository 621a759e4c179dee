/*
 * Draws the talent page: one TianFuItem for each worn position, the total fight value and the bag
 * list. RefreshAll is the centre: it creates the slots on its first run, sorts the model's bag in
 * place and redraws everything, and it runs on show, on talent updates and on level changes. Taps
 * on slots and bag pieces go out as UI events, while the one-key level-up and the refine go to
 * TianFuNetMgr after a dialog. The page keeps no copy of the pieces; it points at the vector
 * inside TianFuDataMgr.
 */
#include "GameLogic/growth/tianfu/TianFuPageUI.h"

#include <string>

#include "Engine/scene/Node.h"
#include "Engine/tween/Tween.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/LoopListView.h"
#include "Engine/ui/RectTransform.h"
#include "Engine/ui/Text.h"
#include "GameLogic/framework/commonui/CommonChooseParam.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/events/IActorLogicEvent.h"
#include "GameLogic/framework/events/ICommUI.h"
#include "GameLogic/framework/events/ITianFuUI.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/ItemConfigMgr.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/framework/ui/UICommonCfg.h"
#include "GameLogic/framework/ui/UIManager.h"
#include "GameLogic/growth/equipment/EquipPropertyDetailUI.h"
#include "GameLogic/growth/tianfu/TianFuBagItem.h"
#include "GameLogic/growth/tianfu/TianFuConfigMgr.h"
#include "GameLogic/growth/tianfu/TianFuConfirm.h"
#include "GameLogic/growth/tianfu/TianFuDataMgr.h"
#include "GameLogic/growth/tianfu/TianFuNetMgr.h"
#include "GameProto/res/TextDefine.h"

namespace LumoGame {

using ResDef::TextDefine;

namespace {

// The level-up arrow's resting place. The tween moves y between 20 and kArrowTop and leaves x at
// 25.
constexpr engine::Vec2 kArrowRest{25, 20};
constexpr float kArrowTop = 35;

}  // namespace

// ---- TianFuItem ----

void TianFuItem::ScriptGenerator() {
  // The worn and empty views both lie under m_goOpen, so Refresh need not touch either of them
  // when the position is locked.
  Bind(m_imgBg, "m_imgBg");
  Bind(m_goOpen, "m_goOpen");
  Bind(m_goHasEquip, "m_goOpen/m_goHasEquip");
  Bind(m_imgIcon, "m_goOpen/m_goHasEquip/m_imgIcon");
  Bind(m_imgCanUp, "m_goOpen/m_goHasEquip/m_imgCanUp");
  Bind(m_textCurLv, "m_goOpen/m_goHasEquip/m_textCurLv");
  Bind(m_goCanEquip, "m_goOpen/m_goCanEquip");
  Bind(m_goLock, "m_goLock");
  Bind(m_textOpenLv, "m_goLock/m_textOpenLv");
}

// Must run before any other Refresh or a tap, since both read m_pos. The QiHun position is drawn
// larger than the others.
void TianFuItem::InitPos(uint32_t pos) {
  m_pos = pos;
  const bool qiHun = pos == TianFuDataMgr::kQiHunPos;
  const float icon = qiHun ? 78.0f : 54.0f;
  const float bg = qiHun ? 96.0f : 68.0f;
  engine::ui::RectTransform::Of(m_imgIcon->GetNode()).SetSizeDelta({icon, icon});
  engine::ui::RectTransform::Of(m_imgBg->GetNode()).SetSizeDelta({bg, bg});
  BindClickEvent([this](TianFuItem&) { OnClickPos(); });
  Refresh();
}

// A tween ID of -1 means none is running. The arrow goes back to its rest after a cancel, because
// the tween can stop anywhere between the two heights. Hiding it is done in either case.
void TianFuItem::StopArrow() {
  if (m_upTweenID != -1) {
    engine::Tween::Cancel(m_upTweenID);
    m_upTweenID = -1;
    engine::ui::RectTransform::Of(*m_imgCanUp).SetAnchoredPosition(kArrowRest);
  }
  m_imgCanUp->SetActive(false);
}

void TianFuItem::StartArrow() {
  m_imgCanUp->SetActive(true);
  // Starting a second tween would overwrite the first one's ID, and the first could then no longer
  // be cancelled.
  if (m_upTweenID != -1) return;
  // The callback captures the arrow node and not the item, so it reads no member of this object
  // while the tween runs.
  engine::Node* arrow = m_imgCanUp;
  m_upTweenID =
      engine::Tween::Value(
          arrow, kArrowRest.y, kArrowTop, m_animTime,
          lumo::Callback<void(float)>(
              arrow,
              [arrow](float y) { engine::ui::RectTransform::Of(*arrow).SetAnchoredPosition({kArrowRest.x, y}); }))
          .SetPingPong()
          .Id();
}

// The arrow is stopped and the background set to quality 0 before the early returns, so a slot
// that became locked or empty keeps neither from its last piece. A slot whose piece can still
// level up starts its arrow again from the rest position.
void TianFuItem::Refresh() {
  StopArrow();
  TianFuDataMgr& data = TianFuDataMgr::Instance();
  const bool open = data.CheckOpen(m_pos);
  m_goOpen->SetActive(open);
  m_goLock->SetActive(!open);
  UICommonCfg::SetSprite(*m_imgBg, UICommonCfg::GetTianFuQualityBgIcon(0));
  if (!open) {
    const ResDef::TianFuOpenConfig* row = TianFuConfigMgr::Instance().GetTianFuOpenConfig(m_pos);
    // Without an open row for this position the tip shows level 0.
    m_textOpenLv->SetText(G::R(TextDefine::ID_LABEL_TIANFU_ITEM_LOCK_TIP, row == nullptr ? 0u : row->OpenLevel));
    return;
  }
  const TianFuInfo* worn = data.GetEquipInfoByPos(m_pos);
  m_goHasEquip->SetActive(worn != nullptr);
  m_goCanEquip->SetActive(worn == nullptr);
  if (worn == nullptr) return;
  if (data.CheckCanUpLv(worn)) StartArrow();
  m_textCurLv->SetText("Lv." + std::to_string(worn->Level()));
  const ResDef::GoodsConfig* goods = ItemConfigMgr::Instance().GetGoodsConfig(static_cast<int32_t>(worn->ItemID()));
  UICommonCfg::SetSprite(*m_imgIcon, UICommonCfg::ItemCfgIconNameBySex(goods));
  UICommonCfg::SetSprite(*m_imgBg, UICommonCfg::GetTianFuQualityBgIcon(worn->QiYuanQuality()));
}

// The worn piece is looked up first, so a slot that holds one shows its tips even if the position
// tests as not open. A locked empty slot gives the level message, and an open empty one offers the
// pieces to wear.
void TianFuItem::OnClickPos() {
  TianFuDataMgr& data = TianFuDataMgr::Instance();
  auto* ui = GameEvent::Get<ITianFuUI>();
  if (ui == nullptr) return;
  if (const TianFuInfo* worn = data.GetEquipInfoByPos(m_pos)) {
    ui->ShowTianFuTipsUI(*worn);
  } else if (!data.CheckOpen(m_pos)) {
    UIManager::ShowTipMsg(G::R(TextDefine::ID_LABEL_TIANFU_LV_NOT_ENOUGH));
  } else {
    ui->ShowTianFuSelectEquipUI(m_pos);
  }
}

// Cancels the tween but leaves the arrow node alone, unlike StopArrow.
void TianFuItem::OnDestroy() {
  if (m_upTweenID != -1) engine::Tween::Cancel(m_upTweenID);
  m_upTweenID = -1;
}

// ---- TianFuPageUI ----

void TianFuPageUI::ScriptGenerator() {
  // The paths have to match the node names in the layout letter for letter, "m_rectFght" included.
  Bind(m_rectPos, "Imagebg/m_rectPos");
  Bind(m_textFight, "Imagebg/m_rectFght/m_textFight");
  Bind(m_itemGroup, "m_scrollView/m_goTemplates/m_itemGroup");
  Bind(m_goEmpty, "m_scrollView/m_goEmpty");
  OnClick("Imagebg/m_rectFght/m_btnTip", &TianFuPageUI::OnDetail);
  OnClick("bottomNode/m_btnAll", &TianFuPageUI::OnOneKeyUpLv);
  OnClick("bottomNode/m_btnTiLian", &TianFuPageUI::OnTiLian);
}

void TianFuPageUI::BindMemberProperty() {
  m_itemGroup->SetActive(false);
  auto& anchors = m_rectPos->GetTransform();
  // Anchors are found by name, so their order under the parent does not matter. The names must run
  // from m_pos1 without a gap, because RefreshAll takes list index + 1 as the talent position.
  for (size_t i = 0; i < anchors.ChildCount(); ++i) {
    if (engine::Node* anchor = FindChild(&anchors, "m_pos" + std::to_string(i + 1))) m_rectPosList.push_back(anchor);
  }
  m_loopListViewWidget = CreateWidget<TianFuBagList>("m_scrollView");
  if (m_loopListViewWidget != nullptr && m_loopListViewWidget->LoopRectView() != nullptr) {
    // The list starts with no rows; RefreshAll supplies the real count once the bag pointer is
    // set.
    m_loopListViewWidget->LoopRectView()->InitListView(0, {this, &TianFuPageUI::OnGetItemByIndex});
  }
}

void TianFuPageUI::RegisterEvent() {
  AddUIEvent(ITianFuUI_Event::UpdateTianFuData, &TianFuPageUI::RefreshAll);
  // The player's level caps each piece through TianFuInfo::IsMaxLv, so a new level can change the
  // slots without any talent push.
  AddUIEvent(IActorLogicEvent_Event::OnMainPlayerLevelChange, &TianFuPageUI::RefreshAll);
  AddUIEvent(IActorLogicEvent_Event::OnMainPlayerQiYuanZhenQiChange, &TianFuPageUI::OnZhenQiChange);
  AddUIEvent(IActorLogicEvent_Event::OnMainPlayerQiHunZhenQiChange, &TianFuPageUI::OnZhenQiChange);
}

void TianFuPageUI::OnPageShowed(int32_t, int32_t) { RefreshAll(); }

// The slots are made once, while the list is still empty, and reused afterwards.
void TianFuPageUI::RefreshAll() {
  if (m_tianFuItemList.empty()) {
    for (size_t i = 0; i < m_rectPosList.size(); ++i) {
      auto* item = CreateWidgetByType<TianFuItem>(&m_rectPosList[i]->GetTransform(), true);
      if (item == nullptr) continue;
      m_tianFuItemList.push_back(item);
      // The position comes from the anchor's index and not from the list's size, so a widget that
      // could not be created does not shift the positions of those after it.
      item->InitPos(static_cast<uint32_t>(i + 1));
    }
  }
  TianFuDataMgr& data = TianFuDataMgr::Instance();
  m_textFight->SetText(std::to_string(data.GetEquipFight()));
  // GetAllBagInfos returns a reference, so the sort reorders the model's own vector. It must come
  // before the list refresh, as rows and taps use indexes into that same order.
  m_allTianFuInfos = &data.GetAllBagInfos();
  TianFuDataMgr::SortTianFuPageUI(*m_allTianFuInfos);
  m_goEmpty->SetActive(m_allTianFuInfos->empty());
  if (m_loopListViewWidget != nullptr) m_loopListViewWidget->Refresh(m_allTianFuInfos->size());
  for (TianFuItem* item : m_tianFuItemList) item->Refresh();
}

engine::Node* TianFuPageUI::OnGetItemByIndex(engine::ui::LoopListView&, int index) {
  // The bag pointer is null until the first RefreshAll, so a row asked for earlier gets nothing.
  if (m_allTianFuInfos == nullptr || m_loopListViewWidget == nullptr) return nullptr;
  return m_loopListViewWidget->FillRow(*m_itemGroup, *m_allTianFuInfos, index, [this](int32_t i) { OnClickBag(i); });
}

// The vector belongs to the model and can change between a redraw and a tap, so the index is
// checked against its present size.
void TianFuPageUI::OnClickBag(int32_t index) {
  if (m_allTianFuInfos == nullptr || index < 0 || static_cast<size_t>(index) >= m_allTianFuInfos->size()) return;
  if (auto* ui = GameEvent::Get<ITianFuUI>()) ui->ShowTianFuTipsUI(*(*m_allTianFuInfos)[static_cast<size_t>(index)]);
}

void TianFuPageUI::OnDetail() {
  if (auto* comm = GameEvent::Get<ICommUI>()) comm->ShowPropertyDetailUI(EquipPropertyDetailUIType::tianfu);
}

void TianFuPageUI::OnOneKeyUpLv() {
  TianFuDataMgr& data = TianFuDataMgr::Instance();
  // The plan has to be built before the text is put together: this call returns the QiHun cost and
  // also sets the amount that NeedQiYuanCnt gives below.
  const uint32_t qiHunCost = data.BuildUpLvPlan();
  const std::string icon =
      UICommonCfg::GetRichIconName(UICommonCfg::GetCurrencyIconName(TianFuInfo::GetCurrencyType()));
  TianFuConfirm confirm;
  confirm.title = G::R(TextDefine::ID_LABEL_TIANFU_ALL_TILIAN);
  confirm.content = G::R(TextDefine::ID_LABEL_TIANFU_ALL_UPLV_NEED) + "\n" + icon +
                    std::to_string(data.NeedQiYuanCnt()) + "\n" + icon + std::to_string(qiHunCost) + "\n";
  // The callback captures nothing and reads the plan from TianFuDataMgr when the player confirms,
  // so it works without the page. The amounts in the text are those from the moment of the tap.
  confirm.onConfirm = [] {
    TianFuDataMgr& plan = TianFuDataMgr::Instance();
    TianFuNetMgr& net = TianFuNetMgr::Instance();
    const UpLvNeedData& qiHun = plan.UpLvQiHunData();
    // An ID or times of 0 means the plan has no QiHun step, and no request is sent for it.
    if (qiHun.m_tianFuGID != 0 && qiHun.m_upLvTimes != 0) net.UpLevelQiHunReq(qiHun.m_tianFuGID, qiHun.m_upLvTimes);
    for (const UpLvNeedData& entry : plan.UpLvQiYuanDatas()) {
      net.QiYuanUpLevelReq(entry.m_tianFuGID, entry.m_upLvTimes);
    }
  };
  confirm.Show();
}

void TianFuPageUI::OnTiLian() {
  CommonChooseParam param;
  param.m_textName = G::R(TextDefine::ID_LABEL_TIANFU_SELECT_QIYUAN);
  param.m_textTip = G::R(TextDefine::ID_LABEL_TIANFU_SELECT_QIYUAN_TIPS);
  // This field takes the text's ID, while the title and tip above take the finished strings.
  param.m_notChooseTips = static_cast<int32_t>(TextDefine::ID_LABEL_TIANFU_SELECT_QIYUAN);
  param.m_ChooseType = CommonChooseType::ChooseQiYuan;
  param.m_saveChoose = true;
  param.OkBtnCb = &TianFuPageUI::OneKeyChoose;
  if (auto* comm = GameEvent::Get<ICommUI>()) comm->ShowCommonChooseUI(param);
}

// QiHun pieces are never refined from here.
std::vector<uint32_t> TianFuPageUI::SelectByQuality(const std::vector<int32_t>& qualities) {
  // Qualities are served in the order given, and bag order decides within each. For {1, 2} with 50
  // pieces of quality 1 and 30 of quality 2, the result is all 50 and the first 14 of quality 2.
  // The size test comes before each push, so the list stops at exactly 64. A quality listed twice
  // would add its pieces twice.
  std::vector<uint32_t> selection;
  const std::vector<TianFuInfoPtr>& bag = TianFuDataMgr::Instance().GetAllBagInfos();
  for (int32_t quality : qualities) {
    for (const TianFuInfoPtr& piece : bag) {
      if (selection.size() >= TianFuDataMgr::kMaxRefineIds) return selection;
      if (!piece->IsQiHun() && piece->QiYuanQuality() == quality) selection.push_back(piece->TianFuGID());
    }
  }
  return selection;
}

// The choice dialog may outlive the page, so the refine reads the model alone.
void TianFuPageUI::OneKeyChoose(const std::vector<int32_t>& qualities) {
  // The selection is made from the bag as it stands on confirm, not as it was when the dialog
  // opened. If nothing matches, the request goes out with an empty list.
  TianFuNetMgr::Instance().QiYuanTiLianReq(SelectByQuality(qualities));
}

}  // namespace LumoGame
