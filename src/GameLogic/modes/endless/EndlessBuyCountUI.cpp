/*
 * The window quotes the price of one more battle and sends the purchase request. BuyLadder finds
 * the ladder and NextPrice picks the step after today's purchases; the texts and the confirm
 * button both go through NextPrice. The price is not stored, so a confirm works from the count
 * held at that moment, which may be newer than the one the texts were written from.
 */
#include "GameLogic/modes/endless/EndlessBuyCountUI.h"

#include "Engine/ui/Image.h"
#include "Engine/ui/Text.h"
#include "GameLogic/combat/battle/level/LevelCfgMgr.h"
#include "GameLogic/combat/battle/level/LevelNetMsgMgr.h"
#include "GameLogic/framework/config/ParamConfigMgr.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/ui/UICommonCfg.h"
#include "GameLogic/framework/ui/UIManager.h"
#include "GameLogic/modes/endless/EndlessDataMgr.h"
#include "GameProto/res/Param.h"
#include "GameProto/res/TextDefine.h"

namespace LumoGame {

using ResDef::TextDefine;

namespace {

// The ladder of bought battles, or 0 without its parameter row.
int32_t BuyLadder() {
  const ResDef::TongRenZhenParamConfig* row =
      LevelCfgMgr::Instance().GetTongRenZhenParamConfig(EndlessDataMgr::kParamBuyLadder);
  return row == nullptr ? 0 : row->ParamValue;
}

}  // namespace

const ResDef::LadderPriceConfig* EndlessBuyCountUI::NextPrice() {
  const int32_t ladder = BuyLadder();
  // 0 stands for no ladder, so a parameter row whose value is 0 gives null just as a missing row
  // does.
  if (ladder == 0) return nullptr;
  // With 2 battles bought today, this asks for step 3.
  return LadderPriceCfgMgr::Instance().GetLadderPriceCfg(ladder, EndlessDataMgr::Instance().DailyBuyChallengeNum + 1);
}

void EndlessBuyCountUI::ScriptGenerator() {
  Bind(m_textTitle, "m_textTitle");
  Bind(m_textContext, "m_textContext");
  Bind(m_textCancel, "m_btnCancel/m_textCancel");
  Bind(m_textConfirm, "m_btnConfirm/m_textConfirm");
  Bind(m_imgCurrency, "m_btnConfirm/m_imgCurrency");
  Bind(m_textCurrency, "m_btnConfirm/m_textCurrency");
  OnClick("m_btnClose", &EndlessBuyCountUI::Close);
  OnClick("m_btnCancel", &EndlessBuyCountUI::Close);
  OnClick("m_btnConfirm", &EndlessBuyCountUI::OnClickConfirmBtn);
}

void EndlessBuyCountUI::BindMemberProperty() {
  m_textCancel->SetText(G::R(TextDefine::ID_LABEL_COMM_CANCEL));
  m_textConfirm->SetText(G::R(TextDefine::ID_LABEL_COMM_CONFIRM));
  m_textTitle->SetText(G::R(TextDefine::ID_LABEL_COMM_TIP));
  const ResDef::LadderPriceConfig* price = NextPrice();
  // Without a price the window still opens with its title and buttons, but both price texts are
  // blank and OnClickConfirmBtn returns without sending.
  if (price == nullptr) {
    m_textContext->SetText("");
    m_textCurrency->SetText("");
    return;
  }
  // These are the purchases still open today: a ladder of 5 steps with 2 bought leaves 3.
  const int32_t left =
      LadderPriceCfgMgr::Instance().GetPriceCfgCount(BuyLadder()) - EndlessDataMgr::Instance().DailyBuyChallengeNum;
  m_textContext->SetText(G::R(TextDefine::ID_LABEL_ENDLESS_TICKET_TIP, std::to_string(price->CurrencyNum),
                              UICommonCfg::GetCurrencyName(price->CurrencyType), left));
  m_textCurrency->SetText(std::to_string(price->CurrencyNum));
  UICommonCfg::SetSprite(*m_imgCurrency, UICommonCfg::GetCurrencyIconName(price->CurrencyType));
}

// The client leaves the price to the server; it only stops a purchase past the ladder's top step.
void EndlessBuyCountUI::OnClickConfirmBtn() {
  const ResDef::LadderPriceConfig* price = NextPrice();
  if (price == nullptr) return;
  // Past the top NextPrice keeps returning the last step, so a null check alone would not stop the
  // purchase. On a ladder of 5 steps, 4 bought gives 5 - 4 = 1 and the request goes out; 5 bought
  // gives 5 - 5 = 0 and only the tip appears.
  if (price->Num - EndlessDataMgr::Instance().DailyBuyChallengeNum < 1) {
    UIManager::ShowTipMsg(TextDefine::ID_LABEL_WORLD_BOSS_BUY_LIMIT);
    return;
  }
  // The bought count is not raised here; it changes when EndlessDataMgr::UpdateData takes in a
  // server push. The window is not closed here either.
  LevelNetMsgMgr::Instance().BuyChallengeWJNumReq();
}

}  // namespace LumoGame
