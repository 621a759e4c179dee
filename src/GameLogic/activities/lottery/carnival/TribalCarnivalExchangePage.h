/*
 * Declares a row widget for one exchangeable reward and the page that lists those rows. A row is
 * filled from one configuration entry through RefreshUI and holds the id, the awards and the grey
 * state that belong to it. The page holds the rows and lends the list out read-only through
 * Items().
 */
#pragma once

// The carnival's exchange page: the score held, the countdown, and the rewards that score buys, each within its
// limit. The server decides every exchange.

#include <cstdint>
#include <vector>

#include "GameLogic/activities/lottery/carnival/TribalCarnivalTimedPage.h"
#include "GameProto/net/ActivityTribalCarnival.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace LumoGame {

class RewardItemEquip;

class TribalCarnivalExchangeItem : public UIEventItem<TribalCarnivalExchangeItem> {
 public:
  static constexpr const char* kName = "TribalCarnivalExchangeItem";
  void RefreshUI(const net::CSTCExchangeAwardCfgEntry& entry);
  void OnClickExchangeBtn();
  int32_t BootyId() const { return m_bootyId; }
  bool IsGray() const { return m_isGray; }

 protected:
  void ScriptGenerator() override;

 private:
  int32_t m_bootyId = 0;
  bool m_isGray = false;
  // Held by value, so it stays valid whatever happens to the entry passed to RefreshUI.
  std::vector<net::CSBootyAwardItem> m_award;
  RewardItemEquip* m_equipItem = nullptr;
  engine::ui::Image* m_btnImg = nullptr;
  engine::Node* m_tfItem = nullptr;
  engine::ui::Text* m_textCostCnt = nullptr;
  engine::ui::Text* m_textLeftTimes = nullptr;
};

class TribalCarnivalExchangePage : public TribalCarnivalTimedPage {
 public:
  static constexpr const char* kName = "TribalCarnivalExchangePage";
  void RefreshUI();
  // The reference follows the page's live list, so do not keep it beyond the page's life or across
  // a change of the rows.
  const std::vector<TribalCarnivalExchangeItem*>& Items() const { return m_exchangeItems; }

 protected:
  void ScriptGenerator() override;
  void RegisterEvent() override;
  void OnCreate() override;
  void OnDestroy() override;

 private:
  void OnClickRuleBtn();

  std::vector<TribalCarnivalExchangeItem*> m_exchangeItems;
  engine::ui::Text* m_textTitleDice = nullptr;
  engine::ui::Text* m_textCurSocre = nullptr;
  engine::Node* m_tfRewardItemNode = nullptr;
  engine::Node* m_itemExchange = nullptr;
};

}  // namespace LumoGame
