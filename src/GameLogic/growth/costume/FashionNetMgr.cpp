/*
 * Sends costume requests to the server and turns the replies into IFashionUI events for the open
 * windows. Each request method names the handler that takes its reply, and no costume state is
 * kept here. Activation, wearing and taking off go through the typed Request helper, while the
 * star step handles its raw package itself. The bond upgrade has a handler that does nothing.
 */
#include "GameLogic/growth/costume/FashionNetMgr.h"

#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/events/IFashionUI.h"
#include "GameLogic/framework/player/ItemConfigMgr.h"
#include "GameProto/res/Fashion.h"

namespace LumoGame {

namespace {

// Looked up anew for each event; the handlers test the result for null before raising anything.
IFashionUI* Ui() { return GameEvent::Get<IFashionUI>(); }

}  // namespace

void FashionNetMgr::ActiveFashionReq(int32_t fashionId) {
  Request<net::CSActiveFashionRes>(net::CSActiveFashionReq{.FashionID = fashionId},
                                   {this, &FashionNetMgr::ActiveFashionRes});
}

void FashionNetMgr::WearFashionReq(int32_t fashionId) {
  Request<net::CSWearFashionRes>(net::CSWearFashionReq{.FashionID = fashionId}, {this, &FashionNetMgr::WearFashionRes});
}

void FashionNetMgr::UnWearFashionReq(int32_t fashionId) {
  Request<net::CSUnWearFashionRes>(net::CSUnWearFashionReq{.FashionID = fashionId},
                                   {this, &FashionNetMgr::UnWearFashionRes});
}

// A refused star step also tells the windows, so that they stop waiting.
void FashionNetMgr::UpQualityFashionReq(int32_t fashionId) {
  auto pkg = ProtoUtil::BuildCSMsg(net::CSUpFashionQualityReq{.FashionID = fashionId});
  // The raw callback receives the result code and the package, which lets the handler read the
  // refusal itself instead of getting a typed record.
  GameClient::Instance().SendCSMsg(pkg, net::CSUpFashionQualityRes::kCmd,
                                   CSMsgDelegate(this, &FashionNetMgr::UpQualityFashionRes), true);
}

void FashionNetMgr::ReqFashionYuanFenUpLv(int32_t yuanFenId) {
  Request<net::CSUpFashionYuanfenLevelRes>(net::CSUpFashionYuanfenLevelReq{.YuanfenID = yuanFenId},
                                           {this, &FashionNetMgr::ResFashionYuanFenUpLv});
}

void FashionNetMgr::ActiveFashionRes(const net::CSActiveFashionRes& res) {
  auto id = static_cast<uint32_t>(res.FashionID);
  // A costume without a config row counts as no mount skin and takes the activation window path.
  const ResDef::FashionConfig* row = ItemConfigMgr::Instance().GetFashionConfig(id);
  bool mountSkin = row != nullptr && row->FashionType == static_cast<uint8_t>(ResDef::FashionType::HorseFashionType);
  if (auto* ui = Ui()) {
    if (mountSkin) {
      ui->ActiveFashionSuccessResult(id);
    } else {
      ui->ShowFashionActiveUI(id);
    }
  }
}

void FashionNetMgr::WearFashionRes(const net::CSWearFashionRes& res) {
  if (auto* ui = Ui()) ui->WearFashionSuccessResult(static_cast<uint32_t>(res.FashionID));
}

void FashionNetMgr::UnWearFashionRes(const net::CSUnWearFashionRes& res) {
  if (auto* ui = Ui()) ui->UnWearFashionSuccessResult(static_cast<uint32_t>(res.FashionID));
}

void FashionNetMgr::UpQualityFashionRes(int32_t result, net::CSPkg* msg) {
  auto* res = CheckedRecord<net::CSUpFashionQualityRes>(result, msg);
  if (res == nullptr) return;
  // Accepting costume 12 raises (12, true), a refusal raises (0, false), so listeners must check
  // the flag before using the id. A null record ends the method earlier, without an event.
  bool refused = HasResultError(*res);
  if (auto* ui = Ui()) {
    ui->UpQualityFashionResult(refused ? 0 : static_cast<uint32_t>(res->FashionID), !refused);
  }
}

// The bond push that follows refreshes the windows.
void FashionNetMgr::ResFashionYuanFenUpLv(const net::CSUpFashionYuanfenLevelRes&) {}

}  // namespace LumoGame
