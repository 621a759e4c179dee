/*
 * Draws two pages for one pet over a shared base that remembers the pet by its id. Init and both
 * subscribed events end in RefreshData, which fetches m_info afresh and calls the page's ShowPet
 * only when the lookup succeeds, so the drawing steps dereference m_info without a check. The
 * buttons can be pressed while no pet is known and test m_info themselves. They only send a
 * request through ChongWuNetMgr and draw nothing; the page changes with the next event that
 * reaches RefreshData. ScriptGenerator must have bound the nodes before the first draw.
 */
#include "GameLogic/growth/pet/ChongWuLvUpUI.h"

#include <cstdio>
#include <string>

#include "Engine/scene/Node.h"
#include "Engine/scene/Transform.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/Text.h"
#include "GameLogic/combat/battle/level/BattleDisplayCfg.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/events/IActorLogicEvent.h"
#include "GameLogic/framework/events/IChongWuUI.h"
#include "GameLogic/framework/events/IWuXueUI.h"
#include "GameLogic/framework/player/ActorHelper.h"
#include "GameLogic/framework/player/ItemConfigMgr.h"
#include "GameLogic/framework/ui/UICommonCfg.h"
#include "GameLogic/framework/ui/effect/UIEffectHelper.h"
#include "GameLogic/growth/equipment/EquipItem.h"
#include "GameLogic/growth/pet/ChongWuDataMgr.h"
#include "GameLogic/growth/pet/ChongWuInfo.h"
#include "GameLogic/growth/pet/ChongWuInfoItem.h"
#include "GameLogic/growth/pet/ChongWuNetMgr.h"
#include "GameProto/res/Currency.h"
#include "GameProto/res/Pet.h"
#include "GameProto/res/Skill.h"

namespace LumoGame {

using ResDef::TextDefine;

namespace {

constexpr uint32_t kPetPageRedEffect = 8;
constexpr int32_t kPetPageGoodsKind = 1;  // BootyItemType::BOOTY_ITEM_TYPE_GOODS

// Puts the red point effect under the node and hides the node, so that ShowPet can switch the mark
// with SetActive alone. The node is hidden even when no effect could be made. It is a template so
// that both page classes can pass themselves as the owner that registers the effect.
template <class Self>
void PetPageRedPoint(Self& self, engine::Node* node) {
  if (auto* effect = UIEffectHelper::CreateUIEffectGoById(kPetPageRedEffect, &node->GetTransform())) {
    self.AddUIEffect(effect);
  }
  node->SetActive(false);
}

// A currency type without a row gives an empty icon name instead of a null dereference.
std::string PetCurrencyIcon(uint32_t type) {
  const ResDef::CurrencyTypeConfig* row = ItemConfigMgr::Instance().GetCurrencyTypeCfg(type);
  return row == nullptr ? std::string() : row->Icon;
}

// A skill's row in the skill table; a pet skill without one leaves its cell as it was.
const ResDef::SkillBaseConfg* PetSkillRow(uint32_t skillId) {
  return SkillConfigMgr::Instance().GetSkillBaseConfig(skillId);
}

uint32_t PetIdOf(const ChongWuInfo& info) { return info.PetID(); }

}  // namespace

// ---- ChongWuLvUpUI ----

// ---- a page of one pet

void ChongWuPetPage::RegisterEvent() {
  // Both events run the same full redraw, as either may change what the page shows.
  AddUIEvent(IChongWuUI_Event::ChongWuDatasUpdate, &ChongWuPetPage::RefreshData);
  AddUIEvent(IActorLogicEvent_Event::OnMainPlayerEquipChange, &ChongWuPetPage::RefreshData);
}

void ChongWuPetPage::Init(const ChongWuInfo* info) {
  // Only the id is kept, not the pointer passed in, because pet states are made anew by a whole
  // pet push; a null pet becomes id 0.
  m_petId = info == nullptr ? 0 : info->PetID();
  RefreshData();
}

void ChongWuPetPage::RefreshData() {
  // m_info is replaced even when the lookup fails, so no pointer to an earlier state stays behind.
  // In that case the page keeps its last drawing and the button handlers do nothing.
  m_info = ChongWuDataMgr::Instance().GetChongWuInfo(m_petId);
  if (m_info != nullptr) ShowPet();
}

void ChongWuLvUpUI::ScriptGenerator() {
  Bind(m_tfPetPropertyRoot, "m_tfPetPropertyRoot");
  Bind(m_itemPetProperty, "m_tfPetPropertyRoot/m_itemPetProperty");
  Bind(m_tfPlayerPropertyRoot, "m_tfPlayerPropertyRoot");
  Bind(m_itemPlayerProperty, "m_tfPlayerPropertyRoot/m_itemPlayerProperty");
  Bind(m_tfMaterialNode, "m_tfMaterialNode");
  Bind(m_itemChongWuInfo, "m_tfMaterialNode/m_itemChongWuInfo");
  Bind(m_goCost, "m_tfMaterialNode/m_goCost");
  Bind(m_textCostNum, "m_tfMaterialNode/m_goCost/m_textCostNum");
  Bind(m_goActive, "m_goActive");
  Bind(m_tfActiveRedNode, "m_goActive/m_btnActive/m_tfActiveRedNode");
  Bind(m_goLvUp, "m_goLvUp");
  Bind(m_tfLvUpRedNode, "m_goLvUp/m_btnLvUp/m_tfLvUpRedNode");
  Bind(m_textCurrencyNum, "m_goLvUp/m_textCurrencyNum");
  Bind(m_imgCurrency, "m_goLvUp/m_imgCurrency");
  Bind(m_goTips, "m_goTips");
  Bind(m_textTips, "m_goTips/m_textTips");
  Bind(m_tfskillContent, "m_tfskillContent");
  Bind(m_itemSkill, "m_tfskillContent/m_itemSkill");
  OnClick("m_goActive/m_btnActive", &ChongWuLvUpUI::OnClickActive);
  OnClick("m_goLvUp/m_btnLvUp", &ChongWuLvUpUI::OnClickLvUp);
  OnClick("m_btnPetArrTips", [] {
    // The event interface may have no one behind it, so the rule text is shown only when Get
    // answers.
    if (auto* ui = GameEvent::Get<IWuXueUI>()) ui->ShowRuleUI(G::R(TextDefine::ID_ChongWu_PetArr_Tips));
  });
  m_goTips->SetActive(false);
  // The three item nodes hidden here are the patterns AdjustIconNum receives for the attribute and
  // skill cells; left active they would show as extra, unfilled cells.
  m_itemPetProperty->SetActive(false);
  m_itemPlayerProperty->SetActive(false);
  m_itemSkill->SetActive(false);
  m_item = CreateWidget<ChongWuInfoItem>(m_itemChongWuInfo);
  // Built under m_goCost, so hiding that node in ShowCost hides the material cell together with
  // its count.
  m_rewardItem = CreateWidgetByType<EquipItem>(&m_goCost->GetTransform(), true);
  if (m_rewardItem != nullptr) m_rewardItem->transform()->SetSiblingIndex(0);
  PetPageRedPoint(*this, m_tfActiveRedNode);
  PetPageRedPoint(*this, m_tfLvUpRedNode);
}

void ChongWuLvUpUI::ShowPet() {
  ShowSkills();
  ShowAttrs();
  ShowCost();
  // Set on each draw, so a mark goes out again once the pet can no longer be activated or
  // levelled.
  m_tfActiveRedNode->SetActive(m_info->CheckCanActive());
  m_tfLvUpRedNode->SetActive(m_info->CheckCanLvUp());
}

void ChongWuLvUpUI::ShowSkills() {
  const auto& rows = m_info->SkillConfigs();
  // Cells are matched to rows by index, so the list must have rows.size() entries before the loop.
  AdjustIconNum(m_skillItemsList, rows.size(), &m_tfskillContent->GetTransform(), m_itemSkill);
  for (size_t i = 0; i < rows.size(); ++i) {
    const ResDef::SkillBaseConfg* skill = PetSkillRow(rows[i]->SkillID);
    if (skill == nullptr) continue;
    // A skill counts as open only on an active pet: one whose unlock condition is met still shows
    // as locked while the pet is not owned.
    m_skillItemsList[i]->SetData(skill, m_info->IsActive() && m_info->CheckSkillIsUnlock(rows[i]->SkillID));
  }
}

// The next level's entries pair with the current ones by their place in the row.
void ChongWuLvUpUI::ShowAttrs() {
  const ResDef::PetUpgradeConfig* now = m_info->GetCurLvUpgradeCfg();
  // Without a row for the current level there is nothing to compare, and the attribute cells stay
  // as they were.
  if (now == nullptr) return;
  const ResDef::PetUpgradeConfig* next = m_info->GetNextLvUpgradeCfg();
  const ResDef::PetUpQualityConfig* step = m_info->GetPetUpQualityConfig(m_info->QualityLevel());
  // Fills one attribute list; the pet's and the role's differ only in the arguments. It first
  // gathers the indexes of entries in use, as a DataType of 0 marks an empty slot, then makes one
  // cell for each. With data types 3, 0, 5 the shown indexes are 0 and 2, so two cells are made
  // and the second reads slot 2, not slot 1.
  auto fill = [&](std::vector<ChongWuPropertyValueItem*>& list, engine::Node* root, engine::Node* proto,
                  const auto& cur, const auto* nextList, float coefficient, bool pet) {
    std::vector<size_t> shown;
    for (size_t i = 0; i < cur.size(); ++i) {
      if (cur[i].DataType != 0) shown.push_back(i);
    }
    AdjustIconNum(list, shown.size(), &root->GetTransform(), proto);
    for (size_t j = 0; j < shown.size(); ++j) {
      const size_t i = shown[j];
      // The slot index i, not the cell index j, picks the next level's entry. Both rows must
      // therefore keep an attribute in the same slot, or a cell would pair two different
      // attributes. At the last level a null is passed instead.
      list[j]->Init(*m_info, &cur[i], nextList == nullptr ? nullptr : &(*nextList)[i], coefficient, pet);
    }
  };
  fill(m_petProList, m_tfPetPropertyRoot, m_itemPetProperty, now->PetAttr, next == nullptr ? nullptr : &next->PetAttr,
       step == nullptr ? 0.0f : step->PetAttrCoefficient, true);
  fill(m_playerProList, m_tfPlayerPropertyRoot, m_itemPlayerProperty, now->RoleAttr,
       next == nullptr ? nullptr : &next->RoleAttr, step == nullptr ? 0.0f : step->RoleAttrCoefficient, false);
}

// The cost shown is the next level's row, which is what levelling charges.
void ChongWuLvUpUI::ShowCost() {
  const ChongWuInfo& info = *m_info;
  // A pet still to own shows just the activation button and its material cell; the early return
  // keeps the levelling nodes hidden and avoids reading level rows.
  if (!info.IsActive()) {
    m_goLvUp->SetActive(false);
    m_goCost->SetActive(false);
    m_goTips->SetActive(false);
    m_goActive->SetActive(true);
    m_itemChongWuInfo->SetActive(true);
    if (m_item != nullptr) m_item->Init(m_info, 1, true, false, false, true);
    return;
  }
  // An active pet starts from the levelling layout, and the first two branches below hide the
  // parts that do not apply. Each node is set on every draw, since the page may come from the
  // activation layout.
  m_goActive->SetActive(false);
  m_itemChongWuInfo->SetActive(false);
  m_goCost->SetActive(true);
  m_goLvUp->SetActive(!info.IsLevelLimit());
  const ResDef::PetUpgradeConfig* next = info.GetNextLvUpgradeCfg();
  bool tips = false;
  // The level limit is tested before the missing next row, so a pet to which both apply gets the
  // limit's text.
  if (info.IsLevelLimit()) {
    m_goCost->SetActive(false);
    m_textTips->SetText(G::R(TextDefine::LabelId21180022));
    tips = true;
  } else if (next == nullptr) {
    m_goLvUp->SetActive(false);
    m_goCost->SetActive(false);
    m_textTips->SetText(G::R(TextDefine::LabelId21180021));
    tips = true;
  } else {
    const uint32_t itemId = next->CostItemID;
    if (m_rewardItem != nullptr) {
      m_rewardItem->RefreshDataByItemId(itemId, 0, kPetPageGoodsKind);
      // Bound anew on each draw because the material can change with the level; the id is captured
      // by value, so the click does not depend on the config row or on m_info.
      m_rewardItem->BindClickEvent([itemId](UILoopItemWidget&) { ChongWuItemTips(itemId); });
    }
    // Owned amount before needed amount: 12 in the bag against a cost of 5 reads "12/5".
    m_textCostNum->SetText(std::to_string(ActorHelper::GetItemNum(itemId)) + "/" + std::to_string(next->CostItemCnt));
    m_textCurrencyNum->SetText(std::to_string(next->CostCurrencyCnt));
    UICommonCfg::SetSprite(*m_imgCurrency, PetCurrencyIcon(next->CostCurrencyType));
  }
  // Reached only by active pets; the flag is true just for the two branches that set a text.
  m_goTips->SetActive(tips);
}

void ChongWuLvUpUI::OnClickActive() {
  if (m_info != nullptr) ChongWuNetMgr::Instance().PetActiveReq(PetIdOf(*m_info));
}

void ChongWuLvUpUI::OnClickLvUp() {
  if (m_info != nullptr) ChongWuNetMgr::Instance().PetUpgradeReq(PetIdOf(*m_info));
}

// ---- ChongWuLvQualityUI ----

void ChongWuLvQualityUI::ScriptGenerator() {
  Bind(m_tfSkillItemContent, "m_tfSkillItemContent");
  Bind(m_itemSkillInfo, "m_tfSkillItemContent/m_itemSkillInfo");
  Bind(m_textCurName, "m_textCurName");
  Bind(m_textNextName, "m_textNextName");
  Bind(m_textCurQuality, "m_textCurQuality");
  Bind(m_textNextQuality, "m_textNextQuality");
  Bind(m_imgCurQualityNode, "m_imgCurQualityNode");
  Bind(m_imgCurQualityIcon, "m_imgCurQualityNode/m_imgCurQualityIcon");
  Bind(m_imgNextQualityNode, "m_imgNextQualityNode");
  Bind(m_imgNextQualityIcon, "m_imgNextQualityNode/m_imgNextQualityIcon");
  Bind(m_tfMaterialNode, "m_tfMaterialNode");
  Bind(m_tfLvQualityRedNode, "m_tfMaterialNode/m_btnLvQuality/m_tfLvQualityRedNode");
  Bind(m_goQualityCurrency, "m_goQualityCurrency");
  Bind(m_imgQualityMaterialIcon, "m_goQualityCurrency/m_imgQualityMaterialIcon");
  Bind(m_textQualityMaterialCnt, "m_goQualityCurrency/m_textQualityMaterialCnt");
  Bind(m_goTips, "m_goTips");
  OnClick("m_tfMaterialNode/m_btnLvQuality", [this] {
    // The pet is read at the time of the click, so a redraw in between cannot leave an old id
    // here.
    if (m_info != nullptr) ChongWuNetMgr::Instance().PetUpQualityReq(PetIdOf(*m_info));
  });
  m_itemSkillInfo->SetActive(false);
  // The material and property widgets sit on nodes already in the layout, with no list to size,
  // and Require fetches those nodes here as they are not kept as members.
  m_item = CreateWidget<ChongWuInfoItem>(&Require("m_tfMaterialNode/m_itemMaterial"));
  m_playerProperty = CreateWidget<ChongWuPropertyValueItem>(&Require("m_itemPlayertProperty"));
  m_petProperty = CreateWidget<ChongWuPropertyValueItem>(&Require("m_itemPetProperty"));
  PetPageRedPoint(*this, m_tfLvQualityRedNode);
}

void ChongWuLvQualityUI::ShowPet() {
  ShowSteps();
  ShowCoefficients();
  ShowSkills();
  ShowCost();
  // Follows the same scheme as the level page: the mark is decided anew on each draw.
  m_tfLvQualityRedNode->SetActive(m_info->CheckCanLvQuality());
}

void ChongWuLvQualityUI::ShowSteps() {
  const ChongWuInfo& info = *m_info;
  const ResDef::PetBaseConfig* base = info.BaseConfig();
  const std::string name = base == nullptr ? std::string() : base->PetName;
  const std::string icon = base == nullptr ? std::string() : base->Icon;
  const auto quality = static_cast<int32_t>(info.Quality());
  const uint32_t step = info.QualityLevel();
  UICommonCfg::SetSprite(*m_imgCurQualityNode, UICommonCfg::GetItemQualityImgName(quality));
  UICommonCfg::SetSprite(*m_imgCurQualityIcon, icon);
  m_textCurName->SetText(UICommonCfg::GetColorDesc(name, quality));
  m_textCurQuality->SetText(UICommonCfg::GetColorDesc(info.GetPetQualityName(step), quality));
  // Steps are looked up by number, so a pet at step 3 asks for the row of step 4. A null row means
  // there is no further step, and the right-hand side is hidden and its texts cleared, lest an
  // earlier pet's next step stay visible.
  const ResDef::PetUpQualityConfig* next = info.GetPetUpQualityConfig(step + 1);
  m_imgNextQualityNode->GetNode().SetActive(next != nullptr);
  if (next == nullptr) {
    m_textNextName->SetText(std::string());
    m_textNextQuality->SetText(std::string());
    return;
  }
  // The colour and frame of the next side come from the next row's own quality, which need not
  // differ from the current one: a step may raise the step name alone.
  const auto nextQuality = static_cast<int32_t>(next->Quality);
  UICommonCfg::SetSprite(*m_imgNextQualityIcon, icon);
  UICommonCfg::SetSprite(*m_imgNextQualityNode, UICommonCfg::GetItemQualityImgName(nextQuality));
  m_textNextName->SetText(UICommonCfg::GetColorDesc(name, nextQuality));
  m_textNextQuality->SetText(UICommonCfg::GetColorDesc(info.GetPetQualityName(next->QualityLevel), nextQuality));
}

void ChongWuLvQualityUI::ShowCoefficients() {
  const ResDef::PetUpQualityConfig* now = m_info->GetPetUpQualityConfig(m_info->QualityLevel());
  // Without a row for the current step both property lines keep their last text.
  if (now == nullptr) return;
  const ResDef::PetUpQualityConfig* next = m_info->GetPetUpQualityConfig(m_info->QualityLevel() + 1);
  // Formats the gain as a difference in percentage points, not as a relative increase: from 0.25
  // to 0.30 gives "+5.00%". With no next step it answers an empty string before using nextValue,
  // so the 0 passed in that case is never shown as a loss.
  auto gain = [next](float cur, float nextValue) {
    if (next == nullptr) return std::string();
    char text[32];
    std::snprintf(text, sizeof(text), "+%.2f%%", (static_cast<double>(nextValue) - cur) * 100.0);
    return std::string(text);
  };
  // Ratios are scaled to percent before rounding: 0.25 is passed on as 25. The gain beside it is
  // not rounded this way but printed with two decimals.
  const std::string attack = G::R(TextDefine::LabelId21180081, ChongWuRoundToEven(now->UpAttackRatio * 100.0));
  const std::string role = G::R(TextDefine::LabelId21180082, ChongWuRoundToEven(now->RoleAttrCoefficient * 100.0));
  m_playerProperty->ShowString(role, gain(now->RoleAttrCoefficient, next == nullptr ? 0 : next->RoleAttrCoefficient));
  // The pet's line shows UpAttackRatio, while the level page scales the pet's attributes by
  // PetAttrCoefficient; the two are separate columns of the same row.
  m_petProperty->ShowString(attack, gain(now->UpAttackRatio, next == nullptr ? 0 : next->UpAttackRatio));
}

void ChongWuLvQualityUI::ShowSkills() {
  const auto& rows = m_info->SkillConfigs();
  AdjustIconNum(m_skillItemsList, rows.size(), &m_tfSkillItemContent->GetTransform(), m_itemSkillInfo);
  for (size_t i = 0; i < rows.size(); ++i) {
    const uint32_t skillId = rows[i]->SkillID;
    const ResDef::SkillBaseConfg* skill = PetSkillRow(skillId);
    if (skill == nullptr) continue;
    std::string extra;
    // Only a locked skill gets the extra line, and every skill of a pet not yet owned counts as
    // locked. The text is built from the inside out: grade name, label around it, the grade's
    // colour, then the outer label.
    if (!m_info->IsActive() || !m_info->CheckSkillIsUnlock(skillId)) {
      const auto grade = static_cast<int32_t>(m_info->GetSkillUnlockQuality(skillId));
      const std::string gradeName = G::R(TextDefine::LabelId21180079, UICommonCfg::GetEquipQualityName(grade));
      extra = G::R(TextDefine::LabelId21180080, UICommonCfg::GetColorDesc(gradeName, grade));
    }
    // An open skill passes an empty extra, which replaces a lock line the reused cell may have
    // been given on an earlier draw.
    m_skillItemsList[i]->SetData(skill, false, extra);
  }
}

void ChongWuLvQualityUI::ShowCost() {
  if (m_item != nullptr) m_item->Init(m_info, 1, true, false, false, true);
  // The price of a step stands in the row of the step the pet is on, whereas the level page reads
  // its cost from the next level's row.
  const ResDef::PetUpQualityConfig* now = m_info->GetPetUpQualityConfig(m_info->QualityLevel());
  m_goQualityCurrency->SetActive(now != nullptr);
  m_tfMaterialNode->SetActive(now != nullptr);
  m_goTips->SetActive(now == nullptr);
  if (now == nullptr) return;
  UICommonCfg::SetSprite(*m_imgQualityMaterialIcon, PetCurrencyIcon(now->CostCurrencyType));
  m_textQualityMaterialCnt->SetText(std::to_string(now->CostCurrencyCnt));
}

}  // namespace LumoGame
