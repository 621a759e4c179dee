#include "GameLogic/combat/skillmap/SkillMapNetMgr.h"

#include "GameLogic/combat/skillmap/SkillMapDataMgr.h"

namespace LumoGame {

void SkillMapNetMgr::Init() { OnPush<net::CSSkillHandbookData>(&SkillMapNetMgr::NotifySkillHandBookData); }

void SkillMapNetMgr::NotifySkillHandBookData(const net::CSSkillHandbookData& push) {
  SkillMapDataMgr::Instance().UpdateCSSkillHandbookData(push);
}

// Both answers change nothing here: the push that follows a granted request carries the new state, and a refusal
// shows as a tip.
void SkillMapNetMgr::SwapSkillGroupReq(uint32_t groupId) {
  Request<net::CSSwapSkillGroupRes>(net::CSSwapSkillGroupReq{.GroupID = groupId});
}

void SkillMapNetMgr::SkillGroupActiveReq(uint32_t groupId) {
  Request<net::CSSkillGroupActiveRes>(net::CSSkillGroupActiveReq{.GroupID = groupId});
}

}  // namespace LumoGame
