/*
 * Draws the boxes for reaching round thresholds and the small panel that lists a box's rewards.
 * Refresh fills a box from its configuration entry and from the taken and reached states in
 * YongPanDataMgr. A click then either sends the claim through YongPanNetMgr or raises an event
 * with the rewards and the box's x position. The wheel window receives that event and passes both
 * to YongPanRoundsBoxTipsUI::SetValue, which fills the lines and places the panel near the box.
 */
#include "GameLogic/activities/lottery/yongpan/YongPanRounds.h"

#include <algorithm>

#include "Engine/scene/Node.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/RectTransform.h"
#include "Engine/ui/Selectable.h"
#include "Engine/ui/Text.h"
#include "GameLogic/activities/lottery/yongpan/YongPanDataMgr.h"
#include "GameLogic/activities/lottery/yongpan/YongPanNetMgr.h"
#include "GameLogic/framework/commonui/reward/BootyHelper.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/events/IWelfareUI.h"
#include "GameLogic/framework/ui/UICommonCfg.h"
#include "GameLogic/framework/ui/effect/UIEffectGo.h"
#include "GameLogic/framework/ui/effect/UIEffectHelper.h"
#include "GameLogic/framework/ui/sprite/UISpriteHelper.h"
#include "GameLogic/framework/ui/widget/reward/RewardItemEquip.h"
#include "GameLogic/framework/ui/widget/reward/RewardItemEx.h"
#include "GameProto/res/TextDefine.h"

namespace LumoGame {

using ResDef::TextDefine;

namespace {

constexpr uint32_t kBoxGlowEffect = 40;
constexpr float kRightBound = 320;

YongPanDataMgr& RoundsData() { return YongPanDataMgr::Instance(); }

}  // namespace

// ---- YongPanRoundsAwardItem ----

void YongPanRoundsAwardItem::ScriptGenerator() {
  Bind(m_btnBoxk, "m_btnBoxk");
  Bind(m_textBoxNum, "m_btnBoxk/m_textBoxNum");
  Bind(m_goCanGet, "m_btnBoxk/m_goCanGet");
  Bind(m_imgBox, "m_btnBoxk/m_imgBox");
  Bind(m_tfEffectRoot, "m_btnBoxk/m_tfEffectRoot");
  OnClick("m_btnBoxk", &YongPanRoundsAwardItem::OnClickBox);
}

void YongPanRoundsAwardItem::OnCreate() {
  // The glow is created once, hidden, and Refresh switches it on and off. Creation may give null,
  // so each later use checks the pointer.
  m_goEffect = UIEffectHelper::CreateUIEffectGoById(kBoxGlowEffect, &m_tfEffectRoot->GetTransform());
  if (m_goEffect != nullptr) {
    AddUIEffect(m_goEffect);
    m_goEffect->SetActive(false);
  }
}

void YongPanRoundsAwardItem::Refresh(const net::CSPeakSuperAwardCfgEntry& entry) {
  // Round, rewards and both states are kept because OnClickBox decides from them later, without
  // asking the data manager again.
  m_curItemRound = entry.Rounds;
  m_bootyAwardList = entry.BootyAwardList;
  m_isTaken = RoundsData().CheckRoundsAwardIsTaken(entry.Rounds);
  m_isCanGet = RoundsData().IsRoundsAwardCanGet(entry.Rounds);
  // Reached and taken are separate states: a taken box may still count as reached, so both are
  // needed to light the mark and the glow.
  const bool claimable = m_isCanGet && !m_isTaken;
  m_goCanGet->SetActive(claimable);
  if (m_goEffect != nullptr) m_goEffect->SetActive(claimable);
  m_textBoxNum->SetText(G::R(TextDefine::ID_LABEL_YONGPAN_ROUNDS_AWARD_TEXT, entry.Rounds));
  UISpriteHelper::Instance().SetSprite(*m_imgBox, entry.ICON);
  UISpriteHelper::SetGray(*m_imgBox, m_isTaken);
}

bool YongPanRoundsAwardItem::CanGetShown() const { return m_goCanGet->ActiveSelf(); }

// A box that is taken, or not yet reached, shows its rewards instead.
void YongPanRoundsAwardItem::OnClickBox() {
  if (!m_isTaken && m_isCanGet) {
    YongPanNetMgr::Instance().TakeRoundsAwardReq(m_curItemRound);
  } else if (!m_bootyAwardList.AwardItem.empty()) {
    // The box's own anchored x goes along with the rewards so that the panel can open beside the
    // box that was clicked.
    const float x = engine::ui::RectTransform::Of(*gameObject()).AnchoredPosition().x;
    GameEvent::Get<IWelfareUI>()->ShowYongPanRoundsBoxTip(m_bootyAwardList, x);
  }
}

// ---- YongPanUIRoundsBoxTipItem ----

void YongPanUIRoundsBoxTipItem::ScriptGenerator() {
  Bind(m_tfIcon, "m_tfIcon");
  Bind(m_itemRewardItem, "m_tfIcon/m_itemRewardItem");
  Bind(m_textName, "infoNode/m_textName");
  Bind(m_textNum, "infoNode/m_textNum");
  m_itemRewardItem->SetActive(false);
}

void YongPanUIRoundsBoxTipItem::SetValue(const net::CSBootyAwardItem& data, bool bSetColor) {
  // The item is copied into a member first, because the click callback and InitItem below use the
  // address of m_item, which must outlive the caller's data.
  m_item = data;
  // The reward widget is built on the first call and reused later. Its callback reads m_item at
  // click time, so it follows the newest value without being set again.
  if (m_RewardItem == nullptr) {
    m_RewardItem = CreateWidgetByPrefab<RewardItemEx>(*m_itemRewardItem, &m_tfIcon->GetTransform(), true);
    if (m_RewardItem != nullptr) {
      m_RewardItem->SetCallBack({this, [this](RewardItemEx*) { RewardItemEquip::ClickItemFunc(nullptr, &m_item); }});
    }
  }
  if (m_RewardItem == nullptr) return;
  m_RewardItem->ActiveNum(false);
  const BootyBaseShowData shown = BootyHelper::GetBaseShowData(data);
  // An item without an icon stops here, leaving name, count and colours as they were.
  if (shown.Icon.empty()) return;
  m_RewardItem->InitItem(&m_item, false);
  m_RewardItem->ActiveNum(false);
  m_RewardItem->ActiveName(false);
  m_textNum->SetText(lumo::Format("X{0}", data.AwardItemCnt));
  m_textName->SetText(shown.ItemName);
  m_textName->SetColor(UICommonCfg::GetQualityColor(shown.Quality, true));
  if (bSetColor) m_textNum->SetColor(UICommonCfg::GetQualityColor(shown.Quality, true));
}

// ---- YongPanRoundsBoxTipsUI ----

void YongPanRoundsBoxTipsUI::ScriptGenerator() {
  Bind(m_goPanel, "m_goPanel");
  Bind(m_tfContent, "m_goPanel/m_tfContent");
  Bind(m_itemBoxAward, "m_goPanel/m_tfContent/m_itemBoxAward");
  m_itemBoxAward->SetActive(false);
  OnClick("m_btnClosePanel", &YongPanRoundsBoxTipsUI::Hide);
}

// A tip of two rewards may go as far left as -22, one of three only to 88, and any other count to
// -135.
float YongPanRoundsBoxTipsUI::LeftBound(size_t count) {
  if (count == 3) return 88;
  return count == 2 ? -22 : -135;
}

void YongPanRoundsBoxTipsUI::SetValue(const net::CSBootyAwardList& list, float posX) {
  gameObject()->SetActive(true);
  // Afterwards there is one line widget per reward, which lets the loop below use the same index
  // for both lists.
  AdjustIconNum(yongPanRoundsBoxTipItems, list.AwardItem.size(), &m_tfContent->GetTransform(), m_itemBoxAward);
  for (size_t i = 0; i < yongPanRoundsBoxTipItems.size(); ++i) {
    yongPanRoundsBoxTipItems[i]->gameObject()->SetActive(true);
    yongPanRoundsBoxTipItems[i]->SetValue(list.AwardItem[i], true);
  }
  auto& rect = engine::ui::RectTransform::Of(*m_goPanel);
  // With two rewards, a box at x = -100 puts the panel at -22, one at 50 leaves it at 50, and one
  // at 400 is held at 320. Only x changes; the panel keeps its height.
  const float x = std::clamp(posX, LeftBound(list.AwardItem.size()), kRightBound);
  rect.SetAnchoredPosition({x, rect.AnchoredPosition().y});
}

float YongPanRoundsBoxTipsUI::PanelX() const { return engine::ui::RectTransform::Of(*m_goPanel).AnchoredPosition().x; }

void YongPanRoundsBoxTipsUI::Hide() { gameObject()->SetActive(false); }

}  // namespace LumoGame
