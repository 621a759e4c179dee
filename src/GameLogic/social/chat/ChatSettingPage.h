#pragma once

// The chat-frame tab of the head setting window: the role's chat bubbles, each drawn as a sample bubble with the
// frame's name, with the worn badge, the lock, the red dot and the selection mark.

#include <vector>

#include "GameLogic/social/head/HeadSettingPages.h"

namespace LumoGame {

class ChatSettingItem : public HeadSettingItem {
 public:
  static constexpr const char* kName = "ChatSettingItem";

 protected:
  PlayerHeadItem* CreateHeadWidget() override;
};

class ChatSettingPage : public ChildPageBase {
 public:
  static constexpr const char* kName = "ChatSettingPage";

  void OnPageShowed(int32_t oldShowType, int32_t newShowType) override;
  const std::vector<ChatSettingItem*>& Items() const { return m_headSettingItems; }
  // Drops the other players' default bubble, then sorts: worn, active, then by id.
  static void SortList(std::vector<PlayerHeadItemParamPtr>& list);

 protected:
  void ScriptGenerator() override;
  void RegisterEvent() override;

 private:
  void InitList();
  void SetDefaultSetting();

  HeadUIType m_curPageType = HeadUIType::Chat_IconPage;
  std::vector<ChatSettingItem*> m_headSettingItems;
  engine::Node* m_tfContent = nullptr;
  engine::Node* m_itemChat = nullptr;
};

}  // namespace LumoGame
