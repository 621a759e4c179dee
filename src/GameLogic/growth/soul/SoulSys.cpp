/*
 * Keeps the pushed soul use counts, works out each soul's limit and sends the use requests. A push
 * goes through OnPushCmd into the stored map and then raises OnSoulDataChange. The limit questions
 * compare that map with the soul tables and the current level or awake row of the wing, the horse
 * or the LingGen system. Sending a request changes nothing in the map; counts move only when a
 * push arrives.
 */
#include "GameLogic/growth/soul/SoulSys.h"

#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/events/ISoulLogic.h"
#include "GameLogic/framework/player/ActorHelper.h"
#include "GameLogic/growth/horse/HorseSys.h"
#include "GameLogic/growth/linggen/LingGenSysMgr.h"
#include "GameLogic/growth/soul/SoulCfgMgr.h"
#include "GameLogic/growth/soul/SoulNetMsgMgr.h"
#include "GameLogic/growth/wing/WingDataMgr.h"
#include "GameProto/res/Horse.h"
#include "GameProto/res/Wing.h"

namespace LumoGame {

namespace {

constexpr uint8_t kSoulHorse = 1;
constexpr uint8_t kSoulWing = 2;
constexpr uint8_t kSoulLingGen = 3;

int32_t Signed(uint32_t value) { return static_cast<int32_t>(value); }

}  // namespace

// ---- SoulDataMgr ----

void SoulDataMgr::OnInit() { OnCmd(net::CSNotifySoulData::kCmd, &SoulDataMgr::OnPushCmd); }

void SoulDataMgr::OnPushCmd(int32_t, net::CSPkg* msg) {
  // A null message, or a body of another type, is dropped without touching the stored counts.
  const auto* push = msg == nullptr ? nullptr : msg->Body.Get<net::CSNotifySoulData>();
  if (push != nullptr) OnNotifySoulData(*push);
}

void SoulDataMgr::OnNotifySoulData(const net::CSNotifySoulData& push) {
  // A total push replaces the map, any other push merges into it. With counts {1: 4, 2: 6}, a
  // partial push of {2: 7} leaves {1: 4, 2: 7}, while a total one leaves {2: 7}. Listeners are
  // told last, so they read the new counts.
  if (push.IsTotal == 1) m_svrSoulData.Clear();
  for (const net::CSSoulEntry& entry : push.SoulList) m_svrSoulData.Set(entry.SoulID, entry);
  if (auto* logic = GameEvent::Get<ISoulLogic>()) logic->OnSoulDataChange();
}

int32_t SoulDataMgr::GetSoulUsedItemCnt(int32_t soulId) const {
  const net::CSSoulEntry* entry = GetSoulData(soulId);
  return entry == nullptr ? 0 : entry->UsedItemCnt;
}

// ---- SoulSys ----

bool SoulSys::OnInit() {
  m_dataMgr.OnInit();
  return true;
}

int32_t SoulSys::GetSoulLimit(const ResDef::SoulBaseConfig& row) const {
  SoulCfgMgr& cfg = SoulCfgMgr::Instance();
  const bool awake = row.IsAwakeSoul >= 1;
  switch (static_cast<uint8_t>(row.SoulType)) {
    case kSoulLingGen:
      return cfg.GetSoulItemLimitCnt(row.SoulID, LingGenSysMgr::Instance().GetLingChiLevel());
    case kSoulWing: {
      WingDataMgr& wing = WingDataMgr::Instance();
      // Only an awakening soul looks for an awake row. If there is none, it falls back to the
      // level table like an ordinary soul; the horse case follows the same rule.
      const auto* awakeRow = awake ? wing.GetCurWingWakeUpCfg() : nullptr;
      if (awakeRow != nullptr) return Signed(awakeRow->AwakeUseLimitNum);
      return cfg.GetSoulItemLimitCnt(row.SoulID, Signed(wing.CurWingLevel()));
    }
    case kSoulHorse: {
      HorseSys& horse = HorseSys::Instance();
      const auto* awakeRow = awake ? horse.GetCurHorseWakeUpCfg() : nullptr;
      if (awakeRow != nullptr) return Signed(awakeRow->AwakeUseLimitNum);
      return cfg.GetSoulItemLimitCnt(row.SoulID, Signed(horse.GetDataMgr().GetHorseLv()));
    }
    default:
      // A limit of 0 makes a soul of an unlisted type count as full, even with nothing used.
      return 0;
  }
}

bool SoulSys::IsCntLimit(int32_t soulId) const {
  const ResDef::SoulBaseConfig* row = SoulCfgMgr::Instance().GetSoulBaseCfg(soulId);
  if (row == nullptr) return true;
  // Reaching the limit already counts as full: 10 used of 10 is full, 9 of 10 is not.
  return m_dataMgr.GetSoulUsedItemCnt(soulId) >= GetSoulLimit(*row);
}

bool SoulSys::CheckSoulCanUp(const ResDef::SoulBaseConfig* baseCfg) const {
  // The null test must stay first, as the limit check reads the row's SoulID.
  if (baseCfg == nullptr || IsCntLimit(baseCfg->SoulID)) return false;
  return ActorHelper::CheckItemEnough(static_cast<uint32_t>(baseCfg->ItemID), 1, false, false);
}

// ---- SoulNetMsgMgr ----

// The replies only report a refusal, which the request base shows; the counts come back by push.
void SoulNetMsgMgr::SoulUseItemReq(int32_t soulID, int32_t itemCnt) {
  Request<net::CSSoulUseItemRes>(net::CSSoulUseItemReq{.SoulID = soulID, .ItemCnt = itemCnt});
}

void SoulNetMsgMgr::SoulUseAllReq(int32_t soulType) {
  Request<net::CSSoulUseAllRes>(net::CSSoulUseAllReq{.SoulType = soulType});
}

}  // namespace LumoGame
