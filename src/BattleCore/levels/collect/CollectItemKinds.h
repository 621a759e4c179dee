/*
 * Subclasses that plug an effect into the CollectItemEntity life cycle; LevelCollectItemHelp picks
 * the class from the row's function type. Each overrides OnCollectSucc, which the base Update
 * calls once the collection time is over. Two also override OnInit, which Init calls after setting
 * the common fields.
 */
#pragma once

// What collecting does, by function type: experience for every living player, a buff, a skill, a move, treasure,
// a skill box, a magnet that claims other items, and ore.

#include <cstdint>
#include <string>
#include <vector>

#include "BattleCore/levels/booty/LevelBootyHelper.h"
#include "BattleCore/levels/collect/CollectItemEntity.h"

namespace BattleCore {

// The collector does not matter for the reward, as each living player gets the experience.
class CollectItemExpEntity : public CollectItemEntity {
 public:
  using CollectItemEntity::CollectItemEntity;
  std::string name() const override { return "CollectItemExpEntity"; }

 protected:
  void OnCollectSucc(ActorEntity& actor) override;
};

class CollectItemBuffEntity : public CollectItemEntity {
 public:
  using CollectItemEntity::CollectItemEntity;
  std::string name() const override { return "CollectItemBuffEntity"; }

 protected:
  void OnCollectSucc(ActorEntity& actor) override;
};

class CollectItemSkillEntity : public CollectItemEntity {
 public:
  using CollectItemEntity::CollectItemEntity;
  std::string name() const override { return "CollectItemSkillEntity"; }

 protected:
  void OnCollectSucc(ActorEntity& actor) override;
};

class CollectItemZhaoShiEntity : public CollectItemEntity {
 public:
  using CollectItemEntity::CollectItemEntity;
  std::string name() const override { return "CollectItemZhaoShiEntity"; }

 protected:
  void OnCollectSucc(ActorEntity& actor) override;
};

class CollectItemBootyEntity : public CollectItemEntity {
 public:
  using CollectItemEntity::CollectItemEntity;
  std::string name() const override { return "CollectItemBootyEntity"; }

  // Holds the one row the item was created with, or stays empty if the owner is no player or there
  // was no row.
  std::vector<const BootyConfig*> DropBootys;
  // Built from that same row in OnInit.
  CollectBootyEntry Booty;

 protected:
  void OnInit() override;
  void OnCollectSucc(ActorEntity& actor) override;
};

class CollectItemBoxEntity : public CollectItemEntity {
 public:
  using CollectItemEntity::CollectItemEntity;
  std::string name() const override { return "CollectItemBoxEntity"; }

  // Fixed in OnInit; 0 means the box gives nothing.
  uint32_t m_skillLearnNum = 0;
  // A private copy of the box's rows for the weighted draw.
  std::vector<const SkillBoxRandomWidgetConfig*> tempCfgs;

 protected:
  void OnInit() override;
  void OnCollectSucc(ActorEntity& actor) override;
};

// Its effect reaches other items on the map, chosen by their function type.
class CollectItemHuLuEntity : public CollectItemEntity {
 public:
  using CollectItemEntity::CollectItemEntity;
  std::string name() const override { return "CollectItemHuLuEntity"; }

 protected:
  void OnCollectSucc(ActorEntity& actor) override;
};

// Rewards the owner set at creation, who may differ from the collector.
class CollectItemKuangShiEntity : public CollectItemEntity {
 public:
  using CollectItemEntity::CollectItemEntity;
  std::string name() const override { return "CollectItemKuangShiEntity"; }

 protected:
  void OnCollectSucc(ActorEntity& actor) override;
};

}  // namespace BattleCore
