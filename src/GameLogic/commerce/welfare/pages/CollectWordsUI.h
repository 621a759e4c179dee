#pragma once

// The collect-words page: one row per exchange of collected items for a reward, with the items owned of each need,
// the exchanges left and a box whose tip lists the reward; used-up exchanges last.

#include <cstdint>
#include <optional>
#include <vector>

#include "GameLogic/commerce/welfare/WelfareWidgets.h"
#include "GameProto/net/EventFestival.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace LumoGame {

// The tip that lists a row's reward.
class CollectWordsUIBoxTip : public UIWindowWidget {
 public:
  static constexpr const char* kName = "CollectWordsUIBoxTip";
  void SetValue(const net::CSBootyAwardList& list);

 protected:
  void ScriptGenerator() override;

 private:
  engine::Node* m_goPanel = nullptr;
  engine::Node* m_tfContent = nullptr;
  engine::Node* m_goItem = nullptr;
  std::vector<LuckWheelBoxTipItem*> m_items;
};

// One needed item: its icon and the count owned against the need.
class CollectWordsNeedItem : public RewardItemNew {
 public:
  static constexpr const char* kName = "CollectWordsNeedItem";
  // The owned count, capped at the need.
  uint32_t SetValue(const net::CSFestivalExchangeConsumeEntry& consume);

 protected:
  void BindMemberProperty() override;

 private:
  uint32_t m_itemId = 0;
  engine::ui::Text* m_textProgress = nullptr;
};

class CollectWordsUIItem : public UIWindowWidget {
 public:
  static constexpr const char* kName = "CollectWordsUIItem";
  void SetValue(const net::CSFestivalExchangeCfgEntry& entry, CollectWordsUIBoxTip* tip);
  void OnClickGetBtn();
  bool IsCanGet() const { return m_isCanGet; }
  bool IsDone() const { return m_isDone; }

 protected:
  void ScriptGenerator() override;

 private:
  void OnClickBox();
  void FitNeedsToTheirRoom(size_t count);

  std::optional<net::CSFestivalExchangeCfgEntry> m_entry;
  CollectWordsUIBoxTip* m_luckWheelBoxTip = nullptr;
  bool m_isCanGet = false;
  bool m_isDone = false;
  engine::ui::Image* m_imgBox = nullptr;
  engine::Node* m_tfAwardNode = nullptr;
  engine::Node* m_goRewardItem = nullptr;
  engine::Node* m_btnGet = nullptr;
  engine::ui::Text* m_textProgress = nullptr;
  std::vector<CollectWordsNeedItem*> m_collectWordsNeedItems;
};

class CollectWordsUI : public WelfarePageBase {
 public:
  static constexpr const char* kName = "CollectWordsUI";
  void Refresh();
  static void SortList(std::vector<net::CSFestivalExchangeCfgEntry>& list);
  const std::vector<CollectWordsUIItem*>& Items() const { return m_limitChargUIItems; }

 protected:
  void ScriptGenerator() override;
  void RegisterEvent() override;
  void OnCreate() override;
  void OnHidden() override;

 private:
  void CreateBoxTip();
  void OnRule();

  engine::ui::Image* m_imgActive = nullptr;
  engine::ui::Text* m_textTime = nullptr;
  engine::Node* m_tfContent = nullptr;
  engine::Node* m_goItem = nullptr;
  engine::Node* m_goBoxInfo = nullptr;
  CollectWordsUIBoxTip* m_boxTip = nullptr;
  std::vector<CollectWordsUIItem*> m_limitChargUIItems;
};

}  // namespace LumoGame
