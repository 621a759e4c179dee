/*
 * Lets the player pick a quantity between one and a daily maximum and shows what it costs. The
 * window is laid out first, then InitCfg supplies the limit, the unit price and the currency, and
 * from there changes to m_useNum are followed by RefreshPrice so that number and cost agree.
 * Holding a button only sets a flag and a timer; OnUpdate turns them into repeated steps through
 * the same methods a single click uses. Confirming sends the request for the feature given in
 * InitCfg and closes.
 */
#include "GameLogic/framework/commonui/CommonBuyNumUI.h"

#include <algorithm>

#include "Engine/ui/EventSystem.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/Text.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/core/GameTime.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/ItemConfigMgr.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/framework/ui/UICommonCfg.h"
#include "GameLogic/framework/ui/UIManager.h"
#include "GameLogic/modes/xiandao/XDXDNetMgr.h"
#include "GameProto/res/Currency.h"

namespace LumoGame {

using ResDef::TextDefine;

// The bool given to BindHold picks the direction: true makes the node count up, false down.
void CommonBuyNumUI::ScriptGenerator() {
  OnClick("m_imgbkg/m_btnClose", &CommonBuyNumUI::Close);
  Bind(m_textTitle, "m_imgbkg/m_textTitle");
  Bind(m_textBuyNum, "m_imgbkg/Content/goUse/m_textBuyNum");
  BindHold("m_imgbkg/Content/goUse/m_goAdd", true);
  BindHold("m_imgbkg/Content/goUse/m_goSubtract", false);
  OnClick("m_imgbkg/Content/goUse/m_btnMax", &CommonBuyNumUI::OnClickMax);
  Bind(m_textSurplus, "m_imgbkg/Content/goUse/m_textSurplus");
  OnClick("m_imgbkg/Content/m_btnUse", &CommonBuyNumUI::OnClickUse);
  Bind(m_textUse, "m_imgbkg/Content/m_btnUse/m_textUse");
  Bind(m_textCost, "m_imgbkg/Content/m_btnUse/m_textCost");
  Bind(m_imgCost, "m_imgbkg/Content/m_btnUse/m_imgCost");
  OnClick("m_imgbkg/Content/m_btnCancel", &CommonBuyNumUI::Close);
  Bind(m_textCancel, "m_imgbkg/Content/m_btnCancel/m_textCancel");
}

// Pointer-down starts a hold, pointer-up ends it, and a click is one step.
void CommonBuyNumUI::BindHold(std::string_view path, bool add) {
  using engine::ui::EventType;
  auto& trigger = Require(path).GetOrAddComponent<engine::ui::EventTrigger>();
  // The timer restarts on each press, so time from an earlier hold does not count towards the
  // repeat delay.
  trigger.Add(EventType::PointerDown, {this, [this, add](engine::ui::PointerEventData&) {
                                         (add ? m_isPressAdd : m_isPressSubtract) = true;
                                         (add ? m_pressAddTime : m_pressSubtractTime) = 0;
                                       }});
  trigger.Add(EventType::PointerUp,
              {this, [this, add](engine::ui::PointerEventData&) { (add ? m_isPressAdd : m_isPressSubtract) = false; }});
  trigger.Add(EventType::PointerClick,
              {this, [this, add](engine::ui::PointerEventData&) { add ? OnClickAdd() : OnClickSubtract(); }});
}

void CommonBuyNumUI::OnCreate() {
  m_textTitle->SetText(G::R(TextDefine::LabelId21180150));
  m_textUse->SetText(G::R(TextDefine::LabelId21180151));
  m_textCancel->SetText(G::R(TextDefine::LabelId21180152));
  m_textBuyNum->SetText("1");
}

// The price fields must be set before RefreshPrice, which reads them. A currency without a config
// row leaves the icon as it was.
void CommonBuyNumUI::InitCfg(ResDef::FuncType type, uint32_t dailyCanBuyCnt, int32_t singlePrice,
                             ResDef::CurrencyType priceType) {
  m_funcType = type;
  m_itemCntMax = dailyCanBuyCnt;
  m_singlePrice = singlePrice;
  m_priceType = priceType;
  m_textSurplus->SetText(G::R(TextDefine::LabelId21180153, dailyCanBuyCnt));
  if (const auto* row = ItemConfigMgr::Instance().GetCurrencyTypeCfg(static_cast<uint32_t>(priceType))) {
    UICommonCfg::SetSprite(*m_imgCost, row->Icon);
  }
  RefreshPrice();
}

// The timers are not reset after a step, so past kRepeatAfterSeconds the number moves once per
// frame: at 60 frames a second, a press of 1.5 seconds gives about 30 steps.
void CommonBuyNumUI::OnUpdate() {
  float dt = GameTime::deltaTime;
  if (m_isPressAdd) {
    m_pressAddTime += dt;
    if (m_pressAddTime > kRepeatAfterSeconds) {
      OnClickAdd();
    }
  }
  if (m_isPressSubtract) {
    m_pressSubtractTime += dt;
    if (m_pressSubtractTime > kRepeatAfterSeconds) {
      OnClickSubtract();
    }
  }
}

// At the limit, say 5 of 5, the press flag is cleared before the tip is shown; otherwise a held
// button would raise the tip again every frame.
void CommonBuyNumUI::OnClickAdd() {
  if (m_useNum + 1 <= m_itemCntMax) {
    SetUseNum(m_useNum + 1);
    return;
  }
  m_isPressAdd = false;
  UIManager::ShowTipMsg(static_cast<int32_t>(TextDefine::LabelId21180154));
}

// One is the lowest amount; reaching it ends the hold for the same reason as in OnClickAdd.
void CommonBuyNumUI::OnClickSubtract() {
  if (m_useNum != 1) {
    SetUseNum(m_useNum - 1);
    return;
  }
  m_isPressSubtract = false;
  UIManager::ShowTipMsg(static_cast<int32_t>(TextDefine::LabelId21180155));
}

void CommonBuyNumUI::OnClickMax() {
  m_useNum = m_itemCntMax;
  m_textBuyNum->SetText(std::to_string(m_useNum));
  RefreshPrice();
}

// The floor is applied after the cap and therefore wins: with a maximum of 5, a request for 7
// becomes 5, and 0 becomes 1.
void CommonBuyNumUI::SetUseNum(uint32_t n) {
  n = std::min(n, m_itemCntMax);
  if (n == 0) {
    n = 1;
  }
  m_useNum = n;
  m_textBuyNum->SetText(std::to_string(n));
  RefreshPrice();
}

void CommonBuyNumUI::RefreshPrice() {
  // Widened before multiplying: 100000 pieces at 50000 make 5000000000, which does not fit 32
  // bits.
  int64_t price = static_cast<int64_t>(m_useNum) * m_singlePrice;
  std::string text = std::to_string(price);
  const PlayerData* player = CurPlayerData();
  // Having exactly the price is enough to stay uncoloured, and without a current player the text
  // stays plain.
  if (player != nullptr && static_cast<int64_t>(player->GetMoney(m_priceType)) < price) {
    text = "<color=#cb3646>" + text + "</color>";
  }
  m_textCost->SetText(text);
}

// Only the FUNC_TYPE_XIANDAO feature sends from here; for other types this base version just
// closes, so they need an override.
void CommonBuyNumUI::OnClickUse() {
  if (m_funcType == ResDef::FuncType::FUNC_TYPE_XIANDAO) {
    XDXDNetMgr::Instance().XianDaoBuyChallengeCntReq(static_cast<int32_t>(m_useNum));
  }
  Close();
}

}  // namespace LumoGame
