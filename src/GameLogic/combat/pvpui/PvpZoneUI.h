#pragma once

// The servers of the player's PvP area, two to a row on a recycling list.

#include <array>
#include <cstdint>
#include <vector>

#include "GameLogic/framework/ui/UILoopListViewWidget.h"
#include "GameLogic/framework/ui/UIWindow.h"

namespace engine::ui {
class LoopListView;
class Text;
}  // namespace engine::ui

namespace LumoGame {

class PvpZoneUIItem : public UIWindowWidget {
 public:
  static constexpr const char* kName = "PvpZoneUIItem";

  void SetWorld(int32_t worldId);

 protected:
  void ScriptGenerator() override;

 private:
  engine::ui::Text* m_textSort = nullptr;
  engine::ui::Text* m_textName = nullptr;
};

class PvpZoneUIItemGroup : public UILoopItemWidget {
 public:
  static constexpr const char* kName = "PvpZoneUIItemGroup";
  static constexpr size_t COUNT_IN_GROUP = 2;

  // Shows the worlds of this group's index; a slot past the end is hidden.
  void SetWorlds(const std::vector<int32_t>& worlds, int32_t index);

 protected:
  void ScriptGenerator() override;

 private:
  std::array<PvpZoneUIItem*, COUNT_IN_GROUP> m_items{};
};

class PvpZoneUIList : public UILoopListViewWidget<PvpZoneUIItemGroup> {};

class PvpZoneUI : public UIWindow {
 public:
  static constexpr const char* kName = "PvpZoneUI";
  static constexpr int32_t kOpenEndedCount = 2147483647;

  ModalType GetModalType() const override { return ModalType::NormalHaveClose; }

 protected:
  void ScriptGenerator() override;
  void BindMemberProperty() override;

 private:
  engine::Node* OnGetItemByIndex(engine::ui::LoopListView& list, int index);

  std::vector<int32_t> m_worlds;
  engine::ui::Text* m_textTitle = nullptr;
  PvpZoneUIList* m_list = nullptr;
  engine::Node* m_itemZoneDroup = nullptr;
};

}  // namespace LumoGame
