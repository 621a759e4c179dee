#pragma once

// The card picture of every hero-card window: the quality background and frame, the portrait, the name plate and
// a count line.

#include <cstdint>

#include "GameLogic/framework/ui/UIWindowWidget.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace LumoGame {

class CardEntry;

class CardItem : public UIWindowWidget {
 public:
  static constexpr const char* kName = "CardItem";

  // The count when held, the pictures grey when not.
  void SetValue(const CardEntry* card);
  void SetIcon(const CardEntry* card);
  void SetIcon(const CardEntry* card, int32_t number);
  // Held against needed, green when held.
  void SetHadNum(const CardEntry* card, uint32_t needed);
  engine::ui::Text* Count() const { return m_textNum; }

 protected:
  void ScriptGenerator() override;

 private:
  void ShowPictures(const CardEntry& card, bool grey);

  engine::ui::Image* m_imgDikuang = nullptr;
  engine::ui::Image* m_imgBiankuang = nullptr;
  engine::ui::Image* m_imgIcon = nullptr;
  engine::Node* m_goNameImg = nullptr;
  engine::ui::Text* m_textNum = nullptr;
  engine::ui::Text* m_textName = nullptr;
};

}  // namespace LumoGame
