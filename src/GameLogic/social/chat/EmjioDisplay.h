#pragma once

// The battle emoji floating over a player in a battle with several players, shown for a few seconds as an
// animated rich-text emoji. The teammate arrow asks it what is shown, to repeat it.

#include <cstdint>

#include "GameLogic/combat/battle/actor/ActorCmpt.h"

namespace engine {
class Node;
}
namespace engine::ui {
class RectTransform;
}

namespace LumoGame {

class RichTextItem;

class EmjioDisplay : public ActorCmptOf<EmjioDisplay> {
 public:
  // The shared root of every emoji display, made under the UI canvas on first use.
  static engine::ui::RectTransform* EmojiRoot();

  // Shows the battle emoji; an id without a battle emoji row changes nothing.
  void HandEmjio(int32_t emojiId);
  bool IsShow() const;
  int32_t EmojiId = 0;

  void StartTimer();
  void StopTimer();
  void UpdateTime();
  void UpdateDisPlay();

  engine::Node* DisplayObject() const { return m_goPlayerEmjio.Get(); }
  RichTextItem* RichText() const { return m_richTextEmoji; }
  float RecoverTime() const { return m_recoverTime; }

 protected:
  void Start() override;
  void LateUpdate() override { UpdateDisPlay(); }
  void OnDestroy() override;

 private:
  void CreateDisplay();

  lumo::Ref<engine::Node> m_goPlayerEmjio;
  engine::ui::RectTransform* m_rectRoot = nullptr;
  RichTextItem* m_richTextEmoji = nullptr;
  float m_showTime = 3;
  float m_recoverTime = 0;
  GameTimerPtr m_gameTimer;
  bool m_inited = false;
};

}  // namespace LumoGame
