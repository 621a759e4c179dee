/*
 * Turns the commands of a frame into runner objects and executes them for one actor. AddCmdData
 * has the factory take a runner from the context's pools, then queues it; RunFrameCmd executes the
 * queue and EndFrame clears and releases it, so a command lives for one frame. Movement has a slot
 * of its own, while other commands share a list in order of arrival. Most runners pass their data
 * on to the level logic or to actor events and do nothing if the target they need is absent.
 */
#include "BattleCore/kernel/BattleCmd.h"

#include <sstream>

#include "BattleCore/actors/ActorData.h"
#include "BattleCore/actors/ActorEntityEventHelper.h"
#include "BattleCore/actors/ActorEntityMgr.h"
#include "BattleCore/kernel/Battle.h"
#include "BattleCore/levels/BattleLevelLogic.h"
#include "BattleCore/skills/SkillServices.h"
#include "FixedMath/FP.h"
#include "FixedMath/TSVector2.h"

namespace BattleCore {

namespace {

// Runners come from a pool and may have served before, so CreateRunData sets the context and data
// on each one it hands out.
template <class Runner>
std::unique_ptr<BattleCmdRun> Make(BattleContext& context) {
  return context.Pools().Pool<Runner>().Alloc();
}

// Null until a level has started and again after the battle is destroyed, which is why the runners
// test it before use.
BattleLevelLogic* Logic(const BattleCmdRun& run) { return run.Context().logic; }

}  // namespace

// Maps a command type to its runner; a new type needs a case here or its commands are dropped. The
// result may be null, which AddCmdData checks before queueing.
std::unique_ptr<BattleCmdRun> BattleCmdRunFactory::CreateRunData(BattleContext& context,
                                                                 const BattleFrameCmd& command) {
  std::unique_ptr<BattleCmdRun> run;
  switch (static_cast<FrameCmdType>(command.Type)) {
    case FrameCmdType::FRAME_CMD_MOVE:
      run = Make<BattleCmdMoveRun>(context);
      break;
    case FrameCmdType::FRAME_CMD_GM:
      run = Make<BattleCmdGmRun>(context);
      break;
    case FrameCmdType::FRAME_CMD_RELIVE:
      run = Make<BattleCmdReliveRun>(context);
      break;
    case FrameCmdType::FRAME_CMD_SKILL:
      run = Make<BattleCmdSkillRun>(context);
      break;
    case FrameCmdType::FRAME_CMD_SET_WORLDBOSS_HP:
      run = Make<BattleCmdSetWorldBossHP>(context);
      break;
    case FrameCmdType::FRAME_CMD_SELECT_RANDOM_SKILL:
      run = Make<BattleCmdSelectRandomSkill>(context);
      break;
    case FrameCmdType::FRAME_CMD_BIANSHEN_START:
      run = Make<BattleCmdBianShen>(context);
      break;
    case FrameCmdType::FRAME_CMD_YUANSHEN_SKILL:
      run = Make<BattleCmdYuanShenSkillRun>(context);
      break;
    case FrameCmdType::FRAME_CMD_SUMMON_PET:
      run = Make<BattleCmdSummonPetRun>(context);
      break;
    case FrameCmdType::FRAME_CMD_SELECT_BOX_SKILL:
      run = Make<BattleCmdSelectBoxSkill>(context);
      break;
    case FrameCmdType::FRAME_CMD_RESELECT_RANDOM_SKILL:
      run = Make<BattleCmdReSelectRandomSkill>(context);
      break;
    case FrameCmdType::FRAME_CMD_RESET_WAVE_START_PLAY:
      run = Make<BattleCmdReSetWaveStartPlay>(context);
      break;
    case FrameCmdType::FRAME_CMD_TEAMMATE_FIN_LEVEL:
      run = Make<BattleCmdTeammateFinLevel>(context);
      break;
    case FrameCmdType::FRAME_CMD_RERANDOM_SKILL:
      run = Make<BattleCmdReRandomSkill>(context);
      break;
    case FrameCmdType::FRAME_CMD_ACTOR_OPERATE_ORDER:
      run = Make<BattleCmdActorOperateOrder>(context);
      break;
    case FrameCmdType::FRAME_CMD_LEARN_START_SKILL:
      run = Make<BattleCmdLearnStartSkill>(context);
      break;
    default:
      return nullptr;  // STOP_MOVE matters only to the relay; unknown types have no runner
  }
  // The context is set before the data, so SetData can already rely on it.
  run->m_context = &context;
  run->SetData(command);
  return run;
}

// ---- the queue

// Runners still queued are dropped, not pooled: the input may outlive its context.
BattleCmdMgr::~BattleCmdMgr() = default;

void BattleCmdMgr::AddCmdData(const BattleFrameCmd& command) {
  auto runner = BattleCmdRunFactory::CreateRunData(m_context, command);
  if (runner) AddToCmdQueue(std::move(runner));
}

void BattleCmdMgr::AddToCmdQueue(std::unique_ptr<BattleCmdRun> runner) {
  if (runner->CmdType() == static_cast<uint8_t>(FrameCmdType::FRAME_CMD_MOVE)) {
    // Only the newest move of a frame counts: a second one takes the slot and the first is
    // released.
    if (m_moveCmd) {
      // The raw pointer is read first, so the call does not depend on a unique_ptr that is being
      // moved from in the same expression.
      BattleCmdRun* replaced = m_moveCmd.get();
      replaced->SelfDestroy(std::move(m_moveCmd));
    }
    m_moveCmd = std::move(runner);
    return;
  }
  for (const auto& queued : m_listCmd) {
    // A queued runner of the same type may absorb the new one, which is then released while the
    // queued one keeps its place. If a skill and a relive are queued and the skill refuses to
    // merge a second skill, the queue becomes skill, relive, skill.
    if (queued->CmdType() == runner->CmdType() && queued->Merge(*runner)) {
      BattleCmdRun* dropped = runner.get();
      dropped->SelfDestroy(std::move(runner));
      return;
    }
  }
  m_listCmd.push_back(std::move(runner));
}

// The move runs before the list, whatever the order of arrival. The actor is looked up by id on
// each call instead of being kept between frames, and it may be null, which the runners handle
// themselves.
void BattleCmdMgr::RunFrameCmd() {
  ActorEntity* actor = m_context.actorMgr ? m_context.actorMgr->GetActorById(m_actorId) : nullptr;
  if (m_moveCmd) m_moveCmd->Run(actor);
  // Indexed access with the size read on each pass, so a command queued by a running one does not
  // break the loop and is run in the same pass.
  for (size_t i = 0; i < m_listCmd.size(); ++i) m_listCmd[i]->Run(actor);
}

void BattleCmdMgr::EndFrame() {
  for (auto& runner : m_listCmd) {
    // Clear has to come before SelfDestroy, because the runner is given away there and must not be
    // touched afterwards.
    runner->Clear();
    BattleCmdRun* raw = runner.get();
    raw->SelfDestroy(std::move(runner));
  }
  m_listCmd.clear();
  if (m_moveCmd) {
    m_moveCmd->Clear();
    BattleCmdRun* raw = m_moveCmd.get();
    raw->SelfDestroy(std::move(m_moveCmd));
  }
}

// ---- the runners

void BattleCmdMoveRun::OnRun(ActorEntity* actor) {
  if (!actor) return;
  // Remembered because OnClear receives no actor and has to send the matching stop to the same
  // one.
  m_actor = actor;
  // The angle becomes a direction of length one, so the command carries a heading and no speed. An
  // angle of 90 degrees gives roughly (0, 1).
  FP theta = FP(Data().MoveDegree) * FP::EN2 * FP::Deg2Rad;
  ActorEntityEventHelper::SendCtrlMove(*actor, true, TSVector2(FP::Cos(theta), FP::Sin(theta)));
}

void BattleCmdMoveRun::OnClear() {
  // Control ends with the command: to keep walking, an actor needs a move command in every frame.
  // If no actor was found when the command ran, there is nothing to stop.
  if (m_actor) ActorEntityEventHelper::SendCtrlMove(*m_actor, false, TSVector2::zero);
  m_actor = nullptr;
}

void BattleCmdGmRun::OnRun(ActorEntity* actor) {
  if (BattleGmMgr* gm = Context().battle ? Context().battle->GmMgr : nullptr)
    gm->HandleClientGM(Data().GmString, actor);
  // Logged even if no battle or GM manager took the text; a missing actor appears as 0.
  BLogger::Info("Actor:{0} run gm: {1}", actor ? actor->ActorID() : 0u, Data().GmString);
}

void BattleCmdReliveRun::OnRun(ActorEntity* actor) {
  if (!actor || !Logic(*this)) return;
  BLogger::Info("run relive cmd");
  Logic(*this)->RelivePlayer(*actor, FP::One, Data().ReliveType);
}

void BattleCmdSkillRun::OnRun(ActorEntity* actor) {
  if (!actor) return;
  m_actor = actor;
  if (SkillCaster* caster = actor->GetSkillCaster()) caster->PlaySkill(Data().SkillID, true, true, true);
  // The logic is told of the skill command whether or not the actor has a caster and whatever came
  // of PlaySkill.
  if (Logic(*this)) Logic(*this)->OnCmdSkill(*actor, Data().SkillID);
}

// Ignores the commanding actor and searches the defending side instead. Only a monster that has
// the requested id and is also a world boss is changed, and the search ends at the first match.
void BattleCmdSetWorldBossHP::OnRun(ActorEntity* actor) {
  const auto* defenders =
      Context().actorMgr ? Context().actorMgr->GetAllActorsBySide(ActorEntitySide::SideDef) : nullptr;
  if (!defenders) return;
  for (ActorEntity* candidate : *defenders) {
    if (candidate->ActorType() != ActorEntityType::eMonster) continue;
    auto* monster = dynamic_cast<MonsterEntity*>(candidate);
    if (!monster) {
      BLogger::EditorFatal("invalid actor type");
      continue;
    }
    if (monster->MonsterID() != Data().CurBossId || !monster->IsWorldBoss()) continue;
    ActorEntityEventHelper::SetWorldBossHp(*monster, Data().CurrHP, Data().CurrHPCount);
    BLogger::Info("set world boss hp: {0}, new hp:{1}", Data().CurrHP, monster->Data().HP());
    return;
  }
}

void BattleCmdSelectRandomSkill::OnRun(ActorEntity* actor) {
  if (actor && Logic(*this)) Logic(*this)->SelectClientRandomSkill(*actor, Data().EventGID, Data().SkillID);
}

void BattleCmdBianShen::OnRun(ActorEntity* actor) {
  if (actor) ActorEntityEventHelper::SetActorBianShenStart(*actor, Data().BianShenType);
}

void BattleCmdSummonPetRun::OnRun(ActorEntity* actor) {
  if (actor) ActorEntityEventHelper::SendActorSummonPet(*actor);
}

void BattleCmdSelectBoxSkill::OnRun(ActorEntity* actor) {
  if (actor && Logic(*this)) Logic(*this)->SelectClientBoxRandomSkill(*actor, Data().BoxGID, Data().LearnCount);
}

// Draws a new start skill list first, then records the roll count carried by the command.
void BattleCmdReSelectRandomSkill::OnRun(ActorEntity* actor) {
  if (!actor || !Logic(*this)) return;
  Logic(*this)->RandomStartSkillList();
  Logic(*this)->RecordReRandomSkillCount(Data().RollCnt);
}

void BattleCmdReSetWaveStartPlay::OnRun(ActorEntity* actor) {
  // Only the value 1 asks for the wave reset; any other value passes false.
  if (actor && Logic(*this)) Logic(*this)->StartPlaySpecialLevel(Data().ReSetWave == 1);
}

// The target is the player with the given role id, not the actor running the command. Both health
// values are set to zero before the death event, so whatever reacts to it already reads an empty
// bar.
void BattleCmdTeammateFinLevel::OnRun(ActorEntity* actor) {
  if (!Logic(*this) || !Context().actorMgr) return;
  PlayerEntity* player = Context().actorMgr->FindPlayerEntityByRoleId(Data().RoleID);
  if (!player) return;
  player->Data().SetHP(0);
  player->Data().SetHpCount(0);
  ActorEntityEventHelper::SendStateEvent(*player, ActorStateEvent::Actor_Die);
}

void BattleCmdReRandomSkill::OnRun(ActorEntity* actor) {
  if (actor && Logic(*this)) Logic(*this)->ClientReRandomSkill(*actor, Data().EventGID);
}

void BattleCmdActorOperateOrder::OnRun(ActorEntity* actor) {
  if (!actor || !Logic(*this)) return;
  BLogger::Info("run ActorOperateOrder cmd");
  const auto& d = Data();
  Logic(*this)->HandelActorOperateOrder(*actor, d.ID, d.OperateType, d.Param1, d.Param2, d.Param3);
}

void BattleCmdLearnStartSkill::OnRun(ActorEntity* actor) {
  if (actor && Logic(*this)) Logic(*this)->LearnStartSkills(*actor, Data().SkillList);
}

// ---- GM text

bool BattleGmMgr::OnInit() {
  m_cmdHandle = std::make_unique<BattleGmHandle>();
  // The back pointer is set before Init, so the handle can reach this manager while it
  // initialises.
  m_cmdHandle->m_gmMgr = this;
  m_cmdHandle->Init(*this);
  return true;
}

// Splits the text at whitespace, takes the first word as the command and passes on the rest: "foo
// 3  5" looks up "foo" and calls it with "3" and "5", the double space adding no empty piece.
// Blank text and unknown commands are ignored. OnInit must have run, as it creates the handle.
void BattleGmMgr::HandleClientGM(const std::string& text, ActorEntity* actor) {
  std::istringstream words(text);
  std::vector<std::string> pieces;
  for (std::string word; words >> word;) pieces.push_back(word);
  if (pieces.empty()) return;
  auto it = m_dictCmd.find(pieces.front());
  if (it == m_dictCmd.end()) return;
  pieces.erase(pieces.begin());
  // The actor is set only for the duration of the command and reset afterwards, so the handle
  // keeps no pointer to an actor that may be gone later.
  m_cmdHandle->CurrActor(actor);
  it->second(pieces);
  m_cmdHandle->CurrActor(nullptr);
}

}  // namespace BattleCore
