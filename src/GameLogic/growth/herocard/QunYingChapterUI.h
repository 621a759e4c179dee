/*
 * Declares a page whose items borrow chapters owned by QunYingDataMgr. The items keep no copy of
 * the model, so their pointers hold until the manager rebuilds or clears its chapters, and the
 * page's Refresh has to renew them. Binding the page runs that Refresh, so it is filled even when
 * no event follows.
 */
#pragma once

// The hero cards' chapter page: every chapter with its lock and bond progress, the fighting value and bond score
// of the activated bonds, and the detail window of their bonuses.

#include <cstdint>
#include <vector>

#include "GameLogic/framework/ui/ChildPageBase.h"
#include "GameProto/res/SharedSub.h"

namespace engine::ui {
class Image;
class Slider;
class Text;
}  // namespace engine::ui

namespace LumoGame {

class QunyingChapterData;

// One attribute line: its name and value.
class QunYingChapterTextItem : public UIWindowWidget {
 public:
  static constexpr const char* kName = "QunYingChapterTextItem";
  void SetText(const ResDef::ResAttrImpactData& record);
  // Hands out the text widget itself, which is null before ScriptGenerator has bound it.
  engine::ui::Text* Value() const { return m_textNum; }

 protected:
  void ScriptGenerator() override;

 private:
  engine::ui::Text* m_textTitle = nullptr;
  engine::ui::Text* m_textNum = nullptr;
};

class QunYingChapterItem : public UIWindowWidget {
 public:
  static constexpr const char* kName = "QunYingChapterItem";
  void SetValue(QunyingChapterData* chapter);
  // Works without a chapter too, and then hides the mark.
  void SetRedPoint();
  void OnClickClickLevelBtn();
  QunyingChapterData* Chapter() const { return m_QunyingChapterData; }
  bool RedShown() const;

 protected:
  void ScriptGenerator() override;
  void RegisterEvent() override;

 private:
  engine::ui::Image* m_imgBg = nullptr;
  engine::ui::Image* m_imgLevel = nullptr;
  engine::ui::Slider* m_sliderProgress = nullptr;
  engine::ui::Text* m_textProgress = nullptr;
  engine::Node* m_goImageName = nullptr;
  engine::ui::Text* m_textItemName = nullptr;
  engine::Node* m_goPass = nullptr;
  engine::Node* m_goLock = nullptr;
  engine::Node* m_goRed = nullptr;
  // Not owned. Null before the first SetValue and after a SetValue with null, which the red mark
  // and the tap handler test for.
  QunyingChapterData* m_QunyingChapterData = nullptr;
};

class QunYingChapterUI : public ChildPageBase {
 public:
  static constexpr const char* kName = "QunYingChapterUI";
  void Refresh();
  const std::vector<QunYingChapterItem*>& Items() const { return m_chapterlist; }

 protected:
  void ScriptGenerator() override;
  // Shows what has been pushed already; later pushes come through the event bound in
  // RegisterEvent.
  void BindMemberProperty() override { Refresh(); }
  void RegisterEvent() override;

 private:
  void OnClickHelpBtn();
  void OnClickDetailBtn();

  engine::ui::Text* m_textFight = nullptr;
  engine::Node* m_tfContent = nullptr;
  engine::Node* m_itemLevelItem = nullptr;
  // Follows the manager's chapter list, since the fill pairs item i with chapter i.
  std::vector<QunYingChapterItem*> m_chapterlist;
};

}  // namespace LumoGame
