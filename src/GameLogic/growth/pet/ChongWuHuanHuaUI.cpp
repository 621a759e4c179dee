/*
 * Shows a pet's skins as a scrolling strip, with the bonuses, cost and buttons of the skin under
 * the cursor. m_currentPage is that cursor: ScrollToPage moves it, asks the window for a preview
 * by event, and refills the parts below the strip. OnUpdate then glides the strip toward the
 * cursor and scales the entries by their distance from the middle. Clicks on activate, wear and
 * star-up only send requests; the page changes when the resulting events arrive. The entries speak
 * to the page through events as well, by index for a tap and by a general refresh when the worn
 * mark changes.
 */
#include "GameLogic/growth/pet/ChongWuHuanHuaUI.h"

#include <algorithm>
#include <string>

#include "Engine/core/Time.h"
#include "Engine/scene/Node.h"
#include "Engine/scene/Transform.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/RectTransform.h"
#include "Engine/ui/ScrollRect.h"
#include "Engine/ui/Text.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/events/IActorLogicEvent.h"
#include "GameLogic/framework/events/IChongWuUI.h"
#include "GameLogic/framework/player/ActorHelper.h"
#include "GameLogic/framework/player/ItemConfigMgr.h"
#include "GameLogic/framework/ui/UICommonCfg.h"
#include "GameLogic/framework/ui/effect/UIEffectHelper.h"
#include "GameLogic/growth/equipment/AttrHelper.h"
#include "GameLogic/growth/pet/ChongWuConfigMgr.h"
#include "GameLogic/growth/pet/ChongWuDataMgr.h"
#include "GameLogic/growth/pet/ChongWuInfo.h"
#include "GameLogic/growth/pet/ChongWuInfoItem.h"
#include "GameLogic/growth/pet/ChongWuNetMgr.h"
#include "GameProto/res/Goods.h"
#include "GameProto/res/Pet.h"

namespace LumoGame {

using ResDef::TextDefine;

namespace {

constexpr uint32_t kHuanHuaRedEffect = 8;
constexpr float kHuanHuaStripHeight = 242;
// Equals 1 - 0.2, the lower end of the blend in SetUpdateScaleFrame, so an entry does not jump in
// size when it leaves the middle pair.
constexpr float kHuanHuaSmallScale = 0.8f;

// Returns null when the pet has no state; callers test for it at each use.
const ChongWuInfo* HuanHuaPet(uint32_t petId) { return ChongWuDataMgr::Instance().GetChongWuInfo(petId); }

float HuanHuaClamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

void HuanHuaSetScale(engine::Node& node, float scale) {
  node.GetTransform().SetLocalScale(engine::Vec3(scale, scale, scale));
}

// World space lets entries be compared with the scroll view, although they hang under the moving
// content.
float HuanHuaWorldX(engine::Node& node) { return engine::ui::RectTransform::Of(node).WorldRect().Center().x; }

}  // namespace

// ---- HuanHuaItem ----

void HuanHuaItem::ScriptGenerator() {
  Bind(m_imgQualityBg, "m_imgQualityBg");
  Bind(m_imgHuanHuaModelNode, "m_imgHuanHuaModelNode");
  Bind(m_textName, "m_textName");
  Bind(m_goIsWear, "m_goIsWear");
  Bind(m_tfRedNode, "m_tfRedNode");
  Bind(m_imgHuanHuaStarUpBg, "m_imgHuanHuaStarUpBg");
  Bind(m_textStarLv, "m_imgHuanHuaStarUpBg/m_textStarLv");
  OnClick("m_imgQualityBg", [this] {
    // m_index is read at the time of the click, so an entry that was filled again sends its
    // present place.
    if (auto* ui = GameEvent::Get<IChongWuUI>()) ui->ScrollToPageByIndex(m_index);
  });
  m_goIsWear->SetActive(false);
  if (auto* effect = UIEffectHelper::CreateUIEffectGoById(kHuanHuaRedEffect, &m_tfRedNode->GetTransform())) {
    AddUIEffect(effect);
  }
  m_tfRedNode->SetActive(false);
}

void HuanHuaItem::RegisterEvent() { AddUIEvent(IChongWuUI_Event::PetWearSucess, &HuanHuaItem::UpdateState); }

const ChongWuInfo* HuanHuaItem::Info() const { return HuanHuaPet(m_petId); }

void HuanHuaItem::RefreshData(uint32_t petId, const ResDef::PetHuanHuaConfig* row, int32_t index) {
  // Set before anything else because Info() finds the pet by it, and the steps below call Info().
  m_petId = petId;
  if (row == nullptr) return;
  m_config = row;
  m_index = index;
  m_textName->SetText(row->HuanHuaName);
  UICommonCfg::SetSprite(*m_imgQualityBg, UICommonCfg::GetPetQualityImgName(static_cast<int32_t>(row->HuanHuaQuality)));
  UICommonCfg::SetSprite(*m_imgHuanHuaModelNode, row->Icon);
  const ChongWuInfo* info = Info();
  // The worn mark is first derived from the model the pet now has; later changes come through
  // UpdateState, which compares skin IDs.
  m_goIsWear->SetActive(info != nullptr && info->ModelId() == row->ModelID);
  RefreshHuanHuaStarUp();
  RefreshRedData();
}

void HuanHuaItem::RefreshHuanHuaStarUp() {
  const ChongWuInfo* info = Info();
  // The star shows for owned skins only; for the others the block is hidden and its text left
  // alone.
  const bool owned = info != nullptr && m_config != nullptr && info->CheckIsActiveHuanHua(m_config->HuanHuaID);
  m_imgHuanHuaStarUpBg->SetActive(owned);
  if (owned) m_textStarLv->SetText(std::to_string(info->GetHuanHuaStarLv(m_config->HuanHuaID)));
}

void HuanHuaItem::RefreshRedData() {
  const ChongWuInfo* info = Info();
  if (info == nullptr || m_config == nullptr) return;
  const uint32_t skin = m_config->HuanHuaID;
  // A skin of a pet the role does not own never lights, whatever items are held.
  m_tfRedNode->SetActive(info->IsActive() && (info->CheckCanHuanHua(skin) || info->CheckCanUpStarLv(skin, false)));
}

// Each entry hears the same event, so the entry of the worn skin lights its mark and the others
// put theirs out in the same round. An ID that matches no entry clears them all.
void HuanHuaItem::UpdateState(uint32_t huanHuaId) {
  if (m_config != nullptr) SetWearState(huanHuaId == m_config->HuanHuaID);
}

void HuanHuaItem::SetWearState(bool worn) {
  // The mark changes before the event goes out, since the page reads IsWear for the text of its
  // wear button.
  m_goIsWear->SetActive(worn);
  if (auto* ui = GameEvent::Get<IChongWuUI>()) ui->UpdateHuanHuaUI();
}

// The mark's own active flag is the state; nothing else has to be kept in step with it.
bool HuanHuaItem::IsWear() const { return m_goIsWear->ActiveSelf(); }

// ---- ChongWuHuanHuaPropertyValueItem ----

void ChongWuHuanHuaPropertyValueItem::ScriptGenerator() {
  Bind(m_textCurValue, "m_textCurValue");
  Bind(m_textNextValue, "m_textNextValue");
}

void ChongWuHuanHuaPropertyValueItem::Init(const ResDef::ResAttrImpactData* attr, bool isPetAttr) {
  // Cleared first because entries are used again for other bonuses. A null bonus then leaves the
  // current value's text as it was.
  m_textNextValue->SetText(std::string());
  if (attr == nullptr) return;
  // If there is no display info, name and value are empty and only the label remains.
  const auto display = AttrHelper::GetAttrDisplayInfo(attr);
  const std::string name = display ? display->attrName : std::string();
  const std::string value = display ? display->strVal : std::string();
  m_textCurValue->SetText(G::R(isPetAttr ? TextDefine::LabelId21180073 : TextDefine::LabelId21180074) + name +
                          ":  <color=#258952>" + value + "</color>");
}

// ---- ChongWuHuanHuaUI ----

void ChongWuHuanHuaUI::ScriptGenerator() {
  Bind(m_scrollView, "m_goScrollView");
  Bind(m_tfHuanHuaRoot, "m_goScrollView/m_tfHuanHuaRoot");
  Bind(m_itemHuanHua, "m_itemHuanHua");
  Bind(m_goAddProperty, "m_goAddProperty");
  Bind(m_tfPetPropertyRoot, "m_goAddProperty/m_tfPetPropertyRoot");
  Bind(m_itemAddProperty, "m_itemAddProperty");
  Bind(m_goWear, "m_goWear");
  Bind(m_textWear, "m_goWear/m_btnWear/m_textWear");
  Bind(m_goActive, "m_goActive");
  Bind(m_imgCurrency, "m_goActive/costRow/m_imgCurrency");
  Bind(m_textCurrencyNum, "m_goActive/costRow/m_textCurrencyNum");
  Bind(m_goStarUp, "m_goStarUp");
  Bind(m_imgStarUpCurrency, "m_goStarUp/costRow/m_imgStarUpCurrency");
  Bind(m_textStarUpCurrencyNum, "m_goStarUp/costRow/m_textStarUpCurrencyNum");
  Bind(m_imgStarUpItem, "m_goStarUp/costRow/m_imgStarUpItem");
  Bind(m_textStarUpItemNum, "m_goStarUp/costRow/m_textStarUpItemNum");
  Bind(m_textStarUpMax, "m_textStarUpMax");
  Bind(m_goNoneTips, "m_goNoneTips");
  Bind(m_goHuanHuaDetailedInfo, "m_goHuanHuaDetailedInfo");
  Bind(m_textStarLv, "m_goHuanHuaDetailedInfo/m_textStarLv");
  OnClick("m_goActive/m_btnAtive", &ChongWuHuanHuaUI::OnClickActive);
  OnClick("m_goActive/costRow/m_imgCurrency", [this] {
    // m_huanhuaCfg stays null until SetPropertyInfo has found a skin, so a tap before that shows
    // no tip.
    if (m_huanhuaCfg != nullptr) ChongWuItemTips(m_huanhuaCfg->CostItemID);
  });
  OnClick("m_goWear/m_btnWear", &ChongWuHuanHuaUI::OnClickWear);
  OnClick("m_goStarUp/m_btnStarUp", &ChongWuHuanHuaUI::OnClickStarUp);
  OnClick("m_btnLeftArraw", [this] { OnClickArrow(-1); });
  OnClick("m_btnRightArraw", [this] { OnClickArrow(1); });
  // These two nodes are the patterns that AdjustIconNum is given for the skin entries and the
  // bonus lines, so they are hidden themselves.
  m_itemHuanHua->SetActive(false);
  m_itemAddProperty->SetActive(false);
}

// A pet push refreshes only the buttons and the star here, while an equipment change refills the
// whole page, because the item counts and red points may differ.
void ChongWuHuanHuaUI::RegisterEvent() {
  AddUIEvent(IChongWuUI_Event::ChongWuDatasUpdate, &ChongWuHuanHuaUI::SetActiveHuanHuaInfo);
  AddUIEvent(IChongWuUI_Event::ScrollToPageByIndex, &ChongWuHuanHuaUI::ScrollToPage);
  AddUIEvent(IChongWuUI_Event::UpdateHuanHuaUI, &ChongWuHuanHuaUI::RefreshHuanHuaUI);
  AddUIEvent(IActorLogicEvent_Event::OnMainPlayerEquipChange, &ChongWuHuanHuaUI::RefreshData);
}

// A whole pet push makes the pet states anew: the page looks its pet up at each use.
const ChongWuInfo* ChongWuHuanHuaUI::Info() const { return HuanHuaPet(m_petId); }

void ChongWuHuanHuaUI::Init(const ChongWuInfo* info) {
  if (info == nullptr) return;
  // The ID is kept instead of the pointer passed in, which a whole push would leave without its
  // state.
  m_petId = info->PetID();
  m_configs = info->HuanHuaConfig();
  if (m_configs != nullptr && !m_configs->empty()) {
    m_goNoneTips->SetActive(false);
    RefreshData();
    return;
  }
  // A missing list and an empty one are treated alike.
  ShowNoSkins();
}

// Hides each block by itself. Init takes the tip away again for a pet with skins, and
// SetActiveHuanHuaInfo brings back the blocks that apply.
void ChongWuHuanHuaUI::ShowNoSkins() {
  for (engine::Node* node : {m_goActive, m_goStarUp, m_goWear, m_goAddProperty, m_goHuanHuaDetailedInfo}) {
    node->SetActive(false);
  }
  m_textStarUpMax->SetActive(false);
  m_goNoneTips->SetActive(true);
}

void ChongWuHuanHuaUI::RefreshData() {
  if (m_configs == nullptr || m_configs->empty() || Info() == nullptr) return;
  // The order matters: SetInfo creates the entries and places the cursor, SetPropertyInfo takes
  // the skin's row from the entry at the cursor into m_huanhuaCfg, and SetMaterialInfo reads the
  // cost from that row.
  SetInfo();
  SetPropertyInfo();
  SetMaterialInfo();
  SetActiveHuanHuaInfo();
}

// The strip is laid out once; later calls fill its entries again and keep the cursor.
void ChongWuHuanHuaUI::SetInfo() {
  const auto& rows = *m_configs;
  if (m_InitCompeleted) {
    // Bounded by both lengths, because this branch does not change the number of entries made by
    // the first call.
    for (size_t i = 0; i < m_itemsList.size() && i < rows.size(); ++i) {
      m_itemsList[i]->SetData(m_petId);
      m_itemsList[i]->RefreshRedData();
      m_itemsList[i]->RefreshData(m_petId, rows[i], static_cast<int32_t>(i));
    }
    return;
  }
  AdjustIconNum(m_itemsList, rows.size(), &m_tfHuanHuaRoot->GetTransform(), m_itemHuanHua);
  for (size_t i = 0; i < rows.size(); ++i) {
    m_itemsList[i]->RefreshData(m_petId, rows[i], static_cast<int32_t>(i));
    // RefreshData has just set the worn mark, so the cursor starts on the worn skin. With none
    // worn it keeps its value.
    if (m_itemsList[i]->IsWear()) m_currentPage = static_cast<int32_t>(i);
  }
  LayOutStrip();
  m_InitCompeleted = true;
  // Must follow LayOutStrip, which fills the scroll targets. This call also starts the first glide
  // and asks for the first preview.
  ScrollToPage(m_currentPage);
}

// The content is one page wider than the strip on each side, so that the first and the last entry can stand in
// the middle; page i is at i / (n - 1) of the scroll.
void ChongWuHuanHuaUI::LayOutStrip() {
  const size_t n = m_itemsList.size();
  auto& content = engine::ui::RectTransform::Of(*m_tfHuanHuaRoot);
  // Four entries give a content six pages wide.
  content.SetSizeDelta({static_cast<float>(n) * kPageWidth + 2 * kPageWidth, kHuanHuaStripHeight});
  // Positions count from the content's centre. With three entries the shift of one page puts them
  // at minus one page, 0 and plus one page; a single entry stands at 0.
  const float shift = n == 1 ? 0.0f : (n == 2 ? -96.0f : -kPageWidth);
  for (size_t i = 0; i < n; ++i) {
    auto& rect = engine::ui::RectTransform::Of(*m_itemsList[i]->gameObject());
    rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect.SetPivot({0.5f, 0.5f});
    rect.SetAnchoredPosition({static_cast<float>(i) * kPageWidth + shift, -4});
  }
  content.SetAnchoredPosition({0, 0});
  m_pages.assign(n, 0.0f);
  // Three entries get the targets 0, 0.5 and 1. A single entry keeps 0, and the n > 1 test keeps
  // the division from having a zero divisor.
  for (size_t i = 0; n > 1 && i < n; ++i) m_pages[i] = static_cast<float>(i) / static_cast<float>(n - 1);
}

void ChongWuHuanHuaUI::ScrollToPage(int32_t page) {
  // The index may come from an event, so one outside the strip is ignored and the cursor stays
  // valid.
  if (page < 0 || page >= static_cast<int32_t>(m_itemsList.size())) return;
  m_isMoving = true;
  // Moved before the refills below, which all read the skin at the cursor.
  m_currentPage = page;
  if (const ResDef::PetHuanHuaConfig* row = m_itemsList[static_cast<size_t>(page)]->Config()) {
    if (auto* ui = GameEvent::Get<IChongWuUI>()) ui->UpdatePreviewModel(row->ModelID);
  }
  m_timer = 0;
  // The glide starts from where the strip stands now, so choosing another entry in mid-glide turns
  // it without a jump.
  startMovePos = m_scrollView->HorizontalNormalizedPosition();
  SetPropertyInfo();
  SetMaterialInfo();
  SetActiveHuanHuaInfo();
}

void ChongWuHuanHuaUI::OnUpdate() {
  // Before the strip is laid out there are no entries to scale and no targets to move to.
  if (!m_InitCompeleted) return;
  // Scaling comes first, so the sizes follow the position the strip had before this frame's step.
  SetUpdateScaleFrame();
  ListenerMove();
}

void ChongWuHuanHuaUI::ListenerMove() {
  if (!m_isMoving || m_currentPage >= static_cast<int32_t>(m_pages.size())) return;
  // The timer counts in shares of the glide, not in seconds: it reaches 1 after kMoveTime has
  // passed.
  m_timer += engine::Time::DeltaTime() * (1.0f / kMoveTime);
  // Clamped so that a long frame ends exactly on the target instead of beyond it. From 0 to a
  // target of 0.5, a timer of 0.5 puts the strip at 0.25.
  const float t = HuanHuaClamp01(m_timer);
  const float target = m_pages[static_cast<size_t>(m_currentPage)];
  m_scrollView->SetHorizontalNormalizedPosition(startMovePos + (target - startMovePos) * t);
  // Once the glide is over the position is no longer written, which leaves the strip free to be
  // dragged.
  if (m_timer >= 1) m_isMoving = false;
}

// The two entries on either side of the strip's middle share the large scale by how near each stands to it; the
// others stand small.
void ChongWuHuanHuaUI::SetUpdateScaleFrame() {
  const size_t n = m_itemsList.size();
  if (n < 1) return;
  const float middle = engine::ui::RectTransform::Of(m_scrollView->GetNode()).WorldRect().Center().x;
  std::vector<float> x;
  for (HuanHuaItem* item : m_itemsList) x.push_back(HuanHuaWorldX(*item->gameObject()));
  for (size_t i = 0; i < n; ++i) {
    // The entries stand from left to right in list order, so the last match is the nearest one at
    // or left of the middle, and the search below finds the nearest one to its right.
    if (x[i] <= middle) m_lasItem = static_cast<int32_t>(i);
  }
  const auto next = std::find_if(x.begin(), x.end(), [middle](float at) { return at > middle; });
  if (next != x.end()) m_nextItem = static_cast<int32_t>(next - x.begin());
  // One entry on both sides would make the divisor below zero.
  if (m_lasItem == m_nextItem) return;
  const auto last = static_cast<size_t>(m_lasItem);
  const auto after = static_cast<size_t>(m_nextItem);
  // The share of the way from the left entry to the right one. With them at 100 and 300 and the
  // middle at 150, t is 0.25, so the left gets 0.95 and the right 0.85.
  const float t = (middle - x[last]) / (x[after] - x[last]);
  HuanHuaSetScale(*m_itemsList[last]->gameObject(), 1 - 0.2f * HuanHuaClamp01(t));
  HuanHuaSetScale(*m_itemsList[after]->gameObject(), 1 - 0.2f * HuanHuaClamp01(1 - t));
  for (size_t i = 0; i < n; ++i) {
    // With one or two entries the cursor decides instead: the entry not under it is made small
    // even if the blend above has just sized it, and the entry under it keeps its blended size.
    const bool large = n < 3 ? static_cast<int32_t>(i) == m_currentPage : (i == last || i == after);
    if (!large) HuanHuaSetScale(*m_itemsList[i]->gameObject(), kHuanHuaSmallScale);
  }
}

// The bonuses of the skin at its star: the row at the list position of the star, none past the list.
void ChongWuHuanHuaUI::SetPropertyInfo() {
  if (m_configs == nullptr || m_itemsList.empty()) return;
  const ChongWuInfo* info = Info();
  const ResDef::PetHuanHuaConfig* current = m_itemsList[static_cast<size_t>(m_currentPage)]->Config();
  if (info == nullptr || current == nullptr) return;
  // The cost, activate and wear code work on this row, so it has to follow the cursor before any
  // of them runs.
  m_huanhuaCfg = current;
  const auto* stars = ChongWuConfigMgr::Instance().GetPetHuanHuaUpStarConfigs(current->HuanHuaID);
  const int32_t star = info->GetHuanHuaStarLv(current->HuanHuaID);
  // Star 2 takes the third row. A star equal to the length of the list, or a negative one, gives
  // no row.
  const ResDef::PetHuanHuaUpStarConfig* row = stars == nullptr || star < 0 || static_cast<size_t>(star) >= stars->size()
                                                  ? nullptr
                                                  : (*stars)[static_cast<size_t>(star)];
  std::vector<const ResDef::ResAttrImpactData*> pet;
  std::vector<const ResDef::ResAttrImpactData*> role;
  if (row != nullptr) {
    for (const auto& attr : row->PetAttr) {
      // Slots with data type 0 are left out, so the number of lines matches the bonuses that are
      // set.
      if (attr.DataType != 0) pet.push_back(&attr);
    }
    for (const auto& attr : row->RoleAttr) {
      if (attr.DataType != 0) role.push_back(&attr);
    }
  }
  // Run even when there is no row: both lists then shrink to zero lines, and the bonuses of the
  // skin shown before do not linger.
  AdjustIconNum(m_petProList, pet.size(), &m_tfPetPropertyRoot->GetTransform(), m_itemAddProperty);
  AdjustIconNum(m_roleProList, role.size(), &m_tfPetPropertyRoot->GetTransform(), m_itemAddProperty);
  for (size_t i = 0; i < pet.size(); ++i) m_petProList[i]->Init(pet[i], true);
  for (size_t i = 0; i < role.size(); ++i) m_roleProList[i]->Init(role[i], false);
}

void ChongWuHuanHuaUI::SetMaterialInfo() {
  if (m_huanhuaCfg == nullptr) return;
  const ResDef::GoodsConfig* goods = ItemConfigMgr::Instance().GetGoodsConfig(m_huanhuaCfg->CostItemID);
  // Without a goods row neither the icon nor the count is touched.
  if (goods == nullptr) return;
  UICommonCfg::SetSprite(*m_imgCurrency, goods->IconName_Man);
  // The text takes the number held first and the number needed second.
  m_textCurrencyNum->SetText(
      G::R(TextDefine::LabelId21180072, ActorHelper::GetItemNum(m_huanhuaCfg->CostItemID), m_huanhuaCfg->CostItemCnt));
}

// Chooses between the states of the skin at the cursor: not owned shows the activate block alone;
// owned shows the wear button and the star, with either the star-up cost or the text for the last
// star. It also runs by itself on a pet push, so it takes the skin from the strip's entry and not
// from m_huanhuaCfg.
void ChongWuHuanHuaUI::SetActiveHuanHuaInfo() {
  if (m_itemsList.empty() || m_currentPage >= static_cast<int32_t>(m_itemsList.size())) return;
  const ChongWuInfo* info = Info();
  HuanHuaItem& entry = *m_itemsList[static_cast<size_t>(m_currentPage)];
  if (info == nullptr || entry.Config() == nullptr) return;
  const uint32_t skin = entry.Config()->HuanHuaID;
  m_goAddProperty->SetActive(true);
  if (!info->CheckIsActiveHuanHua(skin)) {
    m_goActive->SetActive(true);
    // All blocks of an owned skin are hidden here, because the cursor may come from one.
    for (engine::Node* node : {m_goWear, m_goStarUp, m_textStarUpMax, m_goHuanHuaDetailedInfo}) node->SetActive(false);
    return;
  }
  m_goActive->SetActive(false);
  // The entry's mark decides the text, so UpdateState must have set it before this runs.
  m_textWear->SetText(G::R(entry.IsWear() ? TextDefine::ID_LABEL_PET_XieXia : TextDefine::ID_LABEL_PET_ChuangDai));
  m_goWear->SetActive(true);
  m_goHuanHuaDetailedInfo->SetActive(true);
  m_textStarLv->SetText(G::R(TextDefine::ID_LABEL_PET_HUANHUASTARUP_LEVEL, info->GetHuanHuaStarLv(skin)));
  if (info->CheckCanUpStarLvAboutStarLv(skin)) {
    ShowStarUp(*info, skin);
    return;
  }
  m_textStarUpMax->SetActive(true);
  m_goStarUp->SetActive(false);
}

// Below the last star: the cost of the next star; a skin without a row at its star shows no star-up block.
void ChongWuHuanHuaUI::ShowStarUp(const ChongWuInfo& info, uint32_t huanHuaId) {
  m_textStarUpMax->SetActive(false);
  // The row at the present star holds the price of the next one: at star 2, the cost of reaching
  // 3.
  const ResDef::PetHuanHuaUpStarConfig* row =
      ChongWuConfigMgr::Instance().GetPetHuanHuaUpStarConfig(huanHuaId, info.GetHuanHuaStarLv(huanHuaId));
  m_goStarUp->SetActive(row != nullptr);
  if (row == nullptr) return;
  const uint32_t held = ActorHelper::GetItemNum(row->CostItemID);
  // Holding exactly the cost is enough: 5 of 5 takes the first text, 4 of 5 the second.
  const TextDefine text = held >= row->CostItemCnt ? TextDefine::ID_LABEL_PET_HUANHUASTARUP_ENOUGH
                                                   : TextDefine::ID_LABEL_PET_HUANHUASTARUP_NOTENOUGH;
  m_textStarUpItemNum->SetText(G::R(text, held, row->CostItemCnt));
  // For the currency only the price is shown, without the amount held.
  m_textStarUpCurrencyNum->SetText(std::to_string(row->CurrencyCnt));
  if (const ResDef::GoodsConfig* goods = ItemConfigMgr::Instance().GetGoodsConfig(row->CostItemID)) {
    UICommonCfg::SetSprite(*m_imgStarUpItem, goods->IconName_Man);
  }
  UICommonCfg::SetSprite(*m_imgStarUpCurrency, UICommonCfg::GetCurrencyIconName(row->CurrencyType));
}

void ChongWuHuanHuaUI::OnClickActive() {
  const ChongWuInfo* info = Info();
  if (m_huanhuaCfg != nullptr && info != nullptr) {
    // The request is all that happens here; the button stays as it is until an event refreshes the
    // page.
    ChongWuNetMgr::Instance().PetHuanHuaReq(info->PetID(), m_huanhuaCfg->HuanHuaID);
  }
}

// Wearing the worn skin takes it off.
void ChongWuHuanHuaUI::OnClickWear() {
  const ChongWuInfo* info = Info();
  if (m_huanhuaCfg == nullptr || info == nullptr) return;
  // Skin 0 in the request means wearing none. With skin 7 worn, a click on 7 sends 0 and a click
  // on 9 sends 9.
  const uint32_t skin = m_huanhuaCfg->HuanHuaID == info->HuanHuaId() ? 0 : m_huanhuaCfg->HuanHuaID;
  ChongWuNetMgr::Instance().PetHuanHuaWearReq(m_huanhuaCfg->PetID, skin);
}

void ChongWuHuanHuaUI::OnClickStarUp() {
  const ChongWuInfo* info = Info();
  if (info == nullptr || m_itemsList.empty()) return;
  const ResDef::PetHuanHuaConfig* row = m_itemsList[static_cast<size_t>(m_currentPage)]->Config();
  // The same check feeds the entry's red point with false as its second argument; here it stands
  // before the request, which is not sent when the check fails.
  if (row == nullptr || !info->CheckCanUpStarLv(row->HuanHuaID, true)) return;
  ChongWuNetMgr::Instance().PetHuanHuaUpStarReq(row->PetID, row->HuanHuaID);
}

void ChongWuHuanHuaUI::OnClickArrow(int32_t step) {
  // The arrows do not wrap around: a step left from page 0 gives -1 and is ignored, as is a step
  // right from the last page.
  const int32_t target = m_currentPage + step;
  if (target < 0 || target >= static_cast<int32_t>(m_itemsList.size())) return;
  ScrollToPage(target);
}

}  // namespace LumoGame
