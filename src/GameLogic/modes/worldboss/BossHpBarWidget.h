#pragma once

// A boss's HP as a stack of coloured bars with the count of bars left. It plays back, one step per held interval,
// the HP segments that the battle records for the boss, so that the bar follows the hits at a readable pace.

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "Engine/render/Color.h"
#include "GameLogic/framework/ui/UIWindowWidget.h"
#include "Support/Ref.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace LumoGame {

class BattleBossHpData;
class GameActor;

class BossHpBarWidget : public UIWindowWidget {
 public:
  static constexpr const char* kName = "BossHpBarWidget";
  static constexpr int32_t kColorCount = 9;

  // Binds the bar to a boss and starts the playback of its segments.
  void RecvActor(const GameActor& actor);
  // Plays every segment still queued at once, so that the bar shows the boss's hit points as they stand.
  void CatchUp();
  void Rest();
  void DestroyActorData();
  engine::ui::Image* GetCurImg();
  engine::ui::Image* GetNextImg();
  engine::Color GetRandomColor();

  bool IsPlaying() const { return m_isStart; }
  uint32_t OwnerActorId() const { return m_ownerActorId; }
  int32_t LastColor() const { return m_lastHpBg; }

 protected:
  void ScriptGenerator() override;
  void BindMemberProperty() override;
  void OnUpdate() override;
  void OnHidden() override { DestroyActorData(); }
  void OnDestroy() override { DestroyActorData(); }

 private:
  void Step();

  // The snapshot list of the bound boss, kept by the battle's HP recorder; looked up again each frame, as the
  // recorder may replace it.
  const std::vector<std::shared_ptr<BattleBossHpData>>* BossHpDatas();

  std::array<engine::ui::Image*, 2> m_hps{};
  int32_t m_hpSort = 0;
  int32_t m_lastHpBg = -1;
  lumo::Ref<const GameActor> m_ownerActor;
  uint32_t m_ownerActorId = 0;
  const std::vector<std::shared_ptr<BattleBossHpData>>* m_bossHpDatas = nullptr;
  bool m_isStart = false;
  float m_holdTime = 0;
  int32_t m_tweenID = -1;
  engine::Vec2 m_rectNodeSizeDelta{};
  engine::Color m_fromColor{1, 1, 1, 0};

  engine::Node* m_tfBg2 = nullptr;
  engine::ui::Image* m_imgNextHp = nullptr;
  engine::ui::Image* m_imgCurHp = nullptr;
  engine::Node* m_rectNode = nullptr;
  engine::ui::Image* m_imgHpLight = nullptr;
  engine::ui::Text* m_textCount = nullptr;
  engine::ui::Image* m_imgHead = nullptr;
  engine::ui::Text* m_textName = nullptr;
};

}  // namespace LumoGame
