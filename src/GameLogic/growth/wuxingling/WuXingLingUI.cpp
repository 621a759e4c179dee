/*
 * Draws the token window with its level-up and bag pages, the resonance info window and the stone
 * composing window, and opens them on events. The token views read levels from the player's
 * WuXingLingData when they refresh, so a server push reaches the screen through
 * OnWuXingLingDataChange. Selection also travels by event: SelectToken raises OnSelectWuXingToken,
 * and the base page stores the type and redraws. Levelling and composing only send requests; they
 * don't touch the displayed numbers themselves.
 */
#include "GameLogic/growth/wuxingling/WuXingLingUI.h"

#include <string>

#include "Engine/scene/Node.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/LoopListView.h"
#include "Engine/ui/Text.h"
#include "GameLogic/framework/commonui/currency/CurrencyDisplayBlock.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/events/IActorLogicEvent.h"
#include "GameLogic/framework/events/IBattleUI.h"
#include "GameLogic/framework/events/IWuXingLingUI.h"
#include "GameLogic/framework/player/ActorHelper.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/ItemConfigMgr.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/framework/ui/UICommonCfg.h"
#include "GameLogic/framework/ui/UIManager.h"
#include "GameLogic/framework/ui/UITextFormatHelper.h"
#include "GameLogic/growth/equipment/EquipItem.h"
#include "GameLogic/growth/equipment/EquipNetMgr.h"
#include "GameLogic/growth/equipment/EquipPropertyTipsUI.h"
#include "GameLogic/growth/forge/ForgeNotch.h"
#include "GameLogic/growth/wuxingling/WuXingLingCfgMgr.h"
#include "GameLogic/growth/wuxingling/WuXingLingData.h"
#include "GameLogic/growth/wuxingling/WuXingLingNetMgr.h"
#include "GameProto/res/Currency.h"
#include "GameProto/res/TextDefine.h"
#include "Support/Format.h"

namespace LumoGame {

using ResDef::TextDefine;

namespace {

constexpr int32_t kBaseTab = 0;
constexpr int32_t kBagTab = 1;
// Must equal the number of cells in a row's itemRoot, since a row starts at index * kColumns but
// fills as many cells as it has. With 4 cells the fifth item would appear in no row; with 6 the
// sixth would appear in two.
constexpr int32_t kColumns = 5;
constexpr const char* kGreen = "<color=#9fe8c4>{0}</color>";
constexpr const char* kRed = "<color=#ff7a6a>{0}</color>";

// Null while there is no current player. The result points into the player's own data, so fetch it
// afresh for each use instead of storing it.
const WuXingLingData* Tokens() { return CurPlayerData() == nullptr ? nullptr : &CurPlayerData()->WuXingLingData(); }

}  // namespace

// ---- WuXingLingElemItem ----

void WuXingLingElemItem::ScriptGenerator() {
  Bind(m_goSelect, "m_goSelect");
  Bind(m_imgIcon, "m_imgIcon");
  Bind(m_textLevel, "m_textLevel");
  Bind(m_textElemName, "m_textElemName");
  Bind(m_tfRedNode, "m_tfRedNode");
}

const char* WuXingLingElemItem::GetIconName(int32_t type) {
  switch (type) {
    case 1:
      return "icon_wxl_jin";
    case 2:
      return "icon_wxl_mu";
    case 3:
      return "icon_wxl_shui";
    case 4:
      return "icon_wxl_huo";
    // Type 5 lands here together with any value outside 1 to 4, so an unexpected type still gets
    // an icon name.
    default:
      return "icon_wxl_tu";
  }
}

void WuXingLingElemItem::InitItem(int32_t type) {
  // The type has to be set before UpdateItem, which looks up the level by it. The icon depends on
  // the type alone and so is set here once, not at each update.
  m_type = type;
  UICommonCfg::SetSprite(*m_imgIcon, GetIconName(type));
  UpdateItem();
}

void WuXingLingElemItem::UpdateItem() {
  const WuXingLingData* tokens = Tokens();
  if (tokens == nullptr) return;
  const int32_t level = tokens->GetTokenLevel(m_type);
  m_textLevel->SetText(G::R(TextDefine::ID_LABEL_COMM_LV_EN, level));
  // Without a row for this level the name and the red dot keep their earlier state, while the
  // level text above has already changed.
  if (const ResDef::FiveElemTokenLevelConfig* row = WuXingLingCfgMgr::Instance().GetTokenLevelCfg(m_type, level)) {
    m_textElemName->SetText(row->Name);
    UpdateRedPointShow();
  }
}

// Kept apart from UpdateItem because a change in the bag can alter what is affordable without
// altering level or name.
void WuXingLingElemItem::UpdateRedPointShow() {
  const WuXingLingData* tokens = Tokens();
  if (tokens != nullptr) m_tfRedNode->SetActive(tokens->CheckWuXingLingTokenRed(m_type));
}

void WuXingLingElemItem::SetSelectState(bool select) { m_goSelect->SetActive(select); }

// ---- WuXingLingUI ----

void WuXingLingUI::ScriptGenerator() {
  Bind(m_rectContainer, "m_rectContainer");
  Bind(m_tfScrollViewRoot, "m_rectContainer/pageArea/m_tfScrollViewRoot");
  Bind(m_tfEquipPos, "m_rectContainer/m_tfEquipPos");
  Bind(m_tfTabNode, "m_rectContainer/m_tfTabNode");
  Bind(m_textPower, "m_rectContainer/power/m_textPower");
  Bind(m_itemElem, "m_rectContainer/m_itemElem");
  Bind(m_textCurGongMingGrade, "m_rectContainer/m_textCurGongMingGrade");
  OnClick("m_rectContainer/m_btnClose", &WuXingLingUI::Close);
  OnClick("m_rectContainer/m_btnTip", &WuXingLingUI::OnRules);
}

void WuXingLingUI::BindMemberProperty() {
  FitForgeNotch(Require("m_goNotchTop"), *m_rectContainer);
  m_switchPageMgr =
      std::make_unique<SwitchPageMgr>(&m_tfTabNode->GetTransform(), &m_tfScrollViewRoot->GetTransform(), this);
  m_switchPageMgr->BindChildPage<WuXingLingUIBasePage>(kBaseTab, TextDefine::ID_LABEL_WUXINGLING_TAB_BASE_TEXT);
  m_switchPageMgr->BindChildPage<WuXingLingUIBagPage>(kBagTab, TextDefine::ID_LABEL_WUXINGLING_TAB_BAG_TEXT);
  m_switchPageMgr->CreatTabByType<WuXingLingUITabItem>(kBaseTab, false);
  // The bag tab's dot is turned off here and left alone afterwards; RefreshRedShow sets the base
  // tab's dot only.
  m_switchPageMgr->SetTabRedNode(kBagTab, false);
  if (auto* bar =
          CreateWidgetByType<CurrencyDisplayBlock>(&Require("m_rectContainer/m_tfTopInfo").GetTransform(), true)) {
    bar->SetShowType(kCurrencyMask);
  }
  // This node is just the template that the five-element items are copied from, so it is hidden
  // itself.
  m_itemElem->SetActive(false);
  auto& places = m_tfEquipPos->GetTransform();
  // The order of the children under m_tfEquipPos decides which token sits where: child 0 becomes
  // type 1, child 4 type 5. Moving a child in the layout moves its token with it.
  for (size_t i = 0; i < places.ChildCount(); ++i) {
    auto* item = CreateWidgetByPrefab<WuXingLingElemItem>(*m_itemElem, places.GetChild(i), true);
    // A failed item is skipped without shifting the types of those after it, but it does shift
    // their positions in m_itemList. Find an item by its Type(), as SelectToken does, and not by
    // list index.
    if (item == nullptr) continue;
    item->InitItem(static_cast<int32_t>(i + 1));
    item->BindClickEvent([this](WuXingLingElemItem& clicked) { SelectToken(clicked.Type()); });
    m_itemList.push_back(item);
  }
}

void WuXingLingUI::RegisterEvent() {
  AddUIEvent(IWuXingLingUI_Event::OnWuXingLingDataChange, &WuXingLingUI::OnWuXingLingDataChange);
  AddUIEvent(IActorLogicEvent_Event::OnMainPlayerEquipChange, &WuXingLingUI::OnMainPlayerEquipChange);
}

void WuXingLingUI::OnCreate() {
  // Selection comes first because RefreshRedShow asks about m_selectType.
  SelectToken(1);
  RefreshWuXingLingData();
  RefreshRedShow();
}

void WuXingLingUI::SelectToken(int32_t type) {
  m_selectType = type;
  // Sets the mark on every item, on or off, so the previous choice is cleared in the same pass.
  for (WuXingLingElemItem* item : m_itemList) item->SetSelectState(item->Type() == type);
  // The highlight moves even without a player; the event is held back, as there would be no token
  // data for its listeners to show.
  if (CurPlayerData() == nullptr) return;
  if (auto* ui = GameEvent::Get<IWuXingLingUI>()) ui->OnSelectWuXingToken(type);
}

void WuXingLingUI::RefreshWuXingLingData() {
  const WuXingLingData* tokens = Tokens();
  if (tokens == nullptr) return;
  m_textPower->SetText(lumo::Format("{0}", tokens->FightVal()));
  m_textCurGongMingGrade->SetText(
      G::R(TextDefine::ID_LABEL_WUXINGLING_UI_GONGMING_GRADE_TEXT, tokens->ResonanceLevel()));
}

void WuXingLingUI::RefreshRedShow() {
  const WuXingLingData* tokens = Tokens();
  if (tokens != nullptr && m_switchPageMgr != nullptr) {
    // The tab's dot answers for the token selected at the time of the call. If token 3 can be
    // raised and token 1 is selected, only the dot on item 3 shows it.
    m_switchPageMgr->SetTabRedNode(kBaseTab, tokens->CheckWuXingLingTokenRed(m_selectType));
  }
}

void WuXingLingUI::OnWuXingLingDataChange() {
  RefreshWuXingLingData();
  RefreshRedShow();
  // UpdateItem redraws each item's dot along with its level and name, so no separate dot pass is
  // needed here.
  for (WuXingLingElemItem* item : m_itemList) item->UpdateItem();
}

void WuXingLingUI::OnMainPlayerEquipChange() {
  // Token levels do not change with the equipment, but the held materials may, so just the dots
  // are worked out again.
  for (WuXingLingElemItem* item : m_itemList) item->UpdateRedPointShow();
  RefreshRedShow();
}

void WuXingLingUI::OnRules() {
  if (auto* battle = GameEvent::Get<IBattleUI>())
    battle->ShowRuleUI(G::R(TextDefine::ID_LABEL_WUXINGLING_UI_RULE_TEXT));
}

// ---- WuXingLingUIBasePage ----

void WuXingLingUIBasePage::ScriptGenerator() {
  Bind(m_goMaterialNode, "m_goMaterialNode");
  Bind(m_textMaterialName, "m_goMaterialNode/m_textMaterialName");
  Bind(m_textMaterialNum, "m_goMaterialNode/m_textMaterialNum");
  Bind(m_imgNeedIcon, "m_goMaterialNode/m_imgNeedIcon");
  Bind(m_textNeedNum, "m_goMaterialNode/m_textNeedNum");
  Bind(m_btnUpLevel, "m_btnUpLevel");
  Bind(m_textUpLevel, "m_btnUpLevel/m_textUpLevel");
  Bind(m_tfBtnRedNode, "m_btnUpLevel/m_tfBtnRedNode");
  Bind(m_textGongMingTitle, "gongMing/m_textGongMingTitle");
  OnClick("m_btnUpLevel", &WuXingLingUIBasePage::OnUpLevel);
  OnClick("gongMing/m_btnXiangQing", &WuXingLingUIBasePage::OnDetails);
}

void WuXingLingUIBasePage::BindMemberProperty() {
  m_materialItem = CreateWidgetByType<EquipItem>(&Require("m_goMaterialNode/m_tfMaterialNode").GetTransform(), true);
  if (m_materialItem != nullptr) m_materialItem->transform()->SetLocalScale({0.8f, 0.8f, 0.8f});
}

void WuXingLingUIBasePage::RegisterEvent() {
  AddUIEvent(IWuXingLingUI_Event::OnWuXingLingDataChange, &WuXingLingUIBasePage::Refresh);
  // The page shows how much material is held, so it has to redraw on bag changes as well as on
  // token pushes.
  AddUIEvent(IActorLogicEvent_Event::OnMainPlayerEquipChange, &WuXingLingUIBasePage::Refresh);
  AddUIEvent(IWuXingLingUI_Event::OnSelectWuXingToken, &WuXingLingUIBasePage::OnSelectWuXingToken);
}

void WuXingLingUIBasePage::OnSelectWuXingToken(int32_t type) {
  // Stored before Refresh, which reads the level and both config rows by this type. The page
  // learns of the choice by the event alone and needs no link to the window's items.
  m_type = type;
  Refresh();
}

// Loads the rows for the current and the next level, then runs the Show helpers, which use
// m_curLevelCfg without checking it. Call those helpers only from here, after the null checks. A
// type and level without a row leaves the page as it was.
void WuXingLingUIBasePage::Refresh() {
  const WuXingLingData* tokens = Tokens();
  if (tokens == nullptr) return;
  const int32_t level = tokens->GetTokenLevel(m_type);
  m_curLevelCfg = WuXingLingCfgMgr::Instance().GetTokenLevelCfg(m_type, level);
  // Null at the last level, which is a normal state that ShowBtn handles.
  m_nextLevelCfg = WuXingLingCfgMgr::Instance().GetTokenLevelCfg(m_type, level + 1);
  if (m_curLevelCfg == nullptr) return;
  ShowMaterialInfo();
  ShowBtn();
  ShowGongMing();
  m_tfBtnRedNode->SetActive(tokens->CheckWuXingLingTokenRed(m_type));
}

void WuXingLingUIBasePage::ShowMaterialInfo() {
  // The cost of a step is kept in the row being left: going from level 3 to 4 is priced by row 3.
  // CheckShowRed uses the same row, so the dot and the shown price agree.
  const ResDef::FiveElemTokenLevelConfig& cur = *m_curLevelCfg;
  const ResDef::GoodsConfig* goods = ItemConfigMgr::Instance().GetGoodsConfig(static_cast<int32_t>(cur.NeedItemID));
  const std::string name = goods == nullptr ? std::string() : goods->Name;
  // The colon is added to a real name only; unknown goods leave the label blank instead of showing
  // a lone colon.
  m_textMaterialName->SetText(name.empty() ? name : name + UITextFormatHelper::kLabelColon);
  const uint32_t held = ActorHelper::GetItemNum(cur.NeedItemID);
  // Holding exactly the needed count is enough: 5 of 5 takes the first text, 3 of 5 the second.
  // Both texts get the held count first and the needed count second.
  m_textMaterialNum->SetText(G::R(held >= cur.NeedItemCnt ? TextDefine::ID_LABEL_WUXUE_ITEM_ENOUGH_RGB
                                                          : TextDefine::ID_LABEL_WUXUE_ITEM_NOT_ENOUGH_RGB,
                                  std::to_string(held), std::to_string(cur.NeedItemCnt)));
  if (m_materialItem != nullptr) m_materialItem->RefreshDataByItemId(cur.NeedItemID, 0, 1);
  const bool enough =
      ActorHelper::CheckCurrencyEnough(static_cast<ResDef::CurrencyType>(cur.NeedMoneyType), cur.NeedMoneyCnt, false);
  // Unlike the material line, this shows the price alone and tells by its colour whether the
  // player can pay it.
  m_textNeedNum->SetText(lumo::Format(enough ? kGreen : kRed, cur.NeedMoneyCnt));
  UICommonCfg::SetSprite(*m_imgNeedIcon, UICommonCfg::GetCurrencyIconName(static_cast<int32_t>(cur.NeedMoneyType)));
}

void WuXingLingUIBasePage::ShowBtn() {
  const bool next = m_nextLevelCfg != nullptr;
  m_btnUpLevel->SetActive(next);
  // The node also contains the currency icon and price, so hiding it at the last level removes
  // both costs together.
  m_goMaterialNode->SetActive(next);
  // Level 0 is tested first and wins even if row 1 has a higher BreachLevel. After that, a step
  // from BreachLevel 1 to 2 gets the TUPO label, and a step from 1 to 1 the plain level-up label.
  if (m_curLevelCfg->Level == 0) {
    m_textUpLevel->SetText(G::R(TextDefine::ID_LABEL_WUXINGLING_UI_BTN_NAME_ACTIVE));
  } else if (next && m_nextLevelCfg->BreachLevel > m_curLevelCfg->BreachLevel) {
    m_textUpLevel->SetText(G::R(TextDefine::ID_LABEL_WUXINGLING_UI_BTN_NAME_TUPO));
  } else {
    m_textUpLevel->SetText(G::R(TextDefine::ID_LABEL_WUXINGLING_UI_BTN_NAME_UPLEVEL));
  }
}

// Uses the token data without a null check, relying on Refresh having made it.
void WuXingLingUIBasePage::ShowGongMing() {
  const WuXingLingData* tokens = Tokens();
  const int32_t lowest = WuXingLingCfgMgr::Instance().MinGongMingLv();
  // The two titles take different numbers: below the lowest resonance level it is that level
  // itself, from there on the row's MinTokenLevel. With a lowest level of 1, a role at 0 sees the
  // first title with 1. A level that has no row leaves the title unchanged.
  if (tokens->ResonanceLevel() < lowest) {
    m_textGongMingTitle->SetText(G::R(TextDefine::ID_LABEL_WUXINGLING_UI_GONGMING_TITLE_NEXT_TEXT, lowest));
  } else if (const auto* row = WuXingLingCfgMgr::Instance().GetResonanceCfg(tokens->ResonanceLevel())) {
    m_textGongMingTitle->SetText(G::R(TextDefine::ID_LABEL_WUXINGLING_UI_GONGLING_TITLE_CUR_TEXT, row->MinTokenLevel));
  }
}

// The page is not redrawn here; that happens when the server's push raises OnWuXingLingDataChange.
void WuXingLingUIBasePage::OnUpLevel() { WuXingLingNetMgr::Instance().ReqFiveElemTokenUpLevel(m_type); }

void WuXingLingUIBasePage::OnDetails() {
  // Raised as an event that WuXingLingUIController answers, so the page doesn't open the window
  // itself.
  if (auto* ui = GameEvent::Get<IWuXingLingUI>()) ui->ShowWuXingLingGongMingInfoUI();
}

// ---- bag page ----

void WuXingLingUIBagPageItem::BindMemberProperty() {
  m_equipItem = CreateWidgetByType<EquipItem>(transform(), true);
  if (m_equipItem != nullptr) m_equipItem->transform()->SetAsFirstSibling();
}

void WuXingLingUIBagPageItemGroup::BindMemberProperty() {
  UILoopItemWidget::BindMemberProperty();
  engine::Node* root = FindChild("itemRoot");
  if (root == nullptr) return;
  auto& tf = root->GetTransform();
  // Wraps the cells already present in the row's layout instead of creating new ones, so the
  // layout sets their number. A cell that fails is left out, which keeps nulls out of the list;
  // OnGetItemByIndex uses each cell unchecked and depends on that.
  for (size_t i = 0; i < tf.ChildCount(); ++i) {
    if (auto* cell = CreateWidget<WuXingLingUIBagPageItem>(&tf.GetChild(i)->GetNode())) m_bagItemList.push_back(cell);
  }
}

WuXingLingUIBagPageItem* WuXingLingUIBagPageItemGroup::GetItem(int32_t index) const {
  // The range test comes before the cast, since a negative index turned into size_t would become a
  // huge one.
  return index < 0 || index >= Count() ? nullptr : m_bagItemList[static_cast<size_t>(index)];
}

void WuXingLingUIBagPage::ScriptGenerator() {
  Bind(m_itemGroup, "m_scrollEquip/m_goTemplates/m_itemGroup");
  Bind(m_goEmpty, "m_scrollEquip/m_goEmpty");
}

void WuXingLingUIBagPage::BindMemberProperty() {
  m_itemGroup->SetActive(false);
  m_loopListViewWidget = CreateWidget<UILoopListViewWidget<WuXingLingUIBagPageItemGroup>>("m_scrollEquip");
  if (m_loopListViewWidget != nullptr && m_loopListViewWidget->LoopRectView() != nullptr) {
    m_loopListViewWidget->LoopRectView()->InitListView(0, {this, &WuXingLingUIBagPage::OnGetItemByIndex});
  }
  m_goEmpty->SetActive(m_allGoodsInfos.empty());
}

// Fills one row of the list, where index counts rows and not items. With 7 items, row 0 shows
// items 0 to 4, row 1 shows items 5 and 6 with its other cells hidden, and row 2 gives null
// because 10 is past the count.
engine::Node* WuXingLingUIBagPage::OnGetItemByIndex(engine::ui::LoopListView&, int index) {
  const auto count = static_cast<int32_t>(m_allGoodsInfos.size());
  if (index < 0 || index * kColumns >= count || m_loopListViewWidget == nullptr) return nullptr;
  WuXingLingUIBagPageItemGroup* row = m_loopListViewWidget->CreateItem(*m_itemGroup);
  if (row == nullptr) return nullptr;
  row->UpdateItem(index);
  for (int32_t c = 0; c < row->Count(); ++c) {
    WuXingLingUIBagPageItem* cell = row->GetItem(c);
    const int32_t i = index * kColumns + c;
    // Set in both directions, because a row used before may come back with cells hidden for a
    // shorter line.
    cell->gameObject()->SetActive(i < count);
    if (i >= count) continue;
    if (cell->Item() != nullptr) cell->Item()->RefreshData(m_allGoodsInfos[static_cast<size_t>(i)]);
    // The item index is captured by value, so the click keeps the number this cell was filled with
    // after the loop has moved on.
    cell->BindClickEvent([this, i](UILoopItemWidget&) { OnClickBagItem(i); });
  }
  return row->gameObject();
}

void WuXingLingUIBagPage::OnClickBagItem(int32_t index) {
  // Checked again at click time, as the list may have changed since the cell was filled.
  if (index < 0 || static_cast<size_t>(index) >= m_allGoodsInfos.size()) return;
  // Copied out before the window is requested: the callback runs later and must not depend on this
  // page or its list still being as they are now.
  GoodsInfoPtr goods = m_allGoodsInfos[static_cast<size_t>(index)];
  UISys::Mgr().ShowWindowAsync<EquipPropertyTipsUI>([goods](EquipPropertyTipsUI* tips) {
    if (tips == nullptr) return;
    tips->Init(goods, true, false);
    tips->SetPosY(-90);
  });
}

// ---- WuXingLingGongMingInfoUI ----

void WuXingLingGongMingInfoUI::ScriptGenerator() {
  Bind(m_textCurTitle, "panel/m_textCurTitle");
  Bind(m_textCur, "panel/m_textCur");
  Bind(m_textNextTitle, "panel/m_textNextTitle");
  Bind(m_textNext, "panel/m_textNext");
  OnClick("panel/m_btnClose", &WuXingLingGongMingInfoUI::Close);
}

void WuXingLingGongMingInfoUI::UpdateUI() {
  const WuXingLingData* tokens = Tokens();
  if (tokens == nullptr) return;
  WuXingLingCfgMgr& cfg = WuXingLingCfgMgr::Instance();
  const int32_t level = tokens->ResonanceLevel();
  if (level < cfg.MinGongMingLv()) {
    // Taken below the lowest resonance level, for example at level 0 when the table starts at 1:
    // there is no current effect to describe.
    m_textCurTitle->SetText(G::R(TextDefine::ID_LABEL_COMM_NONE));
    m_textCur->SetText({});
  } else if (cfg.GetResonanceCfg(level) != nullptr && cfg.GetResonanceCfg(level + 1) == nullptr) {
    // Reached at a level that has a row while the one after it has none. With rows 1 to 3, level 3
    // comes here and level 2 does not.
    m_textNextTitle->SetText({});
    m_textNext->SetText({});
  }
}

// ---- WuXingLingStoneComposeUI ----

void WuXingLingStoneComposeUI::ScriptGenerator() {
  Bind(m_itemChip, "panel/m_itemChip");
  Bind(m_itemFull, "panel/m_itemFull");
  Bind(m_textChipCount, "panel/m_itemChip/m_textChipCount");
  Bind(m_textFullCount, "panel/m_itemFull/m_textFullCount");
  Bind(m_textInput, "panel/count/m_inputBuyNum/m_textValue");
  OnClick("panel/count/m_dbtnAdd", &WuXingLingStoneComposeUI::OnAdd);
  OnClick("panel/count/m_dbtnSubtract", &WuXingLingStoneComposeUI::OnSubtract);
  OnClick("panel/count/m_btnMax", &WuXingLingStoneComposeUI::OnMax);
  OnClick("panel/m_btnUse", &WuXingLingStoneComposeUI::OnUse);
  OnClick("panel/m_btnClose", &WuXingLingStoneComposeUI::Close);
}

void WuXingLingStoneComposeUI::BindMemberProperty() {
  m_chipItem = CreateWidgetByType<EquipItem>(&m_itemChip->GetTransform(), true);
  m_fullItem = CreateWidgetByType<EquipItem>(&m_itemFull->GetTransform(), true);
  // The created item shares its parent with the count text; as first sibling it stands ahead of
  // that text in the child order.
  if (m_chipItem != nullptr) m_chipItem->transform()->SetAsFirstSibling();
  if (m_fullItem != nullptr) m_fullItem->transform()->SetAsFirstSibling();
}

void WuXingLingStoneComposeUI::RegisterEvent() {
  AddUIEvent(IActorLogicEvent_Event::OnMainPlayerEquipChange, &WuXingLingStoneComposeUI::OnEquipChange);
}

// Sets up the window for one kind of chip. The recipe's count and the maximum must be in place
// before UpdateUseNum, which limits and multiplies by them. With 25 chips held and 10 needed for
// each product, the maximum is 2 and the first display is 10/25. Without a recipe the remaining
// setup is skipped.
void WuXingLingStoneComposeUI::InitGoods(uint32_t itemId) {
  m_chipID = itemId;
  if (CurPlayerData() != nullptr) m_curGoodsNum = ActorHelper::GetItemNum(itemId);
  const ResDef::ItemComposeConfig* recipe = ItemConfigMgr::Instance().GetItemComposCfg(itemId);
  if (recipe == nullptr) return;
  m_srcItemNum = recipe->SrcItemCount;
  m_fullID = recipe->DstItemID;
  // A recipe that needs 0 chips gives a maximum of 0 instead of a division by zero. Whole-number
  // division drops the remainder, so 25 / 10 is 2.
  m_maxComposeNum = m_srcItemNum == 0 ? 0 : m_curGoodsNum / m_srcItemNum;
  if (m_chipItem != nullptr) m_chipItem->RefreshDataByItemId(m_chipID, 0, 1);
  if (m_fullItem != nullptr) m_fullItem->RefreshDataByItemId(m_fullID, 0, 1);
  UpdateUseNum(1);
}

// Brings the wanted count into the range 1 to m_maxComposeNum and redraws from the result. With a
// maximum of 2, asking for 5 gives 2 and asking for 0 gives 1.
void WuXingLingStoneComposeUI::UpdateUseNum(uint32_t count) {
  uint32_t n = count > 0 && count < m_maxComposeNum ? count : std::min(count, m_maxComposeNum);
  // One is the floor even when the maximum is 0, so with 4 chips held and 10 needed the window
  // shows 10/4. OnUse therefore has to check the chips again before sending.
  if (n == 0) n = 1;
  m_textInput->SetText(std::to_string(n));
  m_composeNum = n;
  m_textChipCount->SetText(lumo::Format("{0}/{1}", n * m_srcItemNum, m_curGoodsNum));
  m_textFullCount->SetText(lumo::Format("{0}", n));
}

void WuXingLingStoneComposeUI::OnAdd() {
  // Stops here for the sake of the message; UpdateUseNum would hold the count at the maximum
  // silently.
  if (m_composeNum + 1 > m_maxComposeNum) {
    UIManager::ShowTipMsg(TextDefine::ID_LABEL_WUXINGLING_COMPOSE_MAX_COMPOSE_TIP);
    return;
  }
  UpdateUseNum(m_composeNum + 1);
}

void WuXingLingStoneComposeUI::OnSubtract() {
  // The count is at least 1 once UpdateUseNum has run, so 1 is the lower end, and the player is
  // told so rather than seeing nothing happen.
  if (m_composeNum == 1) {
    UIManager::ShowTipMsg(TextDefine::ID_LABEL_WUXINGLING_COMPOSE_MIN_COMPOSE_TIP);
    return;
  }
  UpdateUseNum(m_composeNum - 1);
}

void WuXingLingStoneComposeUI::OnUse() {
  // The zero test is needed besides the comparison: with a recipe count of 0, any held amount
  // would pass the first part.
  if (m_curGoodsNum < m_srcItemNum || m_srcItemNum == 0) {
    UIManager::ShowTipMsg(TextDefine::ID_LABEL_WUXINGLING_COMPOSE_MAX_COMPOSE_TIP);
    return;
  }
  // Sends the chip's id, not the product's, and the number of products, not of chips: two products
  // at 10 chips each are sent as 2.
  EquipNetMgr::Instance().ItemComboundReq(m_chipID, static_cast<int32_t>(m_composeNum));
}

// ---- WuXingLingUIController ----

void WuXingLingUIController::RegUIMessage() {
  // These listeners are how the windows get opened, so other code raises an IWuXingLingUI event
  // and needs none of the window classes.
  AddEventListener(IWuXingLingUI_Event::ShowWuXingLingUI, this, &WuXingLingUIController::ShowWuXingLingUI);
  AddEventListener(IWuXingLingUI_Event::ShowWuXingLingComposeUI, this,
                   &WuXingLingUIController::ShowWuXingLingComposeUI);
  AddEventListener(IWuXingLingUI_Event::ShowWuXingLingGongMingInfoUI, this,
                   &WuXingLingUIController::ShowWuXingLingGongMingInfoUI);
}

void WuXingLingUIController::ShowWuXingLingUI() { UISys::Mgr().ShowWindowAsync<WuXingLingUI>({}, true); }

void WuXingLingUIController::ShowWuXingLingComposeUI(uint32_t goodsID) {
  // The window arrives later, so the id is captured by value and InitGoods waits for the callback,
  // where a null window is passed over.
  UISys::Mgr().ShowWindowAsync<WuXingLingStoneComposeUI>([goodsID](WuXingLingStoneComposeUI* window) {
    if (window != nullptr) window->InitGoods(goodsID);
  });
}

void WuXingLingUIController::ShowWuXingLingGongMingInfoUI() {
  // Needs no setup callback, because the window reads the resonance level from the current player
  // itself.
  UISys::Mgr().ShowWindowAsync<WuXingLingGongMingInfoUI>();
}

}  // namespace LumoGame
