/*
 * Puts the role and the hero-card manager into a fixed state through the calls that take the
 * server's messages, with the server time set to a constant first. The draw result is only built
 * and returned; nothing here applies it to the manager, so the caller decides what to do with it.
 */
#include "HeroCardSamples.h"

#include "../../framework/player/PlayerTables.h"
#include "GameLogic/framework/core/TimeUtil.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/growth/herocard/QunYingDataMgr.h"
#include "GameProto/net/Account.h"

namespace LumoGame::testing {

void FillHeroCardSamples() {
  TimeUtil::SetServerTime(1'800'000'000, 0);
  PlayerData& player = CreateCurPlayerData();
  player.UpdateRoleBaseData({.Level = 30, .Gold = 20000}, false);
  player.UpdateBagItemData(
      net::CSBagData{.IsAll = 1, .ItemData = {lumo::test::Goods(1, 200029, 3), lumo::test::Goods(2, 200030, 1)}});
  auto& data = QunYingDataMgr::Instance();
  // The manager is one shared instance, so whatever an earlier test left in it is dropped before
  // the samples go in.
  data.OnRoleLogout();
  data.UpdataActivedYuanfen({.SendTotal = 1, .YuanfenList = {82301}});
  data.UpdataCard({.CardData = {{.CardId = 82201, .CardNum = 2},
                                {.CardId = 82202, .CardNum = 1},
                                {.CardId = 82203, .CardNum = 3},
                                {.CardId = 82205, .CardNum = 1},
                                {.CardId = 82206, .CardNum = 1}}});
  data.UpdatateCardChipNum(120);
  // The GetTime of type 1 lies 1000 before the server time set above, and one free draw remains,
  // so that draw is ready.
  data.UpdateTakeCardData(net::CSTakeCardDataRes{
      .TakeCardDataList = {{.TakeCardType = 1, .RemainFreeCount = 1, .GetTime = 1'799'999'000, .TodayTakeCardCnt = 2},
                           {.TakeCardType = 2, .TodayTakeCardCnt = 0}}});
}

net::CSTakeCardTakeRes HeroCardDrawSample() {
  net::CSTakeCardTakeRes res{.TakeCardType = 1, .TakeCardBaseData = {.TakeCardType = 1, .TodayTakeCardCnt = 7}};
  for (int32_t id : {82206, 82201, 82204, 82203, 82207}) {
    res.AwardList.AwardItem.push_back({.AwardItemType = 17, .AwardItemID = id, .AwardItemCnt = 1});
  }
  // This sixth entry has a type of its own and no item id, so five drawn cards make a list of six.
  res.AwardList.AwardItem.push_back({.AwardItemType = 16, .AwardItemCnt = 15});
  return res;
}

}  // namespace LumoGame::testing
