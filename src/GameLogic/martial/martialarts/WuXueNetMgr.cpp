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

template <class Req>
void SendWithHandler(NetMgrBase* owner, Req req, int32_t resCmd, CSMsgDelegate handler) {
  GameClient::Instance().SendCSMsg(ProtoUtil::BuildCSMsg(std::move(req)), resCmd, std::move(handler), true);
}

}  // namespace

// Learning and levelling tell the widget of a refusal too, so that it plays its failure sound.
void WuXueNetMgr::StudyWuXueReq(uint32_t wuxueId) {
  SendWithHandler(this, net::CSStudyWuXueReq{.WuXueID = wuxueId}, net::CSStudyWuXueRes::kCmd,
                  CSMsgDelegate(this, &WuXueNetMgr::StudyWuXueRes));
}

void WuXueNetMgr::StudyWuXueRes(int32_t result, net::CSPkg* msg) {
  auto* res = CheckedRecord<net::CSStudyWuXueRes>(result, msg);
  if (res == nullptr) return;
  if (HasResultError(*res)) {
    if (auto* ui = Ui()) ui->WuXueActiveResult(false);
    return;
  }
  UIManager::ShowTipMsg(ResDef::TextDefine::ID_LABEL_WUXUE_LEARN_SUCCESS_TIP);
  if (auto* ui = Ui()) ui->WuXueActiveResult(true);
  if (auto* sect = GameEvent::Get<IMenPaiLogic>()) sect->OnMenPaiRedChange(kMenPaiRedGongFa);
}

void WuXueNetMgr::UpWuXueLvReq(uint32_t wuxueId) {
  SendWithHandler(this, net::CSUpWuXueLvReq{.WuXueID = wuxueId}, net::CSUpWuXueLvRes::kCmd,
                  CSMsgDelegate(this, &WuXueNetMgr::UpWuXueLvRes));
}

void WuXueNetMgr::UpWuXueLvRes(int32_t result, net::CSPkg* msg) {
  auto* res = CheckedRecord<net::CSUpWuXueLvRes>(result, msg);
  if (res == nullptr) return;
  bool refused = HasResultError(*res);
  if (auto* ui = Ui()) ui->WuXueLvUpResult(!refused);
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
