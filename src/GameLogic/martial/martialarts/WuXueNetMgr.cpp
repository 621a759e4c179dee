#include "GameLogic/martial/martialarts/WuXueNetMgr.h"

#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/events/IMenPaiLogic.h"
#include "GameLogic/framework/events/IWuXueUI.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/framework/player/PlayerWuXueData.h"
#include "GameLogic/framework/ui/UIManager.h"
#include "GameProto/res/TextDefine.h"

namespace LumoGame {

namespace {

constexpr auto kMenPaiRedGongFa = static_cast<MenPaiRedType>(3);  // TYPE_GONG_FA

IWuXueUI* Ui() { return GameEvent::Get<IWuXueUI>(); }

void TellStudied(bool success) {
  if (auto* ui = Ui()) ui->WuXueActiveResult(success);
}

void TellLevelRaised(bool success) {
  if (auto* ui = Ui()) ui->WuXueLvUpResult(success);
}

}  // namespace

// Learning and levelling tell the rows of every outcome: a refusal, a time-out, a lost connection or a request that
// could not be sent is told as a failure, so the row that asked plays its failure sound and no longer waits.
void WuXueNetMgr::StudyWuXueReq(uint32_t wuxueId) {
  Request<net::CSStudyWuXueRes>(net::CSStudyWuXueReq{.WuXueID = wuxueId},
                                {this, [](const net::CSStudyWuXueRes&) { OnStudied(); }}, true,
                                {this, [] { TellStudied(false); }});
}

void WuXueNetMgr::OnStudied() {
  UIManager::ShowTipMsg(ResDef::TextDefine::ID_LABEL_WUXUE_LEARN_SUCCESS_TIP);
  TellStudied(true);
  if (auto* sect = GameEvent::Get<IMenPaiLogic>()) sect->OnMenPaiRedChange(kMenPaiRedGongFa);
}

void WuXueNetMgr::UpWuXueLvReq(uint32_t wuxueId) {
  Request<net::CSUpWuXueLvRes>(net::CSUpWuXueLvReq{.WuXueID = wuxueId},
                               {this, [](const net::CSUpWuXueLvRes&) { TellLevelRaised(true); }}, true,
                               {this, [] { TellLevelRaised(false); }});
}

void WuXueNetMgr::InstallWuXueReq(uint32_t wuxueId, net::WuXueInstallPos pos, uint32_t exchangeId) {
  Request<net::CSInstallWuXueRes>(
      net::CSInstallWuXueReq{.WuXueID = wuxueId, .Pos = static_cast<uint8_t>(pos)},
      {this, [exchangeId](const net::CSInstallWuXueRes&) {
         // The art swapped out leaves its slot.
         PlayerData* player = CurPlayerData();
         WuXueInfo* out = exchangeId != 0 && player ? player->WuXueData().GetWuXueInfoByWuXueID(exchangeId) : nullptr;
         if (out) out->UpdatePos(net::WuXueInstallPos::WUXUE_INSTALL_POS_NONE);
         if (auto* ui = Ui()) ui->InstallZhaoShiSuccess();
       }});
}

void WuXueNetMgr::UnInstallWuXueReq(net::WuXueInstallPos pos) {
  Request<net::CSUninstallWuXueRes>(net::CSUninstallWuXueReq{.Pos = static_cast<uint8_t>(pos)});
}

}  // namespace LumoGame
