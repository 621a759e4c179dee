// The battle emotes: those of the expression table that need unlocking are bought with currency or opened by
// holding items, as their row says, and stay the role's. The unlocked ones are pushed at role login and after
// each unlock; an emote shown in battle must be open to the role.

#include <ctime>
#include <string>

#include "GameProto/net/Level.h"
#include "GameProto/res/PlayerLevel.h"
#include "GameProto/res/TextDefine.h"
#include "devserver/frame/ClientTables.h"
#include "devserver/frame/GameService.h"
#include "devserver/frame/HandlerKit.h"
#include "devserver/rules/EquipRules.h"
#include "devserver/rules/Shortage.h"

namespace devserver {

namespace {

using ResDef::TextDefine;

constexpr uint8_t kOpenToAll = 0;
constexpr uint8_t kUnlockByCurrency = 1;
constexpr uint8_t kUnlockByItems = 2;
constexpr int32_t kErrNoExpression = 4104;

// The emote's first frame, which carries its unlock rule.
const ResDef::MultiplayerExpressionConfig* ExpressionRow(int64_t gifId) {
  return FindRow<ResDef::MultiplayerExpressionConfig>(
      [gifId](const auto& r) { return r.GifID == gifId && r.FrameNo == 1; });
}

net::ProtoResult UnlockExpression(StoredRole& role, int64_t gifId) {
  const auto* row = ExpressionRow(gifId);
  if (row == nullptr || (row->ActiveType != kUnlockByCurrency && row->ActiveType != kUnlockByItems)) {
    return {row != nullptr && row->ActiveType == kOpenToAll ? 0 : kErrNoExpression};
  }
  const auto id = static_cast<uint32_t>(row->GifID);
  if (role.gifs.contains(id)) return {};
  const auto& param = row->ActiveParam.ArrParam;
  if (row->ActiveType == kUnlockByItems) {
    // Holding the items opens the emote; they are not spent.
    if (param[1] <= 0 || ItemCount(role, static_cast<uint32_t>(param[0])) < static_cast<uint32_t>(param[1])) {
      return {Refusal(TextDefine::ID_LABEL_MATERIAL_NOT_ENOUGH)};
    }
  } else if (param[1] > 0) {
    net::ProtoResult paid = PayOrShort(role, param[0], param[1]);
    if (paid.Ret != 0) return paid;
  }
  role.gifs[id] = Now();
  return {};
}

void UnlockGif(GameContext& context) {
  const uint64_t gifId = Body<net::CSUnlockGifReq>(context).GifID;
  const int64_t id = gifId <= INT32_MAX ? static_cast<int64_t>(gifId) : -1;
  ChangeRole(
      context, net::CSUnlockGifRes{}, [id](StoredRole& role) { return UnlockExpression(role, id); },
      [&context](const StoredRole& role) {
        context.Push(net::CSNotifyRoleDataDirty{.RoleData = RoleData(role)});
        PushExpressions(context, role);
      });
}

}  // namespace

bool IsExpressionOpen(const StoredRole& role, int32_t gifId) {
  const auto* row = ExpressionRow(gifId);
  return row != nullptr && (row->ActiveType == kOpenToAll || role.gifs.contains(static_cast<uint32_t>(gifId)));
}

void PushExpressions(GameContext& context, const StoredRole& role) {
  net::CSNotifyGifData data;
  for (const auto& [id, time] : role.gifs) data.GifList.push_back({.GifID = id, .IsActive = 1, .ActiveTime = time});
  context.Push(std::move(data));
}

void AddExpressionHandlers(GameService& service) { service.Handle(net::CSUnlockGifReq::kCmd, UnlockGif); }

}  // namespace devserver
