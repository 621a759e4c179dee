/*
 * Sends the grotto's requests and hands replies and pushes to the data manager or the reward
 * display. Rewards take two paths: those from smashing a cell or using an item are gathered in
 * TempBootyAwardList until someone reads and clears them, while gift rewards are shown at once.
 * Replies to the next-tier, reset and re-roll requests clear old local state, and the state push
 * fills it again.
 */
#include "GameLogic/modes/grotto/MysticalGrottoNetMgr.h"

#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/events/IMysticalGrottoUI.h"
#include "GameLogic/modes/grotto/MysticalGrottoDataMgr.h"
#include "GameLogic/modes/grotto/MysticalGrottoUIController.h"

namespace LumoGame {

namespace {

// An empty award list opens no reward display. The grid event's receiver is looked up when the
// callback runs, not when it is created, and a missing one is skipped.
void ShowGiftAwards(const net::CSBootyAwardList& awards) {
  if (awards.AwardItem.empty()) return;
  MysticalGrottoUIController::ShowRewards(awards.AwardItem, [] {
    if (auto* ui = GameEvent::Get<IMysticalGrottoUI>()) ui->OnTweenMysticalGrottoGrid();
  });
}

}  // namespace

// Without these registrations neither push would reach its handler, and the data manager would get
// no state from here.
void MysticalGrottoNetMgr::Init() {
  OnPush<net::CSNotifyMysticalGrottoData>(&MysticalGrottoNetMgr::NotifyMysticalGrottoData);
  OnPush<net::CSNotifyMysticalGrottoGiftData>(&MysticalGrottoNetMgr::NotifyMysticalGrottoGiftData);
}

void MysticalGrottoNetMgr::NotifyMysticalGrottoData(const net::CSNotifyMysticalGrottoData& push) {
  MysticalGrottoDataMgr::Instance().UpdateDataFromSrv(&push);
}

void MysticalGrottoNetMgr::NotifyMysticalGrottoGiftData(const net::CSNotifyMysticalGrottoGiftData& push) {
  ShowGiftAwards(push.BootyAwardList);
}

// Awards are appended, so several digs can share one notice: a reply with 2 items followed by one
// with 1 leaves 3. The list grows until ClearTempBootyAwardList is called, as logout does.
void MysticalGrottoNetMgr::KeepAwards(const net::CSBootyAwardList& awards) {
  TempBootyAwardList.insert(TempBootyAwardList.end(), awards.AwardItem.begin(), awards.AwardItem.end());
}

// A refusal shows its text as a tip (the request base does that) and changes nothing.
void MysticalGrottoNetMgr::MysticalGrottoStartReq() {
  Request<net::CSMysticalGrottoStartRes>(net::CSMysticalGrottoStartReq{});
}

// The new draw arrives by push; the old offer goes first.
void MysticalGrottoNetMgr::MysticalGrottoRandomSkillReq() {
  Request<net::CSMysticalGrottoRandomSkillRes>(net::CSMysticalGrottoRandomSkillReq{},
                                               {this, [](const net::CSMysticalGrottoRandomSkillRes&) {
                                                  MysticalGrottoDataMgr::Instance().currentSkill.Clear();
                                                }});
}

void MysticalGrottoNetMgr::MysticalGrottoSmashGridReq(int32_t posX, int32_t posY) {
  Request<net::CSMysticalGrottoSmashGridRes>(
      net::CSMysticalGrottoSmashGridReq{.PosX = posX, .PosY = posY},
      {this, [this](const net::CSMysticalGrottoSmashGridRes& res) { KeepAwards(res.BootyAwardList); }});
}

// Rewards join the same list as those of a smashed cell, in the order the replies arrive.
void MysticalGrottoNetMgr::MysticalGrottoUseItemReq(int32_t posX, int32_t posY) {
  Request<net::CSMysticalGrottoUseItemRes>(
      net::CSMysticalGrottoUseItemReq{.PosX = posX, .PosY = posY},
      {this, [this](const net::CSMysticalGrottoUseItemRes& res) { KeepAwards(res.BootyAwardList); }});
}

void MysticalGrottoNetMgr::MysticalGrottoNextTierReq() {
  // Cleaning waits for the reply, so a refused request leaves the current tier's data in place.
  Request<net::CSMysticalGrottoNextTierRes>(
      net::CSMysticalGrottoNextTierReq{},
      {this, [](const net::CSMysticalGrottoNextTierRes&) { MysticalGrottoDataMgr::Instance().CleanData(); }});
}

void MysticalGrottoNetMgr::MysticalGrottoBuyStmaReq() {
  // No reply handler is needed, since the new values come with the state push.
  Request<net::CSMysticalGrottoBuyStmaRes>(net::CSMysticalGrottoBuyStmaReq{});
}

void MysticalGrottoNetMgr::MysticalGrottoBuyFreeGiftReq(uint32_t goodId) {
  // A free gift's awards come in this reply and a bought gift's by push; both end in
  // ShowGiftAwards and bypass the gathered list.
  Request<net::CSMysticalGrottoBuyFreeGiftRes>(
      net::CSMysticalGrottoBuyFreeGiftReq{.GoodID = goodId},
      {this, [](const net::CSMysticalGrottoBuyFreeGiftRes& res) { ShowGiftAwards(res.BootyAwardList); }});
}

void MysticalGrottoNetMgr::MysticalGrottoResetReq() {
  Request<net::CSMysticalGrottoResetRes>(net::CSMysticalGrottoResetReq{},
                                         {this, [](const net::CSMysticalGrottoResetRes&) {
                                            MysticalGrottoDataMgr& data = MysticalGrottoDataMgr::Instance();
                                            // The flag is raised before CleanData runs and is also
                                            // one of those IsHaveRed reads.
                                            data.isReset = true;
                                            data.CleanData();
                                          }});
}

}  // namespace LumoGame
