#pragma once

// Level of detail: templates mark groups of objects as low, medium or high, and the group that fits the current
// level is shown. The level is set by code; nothing measures distance or frame rate.
//
// Two holders exist: `LodMgr` (with `LodTestClass::level`), read by `LodBehaviourEx`, and `EngineLodMgr`, read
// by `LodBehaviour`. Setting the first tells every level component of the loaded scenes.

#include <cstdint>

#include "Engine/scene/Component.h"
#include "GameComponents/ObjectList.h"
#include "Support/Ref.h"

namespace LumoGame {

enum class LodLevel : int32_t { LowLevel = 0, MediumLevel = 1, HighLevel = 2 };
enum class EngineLodLevel : int32_t { InvalLevel = -1, LowLevel = 0, MediumLevel = 1, HighLevel = 2 };

struct LodTestClass {
  static inline LodLevel level = LodLevel::LowLevel;
};

// Marks the manager's object; it has no behaviour.
class LodTest : public engine::Component {};

class LodMgr : public engine::Component {
 public:
  static constexpr const char* kName = "LodMgr";

  // The manager, made on a new object "LodMgr" when there is none.
  static LodMgr& Instance();

  LodLevel GetLodLevel() const { return m_lodLevel; }
  void SetLodLevel(LodLevel value);
  // The most effects shown at once at the current level.
  int32_t MaxEffectNum() const;

  void Start() override { SetLodLevel(LodLevel::HighLevel); }

 private:
  static inline lumo::Ref<LodMgr> _Instance;
  LodLevel m_lodLevel = LodLevel::HighLevel;
};

class EngineLodMgr {
 public:
  static EngineLodMgr& Instance();
  EngineLodLevel GetLodLevel() const { return m_lodLevel; }
  void SetLodLevel(EngineLodLevel value) { m_lodLevel = value; }

 private:
  EngineLodLevel m_lodLevel = EngineLodLevel::LowLevel;
};

// Shows its medium objects above the low level; its high objects stay hidden at every level.
class LodBehaviour : public engine::Component {
 public:
  void Start() override { OnLodLevelChg(); }
  void OnEnable() override;

  void OnLodLevelChg();
  EngineLodLevel GetLodlevel() const { return EngineLodMgr::Instance().GetLodLevel(); }
  void ShowMediemObjects(bool bShow) { SetListActive(m_mediemObjects, bShow); }
  void ShowHighObjects(bool bShow) { SetListActive(m_highObjects, bShow); }

  NodeList m_mediemObjects;
  NodeList m_highObjects;

 private:
  EngineLodLevel m_currLodLevel = EngineLodLevel::InvalLevel;
};

// Shows exactly the group of `LodTestClass::level`.
class LodBehaviourEx : public engine::Component {
 public:
  void OnEnable() override { OnLodLevelChg(); }

  void OnLodLevelChg();
  void ShowLowObjects(bool bShow) { SetListActive(m_lowObjects, bShow); }
  void ShowMediemObjects(bool bShow) { SetListActive(m_mediemObjects, bShow); }
  void ShowHighObjects(bool bShow) { SetListActive(m_highObjects, bShow); }

  NodeList m_lowObjects;
  NodeList m_mediemObjects;
  NodeList m_highObjects;
};

}  // namespace LumoGame
