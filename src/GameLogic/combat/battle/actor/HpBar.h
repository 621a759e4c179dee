#pragma once

// The health bar that follows an actor on the UI canvas: its HP (and, for summoned companions, its life time),
// hidden by death, invisibility and a body not shown yet unless it always shows.

#include <string>
#include <vector>

#include "Engine/ui/Image.h"
#include "Engine/ui/RectTransform.h"
#include "Engine/ui/Text.h"
#include "GameLogic/combat/battle/actor/ActorCmpt.h"
#include "Support/Ref.h"

namespace BattleCore {
class ActorEntity;
}

namespace LumoGame {

// A world point as the UI point over it, seen through the battle camera; the point itself without one.
engine::Vec3 BattleWorldToUI(const engine::Vec3& worldPos);
// Puts a UI node at a point of UI world space.
void PlaceOnUi(engine::Node& node, const engine::Vec3& uiPos);
// A battle widget allocated synchronously under its parent.
engine::Node* AllocBattleWidget(const std::string& templatePath, engine::Transform* parent);
// The shared root of a kind of battle widget, made under the battle's UI root at its origin with scale one.
engine::Node* MakeBattleWidgetRoot(const std::string& templatePath);

class GameActor;
// The world point an actor's HP bar follows: offset over the top of its drawn model.
engine::Vec3 HpBarWorldPoint(GameActor& actor, float offset);

class HpBar : public ActorCmptOf<HpBar> {
 public:
  HpBar();
  // The shared parent of every bar, made on first use.
  static engine::Node* HpBarRoot();

  void UpdateSummon(float canShowTime, float fightTime);
  void SetHpLength(float length);
  void SetTimeLength(float length);
  bool CheckShowSpec() const { return false; }
  void RefreshVisible();
  void UpdateHp();

  engine::Node* BarObject() const { return m_goHpBar.Get(); }
  engine::Node* RootObject() const;
  bool IsTeamPlayer() const { return m_isTeamPlayer; }
  bool IsTimeEnd() const { return m_timeEnd; }

  bool m_alwaysVisible = false;

 protected:
  void Awake() override;
  void Start() override;
  void LateUpdate() override { UpdateHp(); }
  void OnDestroy() override;

 private:
  const char* TemplateName();
  void BindWidgets();
  void ShowWidgets();
  void ReadFullSizes();
  float TimeRatio();
  void OnActorStateChange(int32_t eventId) { RefreshVisible(); }
  void OnEnterInvisible(bool invisible);
  bool BodyShown();
  static void KeepOnTop(engine::Node& root);

  lumo::Ref<engine::ui::Image> m_imgHpBg, m_imgChg, m_imgHp, m_imgLine, m_imgNextHp, m_imgTimeBg, m_imgTime, m_imgSpec;
  lumo::Ref<engine::ui::Text> m_textHp, m_textName;
  lumo::Ref<engine::Node> m_tfSpec;
  lumo::Ref<engine::ui::RectTransform> m_rectChg, m_rectHp;
  engine::Vec2 m_imgChgMaxSize{}, m_imgHpBgMaxSize{}, m_imgHpMaxSize{}, m_imgTimeBgMaxSize{}, m_imgTimeMaxSize{};

  // The template's layout of the resized images, put back before the bar returns to the object pool: a reused
  // bar would otherwise read the last width it showed (0 after a death) as its full width.
  struct SavedLayout {
    lumo::Ref<engine::ui::RectTransform> rect;
    engine::Vec2 pivot, position, size;
  };
  void SaveLayouts();
  void RestoreLayouts();
  std::vector<SavedLayout> m_savedLayouts;

  lumo::Ref<engine::Node> m_goHpBar;
  bool m_goHpBarVisible = false;
  lumo::Ref<engine::ui::RectTransform> m_rectRoot;
  std::vector<lumo::Ref<engine::Node>> m_listLines;
  BattleCore::ActorEntity* m_entity = nullptr;

  bool m_isInvsible = false;
  bool m_isTeamPlayer = false;
  bool m_isOwnBar = false;
  bool m_isSummomObj = false;
  bool m_timeEnd = false;
  float m_summonTime = 0;
  float m_summonFightTime = 0;
  float m_summonCanShowTime = 0;

  float m_posOffset;
  float m_hpPosOffset;
  float m_timeBgOffsetY;

  static inline lumo::Ref<engine::Node> m_hpBarRoot;
};

}  // namespace LumoGame
