/*
 * Gathers a frame's commands, from local senders or from a recording, and hands them to one queue
 * per player actor. CreatePlayerCmdMgr must have made an actor's queue before its commands are
 * accepted. In a frame, commands are queued first, RunCmd then executes them, and EndFrame clears
 * the queues. From RunCmd until EndFrame the queues are closed, and what arrives in between waits
 * for the next frame. CollectFrameInputSet has to read the queues before EndFrame empties them.
 */
#include "BattleCore/kernel/BattleInput.h"

#include "BattleCore/actors/ActorEntityMgr.h"
#include "BattleCore/kernel/BattleContext.h"
#include "BattleCore/kernel/FProtoUtil.h"
#include "BattleCore/kernel/InputCmdDataSet.h"

namespace BattleCore {

void BattleInput::Init(BattleContext& context) {
  m_context = &context;
  OnInit();
}

void BattleInput::CreatePlayerCmdMgr(uint32_t actorId) {
  m_listCmdMgr.push_back(std::make_unique<BattleCmdMgr>(actorId, *m_context));
}

// Returns the first match, so a second queue made for the same actor id would never be found.
BattleCmdMgr* BattleInput::FindCmdMgr(uint32_t actorId) const {
  for (const auto& mgr : m_listCmdMgr)
    if (mgr->ActorId() == actorId) return mgr.get();
  return nullptr;
}

// Without an actor, or for an actor that has no queue, the command is dropped silently.
void BattleInput::AddCmdData(const BattleFrameCmd& command, ActorEntity* actor) {
  if (!actor) return;
  BattleCmdMgr* mgr = FindCmdMgr(actor->ActorID());
  if (!mgr) return;
  if (m_frameRunning) {
    // The id is kept instead of the actor pointer, so nothing here depends on the actor still
    // existing when the frame ends.
    m_heldForNextFrame.push_back({actor->ActorID(), command});
    return;
  }
  mgr->AddCmdData(command);
}

void BattleInput::RunCmd(uint32_t frameId) {
  // The flag stays up after this method returns, so commands sent while the rest of the frame is
  // simulated are held as well.
  m_frameRunning = true;
  for (auto& mgr : m_listCmdMgr) mgr->RunFrameCmd();
  AfterRunCmd(frameId);
}

void BattleInput::EndFrame(uint32_t frameId) {
  // The order matters: held commands added before the queues are cleared would go back to the
  // pools without having run. They are passed straight to the queue, which is looked up again by
  // id and may be gone by now.
  for (auto& mgr : m_listCmdMgr) mgr->EndFrame();
  m_frameRunning = false;
  for (const HeldCmd& held : m_heldForNextFrame) {
    if (BattleCmdMgr* mgr = FindCmdMgr(held.actorId)) mgr->AddCmdData(held.command);
  }
  m_heldForNextFrame.clear();
  OnEndFrame(frameId);
}

void BattleInput::CollectFrameInputSet(InputCmdDataSet& set, uint32_t frameId) {
  for (auto& mgr : m_listCmdMgr) {
    // A frame is opened and closed for each queue, even one without commands. The move is written
    // last, although it runs first.
    set.BeginFrameInput(frameId, mgr->ActorId());
    for (const auto& runner : mgr->Cmds()) set.AddCmd(*runner);
    if (const BattleCmdRun* move = mgr->MoveCmd()) set.AddCmd(*move);
    set.EndFrameInput();
  }
  set.TotalRunFrameCount(frameId);
}

// ---- local input

BattleRuntimeInput::BattleRuntimeInput()
    : m_moveCmd(FProtoUtil::BuildFrameCmdData(FrameCmdType::FRAME_CMD_MOVE)),
      m_gmCmd(FProtoUtil::BuildFrameCmdData(FrameCmdType::FRAME_CMD_GM)) {}

void BattleRuntimeInput::CollectInput(uint32_t frameId) {
  // While the touch lasts, the stored direction is sent again each frame, without a new call to
  // SetInputMoveCmd. After a release nothing is sent.
  if (!m_currTouch || !m_moveActor) return;
  m_moveCmd.Data.Move()->MoveDegree = m_currDirDegree100;
  AddInputCmd(m_moveCmd, m_moveActor.Get());
}

void BattleRuntimeInput::SetInputMoveCmd(ActorEntity* actor, bool touch, uint16_t degree100) {
  if (!m_currTouch && !touch) return;  // a release is stored once
  m_currDirDegree100 = degree100;
  m_currTouch = touch;
  m_moveActor = actor;
}

// Builds a fresh command of the given type and lets fill write its payload. The member that fill
// asks for must belong to that type.
template <class Fill>
void BattleRuntimeInput::Send(ActorEntity* actor, FrameCmdType type, Fill fill) {
  BattleFrameCmd cmd = FProtoUtil::BuildFrameCmdData(type);
  fill(cmd.Data);
  AddInputCmd(cmd, actor);
}

void BattleRuntimeInput::SendGmCmd(const std::string& text, ActorEntity* actor) {
  m_gmCmd.Data.Gm()->GmString = text;
  AddInputCmd(m_gmCmd, actor);
}

void BattleRuntimeInput::SendReliveCmd(ActorEntity* actor, uint32_t reliveType) {
  // Only the low 8 bits of the type travel in the command: 258 would arrive as 2.
  Send(actor, FrameCmdType::FRAME_CMD_RELIVE,
       [&](BattleFrameData& d) { d.Relive()->ReliveType = static_cast<uint8_t>(reliveType); });
}

void BattleRuntimeInput::SendSkillCmd(ActorEntity* actor, uint32_t skillId) {
  if (!actor) return;
  Send(actor, FrameCmdType::FRAME_CMD_SKILL, [&](BattleFrameData& d) { d.Skill()->SkillID = skillId; });
}

void BattleRuntimeInput::SendBianShenCmd(ActorEntity* actor, uint32_t bianShenType) {
  if (!actor) return;
  Send(actor, FrameCmdType::FRAME_CMD_BIANSHEN_START,
       [&](BattleFrameData& d) { d.BianShen()->BianShenType = bianShenType; });
}

void BattleRuntimeInput::SendUpdateBossHPCmd(uint32_t bossId, int32_t hp, int32_t hpCount) {
  ActorEntityMgr* actors = Context().actorMgr;
  // This reading has no actor of its own, so the first player carries it. All readings of a frame
  // thus meet in one queue, where BattleCmdSetWorldBossHP::Merge can drop the later ones.
  if (!actors || actors->m_listPlayer.empty()) return;
  Send(actors->m_listPlayer.front(), FrameCmdType::FRAME_CMD_SET_WORLDBOSS_HP, [&](BattleFrameData& d) {
    *d.SetWorldBossHP() = FrameCmdSetWorldBossHP{.CurBossId = bossId, .CurrHP = hp, .CurrHPCount = hpCount};
  });
}

void BattleRuntimeInput::SendSelectRandomSkillCmd(ActorEntity* actor, uint32_t eventGid, int32_t skillId) {
  if (!actor) return;
  Send(actor, FrameCmdType::FRAME_CMD_SELECT_RANDOM_SKILL, [&](BattleFrameData& d) {
    *d.SelectRandomSkill() = FrameCmdSelectRandomSkill{.EventGID = eventGid, .SkillID = skillId};
  });
}

void BattleRuntimeInput::SendSelectBoxSkillCmd(ActorEntity* actor, uint32_t boxGid, int32_t learnCount) {
  if (!actor) return;
  Send(actor, FrameCmdType::FRAME_CMD_SELECT_BOX_SKILL, [&](BattleFrameData& d) {
    *d.SelectBoxSkill() = FrameCmdSelectBoxSkill{.BoxGID = boxGid, .LearnCount = learnCount};
  });
}

void BattleRuntimeInput::ReSelectRandomSkillCmd(ActorEntity* actor, int32_t rollCnt) {
  if (!actor) return;
  Send(actor, FrameCmdType::FRAME_CMD_RESELECT_RANDOM_SKILL,
       [&](BattleFrameData& d) { d.ReSelectRandomSkill()->RollCnt = rollCnt; });
}

void BattleRuntimeInput::ReSetWaveStartPlayCmd(ActorEntity* actor, uint32_t resetWave) {
  if (!actor) return;
  // The wave number is narrowed to 8 bits, so it has to stay below 256.
  Send(actor, FrameCmdType::FRAME_CMD_RESET_WAVE_START_PLAY,
       [&](BattleFrameData& d) { d.ReSetWaveStartPlay()->ReSetWave = static_cast<uint8_t>(resetWave); });
}

void BattleRuntimeInput::TeammateFinLevelCmd(ActorEntity* actor, uint64_t roleId) {
  if (!actor) return;
  Send(actor, FrameCmdType::FRAME_CMD_TEAMMATE_FIN_LEVEL,
       [&](BattleFrameData& d) { d.TeammateFinLevel()->RoleID = roleId; });
}

void BattleRuntimeInput::SendReRandomSkill(ActorEntity* actor, uint32_t eventGid) {
  if (!actor) return;
  Send(actor, FrameCmdType::FRAME_CMD_RERANDOM_SKILL,
       [&](BattleFrameData& d) { d.RerandomSkill()->EventGID = eventGid; });
}

void BattleRuntimeInput::SendActorOperateOrderCmd(ActorEntity* actor, uint32_t id, uint32_t operateType, FP param1,
                                                  FP param2, FP param3) {
  if (!actor) return;
  // As with the relive type, OperateType keeps 8 bits; the id and the three parameters pass
  // unchanged.
  Send(actor, FrameCmdType::FRAME_CMD_ACTOR_OPERATE_ORDER, [&](BattleFrameData& d) {
    *d.ActorOperateOrder() = FrameCmdActorOperateOrder{.ID = id,
                                                       .OperateType = static_cast<uint8_t>(operateType),
                                                       .Param1 = param1,
                                                       .Param2 = param2,
                                                       .Param3 = param3};
  });
}

void BattleRuntimeInput::SendLearnStartSkillCmd(ActorEntity* actor, const std::vector<uint32_t>& skills) {
  if (!actor) return;
  Send(actor, FrameCmdType::FRAME_CMD_LEARN_START_SKILL,
       [&](BattleFrameData& d) { d.LearnStartSkill()->SkillList = skills; });
}

// ---- replay

void BattleSimulateInput::CollectInput(uint32_t frameId) {
  if (!m_input) return;
  for (auto& player : m_input->m_allPlayerSet) {
    // The frame is taken out before the actor is looked up, so a player whose actor no longer
    // exists still moves on through the recording. Its commands then reach AddCmdData with a null
    // actor and are dropped.
    auto frame = player->PopFrameData(frameId);
    if (!frame) continue;
    ActorEntity* actor = Context().actorMgr ? Context().actorMgr->GetActorById(player->m_actorId) : nullptr;
    if (frame->m_moveCmd) AddCmdData(*frame->m_moveCmd, actor);
    // The other commands are queued in their recorded order, which is also the order they run in.
    for (const auto& cmd : frame->m_listOtherCmd) AddCmdData(cmd, actor);
  }
}

}  // namespace BattleCore
