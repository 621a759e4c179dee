/*
 * Runs a collecting page with a board of marks joined by lines, a list of gained pieces and
 * buttons that spend items or currency. The first showing builds marks and lines from the anchors
 * found at binding time; after that, data events call RefreshAll, which redraws list, costs, marks
 * and lines from TianFuDataMgr. Two tracks share the board, and TrackRow finds the config row for
 * the position each has reached. Clicks check bag space and cost locally, then go out through
 * SendCollect, which adds the quality chosen in the drop-down.
 */
#include "GameLogic/growth/tianfu/QiYuanPageUI.h"

#include <cmath>
#include <string>

#include "Engine/scene/Node.h"
#include "Engine/ui/Dropdown.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/LoopListView.h"
#include "Engine/ui/RectTransform.h"
#include "Engine/ui/Text.h"
#include "GameBase/ui/ZUIUitl.h"
#include "GameBase/util/ZEngineUtil.h"
#include "GameLogic/framework/config/ParamConfigMgr.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/events/IActorLogicEvent.h"
#include "GameLogic/framework/events/ITianFuUI.h"
#include "GameLogic/framework/player/ActorHelper.h"
#include "GameLogic/framework/player/ItemConfigMgr.h"
#include "GameLogic/framework/ui/UICommonCfg.h"
#include "GameLogic/framework/ui/UIManager.h"
#include "GameLogic/growth/tianfu/TianFuBagItem.h"
#include "GameLogic/growth/tianfu/TianFuConfigMgr.h"
#include "GameLogic/growth/tianfu/TianFuConfirm.h"
#include "GameLogic/growth/tianfu/TianFuDataMgr.h"
#include "GameLogic/growth/tianfu/TianFuNetMgr.h"
#include "GameProto/res/Currency.h"
#include "GameProto/res/FuncParamIds.h"
#include "GameProto/res/TextDefine.h"
#include "Support/Format.h"

namespace LumoGame {

using ResDef::TextDefine;

namespace {

// Track numbers are the second key of the collect config, next to the position.
constexpr uint32_t kNormalTrack = 1;
constexpr uint32_t kBindDiamondTrack = 2;
// Marks 1 to 5 follow the normal track's position; higher ones belong to the gold track.
constexpr uint32_t kNormalMarks = 5;
// Hex colours without the leading "#", which the format strings add.
constexpr const char* kShort = "ff8585";
constexpr const char* kEnough = "ffffff";
constexpr const char* kDropdown = "Imagebg/tfAutoCollect/m_ddAutoCollect";
constexpr float kLineWidth = 8;
// 180 divided by pi: atan2 gives radians, while the node's Euler angles take degrees.
constexpr float kDegreesPerRadian = 57.29578f;
const engine::Color kLineLit{1.0f, 0.83f, 0.42f, 1.0f};
const engine::Color kLineUnlit{0.23f, 0.29f, 0.35f, 1.0f};

// An anchor's centre in its parent's parent: the anchors and the line layer are centred in the same board.
engine::Vec2 BoardPosition(engine::Node& anchor) {
  // Adds the anchor's offset to its holder's, so (10, 20) inside a holder at (100, -50) gives
  // (110, -30). An anchor without a parent gives just its own offset.
  engine::Node* holder = anchor.GetTransform().Parent() ? &anchor.GetTransform().Parent()->GetNode() : nullptr;
  const engine::Vec2 own = engine::ui::RectTransform::Of(anchor).AnchoredPosition();
  return holder ? own + engine::ui::RectTransform::Of(*holder).AnchoredPosition() : own;
}

struct MarkLook {
  const char* lit;
  const char* unlit;
  float unlitSize;
  float litSize;
};

// Picks sprites and sizes by position: mark 3 is blue and grows from 70 to 80 when lit, mark 6 is
// gold at 82 in both states, and mark 7 or above is gold at 100.
MarkLook LookOf(uint32_t pos) {
  if (pos <= kNormalMarks) return {"tf_img_blue_02", "tf_img_blue_01", 70, 80};
  if (pos == kNormalMarks + 1) return {"tf_img_gold_02", "tf_img_gold_01", 82, 82};
  return {"tf_img_gold_02", "tf_img_gold_01", 100, 100};
}

void SetSize(engine::ui::Image& image, float size) {
  engine::ui::RectTransform::Of(image.GetNode()).SetSizeDelta({size, size});
}

std::string ItemIcon(uint32_t itemId) {
  return UICommonCfg::ItemCfgIconNameBySex(ItemConfigMgr::Instance().GetGoodsConfig(static_cast<int32_t>(itemId)));
}

// Rich text that colours only the held amount: 3 of 5 becomes "<color=#ff8585>3</color>/5", while
// 5 of 5 counts as enough and is white. need is 64 bits wide to take the multiplied cost of the
// ten button.
std::string HeldOverNeed(uint32_t held, uint64_t need) {
  return lumo::Format("<color=#{0}>{1}</color>/{2}", held < need ? kShort : kEnough, held, need);
}

// Config row for where the given track now stands. Callers must handle null, which is returned
// before any collect data has arrived.
const ResDef::QiYuanCollectConfig* TrackRow(uint32_t track) {
  const net::CSNotifyQiYuanCollectData* data = TianFuDataMgr::Instance().GetCollectData();
  if (data == nullptr) return nullptr;
  const uint32_t pos = track == kNormalTrack ? data->CurQiYuanPos : data->CurBDiamondQiYuanPos;
  return TianFuConfigMgr::Instance().GetQiYuanCollectConfig(pos, track);
}

// Reads the quality at the moment of sending, so a request confirmed later uses the latest choice.
// Quality 0 switches the first flag off; with quality 3 the flag is true and 3 is sent along.
void SendCollect(bool isBindDiamond) {
  const int32_t quality = TianFuDataMgr::Instance().CurChooseQuality();
  TianFuNetMgr::Instance().QiYuanCollectReq(quality != 0, isBindDiamond, static_cast<uint32_t>(quality));
}

}  // namespace

// ---- QiYuanCollectItem ----

void QiYuanCollectItem::ScriptGenerator() {
  Bind(m_imgDefault, "m_imgDefault");
  Bind(m_imgSelect, "m_imgSelect");
}

// Fixes sprites and sizes for good, since a mark's position does not change; later refreshes only
// toggle the lit image. The mark starts unlit.
void QiYuanCollectItem::Init(uint32_t pos) {
  m_pos = pos;
  const MarkLook look = LookOf(pos);
  UICommonCfg::SetSprite(*m_imgDefault, look.unlit);
  UICommonCfg::SetSprite(*m_imgSelect, look.lit);
  SetSize(*m_imgDefault, look.unlitSize);
  SetSize(*m_imgSelect, look.litSize);
  RefreshState(false);
}

// The unlit image is not toggled, so only the lit one appears and disappears.
void QiYuanCollectItem::RefreshState(bool state) { m_imgSelect->GetNode().SetActive(state); }

// Reads the state back from the node, so there is no second flag to keep in step.
bool QiYuanCollectItem::IsLit() const { return m_imgSelect->GetNode().ActiveSelf(); }

// ---- QiYuanPageUI ----

QiYuanPageUI::QiYuanPageUI()
    : TIANFU_MULTIP_CNT(
          ParamConfigMgr::Instance().GetIntParam(static_cast<int32_t>(ResDef::FuncIdDef::TianFuMultipCnt))) {}

void QiYuanPageUI::ScriptGenerator() {
  Bind(m_itemStar, "Imagebg/m_itemStar");
  Bind(m_rectPos, "Imagebg/m_rectPos");
  Bind(m_tfEffectLine, "Imagebg/m_tfEffectLine");
  Bind(m_itemLine, "Imagebg/m_tfEffectLine/m_itemLine");
  Bind(m_textQuality, std::string(kDropdown) + "/m_textQuality");
  Bind(m_itemTemplate, "m_scrollView/m_goTemplates/m_itemTemplate");
  Bind(m_textElemName, "m_scrollView/QiYuanInfo/m_textElemName");
  Bind(m_textElemLv, "m_scrollView/QiYuanInfo/m_textElemLv");
  Bind(m_textElemDesc, "m_scrollView/QiYuanInfo/m_textElemDesc");
  Bind(m_textGainedEmpty, "m_scrollView/m_textGainedEmpty");
  Bind(m_textHighLvCost, "bottomNode/m_btnHighLv/m_textHighLvCost");
  Bind(m_imgHighLvCost, "bottomNode/m_btnHighLv/m_imgHighLvCost");
  Bind(m_textOneCost, "bottomNode/m_btnOne/m_textOneCost");
  Bind(m_imgOneCost, "bottomNode/m_btnOne/m_imgOneCost");
  Bind(m_itemRedOne, "bottomNode/m_btnOne/m_itemRedOne");
  Bind(m_textTenCost, "bottomNode/m_btnTen/m_textTenCost");
  Bind(m_imgTenCost, "bottomNode/m_btnTen/m_imgTenCost");
  OnClick("bottomNode/m_btnOne", &QiYuanPageUI::OnClickOne);
  OnClick("bottomNode/m_btnTen", &QiYuanPageUI::OnClickTen);
  OnClick("bottomNode/m_btnHighLv", &QiYuanPageUI::OnClickHighLv);
}

// The drop-down's list is its hidden "Template" child with one "Item" and its "Label".
void QiYuanPageUI::BindMemberProperty() {
  // The three templates are only copied from, so they stay hidden; copies have to be made visible
  // separately.
  m_itemStar->SetActive(false);
  m_itemLine->SetActive(false);
  m_itemTemplate->SetActive(false);
  auto& anchors = m_rectPos->GetTransform();
  for (size_t i = 0; i < anchors.ChildCount(); ++i) {
    // Looking anchors up by number makes the list follow m_pos1, m_pos2 and so on, whatever their
    // order in the scene. Marks and lines are both built from this order.
    if (engine::Node* anchor = FindChild(&anchors, "m_pos" + std::to_string(i + 1))) m_rectPosList.push_back(anchor);
  }
  engine::Node& dd = Require(kDropdown);
  // The drop-down is assembled in code: the component is added if absent, then given its list
  // template, item label and caption.
  m_ddAutoCollect = &dd.GetOrAddComponent<engine::ui::Dropdown>();
  m_ddAutoCollect->SetTemplate(Require(std::string(kDropdown) + "/Template").GetComponent<engine::ui::RectTransform>());
  m_ddAutoCollect->SetItemText(
      Require(std::string(kDropdown) + "/Template/Viewport/Content/Item/Label").GetComponent<engine::ui::Text>());
  m_ddAutoCollect->SetCaptionText(m_textQuality);
  m_ddAutoCollect->OnValueChanged().AddListener({this, &QiYuanPageUI::OnClickQuality});
  m_loopListViewWidget = CreateWidget<UILoopListViewWidget<TianFuBagItem>>("m_scrollView");
  if (m_loopListViewWidget != nullptr && m_loopListViewWidget->LoopRectView() != nullptr) {
    // Starts with no items, because the records are not attached yet; RefreshAll sets the real
    // count.
    m_loopListViewWidget->LoopRectView()->InitListView(0, {this, &QiYuanPageUI::OnGetItemByIndex});
  }
}

void QiYuanPageUI::RegisterEvent() {
  AddUIEvent(ITianFuUI_Event::UpdateTianFuData, &QiYuanPageUI::RefreshAll);
  AddUIEvent(IActorLogicEvent_Event::OnMainPlayerEquipChange, &QiYuanPageUI::RefreshAll);
  AddUIEvent(IActorLogicEvent_Event::OnMainPlayerDiamondChange, &QiYuanPageUI::OnDiamondChange);
}

void QiYuanPageUI::OnPageShowed(int32_t, int32_t) {
  // Marks and lines are built on the first showing only. Later showings find the list filled and
  // go straight to refreshing.
  if (m_collectItemList.empty()) {
    for (size_t i = 0; i < m_rectPosList.size(); ++i) {
      auto* mark = CreateWidgetByPrefab<QiYuanCollectItem>(*m_itemStar, &m_rectPosList[i]->GetTransform(), true);
      if (mark == nullptr) continue;
      // Positions are numbered from 1, to match the positions in the collect data.
      mark->Init(static_cast<uint32_t>(i + 1));
      m_collectItemList.push_back(mark);
    }
    BuildLines();
  }
  // Option 0 is the plain auto-collect label, and the others are named after the colour of their
  // quality, so an option's index is also the quality value that is sent.
  m_showQualityText[0] = G::R(TextDefine::ID_LABEL_TIANFU_AUTO_COLLECT);
  for (int32_t q = 1; q < kQualityOptions; ++q) {
    m_showQualityText[static_cast<size_t>(q)] = G::R(TextDefine::ID_LABEL_EQUIP_DOWN, UICommonCfg::GetColorName(q));
  }
  // Options are rebuilt at each showing; without clearing, they would pile up.
  m_ddAutoCollect->ClearOptions();
  m_ddAutoCollect->AddOptions({m_showQualityText.begin(), m_showQualityText.end()});
  m_curChooseQuality = TianFuDataMgr::Instance().CurChooseQuality();
  // Restores the stored choice without running OnClickQuality, which would only write the same
  // value back. The caption is therefore set by hand further down.
  m_ddAutoCollect->SetValueWithoutNotify(m_curChooseQuality);
  RefreshAll();
  m_textQuality->SetText(m_showQualityText[static_cast<size_t>(m_curChooseQuality)]);
  // Shows the first record, or blank texts when there are none.
  ShowElemInfo(0);
}

void QiYuanPageUI::RefreshAll() {
  // Points at the manager's own list instead of copying it. It must be set before the list view is
  // refreshed, because OnGetItemByIndex reads through it.
  m_allTianFuInfos = &TianFuDataMgr::Instance().GetRecordBagInfos();
  if (m_loopListViewWidget != nullptr && m_loopListViewWidget->LoopRectView() != nullptr) {
    m_loopListViewWidget->LoopRectView()->SetListItemCount(static_cast<int>(m_allTianFuInfos->size()), false);
    // The count alone would not update cells already on screen, so they are refilled as well.
    m_loopListViewWidget->LoopRectView()->RefreshAllShownItem();
  }
  // Until the first collection the list says what will fill it.
  m_textGainedEmpty->GetNode().SetActive(m_allTianFuInfos->empty());
  m_textGainedEmpty->SetText(G::R(TextDefine::ID_LABEL_QIYUAN_GAINED_EMPTY));
  RefreshCosts();
  RefreshMarks();
  m_itemRedOne->SetActive(TianFuDataMgr::Instance().CheckCanOperate(TianFuPageType::QiYuanType));
}

// Fills in the prices of all three buttons. The high-level one shows the item price if the player
// can pay with items and the currency price otherwise; the other two show the item price only.
void QiYuanPageUI::RefreshCosts() {
  if (TianFuDataMgr::Instance().GetCollectData() == nullptr) return;
  if (const ResDef::QiYuanCollectConfig* high = TrackRow(kBindDiamondTrack)) {
    const uint32_t held = ActorHelper::GetItemNum(high->NeedItemID);
    // An item id of 0 means no item price, so the currency price is shown even if the needed count
    // is 0 too.
    if (high->NeedItemID != 0 && held >= high->NeedItemCnt) {
      UICommonCfg::SetSprite(*m_imgHighLvCost, ItemIcon(high->NeedItemID));
      m_textHighLvCost->SetText(lumo::Format("{0}/{1}", held, high->NeedItemCnt));
    } else {
      UICommonCfg::SetSprite(*m_imgHighLvCost,
                             UICommonCfg::GetCurrencyIconName(static_cast<int32_t>(high->NeedMoneyType)));
      const std::string amount = std::to_string(high->NeedMoneyCnt);
      const bool enough = ActorHelper::CheckCurrencyEnough(static_cast<ResDef::CurrencyType>(high->NeedMoneyType),
                                                           high->NeedMoneyCnt, false);
      m_textHighLvCost->SetText(enough ? amount : lumo::Format("<color=#{0}>{1}</color>", kShort, amount));
    }
  }
  const ResDef::QiYuanCollectConfig* one = TrackRow(kNormalTrack);
  if (one == nullptr) return;
  const uint32_t held = ActorHelper::GetItemNum(one->NeedItemID);
  UICommonCfg::SetSprite(*m_imgOneCost, ItemIcon(one->NeedItemID));
  UICommonCfg::SetSprite(*m_imgTenCost, ItemIcon(one->NeedItemID));
  m_textOneCost->SetText(HeldOverNeed(held, one->NeedItemCnt));
  // A count of zero or less becomes 0; casting a negative number directly would give a huge
  // unsigned one.
  const uint64_t times = TIANFU_MULTIP_CNT > 0 ? static_cast<uint64_t>(TIANFU_MULTIP_CNT) : 0;
  // One operand is widened first, so the product is computed in 64 bits: a price of 3 taken 10
  // times shows 30 as the need.
  m_textTenCost->SetText(HeldOverNeed(held, uint64_t{one->NeedItemCnt} * times));
}

void QiYuanPageUI::RefreshMarks() {
  const net::CSNotifyQiYuanCollectData* data = TianFuDataMgr::Instance().GetCollectData();
  if (data == nullptr) return;
  for (QiYuanCollectItem* mark : m_collectItemList) {
    const uint32_t pos = mark->Pos();
    // Normal marks light cumulatively and gold marks singly. With the normal track at 3 and the
    // gold one at 6, marks 1, 2, 3 and 6 are lit.
    mark->RefreshState(pos <= kNormalMarks ? pos <= data->CurQiYuanPos : pos == data->CurBDiamondQiYuanPos);
  }
  RefreshLines();
}

// A line from each anchor to the next, under the marks, stretched and turned to meet both centres.
void QiYuanPageUI::BuildLines() {
  // Subtracting the layer's offset turns board positions into positions inside the line layer,
  // where the copies are placed.
  const engine::Vec2 layer = engine::ui::RectTransform::Of(*m_tfEffectLine).AnchoredPosition();
  // Starts at 1 because each line needs a previous anchor, so seven anchors give six lines.
  for (size_t i = 1; i < m_rectPosList.size(); ++i) {
    const engine::Vec2 from = BoardPosition(*m_rectPosList[i - 1]) - layer;
    const engine::Vec2 to = BoardPosition(*m_rectPosList[i]) - layer;
    const engine::Vec2 span = to - from;
    engine::Node* line = ZEngineUtil::Instantiate(m_itemLine);
    if (line == nullptr) continue;
    line->GetTransform().SetParent(&m_tfEffectLine->GetTransform(), false);
    auto& rect = engine::ui::RectTransform::Of(*line);
    // Placed at the midpoint, as long as the distance, then rotated along it. From (0, 0) to (30,
    // 40) the centre is (15, 20), the length 50 and the angle about 53 degrees.
    rect.SetAnchoredPosition((from + to) * 0.5f);
    rect.SetSizeDelta({std::hypot(span.x, span.y), kLineWidth});
    line->GetTransform().SetLocalEulerAngles({0, 0, std::atan2(span.y, span.x) * kDegreesPerRadian});
    // The copy comes from a hidden template, so it has to be switched on.
    line->SetActive(true);
    m_lineLightList.push_back(line);
  }
}

// Line j joins marks j + 1 and j + 2. The normal track's lines light up to the position reached (past the fifth,
// on into the gold track); the last lights while the gold track stands on the last mark.
bool QiYuanPageUI::LineLit(size_t index) const {
  const net::CSNotifyQiYuanCollectData* data = TianFuDataMgr::Instance().GetCollectData();
  if (data == nullptr || index >= m_lineLightList.size()) return false;
  if (index + 1 == m_lineLightList.size() && m_collectItemList.size() == data->CurBDiamondQiYuanPos) return true;
  const bool reached = index + 1 < data->CurQiYuanPos;
  return data->CurQiYuanPos > kNormalMarks ? reached : index < kNormalMarks && reached;
}

void QiYuanPageUI::RefreshLines() {
  for (size_t i = 0; i < m_lineLightList.size(); ++i) {
    if (auto* image = m_lineLightList[i]->GetComponent<engine::ui::Image>()) {
      image->SetColor(LineLit(i) ? kLineLit : kLineUnlit);
    }
  }
}

// Shows name, description and level of one record. An index outside the records and a record
// without an item config both end in blank texts, so callers need not check the index.
void QiYuanPageUI::ShowElemInfo(int32_t index) {
  const std::vector<TianFuInfoPtr>& records = TianFuDataMgr::Instance().GetRecordBagInfos();
  const ResDef::GoodsConfig* goods = nullptr;
  const TianFuInfo* piece = nullptr;
  if (index >= 0 && static_cast<size_t>(index) < records.size()) {
    piece = records[static_cast<size_t>(index)].get();
    goods = ItemConfigMgr::Instance().GetGoodsConfig(static_cast<int32_t>(piece->ItemID()));
  }
  if (goods == nullptr) {
    m_textElemName->SetText({});
    m_textElemDesc->SetText({});
    m_textElemLv->SetText({});
    return;
  }
  const auto quality = static_cast<int32_t>(goods->Quality);
  const engine::Color white{1, 1, 1, 1};
  ZUIUitl::SetGradientColor(&m_textElemName->GetNode(), UICommonCfg::GetHasOutlineQualityColor(quality),
                            UICommonCfg::GetQualityColor(quality), white, white, false, 0, 0);
  m_textElemName->SetText(goods->Name);
  m_textElemDesc->SetText(goods->Desc);
  // piece cannot be null here, because goods is only found through it.
  m_textElemLv->SetText(G::R(TextDefine::ID_LABEL_WING_SOUL_LV_TIP, piece->Level()));
}

// Supplies the list view with a filled cell for an index, or null if the index is outside the
// records or the page is not ready.
engine::Node* QiYuanPageUI::OnGetItemByIndex(engine::ui::LoopListView&, int index) {
  if (m_allTianFuInfos == nullptr || m_loopListViewWidget == nullptr) return nullptr;
  if (index < 0 || static_cast<size_t>(index) >= m_allTianFuInfos->size()) return nullptr;
  TianFuBagItem* cell = m_loopListViewWidget->CreateItem(*m_itemTemplate);
  if (cell == nullptr) return nullptr;
  cell->UpdateItem(index);
  cell->Init(*(*m_allTianFuInfos)[static_cast<size_t>(index)]);
  // Captures the index and not the record, so a click after the records have changed looks up what
  // is there now, with ShowElemInfo checking the range again.
  cell->BindCellClick([this, index] { ShowElemInfo(index); });
  cell->gameObject()->SetActive(true);
  return cell->gameObject();
}

// Sends one normal collect and returns whether it went out. A full bag or too few items shows a
// tip and returns false, which OnClickTen uses to stop, so the tip appears once and not for each
// attempt.
bool QiYuanPageUI::ReqCollect() {
  TianFuDataMgr& data = TianFuDataMgr::Instance();
  if (data.GetCollectData() == nullptr) return false;
  if (data.IsBagFull()) {
    UIManager::ShowTipMsg(TextDefine::ID_LABEL_EQUIP_BAG_FULL);
    return false;
  }
  const ResDef::QiYuanCollectConfig* row = TrackRow(kNormalTrack);
  if (row != nullptr && ActorHelper::GetItemNum(row->NeedItemID) < row->NeedItemCnt) {
    UIManager::ShowTipMsg(TextDefine::ID_TIPS_FASHION_NO_ITEM_UP_STAR);
    return false;
  }
  SendCollect(false);
  return true;
}

void QiYuanPageUI::OnClickOne() { ReqCollect(); }

// Every collect is checked against the bag as it stands before any reply; the server answers each.
void QiYuanPageUI::OnClickTen() {
  // A configured count of zero or less sends nothing.
  for (int32_t i = 0; i < TIANFU_MULTIP_CNT; ++i) {
    if (!ReqCollect()) return;
  }
}

// Pays with items without asking when enough are held. Otherwise it checks the currency and sends
// only after the player confirms the price.
void QiYuanPageUI::OnClickHighLv() {
  TianFuDataMgr& data = TianFuDataMgr::Instance();
  if (data.IsBagFull()) {
    UIManager::ShowTipMsg(TextDefine::ID_LABEL_EQUIP_BAG_FULL);
    return;
  }
  const ResDef::QiYuanCollectConfig* row = TrackRow(kBindDiamondTrack);
  if (row == nullptr) return;
  if (ActorHelper::GetItemNum(row->NeedItemID) >= row->NeedItemCnt) {
    SendCollect(true);
    return;
  }
  const auto currency = static_cast<ResDef::CurrencyType>(row->NeedMoneyType);
  if (!ActorHelper::CheckCurrencyEnough(currency, row->NeedMoneyCnt, true)) return;
  TianFuConfirm confirm;
  confirm.title = G::R(TextDefine::ID_LABEL_QIYUAN_HIGH_COLLECT_TIP_TITLE);
  confirm.content = G::R(TextDefine::ID_LABEL_QIYUAN_HIGH_COLLECT_TIP_CONTENT, row->NeedMoneyCnt,
                         UICommonCfg::GetCurrencyIconName(static_cast<int32_t>(row->NeedMoneyType), true));
  confirm.pivot = TextPivotType::Left;
  confirm.showOnceTag = "QiYuanCollectReq";
  confirm.showOnceText = G::R(TextDefine::ID_COLOR_COMM_CONFIRM_SHOW_ONCE);
  // Captures nothing from the page, so confirming does not depend on the page still being there.
  confirm.onConfirm = [] { SendCollect(true); };
  confirm.Show();
}

void QiYuanPageUI::OnClickQuality(int index) {
  // The index goes on to address the text array and is stored as the quality, so values outside
  // the options are dropped first.
  if (index < 0 || index >= kQualityOptions) return;
  m_curChooseQuality = index;
  // Kept in the data manager because SendCollect reads it from there, and so does the next showing
  // of the page.
  TianFuDataMgr::Instance().SetCurChooseQuality(index);
  m_textQuality->SetText(m_showQualityText[static_cast<size_t>(index)]);
}

}  // namespace LumoGame
