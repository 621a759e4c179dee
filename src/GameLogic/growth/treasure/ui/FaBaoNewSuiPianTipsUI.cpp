/*
 * Fills a tips window for one goods item with the data of the treasure it leads to. Open asks for
 * the window asynchronously and hands the item id to Init, which resolves the goods row and then
 * the treasure row; RefreshView draws everything from those two. The data-change event runs
 * RefreshView again while the window exists. The Update helpers dereference m_faBaoConfig without
 * a check and rely on RefreshView having tested it. Most values come from config defaults, but the
 * special lines also read the player's own entry for the treasure.
 */
#include "GameLogic/growth/treasure/ui/FaBaoNewSuiPianTipsUI.h"

#include "Engine/scene/Node.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/Layout.h"
#include "Engine/ui/RectTransform.h"
#include "Engine/ui/Text.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/events/IFaBaoNewUI.h"
#include "GameLogic/framework/player/GoodsInfo.h"
#include "GameLogic/framework/player/ItemConfigData.h"
#include "GameLogic/framework/player/ItemConfigMgr.h"
#include "GameLogic/framework/ui/UICommonCfg.h"
#include "GameLogic/framework/ui/UISys.h"
#include "GameLogic/framework/ui/widget/reward/RewardItemNew.h"
#include "GameLogic/growth/equipment/AttrHelper.h"
#include "GameLogic/growth/treasure/FaBaoNewConfigMgr.h"
#include "GameLogic/growth/treasure/FaBaoNewDataMgr.h"

namespace LumoGame {

using ResDef::FaBaoNewFuncType;
using ResDef::TextDefine;

namespace {

// The returned number serves as a star count or as an upgrade level, depending on which function
// type the caller passes.
uint32_t DefaultParam(FaBaoNewFuncType id) { return FaBaoNewConfigMgr::Instance().GetFaBaoFuncLevel(id); }

}  // namespace

// ---- FaBaoNewSuiPianPropertyItem ----

void FaBaoNewSuiPianPropertyItem::ScriptGenerator() {
  Bind(m_textName, "m_textName");
  Bind(m_textValue, "m_textValue");
}

// With a null attribute, or one that has no display info, the texts already in the row stay as
// they are.
void FaBaoNewSuiPianPropertyItem::Init(const ResDef::ResAttrImpactData* curAttrData) {
  if (curAttrData == nullptr) return;
  if (auto info = AttrHelper::GetAttrDisplayInfo(curAttrData)) ShowString(info->attrName, info->strVal);
}

void FaBaoNewSuiPianPropertyItem::ShowString(const std::string& nameStr, const std::string& valueStr) {
  m_textName->SetText(nameStr);
  m_textValue->SetText(valueStr);
}

// ---- FaBaoNewSuiPianTipsUI ----

void FaBaoNewSuiPianTipsUI::Open(uint32_t itemId) {
  // The id is captured by value because the callback may run after Open has returned. The callback
  // can receive null, so the window is tested before use.
  UISys::Mgr().ShowWindowAsync<FaBaoNewSuiPianTipsUI>([itemId](FaBaoNewSuiPianTipsUI* tips) {
    if (tips != nullptr) tips->Init(itemId);
  });
}

// Three conditions must hold: the goods row exists, its function type is the treasure one, and its
// first parameter is the item's own id. For example, item 5001 with first parameter 5001 opens the
// tips, while item 5002 with first parameter 5001 gives false. True means that the window was
// requested, not that it is already on screen.
bool FaBaoNewSuiPianTipsUI::OpenForWholeTreasure(const GoodsInfo& item) {
  const ResDef::GoodsConfig* goods = ItemConfigMgr::Instance().GetGoodsConfig(static_cast<int32_t>(item.ItemID()));
  if (goods == nullptr ||
      goods->Func.FuncValue != static_cast<uint8_t>(ResDef::GoodsFuncType::GOODS_FUNCTYPE_FABAONEW) ||
      goods->Func.ArrFuncParam[0] != static_cast<int32_t>(item.ItemID())) {
    return false;
  }
  Open(item.ItemID());
  return true;
}

void FaBaoNewSuiPianTipsUI::ScriptGenerator() {
  Bind(m_goEffect, "m_goEffect");
  Bind(m_imgFaBao, "Content/Model/m_imgFaBao");
  Bind(m_textTitleName, "Content/m_textTitleName");
  Bind(m_goStars, "Content/m_goStars");
  Bind(m_itemStar, "Content/m_goStars/m_itemStar");
  Bind(m_textQuality, "Content/CenterPart/m_textQuality");
  Bind(m_textCondition, "Content/CenterPart/m_textCondition");
  Bind(m_textDescribe, "Content/PropertyContainer/m_textDescribe");
  Bind(m_tfBasePropertyRoot, "m_tfBasePropertyRoot");
  Bind(m_itemBaseProperty, "m_itemBaseProperty");
  Bind(m_rectContent, "m_rectContent");
  Bind(m_itemSpecialProperty, "m_itemSpecialProperty");
  OnClick("Bg/m_btnClose", &FaBaoNewSuiPianTipsUI::Close);
}

// The three nodes hidden here are the templates that AdjustIconNum receives for stars, base
// attributes and special lines, so they must not show as entries of their own. The widgets created
// below may come back null, which is why the refresh code tests them.
void FaBaoNewSuiPianTipsUI::BindMemberProperty() {
  m_itemStar->SetActive(false);
  m_itemBaseProperty->SetActive(false);
  m_itemSpecialProperty->SetActive(false);
  m_itemReward = CreateWidgetByType<RewardItemNew>(&Require("Content/CenterPart/m_itemIcon").GetTransform(), true);
  m_starUpProperty = CreateWidget<FaBaoNewSuiPianPropertyItem>(
      "Content/PropertyContainer/StarUpProperty/"
      "m_itemStarUpProperty");
  m_suitProperty = CreateWidget<FaBaoNewSuiPianPropertyItem>("Content/PropertyContainer/Suit/m_itemSuitProperty");
}

// The event can arrive before Init has found a treasure; RefreshView then returns at its first
// check.
void FaBaoNewSuiPianTipsUI::RegisterEvent() {
  AddUIEvent(IFaBaoNewUI_Event::FaBaoDataChange, &FaBaoNewSuiPianTipsUI::RefreshView);
}

// An unknown item leaves the window untouched. The item id is stored before RefreshView runs,
// because that method looks up the goods row again by m_itemId.
void FaBaoNewSuiPianTipsUI::Init(uint32_t itemId) {
  const ResDef::GoodsConfig* goods = ItemConfigMgr::Instance().GetGoodsConfig(static_cast<int32_t>(itemId));
  if (goods == nullptr) return;
  m_itemId = itemId;
  // A negative parameter is raised to 0 before the cast; otherwise -1 would turn into the id
  // 4294967295.
  m_faBaoConfig =
      FaBaoNewConfigMgr::Instance().GetFaBaoBaseConfig(static_cast<uint32_t>(std::max(goods->Func.ArrFuncParam[0], 0)));
  if (m_faBaoConfig != nullptr) RefreshView();
}

// Qualities 4 to 7 have a label of their own. Any other value yields an empty string, so the
// caller's quality line is then formatted with nothing in that place.
std::string FaBaoNewSuiPianTipsUI::GetQualityStr(int32_t quality) {
  switch (quality) {
    case 4:
      return G::R(TextDefine::LabelId21180263);
    case 5:
      return G::R(TextDefine::LabelId21180264);
    case 6:
      return G::R(TextDefine::LabelId21180265);
    case 7:
      return G::R(TextDefine::LabelId21180266);
    default:
      return {};
  }
}

void FaBaoNewSuiPianTipsUI::RefreshView() {
  if (m_faBaoConfig == nullptr) return;
  const ResDef::FaBaoNewBaseConfig& row = *m_faBaoConfig;
  // The title's colour follows the quality of the treasure row, while the quality text below
  // follows that of the goods row.
  m_textTitleName->SetText(UICommonCfg::GetColorDesc(row.FaBaoName, static_cast<int32_t>(row.Quality)));
  UICommonCfg::SetSprite(*m_imgFaBao, row.Icon);
  // If the goods row is gone, the quality and level texts keep their previous content and the rest
  // is still drawn.
  if (const ResDef::GoodsConfig* goods = ItemConfigMgr::Instance().GetGoodsConfig(static_cast<int32_t>(m_itemId))) {
    m_textQuality->SetText(G::R(TextDefine::LabelId21180261, GetQualityStr(static_cast<int32_t>(goods->Quality))));
    m_textCondition->SetText(G::R(TextDefine::LabelId21180262, goods->UseLevel));
  }
  m_textDescribe->SetText(row.Desc);
  if (m_itemReward != nullptr) {
    m_itemReward->InitItem(static_cast<int32_t>(m_itemId), 0, 1);
    m_itemReward->ActiveName(false);
  }
  m_effect.Set(row.FaBaoID, *m_goEffect);
  // The star count is the config default, even when the player owns the treasure at a higher star;
  // the maximum comes from the treasure's own config.
  SetStarsCount(static_cast<int32_t>(DefaultParam(FaBaoNewFuncType::DefaultStar)),
                static_cast<int32_t>(FaBaoNewConfigMgr::Instance().GetMaxStar(row.FaBaoID)));
  UpdateBaseAttr();
  UpdateSpecialAttr();
  UpdateStarUpAttr();
  UpdateSuitAttr();
}

// Asks for one cell per possible star and sets the first `count` of them active. With count 2 and
// max 5, cells 0 and 1 are active and 2 to 4 are not. A negative max is treated as 0, and a count
// above max simply activates all cells.
void FaBaoNewSuiPianTipsUI::SetStarsCount(int32_t count, int32_t max) {
  AdjustIconNum(m_stars, static_cast<size_t>(std::max(max, 0)), &m_goStars->GetTransform(), m_itemStar);
  for (size_t i = 0; i < m_stars.size(); ++i) m_stars[i]->SetActive(static_cast<int32_t>(i) < count);
}

// Entries with DataType 0 are left out. The vector stores pointers into the config row, so the
// loop must take each attribute by reference: the address of a loop copy would dangle after its
// iteration.
void FaBaoNewSuiPianTipsUI::UpdateBaseAttr() {
  const auto* level = FaBaoNewConfigMgr::Instance().GetFaBaoUpgradeConfig(m_faBaoConfig->FaBaoID,
                                                                          DefaultParam(FaBaoNewFuncType::DefaultLv));
  std::vector<const ResDef::ResAttrImpactData*> attrs;
  if (level != nullptr) {
    for (const auto& attr : level->FaBaoAttr) {
      if (attr.DataType != 0) attrs.push_back(&attr);
    }
  }
  // At least one row is requested even without attributes, because the fallback text below is
  // written into row 0.
  AdjustIconNum(m_lvUpList, std::max<size_t>(attrs.size(), 1), &m_tfBasePropertyRoot->GetTransform(),
                m_itemBaseProperty);
  if (attrs.empty()) {
    m_lvUpList[0]->ShowString(G::R(TextDefine::LabelId21180231), {});
    return;
  }
  for (size_t i = 0; i < attrs.size(); ++i) m_lvUpList[i]->Init(attrs[i]);
}

// Unlike the other sections, this one depends on what the player owns. The resonance text is first
// taken from the owned entry; failing that, a fixed label is used if IsCiTiao is 1, and otherwise
// the optional stays empty.
void FaBaoNewSuiPianTipsUI::UpdateSpecialAttr() {
  const FaBaoNewDataMgr& data = FaBaoNewDataMgr::Instance();
  const net::CSFaBaoNewEntry* entry = data.GetFaBaoNewData(m_faBaoConfig->FaBaoID);
  std::optional<std::string> gongMing;
  if (entry != nullptr) gongMing = data.GetActiveGongMingDescribe(entry->ResonanceID);
  if (!gongMing && m_faBaoConfig->IsCiTiao == 1) gongMing = G::R(TextDefine::LabelId21180267);
  // An owned entry with a star above 0 decides the star; no entry, or one at star 0, falls back to
  // the default. An entry at star 3 therefore gives the lines for star 3.
  const uint32_t star =
      entry != nullptr && entry->Star != 0 ? entry->Star : DefaultParam(FaBaoNewFuncType::DefaultStar);
  const std::vector<std::string> lines = FaBaoNewText::PropertyLines(m_faBaoConfig->FaBaoID, star, gongMing);
  AdjustIconNum(m_contentList, lines.size(), &m_rectContent->GetTransform(), m_itemSpecialProperty);
  for (size_t i = 0; i < lines.size(); ++i) m_contentList[i]->SetText(lines[i]);
  // The rebuild comes after the texts are set, so that the layout is computed from the new lines
  // at once.
  engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(engine::ui::RectTransform::Of(*m_rectContent));
}

void FaBaoNewSuiPianTipsUI::UpdateStarUpAttr() {
  if (m_starUpProperty == nullptr) return;
  const auto* star = FaBaoNewConfigMgr::Instance().GetFaBaoStarUpConfig(m_faBaoConfig->FaBaoID,
                                                                        DefaultParam(FaBaoNewFuncType::DefaultStar));
  // The ratio is multiplied by 100 for the label, so a stored 1 is passed as 100. Without a
  // star-up row the fallback label is shown, and the value text is emptied in both cases.
  m_starUpProperty->ShowString(star == nullptr ? G::R(TextDefine::LabelId21180231)
                                               : G::R(TextDefine::LabelId21180228, star->UpStarBaseRatio * 100),
                               {});
}

// Names the other treasures of the suit next to this one. Empty demand slots, the treasure itself
// and ids without a config row are skipped. For demands 11, 12, 13 and 14 seen from treasure 12,
// the names are those of 11, 13 and 14.
void FaBaoNewSuiPianTipsUI::UpdateSuitAttr() {
  if (m_suitProperty == nullptr) return;
  FaBaoNewConfigMgr& cfg = FaBaoNewConfigMgr::Instance();
  const ResDef::FaBaoNewSuitConfig* suit = cfg.GetSuitConfig(m_faBaoConfig->SuitID, 1);
  if (suit == nullptr) {
    m_suitProperty->ShowString(G::R(TextDefine::LabelId21180231), {});
    return;
  }
  std::vector<std::string> names;
  for (const auto& demand : suit->UpNeedDemand) {
    if (demand.FaBaoID == 0 || demand.FaBaoID == m_faBaoConfig->FaBaoID) continue;
    if (const auto* other = cfg.GetFaBaoBaseConfig(demand.FaBaoID)) names.push_back(other->FaBaoName);
  }
  // The label below reads names[0] to names[2], so the list is padded with empty strings to at
  // least three. A single partner gives one name and two blanks; a fourth name would be kept but
  // not read.
  names.resize(std::max<size_t>(names.size(), 3));
  m_suitProperty->ShowString(G::R(TextDefine::LabelId21180268, m_faBaoConfig->FaBaoName, names[0], names[1], names[2]),
                             {});
}

}  // namespace LumoGame
