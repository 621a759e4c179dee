/*
 * Runs the seal window: a header for the chosen seal, arrows to step through the seals, and three
 * tabbed pages. RefreshUI is the common path for events, arrows and tab switches: it settles which
 * seal is shown, updates the header and red points, shares the entity with the pages and refreshes
 * the open one. The base page works out whether the next step is a level or a stage, shows its
 * cost and sends the request. The controller at the end opens the windows in answer to UI events.
 */
#include "GameLogic/growth/wenzhang/WenZhangUI.h"

#include <cctype>
#include <string>

#include "Engine/scene/Node.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/Text.h"
#include "GameBase/ui/ZUIUitl.h"
#include "GameLogic/framework/commonui/CommonRuleUI.h"
#include "GameLogic/framework/commonui/currency/CurrencyDisplayBlock.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/events/IActorLogicEvent.h"
#include "GameLogic/framework/events/IWenZhangUI.h"
#include "GameLogic/framework/player/ActorHelper.h"
#include "GameLogic/framework/player/ItemConfigMgr.h"
#include "GameLogic/framework/player/ItemShortTip.h"
#include "GameLogic/framework/ui/UICommonCfg.h"
#include "GameLogic/framework/ui/UIManager.h"
#include "GameLogic/growth/equipment/AttrDataConfigMgr.h"
#include "GameLogic/growth/equipment/EquipItem.h"
#include "GameLogic/growth/forge/ForgeNotch.h"
#include "GameLogic/growth/wenzhang/WenZhangConfigMgr.h"
#include "GameLogic/growth/wenzhang/WenZhangDataMgr.h"
#include "GameLogic/growth/wenzhang/WenZhangNetMgr.h"
#include "GameLogic/growth/wenzhang/WenZhangPages.h"
#include "GameProto/res/TextDefine.h"
#include "Support/Format.h"

namespace LumoGame {

using ResDef::TextDefine;

namespace {

// The page manager works with plain int page numbers, so the enum values are converted once here
// and used for binding, tabs and red points alike.
constexpr auto kBase = static_cast<int32_t>(WenZhangPageType::Base);
constexpr auto kJueXing = static_cast<int32_t>(WenZhangPageType::JueXing);
constexpr auto kGongMing = static_cast<int32_t>(WenZhangPageType::GongMing);
constexpr const char* kShortColour = "<color=#cb3646>{0}</color>/{1}";

// An HTML colour: "#" and six or eight hex digits.
bool IsHtmlColour(const std::string& text) {
  if (text.size() != 7 && text.size() != 9) return false;
  if (text[0] != '#') return false;
  for (size_t i = 1; i < text.size(); ++i) {
    // The cast matters: std::isxdigit is undefined for a negative value, which a plain char can be
    // for bytes outside ASCII.
    if (!std::isxdigit(static_cast<unsigned char>(text[i]))) return false;
  }
  return true;
}

WenZhangDataMgr& Data() { return WenZhangDataMgr::Instance(); }

// Gathers the per-seal reasons for a red point: level, stage, awakening and talents. Resonances
// belong to no single seal and have their own tab mark, so they are left out.
bool SealHasWork(int32_t id) {
  WenZhangDataMgr& data = Data();
  return data.CheckWenZhangIsCanLevelUp(id) || data.CheckWenZhangIsCanStageUp(id) || data.CheckWenZhangIsCanAwake(id) ||
         data.CheckCurTalentGroupHaveCanActive(id);
}

}  // namespace

void ApplySealNameColours(engine::ui::Text& text, const ResDef::SealBaseConfig& row) {
  // A malformed colour leaves the text as it was: "#FFF" has four characters and fails the length
  // test. Text and outline are judged separately, so one can apply without the other.
  if (IsHtmlColour(row.TextColor)) text.SetColor(UICommonCfg::ParseColor(row.TextColor, 1));
  if (IsHtmlColour(row.OutLineColor)) {
    ZUIUitl::SetOutLineColor(&text.GetNode(), UICommonCfg::ParseColor(row.OutLineColor, 1));
  }
}

// ---- WenZhangGMItem ----

void WenZhangGMItem::ScriptGenerator() {
  Bind(m_imgShadow, "m_imgShadow");
  Bind(m_imgGMIcon, "m_imgGMIcon");
  Bind(m_textWZName, "m_textWZName");
}

void WenZhangGMItem::RefreshUI(const ResDef::SealBaseConfig& row) {
  UICommonCfg::SetSprite(*m_imgShadow, row.SealIcon, true);
  UICommonCfg::SetSprite(*m_imgGMIcon, row.SealIcon, true);
  ApplySealNameColours(*m_textWZName, row);
  const WenZhangEntity* entity = Data().GetWenZhangEntityById(static_cast<int32_t>(row.SealID));
  // A seal the role does not have is still listed, with stage 0.
  const int32_t stage = entity == nullptr ? 0 : entity->ShownStage();
  m_textWZName->SetText(G::R(TextDefine::ID_TEXT_WZ_DESC_12, row.SealName, std::to_string(stage)));
}

// ---- WenZhangUI ----

void WenZhangUI::ScriptGenerator() {
  Bind(m_rectLayout, "m_rectLayout");
  Bind(m_goBaseBg, "m_rectLayout/m_goBaseBg");
  Bind(m_goBaseLayout, "m_rectLayout/m_goBaseLayout");
  Bind(m_goWZBg, "m_rectLayout/m_goWZBg");
  Bind(m_goGMLayout, "m_rectLayout/m_goGMLayout");
  Bind(m_imgWZIcon, "m_rectLayout/m_goBaseLayout/m_imgWZIcon");
  Bind(m_textZWname, "m_rectLayout/m_goBaseLayout/m_textZWname");
  Bind(m_textFightValue, "m_rectLayout/m_goBaseLayout/m_textFightValue");
  Bind(m_goLeftRed, "m_rectLayout/m_goBaseLayout/m_btnLeft/m_goLeftRed");
  Bind(m_goRightRed, "m_rectLayout/m_goBaseLayout/m_btnRight/m_goRightRed");
  Bind(m_rectPageRoot, "m_rectLayout/m_rectPageLayout/m_rectPageRoot");
  Bind(m_tfTabRoot, "m_rectLayout/m_tfTabRoot");
  Bind(m_tfTopTitle, "m_rectLayout/m_tfTopTitle");
  OnClick("m_rectLayout/m_goBaseLayout/m_btnLeft", &WenZhangUI::OnClickLeftBtn);
  OnClick("m_rectLayout/m_goBaseLayout/m_btnRight", &WenZhangUI::OnClickRightBtn);
  OnClick("m_rectLayout/m_btnRule", &WenZhangUI::OnClickRuleBtn);
  OnClick("m_rectLayout/m_btnClose", &WenZhangUI::Close);
}

void WenZhangUI::RegisterEvent() {
  // Seal data and equipment changes rebuild the whole window, while gold and diamond changes both
  // go to OnMoneyChange.
  AddUIEvent(IWenZhangUI_Event::RefreshSealDataInfo, &WenZhangUI::RefreshUI);
  AddUIEvent(IActorLogicEvent_Event::OnMainPlayerEquipChange, &WenZhangUI::RefreshUI);
  AddUIEvent(IActorLogicEvent_Event::OnMainPlayerGoldChange, &WenZhangUI::OnMoneyChange);
  AddUIEvent(IActorLogicEvent_Event::OnMainPlayerDiamondChange, &WenZhangUI::OnMoneyChange);
}

void WenZhangUI::OnCreate() {
  FitForgeNotch(Require("m_goNotchTop"), *m_rectLayout);
  InitUI();
}

void WenZhangUI::InitUI() {
  if (auto* bar = CreateWidgetByType<CurrencyDisplayBlock>(&m_tfTopTitle->GetTransform(), true)) {
    bar->SetShowType(kCurrencyMask);
  }
  m_switchPageMgr =
      std::make_unique<SwitchPageMgr>(&m_tfTabRoot->GetTransform(), &m_rectPageRoot->GetTransform(), this);
  m_switchPageMgr->BindChildPage<WenZhangBasePage>(kBase, TextDefine::ID_TEXT_WZ_DESC_02);
  m_switchPageMgr->BindChildPage<WenZhangJueXingPage>(kJueXing, TextDefine::ID_TEXT_WZ_DESC_03);
  m_switchPageMgr->BindChildPage<WenZhangGongMingPage>(kGongMing, TextDefine::ID_TEXT_WZ_DESC_04);
  // The page number must be stored before RefreshUI, which uses it to choose between the resonance
  // layout and the seal layout.
  m_switchPageMgr->AddSwitchAction([this](int32_t, int32_t page) {
    m_curPageType = page;
    RefreshUI();
  });
  m_switchPageMgr->CreatTabByType<WenZhangTabItem>(kBase, false);
  // Set and refreshed explicitly, so the base page is filled whether or not creating the tabs has
  // already run the switch action.
  m_curPageType = kBase;
  RefreshUI();
}

void WenZhangUI::RefreshUI() {
  const bool resonance = m_curPageType == kGongMing;
  m_goWZBg->SetActive(resonance);
  m_goGMLayout->SetActive(resonance);
  m_goBaseBg->SetActive(!resonance);
  m_goBaseLayout->SetActive(!resonance);
  // Has to come first: it sets m_curWZId, on which the red points depend, and the entity shared
  // with the pages below.
  RefreshZWInfo();
  RefreshGMUI();
  RefreshRedPoint();
  if (m_switchPageMgr == nullptr) return;
  // Shared before the page refreshes, because the page reads the entity during that refresh and
  // would otherwise draw the former seal.
  m_switchPageMgr->SetShareParam(0, m_curWenZhangEntity);
  m_switchPageMgr->RefreshCurrentChildPage();
}

// A seal the role lacks keeps the last shown one in the header and pages.
void WenZhangUI::RefreshZWInfo() {
  m_curSealBaseCfg = WenZhangConfigMgr::Instance().GetSealBaseConfigByIndex(m_curIndex);
  if (m_curSealBaseCfg != nullptr) {
    const auto id = static_cast<int32_t>(m_curSealBaseCfg->SealID);
    if (Data().GetWenZhangEntityById(id) != nullptr) {
      // Two ids are kept because they part ways for a seal the role lacks. Stepping from an owned
      // seal 3 to a missing seal 4 leaves m_shownWZId at 3 for header and pages, while m_curWZId
      // becomes 0 for the red point checks.
      m_shownWZId = id;
      m_curWZId = id;
      // The base page later reads GetCurAttrInfo and GetNextAttrInfo, which take no seal id, so
      // the data manager is told here which seal is meant.
      Data().RefreshBaseAttrInfoById(id);
    } else {
      m_curWZId = 0;
    }
  }
  // Looked up again each time: a full push rebuilds the entities, and one it left out is shown no more.
  m_curWenZhangEntity = Data().GetWenZhangEntityById(m_shownWZId);
  const WenZhangEntity* shown = m_curWenZhangEntity;
  // Without an entity or its config the header keeps its former texts and icon.
  if (shown == nullptr || shown->baseCfg == nullptr) return;
  m_textZWname->SetText(G::R(TextDefine::ID_TEXT_WZ_DESC_01, shown->baseCfg->SealName, shown->curLevel));
  m_textFightValue->SetText(std::to_string(shown->curFightVal));
  UICommonCfg::SetSprite(*m_imgWZIcon, shown->baseCfg->SealIcon);
  ApplySealNameColours(*m_textZWname, *shown->baseCfg);
}

void WenZhangUI::RefreshGMUI() {
  const auto rows = WenZhangConfigMgr::Instance().dicSealBaseCfg();
  if (rows.empty()) return;
  // The four slots are made once, when there is config to show. A slot that could not be made
  // still takes its place in the list as null, so slot n keeps matching row n.
  if (wenZhangGmList.empty()) {
    for (int n = 1; n <= 4; ++n) {
      wenZhangGmList.push_back(
          CreateWidget<WenZhangGMItem>("m_rectLayout/m_goGMLayout/m_itemZWItem" + std::to_string(n)));
    }
  }
  // Rows beyond the fourth have no slot, and slots beyond the last row are left as they are.
  for (size_t n = 0; n < wenZhangGmList.size() && n < rows.size(); ++n) {
    if (wenZhangGmList[n] != nullptr) wenZhangGmList[n]->RefreshUI(rows[n]);
  }
}

void WenZhangUI::RefreshRedPoint() {
  if (m_switchPageMgr != nullptr) {
    WenZhangDataMgr& data = Data();
    // The tabs speak for the seal at the current index; the resonance tab is independent of it.
    // Splitting the checks this way tells the player which page has something to do.
    m_switchPageMgr->SetTabRedNode(
        kBase, data.CheckWenZhangIsCanLevelUp(m_curWZId) || data.CheckWenZhangIsCanStageUp(m_curWZId));
    m_switchPageMgr->SetTabRedNode(
        kJueXing, data.CheckWenZhangIsCanAwake(m_curWZId) || data.CheckCurTalentGroupHaveCanActive(m_curWZId));
    m_switchPageMgr->SetTabRedNode(kGongMing, data.HaveGongMingCanActive());
  }
  RefreshLRBtnRedPoint();
}

void WenZhangUI::RefreshLRBtnRedPoint() {
  // Rebuilt from nothing on each call, since a seal that had work before may have none now.
  m_canActiveIdList.clear();
  for (const ResDef::SealBaseConfig& row : WenZhangConfigMgr::Instance().dicSealBaseCfg()) {
    const auto id = static_cast<int32_t>(row.SealID);
    if (SealHasWork(id)) m_canActiveIdList.push_back(id);
  }
  // The arrows light up only for work on another seal. With just seal 3 in the list they stay dark
  // while 3 is current and light up on 5; two entries always include another seal. Both arrows
  // share the result, as the steps wrap round and either direction gets there.
  const bool red = m_canActiveIdList.size() > 1 || (m_canActiveIdList.size() == 1 && m_canActiveIdList[0] != m_curWZId);
  m_goLeftRed->SetActive(red);
  m_goRightRed->SetActive(red);
}

void WenZhangUI::OnClickLeftBtn() {
  const int32_t count = Data().BaseCfgNum();
  if (count <= 1) return;
  // Wraps at the front: with four seals, index 0 goes to 3. With one seal or none the return above
  // leaves nothing to step to.
  m_curIndex = m_curIndex - 1 < 0 ? count - 1 : m_curIndex - 1;
  RefreshUI();
}

void WenZhangUI::OnClickRightBtn() {
  const int32_t count = Data().BaseCfgNum();
  if (count <= 1) return;
  // Wraps at the end: with four seals, index 3 gives 4 % 4 = 0. The return above also rules out a
  // division by zero when there is no config.
  m_curIndex = (m_curIndex + 1) % count;
  RefreshUI();
}

void WenZhangUI::OnClickRuleBtn() {
  if (auto* ui = GameEvent::Get<IWenZhangUI>()) ui->ShowWenZhangRuleUI();
}

// ---- WenZhangAttrItem ----

void WenZhangAttrItem::ScriptGenerator() {
  Bind(m_textAttrName, "m_textAttrName");
  Bind(m_textAttrValue, "m_textAttrValue");
  Bind(m_goImg, "m_goImg");
  Bind(m_textAttrNextValue, "m_textAttrNextValue");
}

void WenZhangAttrItem::RefreshUI(const ActorAttrImpactData* cur, const ActorAttrImpactData* next) {
  // Either side may be missing, so the name comes from whichever exists, the next value first. An
  // attribute that only starts at the next level is thus named and reads "0" against its coming
  // value.
  const ActorAttrImpactData* named = next != nullptr ? next : cur;
  m_textAttrName->SetText(named == nullptr ? std::string()
                                           : AttrDataConfigMgr::Instance().GetAttributeNameByAttrId(named->m_dataType));
  m_textAttrValue->SetText(cur == nullptr ? "0" : lumo::Format("{0}", cur->m_value));
  m_textAttrNextValue->SetText(next == nullptr ? "0" : lumo::Format("{0}", next->m_value));
}

// At the top level there is no next value to compare with, so the next value and m_goImg disappear
// together.
void WenZhangAttrItem::SetMaxLevelState(bool isMax) {
  m_goImg->SetActive(!isMax);
  m_textAttrNextValue->GetNode().SetActive(!isMax);
}

// ---- WenZhangBasePage ----

void WenZhangBasePage::ScriptGenerator() {
  Bind(m_textLevel, "m_tfContent/m_textLevel");
  Bind(m_rectAttrInfo, "m_tfContent/m_rectAttrInfo");
  Bind(m_itemAttr, "m_tfContent/m_rectAttrInfo/m_itemAttr");
  Bind(m_goNeedInfo, "m_goNeedInfo");
  Bind(m_tfItemRoot, "m_goNeedInfo/m_tfItemRoot");
  Bind(m_textInfoName, "m_goNeedInfo/m_textInfoName");
  Bind(m_textInfoNeed, "m_goNeedInfo/m_textInfoNeed");
  Bind(m_imgNeedIcon, "m_goNeedInfo/m_imgNeedIcon");
  Bind(m_textNeedCnt, "m_goNeedInfo/m_textNeedCnt");
  Bind(m_btnUp, "m_goBtns/m_btnUp");
  Bind(m_goUpRedPoint, "m_goBtns/m_btnUp/m_goUpRedPoint");
  Bind(m_btnStageUp, "m_goBtns/m_btnStageUp");
  Bind(m_textStageUp, "m_goBtns/m_btnStageUp/m_textStageUp");
  Bind(m_goStageRedPoint, "m_goBtns/m_btnStageUp/m_goStageRedPoint");
  Bind(m_goMaxLv, "m_goMaxLv");
  OnClick("m_goBtns/m_btnUp", &WenZhangBasePage::OnClickUpBtn);
  OnClick("m_goBtns/m_btnStageUp", &WenZhangBasePage::OnClickStageUpBtn);
}

void WenZhangBasePage::BindMemberProperty() {
  // The template for the attribute rows; it stays hidden, and RefreshAttrInfo switches on the rows
  // made from it.
  m_itemAttr->SetActive(false);
  m_equipItem = CreateWidgetByType<EquipItem>(&Require("m_goNeedInfo/m_tfItemRoot/m_itemGoods").GetTransform(), true);
}

void WenZhangBasePage::RefreshUI() {
  const std::any* shared = ShareData1();
  // The shared value must be stored as exactly const WenZhangEntity*, or the cast throws. If
  // nothing is shared, the page goes on with the entity it had.
  if (shared != nullptr && shared->has_value()) m_curWZEntity = std::any_cast<const WenZhangEntity*>(*shared);
  // Comes first because it copies the seal's id and level, which the attribute rows and the
  // buttons use to test for the top level.
  RefreshBaseInfo();
  RefreshAttrInfo();
  RefreshItemInfo();
}

void WenZhangBasePage::RefreshBaseInfo() {
  if (m_curWZEntity == nullptr) {
    // With no seal the line falls back to stage 1 and level 0.
    m_textLevel->SetText(G::R(TextDefine::ID_TEXT_WZ_DESC_18, 1, 0));
    return;
  }
  m_curWZId = m_curWZEntity->id;
  m_curWZLevel = m_curWZEntity->curLevel;
  m_textLevel->SetText(G::R(TextDefine::ID_TEXT_WZ_DESC_18, m_curWZEntity->ShownStage(), m_curWZEntity->curLevel));
}

void WenZhangBasePage::RefreshAttrInfo() {
  if (m_curWZEntity == nullptr) {
    // The rows are hidden, not destroyed, and serve again when a seal is shown.
    for (WenZhangAttrItem* row : m_atrrItems) row->gameObject()->SetActive(false);
    return;
  }
  const auto& cur = WenZhangDataMgr::Instance().GetCurAttrInfo();
  const auto& next = WenZhangDataMgr::Instance().GetNextAttrInfo();
  // The two lists are paired by index, so they must name their attributes in the same order. With
  // two current and three next entries there are three rows, the last with no current value.
  const size_t count = std::max(cur.size(), next.size());
  AdjustIconNum(m_atrrItems, count, &m_rectAttrInfo->GetTransform(), m_itemAttr);
  const bool top = WenZhangDataMgr::CheckCurLevelIsMaxLevel(m_curWZId, m_curWZLevel);
  for (size_t i = 0; i < count && i < m_atrrItems.size(); ++i) {
    // Needed on reused rows too, since the branch for a missing seal may have hidden them.
    m_atrrItems[i]->gameObject()->SetActive(true);
    m_atrrItems[i]->RefreshUI(i < cur.size() ? cur[i].get() : nullptr, i < next.size() ? next[i].get() : nullptr);
    m_atrrItems[i]->SetMaxLevelState(top);
  }
}

// At the stage's last level the next step is the stage's, and so is its cost.
void WenZhangBasePage::RefreshItemInfo() {
  const bool shown = m_curWZEntity != nullptr;
  m_tfItemRoot->SetActive(shown);
  m_textInfoName->GetNode().SetActive(shown);
  m_textNeedCnt->GetNode().SetActive(shown);
  m_textInfoNeed->GetNode().SetActive(shown);
  if (!shown) {
    // Put out here because the return skips RefreshBtn, which otherwise sets both red points.
    m_goUpRedPoint->SetActive(false);
    m_goStageRedPoint->SetActive(false);
    return;
  }
  const WenZhangEntity& e = *m_curWZEntity;
  uint32_t currency = 0;
  uint32_t amount = 0;
  // Cleared first, so that a seal with neither a stage row nor a level row ends up with no cost
  // instead of the previous seal's.
  m_costItemId = 0;
  m_costItemCnt = 0;
  // A full stage without a stage row falls through to the level's cost.
  if (e.isCurStageMaxLevel && e.StageCfg != nullptr) {
    m_costItemId = e.StageCfg->ConsumeItemID;
    m_costItemCnt = e.StageCfg->ConsumeItemCnt;
    currency = e.StageCfg->CurrencyType;
    amount = e.StageCfg->CurrencyCnt;
  } else if (e.levelCfg != nullptr) {
    m_costItemId = e.levelCfg->ConsumeItemID;
    m_costItemCnt = e.levelCfg->ConsumeItemCnt;
    currency = e.levelCfg->CurrencyType;
    amount = e.levelCfg->CurrencyCnt;
  }
  if (m_equipItem != nullptr) {
    m_equipItem->RefreshDataByItemId(m_costItemId, 0, 1);
    const uint32_t itemId = m_costItemId;
    // The handler carries its own copy of the item id and no pointer to the page. It is bound
    // again on each refresh because the cost item can change, for instance when the step turns
    // from level to stage.
    m_equipItem->BindClickEvent([itemId](UILoopItemWidget&) { EquipItem::SimpleClickFunc(itemId, 0, true, 1, false); });
  }
  // Only the icon depends on this; the amount is written in any case, "0" included.
  const bool money = currency != 0 && amount != 0;
  m_imgNeedIcon->GetNode().SetActive(money);
  if (money) UICommonCfg::SetSprite(*m_imgNeedIcon, UICommonCfg::GetCurrencyIconName(static_cast<int32_t>(currency)));
  m_textNeedCnt->SetText(std::to_string(amount));
  const uint32_t held = ActorHelper::GetItemNum(m_costItemId);
  // Holding 2 of 10 shows a coloured 2 followed by "/10"; holding exactly the amount counts as
  // enough.
  m_textInfoNeed->SetText(held < m_costItemCnt ? lumo::Format(kShortColour, held, m_costItemCnt)
                                               : G::R(TextDefine::ID_TEXT_WZ_DESC_07, held, m_costItemCnt));
  const ResDef::GoodsConfig* goods = ItemConfigMgr::Instance().GetGoodsConfig(static_cast<int32_t>(m_costItemId));
  m_textInfoName->SetText(goods == nullptr ? std::string() : goods->Name);
  RefreshBtn(e.id);
}

void WenZhangBasePage::RefreshBtn(int32_t sealId) {
  const bool top = WenZhangDataMgr::CheckCurLevelIsMaxLevel(sealId, m_curWZLevel);
  const bool stageMax = m_curWZEntity != nullptr && m_curWZEntity->isCurStageMaxLevel;
  // At most one of the two buttons is visible. At the top level both give way to the node
  // m_goMaxLv, a full stage below the top offers the stage step, and anything else offers the
  // level step.
  m_btnStageUp->SetActive(m_curWZEntity != nullptr && stageMax && !top);
  m_btnUp->SetActive(m_curWZEntity != nullptr && !top && !stageMax);
  m_goStageRedPoint->SetActive(WenZhangDataMgr::Instance().CheckWenZhangIsCanStageUp(sealId));
  m_goUpRedPoint->SetActive(WenZhangDataMgr::Instance().CheckWenZhangIsCanLevelUp(sealId));
  m_goNeedInfo->SetActive(!top);
  m_goMaxLv->SetActive(top);
  // The first step is worded differently: with a full stage, curStage 0 or 1 reads as activating,
  // and from 2 on the button speaks of a stage up.
  const bool activate = stageMax && m_curWZEntity != nullptr && m_curWZEntity->curStage < 2;
  m_textStageUp->SetText(
      G::R(activate ? ResDef::TextDefine::ID_TEXT_WZ_ACTIVATE : ResDef::TextDefine::ID_TEXT_WZ_STAGE_UP));
}

bool WenZhangBasePage::CostItemHeld() const {
  // An item id without a goods row counts as held, which lets a step without an item cost go
  // ahead, as when the id was left at 0.
  if (ItemConfigMgr::Instance().GetGoodsConfig(static_cast<int32_t>(m_costItemId)) == nullptr) return true;
  if (ActorHelper::CheckItemEnough(m_costItemId, m_costItemCnt, true, false)) return true;
  // Tells the player which item is short; the callers then send nothing.
  ShowItemShortTip(m_costItemId);
  return false;
}

// The cost tested is the one stored by the last RefreshItemInfo, and the id comes from
// RefreshBaseInfo, so both belong to the seal on the page.
void WenZhangBasePage::OnClickUpBtn() {
  if (CostItemHeld()) WenZhangNetMgr::Instance().SealUpLevelReq(m_curWZId);
}

void WenZhangBasePage::OnClickStageUpBtn() {
  if (CostItemHeld()) WenZhangNetMgr::Instance().SealUpStageReq(m_curWZId);
}

// ---- WenZhangUIController ----

void WenZhangUIController::RegUIMessage() {
  // Opening goes through events, so a chart item or the rule button can ask for a window without
  // knowing its class. Nothing opens until these listeners are registered.
  AddEventListener(IWenZhangUI_Event::ShowWenZhangUI, this, &WenZhangUIController::ShowWenZhangUI);
  AddEventListener(IWenZhangUI_Event::ShowWenZhangRuleUI, this, &WenZhangUIController::ShowWenZhangRuleUI);
  AddEventListener(IWenZhangUI_Event::ShowWenZhangSkillActiveUI, this,
                   &WenZhangUIController::ShowWenZhangSkillActiveUI);
}

void WenZhangUIController::ShowWenZhangUI() { UISys::Mgr().ShowWindowAsync<WenZhangUI>(); }

void WenZhangUIController::ShowWenZhangRuleUI() {
  UISys::Mgr().ShowWindowAsync<CommonRuleUI>([](CommonRuleUI* window) {
    // The window comes through a callback that tests for null, and the rule text can be set only
    // once the window exists.
    if (window != nullptr) window->InitContent(G::R(TextDefine::ID_TEXT_WZ_DESC_05));
  });
}

void WenZhangUIController::ShowWenZhangSkillActiveUI(int32_t talentId, int32_t wzId, int32_t curAwakeLevel) {
  // The ids are captured by value, since the callback may run after this method has returned and
  // its parameters are gone. Without the RefreshUI call the window would keep its ids at 0.
  UISys::Mgr().ShowWindowAsync<WenZhangSkillActiveUI>([talentId, wzId, curAwakeLevel](WenZhangSkillActiveUI* window) {
    if (window != nullptr) window->RefreshUI(talentId, wzId, curAwakeLevel);
  });
}

}  // namespace LumoGame
