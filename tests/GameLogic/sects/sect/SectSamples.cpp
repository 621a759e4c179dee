/*
 * Loads a fixed sect state into the player and sect singletons by calling their update and notify
 * handlers directly with hand-built net structures. FillSectSamples sets the clock, makes the
 * current player, then sends the sect's parts, its contribution and its encounters. SectNpc builds
 * the favour rows for it, and PushSectBase sends a base part alone, to change sect or office
 * afterwards. The state lives in singletons, so it outlasts these calls.
 */
#include "SectSamples.h"

#include "../../framework/player/PlayerTables.h"
#include "GameLogic/framework/core/TimeUtil.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/sects/sect/MenPaiDataMgr.h"

namespace LumoGame::testing {

net::CSMenPaiNpcEntry SectNpc(uint32_t npcId, uint32_t level, uint32_t points, std::vector<uint32_t> claimed) {
  net::CSMenPaiNpcEntry entry{.MenPaiNpcID = npcId, .HaoGanDuLv = level, .HaoGanDu = points};
  // Each claimed level becomes a row of its own, in the order given and with duplicates kept: {1,
  // 3} gives two rows, and the default empty list gives none.
  for (uint32_t l : claimed) entry.HaoGanDuAwardList.push_back({.HaoGaoDuLevel = l});
  return entry;
}

void PushSectBase(uint32_t menPaiId, uint32_t office) {
  MenPaiDataMgr::Instance().OnNotifyMenPaiData(
      {.MenPaiBaseData = net::CSMenPaiBaseData{.MenPaiID = menPaiId, .OfficeLevel = office}});
}

void FillSectSamples() {
  TimeUtil::SetServerTime(1'800'000'000, 0);
  PlayerData& player = CreateCurPlayerData();
  player.UpdateRoleBaseData({.Level = 30, .Diamond = 5000, .Gold = 50000}, false);
  player.roleName = "Swift Crane";
  player.roleid = 77;
  player.UpdateBagItemData(
      net::CSBagData{.IsAll = 1, .ItemData = {lumo::test::Goods(1, 7801, 7), lumo::test::Goods(2, 7802, 3)}});
  // Read back from the clock set above, so the order matters: the task's start, now - 600, is ten
  // minutes before the sample time.
  const auto now = static_cast<uint32_t>(TimeUtil::GetServerSeconds());
  MenPaiDataMgr& data = MenPaiDataMgr::Instance();
  data.OnNotifyMenPaiData(
      {.MenPaiBaseData = net::CSMenPaiBaseData{.MenPaiID = 1, .OfficeLevel = 2},
       .MenPaiDonateData = net::CSMenPaiDonateData{.MenPaiDonateList = {{.DonateType = 1, .TodayDonateCnt = 3}}},
       .MenPaiXiuLianData = net::CSMenPaiXiuLianData{.TodayXiuLianCnt = 1},
       .MenPaiFengluData = net::CSMenPaiFengluData{.TodayFenglu = 0},
       .MenPaiTaskData = net::CSMenPaiTaskData{.TaskID = 11, .StartTaskTime = now - 600},
       .MenPaiNpcData = net::CSMenPaiNpcData{.IsTotal = 1,
                                             .MenPaiNpcList = {SectNpc(101, 3, 40, {1}), SectNpc(102, 1, 10),
                                                               SectNpc(103, 4, 0, {1, 3})}},
       .HistoryMenPaiList = {1},
       .MenPaiOfficeRecordData = net::CSMenPaiOfficeRecordData{.OffRecordList = {{.MenPaiID = 1, .OfficeLevel = 2}}}});
  data.OnNotifyMenPaiGongXian({.GongXian = 500});
  data.OnNotifyMenPaiQiyu({.IsTotal = 1, .QiYuList = {{.QiYuID = 1}, {.QiYuID = 2}}});
}

}  // namespace LumoGame::testing
