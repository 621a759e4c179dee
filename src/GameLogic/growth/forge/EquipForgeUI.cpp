/*
 * Runs the forge window: a list of worn pieces, a header for the chosen one, and pages for
 * levelling, reforging, gems, looks and stars. Init loads m_allEquipInfoList and
 * m_curChooseGoodsInfo, and everything else is drawn from these two. ShowChooseTapInfo fills a
 * page first and then lets ShowPageFrame switch the nodes. The buttons check the conditions on
 * this side and send a request through EquipNetMgr without touching the display; the equipment
 * event later brings the new pieces and redraws, and the success events add a sound and a redraw.
 */
#include "GameLogic/growth/forge/EquipForgeUI.h"

#include <algorithm>
#include <limits>
#include <span>

#include "Engine/scene/Node.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/Layout.h"
#include "Engine/ui/LoopListView.h"
#include "Engine/ui/RectTransform.h"
#include "Engine/ui/Text.h"
#include "GameLogic/commerce/shop/ShopDataMgr.h"
#include "GameLogic/framework/commonui/currency/CurrencyDisplayBlock.h"
#include "GameLogic/framework/config/ParamConfigMgr.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/events/IActorLogicEvent.h"
#include "GameLogic/framework/events/IEquipUI.h"
#include "GameLogic/framework/events/IFashionUI.h"
#include "GameLogic/framework/foundation/audio/AudioSys.h"
#include "GameLogic/framework/player/ActorHelper.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/FuncOpenMgr.h"
#include "GameLogic/framework/player/ItemConfigData.h"
#include "GameLogic/framework/player/ItemConfigMgr.h"
#include "GameLogic/framework/player/ItemShortTip.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/framework/player/PlayerEquipData.h"
#include "GameLogic/framework/player/PlayerFashionData.h"
#include "GameLogic/framework/ui/UICommonCfg.h"
#include "GameLogic/framework/ui/UIManager.h"
#include "GameLogic/framework/ui/UISys.h"
#include "GameLogic/framework/ui/UITextFormatHelper.h"
#include "GameLogic/framework/ui/sprite/UIImageEffect.h"
#include "GameLogic/framework/ui/sprite/UISpriteHelper.h"
#include "GameLogic/growth/costume/FashionItem.h"
#include "GameLogic/growth/costume/FashionStarNode.h"
#include "GameLogic/growth/equipment/AttrDataConfigMgr.h"
#include "GameLogic/growth/equipment/EquipItem.h"
#include "GameLogic/growth/equipment/EquipNetMgr.h"
#include "GameLogic/growth/equipment/EquipProTipItem.h"
#include "GameLogic/growth/equipment/EquipQualitySuitUI.h"
#include "GameLogic/growth/equipment/ImpactValues.h"
#include "GameLogic/growth/forge/EquipStoneItem.h"
#include "GameLogic/growth/forge/ForgeNotch.h"
#include "GameLogic/growth/forge/WakeUpMaterialItem.h"
#include "GameProto/res/Equip.h"
#include "GameProto/res/FuncParamIds.h"
#include "GameProto/res/TextDefine.h"

namespace LumoGame {

using ResDef::TextDefine;

namespace {

// Pieces per list row; the row count and the mapping from row to piece both depend on it.
constexpr int32_t kColumns = 3;
constexpr uint32_t kFuncForgeFashion = 232;  // FUNC_TYPE_EQUIP_FARAME_FASHION
constexpr uint32_t kFuncRefinement = 210;    // FUNC_TYPE_EQUIP_REFINEMENT
constexpr uint32_t kFuncForge = 105;
constexpr int32_t kGold = 2;
constexpr float kArrowAngle = 0;  // the arrow sprite already points up, for a rise
constexpr int32_t kTopPrefix = 4;
constexpr int32_t kMinXiLianQuality = 2;
constexpr int32_t kSuitPieces = 6;
constexpr uint32_t kCurrencyMask = 56;  // gold, diamonds and weapon souls

// Null when the piece has no item config or that config has no equipment row. Callers must handle
// it, mostly by falling back to grade 1 or to an empty attribute list.
const ResDef::EquipConfig* EquipRowOf(const GoodsInfo& piece) {
  return piece.ConfigData() ? piece.ConfigData()->EquipCfg() : nullptr;
}

// Null while there is no current player, so each caller tests the result before use.
PlayerEquipData* EquipData() {
  PlayerData* player = CurPlayerData();
  return player ? &player->EquipData() : nullptr;
}

// The value of the last entry of that attribute in a level row's attributes; 0 without one.
float LevelValue(const ResDef::EquipUpLevelConfig* row, int32_t dataType) {
  return row != nullptr ? LastImpactValue(row->ImpactData, dataType) : 0.0f;
}

// An attribute without a config row is shown as a plain number.
bool IsPercent(int32_t dataType) {
  const auto* row = AttrDataConfigMgr::Instance().GetAttrDataConfigByAttrID(dataType);
  return row != nullptr && row->IsShowPercent == 1;
}

// The colon is added only to a real name, so an unnamed attribute gives an empty label and not a
// lone colon.
std::string AttrLabel(int32_t dataType) {
  const auto* row = AttrDataConfigMgr::Instance().GetAttrDataConfigByAttrID(dataType);
  return row == nullptr || row->AttrName.empty() ? "" : row->AttrName + UITextFormatHelper::kLabelColon;
}

// Returns 0 when no cap row exists, and a piece without an equipment row counts as grade 1.
// AtLevelCap looks the row up itself because with this 0 it could not tell a missing cap from a
// reached one.
uint32_t MaxLevelOf(const GoodsInfo& piece) {
  const auto* row = EquipRowOf(piece);
  const auto* cap = ItemConfigMgr::Instance().GetEquipMaxUpLevelConfig(row ? row->PinJie : 1,
                                                                       static_cast<uint32_t>(piece.EquipQuality()));
  return cap ? cap->MaxLevel : 0;
}

// A piece is at its cap when its grade and quality give a cap it has reached, or no row exists for its next level.
bool AtLevelCap(const GoodsInfo& piece) {
  const auto* row = EquipRowOf(piece);
  const auto* cap = ItemConfigMgr::Instance().GetEquipMaxUpLevelConfig(row ? row->PinJie : 1,
                                                                       static_cast<uint32_t>(piece.EquipQuality()));
  const auto pos = static_cast<uint32_t>(piece.EquipPos());
  // With a cap of 60, a piece at level 60 is done by the first test. A piece at 59 is done by the
  // second one if the table has no row for level 60 at its position.
  return (cap != nullptr && piece.Level() >= cap->MaxLevel) ||
         ItemConfigMgr::Instance().GetEquipUpLevelCfg(pos, piece.Level() + 1) == nullptr;
}

// A button that can only refuse looks spent; it still takes taps, which say why.
void ShowSpent(engine::Node& button, bool spent) { button.GetOrAddComponent<UIImageGray>().SetGray(spent); }

// Prefixes run 1 to 4 within a quality; the step after 4 is the first prefix of the next quality.
std::pair<int32_t, int32_t> NextQualityAndPrefix(const GoodsInfo& piece) {
  if (piece.EquipPrefix() >= kTopPrefix) return {piece.EquipQuality() + 1, 1};
  return {piece.EquipQuality(), piece.EquipPrefix() + 1};
}

// A missing row returns 0, which a real row might hold too, so a caller that must tell them apart
// passes found.
float PrefixParam(int32_t quality, int32_t prefix, bool* found = nullptr) {
  const auto* row =
      ItemConfigMgr::Instance().GetEquipPrefixParamCfg(static_cast<uint32_t>(quality), static_cast<uint32_t>(prefix));
  if (found != nullptr) *found = row != nullptr;
  return row ? row->LevelParam : 0;
}

EquipProTipItemParam LineParam(std::string name, float cur, float next, bool percent) {
  // The exact float comparison is intended for values taken from the same source: callers pass cur
  // again as next when there is no further step, and the line then shows no change.
  const bool change = cur != next;
  return EquipProTipItemParam(std::move(name), change, percent, false, change, true, true, cur, next, kArrowAngle,
                              false, true, false);
}

}  // namespace

// ---- building ----

void EquipForgeUI::ScriptGenerator() {
  Bind(m_scrollEquip, "m_goContainer/m_scrollEquip");
  Bind(m_itemForgeGroup, "m_goContainer/m_goTemplates/m_itemForgeGroup");
  Bind(m_itemForgeGroup1, "m_goContainer/m_goTemplates/m_itemForgeGroup1");
  Bind(m_hlayTap, "m_goContainer/m_hlayTap");
  Bind(m_itemTap, "m_goContainer/m_hlayTap/m_itemTap");
  Bind(m_goEquipNode, "m_goContainer/m_goTop/m_goEquipNode");
  Bind(m_textEquipName, "m_goContainer/m_goTop/m_textEquipName");
  Bind(m_textEquipDes, "m_goContainer/m_goTop/m_textEquipDes");
  Bind(m_goTopInfo, "m_goContainer/m_goTopInfo");
  Bind(m_textPinZhi, "m_goContainer/m_goTop/m_btnPinZhiDetail/m_textPinZhi");
  Bind(m_imgPinZhi, "m_goContainer/m_goTop/m_btnPinZhiDetail/m_imgPinZhi");
  Bind(m_textCuiLian, "m_goContainer/m_goTop/m_btnDetail/m_textCuiLian");
  Bind(m_imgCuiLian, "m_goContainer/m_goTop/m_btnDetail/m_imgCuiLian");
  Bind(m_imgTongdi, "m_goContainer/m_imgTongdi");
  Bind(m_itemPro, "m_goContainer/m_itemPro");
  BindPages();
  BindButtons();
}

void EquipForgeUI::BindPages() {
  Bind(m_goLevelUp, "m_goContainer/m_goLevelUp");
  Bind(m_textLevel, "m_goContainer/m_goLevelUp/m_textLevel");
  Bind(m_textPinJie, "m_goContainer/m_goLevelUp/m_textPinJie");
  Bind(m_vlayLevelUpPro, "m_goContainer/m_goLevelUp/m_vlayPro");
  Bind(m_goLevelUpCost, "m_goContainer/m_goLevelUp/goCost");
  Bind(m_textLevelUpCost, "m_goContainer/m_goLevelUp/goCost/m_textLevelUpCost");
  Bind(m_imgLevelUpCost, "m_goContainer/m_goLevelUp/goCost/m_imgLevelUpCost");
  Bind(m_goReforge, "m_goContainer/m_goReforge");
  Bind(m_textReforgeInfo, "m_goContainer/m_goReforge/m_textReforgeInfo");
  Bind(m_vlayBasePro, "m_goContainer/m_goReforge/m_vlayBasePro");
  Bind(m_vlayAddPro, "m_goContainer/m_goReforge/m_vlayAddPro");
  Bind(m_textReforgeCost, "m_goContainer/m_goReforge/goCost/m_textReforgeCost");
  Bind(m_imgReforgeCost, "m_goContainer/m_goReforge/goCost/m_imgReforgeCost");
  Bind(m_textXiLianCost, "m_goContainer/m_goReforge/goCost/m_textXiLianCost");
  Bind(m_imgXiLianCost, "m_goContainer/m_goReforge/goCost/m_imgXiLianCost");
  Bind(m_goInlay, "m_goContainer/m_goInlay");
  Bind(m_vlayStone, "m_goContainer/m_goInlay/stoneScroll/m_vlayStone");
  Bind(m_itemStone, "m_goContainer/m_goTemplates/m_itemStone");
  Bind(m_itemMaterial, "m_goContainer/m_goTemplates/m_itemMaterial");
  Bind(m_goEquipSoul, "m_goContainer/m_goEquipSoul");
  Bind(m_rectFashionContent, "m_goContainer/m_goEquipSoul/m_rectFashionContent");
  Bind(m_goUpStar, "m_goContainer/m_goUpStar");
  Bind(m_vlayStarPro, "m_goContainer/m_goUpStar/m_vlayPro");
  Bind(m_textMax, "m_goContainer/m_goUpStar/m_textMax");
  Bind(m_textWish, "m_goContainer/m_goUpStar/m_goWish/m_textWish");
  Bind(m_imgWishFill, "m_goContainer/m_goUpStar/m_goWish/m_imgFill");
  Bind(m_hlayMaterial, "m_goContainer/m_goUpStar/m_hlayMaterial");
  Bind(m_textSuccRate, "m_goContainer/m_goUpStar/m_textSuccRate");
  Bind(m_textUpStarCost, "m_goContainer/m_goUpStar/goCost/m_textUpStarCost");
  Bind(m_imgUpStarCost, "m_goContainer/m_goUpStar/goCost/m_imgUpStarCost");
  Bind(m_textSuitTips, "m_goContainer/m_goUpStar/m_textSuitTips");
}

void EquipForgeUI::BindButtons() {
  // The buttons are bound as nodes besides getting click handlers, because ShowPageFrame shows
  // them per page and ShowLevelUpInfo greys the two level buttons.
  Bind(m_btnLevelUpOne, "m_goContainer/m_goButtons/m_btnLevelUpOne");
  Bind(m_btnLevelUpTen, "m_goContainer/m_goButtons/m_btnLevelUpTen");
  Bind(m_btnReforge, "m_goContainer/m_goButtons/m_btnReforge");
  Bind(m_btnXiLian, "m_goContainer/m_goButtons/m_btnXiLian");
  Bind(m_btnUpStar, "m_goContainer/m_goButtons/m_btnUpStar");
  Bind(m_btnUpStarAll, "m_goContainer/m_goButtons/m_btnUpStarAll");
  OnClick("m_goContainer/m_btnReturn", &EquipForgeUI::Close);
  // The single and the repeated action share one handler; the lambda only supplies the flag.
  OnClick("m_goContainer/m_goButtons/m_btnLevelUpOne", [this] { OnClickLevelUp(false); });
  OnClick("m_goContainer/m_goButtons/m_btnLevelUpTen", [this] { OnClickLevelUp(true); });
  OnClick("m_goContainer/m_goButtons/m_btnReforge", &EquipForgeUI::OnClickReforge);
  OnClick("m_goContainer/m_goButtons/m_btnXiLian", &EquipForgeUI::OnClickXiLian);
  OnClick("m_goContainer/m_goButtons/m_btnUpStar", [this] { OnClickUpStar(false); });
  OnClick("m_goContainer/m_goButtons/m_btnUpStarAll", [this] { OnClickUpStar(true); });
  OnClick("m_goContainer/m_goTop/m_btnPinZhiDetail", [] { EquipQualitySuitUI::Open(EnumSuitUITabType::TYPE_PINZHI); });
  OnClick("m_goContainer/m_goTop/m_btnDetail", [] { EquipQualitySuitUI::Open(EnumSuitUITabType::TYPE_CUILIAN); });
}

// The container stays clear of a notch; the star row and the list are made once.
void EquipForgeUI::BindMemberProperty() {
  FitForgeNotch(Require("m_goNotchTop"), Require("m_goContainer"));
  m_starNode =
      CreateWidgetByType<FashionStarNode>(&Require("m_goContainer/m_goUpStar/m_goStarNode").GetTransform(), true);
  m_equipItem = CreateWidgetByType<EquipItem>(&m_goEquipNode->GetTransform(), true);
  if (auto* bar = CreateWidgetByType<CurrencyDisplayBlock>(&m_goTopInfo->GetTransform(), true)) {
    bar->SetShowType(kCurrencyMask);
  }
  m_equipList = CreateWidget<ForgeBagEquipList>(m_scrollEquip);
  // The templates stay hidden and only serve as patterns for copies. Lines, gem rows and material
  // cells are switched on by the code that fills them.
  m_itemForgeGroup->SetActive(false);
  m_itemForgeGroup1->SetActive(false);
  m_itemPro->SetActive(false);
  m_itemTap->SetActive(false);
  m_itemStone->SetActive(false);
  m_itemMaterial->SetActive(false);
  const float press =
      ParamConfigMgr::Instance().GetFloatParam(static_cast<int32_t>(ResDef::FuncIdDef::EquipDecomposeUIShowTipTime));
  // A missing or zero parameter keeps the member's initial press time, so a long press never needs
  // zero seconds.
  if (press > 0) m_pressTime = press;
  // Starts with no rows, since the worn pieces are not loaded yet; ShowEquipList sets the real
  // count from Init. The callback is in place before any row can be asked for.
  if (m_equipList != nullptr) m_equipList->LoopRectView()->InitListView(0, {this, &EquipForgeUI::OnGetItemByIndex});
}

void EquipForgeUI::RegisterEvent() {
  AddUIEvent(IActorLogicEvent_Event::OnMainPlayerEquipChange, &EquipForgeUI::OnEquipChange);
  AddUIEvent(IEquipUI_Event::OnEquipReforgeSuccess, &EquipForgeUI::OnReforgeSuccess);
  // Setting and removing a gem share one handler, as both need the same sound and the same redraw.
  AddUIEvent(IEquipUI_Event::OnEquipInlaySuccess, &EquipForgeUI::OnStoneChange);
  AddUIEvent(IEquipUI_Event::OnEquipRemoveSuccess, &EquipForgeUI::OnStoneChange);
  AddUIEvent(IEquipUI_Event::OnEquipLevelUpResult, &EquipForgeUI::OnLevelUpResult);
  // IEquipUI.UpStarResult needs no handler here: the star row has no star-light effect to play.
  AddUIEvent(IFashionUI_Event::UpdateFashionData, &EquipForgeUI::OnFashionChange);
}

// ---- opening ----

void EquipForgeUI::Open(EquipForgeType type) {
  // The window arrives later through the callback, which may get null if it could not be shown.
  // Init therefore runs there and not here.
  UISys::Mgr().ShowWindowAsync<EquipForgeUI>(
      [type](EquipForgeUI* window) {
        if (window != nullptr) window->Init(type);
      },
      true);
}

void EquipForgeUI::Open(const GoodsInfoPtr& info) {
  UISys::Mgr().ShowWindowAsync<EquipForgeUI>(
      [info](EquipForgeUI* window) {
        if (window != nullptr) window->Init(info);
      },
      true);
}

// Takes the piece as given and opens on the level page. A null info falls back to the other
// overload, which picks the first worn piece or closes the window.
void EquipForgeUI::Init(const GoodsInfoPtr& info) {
  if (info == nullptr) {
    Init(EquipForgeType::LevelUp);
    return;
  }
  const PlayerEquipData* equip = EquipData();
  m_allEquipInfoList = equip ? equip->GetEquippedData() : std::vector<GoodsInfoPtr>{};
  m_curChooseGoodsInfo = info;
  ShowTaps();
  ShowEquipList();
  ShowTopInfo();
  ShowChooseTapInfo(EquipForgeType::LevelUp, true);
}

// Every page needs a worn piece: without one the window closes.
void EquipForgeUI::Init(EquipForgeType type) {
  const PlayerEquipData* equip = EquipData();
  m_allEquipInfoList = equip ? equip->GetEquippedData() : std::vector<GoodsInfoPtr>{};
  if (m_allEquipInfoList.empty()) {
    Close();
    return;
  }
  // Has to be set before the drawing calls: the list marks the chosen gid, and the header and
  // pages return at once without a piece.
  m_curChooseGoodsInfo = m_allEquipInfoList.front();
  ShowTaps();
  ShowEquipList();
  ShowTopInfo();
  ShowChooseTapInfo(type, true);
  ShowEquipForgeBtn();
}

// ---- tabs and pages ----

void EquipForgeUI::ShowTaps() {
  const bool soul = FuncOpenMgr::Instance().CheckFuncOpenUint(kFuncForgeFashion, false);
  std::vector<EquipForgeType> kinds{EquipForgeType::LevelUp, EquipForgeType::ReForge};
  kinds.push_back(EquipForgeType::Inlay);
  if (soul) kinds.push_back(EquipForgeType::Soul);
  kinds.push_back(EquipForgeType::UpStar);
  AdjustIconNum(m_forgeTaps, kinds.size(), &m_hlayTap->GetTransform(), m_itemTap);
  for (size_t i = 0; i < kinds.size(); ++i) {
    ForgeTapItem* tab = m_forgeTaps[i];
    tab->ShowTap(kinds[i]);
    tab->SetTapWidth(soul ? 140.0f : 180.0f);
    // Reads the kind from the clicked tab and not from the loop, so a tab reused for another kind
    // still opens the right page.
    tab->BindClickEvent([this](ForgeTapItem& clicked) { OnClickTap(clicked.ForgeType()); });
  }
}

void EquipForgeUI::OnClickTap(EquipForgeType type) {
  ShowChooseTapInfo(type, true);
  if (m_starNode != nullptr) m_starNode->HideCurStarEffect();
  AudioSys::GameMgr().PlayUISoundEffect(SysSoundSwitchTab);
}

// The page is filled before the frame is switched, so that it never appears with the previous
// piece's values. showTip matters to the star page alone, where it is handed to the function
// check.
void EquipForgeUI::ShowChooseTapInfo(EquipForgeType type, bool showTip) {
  if (m_curChooseGoodsInfo == nullptr) return;
  switch (type) {
    case EquipForgeType::LevelUp:
      ShowLevelUpInfo();
      break;
    case EquipForgeType::ReForge:
      ShowReForgeInfo();
      ShowXilianInfo();
      break;
    case EquipForgeType::Inlay:
      ShowInlayInfo();
      break;
    case EquipForgeType::Soul:
      RefreshSoulInfo();
      break;
    case EquipForgeType::UpStar:
      // Returns before m_curChooseType changes, so the page that was open stays open and stays the
      // one that later refreshes redraw.
      if (!FuncOpenMgr::Instance().CheckFuncOpenUint(kFuncRefinement, showTip)) return;
      ShowUpStarInfo();
      break;
    default:
      break;
  }
  m_curChooseType = type;
  ShowPageFrame(type);
  // Leaving the look page ends the preview: the id is cleared first, and the list is then redrawn
  // so that the chosen cell drops the look.
  if (type != EquipForgeType::Soul) {
    m_curChooseFashionID = 0;
    ShowEquipList();
  }
}

// Derives the visibility of every page, button and shared label from the one type, so no page has
// to know which one was open before it.
void EquipForgeUI::ShowPageFrame(EquipForgeType type) {
  const bool level = type == EquipForgeType::LevelUp, reforge = type == EquipForgeType::ReForge;
  const bool star = type == EquipForgeType::UpStar, soul = type == EquipForgeType::Soul;
  m_imgTongdi->SetActive(reforge || type == EquipForgeType::Inlay || star);
  // The 380 is set for the level and look pages, where the backing was just hidden; the visible
  // heights are 596 for gems and 510 for reforging and stars.
  const float height = type == EquipForgeType::Inlay ? 596.0f : (reforge || star) ? 510.0f : 380.0f;
  if (auto* rect = m_imgTongdi->GetComponent<engine::ui::RectTransform>()) rect->SetSizeDelta({612, height});
  // All tabs are told the chosen type, not just a tapped one, because Init also changes pages
  // without any tap.
  for (ForgeTapItem* tab : m_forgeTaps) tab->OnClick(type);
  m_textEquipDes->GetNode().SetActive(!star);
  m_goTopInfo->SetActive(!soul);
  m_goLevelUp->SetActive(level);
  m_btnLevelUpOne->SetActive(level);
  m_btnLevelUpTen->SetActive(level);
  m_goReforge->SetActive(reforge);
  m_btnReforge->SetActive(reforge);
  m_btnXiLian->SetActive(reforge);
  m_goInlay->SetActive(type == EquipForgeType::Inlay);
  m_goUpStar->SetActive(star);
  m_btnUpStar->SetActive(star);
  m_btnUpStarAll->SetActive(star);
  m_goEquipSoul->SetActive(soul);
  m_textReforgeInfo->GetNode().SetActive(reforge);
  // What follows concerns the reforge label alone. The piece can be read without a test because
  // ShowChooseTapInfo has already returned when there is none.
  if (!reforge) return;
  const bool returns = m_curChooseGoodsInfo->ReforgeReturnQiHun() >= 1;
  m_textReforgeInfo->SetText(
      G::R(returns ? TextDefine::ID_LABEL_EQUIP_HAS_REFOREGE : TextDefine::ID_LABEL_EQUIP_NOT_REFORGE));
  m_textReforgeInfo->SetColor(UICommonCfg::ParseColor(returns ? "02802f" : "5c5041"));
}

void EquipForgeUI::RefreshTapRed() {
  if (m_curChooseGoodsInfo == nullptr) return;
  for (ForgeTapItem* tab : m_forgeTaps) tab->RefreshRed(*m_curChooseGoodsInfo);
}

// ---- worn list and top info ----

void EquipForgeUI::ShowEquipList() {
  if (m_equipList == nullptr) return;
  auto* view = m_equipList->LoopRectView();
  const auto count = static_cast<int32_t>(m_allEquipInfoList.size());
  // Rounds up to whole rows: 7 pieces give (7 + 2) / 3 = 3 rows, 6 give 2, and none give 0.
  view->SetListItemCount((count + kColumns - 1) / kColumns, false);
  // The row count is often unchanged when only the selection, the preview or a piece's data
  // differs, so the visible rows are redrawn explicitly.
  view->RefreshAllShownItem();
}

// Builds the row for one list index: row 1 covers pieces 3 to 5. A row that would start past the
// last piece returns null. Cells may carry the state of an earlier use, so each one is set
// completely, including what has to be turned off.
engine::Node* EquipForgeUI::OnGetItemByIndex(engine::ui::LoopListView&, int index) {
  const auto count = static_cast<int32_t>(m_allEquipInfoList.size());
  if (index < 0 || kColumns * index >= count) return nullptr;
  // The first row has a template of its own; all others share the second one.
  ForgeBagEquipItemGroup* row = m_equipList->CreateItem(index == 0 ? *m_itemForgeGroup : *m_itemForgeGroup1);
  if (row == nullptr) return nullptr;
  row->UpdateItem(index);
  const PlayerEquipData* equip = EquipData();
  for (int32_t c = 0; c < row->Count(); ++c) {
    const int32_t n = kColumns * index + c;
    ForgeBagEquipItem* cell = row->GetItem(c);
    // Hides the unused end of the last row. With 7 pieces, row 2 fills cell 0 with piece 6 and
    // hides cells 1 and 2. The second test covers a template with more cells than columns, whose
    // extra cells would repeat pieces of the next row.
    if (n >= count || c >= kColumns) {
      row->HideItem(c);
      continue;
    }
    const GoodsInfoPtr& piece = m_allEquipInfoList[static_cast<size_t>(n)];
    const bool selected = m_curChooseGoodsInfo && piece->ItemGID() == m_curChooseGoodsInfo->ItemGID();
    cell->Init(piece, selected);
    cell->ShowRedNode(equip != nullptr && equip->CheckCanInlayByData(*piece));
    // The preview belongs to the chosen piece alone, and the reset in the other branch removes one
    // left over from an earlier draw.
    if (selected && m_curChooseFashionID != 0) {
      cell->UpdateFashionRange(m_curChooseFashionID);
    } else {
      cell->ResetFashionRange();
    }
    // The handler keeps the gid and not the piece, because an equipment update replaces the
    // objects while the cell may still be on screen.
    const uint32_t gid = piece->ItemGID();
    cell->BindClickEvent([this, gid](UILoopItemWidget&) { OnClickEquip(gid); });
    row->ShowItem(c);
  }
  return row->gameObject();
}

// Looks the piece up afresh by gid and redraws list, header and page for it. The order matters:
// the chosen piece is replaced before anything is drawn from it.
void EquipForgeUI::OnClickEquip(uint32_t gid) {
  const PlayerEquipData* equip = EquipData();
  GoodsInfoPtr piece = equip ? equip->GetItemDataByGID(gid, true) : nullptr;
  if (!GoodsInfo::IsEquip(piece.get())) return;
  // Looks are offered by equipment position, so a previewed look is kept for a piece at the same
  // position and dropped for any other. The test needs the old piece and so comes before the
  // assignment.
  if (m_curChooseGoodsInfo && piece->EquipPos() != m_curChooseGoodsInfo->EquipPos()) m_curChooseFashionID = 0;
  m_curChooseGoodsInfo = piece;
  AudioSys::GameMgr().PlayUISoundEffect(SysSoundShowEquipProTipsUI);
  ShowEquipList();
  ShowTopInfo();
  // Passes false because picking a piece is not a request to open the star page, so a closed
  // function should not raise its tip.
  ShowChooseTapInfo(m_curChooseType, false);
}

void EquipForgeUI::ShowTopInfo() {
  const GoodsInfo* piece = m_curChooseGoodsInfo.get();
  if (piece == nullptr) return;
  if (m_equipItem != nullptr) {
    m_equipItem->RefreshData(m_curChooseGoodsInfo);
    // Comes after RefreshData, so that the refresh cannot bring the stars back.
    m_equipItem->SetStarState(false);
  }
  const auto* prefix = piece->GetEquipPrefixParamConfig();
  const std::string prefixName = prefix ? prefix->PrefixName : "";
  // The separator is written only between two names; a piece without a prefix name shows its item
  // name alone.
  m_textEquipName->SetText(prefixName.empty() ? piece->ItemName() : prefixName + "·" + piece->ItemName());
  m_textEquipName->SetColor(UICommonCfg::GetHasOutlineQualityColor(piece->EquipQuality(), true));
  const auto* row = EquipRowOf(*piece);
  m_textEquipDes->SetText(row ? row->Description : "");
  // The tab marks are worked out from the chosen piece, so they are renewed together with its
  // header.
  RefreshTapRed();
}

// Fills the two suit buttons beside the header, first the one for grade and quality, then the one
// for stars. Each half sits behind its own function check, and a closed forge function leaves both
// untouched.
void EquipForgeUI::ShowEquipForgeBtn() {
  const PlayerEquipData* equip = EquipData();
  if (equip == nullptr || !FuncOpenMgr::Instance().CheckFuncOpenUint(kFuncForge, false)) return;
  const int32_t minQuality = equip->GetEquippedMinQuality();
  const int32_t minPinJie = equip->GetEquippedMinPinJie();
  UISpriteHelper::Instance().SetSprite(*m_imgPinZhi, UICommonCfg::GetQualityReForge(minQuality));
  m_textPinZhi->SetText(std::to_string(minPinJie) + G::R(TextDefine::ID_LABEL_EQUIP_JIE));
  // The grade label needs six worn pieces and a suit row for their lowest grade and lowest
  // quality. One weak piece therefore sets the suit for all of them.
  const bool suit = equip->GetEquippedCount() >= kSuitPieces &&
                    ItemConfigMgr::Instance().GetEquipQualitySuitCfg(static_cast<uint32_t>(minPinJie),
                                                                     static_cast<uint32_t>(minQuality)) != nullptr;
  m_textPinZhi->GetNode().SetActive(suit);
  if (!FuncOpenMgr::Instance().CheckFuncOpenUint(kFuncRefinement, false)) return;
  GoodsInfoPtr lowest = equip->GetMinStarLvInfo();
  const auto* wake = lowest ? lowest->GetEquipMinStarLvSuitConfig() : nullptr;
  m_textCuiLian->GetNode().SetActive(lowest != nullptr && lowest->EquipStarLv() != 0);
  // Passes null when the lowest piece reaches no suit, so the image name is chosen for "no suit"
  // and not for that piece's stars.
  UISpriteHelper::Instance().SetSprite(*m_imgCuiLian,
                                       UICommonCfg::GetEquipStarImageName(wake ? lowest.get() : nullptr, true, false));
  if (wake != nullptr) m_textCuiLian->SetText(G::R(TextDefine::ID_LABEL_COMM_LV_EN, wake->Level));
}

// ---- pages ----

void EquipForgeUI::ShowCost(engine::ui::Text* text, engine::ui::Image* icon, int32_t type, int32_t amount, bool withX) {
  // An amount of 120 reads "X120" with withX and "120" without it.
  text->SetText((withX ? "X" : "") + std::to_string(amount));
  UISpriteHelper::Instance().SetSprite(*icon, UICommonCfg::GetCurrencyIconName(type, false));
}

// Shows and fills one line of a list whose size was adjusted beforehand; an index past the end is
// ignored. The param is a non-const reference, so callers need a named variable and cannot pass a
// temporary.
void EquipForgeUI::FillLine(std::vector<EquipProTipItem*>& list, size_t index, EquipProTipItemParam& param) {
  if (index >= list.size()) return;
  EquipProTipItem* line = list[index];
  line->gameObject()->SetActive(true);
  line->Init(param);
  line->SetArrowShow(kArrowAngle, 170, 0, 0);
}

void EquipForgeUI::ShowLevelUpInfo() {
  const GoodsInfo& piece = *m_curChooseGoodsInfo;
  const uint32_t cap = MaxLevelOf(piece);
  const std::string levelText = std::to_string(piece.Level()) + "/" + std::to_string(cap);
  // Only a level above the cap gets the shortage colour: 62 of 60 is coloured, 60 of 60 is plain.
  m_textLevel->SetText(piece.Level() > cap ? G::R(TextDefine::ID_COLOR_COMM_CURRENCY_NOT_ENOUGH, levelText)
                                           : levelText);
  const auto* row = EquipRowOf(piece);
  m_textPinJie->SetText(
      G::R(TextDefine::LabelId21180028, "    " + UICommonCfg::GetEquipPinJieName(row ? row->PinJie : 1)));
  const auto* cost = piece.GetEquipUpLevelConfig();
  ShowCost(m_textLevelUpCost, m_imgLevelUpCost, cost ? cost->MoneyType : kGold, cost ? cost->MoneyNum : 0, true);
  const bool atCap = AtLevelCap(piece);
  // At the cap there is no next price, so the cost is hidden, while the buttons stay visible and
  // grey.
  m_goLevelUpCost->SetActive(!atCap);
  ShowSpent(*m_btnLevelUpOne, atCap);
  ShowSpent(*m_btnLevelUpTen, atCap);
  const size_t count = row ? row->ImpactData.size() : 0;
  // One line is made per attribute entry, even for entries of type 0, so that line i belongs to
  // entry i. The loop then hides the empty ones.
  AdjustIconNum(m_baseLevelUpProList, count, &m_vlayLevelUpPro->GetTransform(), m_itemPro);
  auto& config = ItemConfigMgr::Instance();
  const auto pos = static_cast<uint32_t>(piece.EquipPos());
  // A piece above its cap is read at the cap: level 62 with a cap of 60 takes row 60. It then gets
  // no next row, and each line shows its current value without a change.
  const auto* curRow = config.GetEquipUpLevelCfg(pos, std::min(piece.Level(), cap));
  const auto* nextRow = piece.Level() < cap ? config.GetEquipUpLevelCfg(pos, piece.Level() + 1) : nullptr;
  for (size_t i = 0; i < count; ++i) {
    const auto& entry = row->ImpactData[i];
    m_baseLevelUpProList[i]->gameObject()->SetActive(entry.DataType != 0);
    if (entry.DataType == 0) continue;
    const float cur = LevelValue(curRow, entry.DataType);
    const float next = nextRow ? LevelValue(nextRow, entry.DataType) : cur;
    auto param = LineParam(AttrLabel(entry.DataType), cur, next, IsPercent(entry.DataType));
    FillLine(m_baseLevelUpProList, i, param);
  }
}

// Shows what the next prefix step would do to the base and extra attributes. Each value is the
// stored one times 1 + the prefix parameter: a base of 100 reads 120 at 0.2, and 130 for a next
// step of 0.3.
void EquipForgeUI::ShowReForgeInfo() {
  const GoodsInfo& piece = *m_curChooseGoodsInfo;
  const auto [nextQuality, nextPrefix] = NextQualityAndPrefix(piece);
  bool hasNext = false;
  const float curParam = PrefixParam(piece.EquipQuality(), piece.EquipPrefix());
  // hasNext turns false when the table has no row for the next step. The base lines then repeat
  // the current value, where the returned 0 would have shown a drop.
  const float nextParam = PrefixParam(nextQuality, nextPrefix, &hasNext);
  const auto* row = EquipRowOf(piece);
  const size_t count = row ? row->ImpactData.size() : 0;
  AdjustIconNum(m_baseReForgeProList, count, &m_vlayBasePro->GetTransform(), m_itemPro);
  for (size_t i = 0; i < count; ++i) {
    const auto& entry = row->ImpactData[i];
    m_baseReForgeProList[i]->gameObject()->SetActive(entry.DataType != 0);
    if (entry.DataType == 0) continue;
    const float cur = entry.Value * (1 + curParam);
    const float next = hasNext ? entry.Value * (1 + nextParam) : cur;
    auto param = LineParam(AttrLabel(entry.DataType), cur, next, IsPercent(entry.DataType));
    FillLine(m_baseReForgeProList, i, param);
  }
  const auto& extra = piece.ExtraAttrData();
  // A piece without extra attributes gives a count of 0, so the lines are cleared and the loop
  // never touches the null pointer.
  const size_t extraCount = extra ? static_cast<size_t>(extra->ExtraAttrCount()) : 0;
  AdjustIconNum(m_addProList, extraCount, &m_vlayAddPro->GetTransform(), m_itemPro);
  for (size_t i = 0; i < extraCount; ++i) {
    const auto& entry = extra->ExtraAttrList[i];
    m_addProList[i]->gameObject()->SetActive(entry.AttrID != 0);
    if (entry.AttrID == 0) continue;
    // Unlike LineParam, this line takes its change marks from hasNext and not from comparing the
    // two values.
    EquipProTipItemParam param(entry, "", hasNext, true, false, false, hasNext, entry.AttrValue * (1 + curParam),
                               kArrowAngle, true, false);
    param.m_changeVal = entry.AttrValue * (1 + nextParam);
    FillLine(m_addProList, i, param);
  }
  const auto* cost = piece.GetEquipReforgeConfig();
  ShowCost(m_textReforgeCost, m_imgReforgeCost, cost ? cost->MoneyType : kGold, cost ? cost->MoneyNum : 0, true);
  ShowEquipForgeBtn();
}

void EquipForgeUI::ShowXilianInfo() {
  // Both actions on this page are priced by the same config row, but this one has its own currency
  // and amount columns.
  const auto* cost = m_curChooseGoodsInfo->GetEquipReforgeConfig();
  ShowCost(m_textXiLianCost, m_imgXiLianCost, cost ? cost->XiLianMoneyType : kGold, cost ? cost->XiLianMoneyNum : 0,
           true);
}

// Hole k of the piece is entry k - 1 of its row's holes; a hole that takes no gem type has no row.
void EquipForgeUI::ShowInlayInfo() {
  const GoodsInfo& piece = *m_curChooseGoodsInfo;
  const auto* row = EquipRowOf(piece);
  if (row == nullptr) return;
  const PlayerEquipData* equip = EquipData();
  const bool red = equip != nullptr && equip->CheckCanInlayByData(piece);
  const auto& holes = row->OpenHoleList;
  AdjustIconNum(m_stoneList, holes.size(), &m_vlayStone->GetTransform(), m_itemStone);
  // Limits the search to the entries in use. StoneCnt is clamped from both sides: -1 gives an
  // empty span, and a count larger than the array gives the whole array, so the span cannot run
  // past its end.
  const auto stones =
      std::span(piece.EquipHoleStone())
          .first(std::min(piece.EquipHoleStone().size(), static_cast<size_t>(std::max(piece.StoneCnt(), 0))));
  for (size_t k = 0; k < holes.size(); ++k) {
    EquipStoneItem* item = m_stoneList[k];
    const auto& hole = holes[k];
    // A hole without a gem type keeps its hidden row, so that row k still stands for hole k + 1.
    item->gameObject()->SetActive(hole.StoneType != 0);
    if (hole.StoneType == 0) continue;
    const auto holeId = static_cast<uint32_t>(k + 1);
    auto inlaid = std::find_if(stones.begin(), stones.end(), [&](const auto& s) { return s.HoleID == holeId; });
    EquipStoneItemParam param{.m_stoneType = hole.StoneType, .m_holeId = holeId};
    // A hole that already holds a gem counts as unlocked whatever the level. An empty one compares
    // levels: with an OpenLevel of 30 it is locked at 29 and open at 30.
    if (inlaid != stones.end()) {
      param.m_stoneId = inlaid->StoneID;
      param.m_isInlay = true;
      param.m_unLock = true;
    } else {
      param.m_openLv = hole.OpenLevel;
      param.m_unLock = static_cast<int32_t>(piece.Level()) >= hole.OpenLevel;
    }
    item->Init(param);
    // The mark is worked out once for the whole piece, so every row gets the same state.
    item->SetRedState(red);
    item->SetInlayItemGID(piece.ItemGID());
  }
}

void EquipForgeUI::ShowUpStarInfo() {
  const GoodsInfo& piece = *m_curChooseGoodsInfo;
  const auto* cur = piece.GetEquipUpStarLvConfig();
  const auto* next = piece.GetNextEquipUpStarLvConfig();
  if (m_starNode != nullptr) UICommonCfg::SetEquipStar(&piece, *m_starNode);
  const auto* row = EquipRowOf(piece);
  const bool hasAttr = row && std::any_of(row->ImpactData.begin(), row->ImpactData.end(),
                                          [](const auto& entry) { return entry.DataType != 0; });
  // The star step raises all attributes by one rate, so a single line stands for them, and none is
  // made for a piece without attributes.
  AdjustIconNum(m_baseUpStarProList, hasAttr ? 1 : 0, &m_vlayStarPro->GetTransform(), m_itemPro);
  if (hasAttr) {
    const float rate = cur ? cur->AttrAddRate : 0;
    // Without a current star row the rate starts from 0; without a next one both sides are equal
    // and the line shows no change.
    auto param = LineParam(G::R(TextDefine::ID_LABEL_EQUIP_UPSTAR_UP_RATIO_CHANGE) + UITextFormatHelper::kLabelColon,
                           rate, next ? next->AttrAddRate : rate, true);
    FillLine(m_baseUpStarProList, 0, param);
  }
  ShowUpStarSuitTip();
  m_textMax->GetNode().SetActive(next == nullptr);
  m_textWish->GetNode().SetActive(next != nullptr);
  // The bar is full at the last star. Otherwise 45 of 60 fills 0.75 of it; a full value of 0 gives
  // an empty bar instead of a division by zero, and the clamp holds back a surplus.
  float fill = 1;
  if (next != nullptr) {
    m_textWish->SetText(std::to_string(piece.EquipWishVal()) + "/" + std::to_string(next->FullWishVal));
    fill =
        next->FullWishVal == 0 ? 0 : static_cast<float>(piece.EquipWishVal()) / static_cast<float>(next->FullWishVal);
  }
  m_imgWishFill->SetFillAmount(std::clamp(fill, 0.0f, 1.0f));
  // Has to run before the success rate is read, because it settles which material is selected for
  // this piece.
  ShowUpStarMaterials(next);
  m_textSuccRate->GetNode().SetActive(next != nullptr);
  const uint32_t rate = m_curSelectMaterialItem ? m_curSelectMaterialItem->SuccRate : 0;
  // The rate is kept in hundredths of a percent, and the integer division drops the rest: 2550
  // reads "25%".
  m_textSuccRate->SetText(std::to_string(rate / 100) + "%");
  m_textUpStarCost->SetText(std::to_string(next ? next->CostMoneyCnt : 0));
  UISpriteHelper::Instance().SetSprite(
      *m_imgUpStarCost, UICommonCfg::GetCurrencyIconName(next ? static_cast<int32_t>(next->CostMoneyType) : kGold));
}

// A material chosen for another piece may not be in this row: the row's first material is chosen then, so that the
// request never names a material the step does not take.
void EquipForgeUI::ShowUpStarMaterials(const ResDef::EquipUpStarLvConfig* next) {
  std::vector<const ResDef::EquipUpStarCostItemCfg*> entries;
  if (next != nullptr) {
    for (const auto& entry : next->EquipUpStarCostList) {
      // Stores the address of the entry inside the config row, not of a local copy, so the click
      // handlers below can keep it after this method returns.
      if (entry.ItemID != 0) entries.push_back(&entry);
    }
  }
  const ResDef::EquipUpStarCostItemCfg* chosen = entries.empty() ? nullptr : entries.front();
  for (const auto* entry : entries) {
    // Compares item ids because each star step has its own entries: the same material is a
    // different object in the next row. From here on the selection points into the current row, so
    // the cells below can compare pointers.
    if (m_curSelectMaterialItem != nullptr && entry->ItemID == m_curSelectMaterialItem->ItemID) chosen = entry;
  }
  m_curSelectMaterialItem = chosen;
  AdjustIconNum(m_wakeUpMaterialItems, entries.size(), &m_hlayMaterial->GetTransform(), m_itemMaterial);
  for (size_t i = 0; i < entries.size(); ++i) {
    WakeUpMaterialItem* cell = m_wakeUpMaterialItems[i];
    const auto* entry = entries[i];
    cell->gameObject()->SetActive(true);
    cell->Init(entry, entry == m_curSelectMaterialItem);
    cell->BindClickEvent([this, entry](WakeUpMaterialItem&) {
      m_curSelectMaterialItem = entry;
      // Redraws the whole page, as the new choice changes the success rate as well as the
      // selection marks.
      ShowUpStarInfo();
    });
    cell->BindLongPress(m_pressTime, [entry] { EquipItem::SimpleClickFunc(entry->ItemID, 0, true, 1, true); });
  }
}

// The tip names the next wake-up suit above the one all six worn pieces reach, or the first suit without one.
void EquipForgeUI::ShowUpStarSuitTip() {
  auto& config = ItemConfigMgr::Instance();
  const int32_t suitStar = CurSuitStarLv();
  const auto* reached = suitStar != 0 ? config.GetEquipMinStarLvSuitConfig(static_cast<uint32_t>(suitStar)) : nullptr;
  const auto* lowest = config.GetEquipStarLvSuitConfig(static_cast<uint32_t>(config.GetEquipStarLvSuitCfgTypeLv(0)));
  std::string tip = lowest ? lowest->SuitStarDesc : "";
  if (reached != nullptr) {
    const auto& levels = config.GetEquipStarLvList();
    // Finds the first level strictly above the reached one, which needs the list in ascending
    // order. With levels 3, 6 and 9, reaching 6 names the suit of 9, and reaching 9 hits the end
    // and gives the text for the maximum.
    auto it = std::upper_bound(levels.begin(), levels.end(), static_cast<int32_t>(reached->SuitStarLv));
    const auto* next = it == levels.end() ? nullptr : config.GetEquipStarLvSuitConfig(static_cast<uint32_t>(*it));
    tip = next ? next->SuitStarDesc : G::R(TextDefine::ID_LABEL_STAR_MAX);
  }
  m_textSuitTips->SetText(tip);
  ShowEquipForgeBtn();
}

// The lowest star level of six worn pieces when each has reached the first suit; 0 otherwise.
int32_t EquipForgeUI::CurSuitStarLv() const {
  if (m_allEquipInfoList.size() < static_cast<size_t>(kSuitPieces)) return 0;
  const int32_t first = ItemConfigMgr::Instance().GetEquipStarLvSuitCfgTypeLv(0);
  int32_t lowest = std::numeric_limits<int32_t>::max();
  for (const GoodsInfoPtr& piece : m_allEquipInfoList) {
    const auto star = static_cast<int32_t>(piece->EquipStarLv());
    // The separate test for 0 still refuses a piece without stars if the table's first level is 0
    // or less.
    if (star == 0 || star < first) return 0;
    lowest = std::min(lowest, star);
  }
  return lowest;
}

// ---- buttons ----

void EquipForgeUI::OnClickLevelUp(bool isTen) {
  const GoodsInfo& piece = *m_curChooseGoodsInfo;
  if (AtLevelCap(piece)) {
    UIManager::ShowTipMsg(TextDefine::ID_LABEL_LEVEL_UP_MAX);
    return;
  }
  const auto* cost = piece.GetEquipUpLevelConfig();
  const auto type = static_cast<ResDef::CurrencyType>(cost ? cost->MoneyType : kGold);
  if (!ActorHelper::CheckCurrencyEnough(type, cost ? static_cast<uint32_t>(cost->MoneyNum) : 0, true)) {
    AudioSys::GameMgr().PlayUISoundEffect(SysSoundClick);
    return;
  }
  EquipNetMgr::Instance().RequestLevelUp(piece.ItemGID(), isTen);
}

// Reforging is paid in weapon souls whatever currency the row names.
void EquipForgeUI::OnClickReforge() {
  const auto* cost = m_curChooseGoodsInfo->GetEquipReforgeConfig();
  const PlayerData* player = CurPlayerData();
  // Compares in 64 bits against the row's amount. A missing player counts as having none, and a
  // missing row as a price of 0.
  const int64_t qiHun = player ? player->QiHun : 0;
  if (qiHun < (cost ? cost->MoneyNum : 0)) {
    UIManager::ShowTipMsg(TextDefine::ID_LABEL_EQUIP_QIHUN_NOT_ENOUGH_REFORGE);
    AudioSys::GameMgr().PlayUISoundEffect(SysSoundClick);
    return;
  }
  EquipNetMgr::Instance().EquipReforgeReq(m_curChooseGoodsInfo->ItemGID());
}

void EquipForgeUI::OnClickXiLian() {
  // The quality test comes before the price, so a piece that cannot be refined is refused whatever
  // the player owns.
  if (m_curChooseGoodsInfo->EquipQuality() < kMinXiLianQuality) {
    UIManager::ShowTipMsg(TextDefine::ID_LABEL_EQUIP_QUALITY_NOT_ENOUGH_XILIAN);
    return;
  }
  const auto* cost = m_curChooseGoodsInfo->GetEquipReforgeConfig();
  const auto type = static_cast<ResDef::CurrencyType>(cost ? cost->XiLianMoneyType : kGold);
  if (!ActorHelper::CheckCurrencyEnough(type, cost ? static_cast<uint32_t>(cost->XiLianMoneyNum) : 0, true)) return;
  EquipNetMgr::Instance().EquipXiLianReq(m_curChooseGoodsInfo->ItemGID());
}

// Checks in turn for a next star, a chosen material, enough of that material and enough money, and
// sends the request only when all four hold. Each refusal returns at once, so the player sees the
// first reason and not several.
void EquipForgeUI::OnClickUpStar(bool isAll) {
  const auto* next = m_curChooseGoodsInfo->GetNextEquipUpStarLvConfig();
  if (next == nullptr) {
    UIManager::ShowTipMsg(TextDefine::ID_LABEL_EQUIP_MAX_UPSTAR);
    return;
  }
  if (m_curSelectMaterialItem == nullptr) {
    UIManager::ShowTipMsg(TextDefine::ID_LABEL_EQUIP_CHOOSE_UPSTAR_MATERIAL);
    return;
  }
  // A material with a quick-buy entry offers what is missing.
  const auto& material = *m_curSelectMaterialItem;
  if (ShopDataMgr::Instance().GetQuickBuyItemData(material.ItemID) != nullptr) {
    if (!ActorHelper::CheckItemEnough(material.ItemID, material.ItemCnt, true, true)) return;
  } else if (ActorHelper::GetItemNum(material.ItemID) < material.ItemCnt) {
    ShowItemShortTip(material.ItemID);
    return;
  }
  // A row that names no currency is paid in gold.
  const auto type = static_cast<ResDef::CurrencyType>(next->CostMoneyType == 0 ? kGold : next->CostMoneyType);
  if (!ActorHelper::CheckCurrencyEnough(type, next->CostMoneyCnt, true)) return;
  EquipNetMgr::Instance().EquipUpStarLvReq(m_curChooseGoodsInfo->ItemGID(), isAll, material.ItemID);
}

// ---- events ----

// The pieces are new objects after a push: the chosen one is looked up again by its gid.
void EquipForgeUI::OnEquipChange() {
  const PlayerEquipData* equip = EquipData();
  if (equip == nullptr) return;
  m_allEquipInfoList = equip->GetEquippedData();
  if (m_curChooseGoodsInfo != nullptr) {
    // If the gid is no longer found, the old object is kept, so the window goes on showing the
    // last known state and does not lose its selection.
    if (GoodsInfoPtr fresh = equip->GetItemDataByGID(m_curChooseGoodsInfo->ItemGID(), true)) {
      m_curChooseGoodsInfo = fresh;
    }
  }
  ShowChooseTapInfo(m_curChooseType, true);
  ShowEquipList();
  ShowTopInfo();
}

void EquipForgeUI::OnLevelUpResult(uint32_t, bool success) {
  // A failed level-up only clicks; nothing has changed, so nothing is redrawn.
  if (!success) {
    AudioSys::GameMgr().PlayUISoundEffect(SysSoundClick);
    return;
  }
  OnRedrawAfterSuccess(SysSoundEquipLvUp);
}

// Redraws from the piece already held and does not fetch a new one. Replacing it is the work of
// OnEquipChange, so new values appear here only once that has run.
void EquipForgeUI::OnRedrawAfterSuccess(int32_t sound) {
  AudioSys::GameMgr().PlayUISoundEffect(sound);
  ShowTopInfo();
  ShowChooseTapInfo(m_curChooseType, true);
}

void EquipForgeUI::OnReforgeSuccess() { OnRedrawAfterSuccess(SysSoundEquipReforge); }

void EquipForgeUI::OnStoneChange() { OnRedrawAfterSuccess(SysSoundStoneInstall); }

// The look page: one cell per costume of the chosen piece's look type; a tap shows that look on the piece.
void EquipForgeUI::RefreshSoulInfo() {
  const PlayerData* player = CurPlayerData();
  if (player == nullptr || !m_curChooseGoodsInfo) return;
  const auto type = static_cast<FashionType>(GoodsInfo::GetEquipRangeFashionType(m_curChooseGoodsInfo->EquipPos()));
  // The looks come from the position of the chosen piece, which is why a change of position has to
  // clear the previewed id.
  FashionInfoList list = player->FashionData().GetFashionInfosByFashionType(type, false);
  player->FashionData().SortFashionList(list);
  AdjustIconNum(m_fashionItemList, list.size(), &m_rectFashionContent->GetTransform(), nullptr);
  // Runs over the cells but indexes the list, so it relies on AdjustIconNum having just made both
  // the same length.
  for (size_t i = 0; i < m_fashionItemList.size(); ++i) {
    m_fashionItemList[i]->RefreshData(list[i].get());
    m_fashionItemList[i]->RefreshChooseState(m_curChooseFashionID);
    m_fashionItemList[i]->BindClickEvent([this](FashionItem& cell) { OnClickFashion(cell); });
  }
  // The cells have only now been added or removed, so the layout is rebuilt at once and does not
  // wait for the next pass with the old size.
  engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(engine::ui::RectTransform::Of(*m_rectFashionContent));
}

// A preview only: it stores the id and redraws, and sends no request. The list puts the look on
// the chosen piece, and every cell is refreshed so that the earlier choice loses its mark.
void EquipForgeUI::OnClickFashion(FashionItem& cell) {
  if (cell.Info() == nullptr) return;
  m_curChooseFashionID = cell.Info()->FashionID();
  ShowEquipList();
  for (FashionItem* item : m_fashionItemList) item->RefreshChooseState(m_curChooseFashionID);
}

void EquipForgeUI::OnFashionChange() {
  ShowEquipList();
  ShowTopInfo();
}

}  // namespace LumoGame
