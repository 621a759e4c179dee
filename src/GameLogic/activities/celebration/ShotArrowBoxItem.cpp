/*
 * Draws archery score boxes and the popup listing a box's awards. A box is set up in two steps:
 * Refresh stores its threshold and static look, then UpdateEffect compares that threshold with the
 * data manager's score and claim records, so it has to run after Refresh and again whenever either
 * changes. The glow is created on first need and afterwards only shown or hidden along with its
 * node. The popup is independent of the boxes and displays whatever list it is handed.
 */
#include "GameLogic/activities/celebration/ShotArrowBoxItem.h"

#include <string>

#include "Engine/scene/Node.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/Text.h"
#include "GameLogic/activities/celebration/ImmortalCelebrationDataMgr.h"
#include "GameLogic/framework/commonui/reward/BootyHelper.h"
#include "GameLogic/framework/ui/effect/EffectOrderRecordBehaviour.h"
#include "GameLogic/framework/ui/effect/UIEffectGo.h"
#include "GameLogic/framework/ui/effect/UIEffectHelper.h"
#include "GameLogic/framework/ui/effect/UIEffectSortingLayer.h"
#include "GameLogic/framework/ui/sprite/UISpriteHelper.h"
#include "GameLogic/framework/ui/widget/reward/RewardItemEquip.h"

namespace LumoGame {

// ---- ShotArrowBoxItem ----

void ShotArrowBoxItem::ScriptGenerator() {
  Bind(m_imgIcon, "m_imgIcon");
  Bind(m_textNum, "m_textNum");
  Bind(m_textNum1, "m_textNum1");
  Bind(m_tfEffectNode, "m_tfEffectNode");
}

void ShotArrowBoxItem::OnCreate() {
  // Prepared at creation because the glow is given this layer when it is made.
  m_shanEffectSortingLayer = &m_tfEffectNode->GetOrAddComponent<UIEffectSortingLayer>();
}

void ShotArrowBoxItem::OnDestroy() {
  if (m_shanEffectGO != nullptr) DestroyUIEffect(m_shanEffectGO);
  m_shanEffectGO = nullptr;
}

void ShotArrowBoxItem::Refresh(const net::CSXianJieActScoreRewardCfgEntry& box) {
  m_score = box.ScoreCnt;
  // Both labels carry the same number; UpdateEffect shows the first on a claimable box and the
  // second on any other.
  m_textNum->SetText(std::to_string(box.ScoreCnt));
  m_textNum1->SetText(std::to_string(box.ScoreCnt));
  UISpriteHelper::Instance().SetSprite(*m_imgIcon, box.BoxIcon);
}

// A box with a record is claimed, whether or not the record is marked drawn.
void ShotArrowBoxItem::UpdateEffect(bool listMask) {
  const ImmortalCelebrationDataMgr& data = CelebrationData();
  // Hidden first so that a cell reused for another box does not keep the previous one's glow; only
  // a claimable box turns it on again.
  m_tfEffectNode->SetActive(false);
  const bool claimed = data.isReceived(m_score);
  // Reaching the threshold exactly is enough. With a score of 120, an unclaimed box at 100 or 120
  // is claimable and one at 150 is not.
  const bool claimable = !claimed && data.ArcheryData().Score >= m_score;
  UISpriteHelper::SetGray(*m_imgIcon, claimed);
  m_textNum->GetNode().SetActive(claimable);
  m_textNum1->GetNode().SetActive(!claimable);
  if (!claimable) return;
  m_tfEffectNode->SetActive(true);
  ShowGuangDianEffect();
  if (!listMask) return;
  // Runs after the glow has been made, so the layer is reset with the effect already in place.
  if (m_shanEffectSortingLayer != nullptr) m_shanEffectSortingLayer->ResetLayer();
  // UpdateEffect runs repeatedly on the same cell, and one mask component is enough.
  if (m_tfEffectNode->GetComponent<UIParticleMaskBehaviour>() == nullptr) {
    m_tfEffectNode->AddComponent<UIParticleMaskBehaviour>();
  }
}

// Made once per cell; it stays until the cell goes.
void ShotArrowBoxItem::ShowGuangDianEffect() {
  if (m_shanEffectGO != nullptr) return;
  m_shanEffectGO =
      UIEffectHelper::CreateUIEffectGoById(kGlowEffect, &m_tfEffectNode->GetTransform(), m_shanEffectSortingLayer);
  // The pointer stays null after a failed creation, so the next claimable update tries again.
  if (m_shanEffectGO == nullptr) return;
  m_shanEffectGO->AddUIParticleMaskBehaviour();
  m_shanEffectGO->CheckClipEffect();
}

// ---- ShotArrowBoxDisplayPage ----

void ShotArrowBoxDisplayPage::ScriptGenerator() {
  Bind(m_tfContent, "m_tfContent");
  Bind(m_itemAward, "m_tfContent/m_itemAward");
  m_itemAward->SetActive(false);
  OnClick("m_btnClickShowBox", &ShotArrowBoxDisplayPage::OnClickClickShowBoxBtn);
}

void ShotArrowBoxDisplayPage::ShowBootyList(const net::CSBootyAwardList& list) {
  // The popup stays in the page and is merely switched on; FillList then fits its cells to the new
  // list.
  gameObject()->SetActive(true);
  const auto& awards = list.AwardItem;
  FillList(
      m_rewardList, awards.size(), &m_tfContent->GetTransform(), m_itemAward, [&](RewardItemEquip& cell, size_t i) {
        // Copied because the click comes long after this call, when the caller's list may be gone;
        // the callback holds its own copy and passes that one's address.
        const net::CSBootyAwardItem award = awards[i];
        cell.RefreshData(BootyHelper::GetBaseShowData(award), award.AwardItemCnt, 0);
        cell.SetCallBack(
            {&cell, [award](RewardItemEquip*) { RewardItemEquip::ClickItemFunc(nullptr, &award, -400, true, false); }});
        cell.gameObject()->GetTransform().SetLocalScale({kCellScale, kCellScale, 1});
      });
}

// Only hides the popup, so its cells remain for the next ShowBootyList.
void ShotArrowBoxDisplayPage::OnClickClickShowBoxBtn() { gameObject()->SetActive(false); }

}  // namespace LumoGame
