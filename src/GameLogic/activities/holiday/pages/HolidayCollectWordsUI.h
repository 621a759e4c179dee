#pragma once

// The festival's word-collect page: a row per exchange of collected items for a reward, with the items held of
// each need and the exchanges left; its button opens the count window. Exchanges at their limit go last.

#include <cstdint>
#include <optional>
#include <vector>

#include "GameLogic/activities/holiday/pages/HolidayPageWidgets.h"
#include "GameProto/net/EventFestival.h"

namespace LumoGame {

class RewardItemEx;

// One needed item: its icon and the count held against the need.
class HolidayCollectWordsNeedItem : public RewardItemNew {
 public:
  static constexpr const char* kName = "HolidayCollectWordsNeedItem";
  // The held count, capped at the need.
  uint32_t SetValue(const net::CSFestivalJiziConsumeEntry& consume);
  std::string ProgressText() const;

 protected:
  void BindMemberProperty() override;

 private:
  void ClickAward();

  uint32_t m_itemId = 0;
  engine::ui::Text* m_textProgress = nullptr;
};

class HolidayCollectWordsUIItem : public UIWindowWidget {
 public:
  static constexpr const char* kName = "HolidayCollectWordsUIItem";
  void SetValue(const net::CSFestivalJiziCfgEntry& entry);
  uint32_t CanExchangeMaxCnt() const;
  void OnClickGetBtn();
  bool IsCanGet() const { return m_isCanGet; }
  bool IsDone() const { return m_isDone; }
  std::string ProgressText() const;
  const std::vector<HolidayCollectWordsNeedItem*>& NeedItems() const { return m_collectWordsNeedItems; }

 protected:
  void ScriptGenerator() override;

 private:
  std::optional<net::CSFestivalJiziCfgEntry> m_entry;
  bool m_isCanGet = false;
  bool m_isDone = false;
  engine::Node* m_itemReward = nullptr;
  RewardItemEx* m_itemRewardItem = nullptr;
  engine::Node* m_tfAwardNode = nullptr;
  engine::Node* m_itemCollectItem = nullptr;
  engine::Node* m_btnGet = nullptr;
  engine::ui::Text* m_textGet = nullptr;
  engine::ui::Text* m_textProgress = nullptr;
  engine::ui::Image* m_imgItemBg = nullptr;
  std::vector<HolidayCollectWordsNeedItem*> m_collectWordsNeedItems;
};

class HolidayCollectWordsUI : public HolidayPageBase {
 public:
  static constexpr const char* kName = "HolidayCollectWordsUI";
  void Refresh();
  static void SortList(std::vector<net::CSFestivalJiziCfgEntry>& list);
  const std::vector<HolidayCollectWordsUIItem*>& Items() const { return m_limitChargUIItems; }

 protected:
  void ScriptGenerator() override;
  void RegisterEvent() override;
  void OnCreate() override;

 private:
  void OnClickRuleBtn();

  engine::ui::Text* m_textTime = nullptr;
  engine::Node* m_tfContent = nullptr;
  engine::Node* m_itemCollect = nullptr;
  std::vector<HolidayCollectWordsUIItem*> m_limitChargUIItems;
};

}  // namespace LumoGame
