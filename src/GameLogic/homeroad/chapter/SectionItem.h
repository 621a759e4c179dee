#pragma once

// One numbered stage of the level page's row: passed stages on their own background, the next playable stage
// open, later ones locked, and a light on the chosen one. A tap on an open stage other than the chosen one
// chooses it.

#include <cstdint>

#include "GameLogic/framework/ui/UIEventItem.h"
#include "GameProto/res/Level.h"

namespace engine::ui {
class Text;
}

namespace LumoGame {

class SectionItem : public UIEventItem<SectionItem> {
 public:
  static constexpr const char* kName = "SectionItem";

  void SetData(int32_t index, const ResDef::LevelBaseConfig& level, uint32_t selectChapterStage,
               int32_t unlockLevelCount);
  uint32_t LevelID() const { return m_baseConfig == nullptr ? 0 : m_baseConfig->LevelID; }
  bool Locked() const { return m_unlockLevelCount < m_index; }

 protected:
  void ScriptGenerator() override;
  void RegisterEvent() override;

 private:
  void RefreshMarks();
  void OnClickCell();
  void OnChangeSelectStage(uint32_t levelId);

  int32_t m_index = 0;
  const ResDef::LevelBaseConfig* m_baseConfig = nullptr;
  uint32_t m_selectChapterStage = 0;
  int32_t m_unlockLevelCount = 0;

  engine::Node* m_imgBg1 = nullptr;
  engine::ui::Text* m_textNum1 = nullptr;
  engine::Node* m_goLock = nullptr;
  engine::Node* m_imgBg2 = nullptr;
  engine::ui::Text* m_textNum2 = nullptr;
  engine::Node* m_goLight = nullptr;
};

}  // namespace LumoGame
