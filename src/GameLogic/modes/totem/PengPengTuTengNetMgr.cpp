/*
 * Passes the totem pushes unchanged to the data manager and sends the player's two requests. Init
 * ties each push type to its handler, so it has to run before a push can be taken. Neither reply
 * writes to the data manager: scores, claims and counts move only through a push.
 */
#include "GameLogic/modes/totem/PengPengTuTengNetMgr.h"

#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/events/ICommUI.h"
#include "GameLogic/modes/totem/PengPengTuTengDataMgr.h"

namespace LumoGame {

// Declared with just its underlying type, which is enough to cast the constant below without the
// enum's full definition.
enum class AdType : int32_t;

namespace {

constexpr int32_t kTotemAdTypeSign = 9;

}  // namespace

void PengPengTuTengNetMgr::Init() {
  OnPush<net::CSNotifyPPTTCfg>(&PengPengTuTengNetMgr::NotifyPPTuTengCfg);
  OnPush<net::CSNotifyPPTTData>(&PengPengTuTengNetMgr::NotifyPPTuTengData);
}

void PengPengTuTengNetMgr::NotifyPPTuTengCfg(const net::CSNotifyPPTTCfg& res) {
  PengPengTuTengDataMgr::Instance().UpdatePPTuTengNotifyCfg(res);
}

void PengPengTuTengNetMgr::NotifyPPTuTengData(const net::CSNotifyPPTTData& res) {
  PengPengTuTengDataMgr::Instance().UpdatePPTuTengNotifyData(res);
}

void PengPengTuTengNetMgr::PPTTScoreAwardReq(uint32_t id, bool isAll) {
  Request<net::CSPPTTScoreAwardRes>(net::CSPPTTScoreAwardReq{.ID = id, .IsAll = static_cast<uint8_t>(isAll ? 1 : 0)},
                                    {this, [](const auto& res) {
                                       // The rewards are shown only if something answers for
                                       // ICommUI; otherwise the reply passes without a display.
                                       if (auto* ui = GameEvent::Get<ICommUI>()) {
                                         ui->ShowGetRewardUI(res.BootyAwardList, false, false,
                                                             static_cast<AdType>(kTotemAdTypeSign));
                                       }
                                     }});
}

void PengPengTuTengNetMgr::BuyPPTTBattleCountReq(uint8_t reserve) {
  Request<net::CSBuyPPTTBattleCountRes>(net::CSBuyPPTTBattleCountReq{.Reserve = reserve}, {this, [](const auto&) {}});
}

}  // namespace LumoGame
