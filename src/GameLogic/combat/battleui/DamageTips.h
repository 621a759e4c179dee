#pragma once

// Floating numbers over hit actors: damage, heals, misses, shield absorptions and mana. Each number is a pooled
// object that keeps its engine object between uses; DamgeTipsCtrl counts the live ones per actor.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Engine/render/Color.h"
#include "Engine/scene/Transform.h"
#include "GameLogic/framework/core/GameMemPool.h"
#include "GameLogic/framework/core/GameTimer.h"
#include "Support/Ref.h"

namespace BattleCore {
struct DamageInfo;
}

namespace engine {
class Node;
namespace ui {
class Outline;
class RectTransform;
class Text;
}  // namespace ui
}  // namespace engine

namespace LumoGame {

class GameActor;

class DamageTips : public IMemPoolObject, public lumo::Tracked {
 public:
  static constexpr const char* kTipPath = "UI/DamageTip";
  static constexpr const char* kRootPath = "UI/DamageTipRoot";

  DamageTips();
  ~DamageTips() override;

  // Shows one number over `actor` for a hit reported by the kernel; nothing when there is nothing to show, for the
  // player's own hero, or while the display is full.
  static void CreateDamageTips(GameActor* actor, const BattleCore::DamageInfo& damage, uint32_t casterActorId);
  static engine::Node* DamageTipRoot();
  static int32_t MaxTipsNum();

  void InitFromPool() override;
  void Destroy() override;
  void ShowDamage(GameActor* actor, const BattleCore::DamageInfo& damage, uint32_t casterActorId);
  void SetText(const BattleCore::DamageInfo& damage);
  void OnLateUpdate();
  void PlayAnimation();
  engine::Vec3 GetFontScale(float value);
  engine::Color GetFontColor(float r, float g, float b, float a);

  engine::ui::Text* Text() const { return m_text; }
  engine::Node* GameObject() const { return m_go.Get(); }
  uint32_t DamageType() const { return m_damageType; }
  // The row of the actor's live numbers this one starts on, from 0 at the actor's head upward.
  int32_t Lane() const { return m_lane; }

  // Lanes are a line of text apart; a hit past the last lane starts over at the bottom.
  static constexpr int32_t kLaneCount = 4;
  static constexpr float kLaneHeight = 44;

 private:
  // The damage-number row type of a plain hit, by its share of the caster's attack.
  uint32_t PlainDamageType(const BattleCore::DamageInfo& damage) const;
  void ApplyStyle(uint32_t type, const std::string& text);
  void ShakeOnCrit();

  lumo::Ref<engine::Node> m_go;
  engine::ui::RectTransform* m_rectTrans = nullptr;
  engine::ui::Text* m_text = nullptr;
  engine::ui::RectTransform* m_textRect = nullptr;
  engine::ui::Outline* m_outline = nullptr;
  GameTimerPtr m_timer;
  lumo::Ref<GameActor> m_owner;
  // The key of the number in DamgeTipsCtrl, kept after the actor has gone so that the number can be returned.
  GameActor* m_ownerKey = nullptr;
  uint32_t m_casterActorId = 0;
  engine::Vec3 m_initPos{0};
  engine::Vec3 m_movefrom{0};
  engine::Vec3 m_moveTo{0};
  float m_startTime = 0;
  float m_extraSpeedScale = 1;
  float m_extraFontScale = 1;
  engine::Vec3 m_fontScale{0};
  engine::Color m_fonColor{1, 1, 1, 1};
  uint32_t m_damageType = 0;
  int32_t m_lane = 0;

  static inline int32_t m_maxTipsNum = -1;
  static inline lumo::Ref<engine::Node> m_damageTipRoot;
};

// The live numbers of every actor, and their count over all actors.
class DamgeTipsCtrl {
 public:
  static void AddTips(GameActor* actor, std::unique_ptr<DamageTips> tips);
  // Takes the number back from the actor's list (null when it is not there); the count drops either way.
  static std::unique_ptr<DamageTips> RemoveTips(GameActor* actor, DamageTips* tips);
  static int32_t GetTipsNum() { return m_damageTipCnt; }
  // The actor's newest live number, or null.
  static const DamageTips* Last(GameActor* actor) {
    auto it = m_dicDamageTips.find(actor);
    return it == m_dicDamageTips.end() || it->second.empty() ? nullptr : it->second.back().get();
  }
  static void Clear();
  // The lowest lane that none of the actor's live numbers holds, or the next lane after the newest one's when
  // all are held, so that quick hits on one actor stack instead of covering each other.
  static int32_t FreeLane(GameActor* actor);

 private:
  static inline std::map<GameActor*, std::vector<std::unique_ptr<DamageTips>>> m_dicDamageTips;
  static inline int32_t m_damageTipCnt = 0;
};

}  // namespace LumoGame
