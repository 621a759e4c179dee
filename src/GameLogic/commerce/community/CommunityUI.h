#pragma once

// The community window: one button per pushed entry, each handing its page to the platform, which opens it.

#include <string>
#include <vector>

#include "GameLogic/framework/ui/UIEventItem.h"
#include "GameLogic/framework/ui/UIWindow.h"
#include "GameProto/net/EventCommunity.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace LumoGame {

class CommunityBtnItem : public UIEventItem<CommunityBtnItem> {
 public:
  static constexpr const char* kName = "CommunityBtnItem";

  // A null entry hides the button.
  void InitItem(const net::CSCommunityConfig* cfg);
  // The jump the platform makes for a kind of community: "FBJump", "DCJump" or nothing.
  static std::string GetCustomDataType(int32_t communityName);
  // The message the platform gets for an entry: its jump and its address.
  static std::string JumpMessage(const net::CSCommunityConfig& cfg);

 protected:
  void ScriptGenerator() override;

 private:
  void OnClickItem();

  engine::ui::Image* m_imgCommunityIcon = nullptr;
  engine::ui::Text* m_textCommunityName = nullptr;
  net::CSCommunityConfig m_cfg;
};

class CommunityUI : public UIWindow {
 public:
  static constexpr const char* kName = "CommunityUI";

  ModalType GetModalType() const override { return ModalType::NormalHaveClose; }
  void Init();
  const std::vector<CommunityBtnItem*>& Items() const { return m_communityBtnItems; }

 protected:
  void ScriptGenerator() override;

 private:
  engine::Node* m_tfContent = nullptr;
  engine::Node* m_itemBtnCommunity = nullptr;
  std::vector<CommunityBtnItem*> m_communityBtnItems;
};

}  // namespace LumoGame
