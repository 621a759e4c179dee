#pragma once

// The base of every feature's net manager: typed requests and push handlers over the session.
//
//   Request<net::CSSummonUpLvRes>(net::CSSummonUpLvReq{.SummonID = id}, {this, &SummonNetMgr::OnUpLv});
//   OnPush<net::CSNotifySvrTime>(&DataCenterSys::HandleNotifySvrTime);
//
// A reply runs its handler only when it arrived, decoded to the expected record and carries no error result; a
// failure is shown as a tip. A reply that comes after its time-out still runs it, as the server did what was
// asked, unless it only leads on to a spend (`RequestBeforeSpend`); one that comes after its owner died, or after
// a logout, is dropped.

#include <cstdint>
#include <memory>
#include <utility>

#include "GameLogic/framework/core/ZavUtil.h"
#include "GameLogic/framework/session/GameClient.h"
#include "GameProto/net/Common.h"
#include "Support/Callback.h"

namespace LumoGame {

// Shows a non-zero result as a tip; true when there is one.
bool ShowResultError(const net::ProtoResult& result);

template <class Rec>
bool HasResultError(const Rec& record) {
  if constexpr (requires { record.Result.Ret; }) {
    return ShowResultError(record.Result);
  } else {
    return false;
  }
}

// The typed record of a delivered package, or null (after the no-response tip) for a failed outcome, a missing
// package or a package holding another record.
template <class Rec>
Rec* CheckedRecord(int32_t result, net::CSPkg* msg) {
  Rec* record = msg != nullptr ? msg->Body.Get<Rec>() : nullptr;
  if (ZavUtil::CheckHaveError<Rec>(result, record)) {
    return nullptr;
  }
  return record;
}

class NetMgrBase : public lumo::Tracked {
 public:
  template <class Res>
  using Reply = lumo::Callback<void(const Res&)>;

 protected:
  // Sends the request and waits for Res with the wait window; false when it could not be sent. `onRefused` runs
  // after the tip of a failed or refused answer, for a caller that must undo what it set up for the reply, once:
  // a time-out runs it, and the answer that comes after it then runs `onReply` or only its tip. A request that
  // could not be sent (no connection, or one still logging in) runs it too, as nothing will ever answer it.
  template <class Res, class Req>
  bool Request(Req request, Reply<Res> onReply = {}, bool showWait = true, lumo::Callback<void()> onRefused = {}) {
    return Ask<Res>(std::move(request), std::move(onReply), showWait, std::move(onRefused), LateAnswer::Apply);
  }

  // The same for a request whose answer only leads on to a spend or a charge (the check before a payment, the
  // gold bought for another purchase, the rival accepted for a ladder battle), and reports nothing that a push
  // does not bring too. Its time-out tells the player it failed, so an answer after it starts nothing: the player
  // taps again. Nor is it sent while a late answer of another request is applied.
  template <class Res, class Req>
  bool RequestBeforeSpend(Req request, Reply<Res> onReply, lumo::Callback<void()> onRefused = {}) {
    return Ask<Res>(std::move(request), std::move(onReply), true, std::move(onRefused), LateAnswer::Drop);
  }

  // Sends a request that has no answer, or whose answer comes as a push.
  template <class Req>
  bool Send(Req request) {
    return GameClient::Instance().SendCSMsg(ProtoUtil::BuildCSMsg(std::move(request)));
  }

  // Subscribes a member to every package of Rec's command that arrives whole and without an error result.
  template <class Rec, class Owner>
  void OnPush(void (Owner::*member)(const Rec&)) {
    auto* owner = static_cast<Owner*>(this);
    GameClient::Instance().RegCmdHandle(Rec::kCmd,
                                        CSMsgDelegate(this, [owner, member](int32_t result, net::CSPkg* msg) {
                                          Rec* record = CheckedRecord<Rec>(result, msg);
                                          if (record != nullptr && !HasResultError(*record)) {
                                            (owner->*member)(*record);
                                          }
                                        }));
  }

  // Subscribes a member that takes the outcome and the package as they come, for handlers that check them
  // their own way.
  template <class Owner>
  void OnCmd(int32_t cmd, void (Owner::*member)(int32_t, net::CSPkg*)) {
    GameClient::Instance().RegCmdHandle(cmd, CSMsgDelegate(static_cast<Owner*>(this), member));
  }

 private:
  template <class Res, class Req>
  bool Ask(Req request, Reply<Res> onReply, bool showWait, lumo::Callback<void()> onRefused, LateAnswer late) {
    auto pkg = ProtoUtil::BuildCSMsg(std::move(request));
    uint32_t generation = GameClient::Instance().RoleGeneration();
    auto undone = std::make_shared<bool>(false);
    CSMsgDelegate handler(
        this, [onReply = std::move(onReply), onRefused, generation, undone](int32_t result, net::CSPkg* msg) {
          if (generation != GameClient::Instance().RoleGeneration()) {
            return;  // the role that asked has logged out
          }
          Res* record = CheckedRecord<Res>(result, msg);
          if (record != nullptr && !HasResultError(*record)) {
            onReply(*record);
          } else if (!std::exchange(*undone, true)) {
            onRefused();
          }
        });
    const bool sent = GameClient::Instance().SendCSMsg(pkg, Res::kCmd, std::move(handler), showWait, late);
    if (!sent && !std::exchange(*undone, true)) {
      onRefused();
    }
    return sent;
  }
};

}  // namespace LumoGame
