/*
 * Feeds sample configuration and role state straight into the WeChatGroupBuyDataMgr singleton as
 * the net messages it takes, so windows can be tested without a server. What is filled stays there
 * until it is cleared, so tests should clear it when they end.
 */
#include "GroupBuySamples.h"

#include "GameLogic/commerce/groupbuy/WeChatGroupBuyDataMgr.h"

namespace LumoGame::testing {

net::CSGroupBuyingPlayerEntry GroupBuyMember(uint64_t roleId) {
  // The head cycles through 1 to 3 by role id: 9001 % 3 is 1, giving head 2, and 9002 gives head
  // 3.
  return {.RoleID = roleId, .WorldID = 1, .Head = static_cast<uint16_t>(1 + roleId % 3), .HeadSex = 1};
}

void FillGroupBuyConfig(bool withCard) {
  using P = net::GroupBuyingParam;
  constexpr auto id = [](P param) { return static_cast<uint32_t>(param); };
  net::CSNotifyGroupBuyingCfg cfg{
      .ParamCfgList = {
          {.ParamID = id(P::GROUP_BUYING_PARAM_NEED_PERSON_CNT), .ParamValue = 3},
          {.ParamID = id(P::GROUP_BUYING_PARAM_GOODS_ID), .ParamValue = static_cast<int32_t>(kGroupBuyGoodsId)}}};
  if (withCard) {
    cfg.ShowCfgList.push_back(
        {.ID = 1, .Type = 8, .Desc = "Join my group", .UrlID = "card-1", .Url = "https://share.lumo.example/1.png"});
  }
  WeChatGroupBuyDataMgr::Instance().UpdateCfg(cfg);
}

void PushGroupBuyState(bool bought, bool received, uint64_t captain, const std::vector<uint64_t>& members, bool full) {
  // HavePlayerData is set even when members is empty, so an empty list means a group with nobody
  // in it; a push that keeps the old seats must be built by hand.
  net::CSNotifyGroupBuyingData data{.IsBuy = static_cast<uint8_t>(bought),
                                    .IsReceive = static_cast<uint8_t>(received),
                                    .CaptainRoleID = captain,
                                    .IsFull = static_cast<uint8_t>(full),
                                    .HavePlayerData = 1};
  for (uint64_t id : members) data.PlayerList.push_back(GroupBuyMember(id));
  WeChatGroupBuyDataMgr::Instance().UpdateData(data);
}

void FillGroupBuySamples() {
  FillGroupBuyConfig();
  PushGroupBuyState(false, false, kGroupBuyCaptain, {kGroupBuyCaptain, kGroupBuyMember});
}

void ClearGroupBuySamples() { WeChatGroupBuyDataMgr::Instance().ClearAllData(); }

}  // namespace LumoGame::testing
