/*
 * Shows the role's exchange score and a row per configured reward, and sends an exchange request
 * when a row is clicked. A click changes nothing locally: OnTribalCarnivalExchangeInfoChanged runs
 * RefreshUI, which redraws the page and its rows from TribalCarnivalDataMgr. The event is raised
 * for configuration and state alike, so RefreshUI has to work when either changes and be
 * repeatable.
 */
#include "GameLogic/activities/lottery/carnival/TribalCarnivalExchangePage.h"

#include <algorithm>

#include "Engine/scene/Node.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/Selectable.h"
#include "Engine/ui/Text.h"
#include "GameLogic/activities/lottery/carnival/TribalCarnivalDataMgr.h"
#include "GameLogic/activities/lottery/carnival/TribalCarnivalNetMgr.h"
#include "GameLogic/framework/commonui/CommonRuleUI.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/core/TimeUtil.h"
#include "GameLogic/framework/events/ITribalCarnivalUI.h"
#include "GameLogic/framework/ui/UISys.h"
#include "GameLogic/framework/ui/sprite/UISpriteHelper.h"
#include "GameLogic/framework/ui/widget/reward/RewardItemEquip.h"
#include "GameProto/res/TextDefine.h"

namespace LumoGame {

using ResDef::TextDefine;

// ---- TribalCarnivalExchangeItem ----

void TribalCarnivalExchangeItem::ScriptGenerator() {
  Bind(m_tfItem, "m_tfItem");
  Bind(m_textCostCnt, "costNode/m_textCostCnt");
  Bind(m_btnImg, "m_btnExchange");
  Bind(m_textLeftTimes, "m_btnExchange/textLayout/m_textLeftTimes");
  OnClick("m_btnExchange", &TribalCarnivalExchangeItem::OnClickExchangeBtn);
}

// Grey when the score or the limit falls short, but still clickable: the server answers.
void TribalCarnivalExchangeItem::RefreshUI(const net::CSTCExchangeAwardCfgEntry& entry) {
  // The click handler sends this id, so it has to follow the entry whenever the row is reused for
  // another reward.
  m_bootyId = entry.BootyID;
  const int32_t made = CarnivalData().GetTCExchangeCntByRwardID(entry.BootyID);
  // The shared line reads "left": it counts the exchanges still open, never below none.
  m_textCostCnt->SetText(
      G::R(TextDefine::ID_LABEL_WELFARE_LIMIT_COUNT, std::max(entry.ExchangeCnt - made, 0), entry.ExchangeCnt));
  m_textLeftTimes->SetText(std::to_string(entry.NeedScore));
  // With score 50, cost 30 and 1 of 3 exchanges made, the row reads 2 of 3 and stays coloured;
  // with 3 made it reads 0 of 3 and turns grey.
  m_isGray = CarnivalData().ExchangeScore() < entry.NeedScore || made >= entry.ExchangeCnt;
  UISpriteHelper::SetGray(*m_btnImg, m_isGray);
  // The icon is created once and reused, because RefreshUI runs again on each change and would
  // otherwise add another icon each time.
  if (m_equipItem == nullptr) m_equipItem = CreateWidgetByType<RewardItemEquip>(&m_tfItem->GetTransform(), true);
  // The icon gets a pointer into the row's own copy, since the entry belongs to the manager's
  // configuration, which the next push replaces. An empty list has no first element to point at.
  m_award = entry.BootyList.AwardItem;
  if (m_equipItem == nullptr || m_award.empty()) return;
  m_equipItem->RefreshData(&m_award.front());
}

void TribalCarnivalExchangeItem::OnClickExchangeBtn() {
  TribalCarnivalNetMgr::Instance().TribalCarnivalExchangeReq(m_bootyId);
}

// ---- TribalCarnivalExchangePage ----

void TribalCarnivalExchangePage::ScriptGenerator() {
  Bind(m_textTitleDice, "TopNode/m_textTitleDice");
  BindLeftTime();
  Bind(m_textCurSocre, "CenterNode/textLayout/m_textCurSocre");
  Bind(m_tfRewardItemNode, "Viewport/m_tfRewardItemNode");
  Bind(m_itemExchange, "Viewport/m_tfRewardItemNode/m_itemExchange");
  // The template is only a source for the rows and must not show up as one itself.
  m_itemExchange->SetActive(false);
  OnClick("TopNode/m_btnRule", &TribalCarnivalExchangePage::OnClickRuleBtn);
}

void TribalCarnivalExchangePage::RegisterEvent() {
  AddUIEvent(ITribalCarnivalUI_Event::OnTribalCarnivalExchangeInfoChanged, &TribalCarnivalExchangePage::RefreshUI);
}

void TribalCarnivalExchangePage::OnCreate() {
  ShowTime("TribalExchangeShowTime");
  RefreshUI();
}

// Ends what ShowTime started in OnCreate, so the two calls have to stay paired.
void TribalCarnivalExchangePage::OnDestroy() { StopTime(); }

void TribalCarnivalExchangePage::RefreshUI() {
  m_textTitleDice->SetText(G::R(TextDefine::ID_LABEL_TRIBAL_CARNIVAL_EXCHANGE_TIPS,
                                CarnivalData().GetParamCfgByFundID(net::TribalCarnivalParam::DIAMOND_TO_SCORE)));
  m_textCurSocre->SetText(std::to_string(CarnivalData().ExchangeScore()));
  // Rows follow the order of the configuration, without any sorting by cost or by exchanges left.
  const auto& awards = CarnivalData().ExchangeAwardCfg();
  FillList(m_exchangeItems, awards.size(), &m_tfRewardItemNode->GetTransform(), m_itemExchange,
           [&](TribalCarnivalExchangeItem& item, size_t i) { item.RefreshUI(awards[i]); });
}

void TribalCarnivalExchangePage::OnClickRuleBtn() {
  // The window arrives later and may be null. The callback captures nothing of the page, so it
  // does not matter if the page has been closed by then.
  UISys::Mgr().ShowWindowAsync<CommonRuleUI>([](CommonRuleUI* window) {
    if (window != nullptr) window->InitContent(G::R(TextDefine::ID_LABEL_TRIBAL_CARNIVAL_EXCHANGE_RULE));
  });
}

}  // namespace LumoGame
