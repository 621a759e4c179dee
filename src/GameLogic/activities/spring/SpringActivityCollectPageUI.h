#pragma once

// The spring festival's word-collect page: a row per exchange tier with its word items held against the need, the
// exchanges left and the prize; a tier whose words are all held is exchanged once per press. Used-up tiers go last.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "GameLogic/framework/ui/ChildPageBase.h"
#include "GameLogic/framework/ui/widget/reward/RewardItem.h"
#include "GameProto/net/EventXinChun.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace LumoGame {

class GoodsInfo;
class RewardItemEx;

// One word item of a tier: its icon and the count held against the need.
class SpringActivityCollectNeedItem : public RewardItem {
 public:
  static constexpr const char* kName = "SpringActivityCollectNeedItem";
  // The held count, capped at the need.
  uint32_t SetValue(const net::CSXinChunJiziConsumeEntry& consume);
  void ClickAward();
  std::string ProgressText() const;

 protected:
  void ScriptGenerator() override;

 private:
  engine::ui::Text* m_textProgress = nullptr;
  std::shared_ptr<GoodsInfo> m_goodsInfo;
};

class SpringActivityCollectItem : public UIWindowWidget {
 public:
  static constexpr const char* kName = "SpringActivityCollectItem";
  void SetValue(const net::CSXinChunJiziCfgEntry& entry);
  void OnClickGetBtn();
  bool IsCanGet() const { return m_isCanGet; }
  bool IsDone() const { return m_isDone; }
  std::string ProgressText() const;
  const std::vector<SpringActivityCollectNeedItem*>& NeedItems() const { return m_collectWordsNeedItems; }

 protected:
  void ScriptGenerator() override;

 private:
  std::optional<net::CSXinChunJiziCfgEntry> m_entry;
  engine::Node* m_tfAwardNode = nullptr;
  engine::Node* m_itemRewardItemPro = nullptr;
  std::vector<SpringActivityCollectNeedItem*> m_collectWordsNeedItems;
  engine::Node* m_itemRewardItem = nullptr;
  RewardItemEx* m_rewardItem = nullptr;
  engine::Node* m_btnGet = nullptr;
  engine::ui::Text* m_textGet = nullptr;
  engine::ui::Text* m_textProgress = nullptr;
  bool m_isCanGet = false;
  bool m_isDone = false;
};

class SpringActivityCollectPageUI : public ChildPageBase {
 public:
  static constexpr const char* kName = "SpringActivityCollectPageUI";
  void Refresh();
  // Tiers with exchanges left first, then by tier id.
  static void SortList(std::vector<net::CSXinChunJiziCfgEntry>& list);
  const std::vector<SpringActivityCollectItem*>& Items() const { return m_limitChargUIItems; }

 protected:
  void ScriptGenerator() override;
  void RegisterEvent() override;
  void OnCreate() override;

 private:
  void ReqAllCfg();

  engine::Node* m_tfContent = nullptr;
  engine::Node* m_itemGo = nullptr;
  engine::ui::Image* m_imgActive = nullptr;
  std::vector<SpringActivityCollectItem*> m_limitChargUIItems;
};

}  // namespace LumoGame
