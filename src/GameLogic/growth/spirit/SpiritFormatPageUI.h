#pragma once

// The spirit window's formation page: one row per formation with its conditions, what a complete formation adds,
// and its positions, each showing the spirit placed there and an add button that opens the spirit choose window.
// The client shows the conditions; the server decides whether a placement is allowed.

#include <cstdint>
#include <string>
#include <vector>

#include "GameLogic/framework/ui/ChildPageBase.h"
#include "GameLogic/framework/ui/UIEventItem.h"
#include "GameLogic/framework/ui/UIWindowWidget.h"

namespace engine::ui {
class ScrollRect;
class Text;
}  // namespace engine::ui

namespace LumoGame {

class EquipItem;
class SpiritInfo;

// A formation's share or bonus as a percent text: 0.05 reads "5%".
std::string SpiritFormatPercent(float fraction);

class SpiritFormatCondiItem : public UIEventItem<SpiritFormatCondiItem> {
 public:
  static constexpr const char* kName = "SpiritFormatCondiItem";

  void Refresh(int32_t formatID);
  void RefreshSpirit(const SpiritInfo* info);
  uint32_t SpiritID() const { return m_spiritID; }

 protected:
  void ScriptGenerator() override;

 private:
  void OnClickAddBtn();

  EquipItem* m_equipItem = nullptr;
  uint32_t m_spiritID = 0;
  int32_t m_formatID = 0;
  engine::Node* m_tfSpiritItem = nullptr;
  engine::ui::Text* m_textDesc = nullptr;
};

class SpiritFormatItem : public UIWindowWidget {
 public:
  static constexpr const char* kName = "SpiritFormatItem";

  void Init(int32_t formatID);
  void Refresh(int32_t formatID);
  void RefreshItem();
  const std::vector<SpiritFormatCondiItem*>& CondiItems() const { return m_condiItems; }

 protected:
  void ScriptGenerator() override;
  void RegisterEvent() override;

 private:
  void SetColoured(engine::ui::Text& text, const std::string& original, int32_t quality);

  int32_t m_formatID = 0;
  std::vector<SpiritFormatCondiItem*> m_condiItems;
  std::string m_orgStrCond;
  std::string m_orgStrAdd;
  engine::ui::Text* m_textTitle = nullptr;
  engine::ui::Text* m_textCond = nullptr;
  engine::ui::Text* m_textAdd = nullptr;
  engine::ui::ScrollRect* m_scrollViewItem = nullptr;
  engine::Node* m_hlayItem = nullptr;
};

class SpiritFormatPageUI : public ChildPageBase {
 public:
  static constexpr const char* kName = "SpiritFormatPageUI";

  void RefreshItem();
  const std::vector<SpiritFormatItem*>& FormatItems() const { return m_spiritItems; }

 protected:
  void ScriptGenerator() override;
  void OnCreate() override { RefreshItem(); }

 private:
  std::vector<SpiritFormatItem*> m_spiritItems;
  engine::Node* m_rectFormatItem = nullptr;
  engine::ui::Text* m_textNeedLv = nullptr;
};

}  // namespace LumoGame
