#pragma once

// The social-network task window: the portrait and a row per configured task, with its rewards and the go, claim
// or received button.

#include <cstdint>
#include <optional>
#include <vector>

#include "GameLogic/framework/ui/UIWindow.h"
#include "GameLogic/framework/ui/UIWindowWidget.h"
#include "GameLogic/framework/ui/widget/reward/AwardTipsItem.h"
#include "GameProto/net/EventStoreReview.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace LumoGame {

class FBActAwardItem : public AwardTipsItem {
 public:
  static constexpr const char* kName = "FBActAwardItem";
};

class FBActItem : public UIWindowWidget {
 public:
  static constexpr const char* kName = "FBActItem";

  void Init(const net::CSFbActConfigEntry& entry);

 protected:
  void ScriptGenerator() override;
  void RegisterEvent() override;

 private:
  void Refresh();
  void OnGoTo();
  void OnGet();

  // A copy: a later configuration push replaces the list the row was drawn from.
  std::optional<net::CSFbActConfigEntry> m_entry;
  engine::ui::Text* m_textTitle = nullptr;
  engine::Node* m_tfAwardNode = nullptr;
  engine::Node* m_itemReward = nullptr;
  engine::Node* m_btnGoTo = nullptr;
  engine::Node* m_btnGet = nullptr;
  engine::Node* m_tfGetRed = nullptr;
  engine::Node* m_btnRecved = nullptr;
  std::vector<FBActAwardItem*> m_rewards;
};

class FBActUI : public UIWindow {
 public:
  static constexpr const char* kName = "FBActUI";

  ModalType GetModalType() const override { return ModalType::NormalHaveClose; }
  bool NeedBlur() const override { return true; }
  const std::vector<FBActItem*>& Rows() const { return m_items; }
  // The home button and the role page's list open it.
  static void Show();

 protected:
  void ScriptGenerator() override;
  void RegisterEvent() override;
  void OnCreate() override;

 private:
  void OnRefresh();
  void SetPortrait();

  engine::ui::Image* m_imgPortrait = nullptr;
  engine::Node* m_tfContent = nullptr;
  engine::Node* m_itemTemp = nullptr;
  std::vector<FBActItem*> m_items;
};

}  // namespace LumoGame
