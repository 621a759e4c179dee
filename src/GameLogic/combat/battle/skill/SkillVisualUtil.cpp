/*
 * Gives the combat visuals guarded access to effects, sound, facing and random picks. When a
 * system isn't running or an actor has no entity, the helpers fall back to a neutral result (null,
 * 0, +z or the identity rotation), so callers need no checks of their own.
 */
#include "GameLogic/combat/battle/skill/SkillVisualUtil.h"

#include <cmath>
#include <random>

#include "BattleCore/actors/ActorEntity.h"
#include "BattleCore/kernel/Battle.h"
#include "BattleCore/skills/SkillElemData.h"
#include "GameLogic/combat/battle/effect/EffectSys.h"
#include "GameLogic/combat/battle/visual/EntityTransformBinder.h"
#include "GameLogic/framework/foundation/audio/AudioSys.h"

namespace LumoGame {

EffectSys* Effects() { return EffectSys::HasInstance() ? &EffectSys::Instance() : nullptr; }

size_t PresentationRandom(size_t count) {
  // Also keeps count - 1 from wrapping to a huge upper bound when count is 0.
  if (count <= 1) return 0;
  static std::minstd_rand generator{std::random_device{}()};
  return std::uniform_int_distribution<size_t>(0, count - 1)(generator);
}

engine::Quat LookRotationOrIdentity(const engine::Vec3& forward) {
  // Compares the squared length, so vectors shorter than about 1e-6 count as zero; normalizing one
  // of zero length would divide by zero.
  if (glm::dot(forward, forward) < 1e-12f) return engine::Quat(1, 0, 0, 0);
  return engine::rotation::LookRotation(glm::normalize(forward));
}

engine::Vec3 KernelForward(GameActor* actor) {
  if (GameActor::IsNull(actor) || !actor->BindEntity()) return {0, 0, 1};
  return TsToVec(actor->BindEntity()->Forward());
}

engine::Quat KernelFacingRotation(GameActor* actor) { return LookRotationOrIdentity(KernelForward(actor)); }

uint32_t PlaySkillSound(int32_t soundResId) {
  if (soundResId <= 0 || !AudioSys::HasInstance()) return 0;
  return AudioSys::GameMgr().Play2DSoundEffect(GameAudioMixType::Skill, soundResId);
}

uint32_t PlayingSkillSound(int32_t soundResId) {
  if (soundResId <= 0 || !AudioSys::HasInstance()) return 0;
  return AudioSys::GameMgr().GetAudioGIDByConfig(soundResId, AudioEffectGroupType::WorldEffect);
}

void StopSkillSound(uint32_t audioGID) {
  if (audioGID != 0 && AudioSys::HasInstance()) AudioSys::GameMgr().StopAudioClip(audioGID);
}

}  // namespace LumoGame
