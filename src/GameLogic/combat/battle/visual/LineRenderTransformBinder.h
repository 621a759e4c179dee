#pragma once

// Moves both ends of every line controller of an effect toward their targets, at speeds chosen so that each end
// arrives one smoothing period after its latest update. In entity mode the head follows a kernel entity's source
// position and the tail its position; in free mode the caller sets the tail's target.

#include <vector>

#include "Engine/scene/Transform.h"
#include "GameLogic/combat/battle/visual/EntityTransformBinder.h"

namespace LumoGame {

class ILineRenderController;

class LineRenderTransformBinder : public IEntityTransformBinder {
 public:
  ~LineRenderTransformBinder() override;

  void Create(BattleCore::EntityTransform& entityTrans, float smoothTime);
  void Create(const engine::Vec3& head, const engine::Vec3& tail, float smoothTime);
  void AddTrans(engine::Transform& trans) override;
  void SetTransformPos(const engine::Vec3& head, const engine::Vec3& tail);
  void SetTargetDestPos(const engine::Vec3& target);
  void SyncInit() override;
  void Sync() override;
  bool UpdateTransformPos() override;
  void Destroy() override;

  const engine::Vec3& SourcePos() const { return m_sourcePos; }
  const engine::Vec3& DestPos() const { return m_destPos; }
  size_t LineCount() const { return m_listTrans.size(); }

  // Advances `current` toward `target` by speed times the frame time; lands on it when closer than a step.
  static engine::Vec3 SmoothPos(const engine::Vec3& current, const engine::Vec3& target, float speed, bool& reached);

 private:
  void JoinPool();
  engine::Vec3 EntitySource() const;
  engine::Vec3 EntityDest() const;

  std::vector<ILineRenderController*> m_listTrans;
  bool m_created = false;
  bool m_entityMode = false;
  BattleCore::EntityTransform* m_entityTrans = nullptr;
  float m_smoothDurTime = 0;
  float m_smoothSourceSpeed = 0;
  float m_smoothDestSpeed = 0;
  bool m_reachSource = true;
  bool m_reachDest = true;
  engine::Vec3 m_sourcePos{0};
  engine::Vec3 m_destPos{0};
  engine::Vec3 m_targetSourcePos{0};
  engine::Vec3 m_targetDestPos{0};
};

}  // namespace LumoGame
