#pragma once

// One of the level page's two difficulty toggles (normal and elite), with a selected, an unselected and a locked
// look. The elite toggle is locked until the elite feature opens.

#include <cstdint>

#include "GameLogic/framework/ui/UIEventItem.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace LumoGame {

class LevelDifficultToggleItem : public UIEventItem<LevelDifficultToggleItem> {
 public:
  static constexpr const char* kName = "LevelDifficultToggleItem";

  void OnInit(int32_t difficultType, int32_t curDifficultType);
  void RefreshDifficult(int32_t curDifficultType);
  // True when locked; with `isTip` the feature's not-open tip shows.
  bool GetLockState(bool isTip) const;
  int32_t GetChapterDifficult() const { return m_difficultType; }
  bool IsLock() const { return m_isLock; }

 protected:
  void ScriptGenerator() override;

 private:
  void SetCaptions();

  engine::Node* m_goSelectNode = nullptr;
  engine::ui::Text* m_textSelect1 = nullptr;
  engine::ui::Text* m_textSelect2 = nullptr;
  engine::Node* m_goNoSelectNode = nullptr;
  engine::ui::Text* m_textNoSelect1 = nullptr;
  engine::ui::Text* m_textNoSelect2 = nullptr;
  engine::Node* m_goLockNode = nullptr;
  engine::ui::Text* m_textLock1 = nullptr;
  engine::ui::Text* m_textLock2 = nullptr;
  int32_t m_difficultType = 0;
  bool m_isLock = false;
};

}  // namespace LumoGame
