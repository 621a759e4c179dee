/*
 * Compares the end state of a replayed battle with the result recorded for it. CheckResult gathers
 * the frame number and current snapshot for CheckSnap, which compares the frame count, the player
 * count, the players' figures and booty, and last the monster count. The first mismatch ends the
 * check: Fail logs it, and its code and message travel back up through optional results, where an
 * empty one means a match. SetStageBootyList puts the run's booty into the record's form so that
 * both lists can be compared item by item.
 */
#include "GameLogic/combat/battle/level/BattleCheck.h"

#include <cstdlib>

#include "BattleCore/kernel/Battle.h"
#include "BattleCore/kernel/BattleStep.h"
#include "BattleCore/kernel/InputCmdDataSet.h"
#include "Support/Format.h"
#include "ZavProtoBase/BLogger.h"

namespace LumoGame::BattleCheck {

namespace {

using Code = net::CSBattleCheckResult;
// Bounds the rebuilt list, not the run's own booty: with 70 entries in the run the rebuilt list
// holds 64, so the recorded one must hold 64 as well.
constexpr int32_t kMaxBooty = 64;
// The server accepts a replay that ends a few frames away from the recorded count.
constexpr int64_t kFrameTolerance = 4;

// The finished message goes to the logger as an argument rather than as the format, so braces
// inside it are not read as placeholders.
template <class... A>
CheckOutcome Fail(Code code, std::string_view format, A&&... args) {
  CheckOutcome outcome{code, lumo::Format(format, std::forward<A>(args)...)};
  BLogger::Warning("{0}", outcome.message);
  return outcome;
}

// Items are paired by index, so the same items in another order fail. The index and the role serve
// the message only.
std::optional<CheckOutcome> CheckBooty(const net::CSBootyAwardItem& rebuilt, const net::CSBootyAwardItem& recorded,
                                       int32_t k, uint64_t role) {
  if (rebuilt.AwardItemID != recorded.AwardItemID)
    return Fail(Code::CS_BATTLE_CHECK_PLAYER_AWARD_ID, "check award item failed, index: {0}, ItemID:{1},{2} role:{3}",
                k, rebuilt.AwardItemID, recorded.AwardItemID, role);
  if (rebuilt.AwardItemCnt != recorded.AwardItemCnt)
    return Fail(Code::CS_BATTLE_CHECK_PLAYER_AWARD_ITEM_COUNT,
                "check award item count failed, Index:{0} ItemID:{1}, ItemCount: {2},{3} role:{4}", k,
                rebuilt.AwardItemID, rebuilt.AwardItemCnt, recorded.AwardItemCnt, role);
  if (rebuilt.AwardItemType != recorded.AwardItemType)
    return Fail(Code::CS_BATTLE_CHECK_PLAYER_AWARD_ITEM_TYPE,
                "check award item type failed, Index:{0} ItemID:{1}, ItemType: {2},{3} role:{4}", k,
                rebuilt.AwardItemID, rebuilt.AwardItemType, recorded.AwardItemType, role);
  for (size_t p = 0; p < rebuilt.AwardItemParam.size(); ++p) {
    if (rebuilt.AwardItemParam[p] != recorded.AwardItemParam[p])
      return Fail(Code::CS_BATTLE_CHECK_PLAYER_AWARD_ITEM_PARAM,
                  "check award item param failed, Index:{0} ItemID:{1}, paramIdx:{2}, val:{3},{4} role:{5}", k,
                  rebuilt.AwardItemID, p, rebuilt.AwardItemParam[p], recorded.AwardItemParam[p], role);
  }
  // SetStageBootyList leaves these at a new item's values, so a recorded item that differs from
  // them here fails.
  for (size_t p = 0; p < rebuilt.AwardItemRunParam.size(); ++p) {
    if (rebuilt.AwardItemRunParam[p] != recorded.AwardItemRunParam[p])
      return Fail(Code::CS_BATTLE_CHECK_PLAYER_AWARD_ITEM_RUN_PARAM,
                  "check award item runParam failed, Index:{0} ItemID:{1}, runParamIdx:{2}, val:{3},{4} role:{5}", k,
                  rebuilt.AwardItemID, p, rebuilt.AwardItemRunParam[p], recorded.AwardItemRunParam[p], role);
  }
  return std::nullopt;
}

std::optional<CheckOutcome> CheckPlayer(const BattleCore::BattlePlayRuntimeData& run,
                                        const net::CSBattlePlayerRunData& rec) {
  const uint64_t role = run.m_roleID;
  if (run.m_HP != rec.HP)
    return Fail(Code::CS_BATTLE_CHECK_PLAYER_HP_ERR, "check simulate hp failed:{0},{1} role:{2}", run.m_HP, rec.HP,
                role);
  // MP is compared through its raw value, the form the record keeps, so no conversion can hide a
  // small difference.
  if (run.m_MP.RawValue() != rec.MP)
    return Fail(Code::CS_BATTLE_CHECK_PLAYER_MP_ERR, "check simulate mp failed:{0},{1} role:{2}", run.m_MP.RawValue(),
                rec.MP, role);
  if (run.m_maxDamageCount != rec.MaxDamageCount)
    return Fail(Code::CS_BATTLE_CHECK_PLAYER_MAX_DAMAGE_CNT_ERR,
                "check simulate MaxDamageCount failed:{0},{1} role:{2}", run.m_maxDamageCount, rec.MaxDamageCount,
                role);
  if (run.m_damage != rec.Damage)
    return Fail(Code::CS_BATTLE_CHECK_PLAYER_DAMAGE_ERR, "check simulate Damage failed:{0},{1} role:{2}", run.m_damage,
                rec.Damage, role);
  if (run.m_killMonsterNum != rec.KillMonsterNum)
    return Fail(Code::CS_BATTLE_CHECK_PLAYER_KILL_MONSTER_ERR, "check simulate KillMonsterNum failed:{0},{1} role:{2}",
                run.m_killMonsterNum, rec.KillMonsterNum, role);
  // These two figures are compared only when the run carries this data; otherwise the recorded
  // ones are not read.
  if (run.HaveWuJinLevelData) {
    if (run.m_wujinExtraData.Wave != rec.WuJingData.Wave)
      return Fail(Code::CS_BATTLE_CHECK_WUJIN_WAVE_ERR, "check simulate WuJinLevelDataWave failed:{0},{1} role:{2}",
                  run.m_wujinExtraData.Wave, rec.WuJingData.Wave, role);
    if (run.m_wujinExtraData.ReRandomSkillCount != rec.WuJingData.WJReRandSkillNum)
      return Fail(Code::CS_BATTLE_CHECK_WUJIN_RE_RANDOM_SKILL_ERR,
                  "check simulate ReRandomSkillCount failed:{0},{1} role:{2}", run.m_wujinExtraData.ReRandomSkillCount,
                  rec.WuJingData.WJReRandSkillNum, role);
  }
  if (run.m_autoReliveNum != rec.AutoReliveNum)
    return Fail(Code::CS_BATTLE_CHECK_PLAYER_AUTORELIVE_NUM, "check simulate auto relive num failed:{0},{1} role:{2}",
                run.m_autoReliveNum, rec.AutoReliveNum, role);
  // Shares its result code with the auto relive check above; only the message tells the two apart.
  if (run.m_totalReliveNum != rec.TotalReliveNum)
    return Fail(Code::CS_BATTLE_CHECK_PLAYER_AUTORELIVE_NUM, "check simulate total relive num failed:{0},{1} role:{2}",
                run.m_totalReliveNum, rec.TotalReliveNum, role);
  // Has to start empty, because SetStageBootyList appends and its cap counts the items already
  // present.
  net::CSBootyAwardList rebuilt;
  SetStageBootyList(run, rebuilt);
  // Equal counts make every index of the loop below valid in the recorded list too.
  if (rebuilt.AwardItemCnt() != rec.BootyAwardList.AwardItemCnt())
    return Fail(Code::CS_BATTLE_CHECK_PLAYER_AWARD_COUNT, "check award num failed:{0},{1} role:{2}",
                rebuilt.AwardItemCnt(), rec.BootyAwardList.AwardItemCnt(), role);
  for (int32_t k = 0; k < rebuilt.AwardItemCnt(); ++k) {
    if (auto failed = CheckBooty(rebuilt.AwardItem[k], rec.BootyAwardList.AwardItem[k], k, role)) return failed;
  }
  return std::nullopt;
}

}  // namespace

void SetStageBootyList(const BattleCore::BattlePlayRuntimeData& data, net::CSBootyAwardList& bootyList) {
  for (int32_t i = 0; i < data.GetBootyCnt() && bootyList.AwardItemCnt() < kMaxBooty; ++i) {
    std::optional<BattleCore::BattleBootyInfo> info = data.GetBootyInfo(i);
    // A missing entry ends the list early. The items appended so far stay, and CheckPlayer then
    // compares that shorter count.
    if (!info) break;
    net::CSBootyAwardItem item;  // the run parameters stay as a new list has them
    item.AwardItemCnt = info->count;
    item.AwardItemID = info->itemId;
    item.AwardItemType = info->type;
    item.AwardItemParam = info->param;
    bootyList.AwardItem.push_back(item);
  }
}

CheckOutcome CheckSnap(int64_t frame, const BattleCore::BattleRuntimeCheckSnap& snap, uint32_t recordedFrames,
                       const net::CSBattlePlayerRunCheckData& checkData) {
  // The difference counts in both directions and the limit itself fails: against 1000 recorded
  // frames, 997 and 1003 pass while 996 and 1004 do not.
  if (std::llabs(frame - static_cast<int64_t>(recordedFrames)) >= kFrameTolerance) {
    // Used for the message only; a record without players shows as HP 0.
    const int32_t recordedHp = checkData.PlayerRunData.empty() ? 0 : checkData.PlayerRunData[0].HP;
    return Fail(Code::CS_BATTLE_CHECK_FRAMECOUNT_ERR,
                "check simulate framecount failed:{0},{1}, playerCount:{2} playerHP:{3},{4}", frame, recordedFrames,
                snap.m_playerCount, snap.m_playerData[0].m_HP, recordedHp);
  }
  // Must come before the player loop, which indexes the recorded players by the snapshot's count.
  if (snap.m_playerCount != checkData.PlayerCount())
    return Fail(Code::CS_BATTLE_CHECK_PLAYER_COUNT, "check player countfailed:{0},{1}", snap.m_playerCount,
                checkData.PlayerCount());
  // The clamp keeps the index below kMaxPlayers whatever count the snapshot reports.
  const int32_t players = std::min<int32_t>(snap.m_playerCount, BattleCore::BattleRuntimeCheckSnap::kMaxPlayers);
  for (int32_t j = 0; j < players; ++j) {
    if (auto failed = CheckPlayer(snap.m_playerData[j], checkData.PlayerRunData[j])) return *failed;
  }
  if (snap.m_monsterCount != checkData.MonsterCount)
    return Fail(Code::CS_BATTLE_CHECK_PLAYER_MONSTERCNT_ERR, "check simulate monster count failed:{0},{1} ",
                snap.m_monsterCount, checkData.MonsterCount);
  return {};
}

// Reads the battle as it stands, so the replay has to have run to its end first. The frame number
// comes from the battle step when there is one, otherwise from the battle itself.
CheckOutcome CheckResult(BattleCore::Battle& battle, const BattleCore::InputCmdDataSet& inputDataSet,
                         const net::CSBattlePlayerRunCheckData& checkData) {
  const int64_t frame = battle.GetBattleStep() ? battle.GetBattleStep()->CurrFrameId() : battle.CurrFrameId();
  return CheckSnap(frame, battle.GetCurrSnap(), inputDataSet.TotalRunFrameCount(), checkData);
}

}  // namespace LumoGame::BattleCheck
