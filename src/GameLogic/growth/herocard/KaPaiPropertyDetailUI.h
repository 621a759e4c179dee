#pragma once

// The hero cards' property window: every bonus of the activated bonds, with the fighting value and bond score.

#include <vector>

#include "GameLogic/framework/ui/UIWindow.h"

namespace engine::ui {
class Text;
}

namespace LumoGame {

class QunYingChapterTextItem;

class KaPaiPropertyDetailUI : public UIWindow {
 public:
  static constexpr const char* kName = "KaPaiPropertyDetailUI";
  ModalType GetModalType() const override { return ModalType::NormalHaveClose; }
  const std::vector<QunYingChapterTextItem*>& Rows() const { return m_InfoTextItems; }
  engine::ui::Text* Fight() const { return m_textFight; }
  engine::ui::Text* Score() const { return m_textYuanFen; }

 protected:
  void ScriptGenerator() override;
  void OnCreate() override { Refresh(); }

 private:
  void Refresh();

  engine::Node* m_tfTextInfo = nullptr;
  engine::Node* m_goText = nullptr;
  engine::ui::Text* m_textYuanFen = nullptr;
  engine::ui::Text* m_textFight = nullptr;
  std::vector<QunYingChapterTextItem*> m_InfoTextItems;
};

}  // namespace LumoGame
