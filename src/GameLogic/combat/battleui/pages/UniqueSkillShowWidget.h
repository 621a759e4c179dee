#pragma once

// The banner that slides in from the right whenever an ultimate skill is cast: the skill's icon and the martial
// art's name on a quality-coloured plate. It stays a moment and slides out to the left; banners queue, and a new
// one sends the showing one out at once.

#include <cstdint>
#include <queue>

#include "GameLogic/framework/core/GameTimer.h"
#include "GameLogic/framework/ui/UIWindowWidget.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui
namespace ResDef {
struct SkillBaseConfg;
}

namespace LumoGame {

class UniqueSkillShowWidget : public UIWindowWidget {
 public:
  static constexpr const char* kName = "UniqueSkillShowWidget";
  static constexpr float kOffScreen = 2000.0f;

  void AddSkillId(uint32_t skillId);
  bool IsPlaying() const { return m_isPlaying; }
  size_t QueueSize() const { return m_queue.size(); }

 protected:
  void ScriptGenerator() override;
  void BindMemberProperty() override;
  void RegisterEvent() override;
  void OnDestroy() override;

 private:
  void PlayEffect();
  void Init(const ResDef::SkillBaseConfg& skill);
  void StartMoveToPanel();
  void EndMoveFromPanel();
  void SlideOut(float seconds);
  void Reset();
  void DestoryTweem();
  void DestoryTimer();

  std::queue<const ResDef::SkillBaseConfg*> m_queue;
  bool m_isPlaying = false;
  float m_originalSpeed = 0.7f;
  float m_accelerateSpeed = 0.5f;
  float m_stayTime = 1.0f;
  int m_startLtDescr = 0;
  int m_endLtDescr = 0;
  GameTimerPtr m_timer;

  engine::ui::Image* m_imgQualityBg = nullptr;
  engine::ui::Image* m_imgSkillIcon = nullptr;
  engine::ui::Image* m_imgFrame = nullptr;
  engine::ui::Text* m_textHeadText = nullptr;
  engine::ui::Text* m_textOther = nullptr;
};

}  // namespace LumoGame
