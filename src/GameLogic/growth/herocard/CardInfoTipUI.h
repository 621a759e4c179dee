/*
 * Declares two windows that each work on one hero card, chosen by the id passed to Init, and the
 * two row widgets the first one keeps in lists. Node, text and image pointers start null and are
 * left for ScriptGenerator to bind, so accessors such as BondCount, Field and Award can return
 * null before that. Both windows hold the card through a const CardEntry pointer, so they can't
 * change it that way.
 */
#pragma once

// A hero card's tip: the card, its skills, biography and fate bonds (active ones green), and the way to resolve
// it; and the resolve window, where held copies become card chips.

#include <cstdint>
#include <vector>

#include "GameLogic/framework/ui/UIWindow.h"
#include "GameLogic/framework/ui/UIWindowWidget.h"

namespace engine::ui {
// Pointers are enough for these types here, so forward declarations do; engine::Node has none in
// this header and must come through the included UI headers.
class Image;
class InputField;
class Text;
}  // namespace engine::ui

namespace LumoGame {

class CardEntry;
class CardItem;

class CardInfoTipUISkillItem : public UIWindowWidget {
 public:
  static constexpr const char* kName = "CardInfoTipUISkillItem";
  void SetValue(uint32_t skillId);

 protected:
  void ScriptGenerator() override;

 private:
  engine::ui::Text* m_textSkillName = nullptr;
  engine::ui::Text* m_textSkillDesc = nullptr;
};

class CardInfoTipUIYuanfenItem : public UIWindowWidget {
 public:
  static constexpr const char* kName = "CardInfoTipUIYuanfenItem";
  void SetValue(uint32_t bondId);
  engine::ui::Text* Name() const { return m_textName; }

 protected:
  void ScriptGenerator() override;

 private:
  engine::ui::Text* m_textName = nullptr;
};

class CardInfoTipUI : public UIWindow {
 public:
  static constexpr const char* kName = "CardInfoTipUI";
  ModalType GetModalType() const override { return ModalType::NormalHaveClose; }

  void Init(uint32_t cardId);
  void IsVisibleBtnResolve(bool shown);
  void OnClickResolveBtn();
  engine::ui::Text* BondCount() const { return m_textYuanfenNum; }
  // Returns the live list by reference, so a caller sees later changes, and iterators into it may
  // not survive a refill.
  const std::vector<CardInfoTipUIYuanfenItem*>& Bonds() const { return YuanfenItems; }

 protected:
  void ScriptGenerator() override;

 private:
  engine::Node* m_tfCardNode = nullptr;
  engine::ui::Text* m_textCarddesc = nullptr;
  engine::Node* m_tfSkillTextNode = nullptr;
  engine::Node* m_goSkillInfo = nullptr;
  engine::ui::Text* m_textYuanfenNum = nullptr;
  engine::Node* m_tfYuanfenTextNode = nullptr;
  // A node despite its name, so no text can be set through this pointer.
  engine::Node* m_textYuanfenName = nullptr;
  // Held as a node here, while the resolve window holds its member of the same name as an Image.
  engine::Node* m_btnResolve = nullptr;
  const CardEntry* m_curCardEntry = nullptr;
  CardItem* m_CardItem = nullptr;
  std::vector<CardInfoTipUISkillItem*> SkillItems;
  std::vector<CardInfoTipUIYuanfenItem*> YuanfenItems;
};

class CardResolveUI : public UIWindow {
 public:
  static constexpr const char* kName = "CardResolveUI";
  ModalType GetModalType() const override { return ModalType::NormalHaveClose; }

  void Init(uint32_t cardId);
  void OnClickUpBtn();
  void OnClickDownBtn();
  void OnClickMaxBtn();
  void OnClickResolveBtn();
  int32_t Count() const { return m_CurNum; }
  engine::ui::InputField* Field() const { return m_inputFieldCard; }
  engine::ui::Text* Award() const { return m_textResolveAward; }

 protected:
  void ScriptGenerator() override;
  void RegisterEvent() override;

 private:
  void ReFresh();
  void ReFreshAwardtext();
  void SetCount(int32_t count);

  engine::Node* m_tfCardNode = nullptr;
  engine::ui::Text* m_textCardName = nullptr;
  engine::ui::Text* m_textyuanfen = nullptr;
  engine::ui::InputField* m_inputFieldCard = nullptr;
  engine::ui::Text* m_textCurHave = nullptr;
  engine::ui::Image* m_imgCurHave = nullptr;
  engine::ui::Text* m_textResolveAward = nullptr;
  engine::ui::Image* m_imgAward = nullptr;
  engine::ui::Image* m_btnResolve = nullptr;
  uint32_t m_CUrCardID = 0;
  // Signed, and 0 until a count is set; Count returns it as it stands.
  int32_t m_CurNum = 0;
  const CardEntry* m_curCardEntry = nullptr;
  CardItem* m_CardItem = nullptr;
};

}  // namespace LumoGame
