/*
 * Sets the shared count window to today's remaining purchases and the configured price, then sends
 * the chosen count as a request and closes.
 */
#include "GameLogic/martial/wuguan/ui/WuGuanBuyNumUI.h"

#include <algorithm>

#include "GameLogic/martial/wuguan/WuGuanCfgMgr.h"
#include "GameLogic/martial/wuguan/WuGuanDataMgr.h"
#include "GameLogic/martial/wuguan/WuGuanNetMgr.h"

namespace LumoGame {

using ResDef::WuGuanFuncID;

void WuGuanBuyNumUI::OnCreate() {
  CommonBuyNumUI::OnCreate();
  // Clamped before the cast, since a remainder of -1 would turn into 4294967295 purchases as an
  // unsigned number.
  const auto left = static_cast<uint32_t>(std::max(WuGuanDataMgr::Instance().TodayCanBuyChallengeCnt(), 0));
  WuGuanCfgMgr& cfg = WuGuanCfgMgr::Instance();
  InitCfg(ResDef::FuncType::FUNC_TYPE_WUGUAN, left, cfg.GetIntParam(WuGuanFuncID::BuyBattleCurrencyCnt),
          static_cast<ResDef::CurrencyType>(cfg.GetIntParam(WuGuanFuncID::BuyBattleCurrencyType)));
}

void WuGuanBuyNumUI::OnClickUse() {
  WuGuanNetMgr::Instance().WuGuanBuyChallengeCntReq(static_cast<int32_t>(UseNum()));
  Close();
}

}  // namespace LumoGame
