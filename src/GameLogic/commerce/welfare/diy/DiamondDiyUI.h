#pragma once

// The diamond DIY gift: one row per gift with its boxes, the limit and a buy, free or pick button, under the time
// left; and the pick dialog, whose choices go to the server when confirmed.

#include <cstdint>
#include <vector>

#include "GameLogic/commerce/welfare/diy/DiyGiftData.h"
#include "GameLogic/commerce/welfare/diy/DiyGiftRow.h"
#include "GameLogic/commerce/welfare/diy/DiyPickWidgets.h"
#include "GameLogic/framework/ui/UIWindow.h"
#include "GameLogic/framework/ui/widget/reward/RewardItemNew.h"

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

class DiamondDiyUIItem : public DiyGiftRowBase {
 public:
  static constexpr const char* kName = "DiamondDiyUIItem";
  void Init(const DiamondGiftData* data);
  void InitDiy();
  void InitBtn();
  void OnClickSelectBtn() override;
  void OnClickBuyBtn() override;
  void OnClickFreeBtn() override;

 protected:
  void ScriptGenerator() override;

 private:
  DiamondGiftData* Gift() const;

  std::vector<DiamondDiyItem*> m_diyItems;
  engine::Node* m_rectAwardNode = nullptr;
  engine::Node* m_imgBuyed = nullptr;
};

class DiamondDiyUI : public DiyGiftWindowBase {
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
  bool IsSpecialAlphaUI() const override { return true; }
  bool NeedBlur() const override { return true; }
  std::string FormatTimeLeft(int64_t seconds) const override { return TimeText(seconds); }

 private:
  std::vector<DiamondDiyUIItem*> m_diyUiItems;
  engine::Node* m_tfContent = nullptr;
  engine::Node* m_itemDiy = nullptr;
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
