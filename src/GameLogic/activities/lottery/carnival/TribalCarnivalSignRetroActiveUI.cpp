#include "GameLogic/activities/lottery/carnival/TribalCarnivalSignRetroActiveUI.h"

#include <algorithm>

#include "Engine/ui/Text.h"
#include "GameLogic/activities/lottery/carnival/TribalCarnivalDataMgr.h"
#include "GameLogic/activities/lottery/carnival/TribalCarnivalNetMgr.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/events/ITribalCarnivalUI.h"
#include "GameLogic/framework/player/ActorHelper.h"
#include "GameProto/res/TextDefine.h"

namespace LumoGame {

void TribalCarnivalSignRetroActiveUI::ScriptGenerator() {
  Bind(m_textRetroActive, "BG/Image/Image1/m_textRetroActive");
  Bind(m_textCurrency, "BG/m_btnAward/m_textCurrency");
  OnClick("BG/m_btnAward", &TribalCarnivalSignRetroActiveUI::OnClickAwardBtn);
  OnClick("BG/m_btnClose", &TribalCarnivalSignRetroActiveUI::Close);
}

// A price the server did not send reads as the largest number, which no purse holds.
uint32_t TribalCarnivalSignRetroActiveUI::Price() const {
  return static_cast<uint32_t>(
      std::max(0, TribalCarnivalDataMgr::Instance().GetParamCfgByFundID(net::TribalCarnivalParam::RESIGN_DIAMOND_NUM)));
}

void TribalCarnivalSignRetroActiveUI::Display(uint32_t day) {
  m_day = day;
  m_textRetroActive->SetText(G::R(ResDef::TextDefine::ID_LABEL_IMMORTAL_CELEBRATION_RETROACTIVE_DESC, Price(), day));
  m_textCurrency->SetText(std::to_string(Price()));
}

// Short of diamonds, the check shows its own tip or quick buy and the window stays.
void TribalCarnivalSignRetroActiveUI::OnClickAwardBtn() {
  if (!ActorHelper::CheckCurrencyEnough(ResDef::CurrencyType::CURRENCY_DIAMOND, Price(), true)) return;
  TribalCarnivalNetMgr::Instance().TribalCarnivalSuppSignReq(static_cast<int32_t>(m_day));
  GameEvent::Get<ITribalCarnivalUI>()->OnTribalCarnivalReLoginDay(static_cast<int32_t>(m_day));
  Close();
}

}  // namespace LumoGame
