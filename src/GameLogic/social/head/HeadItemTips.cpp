/*
 * Fills the item tip window and the attribute bonus panel for decorations. ShowHeadItemTips opens
 * the window asynchronously and passes it the goods; Init then finds the head frame, chat frame or
 * title that the item unlocks and draws the preview, the goods details and the attribute lines
 * from that row. The panel is driven from outside: its owner supplies the attributes, the button
 * states and the button actions, and a click on its item opens the same tip window. Both build
 * their lines with FillList from a node that is hidden at binding.
 */
#include "GameLogic/social/head/HeadItemTips.h"

#include <cmath>

#include "Engine/scene/Node.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/Text.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/ItemConfigData.h"
#include "GameLogic/framework/ui/UICommonCfg.h"
#include "GameLogic/framework/ui/UISys.h"
#include "GameLogic/growth/equipment/AttrDataConfigMgr.h"
#include "GameLogic/growth/equipment/EquipDesItem.h"
#include "GameLogic/growth/equipment/EquipItem.h"
#include "GameLogic/social/head/HeadConfigMgr.h"
#include "GameLogic/social/head/HeadDataMgr.h"
#include "GameLogic/social/head/PlayerHeadItem.h"
#include "GameProto/res/Attr.h"
#include "GameProto/res/Goods.h"
#include "GameProto/res/TextDefine.h"

namespace LumoGame {

using ResDef::TextDefine;

namespace {

// An impact with this AddType is shown as a whole number, unless its attribute's row asks for a
// percent.
constexpr uint8_t kAbsoluteVal = 1;

GoodsInfoPtr MakeGoods(uint32_t itemId, uint32_t count) {
  auto goods = std::make_shared<GoodsInfo>();
  goods->UpdateData(itemId, 0, count);
  return goods;
}

}  // namespace

// For callers that know only an item id: wraps it in a GoodsInfo and goes on to the other
// overload.
void ShowHeadItemTips(uint32_t itemId, uint32_t count, bool needBg) {
  ShowHeadItemTips(MakeGoods(itemId, count), count, needBg);
}

void ShowHeadItemTips(GoodsInfoPtr goods, uint32_t count, bool needBg) {
  // Captured by value because the window may be ready only after this function has returned; the
  // shared pointer keeps the goods alive until then.
  UISys::Mgr().ShowWindowAsync<HeadItemTipsUI>([goods, count, needBg](HeadItemTipsUI* window) {
    window->Init(goods, count);
    window->NeedBG(needBg);
  });
}

// ---- HeadItemAttrBonusItem ----

void HeadItemAttrBonusItem::ScriptGenerator() {
  Bind(m_textAtrr, "m_textAtrr");
  Bind(m_textAtrrValue, "m_textAtrrValue");
}

// Drops the sign: -12.5 and 12.5 give the same text.
std::string HeadItemAttrBonusItem::ValueText(float value) { return EquipDesItem::PlainNumber(std::fabs(value)); }

// The row supplies the attribute's name. With a null impact or no row, both texts stay as they
// were.
void HeadItemAttrBonusItem::RefreshInfo(const ResDef::ResAttrImpactData* impact) {
  if (impact == nullptr) return;
  const auto* row = AttrDataConfigMgr::Instance().GetAttrDataConfigByAttrID(static_cast<int32_t>(impact->DataType));
  if (row == nullptr) return;
  m_textAtrr->SetText(row->AttrName + ":");
  m_textAtrrValue->SetText(ValueText(impact->Value));
}

// ---- HeadItemAttrBonusWidget ----

void HeadItemAttrBonusWidget::ScriptGenerator() {
  Bind(m_rectItemRoot, "m_rectItemRoot");
  Bind(m_itemAttr, "m_itemAttr");
  Bind(m_btnUse, "m_btnUse");
  Bind(m_btnUnlock, "m_btnUnlock");
  Bind(m_btnDelete, "m_btnDelete");
  Bind(m_tfActiveItemRoot, "m_tfActiveItemRoot");
  // This node is the pattern that RefreshUI hands to FillList, so it must not show as a line
  // itself.
  m_itemAttr->SetActive(false);
  // The action is looked up at click time, so BindButtonEvent can be called later or repeatedly
  // without binding the clicks again. A button whose action is empty does nothing.
  OnClick("m_btnUse", [this] {
    if (m_useAction) m_useAction();
  });
  OnClick("m_btnUnlock", [this] {
    if (m_unlockAction) m_unlockAction();
  });
  OnClick("m_btnDelete", [this] {
    if (m_delAction) m_delAction();
  });
}

void HeadItemAttrBonusWidget::RefreshUI(std::span<const ResDef::ResAttrImpactData> impacts) {
  // Line i shows impacts[i], so the lines follow the order of the table.
  FillList(m_attrBonusItems, impacts.size(), &m_rectItemRoot->GetTransform(), m_itemAttr,
           [&](HeadItemAttrBonusItem& line, size_t i) { line.RefreshInfo(&impacts[i]); });
}

// The unlock button is the inverse of unlocked; the other two follow their flags alone. An
// unlocked item being worn could pass true, false, true, which leaves just the take-off button.
void HeadItemAttrBonusWidget::ChangeBtnState(bool unlocked, bool canUse, bool canTakeOff) {
  m_btnUnlock->SetActive(!unlocked);
  m_btnUse->SetActive(canUse);
  m_btnDelete->SetActive(canTakeOff);
}

void HeadItemAttrBonusWidget::InitEquitItemInfo(uint32_t itemId) {
  // The item widget is created on the first call and reused after that. If creation fails, the
  // next call tries again.
  if (m_equipItem == nullptr) {
    m_equipItem = CreateWidgetByType<EquipItem>(&m_tfActiveItemRoot->GetTransform(), true);
    if (m_equipItem == nullptr) return;
    // The handler reads m_itemId when clicked rather than capturing itemId, so this one binding
    // serves whichever item was set last.
    m_equipItem->BindClickEvent([this](UILoopItemWidget&) { ShowHeadItemTips(m_itemId, 1, true); });
  }
  m_itemId = itemId;
  m_equipItem->RefreshData(MakeGoods(itemId, 1), false);
}

// Replaces all three actions at once; an empty function turns its button into one that does
// nothing.
void HeadItemAttrBonusWidget::BindButtonEvent(std::function<void()> use, std::function<void()> unlock,
                                              std::function<void()> takeOff) {
  m_useAction = std::move(use);
  m_unlockAction = std::move(unlock);
  m_delAction = std::move(takeOff);
}

// ---- HeadItemTipsUI ----

void HeadItemTipsUI::ScriptGenerator() {
  OnClick("m_btnClose", &HeadItemTipsUI::Close);
  // The close button's own image serves as the window's backdrop, which NeedBG tints.
  Bind(m_image, "m_btnClose");
  Bind(m_rctBottomNode, "bg1/bottomNode");
  Bind(m_tfShowItemNode, "bg1/middleNode/m_tfShowItemNode");
  Bind(m_goTitleNode, "bg1/middleNode/m_goTitleNode");
  Bind(m_imgTitle, "bg1/middleNode/m_goTitleNode/m_imgTitle");
  Bind(m_textTitle, "bg1/middleNode/m_goTitleNode/m_imgTitle/m_textTitle");
  Bind(m_textGoodName, "bg1/goodsNode/m_textGoodName");
  Bind(m_imgMiddleBg, "bg1/goodsNode/m_imgMiddleBg");
  Bind(m_textGoodType, "bg1/goodsNode/m_imgMiddleBg/m_vlayGood/m_textGoodType");
  Bind(m_textGoodQuality, "bg1/goodsNode/m_imgMiddleBg/m_vlayGood/m_textGoodQuality");
  Bind(m_textGoodUse, "bg1/goodsNode/m_imgMiddleBg/m_vlayGood/m_textGoodUse");
  Bind(m_textGoodNum, "bg1/goodsNode/m_imgMiddleBg/m_vlayGood/m_textGoodNum");
  Bind(m_textActiveWay, "bg1/goodsNode/m_textActiveWay");
  Bind(m_vlayProperty, "bg1/bottomNode/m_vlayProperty");
  Bind(m_itemPro, "bg1/bottomNode/m_vlayProperty/m_itemPro");
  Bind(m_goGetWay, "bg1/bottomNode/m_goGetWay");
  Bind(m_textGetWay, "bg1/bottomNode/m_goGetWay/m_textGetWay");
  // Pattern for the lines of ShowProperty, hidden for the same reason as the panel's.
  m_itemPro->SetActive(false);
  m_selectEquipItem = CreateWidgetByType<EquipItem>("bg1/goodsNode/m_imgMiddleBg/m_goGoodNode", true);
  // The marker lies below the item node, so it is looked up only when the item widget was created.
  if (m_selectEquipItem != nullptr) Require("bg1/goodsNode/m_imgMiddleBg/m_goGoodNode/m_imgHasEquip").SetActive(false);
  m_playerHeadItem = CreateWidgetByType<PlayerHeadItem>("bg1/middleNode/m_tfShowItemNode/m_itemActiveItem", true);
  // The head here is only a preview, so its level is hidden and its icon does not react to clicks.
  if (m_playerHeadItem != nullptr) {
    m_playerHeadItem->SetLvActive(false);
    m_playerHeadItem->SetIconBtnCanClick(false);
  }
  // Read once, when the window is bound, and not owned. It is null when no head message has
  // arrived or the worn head has no entry.
  m_curHeadIconParam = HeadDataMgr::Instance().GetCurUseHeadParamByType(HeadUIType::Head_IconPage);
}

// Starts with a clear backdrop; a caller that wants it dark asks through NeedBG(true).
void HeadItemTipsUI::OnCreate() { NeedBG(false); }

// Black at 30 percent opacity, or fully transparent. Only the colour changes, so the node stays
// active as the close button.
void HeadItemTipsUI::NeedBG(bool need) { m_image->SetColor(engine::Color{0, 0, 0, need ? 0.3f : 0.0f}); }

// Null when there are no goods, no config data, or no goods row in that data.
const ResDef::GoodsConfig* HeadItemTipsUI::CurGoodCfg() const {
  return m_goodsInfo && m_goodsInfo->ConfigData() ? m_goodsInfo->ConfigData()->GoodsConfig() : nullptr;
}

void HeadItemTipsUI::Init(GoodsInfoPtr goods, uint32_t count) {
  m_goodsInfo = std::move(goods);
  m_goodNum = count;
  // ShowGoods uses the goods row without a null check, so an item without one must stop here.
  if (CurGoodCfg() == nullptr) {
    Close();
    return;
  }
  HeadConfigMgr& config = HeadConfigMgr::Instance();
  const auto itemId = static_cast<int32_t>(m_goodsInfo->ItemID());
  // The three rows must be set before ShowPreview, which chooses its layout by which of them are
  // null.
  m_headFrameConfig = config.GetHeadFrameConfigByActiveID(itemId);
  m_chatFrameConfig = config.GetChatFrameConfigByActiveID(itemId);
  m_titleConfig = config.GetTitleConfigByActiveId(itemId);
  ShowPreview();
  ShowGoods();
  // If an item matches several tables, the chat frame supplies the text and attributes, then the
  // head frame, then the title.
  if (m_chatFrameConfig != nullptr) {
    m_textGetWay->SetText(m_chatFrameConfig->ActiveDesc);
    ShowProperty(m_chatFrameConfig->ImpactData);
  } else if (m_headFrameConfig != nullptr) {
    m_textGetWay->SetText(m_headFrameConfig->ActiveDesc);
    ShowProperty(m_headFrameConfig->ImpactData);
  } else if (m_titleConfig != nullptr) {
    m_textGetWay->SetText(m_titleConfig->ActiveDesc);
    ShowProperty(m_titleConfig->AttrList);
  }
  // An item that unlocks nothing gets no line on how to obtain it.
  m_goGetWay->SetActive(m_chatFrameConfig != nullptr || m_headFrameConfig != nullptr || m_titleConfig != nullptr);
}

// Titles have a node of their own, while head frames and chat frames share the head widget;
// showing one node hides the other. An item that unlocks nothing hides both.
void HeadItemTipsUI::ShowPreview() {
  HeadDataMgr& heads = HeadDataMgr::Instance();
  if (m_headFrameConfig == nullptr && m_chatFrameConfig == nullptr && m_titleConfig == nullptr) {
    m_tfShowItemNode->SetActive(false);
    m_goTitleNode->SetActive(false);
  } else if (m_titleConfig != nullptr) {
    // The title is painted only if HeadDataMgr lists it, that is, if it passed CanShow.
    if (heads.GetTitleParamById(m_titleConfig->TitleID) != nullptr) {
      m_tfShowItemNode->SetActive(false);
      m_goTitleNode->SetActive(true);
      PlayerTitleItem::PaintTitle(*m_imgTitle, *m_textTitle, *m_titleConfig);
    }
  } else if (m_headFrameConfig != nullptr) {
    m_tfShowItemNode->SetActive(true);
    m_goTitleNode->SetActive(false);
    if (m_playerHeadItem == nullptr) return;
    // The player's own head is put inside the frame, to show how the frame would look when worn.
    if (m_curHeadIconParam != nullptr) m_playerHeadItem->SetHeadImg(m_curHeadIconParam);
    m_playerHeadItem->SetFrame(heads.GetHeadFrameParamById(m_headFrameConfig->HeadFrameID));
    m_playerHeadItem->SetIconActive(true);
  } else {
    // Only the chat frame is left here: the first branch took the case where all three are null.
    m_tfShowItemNode->SetActive(true);
    m_goTitleNode->SetActive(false);
    const PlayerHeadItemParam* entry = heads.GetChatFrameParamById(m_chatFrameConfig->ChatFrameID);
    if (m_playerHeadItem != nullptr && entry != nullptr) {
      m_playerHeadItem->SetChatFrame(entry);
      // A chat frame is shown without the head icon, unlike a head frame.
      m_playerHeadItem->SetIconActive(false);
    }
  }
}

// Relies on Init having checked that the goods row exists.
void HeadItemTipsUI::ShowGoods() {
  const auto& config = m_goodsInfo->ConfigData();
  const ResDef::GoodsConfig* goods = CurGoodCfg();
  const auto quality = static_cast<int32_t>(goods->Quality);
  m_textGoodUse->SetText(G::R(TextDefine::ID_LABEL_EQUIP_LEVEL, config ? config->WearMinLv() : 1u));
  m_textGoodType->SetText(G::R(TextDefine::ID_LABEL_EQUIP_PRO_TYPE, UICommonCfg::GetGoodTypeName(goods->ItemType)));
  m_textGoodQuality->SetText(G::R(TextDefine::ID_LABEL_EQUIP_PRO_QUALITY, UICommonCfg::GetEquipQualityName(quality)));
  m_textGoodName->SetText(goods->Name);
  m_textGoodName->SetColor(UICommonCfg::GetHasOutlineQualityColor(quality, true));
  // The outline component is optional, so a name without one just gets its text colour.
  if (auto* outline = m_textGoodName->GetNode().GetComponent<engine::ui::Outline>()) {
    outline->SetEffectColor(UICommonCfg::GetQualityOutLineColor(quality));
  }
  m_textGoodNum->SetText(std::to_string(CurrentPlayerHeldNum(m_goodsInfo->ItemID(), m_goodNum)));
  UICommonCfg::SetSprite(*m_imgMiddleBg, UICommonCfg::GetEquipTipQualityImgName(quality));
  if (m_selectEquipItem != nullptr) m_selectEquipItem->RefreshData(m_goodsInfo, true);
  m_textActiveWay->SetText(config ? config->Desc() : std::string());
}

std::string HeadItemTipsUI::ValueText(const ResDef::ResAttrImpactData& impact, const ResDef::AttrDataConfig* row) {
  // Any AddType but the absolute one is a percent. An absolute one becomes a percent if the row
  // sets IsShowPercent to 1; without a row, AddType alone decides.
  const bool percent = impact.AddType != kAbsoluteVal || (row != nullptr && row->IsShowPercent == 1);
  const double value = impact.Value;
  // A percent value of 0.05 is formatted from 5 and gets "+" and "%". The cast back to float
  // removes the tiny excess that 0.05f shows in double. A plain 12.7 gives "+12", and -3.5 gives
  // "-4", since floor rounds down and not towards zero.
  std::string text = percent ? EquipDesItem::PlainNumber(static_cast<float>(value * 100)) + "%"
                             : std::to_string(static_cast<int64_t>(std::floor(value)));
  return value > 0 ? "+" + text : text;
}

void HeadItemTipsUI::ShowProperty(std::span<const ResDef::ResAttrImpactData> impacts) {
  FillList(m_proList, impacts.size(), &m_vlayProperty->GetTransform(), m_itemPro, [&](EquipDesItem& line, size_t i) {
    const ResDef::ResAttrImpactData& impact = impacts[i];
    const bool shown = impact.DataType != 0 && impact.Value != 0;
    // Empty slots are hidden rather than left out, so line i still matches impacts[i]. The state
    // is set both ways because a line may have been hidden by an earlier fill.
    line.gameObject()->SetActive(shown);
    if (!shown) return;
    const auto* row = AttrDataConfigMgr::Instance().GetAttrDataConfigByAttrID(static_cast<int32_t>(impact.DataType));
    // An attribute without a row still shows its value, with an empty name.
    line.Init(row != nullptr ? row->AttrName : std::string(), ValueText(impact, row));
  });
}

}  // namespace LumoGame
