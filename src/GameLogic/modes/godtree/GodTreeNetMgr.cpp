/*
 * Connects the god tree's messages to the data and the windows. Init registers one handler for
 * each push, and the handlers pass the message to GodTreeDataMgr, which holds the state. The
 * request methods wrap their arguments in a message and, where a reply matters to the screen, add
 * a callback that shows the rewards or closes windows. No callback writes to the data manager, so
 * code that needs the new state has to wait for the push and not the reply.
 */
#include "GameLogic/modes/godtree/GodTreeNetMgr.h"

#include "GameLogic/commerce/shop/AdType.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/events/ICommUI.h"
#include "GameLogic/framework/events/IGodTreeUI.h"
#include "GameLogic/framework/ui/UISys.h"
#include "GameLogic/modes/godtree/GodTreeBuyTipUI.h"
#include "GameLogic/modes/godtree/GodTreeDataMgr.h"

namespace LumoGame {

namespace {

GodTreeDataMgr& Data() { return GodTreeDataMgr::Instance(); }

// Shared by both reward claims. Without a listener for ICommUI the rewards are simply not
// displayed.
void ShowRewards(const net::CSBootyAwardList& booty) {
  if (auto* comm = GameEvent::Get<ICommUI>()) comm->ShowGetRewardUI(booty, true, false, AdType::AD_TYPE_SIGN);
}

// Replies arrive later, when the UI manager or the tip may no longer exist, so both are checked
// before closing. HasMgr has to come first because Mgr() is used right after it.
void CloseBuyTip() {
  if (UISys::HasMgr() && UISys::Mgr().GetWindow<GodTreeBuyTipUI>() != nullptr)
    UISys::Mgr().CloseWindow<GodTreeBuyTipUI>();
}

}  // namespace

// Until this has run, no push reaches the data manager. A new push type needs its own line here as
// well as a handler.
void GodTreeNetMgr::Init() {
  OnPush<net::CSGodTreeAchieveData>(&GodTreeNetMgr::SendGodTreeAchieveData);
  OnPush<net::CSGodTreeBattleShenJiData>(&GodTreeNetMgr::SendGodTreeBattleShenJiData);
  OnPush<net::CSGodTreeBattleSkillData>(&GodTreeNetMgr::SendGodTreeBattleSkillData);
  OnPush<net::CSGodTreeAchieveLevelAwardData>(&GodTreeNetMgr::SendGodTreeAchieveLevelAwardData);
  OnPush<net::CSGodTreeData>(&GodTreeNetMgr::SendGodTreeData);
  OnPush<net::CSNotifyGodTreeInfo>(&GodTreeNetMgr::NotifyGodTreeInfo);
}

// This handler and the five after it add no logic: what a push changes, and whom it informs, is
// decided in GodTreeDataMgr.
void GodTreeNetMgr::SendGodTreeAchieveData(const net::CSGodTreeAchieveData& push) {
  Data().UpdateGodTreeAchieveData(push);
}

void GodTreeNetMgr::SendGodTreeBattleShenJiData(const net::CSGodTreeBattleShenJiData& push) {
  Data().UpdataGodTreeBattleShenJiData(push);
}

void GodTreeNetMgr::SendGodTreeBattleSkillData(const net::CSGodTreeBattleSkillData& push) {
  Data().UpdataGodTreeBattleSkillData(push);
}

void GodTreeNetMgr::SendGodTreeAchieveLevelAwardData(const net::CSGodTreeAchieveLevelAwardData& push) {
  Data().UpdateGodTreeAchieveLevelAwardData(push);
}

void GodTreeNetMgr::SendGodTreeData(const net::CSGodTreeData& push) { Data().UpdataGodTreeData(push); }

void GodTreeNetMgr::NotifyGodTreeInfo(const net::CSNotifyGodTreeInfo& push) { Data().UpdataGodTreeInfo(push); }

// A refusal shows its text as a tip (the request base does that) and leaves the windows as they are.

void GodTreeNetMgr::GetGodTreeAcheveLevelAwardReq(uint32_t level) {
  Request<net::CSGetGodTreeAcheveLevelAwardRes>(
      net::CSGetGodTreeAcheveLevelAwardReq{.Level = level},
      {this, [](const net::CSGetGodTreeAcheveLevelAwardRes& res) { ShowRewards(res.BootyList); }});
}

// The skill window opens a purchase tip on top of itself, so the reply closes the tip first and
// then the window below it.
void GodTreeNetMgr::GodTreeSelectSkillReq(uint32_t skillId) {
  Request<net::CSGodTreeSelectSkillRes>(net::CSGodTreeSelectSkillReq{.SkillID = skillId},
                                        {this, [](const net::CSGodTreeSelectSkillRes&) {
                                           CloseBuyTip();
                                           if (auto* ui = GameEvent::Get<IGodTreeUI>()) ui->CloseGodTreeSkillSelectUI();
                                         }});
}

// A ShenJi is chosen straight from its window with no purchase tip, so only that window is closed.
void GodTreeNetMgr::GodTreeSelectShenJiReq(uint32_t shenJiId) {
  Request<net::CSGodTreeSelectShenJiRes>(net::CSGodTreeSelectShenJiReq{.ShenJiID = shenJiId},
                                         {this, [](const net::CSGodTreeSelectShenJiRes&) {
                                            if (auto* ui = GameEvent::Get<IGodTreeUI>())
                                              ui->CloseGodTreeShenJiSelectUI();
                                          }});
}

// Both values are sent exactly as given; nothing here checks isGetAll against achieveId. The
// reply's rewards are shown in one go.
void GodTreeNetMgr::GetGodTreeAcheveAwardReq(uint8_t isGetAll, uint32_t achieveId) {
  Request<net::CSGetGodTreeAcheveAwardRes>(
      net::CSGetGodTreeAcheveAwardReq{.IsGetAll = isGetAll, .AchieveID = achieveId},
      {this, [](const net::CSGetGodTreeAcheveAwardRes& res) { ShowRewards(res.BootyList); }});
}

// The callback is left empty, so a reply to the ticket count changes nothing on screen from here.
void GodTreeNetMgr::EnterGodTreeLevelInfoReq(uint32_t useTicketCnt) {
  Request<net::CSEnterGodTreeLevelInfoRes>(net::CSEnterGodTreeLevelInfoReq{.UseTicketCnt = useTicketCnt}, {}, false);
}

// The request carries no amount or price. The tip stays open until the reply arrives.
void GodTreeNetMgr::GodTreeBuyAwardTicketReq() {
  Request<net::CSGodTreeBuyAwardTicketRes>(net::CSGodTreeBuyAwardTicketReq{},
                                           {this, [](const net::CSGodTreeBuyAwardTicketRes&) { CloseBuyTip(); }});
}

}  // namespace LumoGame
