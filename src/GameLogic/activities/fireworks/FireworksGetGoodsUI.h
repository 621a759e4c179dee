/*
 * Declares the window for getting more fireworks, with its tabbed pages and their rows. The window
 * owns the SwitchPageMgr that changes pages, and a page's OnPageShowed receives the old and new
 * show type. Each page holds a content node, an item node and a list of its rows. A row is handed
 * one server configuration entry through SetValue and keeps it in an optional, and Refresh takes
 * no arguments. Both row classes draw their icon through the shared base.
 */
#pragma once

// Where the fireworks come from: the collection tasks, each paying fireworks once its progress reaches its target,
// and the offers that sell them for a currency, on two tabbed pages.

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "GameLogic/activities/fireworks/FireworksDataMgr.h"
#include "GameLogic/framework/ui/ChildPageBase.h"
#include "GameLogic/framework/ui/UIWindow.h"

namespace engine::ui {
// Forward declarations are enough here because these classes appear only as pointers.
class Image;
class Text;
}  // namespace engine::ui

namespace LumoGame {

class RewardItemEx;

// The numbers are spelled out and the underlying type is fixed, so a value converts to and from
// the int32_t show types that the pages receive.
enum class FireworksGetGoodsType : int32_t { None = 0, ActiveType = 1, BuyGoodsType = 2 };

// A row's firework icon: the firework with a count; a tap shows its tip.
class FireworksIconRow : public UIWindowWidget {
 protected:
  void SetFireworkIcon(uint32_t count);
  engine::Node* m_itemReward = nullptr;

 private:
  // Private, while m_itemReward is protected: a derived row can reach the node but changes the
  // icon only through SetFireworkIcon.
  RewardItemEx* m_rewardItem = nullptr;
};

class ActivePageUIItem : public FireworksIconRow {
 public:
  static constexpr const char* kName = "ActivePageUIItem";
  void SetValue(const net::CSYanHuaActGetItemCfgEntry& entry);
  void Refresh();
  FireworksRewardState RewardState() const { return m_rewardState; }
  std::string TitleText() const;

 protected:
  void ScriptGenerator() override;
  void RegisterEvent() override;

 private:
  void OnClickGet();

  // Empty until an entry is given, which keeps a row without a task distinct from a task whose
  // fields are all zero.
  std::optional<net::CSYanHuaActGetItemCfgEntry> m_entry;
  engine::ui::Text* m_textTitle = nullptr;
  engine::Node* m_btnGet = nullptr;
  engine::ui::Text* m_textGet = nullptr;
  FireworksRewardState m_rewardState = FireworksRewardState::None;
};

class BuyGoodsPageUIItem : public FireworksIconRow {
 public:
  static constexpr const char* kName = "BuyGoodsPageUIItem";
  void SetValue(const net::CSYanHuaBuyItemCfgEntry& entry);
  void Refresh();

 protected:
  void ScriptGenerator() override;
  void RegisterEvent() override;

 private:
  // The signature carries the balance before and after the change, in that order.
  void OnDiamondChange(uint32_t oldValue, uint32_t newValue);
  void OnClickBuy();

  std::optional<net::CSYanHuaBuyItemCfgEntry> m_entry;
  engine::ui::Text* m_textTitle = nullptr;
  engine::ui::Image* m_imgCostIcon = nullptr;
  engine::ui::Text* m_textCost = nullptr;
};

class FireworksActivePageUI : public ChildPageBase {
 public:
  static constexpr const char* kName = "FireworksActivePageUI";
  void OnPageShowed(int32_t oldShowType, int32_t newShowType) override;
  // Returns the page's own vector by reference, so a caller sees later changes to the list and
  // must not keep the reference longer than the page lives.
  const std::vector<ActivePageUIItem*>& Rows() const { return m_listItem; }

 protected:
  void ScriptGenerator() override;

 private:
  void Refresh();
  void OnClickQuickGet();

  engine::Node* m_tfContent = nullptr;
  engine::Node* m_itemGo = nullptr;
  std::vector<ActivePageUIItem*> m_listItem;
  int32_t m_fireworksType = 0;
};

class FireworksBuyGoodsPageUI : public ChildPageBase {
 public:
  static constexpr const char* kName = "FireworksBuyGoodsPageUI";
  void OnPageShowed(int32_t oldShowType, int32_t newShowType) override;
  const std::vector<BuyGoodsPageUIItem*>& Rows() const { return m_listItem; }

 protected:
  void ScriptGenerator() override;

 private:
  void Refresh();

  engine::Node* m_tfContent = nullptr;
  engine::Node* m_itemGo = nullptr;
  std::vector<BuyGoodsPageUIItem*> m_listItem;
  int32_t m_fireworksType = 0;
};

class FireworksGetGoodsUI : public UIWindow {
 public:
  static constexpr const char* kName = "FireworksGetGoodsUI";
  ModalType GetModalType() const override { return ModalType::NormalHaveClose; }
  // Gives a borrowed pointer, null until the manager has been created; the window keeps ownership
  // through m_switchPageMgr.
  SwitchPageMgr* PageMgr() const { return m_switchPageMgr.get(); }

 protected:
  void ScriptGenerator() override;
  void RegisterEvent() override;
  void OnCreate() override;

 private:
  void RefreshRed();

  engine::Node* m_tfScrollViewRoot = nullptr;
  engine::Node* m_tfTabNode = nullptr;
  std::unique_ptr<SwitchPageMgr> m_switchPageMgr;
};

}  // namespace LumoGame
