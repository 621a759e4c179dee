#pragma once

// The sect rules that several windows need: the sect log's lines, the office and favour ceilings, the daily gift
// allowance, every red point of the sect (with the home screen's sect button), the leave confirmation and the
// dispatch of an NPC's function buttons.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "GameLogic/framework/core/Singleton.h"
#include "GameLogic/sects/sect/MenPaiTypes.h"

namespace net {
struct CSMenPaiEventEntry;
}  // namespace net

namespace LumoGame {

class MenPaiDataMgr;

class MenPaiSys : public Singleton<MenPaiSys> {
 public:
  MenPaiDataMgr& GetDataMgr();

  // Whether the player holds any of the first three gift items.
  bool CheckHaveNpcGift();
  // The display lines of one log entry; empty for a type outside 1 to 6.
  std::optional<std::vector<MenPaiEvent>> GetEventString(const net::CSMenPaiEventEntry& data, bool isSetXialvNameColor);
  static std::string SetXiaLvNameColor(const std::string& xialvName);
  bool IsSelfMaxOffLv();
  bool IsMaxOffLv(uint32_t menpaiId, uint32_t offLv);
  bool IsNpcHaoGanMax(uint32_t npcId);
  bool CheckSendGiftCnt(uint32_t npcId) { return GetTodayGiftLeftCount(npcId) != 0; }
  int32_t GetTodayGiftLeftCount(uint32_t npcId);
  uint32_t GetTodayAllNpcGiftCount();

  bool CheckMainRedPoint();
  bool CheckXiuLianRedPoint() { return CheckXiuLianGetBtnRedPoint() || CheckXiuLianSelfBtnRedPoint(); }
  bool CheckXiuLianSelfBtnRedPoint();
  bool CheckXiuLianGetBtnRedPoint();
  bool CheckTaskRedPoint();
  bool CheckFengluRedPoint();
  bool CheckGongfaRedPoint();
  bool CheckDonateRedPoint();
  bool CheckTalkRedPoint();

  // The leave confirmation; its confirm button sends the leave request when the contribution covers the cost.
  void ReqLeaveMenPai();
  // The cost of leaving the sect after the leave privilege's discount.
  uint32_t LeaveCost(uint32_t needGongXian);
  void RunNpcFunc(uint32_t npcId, uint32_t funcType);
};

}  // namespace LumoGame
