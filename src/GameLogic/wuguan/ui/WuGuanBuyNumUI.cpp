/*
 * Lets the player pick how many extra battles to buy and sends the order. OnCreate loads the
 * remaining allowance and the unit price, which the count and price texts are then worked out
 * from. A click on plus or minus changes the count by one through UpdateUseNum; a long press does
 * the same through OnUpdate and HoldStep, driven by a flag and a timer for each button. OnClickBuy
 * sends the count and closes the window without waiting for a reply.
 */
#include "GameLogic/wuguan/ui/WuGuanBuyNumUI.h"

#include <algorithm>

#include "Engine/scene/Node.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/Text.h"
#include "GameBase/util/ZEngineUtil.h"
#include "GameLogic/config/TextConfigMgr.h"
#include "GameLogic/core/GameTime.h"
#include "GameLogic/player/CurrentPlayer.h"
#include "GameLogic/player/ItemConfigMgr.h"
#include "GameLogic/player/PlayerData.h"
#include "GameLogic/ui/UICommonCfg.h"
#include "GameLogic/ui/UIManager.h"
#include "GameLogic/wuguan/WuGuanCfgMgr.h"
#include "GameLogic/wuguan/WuGuanDataMgr.h"
#include "GameLogic/wuguan/WuGuanNetMgr.h"
#include "GameProto/res/TextDefine.h"

namespace LumoGame {

using ResDef::TextDefine;
using ResDef::WuGuanFuncID;

namespace {

constexpr float kHoldSeconds = 1.0f;

}  // namespace

void WuGuanBuyNumUI::ScriptGenerator() {
  Bind(m_textTitle, "panel/m_textTitle");
  Bind(m_textNum, "panel/count/m_textNum");
  Bind(m_goAdd, "panel/count/m_goAdd");
  Bind(m_goSubtract, "panel/count/m_goSubtract");
  Bind(m_textRemain, "panel/m_textRemain");
  Bind(m_textBuy, "panel/buttons/m_btnBuy/m_textBuy");
  Bind(m_textPrice, "panel/buttons/m_btnBuy/m_textPrice");
  Bind(m_imgPrice, "panel/buttons/m_btnBuy/m_imgPrice");
  Bind(m_textCancel, "panel/buttons/m_btnCancel/m_textCancel");
  OnClick("panel/m_btnClose", &WuGuanBuyNumUI::Close);
  OnClick("panel/buttons/m_btnCancel", &WuGuanBuyNumUI::Close);
  OnClick("panel/count/m_btnMax", &WuGuanBuyNumUI::OnClickMax);
  OnClick("panel/buttons/m_btnBuy", &WuGuanBuyNumUI::OnClickBuy);
}

void WuGuanBuyNumUI::BindMemberProperty() {
  // The callbacks come in the order release, press, click. The press restarts the timer, so time
  // from an earlier hold is not carried into the next one.
  ZEngineUtil::SetPressAction(
      m_goAdd, [this] { m_isPressAdd = false; },
      [this] {
        m_isPressAdd = true;
        m_pressAddTime = 0;
      },
      [this] { OnClickAdd(); });
  ZEngineUtil::SetPressAction(
      m_goSubtract, [this] { m_isPressSubtract = false; },
      [this] {
        m_isPressSubtract = true;
        m_pressSubtractTime = 0;
      },
      [this] { OnClickSubtract(); });
}

void WuGuanBuyNumUI::OnCreate() {
  m_textTitle->SetText(G::R(TextDefine::LabelId21180150));
  m_textBuy->SetText(G::R(TextDefine::LabelId21180151));
  m_textCancel->SetText(G::R(TextDefine::LabelId21180152));
  // A negative allowance is raised to 0 before the cast; otherwise -1 would become 4294967295 as
  // an unsigned number and the limit would vanish.
  m_itemCntMax = static_cast<uint32_t>(std::max(WuGuanDataMgr::Instance().TodayCanBuyChallengeCnt(), 0));
  m_textNum->SetText(std::to_string(m_useNum));
  m_textRemain->SetText(G::R(TextDefine::LabelId21180153, m_itemCntMax));
  WuGuanCfgMgr& cfg = WuGuanCfgMgr::Instance();
  m_singlePrice = cfg.GetIntParam(WuGuanFuncID::BuyBattleCurrencyCnt);
  m_priceType = cfg.GetIntParam(WuGuanFuncID::BuyBattleCurrencyType);
  // With no config for the currency type, the price text and icon stay as the layout has them.
  if (const auto* currency = ItemConfigMgr::Instance().GetCurrencyTypeCfg(static_cast<uint32_t>(m_priceType))) {
    m_textPrice->SetText(std::to_string(int64_t{m_singlePrice} * m_useNum));
    UICommonCfg::SetSprite(*m_imgPrice, currency->Icon);
  }
}

// Clamps the request to the allowance first and to 1 second, so the lower bound wins: with 5 left,
// 8 becomes 5 and 0 becomes 1; with 0 left, the result is still 1.
void WuGuanBuyNumUI::UpdateUseNum(uint32_t num) {
  uint32_t n = std::min(num, m_itemCntMax);
  if (n == 0) n = 1;
  m_useNum = n;
  m_textNum->SetText(std::to_string(n));
  // Widened before multiplying: 50000 at a price of 50000 is 2500000000, too much for 32 signed
  // bits.
  SetPiceCost(int64_t{n} * m_singlePrice);
}

void WuGuanBuyNumUI::SetPiceCost(int64_t pice) {
  const PlayerData* player = CurPlayerData();
  // Without a current player the balance counts as 0, so a positive price turns red. Owning
  // exactly the price is enough: 100 against 100 stays plain, 100 against 101 is red.
  const int64_t owned = player ? player->GetMoney(static_cast<ResDef::CurrencyType>(m_priceType)) : 0;
  const std::string digits = std::to_string(pice);
  m_textPrice->SetText(owned < pice ? "<color=#cb3646>" + digits + "</color>" : digits);
}

void WuGuanBuyNumUI::OnClickAdd() {
  if (m_itemCntMax >= m_useNum + 1) {
    UpdateUseNum(m_useNum + 1);
    return;
  }
  // Dropping the flag ends the hold, so the tip does not come up again on each following frame
  // while the finger stays down.
  m_isPressAdd = false;
  UIManager::ShowTipMsg(TextDefine::LabelId21180154);
}

void WuGuanBuyNumUI::OnClickSubtract() {
  if (m_useNum != 1) {
    UpdateUseNum(m_useNum - 1);
    return;
  }
  m_isPressSubtract = false;
  UIManager::ShowTipMsg(TextDefine::LabelId21180155);
}

void WuGuanBuyNumUI::OnClickMax() {
  m_useNum = m_itemCntMax;
  m_textNum->SetText(std::to_string(m_useNum));
  SetPiceCost(int64_t{m_singlePrice} * m_useNum);
}

// The server decides whether the role can pay.
void WuGuanBuyNumUI::OnClickBuy() {
  WuGuanNetMgr::Instance().WuGuanBuyChallengeCntReq(static_cast<int32_t>(m_useNum));
  Close();
}

// Held for more than a second, plus or minus acts once every frame until it is let go or refused.
void WuGuanBuyNumUI::HoldStep(bool& pressed, float& pressTime, void (WuGuanBuyNumUI::*step)()) {
  if (!pressed) return;
  pressTime += GameTime::deltaTime;
  // The timer is not reset after a step, which is why the steps then follow frame by frame. At
  // 0.25 s a frame the fourth frame reaches exactly 1.0 and does nothing; the fifth, at 1.25,
  // takes the first step.
  if (pressTime > kHoldSeconds) (this->*step)();
}

void WuGuanBuyNumUI::OnUpdate() {
  HoldStep(m_isPressAdd, m_pressAddTime, &WuGuanBuyNumUI::OnClickAdd);
  HoldStep(m_isPressSubtract, m_pressSubtractTime, &WuGuanBuyNumUI::OnClickSubtract);
}

}  // namespace LumoGame
