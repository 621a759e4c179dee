/*
 * Wraps each mount action in its typed request and reply pair and passes it to Request. Only
 * composing adds a reply handler, which turns the result into an IHorseLogic event; the other
 * calls hand over just the message.
 */
#include "GameLogic/growth/horse/HorseNetMsgMgr.h"

#include <algorithm>

#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/events/IHorseLogic.h"

namespace LumoGame {

namespace {

constexpr size_t kMaxComposeBooks = 3;

}  // namespace

void HorseNetMsgMgr::HorseLevelUpReq() { Request<net::CSHorseLevelUpRes>(net::CSHorseLevelUpReq{}); }

void HorseNetMsgMgr::HorseRideOnReq() { Request<net::CSHorseRideOnRes>(net::CSHorseRideOnReq{}); }

void HorseNetMsgMgr::HorseRideOffReq() { Request<net::CSHorseRideOffRes>(net::CSHorseRideOffReq{}); }

void HorseNetMsgMgr::HorseSkillUpgradeReq(uint32_t skillGID) {
  Request<net::CSHorseSkillUpgradeRes>(net::CSHorseSkillUpgradeReq{.SkillGID = skillGID});
}

void HorseNetMsgMgr::HorseSkillUnloadReq(uint32_t skillGID) {
  Request<net::CSHorseSkillUnloadRes>(net::CSHorseSkillUnloadReq{.SkillGID = skillGID});
}

void HorseNetMsgMgr::HorseSkillActiveReq(uint32_t skillID) {
  Request<net::CSHorseSkillActiveRes>(net::CSHorseSkillActiveReq{.SkillID = skillID});
}

void HorseNetMsgMgr::HorseSkillComposeReq(const std::vector<uint32_t>& itemList, lumo::Callback<void()> onRefused) {
  net::CSHorseSkillComposeReq req;
  // Taking the smaller of the two sizes keeps the end iterator inside the list: five ids send the
  // first three, two send both, and an empty list sends none.
  req.ItemList.assign(itemList.begin(), itemList.begin() + std::min(itemList.size(), kMaxComposeBooks));
  Request<net::CSHorseSkillComposeRes>(std::move(req), {this, &HorseNetMsgMgr::OnSkillComposeRes}, true,
                                       std::move(onRefused));
}

void HorseNetMsgMgr::OnSkillComposeRes(const net::CSHorseSkillComposeRes& res) {
  // Only a Ret of 1 counts as success; any other value is reported as a failure, with the item id
  // passed on either way.
  if (auto* logic = GameEvent::Get<IHorseLogic>()) logic->OnSkillCompoundResult(res.Ret == 1, res.ItemID);
}

void HorseNetMsgMgr::HorseAwakeLevelUpReq() { Request<net::CSHorseAwakeLevelUpRes>(net::CSHorseAwakeLevelUpReq{}); }

void HorseNetMsgMgr::HorseStageUpReq() { Request<net::CSHorseStageUpRes>(net::CSHorseStageUpReq{}); }

}  // namespace LumoGame
