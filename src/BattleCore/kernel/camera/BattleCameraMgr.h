#pragma once

// The battle camera is part of the simulation: for each player the kernel keeps the rectangle of ground that the
// player's screen shows. It trails its player with a smoothed lag, stays inside the level's view boundary and zooms
// when the level asks for a view change. Gameplay reads it (targets on screen, safe spawn places); the presentation
// receives its position and zoom as visual events.

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "BattleCore/kernel/BattleSystem.h"
#include "BattleCore/kernel/Entity.h"
#include "FixedMath/FP.h"
#include "FixedMath/TSVector.h"
#include "FixedMath/TSVector2.h"
#include "GameProto/battle/ViewChange.h"
#include "Support/Ref.h"

namespace BattleCore {

class ActorEntity;
class BattleCameraMgr;
class BattleLevelLogic;
class BoundaryBoxData;

enum class ViewChgStateType : int32_t { Start = 0, Keep = 1, Revert = 2, End = 3 };

struct ViewChgParam {
  void SetParam(const ViewChangeConfig& cfg) {
    ViewChgValue = cfg.ViewChgValue;
    ChgTime = cfg.ChgTime;
    KeepTime = cfg.KeepTime;
    RevertTime = cfg.RevertTime;
  }
  void Clear() { *this = ViewChgParam(); }
  bool CheckNeedChgView() const { return ViewChgValue > FP::Zero; }

  FP ViewChgValue;
  FP ChgTime;
  FP KeepTime;
  FP RevertTime;
};

// The ground rectangle a player's screen shows.
class CameraBox {
 public:
  void Init(BattleCameraMgr& mgr, ActorEntity& followEntity);
  TSVector FollowPos() const;
  const TSVector& CameraPos() const { return m_centerPos; }
  const TSVector& GetMinPos();
  const TSVector& GetMaxPos();
  void UpdateCameraCenterPos(const TSVector& newPos);
  // True when the orthographic size changed.
  bool ChangeViewInfo(FP newValue);
  FP CalViewVal(FP value) const;

  uint32_t ActorId = 0;
  bool BoxChg = false;
  FP m_width;
  FP m_height;
  FP m_initWidth;
  FP m_initHeight;
  FP m_initOrthographicSize;
  FP m_orthographicSize;

 private:
  BattleCameraMgr* m_mgr = nullptr;
  lumo::Ref<ActorEntity> m_target;
  TSVector m_centerPos;
  TSVector m_tempVector;
};

class BattleCameraEntity : public Entity {
 public:
  explicit BattleCameraEntity(BattleContext& context) : Entity(context) {}

  std::string name() const override { return ""; }
  int32_t GetTypeId() const override;

  void Init(std::unique_ptr<CameraBox> cameraBox);
  void Destroy();
  void UpdateCameraPos(const TSVector& pos);
  // Puts the entity at the box centre, looking straight down, and tells the presentation at once.
  void UpdateCameraFollowPos();
  void StartChangeView(const ViewChangeConfig& cfg);
  void UpdateViewChange();
  void ChangeViewInfo(FP newVal);
  bool CheckPosInBox(const TSVector& pos, bool containBoundary);

  CameraBox& Box() { return *m_cameraBox; }
  ViewChgStateType ViewChgState() const { return m_curViewChgStateType; }
  FP m_currVelX;
  FP m_currVel;

 private:
  FP Ramp(FP from, FP to, FP duration);

  uint32_t m_actorId = 0;
  std::unique_ptr<CameraBox> m_cameraBox;
  FP m_viewChgDefVal = FP::One;
  FP m_tempViewChgVal = FP::One;
  ViewChgStateType m_curViewChgStateType = ViewChgStateType::End;
  ViewChgParam m_curViewChgParam;
  FP m_lastViewChgVal;
  FP m_viewStartChgTime;
  FP m_tempTime;
};

class BattleCameraMgr : public BattleSystem {
 public:
  static inline const FP DesignWidth = FP::EN2 * FP(750);
  static inline const FP DesignHeight = FP::EN2 * FP(1334);
  static inline const FP DesignOrthographicSize = DesignHeight / FP(2);

  BattleCameraMgr();
  ~BattleCameraMgr() override;

  // viewBoxData: the level map controller's view boundary; nothing moves until it is set.
  void Start(BattleLevelLogic* logic, const BoundaryBoxData* viewBoxData);
  void AddCameraBox(ActorEntity* actor);
  void RemCameraBox(uint32_t actorId);
  BattleCameraEntity* GetBattleCameraEntity(uint32_t actorId) const;
  bool GetCurScreenViewMinPos(uint32_t curActorId, TSVector2& minPos) const;
  bool GetCurScreenViewMaxPos(uint32_t curActorId, TSVector2& maxPos) const;
  // Starts the row's view change on every player's camera; the id is looked up in the level tables first.
  void ChangeLevelView(const ViewChangeConfig* cfg);
  void ChangeLevelView(uint32_t viewChgId);
  void ChangeActorView(const ViewChangeConfig& cfg, uint32_t actorId);
  void FixedUpdate() override;
  void OnDestroy() override;

  const BoundaryBoxData* ViewBox() const { return m_viewBoxData; }
  const std::vector<BattleCameraEntity*>& Cameras() const { return m_cameraEntityList; }

 private:
  void UpdateCameraPos(BattleCameraEntity& camera);

  BattleLevelLogic* m_logic = nullptr;
  const BoundaryBoxData* m_viewBoxData = nullptr;
  std::vector<BattleCameraEntity*> m_cameraEntityList;
  std::unordered_map<uint32_t, std::unique_ptr<BattleCameraEntity>> m_cameraEntityDic;
  FP m_smoothTime = FP::EN1 * FP(2);
  FP m_maxDeltaDistance = FP::EN1 * FP(5);
};

}  // namespace BattleCore
