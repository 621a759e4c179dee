/*
 * Declares a window and two child pages, each page holding a list of row widgets and each row a
 * list of reward items. A row is filled from one config row through SetValue and keeps widgets and
 * nodes as its members, not the config row itself. The rank page alone overrides RegisterEvent and
 * has a handler for a changed rank; the tier page declares only binding and creation.
 */
#pragma once

// The grotto's rewards in two tabs: the rank rewards, with the own place on the grotto board, and the tier rewards.

#include <cstdint>
#include <memory>
#include <vector>

#include "GameLogic/framework/ui/ChildPageBase.h"
#include "GameLogic/framework/ui/UIWindow.h"
#include "GameLogic/framework/ui/UIWindowWidget.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace net {
// The fixed underlying type makes this opaque declaration enough for OnRankChanged to take the
// enum by value. It must match the underlying type of the full definition.
enum class CSRankIDCommonList : int32_t;
}  // namespace net

namespace ResDef {
// Forward declarations suffice for the rows because SetValue takes them by reference, so includers
// do not pull in the table headers.
struct BootyConfig;
struct MysticalGrottoRankBootyConfig;
struct MysticalGrottoTierBootyConfig;
}  // namespace ResDef

namespace LumoGame {

class RewardItemEx;

class MysticalGrottoRankAwardPageItem : public UIWindowWidget {
 public:
  static constexpr const char* kName = "MysticalGrottoRankAwardPageItem";

  void SetValue(const ResDef::MysticalGrottoRankBootyConfig& row);
  std::string RangeText() const;
  bool ShowsBadge() const;

 protected:
  void ScriptGenerator() override;

 private:
  std::vector<RewardItemEx*> m_items;
  engine::ui::Image* m_imgTop = nullptr;
  engine::Node* m_goNormal = nullptr;
  engine::ui::Text* m_textNormal = nullptr;
  engine::Node* m_rectAwardParent = nullptr;
  engine::Node* m_goTemplate = nullptr;
};

class MysticalGrottoRankAwardPage : public ChildPageBase {
 public:
  static constexpr const char* kName = "MysticalGrottoRankAwardPage";

  // Returns the page's live vector, not a copy: the reference is valid only as long as the page,
  // and iterators into it break if rows are added.
  const std::vector<MysticalGrottoRankAwardPageItem*>& Items() const { return m_items; }

 protected:
  void ScriptGenerator() override;
  void RegisterEvent() override;
  void OnCreate() override;

 private:
  void OnRankChanged(net::CSRankIDCommonList type);

  std::vector<MysticalGrottoRankAwardPageItem*> m_items;
  engine::Node* m_rectAward = nullptr;
  engine::Node* m_goTemplate = nullptr;
  engine::ui::Text* m_textRank = nullptr;
};

class MysticalGrottoLevelAwardItem : public UIWindowWidget {
 public:
  static constexpr const char* kName = "MysticalGrottoLevelAwardItem";

  void SetValue(const ResDef::MysticalGrottoTierBootyConfig& row);

 protected:
  void ScriptGenerator() override;

 private:
  std::vector<RewardItemEx*> m_items;
  engine::ui::Text* m_textLevel = nullptr;
  engine::Node* m_rectAwardParent = nullptr;
  engine::Node* m_goTemplate = nullptr;
};

class MysticalGrottoLevelAwardPage : public ChildPageBase {
 public:
  static constexpr const char* kName = "MysticalGrottoLevelAwardPage";

 protected:
  void ScriptGenerator() override;
  void OnCreate() override;

 private:
  std::vector<MysticalGrottoLevelAwardItem*> m_items;
  engine::Node* m_rectAward = nullptr;
  engine::Node* m_goTemplate = nullptr;
};

class MysticalGrottoAwardUI : public UIWindow {
 public:
  static constexpr const char* kName = "MysticalGrottoAwardUI";

  MysticalGrottoAwardUI();
  // Defined out of line, so the place that deletes the SwitchPageMgr is the source file with the
  // destructor, where the type has to be complete.
  ~MysticalGrottoAwardUI() override;

  ModalType GetModalType() const override { return ModalType::NormalHaveClose; }

 protected:
  void ScriptGenerator() override;
  void OnCreate() override;

 private:
  // Owned by the window and destroyed with it, unlike the raw node pointers below, which the
  // window's destruction does not delete by itself.
  std::unique_ptr<SwitchPageMgr> m_switchPageMgr;
  engine::Node* m_tfPageNode = nullptr;
  engine::Node* m_tfTabNode = nullptr;
  engine::Node* m_itemTabItem = nullptr;
};

}  // namespace LumoGame
