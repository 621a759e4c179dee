/*
 * Opens the common reward window asynchronously and, once it exists, fills it with the last draw's
 * items and a button that asks for the same number of draws again. Items, draw count and price are
 * read from TimeLuckDataMgr when the window arrives, so the draw's answer must be stored there by
 * then.
 */
#include "GameLogic/activities/lottery/diy_treasury/DiyTreasuryAgainOffer.h"

#include <optional>
#include <string>

#include "GameLogic/activities/lottery/diy_treasury/TimeLuckDataMgr.h"
#include "GameLogic/activities/lottery/diy_treasury/TimeLuckNetMgr.h"
#include "GameLogic/framework/commonui/reward/GetRewardUI.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/ui/UISys.h"
#include "GameProto/res/Currency.h"
#include "GameProto/res/TextDefine.h"

namespace LumoGame {

namespace {

// Again as many draws as the answered request asked for: a draw may pay more items than it had draws.
void FillOffer(GetRewardUI& window) {
  auto& data = TimeLuckDataMgr::Instance();
  window.Init(data.GetAwardList(), false);
  const uint32_t again = data.LastLotteryCnt();
  int32_t currency = static_cast<int32_t>(ResDef::CurrencyType::CURRENCY_DIAMOND);
  std::string cost;
  std::optional<std::string> tip = std::string();
  // A count that matches no draw kind keeps the defaults: diamond currency, an empty cost and an
  // empty tip.
  if (const auto* kind = data.LotteryKindOf(again)) {
    currency = kind->MoneyType;
    cost = std::to_string(kind->MoneyCnt);
    tip = G::R(ResDef::TextDefine::ID_LABEL_TIME_LUCK_TXT10, kind->LotteryCnt);
  }
  // The press comes after this function has returned, so the handler holds the count by value and
  // tests its reference before touching the window.
  lumo::Ref<GetRewardUI> self(&window);
  window.SetCostBtn(currency, cost,
                    {&window,
                     [again, self] {
                       TimeLuckNetMgr::Instance().TimeLuckActLotteryReq(again);
                       // When the animation is skipped the window stays as it is.
                       if (!TimeLuckDataMgr::Instance().JumpAnimation() && self) self->Show(false);
                     }},
                    tip, true);
}

}  // namespace

void ShowDiyTreasuryAgainOffer() {
  UISys::Mgr().ShowWindowAsync<GetRewardUI>({[](GetRewardUI* window) {
    if (window != nullptr) FillOffer(*window);
  }});
}

}  // namespace LumoGame
