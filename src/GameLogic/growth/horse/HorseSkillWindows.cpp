/*
 * Drives three mount skill windows: choosing a book to learn a skill from, upgrading a learnt
 * skill and showing the result of a compose. Each is filled by following an id through the config
 * tables. The chooser and the upgrade page send their request and dismiss themselves at once,
 * without waiting for the reply. The chooser's rows are drawn from m_dataCache, which InitData
 * fills before it gives the list its count.
 */
#include "GameLogic/growth/horse/HorseSkillWindows.h"

#include "Engine/scene/Node.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/LoopListView.h"
#include "Engine/ui/Text.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/events/IHorseUI.h"
#include "GameLogic/framework/player/ActorHelper.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/GoodsInfo.h"
#include "GameLogic/framework/player/ItemConfigMgr.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/framework/player/PlayerEquipData.h"
#include "GameLogic/framework/ui/UICommonCfg.h"
#include "GameLogic/framework/ui/widget/reward/RewardItemNew.h"
#include "GameLogic/growth/horse/HorseCfgMgr.h"
#include "GameLogic/growth/horse/HorseNetMsgMgr.h"

namespace LumoGame {

using ResDef::TextDefine;

namespace {

// Bridges the unsigned currency type of the config rows to the signed id the icon lookup takes.
std::string CurrencyIcon(uint32_t type) { return UICommonCfg::GetCurrencyIconName(static_cast<int32_t>(type)); }

}  // namespace

// ---- HorseSkillSelectItemUIItem ----

void HorseSkillSelectItemUIItem::ScriptGenerator() {
  Bind(m_textName, "m_textName");
  Bind(m_imgCost, "CostInfo/CostImg/m_imgCost");
  Bind(m_textCostNum, "CostInfo/m_textCostNum");
  OnClick("m_btnSelect", &HorseSkillSelectItemUIItem::OnSelect);
  m_icon = CreateWidgetByType<RewardItemNew>(&Require("m_rectIcon").GetTransform());
  m_attrs.Make(*this, Require("m_rectAttr"), Require("TemplateAttrItem/m_itemAttr"));
}

void HorseSkillSelectItemUIItem::UpdateItem(const GoodsInfo& goods) {
  HorseCfgMgr& cfg = HorseCfgMgr::Instance();
  m_itemID = goods.ItemID();
  // The row lists a book, but learning is requested by skill id, so the id is resolved here and
  // kept for OnSelect.
  m_skillID = cfg.GetSkillIDByBook(m_itemID);
  m_icon->InitItem(static_cast<int32_t>(m_itemID), static_cast<int32_t>(goods.ItemNum()));
  const auto* item = ItemConfigMgr::Instance().GetGoodsConfig(static_cast<int32_t>(m_itemID));
  m_textName->SetText(item == nullptr ? std::string() : item->Name);
  if (const ResDef::HorseSkillConfig* skill = cfg.GetHorseSkillConfig(m_skillID)) {
    m_attrs.Show(skill->AttrList);
    UICommonCfg::SetSprite(*m_imgCost, CurrencyIcon(skill->ConsumeMoneyType));
    m_textCostNum->SetText(std::to_string(skill->ConsumeMoneyNum));
  }
}

// The server checks the currency, the slots and the group; the chooser sends as it is.
void HorseSkillSelectItemUIItem::OnSelect() {
  HorseNetMsgMgr::Instance().HorseSkillActiveReq(m_skillID);
  // Asks for the chooser to be hidden through the UI event, because a row has no direct hold on
  // its window.
  if (auto* ui = GameEvent::Get<IHorseUI>()) ui->ShowSelectHorseSkillUI(false);
}

// ---- HorseSkillSelectItemUI ----

void HorseSkillSelectItemUI::ScriptGenerator() {
  Bind(m_itemSelectSkill, "m_itemSelectSkill");
  Bind(m_nilTips, "goBg/NilTips");
  OnClick("topNode/m_btnClose", &HorseSkillSelectItemUI::Close);
  m_itemSelectSkill->SetActive(false);
  m_loopListViewWidget = CreateWidget<HorseSkillSelectList>(&Require("m_goScrollRect"));
  m_loopListViewWidget->LoopRectView()->InitListView(0, {this, &HorseSkillSelectItemUI::OnGetItemByIndex});
}

void HorseSkillSelectItemUI::InitData() {
  m_dataCache = HorseSys::GetAllHorseSkillItemInfos(false);
  // The notice for an empty list shows exactly when no skill item was found.
  m_nilTips->SetActive(m_dataCache.empty());
  engine::ui::LoopListView* view = m_loopListViewWidget->LoopRectView();
  view->SetListItemCount(static_cast<int>(m_dataCache.size()), true);
  // A new set of books can have the same count as the old one, so the visible rows are refilled
  // explicitly.
  view->RefreshAllShownItem();
}

engine::Node* HorseSkillSelectItemUI::OnGetItemByIndex(engine::ui::LoopListView&, int index) {
  if (index < 0 || static_cast<size_t>(index) >= m_dataCache.size()) return nullptr;
  HorseSkillSelectItemUIItem* item = m_loopListViewWidget->CreateItem(*m_itemSelectSkill);
  if (item == nullptr) return nullptr;
  // The qualification is needed: this class's own UpdateItem, which takes a GoodsInfo, hides the
  // base overload that takes the index.
  item->UILoopItemWidget::UpdateItem(index);
  item->UpdateItem(*m_dataCache[static_cast<size_t>(index)]);
  // The list works with scene nodes, so the widget hands back its own node and not itself.
  return item->gameObject();
}

// ---- HorseSkillUpLevelPage ----

void HorseSkillUpLevelPage::ScriptGenerator() {
  Bind(m_textName, "topInfo/m_textName");
  Bind(m_textNum, "topInfo/m_textNum");
  Bind(m_imgPriceIcon, "CostPrice/m_imgPriceIcon");
  Bind(m_textPriceNum, "CostPrice/m_textPriceNum");
  OnClick("m_btnClose", &HorseSkillUpLevelPage::Close);
  OnClick("m_btnUplevel", &HorseSkillUpLevelPage::OnUpLevel);
  m_icon = CreateWidgetByType<RewardItemNew>(&Require("m_rectIcon").GetTransform());
  m_icon->SetItemScale(RewardItemScaleType::Small);
}

void HorseSkillUpLevelPage::UpdatePage(uint32_t skillGid) {
  // Two ids are in play: the instance id is kept for the upgrade request, while the config row is
  // found by the skill id looked up from it.
  m_skillGid = skillGid;
  const uint32_t skillId = HorseSys::Instance().GetDataMgr().GetSkillID(skillGid);
  const ResDef::HorseSkillUpgradeConfig* row = HorseCfgMgr::Instance().GetHorseSkillUpgradeConfig(skillId);
  if (row == nullptr) return;
  m_icon->InitItem(static_cast<int32_t>(row->ConsumeItemID), static_cast<int32_t>(row->ConsumeItemNum));
  const auto* item = ItemConfigMgr::Instance().GetGoodsConfig(static_cast<int32_t>(row->ConsumeItemID));
  if (item == nullptr) return;
  m_textName->SetText(item->Name);
  // Shows held against needed, so 3 held for a cost of 5 reads "3/5". This is display only:
  // OnUpLevel sends its request whatever the numbers say.
  m_textNum->SetText(G::R("{0}/{1}", ActorHelper::GetItemNum(row->ConsumeItemID), row->ConsumeItemNum));
  UICommonCfg::SetSprite(*m_imgPriceIcon, CurrencyIcon(row->ConsumeMoneyType));
  m_textPriceNum->SetText(std::to_string(row->ConsumeMoneyNum));
}

void HorseSkillUpLevelPage::OnUpLevel() {
  HorseNetMsgMgr::Instance().HorseSkillUpgradeReq(m_skillGid);
  // Closing here means the page does not show the new level itself; reopening it through
  // UpdatePage reads the skill id again.
  Close();
}

// ---- HorseSkillCompoundResultUI ----

void HorseSkillCompoundResultUI::ScriptGenerator() {
  Bind(m_textSkillName, "m_textSkillName");
  Bind(m_textSkillQuality, "m_textSkillQuality");
  Bind(m_titleText, "Image/TitleText");
  OnClick("m_btnMask", &HorseSkillCompoundResultUI::Close);
  m_icon = CreateWidgetByType<RewardItemNew>(&Require("m_rectIcon").GetTransform());
  m_attrs.Make(*this, Require("m_vlayProperty"), Require("m_vlayProperty/m_itemAttr"));
}

void HorseSkillCompoundResultUI::InitUI(bool isSuccess, uint32_t itemID) {
  // Only a failure rewrites the title; a success leaves the text as it stands.
  if (!isSuccess) m_titleText->SetText(G::R(TextDefine::ID_LABEL_PET_COMPOUND_FAIL));
  HorseCfgMgr& cfg = HorseCfgMgr::Instance();
  // The icon is set before the skill lookup, so the item still appears when no skill config
  // belongs to it.
  m_icon->InitItem(static_cast<int32_t>(itemID), 1);
  // Two lookups are chained here: the item id gives a skill id, and that gives the config row.
  const ResDef::HorseSkillConfig* skill = cfg.GetHorseSkillConfig(cfg.GetSkillIDByBook(itemID));
  if (skill == nullptr) return;
  const auto quality = static_cast<int32_t>(skill->Quality);
  // The skill's quality picks the colour for both its name and the quality label, which keeps the
  // two lines matching.
  m_textSkillName->SetText(UICommonCfg::GetColorDesc(skill->SkillName, quality));
  m_textSkillQuality->SetText(UICommonCfg::GetColorDesc(UICommonCfg::GetEquipQualityName(quality), quality));
  m_attrs.Show(skill->AttrList);
}

}  // namespace LumoGame
