#pragma once

// The new-chapter pop-up of the home pop-up queue: the chapter's picture, name and description. Closing it ends
// the queue's step and tells the battle-team service the current choice again.

#include <cstdint>

#include "GameLogic/framework/ui/UIWindow.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace LumoGame {

class UIEffectSortingLayer;

class UnlockNewChapterUI : public UIWindow {
 public:
  static constexpr const char* kName = "UnlockNewChapterUI";

  bool IsSpecialAlphaUI() const override { return true; }
  bool NeedBlur() const override { return true; }

  void InitUI(int32_t chapterId, int32_t difficultType);

 protected:
  void ScriptGenerator() override;
  void OnSortingOrderChg() override;
  void OnDestroy() override;

 private:
  engine::ui::Text* m_textTitle = nullptr;
  UIEffectSortingLayer* m_effectLayer = nullptr;
  engine::ui::Image* m_imgChapterIcon = nullptr;
  engine::Node* m_rectTitle = nullptr;
  engine::ui::Text* m_textChapterName = nullptr;
  engine::ui::Text* m_textDesc = nullptr;
  engine::Node* m_goUnlockSkillNode = nullptr;
  engine::Node* m_goNoSkillNode = nullptr;
};

}  // namespace LumoGame
