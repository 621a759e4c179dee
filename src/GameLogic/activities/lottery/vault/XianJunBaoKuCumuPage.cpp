/*
 * Draws the vault's weekly boxes along a progress bar and claims or previews them on a click, and
 * fills the reward tip and the rules list. The page builds its boxes once from
 * XianJunBaoKuDataMgr, then re-reads the turn total and the taken list on each data change to set
 * greying, glow and bar fill. A click changes nothing locally: a reachable box sends a claim
 * through XianJunBaoKuNetMgr, and another one asks IWelfareUI for the tip. The box turns grey once
 * the manager's taken list contains it and the page refreshes.
 */
#include "GameLogic/activities/lottery/vault/XianJunBaoKuCumuPage.h"

#include <algorithm>

#include "Engine/scene/Node.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/RectTransform.h"
#include "Engine/ui/Text.h"
#include "GameLogic/activities/lottery/vault/XianJunBaoKuDataMgr.h"
#include "GameLogic/activities/lottery/vault/XianJunBaoKuNetMgr.h"
#include "GameLogic/framework/commonui/CommonEffectConfigMgr.h"
#include "GameLogic/framework/commonui/reward/BootyHelper.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/events/IWelfareUI.h"
#include "GameLogic/framework/ui/UICommonCfg.h"
#include "GameLogic/framework/ui/effect/UIEffectHelper.h"
#include "GameLogic/framework/ui/sprite/UISpriteHelper.h"
#include "GameLogic/framework/ui/widget/reward/RewardItemEquip.h"
#include "GameLogic/framework/ui/widget/reward/RewardItemEx.h"
#include "Support/Format.h"

namespace LumoGame {

namespace {

constexpr uint32_t kBoxGlowEffect = 40;
constexpr float kBoxesShare = 0.9f;
constexpr float kTurnsPastLastBox = 50;

XianJunBaoKuDataMgr& VaultData() { return XianJunBaoKuDataMgr::Instance(); }

}  // namespace

// ---- a box

void XianJunBaoKuCumuPageItem::ScriptGenerator() {
  Bind(m_imgBox, "m_btnClick/m_imgBox");
  Bind(m_textNum, "m_btnClick/info/m_textNum");
  Bind(m_tfEffectRoot, "m_btnClick/m_tfEffectRoot");
  OnClick("m_btnClick", &XianJunBaoKuCumuPageItem::OnClickBox);
}

// Each early return leaves a box that works without a glow; when m_goEffect stays null,
// UpdateTakeState and GlowShown check for it. The glow starts hidden, since whether the box can be
// claimed is unknown until UpdateTakeState runs.
void XianJunBaoKuCumuPageItem::OnCreate() {
  UIEffectGo* glow = UIEffectHelper::CreateUIEffectGoById(kBoxGlowEffect, &m_tfEffectRoot->GetTransform());
  if (!UIEffectHelper::IsAlive(glow)) return;
  AddUIEffect(glow);
  m_goEffect = glow->gameObject();
  if (m_goEffect == nullptr) return;
  if (const auto* row = CommonEffectConfigMgr::Instance().GetCommonEffectConfig(kBoxGlowEffect)) {
    m_goEffect->GetTransform().SetLocalScale({row->Scale, row->Scale, row->Scale});
  }
  m_goEffect->SetActive(false);
}

// Keeps a copy of the entry, so a later click does not depend on the manager's dictionary still
// holding it.
void XianJunBaoKuCumuPageItem::UpdateCfg(const net::CSWeeklyCumuBootyCfgEntry& entry) {
  m_cfgEntry = entry;
  UISpriteHelper::Instance().SetSprite(*m_imgBox, entry.Icon);
  m_textNum->SetText(std::to_string(entry.CumuCnt));
}

void XianJunBaoKuCumuPageItem::UpdateTakeState() {
  const uint32_t cumuCnt = GetCurCumuCnt();
  m_greyed = VaultData().CheckCumuAwardIsTake(cumuCnt);
  m_imgBox->SetColor(m_greyed ? engine::Color{0.45f, 0.45f, 0.45f, 1} : engine::Color{1, 1, 1, 1});
  // Same rule as CheckCumuAwardCanTake: with 30 turns made, an untaken box of 20 glows, while a
  // taken box of 20 or a box of 50 does not.
  if (m_goEffect != nullptr) m_goEffect->SetActive(!m_greyed && VaultData().TotalTurnCnt() >= cumuCnt);
}

bool XianJunBaoKuCumuPageItem::GlowShown() const { return m_goEffect != nullptr && m_goEffect->ActiveSelf(); }

void XianJunBaoKuCumuPageItem::OnClickBox() {
  if (!m_cfgEntry) return;
  const uint32_t cumuCnt = m_cfgEntry->CumuCnt;
  // A box that is out of reach or already taken shows its contents; what remains is exactly the
  // claimable case, the one in which the box glows. The box's own x goes along so that the tip can
  // be placed near it.
  if (VaultData().TotalTurnCnt() < cumuCnt || VaultData().CheckCumuAwardIsTake(cumuCnt)) {
    const float x = engine::ui::RectTransform::Of(*gameObject()).AnchoredPosition().x;
    if (auto* ui = GameEvent::Get<IWelfareUI>()) ui->ShowXianJunBaoKuUIBoxTip(m_cfgEntry->BootyList, x);
    return;
  }
  XianJunBaoKuNetMgr::Instance().ReqGetXianJunActBoxAward(cumuCnt);
}

// ---- the boxes page

void XianJunBaoKuCumuPage::ScriptGenerator() {
  Bind(m_imgslider, "m_imgslider");
  Bind(m_rectBoxNode, "m_rectBoxNode");
  Bind(m_itemCntAward, "m_rectBoxNode/m_itemCntAward");
  // The node serves as the template for the boxes made in UpdateItemCfg, so it is hidden itself.
  m_itemCntAward->SetActive(false);
}

void XianJunBaoKuCumuPage::RegisterEvent() {
  AddUIEvent(IWelfareUI_Event::OnXianJunBaoKuActDataChange, &XianJunBaoKuCumuPage::UpdateCumuData);
}

void XianJunBaoKuCumuPage::OnCreate() {
  // The order matters: UpdateItemCfg spaces the boxes by this width, and UpdateCumuData walks the
  // boxes that UpdateItemCfg has made.
  m_boxNodeWidth = engine::ui::RectTransform::Of(*m_rectBoxNode).SizeDelta().x;
  UpdateItemCfg();
  UpdateCumuData();
}

void XianJunBaoKuCumuPage::UpdateItemCfg() {
  std::vector<const net::CSWeeklyCumuBootyCfgEntry*> boxes;
  for (const auto& [cumuCnt, box] : VaultData().GetCumuAwardDic()) boxes.push_back(&box);
  const float count = static_cast<float>(boxes.size());
  FillList(m_itemList, boxes.size(), &m_rectBoxNode->GetTransform(), m_itemCntAward,
           [&](XianJunBaoKuCumuPageItem& item, size_t i) {
             item.UpdateCfg(*boxes[i]);
             // Even spacing by position in the list, not by threshold, over the same 90 % that
             // Progress gives the boxes. With a width of 1000 and three boxes the x values are
             // 260, 560 and 860.
             const float x = m_boxNodeWidth * 0.9f * static_cast<float>(i + 1) / count - 40;
             engine::ui::RectTransform::Of(*item.gameObject()).SetAnchoredPosition({x, 0});
           });
}

// Thresholds are collected in the order of m_itemList, so that a box's index in Progress matches
// its place on the bar.
void XianJunBaoKuCumuPage::UpdateCumuData() {
  std::vector<uint32_t> thresholds;
  for (XianJunBaoKuCumuPageItem* item : m_itemList) {
    item->UpdateTakeState();
    thresholds.push_back(item->GetCurCumuCnt());
  }
  m_imgslider->SetFillAmount(Progress(VaultData().TotalTurnCnt(), thresholds));
}

float XianJunBaoKuCumuPage::Fill() const { return m_imgslider->FillAmount(); }

// Finds the first box not yet passed and interpolates between its threshold and the one before.
// With thresholds 10, 20 and 50 each box has 0.3 of the bar, so 15 turns give 0.3 * (0.5 + 1) =
// 0.45. Thresholds must ascend for the fill to grow steadily. No boxes means an empty bar, which
// also avoids dividing by zero.
float XianJunBaoKuCumuPage::Progress(uint32_t total, const std::vector<uint32_t>& thresholds) {
  if (thresholds.empty()) return 0;
  const float share = kBoxesShare / static_cast<float>(thresholds.size());
  uint32_t previous = 0;
  for (size_t j = 0; j < thresholds.size(); ++j) {
    const uint32_t c = thresholds[j];
    if (total <= c) {
      // Two boxes of one threshold: the second is reached with the first.
      const float part = c > previous ? static_cast<float>(total - previous) / static_cast<float>(c - previous) : 1;
      return share * (part + static_cast<float>(j));
    }
    previous = c;
  }
  // Beyond the highest box the last tenth fills over 50 turns: with a last threshold of 50, 75
  // turns give 0.95, and from 100 on the bar is full. The cap keeps the fill from going above 1.
  if (total > previous + kTurnsPastLastBox) return 1;
  return static_cast<float>(total - previous) / kTurnsPastLastBox * (1 - kBoxesShare) + kBoxesShare;
}

// ---- the box tip

void XianJunBaoKuUIBoxTipItem::ScriptGenerator() {
  Bind(m_tfIcon, "m_tfIcon");
  Bind(m_itemRewardItem, "m_tfIcon/m_itemRewardItem");
  Bind(m_textName, "infoNode/m_textName");
  Bind(m_textNum, "infoNode/m_textNum");
  m_itemRewardItem->SetActive(false);
}

void XianJunBaoKuUIBoxTipItem::SetValue(const net::CSBootyAwardItem& data, bool bSetColor) {
  // The reward widget is created on the first call and reused afterwards, so filling the line
  // again does not stack a second icon under m_tfIcon.
  if (m_RewardItem == nullptr) {
    m_RewardItem = CreateWidgetByPrefab<RewardItemEx>(*m_itemRewardItem, &m_tfIcon->GetTransform());
  }
  if (m_RewardItem == nullptr) return;
  // The widget's own count is switched off because the line writes the amount in m_textNum.
  m_RewardItem->ActiveNum(false);
  const BootyBaseShowData show = BootyHelper::GetBaseShowData(data);
  if (show.Icon.empty()) return;
  m_RewardItem->InitItem(&show, false, true);
  m_textNum->SetText(lumo::Format("X{0}", data.AwardItemCnt));
  m_textName->SetText(show.ItemName);
  const engine::Color colour = UICommonCfg::GetQualityColor(show.Quality, true);
  m_textName->SetColor(colour);
  if (bSetColor) m_textNum->SetColor(colour);
  m_RewardItem->SetDefalutCB(data);
}

void XianJunBaoKuUIBoxTip::ScriptGenerator() {
  Bind(m_goPanel, "m_goPanel");
  Bind(m_tfContent, "m_goPanel/m_tfContent");
  Bind(m_itemBoxAward, "m_goPanel/m_tfContent/m_itemBoxAward");
  m_itemBoxAward->SetActive(false);
  // Closing just hides the tip, which is why SetValue has to activate it again.
  OnClick("m_btnClosePanel", [this] { gameObject()->SetActive(false); });
}

// Clamps the box's x between -320 and a bound chosen by the item count: x = 100 stays 100 for one
// item and becomes 23 for two. Each upper bound must stay above -320, as std::clamp requires.
float XianJunBaoKuUIBoxTip::PanelX(float posX, size_t items) {
  const float upper = items == 1 ? 135.0f : items == 2 ? 23.0f : items == 3 ? -87.0f : 160.0f;
  return std::clamp(posX, -320.0f, upper);
}

void XianJunBaoKuUIBoxTip::SetValue(const net::CSBootyAwardList& list, float posX) {
  gameObject()->SetActive(true);
  const auto& items = list.AwardItem;
  FillList(luckWheelBoxTipItems, items.size(), &m_tfContent->GetTransform(), m_itemBoxAward,
           [&](XianJunBaoKuUIBoxTipItem& line, size_t i) { line.SetValue(items[i], true); });
  auto& panel = engine::ui::RectTransform::Of(*m_goPanel);
  // Moves the panel sideways only; its y is read back and kept.
  panel.SetAnchoredPosition({PanelX(posX, items.size()), panel.AnchoredPosition().y});
}

// ---- the rules window

std::vector<CellChance> XianJunBaoKuRuleUI::Cells() const {
  std::vector<CellChance> cells;
  for (const auto& [cellId, cell] : VaultData().GetActCfgEntryDic()) {
    // The rewards are pointers into the manager's cell entries, not copies, so the result must be
    // used before those entries are cleared, as a logout does.
    cells.push_back({.rewards = &cell.BootyList, .showRate = cell.ShowRate});
  }
  return cells;
}

}  // namespace LumoGame
