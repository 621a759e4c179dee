#pragma once

// What the welfare handlers share: a request's body, the reward lists of the samples, paying a reward to the role,
// and one change of a role's welfare state under the lock that answers and pushes.

#include <cstdint>
#include <mutex>

#include "GameProto/net/Account.h"
#include "devserver/commerce/WelfareStore.h"
#include "devserver/frame/GameService.h"

namespace devserver {

// The request's body, or an empty one.
template <class Req>
const Req& WelfareBody(GameContext& context) {
  static const Req kEmpty{};
  const Req* req = context.request.Body.Get<Req>();
  return req == nullptr ? kEmpty : *req;
}

// Gold, diamonds and goods, each only when not 0.
net::CSBootyAwardList WelfareAwards(int32_t gold, int32_t diamonds, uint32_t goods = 0, int32_t count = 0);
void CreditWelfareAwards(StoredRole& role, const net::CSBootyAwardList& awards);

// Runs `change` on the role and its welfare state under the lock; a success keeps the role, answers (or pushes,
// for an answer the client takes as a push), pushes the role's data and runs `pushes`. A refusal pays nothing and
// shows nothing.
template <class Res, class Change, class Pushes>
void ChangeWelfareState(GameContext& context, Res res, Change change, Pushes pushes, bool answerAsPush = false) {
  std::lock_guard lock(WelfareMutex());
  WelfareRoleState& state = WelfareStateOf(context.connection.roleId);
  auto role = context.accounts.RoleOf(context.connection.uin, context.connection.worldId);
  res.Result.Ret = role ? change(*role, state, res) : kResultNoRole;
  const bool changed = res.Result.Ret == 0;
  if (!changed) {
    res = Res{.Result = res.Result};
  } else {
    context.accounts.UpdateRole(context.connection.uin, *role);
  }
  if (answerAsPush) {
    context.Push(std::move(res));
  } else {
    context.Reply(std::move(res));
  }
  if (!changed) return;
  context.Push(net::CSNotifyRoleDataDirty{.RoleData = RoleData(*role)});
  pushes(*role, state);
}

}  // namespace devserver
