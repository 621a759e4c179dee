/*
 * Splits the bond window into nested widgets: the window lists bond rows, and each bond row lists
 * cards and text lines. The text-line class also serves the window's own bonus list. Node and text
 * pointers stay null until ScriptGenerator binds them, so the calls that fill a widget must come
 * after it.
 */
#pragma once

// A chapter's bond window: the chapter's own bonuses, and every bond with its needed cards, bonuses, score and
// activate button, not-yet-active bonds first.

#include <cstdint>
#include <string>
#include <vector>

#include "GameLogic/framework/ui/UIWindow.h"
#include "GameLogic/framework/ui/UIWindowWidget.h"
#include "GameProto/res/SharedSub.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace ResDef {
struct YuanFenNeedCardEntry;
}

namespace LumoGame {

class CardEntry;
class CardItem;
class QunyingChapterEntry;

class QunYingLevelInfoTextItem : public UIWindowWidget {
 public:
  static constexpr const char* kName = "QunYingLevelInfoTextItem";
  void SetText(const std::string& title, const std::string& value, bool fit, bool active);
  void SetText(const ResDef::ResAttrImpactData& record, bool fit, bool active, bool total);
  engine::ui::Text* Text() const { return m_textAward; }

 protected:
  void ScriptGenerator() override;

 private:
  engine::ui::Text* m_textAward = nullptr;
};

class QunYingCardItem : public UIWindowWidget {
 public:
  static constexpr const char* kName = "QunYingCardItem";
  // The card's name, empty for a card the bag lacks.
  std::string SetCardId(const ResDef::YuanFenNeedCardEntry& entry);
  void ClickCard();

 protected:
  void ScriptGenerator() override;

 private:
  CardItem* m_carditem = nullptr;
  // Borrowed from QunYingDataMgr, which owns the entries. Null when the card was not found, and
  // ClickCard then does nothing.
  const CardEntry* m_carddata = nullptr;
};

class QunYingLevelInfoItem : public UIWindowWidget {
 public:
  static constexpr const char* kName = "QunYingLevelInfoItem";
  void SetValue(QunyingChapterEntry* bond);
  void OnClickActiveBtn();
  QunyingChapterEntry* Bond() const { return m_CurQunyingChapter; }

 protected:
  void ScriptGenerator() override;

 private:
  engine::ui::Text* m_textTitle = nullptr;
  engine::Node* m_tfAwardTextNode = nullptr;
  engine::Node* m_textAward = nullptr;
  engine::Node* m_btnActive = nullptr;
  engine::Node* m_tfCardPanel = nullptr;
  engine::Node* m_goCardItem = nullptr;
  engine::Node* m_goActived = nullptr;
  // Kept between calls so that FillList can work on the same rows when the bond is shown again.
  std::vector<QunYingCardItem*> qunYingCardItems;
  std::vector<QunYingLevelInfoTextItem*> qunYingLevelInfoTextItems;
  // Not owned. SetValue replaces it on each refill, and the activate button acts on whichever bond
  // it held last.
  QunyingChapterEntry* m_CurQunyingChapter = nullptr;
};

class QunYingLevelInfoUI : public UIWindow {
 public:
  static constexpr const char* kName = "QunYingLevelInfoUI";
  bool IsFullScreen() const override { return true; }

  void Init(uint32_t chapterId);
  // Redraws the chapter's bonuses and sorts the bonds but leaves the bond rows alone; ShowBonds
  // has to follow for the new order to appear.
  void Refresh();
  const std::vector<QunYingLevelInfoItem*>& Items() const { return m_items; }

 protected:
  void ScriptGenerator() override;
  void BindMemberProperty() override;
  void RegisterEvent() override;

 private:
  void OnChapterData();
  void ShowBonds();

  engine::Node* m_goNotchTop = nullptr;
  engine::Node* m_rectContainer = nullptr;
  engine::ui::Text* m_textTopTitle = nullptr;
  engine::Node* m_tfTextInfo = nullptr;
  engine::Node* m_goText = nullptr;
  engine::Node* m_tfContent = nullptr;
  engine::Node* m_itemQunYing = nullptr;
  // Zero until Init. An id is kept instead of a pointer, so a chapter that can no longer be found
  // closes the window on the next Refresh.
  uint32_t m_CurChapterId = 0;
  std::vector<QunYingLevelInfoTextItem*> m_InfoTextItems;
  std::vector<QunYingLevelInfoItem*> m_items;
};

}  // namespace LumoGame
