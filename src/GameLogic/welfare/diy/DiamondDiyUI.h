#pragma once

// The diamond DIY gift: one row per gift with its boxes, the limit and a buy, free or pick button, under the time
// left; and the pick dialog, whose choices go to the server when confirmed.

#include <cstdint>
#include <vector>

#include "GameLogic/ui/UIWindow.h"
#include "GameLogic/ui/widget/reward/RewardItemNew.h"
#include "GameLogic/welfare/diy/DiyGiftData.h"
#include "GameLogic/welfare/diy/DiyPickWidgets.h"

namespace engine::ui {
class Text;
}  // namespace engine::ui

namespace LumoGame {

class DiamondDiySelectUI;

// The diamond gift's model, its activity and its pick requests.
struct DiamondDiyKind {
  using Gift = DiamondGiftData;
  using Entry = DiamondGiftDiyEntry;
  using Content = net::CSDiamondItemContentEntry;
  using Reward = RewardItemNew;
  static Gift* Find(uint32_t giftId);
  static bool Open();
  static void OpenPick(uint32_t bag, uint32_t box);
  static void Change(uint32_t bag, uint32_t box, uint32_t booty);
};

// One box of a row.
class DiamondDiyItem : public DiyBoxItemT<DiamondDiyKind> {
 public:
  static constexpr const char* kName = "DiamondDiyItem";
};

class DiamondDiyUIItem : public UIWindowWidget {
 public:
  static constexpr const char* kName = "DiamondDiyUIItem";
  void Init(const DiamondGiftData* data);
  void InitDiy();
  void InitBtn();
  void OnClickSelectBtn();
  void OnClickBuyBtn();
  void OnClickFreeBtn();

 protected:
  void ScriptGenerator() override;

 private:
  DiamondGiftData* Gift() const;

  uint32_t m_giftId = 0;
  std::vector<DiamondDiyItem*> m_diyItems;
  engine::ui::Text* m_textTitle = nullptr;
  engine::Node* m_rectAwardNode = nullptr;
  engine::Node* m_itemGift = nullptr;
  engine::ui::Text* m_textLimitCount = nullptr;
  engine::Node* m_btnSelect = nullptr;
  engine::Node* m_btnBuy = nullptr;
  engine::ui::Text* m_textCost = nullptr;
  engine::Node* m_btnFree = nullptr;
  engine::Node* m_imgAD = nullptr;
  engine::Node* m_tfFreeRed = nullptr;
  engine::Node* m_imgBuyed = nullptr;
};

class DiamondDiyUI : public UIWindow {
 public:
  static constexpr const char* kName = "DiamondDiyUI";
  void Init();
  void SetTimeText();
  const std::vector<DiamondDiyUIItem*>& Rows() const { return m_diyUiItems; }
  // Seconds as total hours, minutes and seconds, two digits each.
  static std::string TimeText(int64_t seconds);

 protected:
  void ScriptGenerator() override;
  void RegisterEvent() override;
  void OnCreate() override;
  void OnDestroy() override;
  bool IsSpecialAlphaUI() const override { return true; }
  bool NeedBlur() const override { return true; }

 private:
  void StartTimer();
  void UpdateTime();
  void StopTimer();

  std::vector<DiamondDiyUIItem*> m_diyUiItems;
  engine::Node* m_tfContent = nullptr;
  engine::Node* m_itemDiy = nullptr;
  engine::ui::Text* m_textTime = nullptr;
  GameTimerPtr m_gameTimer;
  int64_t m_recoverTime = 0;
};

class DiamondDiySelectItem : public DiySelectItemT<DiamondDiySelectItem, DiamondDiyKind> {
 public:
  static constexpr const char* kName = "DiamondDiySelectItem";
};

class DiamondDiyPoolItem : public DiyPoolItemT<DiamondDiyPoolItem, DiamondDiyKind> {
 public:
  static constexpr const char* kName = "DiamondDiyPoolItem";
};

class DiamondDiySelectUI : public DiySelectUIT<DiamondDiyKind, DiamondDiySelectItem, DiamondDiyPoolItem> {
 public:
  static constexpr const char* kName = "DiamondDiySelectUI";
};

}  // namespace LumoGame
