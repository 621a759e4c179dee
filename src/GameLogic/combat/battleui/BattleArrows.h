#pragma once

// Arrows on the screen's edge toward targets off screen: BattlePlayerArrow toward a teammate (head, distance and
// expression bubble), BattleItemArrow toward a collectable. Both are pooled and keep their engine objects.

#include <cstdint>
#include <optional>

#include "Engine/scene/Transform.h"
#include "GameLogic/combat/battle/level/PlayerArrowCtrl.h"
#include "GameLogic/combat/battle/visual/CameraMgr.h"
#include "GameLogic/combat/battle/visual/LevelItemVisual.h"
#include "GameLogic/framework/core/GameMemPool.h"
#include "Support/Ref.h"

namespace engine {
class Node;
namespace ui {
class Image;
class Text;
}  // namespace ui
}  // namespace engine

namespace LumoGame {

class GameActor;
class GamePlayer;

// The geometry both arrows share: where the segment from target to actor leaves the screen.
class BattleArrowGeometry {
 public:
  // Crosses edge A with segment B; `cross` is (1, 1) when they do not cross.
  static bool GetIntersection(const engine::Vec2& aStart, const engine::Vec2& aEnd, const engine::Vec2& bStart,
                              const engine::Vec2& bEnd, engine::Vec2& cross);
  static bool IsInsideLine(const engine::Vec2& start, const engine::Vec2& end, const engine::Vec2& point);
  // The viewport crossing of the segment from T to A with the edges of the screen's rows `rows`; when they do not
  // cross (A itself off those rows), the point of the rows nearest to T.
  static engine::Vec2 EdgeCrossing(const engine::Vec2& targetVp, const engine::Vec2& actorVp,
                                   const BandRows& rows = {});
  // The crossing in the canvas's local space for a screen of w x h pixels with a top inset.
  static engine::Vec3 CanvasPoint(const engine::Vec2& cross, int32_t w, int32_t h, float inset, float planeDistance);
  // An arrow's canvas point moved in from the edges so that all of the arrow, which reaches `reach` from its point
  // sideways (x) and up or down (y), lies on a screen of w x h pixels with a top inset.
  static engine::Vec3 KeepWhole(const engine::Vec3& point, const engine::Vec2& reach, int32_t w, int32_t h,
                                float inset);
  static float ScreenInset();
  // The signed angle in degrees from `dir` to the up vector.
  static float AngleToUp(const engine::Vec2& dir);
  // The battle camera's viewport point of a world position (x and y from 0 to 1 on screen).
  static std::optional<engine::Vec2> Viewport(const engine::Vec3& world);
  // The rows that count as the screen: those between the HUD's top strip and its controls, which show the hero's
  // box; a target under a strip is off the screen and gets its arrow.
  static BandRows OnScreenRows();
  static bool IsOffScreen(const engine::Vec2& viewport, const BandRows& rows);
  static bool IsOffScreen(const engine::Vec2& viewport) { return IsOffScreen(viewport, OnScreenRows()); }
  // Makes the arrow controllers take their arrows from the pools below.
  static void InstallFactories();
};

class BattlePlayerArrow : public IMemPoolObject {
 public:
  static constexpr const char* kPath = "UI/PlayerArrow";
  static constexpr const char* kRootPath = "UI/PlayerArrowRoot";
  // How far the arrow reaches from its point (its template's arrowhead, head and distance below it).
  static constexpr float kReachSideways = 70;
  static constexpr float kReachDown = 90;

  static engine::Node* PlayerArrowRoot();
  void InitFromPool() override;
  void Destroy() override;
  void Init(GamePlayer& player);
  void ShowArrow(GamePlayer& target);
  engine::Vec3 GetArrowScreenPos(const engine::Vec3& targetPos, const engine::Vec3& actorPos, float& heightRatio);
  void InitEmoji();
  bool CheckIsShowEmoji();
  void CheckEmojiPos(float heightRatio);
  void Update();
  static void RemovePlayerArrow(std::unique_ptr<BattlePlayerArrow> arrow);
  bool Shown() const;
  float Rotation() const { return m_rotation; }

  engine::Node* GameObject() const { return m_go.Get(); }
  engine::ui::Text* DistanceText() const { return m_textDistance; }

 private:
  lumo::Ref<engine::Node> m_go;
  engine::Node* m_tfArrow = nullptr;
  engine::Node* m_tfInfo = nullptr;
  engine::ui::Image* m_imgHeadIcon = nullptr;
  engine::ui::Text* m_textDistance = nullptr;
  engine::Node* m_tfEmoji = nullptr;
  engine::Node* m_tfEmojiHeight = nullptr;
  engine::Node* m_richTextEmoji = nullptr;
  lumo::Ref<GamePlayer> m_actor;
  float m_rotation = 0;
  static inline lumo::Ref<engine::Node> m_PlayerArrowRoot;
};

class BattleItemArrow : public IMemPoolObject {
 public:
  static constexpr const char* kPath = "UI/ItemArrow";
  static constexpr const char* kRootPath = "UI/ItemArrowRoot";
  // How far the arrowhead reaches from its point, turned any way.
  static constexpr float kReach = 28;

  static engine::Node* ItemArrowRoot();
  void InitFromPool() override;
  void Destroy() override;
  // Places the arrow toward a world position, or hides it while that point is on screen.
  void ShowArrow(const engine::Vec3& targetPos);
  engine::Vec3 GetArrowScreenPos(const engine::Vec3& targetPos, const engine::Vec3& actorPos);
  static void RemoveItemArrow(std::unique_ptr<BattleItemArrow> arrow);
  bool Shown() const;

  engine::Node* GameObject() const { return m_go.Get(); }

 private:
  lumo::Ref<engine::Node> m_go;
  engine::Node* m_tfArrow = nullptr;
  static inline lumo::Ref<engine::Node> m_ItemArrowRoot;
};

}  // namespace LumoGame
