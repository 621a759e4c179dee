// The shop's answers: the reward rows of a box, from the client's own reward table.

#include "GameProto/net/Bag.h"
#include "GameProto/res/Booty.h"
#include "devserver/ClientTables.h"
#include "devserver/GameService.h"

namespace devserver {

namespace {

// As the message's bound on BootyConfigList.
constexpr size_t kMaxBootyRows = 30;
constexpr int32_t kErrUnknown = 3;  // no such reward group

net::CSBootyConfigEntry EntryOf(const ResDef::BootyConfig& row) {
  return {.BootyID = row.BootyID,
          .BootyType = row.BootyType,
          .AwardCnt = row.AwardCnt,
          .RandParam = row.RandParam,
          .MinLevel = row.MinLevel,
          .MaxLevel = row.MaxLevel,
          .ItemType = row.ItemType,
          .ItemID = row.ItemID,
          .ItemCnt = row.ItemCnt,
          .ItemParam = row.ItemParam,
          .BootyQuality = row.BootyQuality};
}

void GetBootyCfg(GameContext& context) {
  const auto* req = context.request.Body.Get<net::CSGetBootyCfgReq>();
  net::CSGetBootyCfgRes res;
  for (const ResDef::BootyConfig& row : ClientTable<ResDef::BootyConfig>()) {
    if (req == nullptr || row.BootyID != req->BootyID) continue;
    if (res.BootyConfigList.size() == kMaxBootyRows) break;
    res.BootyConfigList.push_back(EntryOf(row));
  }
  if (res.BootyConfigList.empty()) res.Result.Ret = kErrUnknown;
  context.Reply(std::move(res));
}

}  // namespace

void AddShopHandlers(GameService& service) { service.Handle(net::CSGetBootyCfgReq::kCmd, GetBootyCfg); }

}  // namespace devserver
