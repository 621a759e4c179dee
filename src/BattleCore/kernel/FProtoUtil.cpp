/*
 * Builds frame commands whose payload matches their type, lends out a codec buffer for deep
 * copies, and compares two commands by selected fields. Copy packs a record into the buffer from
 * WriteBuf and unpacks it straight back, so those bytes hold only until the next Copy on the same
 * thread. CmdEquals picks the fields by command type and leaves absent payloads to Same.
 */
#include "BattleCore/kernel/FProtoUtil.h"

#include "ZavProtoBase/BLogger.h"

namespace BattleCore {

BattleFrameCmd FProtoUtil::BuildFrameCmdData(uint8_t type) {
  BattleFrameCmd cmd;
  cmd.Type = type;
  // The type is set first because create() takes no argument and has only the command itself to
  // tell it which payload to make.
  cmd.create();
  return cmd;
}

BattleFrameCmd FProtoUtil::BuildFrameCmdData(FrameCmdType type) {
  return BuildFrameCmdData(static_cast<uint8_t>(type));
}

PbWriteBuf& FProtoUtil::WriteBuf() {
  // Constructed on a thread's first call and reused afterwards, so a copy does not build a fresh 1
  // MiB buffer each time.
  thread_local PbWriteBuf buf(kCopyBufferSize);
  return buf;
}

namespace {

template <class T, class F>
bool Same(const T* a, const T* b, F fields) {
  // Two absent payloads count as equal and an absent one differs from a present one; past this
  // line both pointers can be dereferenced.
  if (!a || !b) return a == b;
  return fields(*a) == fields(*b);
}

}  // namespace

bool FProtoUtil::CmdEquals(const BattleFrameCmd& a, const BattleFrameCmd& b) {
  // The switch below reads both payloads through the type of a, so differing types have to be
  // ruled out first.
  if (a.Type != b.Type) return false;
  const BattleFrameData& x = a.Data;
  const BattleFrameData& y = b.Data;
  switch (static_cast<FrameCmdType>(a.Type)) {
    case FrameCmdType::FRAME_CMD_MOVE:
      return Same(x.Move(), y.Move(), [](const auto& m) { return m.MoveDegree; });
    case FrameCmdType::FRAME_CMD_GM:
      return Same(x.Gm(), y.Gm(), [](const auto& m) { return m.GmString; });
    case FrameCmdType::FRAME_CMD_RELIVE:
      return Same(x.Relive(), y.Relive(), [](const auto& m) { return m.ReliveType; });
    case FrameCmdType::FRAME_CMD_SKILL:
      return Same(x.Skill(), y.Skill(), [](const auto& m) { return m.SkillID; });
    case FrameCmdType::FRAME_CMD_SET_WORLDBOSS_HP:
      return Same(x.SetWorldBossHP(), y.SetWorldBossHP(),
                  [](const auto& m) { return std::tuple(m.CurBossId, m.CurrHP, m.CurrHPCount); });
    case FrameCmdType::FRAME_CMD_SELECT_RANDOM_SKILL:
      return Same(x.SelectRandomSkill(), y.SelectRandomSkill(),
                  [](const auto& m) { return std::tuple(m.EventGID, m.SkillID); });
    case FrameCmdType::FRAME_CMD_BIANSHEN_START:
      return Same(x.BianShen(), y.BianShen(), [](const auto& m) { return m.BianShenType; });
    case FrameCmdType::FRAME_CMD_YUANSHEN_SKILL:
    case FrameCmdType::FRAME_CMD_SUMMON_PET:
      // For these two types the matching type is enough; their payloads are not looked at.
      return true;
    case FrameCmdType::FRAME_CMD_SELECT_BOX_SKILL:
      return Same(x.SelectBoxSkill(), y.SelectBoxSkill(),
                  [](const auto& m) { return std::tuple(m.BoxGID, m.LearnCount); });
    case FrameCmdType::FRAME_CMD_RESELECT_RANDOM_SKILL:
      return Same(x.ReSelectRandomSkill(), y.ReSelectRandomSkill(), [](const auto& m) { return m.RollCnt; });
    case FrameCmdType::FRAME_CMD_RESET_WAVE_START_PLAY:
      return Same(x.ReSetWaveStartPlay(), y.ReSetWaveStartPlay(), [](const auto& m) { return m.ReSetWave; });
    case FrameCmdType::FRAME_CMD_TEAMMATE_FIN_LEVEL:
      return Same(x.TeammateFinLevel(), y.TeammateFinLevel(), [](const auto& m) { return m.RoleID; });
    case FrameCmdType::FRAME_CMD_RERANDOM_SKILL:
      return Same(x.RerandomSkill(), y.RerandomSkill(), [](const auto& m) { return m.EventGID; });
    case FrameCmdType::FRAME_CMD_ACTOR_OPERATE_ORDER:
      return Same(x.ActorOperateOrder(), y.ActorOperateOrder(),
                  [](const auto& m) { return std::tuple(m.ID, m.OperateType, m.Param1, m.Param2, m.Param3); });
    case FrameCmdType::FRAME_CMD_LEARN_START_SKILL:
      return Same(x.LearnStartSkill(), y.LearnStartSkill(), [](const auto& m) { return m.SkillList; });
    default:
      // A type without a case is unequal even to itself, so a record that holds one also fails
      // InputCmdDataSet::Compare against an identical record.
      BLogger::EditorAssert(false, "not support cmd: {0}", a.Type);
      return false;
  }
}

}  // namespace BattleCore
