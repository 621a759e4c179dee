/*
 * Answers the sect questions that several windows share by joining configuration rows from
 * MenPaiCfgMgr with the player's current state in MenPaiDataMgr. Nothing is cached here: every
 * check is worked out again on each call, so a red point is only as fresh as the data manager at
 * that moment. Two methods act instead of answering. ReqLeaveMenPai puts a confirmation in front
 * of the leave request, and RunNpcFunc turns a configured function type into a request through
 * MenPaiNetMsgMgr or a window event on IMenPaiUI.
 */
#include "GameLogic/sects/sect/MenPaiSys.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "GameLogic/commerce/privilege/PrivilegeDataMgr.h"
#include "GameLogic/framework/commonui/ButtonTipTitleConfirmUIParam.h"
#include "GameLogic/framework/commonui/reward/BootyHelper.h"
#include "GameLogic/framework/config/ParamConfigMgr.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/core/TimeUtil.h"
#include "GameLogic/framework/events/IConfirmUI.h"
#include "GameLogic/framework/events/IMenPaiUI.h"
#include "GameLogic/framework/player/ActorHelper.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/ItemConfigData.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/framework/player/PlayerWuXueData.h"
#include "GameLogic/framework/ui/UICommonCfg.h"
#include "GameLogic/framework/ui/UIManager.h"
#include "GameLogic/sects/sect/MenPaiCfgMgr.h"
#include "GameLogic/sects/sect/MenPaiDataMgr.h"
#include "GameLogic/sects/sect/MenPaiNetMsgMgr.h"
#include "GameProto/res/ExchangeShop.h"
#include "GameProto/res/FuncParamIds.h"
#include "GameProto/res/TextDefine.h"

namespace LumoGame {

namespace {

using ResDef::TextDefine;

constexpr uint32_t kPrivilegeLeaveMenPai = 4;
// Has to stay equal to the number of gifts MenPaiNpcGiftUI offers. If this were larger, holding a
// gift that the window does not list would pass the check.
constexpr size_t kCheckedGifts = 3;

MenPaiDataMgr& Data() { return MenPaiDataMgr::Instance(); }
MenPaiCfgMgr& Cfg() { return MenPaiCfgMgr::Instance(); }

std::string NpcName(const ResDef::MenPaiNpcConfig& npc, bool colour) {
  return colour ? MenPaiSys::SetXiaLvNameColor(npc.Name) : npc.Name;
}

// The reward text of a gift line: each item's name in its quality's colour, "x" and the count.
std::string GiftRewards(const net::CSBootyAwardList& list) {
  std::string text;
  for (size_t i = 0; i < list.AwardItem.size(); ++i) {
    const net::CSBootyAwardItem& item = list.AwardItem[i];
    // An award with item id 0 is identified by its type alone, so the type is mapped to an item id
    // that has a name and a quality. Two awards with counts 2 and 5 come out as "Ax2,Bx5", with A
    // and B in their quality colours.
    const auto itemId =
        item.AwardItemID != 0
            ? static_cast<uint32_t>(item.AwardItemID)
            : static_cast<uint32_t>(BootyHelper::GetItemIdByBootyItemType(static_cast<int32_t>(item.AwardItemType)));
    auto config = ItemConfigDataMgr::Instance().GetItemConfig(itemId);
    if (!config) continue;
    text += UICommonCfg::GetColorDesc(config->ItemName(), static_cast<int32_t>(config->Quality()));
    text += "x" + std::to_string(item.AwardItemCnt);
    if (i + 1 < list.AwardItem.size()) text += ",";
  }
  return text;
}

}  // namespace

MenPaiDataMgr& MenPaiSys::GetDataMgr() { return Data(); }

bool MenPaiSys::CheckHaveNpcGift() {
  const std::vector<const ResDef::MenPaiNpcGiftConfig*> gifts = Cfg().GetAllNpcGiftCfgs();
  // Stops at the end of a list shorter than three, so an empty gift table gives false.
  for (size_t i = 0; i < gifts.size() && i < kCheckedGifts; ++i) {
    if (ActorHelper::GetItemNum(gifts[i]->ItemID) > 0) return true;
  }
  return false;
}

// Param1 and Param2 change meaning with the type: an office level, a task id, a talk row id, or
// for a gift the NPC id and the gift's item id. A known type whose row or player data is missing
// yields an empty list, while nullopt is kept for an unknown type, so callers can tell the two
// apart.
std::optional<std::vector<MenPaiEvent>> MenPaiSys::GetEventString(const net::CSMenPaiEventEntry& data,
                                                                  bool isSetXialvNameColor) {
  using T = net::MenPaiEventType;
  std::vector<MenPaiEvent> lines;
  switch (static_cast<T>(data.MenPaiEventType)) {
    case T::MENPAI_EVENT_JOIN_MENPAI: {
      // The entry's parameters are not read here. The welcome lines come from the sect the player
      // is in now, one for each of its NPCs, and those with equal SortID keep their configuration
      // order.
      std::vector<const ResDef::MenPaiNpcConfig*> npcs = Cfg().GetMenPaiNpcCfgs(Data().GetCurMenPaiId());
      std::stable_sort(npcs.begin(), npcs.end(), [](const auto* a, const auto* b) { return a->SortID < b->SortID; });
      for (const auto* npc : npcs) lines.push_back({npc->NpcID, npc->welcomeText});
      return lines;
    }
    case T::MENPAI_EVENT_OFFICE_UP: {
      PlayerData* player = CurPlayerData();
      if (player == nullptr) return lines;
      const std::string* office = Cfg().GetOfficeName(Data().GetCurMenPaiId(), data.Param1);
      // An office without a name still produces its line, with an empty name in it.
      lines.push_back({0, G::R(TextDefine::ID_LABEL_MENPAI_EVENT_UP_OFFICE, player->roleName,
                               office == nullptr ? std::string() : *office)});
      return lines;
    }
    case T::MENPAI_EVENT_TASK_FINISH: {
      const ResDef::MenPaiTaskConfig* task = Cfg().GetMenPaiTaskCfg(data.Param1);
      if (task != nullptr) {
        lines.push_back({0, G::R(TextDefine::ID_LABEL_MENPAI_EVENT_TASK, ActorHelper::GetSelfName(), task->TaskName)});
      }
      return lines;
    }
    case T::MENPAI_EVENT_NPC_TALK:
    case T::MENPAI_EVENT_NPC_QINGAN: {
      // Both kinds of talk store only the talk row's id, and the speaker is found through that
      // row. A missing talk row therefore skips the NPC lookup as well, and no line is added.
      const ResDef::MenPaiTalkConfig* talk = Cfg().GetNpcTalkCfg(data.Param1);
      const ResDef::MenPaiNpcConfig* npc = talk == nullptr ? nullptr : Cfg().GetNpcCfg(talk->MenPaiNpcID);
      if (npc != nullptr)
        lines.push_back({npc->NpcID, G::R("{0}:{1}", NpcName(*npc, isSetXialvNameColor), talk->Text)});
      return lines;
    }
    case T::MENPAI_EVENT_NPC_GIFT: {
      const ResDef::MenPaiNpcGiftConfig* gift = Cfg().GetNpcGiftConfig(data.Param2);
      const ResDef::MenPaiNpcConfig* npc = Cfg().GetNpcCfg(data.Param1);
      if (gift != nullptr && npc != nullptr) {
        // The gift row carries its own format text, which receives the NPC's name first and the
        // reward list second.
        lines.push_back(
            {npc->NpcID, G::R(gift->Text, NpcName(*npc, isSetXialvNameColor), GiftRewards(data.BootyList))});
      }
      return lines;
    }
    default:
      return std::nullopt;
  }
}

std::string MenPaiSys::SetXiaLvNameColor(const std::string& xialvName) {
  return G::R("<color=#f34f2f>{0}</color>", xialvName);
}

bool MenPaiSys::IsSelfMaxOffLv() { return IsMaxOffLv(Data().GetCurMenPaiId(), Data().GetCurMenPaiOfficeLv()); }

// True when no office row of the sect lies above offLv. With offices 1 to 5, level 5 gives true
// and level 4 gives false. A sect without any office rows also counts as being at its ceiling.
bool MenPaiSys::IsMaxOffLv(uint32_t menpaiId, uint32_t offLv) {
  const std::vector<const ResDef::MenPaiOfficeConfig*> offices = Cfg().GetOfficeCfgs(menpaiId);
  return std::none_of(offices.begin(), offices.end(), [offLv](const auto* row) { return row->OfficeLevel > offLv; });
}

bool MenPaiSys::IsNpcHaoGanMax(uint32_t npcId) {
  const net::CSMenPaiNpcEntry* entry = Data().GetNcpData(npcId);
  if (entry == nullptr) return false;
  const ResDef::MenPaiNpcHaoGanConfig* row = Cfg().GetHaoGanCfg(npcId, entry->HaoGanDuLv);
  // A row that needs 0 favour marks the top level. An NPC without server data or without a row for
  // its level is reported as not at the maximum.
  return row != nullptr && row->NeedHaoGanDu == 0;
}

// The smaller of the NPC's own allowance and the allowance of all NPCs together; never below 0.
int32_t MenPaiSys::GetTodayGiftLeftCount(uint32_t npcId) {
  const ResDef::MenPaiNpcConfig* npc = Cfg().GetNpcCfg(npcId);
  if (npc == nullptr) return 0;
  // A daily limit of 0 in the NPC's row means it has no limit of its own, so this start value
  // leaves the shared allowance to decide. The shared total works the other way: a parameter of 0
  // leaves no gifts at all.
  int64_t own = std::numeric_limits<int32_t>::max();
  if (npc->DailySendGiftCnt != 0) {
    // Subtracting in 64 bits lets a count above the limit go negative and be clamped to 0, where
    // unsigned arithmetic would wrap to a huge allowance.
    own = std::max<int64_t>(0, static_cast<int64_t>(npc->DailySendGiftCnt) - Data().GetSendGiftCnt(npcId));
  }
  const int64_t total =
      ParamConfigMgr::Instance().GetIntParam(static_cast<int32_t>(ResDef::FuncIdDef::TotalDailySendGiftCnt));
  const int64_t all = std::max<int64_t>(0, total - static_cast<int64_t>(GetTodayAllNpcGiftCount()));
  // With an NPC limit of 10 and 4 sent, 6 are left; with a total of 30 and 27 sent to all NPCs, 3
  // are left. The result is 3.
  return static_cast<int32_t>(std::min(own, all));
}

uint32_t MenPaiSys::GetTodayAllNpcGiftCount() {
  uint32_t sum = 0;
  for (const net::CSMenPaiNpcEntry& entry : Data().GetAllNcpData()) sum += entry.TodaySendGiftCnt;
  return sum;
}

// One true check is enough, and their order does not change the result. A player outside any sect
// gets the point too, through the membership test in the middle.
bool MenPaiSys::CheckMainRedPoint() {
  return CheckXiuLianRedPoint() || CheckTaskRedPoint() || CheckFengluRedPoint() || !Data().isInMenPai() ||
         CheckGongfaRedPoint() || Data().CheckMenPaiEncouterEntrence() || CheckDonateRedPoint() || CheckTalkRedPoint();
}

// Lights only when a new cultivation could really start: none is running, an attempt is left, and
// the player can pay the price set by the current office. Without an office row there is no price
// to test and the point stays off.
bool MenPaiSys::CheckXiuLianSelfBtnRedPoint() {
  if (Data().IsInXiuLian() || !Data().CheckXiuLianCnt()) return false;
  const ResDef::MenPaiOfficeConfig* office = Data().GetCurOfficeCfg();
  return office != nullptr &&
         ActorHelper::CheckCurrencyEnough(static_cast<ResDef::CurrencyType>(office->SelfXiuLianMoneyType),
                                          office->SelfXiuLianMoneyCnt, false);
}

// Without the parameter row a cultivation has no length, so a running one counts as done.
bool MenPaiSys::CheckXiuLianGetBtnRedPoint() {
  const net::CSMenPaiXiuLianData* data = Data().GetXiuLianData();
  if (!Data().IsInXiuLian() || data == nullptr) return false;
  const ResDef::MenPaiParamConfig* param = Cfg().MenPaiParamCfg();
  const int64_t length = param == nullptr ? 0 : param->XiuLianTime;
  // The comparison is strict and in seconds. A cultivation started at 1000 with a length of 600 is
  // done from 1601 on, not yet at 1600.
  return length + data->StartXiuLianTime < TimeUtil::GetServerSeconds();
}

// Lights when a task can be collected and also when none is in progress, so it is off only while a
// task is still running. Membership is not tested here.
bool MenPaiSys::CheckTaskRedPoint() { return Data().IsTaskComplete() || Data().GetDoingTaskId() == 0; }

bool MenPaiSys::CheckFengluRedPoint() { return Data().isInMenPai() && Data().CanGetFenglu(); }

bool MenPaiSys::CheckGongfaRedPoint() {
  const uint32_t sect = Data().GetCurMenPaiId();
  PlayerData* player = CurPlayerData();
  if (sect == 0 || player == nullptr) return false;
  const auto* rows = Cfg().GetAllMenPaiWuXueCfgs(sect);
  if (rows == nullptr) return false;
  const uint32_t office = Data().GetCurMenPaiOfficeLv();
  // One art is enough that is not active yet and whose required office the player has reached. At
  // office 3, an inactive art needing office 3 counts and one needing office 4 does not.
  return std::any_of(rows->begin(), rows->end(), [&](const auto* row) {
    return !player->WuXueData().CheckIsActive(row->WuXueID) && office >= row->NeedOffice;
  });
}

bool MenPaiSys::CheckDonateRedPoint() {
  PlayerData* player = CurPlayerData();
  // Only donation type 1 drives the red point, and its price is compared with Gold. Changing that
  // row to another currency would need a change here too.
  const ResDef::MenPaiDonateConfig* row = Cfg().GetDonateCfg(1);
  return Data().isInMenPai() && Data().GetDonateLeftCnt(1) >= 1 && row != nullptr && player != nullptr &&
         player->Gold >= row->MoneyCnt;
}

bool MenPaiSys::CheckTalkRedPoint() {
  if (!Data().isInMenPai()) return false;
  for (const ResDef::MenPaiNpcConfig* npc : Cfg().GetMenPaiNpcCfgs(Data().GetCurMenPaiId())) {
    if (Data().CheckTalkRedPoint(npc->NpcID)) return true;
  }
  return false;
}

// The discount is a factor on the price, not an amount taken off it, and fractions are dropped:
// 301 at a factor of 0.5 gives 150. Without the privilege the price is returned unchanged.
uint32_t MenPaiSys::LeaveCost(uint32_t needGongXian) {
  PrivilegeValue<float> discount = PrivilegeDataMgr::Instance().GetPrivilegeDiscount(kPrivilegeLeaveMenPai);
  if (!discount.have) return needGongXian;
  return static_cast<uint32_t>(std::floor(discount.value * static_cast<float>(needGongXian)));
}

void MenPaiSys::ReqLeaveMenPai() {
  const ResDef::MenPaiBaseConfig* sect = Cfg().GetMenPaiBaseCfg(Data().GetCurMenPaiId());
  if (sect == nullptr) return;
  // The cost is fixed when the dialog is built and captured by the button, so the amount tested on
  // confirming is the amount the player read.
  const uint32_t cost = LeaveCost(sect->NeedGongXian);
  ButtonTipTitleConfirmUIParam param;
  param.m_title = G::R(TextDefine::ID_TITLE_MENPAI_LEAVE);
  param.m_content = cost != 0 ? G::R(TextDefine::ID_LABEL_MENPAI_LEAVE, sect->Name, cost)
                              : G::R(TextDefine::ID_LABEL_MENPAI_LEAVE_FREE, sect->Name);
  param.m_pivotType = static_cast<int32_t>(TextPivotType::Left);
  param.m_btnNum = 2;
  param.SetButtonInfo(0, G::R(TextDefine::ID_LABEL_COMM_CANCEL), "common_btn_big_green", {});
  param.SetButtonInfo(1, G::R(TextDefine::ID_LABEL_COMM_CONFIRM), "common_btn_big_yellow", [cost] {
    // Checked at the press rather than when the dialog opens, so contribution gained or spent in
    // between is taken into account.
    if (ActorHelper::CheckCurrencyEnough(ResDef::CurrencyType::CURRENCY_MENPAI_GONGXIAN, cost, false)) {
      MenPaiNetMsgMgr::Instance().LeaveMenPaiReq();
    } else {
      UIManager::ShowTipMsg(TextDefine::ID_TIPS_MENPAI_CANT_LEAVE);
    }
  });
  if (auto* confirm = GameEvent::Get<IConfirmUI>()) confirm->ShowTipTitleConfirmUI(param);
}

// Each type either sends a request or asks for a window. Talk and greeting do nothing when the
// data manager does not allow them now, without a tip.
void MenPaiSys::RunNpcFunc(uint32_t npcId, uint32_t funcType) {
  using F = ResDef::MenPaiNpcFuncType;
  IMenPaiUI* ui = GameEvent::Get<IMenPaiUI>();
  MenPaiNetMsgMgr& net = MenPaiNetMsgMgr::Instance();
  switch (static_cast<F>(funcType)) {
    case F::MENPAI_NPC_FUNC_TYPE_TALK:
      if (Data().IsCanReqTalk(npcId)) net.MenPaiNpcTalkReq(npcId);
      break;
    case F::MENPAI_NPC_FUNC_TYPE_QINGAN:
      if (Data().IsCanQingAn()) net.MenPaiNpcQingAnReq(npcId);
      break;
    case F::MENPAI_NPC_FUNC_TYPE_GONGFA:
      if (const ResDef::MenPaiNpcConfig* npc = Cfg().GetNpcCfg(npcId); npc != nullptr && ui != nullptr) {
        // Opens the arts of the NPC's own sect, which need not be the player's.
        ui->ShowMenPaiGongFaUI(npc->MenPaiID);
      }
      break;
    case F::MENPAI_NPC_FUNC_TYPE_EXCHANGE:
      if (ui != nullptr) ui->ShowMenPaiExchangeUI(ResDef::ExchangeShopType::EXCHANGE_SHOP_MENPAI);
      break;
    case F::MENPAI_NPC_FUNC_TYPE_UPOFFICE:
      if (ui != nullptr) ui->ShowMenPaiUpOfficeUI();
      break;
    case F::MENPAI_NPC_FUNC_TYPE_GIFT:
      // The true flag asks the controller to check for a held gift before it opens the window.
      if (ui != nullptr) ui->ShowNpcGiftUI(npcId, true);
      break;
    case F::MENPAI_NPC_FUNC_TYPE_XIALV:
      net.XiaLvMakeReq(npcId);
      break;
    default:
      // A type from configuration without a case above still gives the player an answer.
      UIManager::ShowTipMsg(TextDefine::ID_TIPS_NOT_OPEN);
      break;
  }
}

}  // namespace LumoGame
