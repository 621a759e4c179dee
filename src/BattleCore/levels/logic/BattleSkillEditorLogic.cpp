/*
 * Sets up a level with a single caster at the origin and confines bullets to a square around it.
 * OnStart creates the caster from the editor's parameters and fails without them; the view methods
 * then all work from the same half side, and Square follows the caster as it moves.
 */
#include "BattleCore/levels/logic/BattleSkillEditorLogic.h"

#include "BattleCore/actors/ActorEntityCreateData.h"
#include "BattleCore/actors/ActorEntityMgr.h"
#include "BattleCore/actors/PlayerCreateParam.h"
#include "BattleCore/kernel/BattleContext.h"
#include "BattleCore/kernel/BattleInput.h"
#include "BattleCore/kernel/ParamConfigMgr.h"
#include "BattleCore/levels/config/LevelModeParams.h"
#include "BattleCore/levels/logic/NormalLevelLogic.h"
#include "BattleCore/skills/caster/HeroSkillPreviewCtrl.h"
#include "ZavProtoBase/BLogger.h"

namespace BattleCore {

namespace {

// Half the side: the square reaches 8 units each way from the caster and so is 16 wide.
const FP kHalfSquare = FP(8);

}  // namespace

bool BattleSkillEditorLogic::OnStart(uint32_t levelId, const StartLevelParam& startParam) {
  if (!startParam.SkillEditorParam) return false;
  m_caster = CreateCasterActor(*startParam.SkillEditorParam);
  return m_caster != nullptr;
}

// A non-zero casterResID makes the caster a monster; otherwise the first player is used, with
// cloth and body replaced by the configured defaults. A null result makes OnStart fail.
ActorEntity* BattleSkillEditorLogic::CreateCasterActor(const SkillEditorRunParam& param) {
  BattleContext& context = Context();
  std::unique_ptr<ActorEntityCreateData> data;
  if (param.casterResID != 0) {
    data = ActorEntityCreateData::CreateMonsterCreateData(context, param.casterResID, ActorEntitySide::SideAtk);
  } else {
    if (m_startParam.GetPlayerCnt() == 0) {
      BLogger::Warning("the skill editor has neither a caster monster nor a player to cast with");
      return nullptr;
    }
    auto build = m_startParam.GetPlayerParam(0);
    auto& params = ParamConfigMgr::Instance();
    // The look is overwritten before the create data is made from this build.
    build->clothID = static_cast<uint32_t>(params.GetIntParam(FuncIdDef::DefaultClothID));
    build->ModelID = static_cast<uint32_t>(params.GetIntParam(FuncIdDef::MaleDefaultBodyID));
    data = ActorEntityCreateData::CreatePlayerCreateData(context, build, ActorEntitySide::SideAtk);
  }
  ActorEntity* caster = context.actorMgr->CreateActorEntity(std::move(data), false);
  if (!caster) return nullptr;
  if (context.input) context.input->CreatePlayerCmdMgr(caster->ActorID());
  caster->AddCmpt<HeroSkillPreviewCtrl>();
  caster->SetPosition(TSVector::zero);
  return caster;
}

// Works on the ground plane, so y of the returned corners is world z. Without a caster the square
// lies around the origin.
std::pair<TSVector2, TSVector2> BattleSkillEditorLogic::Square() const {
  const TSVector pos = m_caster ? m_caster->Position() : TSVector::zero;
  return {TSVector2(pos.x - kHalfSquare, pos.z - kHalfSquare), TSVector2(pos.x + kHalfSquare, pos.z + kHalfSquare)};
}

// Tests against the level's own caster and ignores the position and actor id passed in. The edges
// count as inside: with the caster at the origin, (8, 3) is in view and (9, 3) is not.
bool BattleSkillEditorLogic::IsBulletInView(const TSVector2& bulletCurrPos, const TSVector2& casterCurrPos,
                                            uint32_t castActorId) {
  auto [min, max] = Square();
  const TSVector2& pos = bulletCurrPos;
  return pos.x <= max.x && pos.y <= max.y && pos.x >= min.x && pos.y >= min.y;
}

// Uses the same square as IsBulletInView, so both agree on where the edge lies.
bool BattleSkillEditorLogic::GetIntersectionPoint(const TSVector2& pointOne, const TSVector2& pointTwo,
                                                  const TSVector2& castVector, uint32_t castActorId,
                                                  TSVector& reflectNormal) {
  auto [min, max] = Square();
  return NormalLevelLogic::CrossViewEdge(pointOne, pointTwo, min, max, reflectNormal);
}

TSVector2 BattleSkillEditorLogic::GetRangeConfig() { return TSVector2(kHalfSquare, kHalfSquare); }

}  // namespace BattleCore
