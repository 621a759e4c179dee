#pragma once

// The enumerations of battle actors shared by the actor, its components and its models.

#include <cstdint>

namespace LumoGame {

enum class ActorType : int32_t {
  eActorNone = 0,
  eUIActor = 1,
  eGamePlayer = 2,
  eMonster = 3,
  ePet = 4,
  eShadowPlayer = 5,
  eSummonPet = 6,
  eUIMonster = 7,
  eNpc = 8,
  eShenJi = 9,
  eMaxType = 10,
};

enum class ModelType : int32_t {
  NoneModelType = 0,
  MainModelType = 1,
  WeaponModelType = 2,
  ClothModelType = 3,
  HorseModelType = 4,
  EffectModelType = 5,
  WingModelType = 6,
  FaBaoModelTypeLeft = 7,
  FaBaoModelTypeRight = 8,
  ShadowPlayerEffectType = 9,
  OrientationModelType = 10,
  ActorShadowModelType = 11,
  ActorEliteSignType = 12,
  MaxModelType = 13,
};

// The actor's own events (the kernel's visual events travel on the entity-event dispatcher).
enum class ActorEventType : int32_t {
  BuffImpactInvsible = 0,
  BuffImpactRimEffect = 1,
  AnimImpactEnd = 2,
  ModelDestroy = 3,
  ModelCreated = 4,
  ModelShow = 5,
  ModelLoadStateChg = 6,
  RefreshRender = 7,
  ShaderReady = 8,
  RefreshOrientation = 9,
  AnimRun = 10,
};

// Layers of the actors' animator controllers.
enum class ActorAnimLayer : int32_t { BassLayer = 0, SkillLayer = 1, HorseLayer = 2, MountLayer = 3 };

}  // namespace LumoGame
