/*
 * Lists spending tiers with their progress and lets a finished one be claimed. Refresh sorts the
 * data manager's list and hands each entry to a LimitChargUIItem, which compares the amount spent
 * in the tier's currency with the tier's target. A claim goes out by tier level, and the update
 * event runs Refresh again.
 */
#include "GameLogic/commerce/welfare/pages/LimitChargUI.h"

#include <algorithm>

#include "Engine/scene/Node.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/Text.h"
#include "GameLogic/commerce/welfare/WelfareDataMgr.h"
#include "GameLogic/commerce/welfare/WelfareNetMgr.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/core/TimeUtil.h"
#include "GameLogic/framework/events/IBattleUI.h"
#include "GameLogic/framework/events/IWelfareUI.h"
#include "GameLogic/framework/ui/UICommonCfg.h"
#include "GameLogic/framework/ui/UIManager.h"
#include "GameLogic/framework/ui/sprite/UISpriteHelper.h"

namespace LumoGame {

using ResDef::TextDefine;

void LimitChargUIItem::ScriptGenerator() {
  // The base class goes first to do its own binding; the image added here sits on the button node
  // and lets SetValue swap the button's sprite.
  WelfareTierItemBase::ScriptGenerator();
  Bind(m_imgGet, "BtnNode/m_btnGet");
}

// The entry is stored even without tier data, in which case the widgets keep what they showed and
// OnClickGetBtn refuses.
void LimitChargUIItem::SetValue(const LimitChargeEntry& entry) {
  m_entry = entry;
  if (!entry.CSCumuConsumeActEntry()) return;
  const auto& tier = *entry.CSCumuConsumeActEntry();
  const int32_t spent = WelfareDataMgr::Instance().GetCostNumByCurrencyType(tier.CumuMoneyType);
  const int32_t target = tier.CumuMoneyNum;
  UISpriteHelper::Instance().SetSprite(*m_imgCostType, UICommonCfg::GetCurrencyIconName(tier.CumuMoneyType, false));
  m_textCostNum->SetText(std::to_string(target));
  // Below the target the two numbers get different colors: 30 spent of 100 gives a green 30 and a
  // red /100. At or above it the text is all green and capped, so 150 of 100 reads 100/100.
  m_textProgress->SetText(lumo::Format(
      spent < target ? "<color=#1B9256>{0}</color><color=#B82323>/{1}</color>" : "<color=#1B9256>{0}/{1}</color>",
      std::min(spent, target), target));
  // Two separate states: done picks the look and text of the button, while drawn hides it and
  // shows the taken mark.
  const bool done = entry.IsDone();
  const bool drawn = entry.HaveDrawn();
  m_btnGet->SetActive(!drawn);
  UISpriteHelper::Instance().SetSprite(*m_imgGet, done ? "ljxf_btn_01" : "ljxf_btn_02");
  m_textGet->SetText(G::R(done ? TextDefine::ID_LABEL_ACHIEVE_GET : TextDefine::ID_LABEL_ACHIEVE_UNDONE));
  m_textGet->SetColor(UICommonCfg::ParseColor(done ? "FFDF7F" : "403C31"));
  m_goAwarded->SetActive(drawn);
  const auto& awards = tier.BootyAwardList.AwardItem;
  FillList(m_awards, awards.size(), &m_tfAwardNode->GetTransform(), m_goRewardItem,
           [&](LimitChargeAwardItem& item, size_t i) { item.SetValue(awards[i]); });
}

// An unfinished tier ignores the click. The end time is checked again at each click because the
// page may stay open past it, and then only a tip appears.
void LimitChargUIItem::OnClickGetBtn() {
  if (!m_entry || !m_entry->CSCumuConsumeActEntry() || !m_entry->IsDone()) return;
  if (WelfareDataMgr::Instance().CurCostActiveTime() - TimeUtil::GetServerSeconds() <= 0) {
    UIManager::ShowTipMsg(TextDefine::ID_LABEL_WELFARE_ACTIVE_TIME_END_AWARD);
    return;
  }
  WelfareNetMgr::Instance().CumuConsumeAwardReq(m_entry->CSCumuConsumeActEntry()->CumuMoneyLevel);
}

void LimitChargUI::RegisterEvent() { AddUIEvent(IWelfareUI_Event::UpdataLimitChargeData, &LimitChargUI::Refresh); }

void LimitChargUI::OnCreate() {
  StartCountdown(m_textTime, WelfareDataMgr::Instance().CurCostActiveTime() - TimeUtil::GetServerSeconds(),
                 TimeStyle::Auto, TextDefine::ID_LABEL_WELFARE_TAB_TIME, TextDefine::ID_LABEL_WELFARE_ACTIVE_TIME_END);
  Refresh();
  SetBanner(TextDefine::ID_LABEL_WELFARE_LIMITCHARGE_BANNER1, TextDefine::ID_LABEL_WELFARE_LIMITCHARGE_BANNER2);
}

void LimitChargUI::Refresh() {
  auto& list = WelfareDataMgr::Instance().LimitChargeList();
  // Sorts the manager's own list through the reference, so other readers of that list see the new
  // order too. Entries that rank equal keep their places, which stops them from jumping about on
  // each refresh.
  std::stable_sort(list.begin(), list.end(), &LimitChargeEntry::Before);
  FillList(m_items, list.size(), &m_tfContent->GetTransform(), m_goItem,
           [&](LimitChargUIItem& item, size_t i) { item.SetValue(list[i]); });
}

void LimitChargUI::OnRule() {
  GameEvent::Get<IBattleUI>()->ShowRuleUI(G::R(TextDefine::ID_LABEL_WELFARE_LIMITCHARGE_RULE));
}

}  // namespace LumoGame
