/*
 * Declares two modal windows and the row widgets they are made of. Each window owns a hidden
 * template node and a list of rows built from it, and hands each row one configuration entry to
 * display. The recharge window redraws itself on an event, while the rules window changes only
 * when a tab is chosen.
 */
#pragma once

// The gathering of heroes' recharge window (the day's recharge tiers and their rewards) and rules window (the
// introduction and the odds of every scratch card).

#include <cstdint>
#include <vector>

#include "GameLogic/framework/ui/UIWindow.h"
#include "GameLogic/framework/ui/UIWindowWidget.h"
#include "GameProto/net/EventGatheringOfHeroes.h"

namespace engine::ui {
class Slider;
class Text;
}  // namespace engine::ui

namespace LumoGame {

class FireworksTabItem;

class RewardItemEx;

class QYSHCumulativeRechargeItem : public UIWindowWidget {
 public:
  static constexpr const char* kName = "QYSHCumulativeRechargeItem";

  void ShowUI(const net::CSScratchTicketChargeCfgEntry& tier);

 protected:
  void ScriptGenerator() override;

 private:
  void OnGet();

  // The tier's amount, not below 0. It is also the key by which the tier is looked up as claimed
  // and claimed from the server, so ShowUI has to set it before a claim is sent.
  uint32_t m_money = 0;
  uint32_t currNum = 999;
  engine::ui::Text* m_textTitle = nullptr;
  engine::Node* m_itemReward = nullptr;
  engine::ui::Slider* m_sliderProgress = nullptr;
  engine::ui::Text* m_textProgress = nullptr;
  engine::Node* m_btnGet = nullptr;
  engine::ui::Text* m_textCostValue = nullptr;
  engine::Node* m_goAwarded = nullptr;
  // Stays null until the row first shows a tier that has a reward.
  RewardItemEx* awardItem = nullptr;
};

class QYSHCumulativeRechargeUI : public UIWindow {
 public:
  static constexpr const char* kName = "QYSHCumulativeRechargeUI";

  ModalType GetModalType() const override { return ModalType::NormalHaveClose; }
  const std::vector<QYSHCumulativeRechargeItem*>& Items() const { return allItmes; }

 protected:
  void ScriptGenerator() override;
  // Refresh uses the row root and the template, so ScriptGenerator must have bound them by now.
  void BindMemberProperty() override { Refresh(); }
  void RegisterEvent() override;

 private:
  void Refresh();

  engine::Node* m_tfItemRoot = nullptr;
  engine::Node* m_itemCumulativeRecharge = nullptr;
  // The day's tiers as of the last Refresh, in the order of the rows.
  std::vector<net::CSScratchTicketChargeCfgEntry> cfgData;
  std::vector<QYSHCumulativeRechargeItem*> allItmes;
};

enum class QYSHTipsUIType : int32_t { None = 0, TypeIndroduce = 1, TypeChance = 2 };

class QYSHTipsOddsItem : public UIWindowWidget {
 public:
  static constexpr const char* kName = "QYSHTipsOddsItem";

  void SetCard(const net::CSScratchCardCfgEntry& card);

 protected:
  void ScriptGenerator() override;

 private:
  engine::ui::Text* m_textName = nullptr;
  engine::ui::Text* m_textValue = nullptr;
};

class QYSHTipsUI : public UIWindow {
 public:
  static constexpr const char* kName = "QYSHTipsUI";

  ModalType GetModalType() const override { return ModalType::NormalHaveClose; }
  QYSHTipsUIType CurType() const { return m_type; }
  const std::vector<QYSHTipsOddsItem*>& OddsRows() const { return m_proList; }

 protected:
  void ScriptGenerator() override;
  // Opens on the introduction; SwitchTo indexes both tabs, so they must already have been made.
  void OnCreate() override { SwitchTo(QYSHTipsUIType::TypeIndroduce); }

 private:
  void SwitchTo(QYSHTipsUIType type);

  // None holds just until OnCreate picks the first tab.
  QYSHTipsUIType m_type = QYSHTipsUIType::None;
  engine::Node* m_scrollChance = nullptr;
  engine::Node* m_tfContentChance = nullptr;
  engine::Node* m_itemProperty = nullptr;
  engine::Node* m_scrollInfroduce = nullptr;
  engine::ui::Text* m_textContentTip = nullptr;
  engine::Node* m_tfTabNode = nullptr;
  engine::Node* m_itemTab = nullptr;
  // The rules tab and the odds tab, in that order.
  std::vector<FireworksTabItem*> m_tabItems;
  // Empty until the odds tab is first opened.
  std::vector<QYSHTipsOddsItem*> m_proList;
};

}  // namespace LumoGame
