/*
 * Sends the player's sect requests and turns the replies into tips, a sound, reward windows and
 * window changes. Most requests go through Request, whose handlers get only the reply; two go
 * through RequestAlways, whose handlers also run on a refusal and are told of it. Sect, office and
 * task lookups come from MenPaiDataMgr, MenPaiCfgMgr and MenPaiSys, and nothing here writes that
 * state back. Starting and finishing tasks form a loop: a finish without a callback asks to start
 * the task again, which passes through the same office check as a manual start.
 */
#include "GameLogic/sects/sect/MenPaiNetMsgMgr.h"

#include "GameLogic/framework/commonui/ButtonTipTitleConfirmUIParam.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/events/ICommUI.h"
#include "GameLogic/framework/events/IConfirmUI.h"
#include "GameLogic/framework/events/IMenPaiLogic.h"
#include "GameLogic/framework/events/IMenPaiUI.h"
#include "GameLogic/framework/foundation/audio/AudioSys.h"
#include "GameLogic/framework/ui/UICommonCfg.h"
#include "GameLogic/framework/ui/UIManager.h"
#include "GameLogic/sects/sect/MenPaiCfgMgr.h"
#include "GameLogic/sects/sect/MenPaiDataMgr.h"
#include "GameLogic/sects/sect/MenPaiSys.h"
#include "GameProto/res/TextDefine.h"

namespace LumoGame {

namespace {

using ResDef::TextDefine;

constexpr int32_t kAdTypeSign = 9;
constexpr int32_t kBootyExp = 4;

// The reward window, for a list holding something besides experience.
void ShowRewards(const net::CSBootyAwardList& list) {
  // One entry of another type is enough to show the whole list, experience included: types 4 and 7
  // open the window with both. An empty list, or one holding only type 4, opens nothing, so
  // callers can pass a reply's list without testing it.
  bool any = false;
  for (const net::CSBootyAwardItem& item : list.AwardItem) {
    any = any || static_cast<int32_t>(item.AwardItemType) != kBootyExp;
  }
  if (!any) return;
  if (auto* comm = GameEvent::Get<ICommUI>())
    comm->ShowGetRewardUI(list, false, false, static_cast<AdType>(kAdTypeSign));
}

// May be null, so callers test the result before using it.
IMenPaiUI* Ui() { return GameEvent::Get<IMenPaiUI>(); }

// The event carries no arguments, so a listener has to read the new NPC state for itself.
void NpcDataChanged() {
  if (auto* logic = GameEvent::Get<IMenPaiLogic>()) logic->OnMenPaiNpcDataChange();
}

}  // namespace

// Runs the handler for a refused reply as well, passing true as its second argument. A reply that
// CheckedRecord turns into null never reaches the handler.
template <class Res, class Req>
void MenPaiNetMsgMgr::RequestAlways(Req request, lumo::Callback<void(const Res&, bool)> handler) {
  // Taken at send time and compared when the reply arrives. If the role generation has moved on by
  // then, the reply belongs to an earlier role and is dropped before its record is read.
  const uint32_t generation = GameClient::Instance().RoleGeneration();
  GameClient::Instance().SendCSMsg(
      ProtoUtil::BuildCSMsg(std::move(request)), Res::kCmd,
      CSMsgDelegate(this,
                    [handler = std::move(handler), generation](int32_t result, net::CSPkg* msg) {
                      if (generation != GameClient::Instance().RoleGeneration()) return;
                      Res* record = CheckedRecord<Res>(result, msg);
                      if (record == nullptr) return;
                      const bool refused = HasResultError(*record);
                      handler(*record, refused);
                    }),
      true);
}

void MenPaiNetMsgMgr::JoinMenPaiReq(uint32_t menPaiId) {
  Request<net::CSJoinMenPaiRes>(net::CSJoinMenPaiReq{.MenPaiID = menPaiId}, {this, [](const net::CSJoinMenPaiRes&) {
                                                                               if (auto* ui = Ui())
                                                                                 ui->ShowEnterTipsUI();
                                                                             }});
}

// No handler is given, so a reply causes no tip or window change from here.
void MenPaiNetMsgMgr::LeaveMenPaiReq() { Request<net::CSLeaveMenPaiRes>(net::CSLeaveMenPaiReq{}); }

void MenPaiNetMsgMgr::MenPaiDonateReq(uint32_t donateType) {
  // The type is narrowed to one byte, so it must lie within 0 to 255; 256 would go out as 0.
  Request<net::CSMenPaiDonateRes>(net::CSMenPaiDonateReq{.DonateType = static_cast<uint8_t>(donateType)},
                                  {this, [](const net::CSMenPaiDonateRes&) {
                                     UIManager::ShowTipMsg(TextDefine::ID_TIPS_MENPAI_DONATE_SUCC);
                                     AudioSys::GameMgr().PlayUISoundEffect(SysSoundDonateSuccess);
                                   }});
}

void MenPaiNetMsgMgr::MenPaiUpOfficeReq(uint32_t desOfficeLv) {
  // The level is captured from the request because the handler does not read the reply, while the
  // sect is looked up only when the reply arrives.
  Request<net::CSMenPaiUpOfficeRes>(net::CSMenPaiUpOfficeReq{.DesOfficeLv = desOfficeLv},
                                    {this, [desOfficeLv](const net::CSMenPaiUpOfficeRes&) {
                                       const uint32_t sect = MenPaiDataMgr::Instance().GetCurMenPaiId();
                                       const std::string* name =
                                           MenPaiCfgMgr::Instance().GetOfficeName(sect, desOfficeLv);
                                       // A level without a configured name still gives the tip,
                                       // with an empty name in it.
                                       UIManager::ShowTipMsg(G::R(TextDefine::ID_TIPS_MENPAI_UP_OFFICE_SUCC,
                                                                  name == nullptr ? std::string() : *name));
                                       // The window stays open after a promotion unless the level
                                       // just reached is the sect's highest.
                                       if (MenPaiSys::Instance().IsMaxOffLv(sect, desOfficeLv)) {
                                         if (auto* ui = Ui()) ui->CloseMenPaiUpOfficeUI();
                                       }
                                     }});
}

void MenPaiNetMsgMgr::MenPaiGetOfficeAwardReq() {
  Request<net::CSMenPaiGetOfficeAwardRes>(net::CSMenPaiGetOfficeAwardReq{},
                                          {this, [](const net::CSMenPaiGetOfficeAwardRes& res) {
                                             ShowRewards(res.BootyList);
                                             if (auto* ui = Ui()) ui->CloseMenPaiFengluUI();
                                           }});
}

void MenPaiNetMsgMgr::MenPaiStartXiuLianReq(uint32_t xiuLianType) {
  Request<net::CSMenPaiStartXiuLianRes>(net::CSMenPaiStartXiuLianReq{.XiuLianType = static_cast<uint8_t>(xiuLianType)});
}

void MenPaiNetMsgMgr::MenPaiFinishXiuLianReq() {
  Request<net::CSMenPaiFinishXiuLianRes>(net::CSMenPaiFinishXiuLianReq{});
}

void MenPaiNetMsgMgr::SendStartTask(uint32_t taskId) {
  Request<net::CSMenPaiStartTaskRes>(net::CSMenPaiStartTaskReq{.TaskID = taskId});
}

// Starts the task at once when its MinOffice is at or above the player's office, and otherwise
// asks first. At office 3, tasks with MinOffice 3 or 5 go straight out, while one with MinOffice 2
// opens the confirm window. An unknown task ID sends nothing.
void MenPaiNetMsgMgr::MenPaiStartTaskReq(uint32_t taskId) {
  const ResDef::MenPaiTaskConfig* task = MenPaiCfgMgr::Instance().GetMenPaiTaskCfg(taskId);
  if (task == nullptr) return;
  const uint32_t office = MenPaiDataMgr::Instance().GetCurMenPaiOfficeLv();
  if (task->MinOffice >= office) {
    SendStartTask(taskId);
    return;
  }
  ButtonTipTitleConfirmUIParam param;
  param.m_title = G::R(TextDefine::ID_LABEL_COMM_TIP);
  param.m_content = G::R(TextDefine::ID_LABEL_MENPAI_TASK_HIGHT_OFFICE_TASK);
  param.m_pivotType = static_cast<int32_t>(TextPivotType::Left);
  param.m_btnNum = 2;
  std::string outline;
  // The empty callback means cancelling sends no request, not even for the task first chosen.
  param.SetButtonInfo(0, G::R(TextDefine::ID_LABEL_COMM_CANCEL),
                      UICommonCfg::GetConfirmUIBtnIcon(ConfirmUIBtnIconType::Cancle, outline), {});
  // Confirming sends the task GetSelfMaxTaskCfg gives for the office read before the window
  // opened, and falls back to the chosen task when there is none. It calls SendStartTask directly,
  // so the office question is not asked twice.
  lumo::Callback<void()> send(this, [this, taskId, office] {
    const ResDef::MenPaiTaskConfig* own = MenPaiCfgMgr::Instance().GetSelfMaxTaskCfg(office);
    SendStartTask(own != nullptr ? own->TaskID : taskId);
  });
  param.SetButtonInfo(1, G::R(TextDefine::ID_LABEL_COMM_CONFIRM),
                      UICommonCfg::GetConfirmUIBtnIcon(ConfirmUIBtnIconType::Confirm, outline), [send] { send(); });
  if (auto* confirm = GameEvent::Get<IConfirmUI>()) confirm->ShowTipTitleConfirmUI(param);
}

void MenPaiNetMsgMgr::MenPaiFinishTaskReq(uint32_t taskId, lumo::Callback<void()> cb) {
  m_lastTaskID = taskId;
  // Must be read before cb is moved into the handler below, as the parameter can't be relied on
  // afterwards.
  const bool hasCb = static_cast<bool>(cb);
  Request<net::CSMenPaiFinishTaskRes>(net::CSMenPaiFinishTaskReq{.TaskID = taskId},
                                      {this, [this, cb = std::move(cb), hasCb](const net::CSMenPaiFinishTaskRes& res) {
                                         // A caller's callback runs before the reward window and
                                         // replaces the automatic restart, leaving the next step
                                         // to that caller. Without one, the restart goes through
                                         // MenPaiStartTaskReq, so a player whose office now
                                         // exceeds the task's MinOffice is asked first. A last
                                         // task ID of 0 starts nothing.
                                         if (hasCb) cb();
                                         ShowRewards(res.BootyList);
                                         if (!hasCb && m_lastTaskID != 0) MenPaiStartTaskReq(m_lastTaskID);
                                       }});
}

void MenPaiNetMsgMgr::MenPaiSendNpcGiftReq(uint32_t itemId, uint32_t menPaiNpcId, uint32_t sendGiftCnt) {
  Request<net::CSMenPaiSendNpcGiftRes>(
      net::CSMenPaiSendNpcGiftReq{.ItemID = itemId, .MenPaiNpcID = menPaiNpcId, .SendGiftCnt = sendGiftCnt},
      {this, [itemId, menPaiNpcId](const net::CSMenPaiSendNpcGiftRes& res) {
         // Listeners hear of the gift before the favour check, the tip and the reward window. The
         // requested count is not passed to them, only the item, the NPC and the reply.
         if (auto* logic = GameEvent::Get<IMenPaiLogic>()) logic->OnSendNpcGiftSucc(itemId, menPaiNpcId, res);
         if (MenPaiSys::Instance().IsNpcHaoGanMax(menPaiNpcId)) {
           UIManager::ShowTipMsg(TextDefine::ID_TIPS_MENPAI_GIFT_HAOGAN_MAX);
         }
         ShowRewards(res.BootyList);
       }});
}

void MenPaiNetMsgMgr::MenPaiNpcTalkReq(uint32_t menPaiNpcId) {
  // The local tally in MenPaiDataMgr is not touched here; CountNpcTalk is a separate call.
  Request<net::CSMenPaiNpcTalkRes>(net::CSMenPaiNpcTalkReq{.MenPaiNpcID = menPaiNpcId},
                                   {this, [](const net::CSMenPaiNpcTalkRes& res) { ShowRewards(res.BootyList); }});
}

void MenPaiNetMsgMgr::MenPaiNpcQingAnReq(uint32_t menPaiNpcId) {
  // Sent without consulting IsCanQingAn, so a caller that wants the daily limit respected tests it
  // beforehand.
  Request<net::CSMenPaiNpcQingAnRes>(net::CSMenPaiNpcQingAnReq{.MenPaiNpcID = menPaiNpcId},
                                     {this, [](const net::CSMenPaiNpcQingAnRes& res) { ShowRewards(res.BootyList); }});
}

void MenPaiNetMsgMgr::XiaLvMakeReq(uint32_t menPaiNpcId) {
  Request<net::CSMakeXiaLvRes>(
      net::CSMakeXiaLvReq{.MenPaiNpcID = menPaiNpcId},
      {this, [](const net::CSMakeXiaLvRes&) { UIManager::ShowTipMsg(TextDefine::ID_LABEL_XIALV_JIEJIAO_SUCC_TIPS); }});
}

// A refused choice still hands its list on; the server sends an empty one then.
void MenPaiNetMsgMgr::RequestEncouterAward(uint32_t id, uint32_t optionId) {
  // The refusal flag can be ignored because ShowRewards opens nothing for an empty list.
  RequestAlways<net::CSMenPaiQiYuSelectRes>(
      net::CSMenPaiQiYuSelectReq{.QiYuID = id, .OptionID = optionId},
      {this, [](const net::CSMenPaiQiYuSelectRes& res, bool) { ShowRewards(res.BootyList); }});
}

// The list refreshes after a refusal too.
void MenPaiNetMsgMgr::XiaLvAcquaintanceReq(uint32_t menPaiNpcId) {
  RequestAlways<net::CSMenPaiNpcAcquaintanceRes>(
      net::CSMenPaiNpcAcquaintanceReq{.MenPaiNpcID = menPaiNpcId},
      {this, [](const net::CSMenPaiNpcAcquaintanceRes&, bool) { NpcDataChanged(); }});
}

void MenPaiNetMsgMgr::MenPaiNpcGetHaoGanDuRewardReq(uint32_t menPaiNpcId, uint32_t haoGanDuLevel) {
  Request<net::CSGetHaoGanDuAwardRes>(
      net::CSGetHaoGanDuAwardReq{.MenPaiNpcID = menPaiNpcId, .HaoGanDuLevel = haoGanDuLevel},
      {this, [](const net::CSGetHaoGanDuAwardRes& res) {
         // Listeners are told before the reward window is requested, and they are told even when
         // the list holds nothing to show.
         NpcDataChanged();
         ShowRewards(res.BootyList);
       }});
}

}  // namespace LumoGame
