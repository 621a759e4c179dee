/*
 * Declares a window and the row widget it lists. The row takes its data from outside through
 * SetData, one battle entry at a time, while the window has no public setter and so gets nothing
 * from whoever opens it.
 */
#pragma once

// The battle history: the totals of all battles and a row per recent battle with rank, kills, deaths and score.

#include <vector>

#include "GameLogic/framework/ui/UIWindow.h"
#include "GameLogic/framework/ui/UIWindowWidget.h"
#include "GameProto/net/Pvp.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace LumoGame {

class PvpFightHistoryUIItem : public UIWindowWidget {
 public:
  static constexpr const char* kName = "PvpFightHistoryUIItem";

  // Takes a single entry, so the window calls it once for each row it fills.
  void SetData(const net::CsPvpHisBattleDataEntry& entry);

 protected:
  void ScriptGenerator() override;

 private:
  engine::ui::Image* m_imgRankQs = nullptr;
  engine::Node* m_imgRankNormal = nullptr;
  engine::ui::Text* m_textRankNum = nullptr;
  engine::ui::Text* m_textSkillCount = nullptr;
  engine::ui::Text* m_textDiedCount = nullptr;
  engine::ui::Text* m_textJiFen = nullptr;
};

class PvpFightHistoryUI : public UIWindow {
 public:
  static constexpr const char* kName = "PvpFightHistoryUI";

  ModalType GetModalType() const override { return ModalType::NormalHaveClose; }

 protected:
  void ScriptGenerator() override;
  void OnCreate() override;

 private:
  engine::ui::Text* m_textFirstNum = nullptr;
  engine::ui::Text* m_textWinNum = nullptr;
  engine::ui::Text* m_textAllSkillNum = nullptr;
  engine::ui::Text* m_textMostWineNum = nullptr;
  engine::Node* m_tfContent = nullptr;
  engine::Node* m_itemHisInfo = nullptr;
  engine::Node* m_goNoData = nullptr;
  // Raw pointers: clearing or destroying this vector does not delete the row widgets.
  std::vector<PvpFightHistoryUIItem*> m_items;
};

}  // namespace LumoGame
