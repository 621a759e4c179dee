/*
 * Fills the tips window of an item whose goods function names a ShenJi refit. Open asks for the
 * window asynchronously and passes the goods to Init, which works on nodes bound in
 * ScriptGenerator and widgets made in BindMemberProperty. Init goes from the goods row to the
 * refit row and its first star row, then hands these to ShowModel, ShowAttrs and ShowItemInfo.
 * m_goodsInfo is the state they share, and ShowItemInfo relies on Init having checked that its row
 * exists.
 */
#include "GameLogic/martial/shenji/ShenJiItemTipsUI.h"

#include <cmath>

#include "Engine/scene/Node.h"
#include "Engine/ui/Graphic.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/Text.h"
#include "GameBase/ui/ZUIUitl.h"
#include "GameLogic/combat/battle/level/BattleDisplayCfg.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/GoodsInfo.h"
#include "GameLogic/framework/player/ItemConfigData.h"
#include "GameLogic/framework/ui/UICommonCfg.h"
#include "GameLogic/framework/ui/UISys.h"
#include "GameLogic/framework/ui/widget/reward/RewardItemEquip.h"
#include "GameLogic/growth/equipment/AttrDataConfigMgr.h"
#include "GameLogic/growth/equipment/EquipDesItem.h"
#include "GameLogic/martial/shenji/ShenJiCfgMgr.h"
#include "GameProto/res/Goods.h"
#include "GameProto/res/TextDefine.h"

namespace LumoGame {

using ResDef::ShenJiFuncID;
using ResDef::TextDefine;

namespace {

// The one quality whose name is drawn with a colour gradient; the others get a single colour.
constexpr int32_t kGoldQuality = 7;
// The ItemType for which the use button may appear.
constexpr uint8_t kConsumable = 2;
// Both prefixes end in a slash because At joins its two parts without adding a separator.
constexpr const char* kGoods = "Bg/goodsNode/m_imgMiddleBg/";
constexpr const char* kBottom = "Bg/bottomNode/";

std::string At(const char* base, const char* leaf) { return std::string(base) + leaf; }

// Folds a null item, missing config data and a missing row into one null result, so callers have a
// single pointer to test.
const ResDef::GoodsConfig* GoodsRowOf(const GoodsInfo* info) {
  return info == nullptr || info->ConfigData() == nullptr ? nullptr : info->ConfigData()->GoodsConfig();
}

}  // namespace

// ---- ShenJiItemTipsUI ----

void ShenJiItemTipsUI::Open(std::shared_ptr<GoodsInfo> goods, uint32_t count, bool fromBag) {
  // The lambda owns a shared reference to the goods, which keeps them alive until the window is
  // ready, however long that takes.
  UISys::Mgr().ShowWindowAsync<ShenJiItemTipsUI>([goods = std::move(goods), count, fromBag](ShenJiItemTipsUI* window) {
    if (window != nullptr) window->Init(goods, count, fromBag);
  });
}

// Null goods, or goods without a row, count as not being a ShenJi item.
bool ShenJiItemTipsUI::IsShenJiItem(const GoodsInfo* goods) {
  const ResDef::GoodsConfig* row = GoodsRowOf(goods);
  return row != nullptr && row->Func.FuncValue == static_cast<uint8_t>(ResDef::GoodsFuncType::GOODS_FUNCTYPE_SHENJI);
}

void ShenJiItemTipsUI::ScriptGenerator() {
  Bind(m_tfMiddleNode, "Bg/middleNode/m_tfMiddleNode");
  Bind(m_imgIcon, "Bg/middleNode/m_imgIcon");
  Bind(m_textGoodName, "Bg/goodsNode/m_textGoodName");
  // The outline sits on the same node as the name text and may be absent, so m_otlGoodName is
  // tested before use.
  BindOptional(m_otlGoodName, "Bg/goodsNode/m_textGoodName");
  Bind(m_imgMiddleBg, "Bg/goodsNode/m_imgMiddleBg");
  Bind(m_textGoodType, At(kGoods, "m_vlayGood/m_textGoodType"));
  Bind(m_textGoodQuality, At(kGoods, "m_vlayGood/m_textGoodQuality"));
  Bind(m_textGoodUse, At(kGoods, "m_vlayGood/m_textGoodUse"));
  Bind(m_textGoodNum, At(kGoods, "m_vlayGood/m_textGoodNum"));
  Bind(m_textActiveWay, "Bg/goodsNode/m_textActiveWay");
  Bind(m_vlayProperty, At(kBottom, "m_vlayProperty"));
  Bind(m_itemPro, "m_goTemplates/m_itemPro");
  Bind(m_goSkillDesc, At(kBottom, "m_goSkillDesc"));
  Bind(m_goGetWay, At(kBottom, "m_goGetWay"));
  Bind(m_textGetWay, At(kBottom, "m_goGetWay/m_textGetWay"));
  Bind(m_goYuanFen, At(kBottom, "m_goYuanFen"));
  Bind(m_textYuanFen, At(kBottom, "m_goYuanFen/m_textYuanFen"));
  Bind(m_goTxtPro, At(kBottom, "m_goTxtPro"));
  Bind(m_imgHasEquip, At(kGoods, "m_goGoodNode/m_imgHasEquip"));
  Bind(m_goEffect, "Bg/middleNode/m_goEffect");
  Bind(m_btnUseJump, "Bg/bottomBg/m_btnUseJump");
  Bind(m_btnUse, "Bg/bottomBg/m_btnUse");
  OnClick("Bg/m_btnClose", &ShenJiItemTipsUI::Close);
  OnClick("Bg/bottomBg/m_btnUseJump", [] {});  // neither button does anything
  OnClick("Bg/bottomBg/m_btnUse", [] {});
}

// Needs ScriptGenerator to have run, since m_tfMiddleNode is dereferenced here. The two widgets
// may come back null and are tested wherever they are used.
void ShenJiItemTipsUI::BindMemberProperty() {
  m_mainActorModel.Create(*this, *m_tfMiddleNode);
  m_selectEquipItem = CreateWidgetByType<RewardItemEquip>(&Require(At(kGoods, "m_goGoodNode")).GetTransform(), true);
  m_skillDescWidget = CreateWidget<ShenJiSkillDescWidget>(&Require(At(kBottom, "m_goSkillDesc/m_itemSkillDescCont")));
}

// Hides the attribute template and the parts that start switched off. The icon comes back only
// through ShowModel, when the refit has no model.
void ShenJiItemTipsUI::OnCreate() {
  m_itemPro->SetActive(false);
  m_imgIcon->GetNode().SetActive(false);
  m_goYuanFen->SetActive(false);
  m_imgHasEquip->SetActive(false);
}

// Works in stages, each needing the one before: without a goods row the window closes, an item of
// another function gets only its level line and buttons, and a refit without its config rows stops
// before the model, attributes and texts are filled.
void ShenJiItemTipsUI::Init(std::shared_ptr<GoodsInfo> goods, uint32_t count, bool fromBag) {
  m_goodsInfo = std::move(goods);
  m_goodNum = count;
  m_isFromBagClick = fromBag;
  const ResDef::GoodsConfig* row = GoodsRowOf(m_goodsInfo.get());
  if (row == nullptr) {
    Close();
    return;
  }
  // Hidden up front so that the section stays off unless the skill lookup at the end succeeds.
  m_goSkillDesc->SetActive(false);
  m_textGoodUse->SetText(G::R(TextDefine::ID_LABEL_EQUIP_LEVEL, m_goodsInfo->ConfigData()->WearMinLv()));
  // Both buttons need the tips to be opened from the bag; this one also needs a jump panel in the
  // row, the next one a consumable item type.
  m_btnUseJump->SetActive(fromBag && row->UseJumpPanel != 0);
  m_btnUse->SetActive(fromBag && row->ItemType == kConsumable);
  m_curGoodsFuncType = row->Func.FuncValue;
  if (m_curGoodsFuncType != static_cast<int32_t>(ResDef::GoodsFuncType::GOODS_FUNCTYPE_SHENJI)) return;
  ShenJiCfgMgr& cfg = ShenJiCfgMgr::Instance();
  // For this goods function the first parameter is the refit id, the key of both lookups below.
  const auto refitId = static_cast<uint32_t>(row->Func.ArrFuncParam[0]);
  const ResDef::ShenJiRefitConfig* refit = cfg.GetRefitCfg(refitId);
  // The tips describe the refit at star ACTIVE_LEVEL, that is 1, whatever star the player's own
  // refit has reached.
  const ResDef::ShenJiRefitUpStarConfig* star = cfg.GetRefitUpStarCfg(refitId, ACTIVE_LEVEL);
  if (refit == nullptr || star == nullptr) return;
  ShowModel(refit->ModelID, refit->RefitIcon);
  ShowAttrs(star->RefitAttr.data(), star->RefitAttr.size());
  ShowItemInfo();
  m_textGoodName->SetText(row->Name);
  m_goGetWay->SetActive(!refit->GetDesc.empty());
  m_textGetWay->SetText(refit->GetDesc);
  if (const auto* skill = SkillConfigMgr::Instance().GetSkillBaseConfig(star->SkillID)) {
    m_goSkillDesc->SetActive(true);
    if (m_skillDescWidget != nullptr) m_skillDescWidget->Init(skill->SkillName, skill->SkillDesc, "");
  }
}

// Model id 0 means the refit has no model, so the icon takes its place. The model view is given
// the id in both cases, 0 included.
void ShenJiItemTipsUI::ShowModel(uint32_t modelId, const std::string& icon) {
  m_imgIcon->GetNode().SetActive(modelId == 0);
  if (modelId == 0) UICommonCfg::SetSprite(*m_imgIcon, icon);
  m_mainActorModel.Show(modelId);
}

// An AddType other than 1 is always a percentage; AddType 1 is one only if the attribute's row
// asks for it. A Value of 0.05 shown as a percentage becomes "+5%".
std::string ShenJiItemTipsUI::AttrValueText(const ResDef::ResAttrImpactData& attr) {
  const ResDef::AttrDataConfig* def =
      AttrDataConfigMgr::Instance().GetAttrDataConfigByAttrID(static_cast<int32_t>(attr.DataType));
  const bool percent = attr.AddType != 1 || (def != nullptr && def->IsShowPercent == 1);
  // The sign is split off before flooring so that negative values round towards zero: -5.7 gives 5
  // and then "-5", where flooring it directly would give "-6".
  const float magnitude = std::fabs(attr.Value);
  const std::string value = percent ? EquipDesItem::PlainNumber(magnitude * 100) + "%"
                                    : std::to_string(static_cast<int64_t>(std::floor(magnitude)));
  return (attr.Value < 0 ? "-" : "+") + value;
}

// Lines are made from the hidden m_itemPro template and kept in m_proList, one per array slot.
void ShenJiItemTipsUI::ShowAttrs(const ResDef::ResAttrImpactData* attrs, size_t count) {
  AdjustIconNum(m_proList, count, &m_vlayProperty->GetTransform(), m_itemPro);
  for (size_t i = 0; i < m_proList.size(); ++i) {
    const ResDef::ResAttrImpactData& attr = attrs[i];
    // Slots with no attribute type or a zero value are unused; their lines are hidden rather than
    // removed, so line i keeps matching slot i.
    const bool shown = attr.DataType != 0 && attr.Value != 0;
    m_proList[i]->Show(shown);
    if (!shown) continue;
    const ResDef::AttrDataConfig* def =
        AttrDataConfigMgr::Instance().GetAttrDataConfigByAttrID(static_cast<int32_t>(attr.DataType));
    // An attribute without a definition row still shows its value, with an empty name.
    m_proList[i]->Init(def == nullptr ? std::string() : def->AttrName, AttrValueText(attr));
  }
}

// Dereferences the row and m_goodsInfo untested, so it may be called only after Init has found the
// row.
void ShenJiItemTipsUI::ShowItemInfo() {
  const ResDef::GoodsConfig* row = GoodsRowOf(m_goodsInfo.get());
  const auto quality = static_cast<int32_t>(row->Quality);
  m_textGoodType->SetText(G::R(TextDefine::ID_LABEL_EQUIP_PRO_TYPE, UICommonCfg::GetGoodTypeName(row->ItemType)));
  m_textGoodQuality->SetText(G::R(TextDefine::ID_LABEL_EQUIP_PRO_QUALITY, UICommonCfg::GetEquipQualityName(quality)));
  // Gold names take the outline colour as their base and a gradient on top, its two colours parsed
  // from the text table; other qualities use one colour chosen to go with an outline.
  if (quality == kGoldQuality) {
    m_textGoodName->SetColor(UICommonCfg::GetQualityOutLineColor(quality));
    const engine::Color white{1, 1, 1, 1};
    ZUIUitl::SetGradientColor(
        &m_textGoodName->GetNode(), UICommonCfg::ParseColor(G::R(TextDefine::ID_LABEL_COLOR_FADE_RAINBOW_UP)),
        UICommonCfg::ParseColor(G::R(TextDefine::ID_LABEL_COLOR_FADE_RAINBOW_BOTTOM)), white, white, true, 0, 0);
  } else {
    m_textGoodName->SetColor(UICommonCfg::GetHasOutlineQualityColor(quality, true));
  }
  if (m_otlGoodName != nullptr) m_otlGoodName->SetEffectColor(UICommonCfg::GetQualityOutLineColor(quality));
  // The number shown is what CurrentPlayerHeldNum returns for this item and the count given to
  // Open, not that count taken directly.
  m_textGoodNum->SetText(std::to_string(CurrentPlayerHeldNum(m_goodsInfo->ItemID(), m_goodNum)));
  UICommonCfg::SetSprite(*m_imgMiddleBg, UICommonCfg::GetEquipTipQualityImgName(quality));
  if (m_selectEquipItem != nullptr) m_selectEquipItem->RefreshData(m_goodsInfo, true);
  m_textActiveWay->SetText(m_goodsInfo->ConfigData()->Desc());
}

}  // namespace LumoGame
