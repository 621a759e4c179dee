/*
 * Shows a stage as passed, next or locked by comparing its index with the count given to SetData.
 * A tap does not change the cell directly: it raises OnChangeSelectStage, and the cells listening
 * to that event store the new choice and redraw, which moves the light.
 */
#include "GameLogic/homeroad/chapter/SectionItem.h"

#include <string>

#include "Engine/scene/Node.h"
#include "Engine/ui/Text.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/events/ILevelUI.h"
#include "GameLogic/framework/ui/UIManager.h"
#include "GameProto/res/TextDefine.h"

namespace LumoGame {

void SectionItem::ScriptGenerator() {
  Bind(m_imgBg1, "m_imgBg1");
  Bind(m_textNum1, "m_imgBg1/m_textNum1");
  Bind(m_goLock, "m_imgBg1/m_goLock");
  Bind(m_imgBg2, "m_imgBg2");
  Bind(m_textNum2, "m_imgBg2/m_textNum2");
  Bind(m_goLight, "m_goLight");
  BindClickEvent([](SectionItem& cell) { cell.OnClickCell(); });
}

void SectionItem::RegisterEvent() {
  AddUIEvent(ILevelUI_Event::OnChangeSelectStage, &SectionItem::OnChangeSelectStage);
}

void SectionItem::SetData(int32_t index, const ResDef::LevelBaseConfig& level, uint32_t selectChapterStage,
                          int32_t unlockLevelCount) {
  m_index = index;
  // Keeps only the address of the row, so the row must outlive the cell's use of it.
  m_baseConfig = &level;
  m_selectChapterStage = selectChapterStage;
  m_unlockLevelCount = unlockLevelCount;
  const std::string number = std::to_string(level.Sort);
  m_textNum1->SetText(number);
  m_textNum2->SetText(number);
  RefreshMarks();
}

// The stage at index == finished count is the playable next one.
void SectionItem::RefreshMarks() {
  // With a count of 3, indexes 0 to 2 show the second background, index 3 the first one with its
  // number, and index 4 onward the first one with the lock and no number.
  m_imgBg1->SetActive(m_index >= m_unlockLevelCount);
  m_imgBg2->SetActive(m_index < m_unlockLevelCount);
  m_textNum1->GetNode().SetActive(m_unlockLevelCount >= m_index);
  m_goLock->SetActive(m_unlockLevelCount < m_index);
  m_goLight->SetActive(m_baseConfig != nullptr && m_selectChapterStage == m_baseConfig->LevelID);
}

void SectionItem::OnClickCell() {
  if (m_baseConfig == nullptr || m_selectChapterStage == m_baseConfig->LevelID) return;
  if (Locked()) {
    UIManager::ShowTipMsg(ResDef::TextDefine::LabelId21180031);
    return;
  }
  GameEvent::Get<ILevelUI>()->OnChangeSelectStage(m_baseConfig->LevelID);
}

void SectionItem::OnChangeSelectStage(uint32_t levelId) {
  m_selectChapterStage = levelId;
  RefreshMarks();
}

}  // namespace LumoGame
