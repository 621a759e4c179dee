#pragma once

// The mount window's soul page: every mount soul with what its used items give and its use against the limit,
// fed one item per tap or all at once.

#include <vector>

#include "GameLogic/growth/horse/HorseMainUI.h"
#include "GameLogic/growth/soul/SoulPageItem.h"

namespace engine::ui {
class LoopListView;
}
namespace net {
struct CSSoulEntry;
}

namespace LumoGame {

class HorseMainUISoulPageItem : public SoulPageItem {
 public:
  // The server's entry is not read: the used count comes from the soul data.
  void UpdateUI(const ResDef::SoulBaseConfig* soul, const net::CSSoulEntry* entry);
};

class HorseSoulList : public UILoopListViewWidget<HorseMainUISoulPageItem> {};

class HorseMainUISoulPage : public HorseMainUIPageBase {
 public:
  void RefreshWhenDirty() override;

 protected:
  void ScriptGenerator() override;
  void RegisterEvent() override;

 private:
  engine::Node* OnGetItemByIndex(engine::ui::LoopListView& list, int index);
  void OnClickItem(UILoopItemWidget& item);
  void OnClickUpAllBtn();

  HorseSoulList* m_loopListViewWidget = nullptr;
  engine::Node* m_itemSoul = nullptr;
  std::vector<const ResDef::SoulBaseConfig*> m_dataCache;
};

}  // namespace LumoGame
