#pragma once

// The personal DIY gift: one row per gift with its boxes, the limit and a buy, free or pick button, under the time
// left. Priced gifts are charge goods of the shop; free ones are taken at once, or after a rewarded advertisement
// when one can be shown. The pick dialog is the diamond gift's, over the personal gifts.

#include <cstdint>
#include <string>
#include <vector>

#include "GameLogic/ui/UIWindow.h"
#include "GameLogic/ui/widget/reward/RewardItem.h"
#include "GameLogic/welfare/diy/DiyGiftData.h"
#include "GameLogic/welfare/diy/DiyPickWidgets.h"

namespace engine::ui {
class Text;
}  // namespace engine::ui

namespace LumoGame {

enum class AdType : int32_t;

// The personal gift's model, its activity and its pick requests.
struct PersonalDiyKind {
  using Gift = PersonalGiftData;
  using Entry = PersonalGiftDiyEntry;
  using Content = net::CSItemContentEntry;
  using Reward = RewardItem;
  static Gift* Find(uint32_t giftId);
  static bool Open();
  static void OpenPick(uint32_t bag, uint32_t box);
  static void Change(uint32_t bag, uint32_t box, uint32_t booty);
};

// One box of a row.
class DiyItem : public DiyBoxItemT<PersonalDiyKind> {
 public:
  static constexpr const char* kName = "DiyItem";
};

class PersonalDiyUiItem : public UIWindowWidget {
 public:
  static constexpr const char* kName = "PersonalDiyUiItem";
  void Init(const PersonalGiftData* data);
  void InitDiy();
  void InitBtn();
  void OnClickSelectBtn();
  void OnClickBuyBtn();
  void OnClickFreeBtn();
  void OnAdWatchNotify(AdType adType, int32_t param);
  // The JSON that a free gift's advertisement carries back: its type and the gift.
  static std::string AdExtra(uint32_t giftId);

 protected:
  void ScriptGenerator() override;
  void RegisterEvent() override;

 private:
  PersonalGiftData* Gift() const;
  // The activity is open and the row has a gift below its limit.
  PersonalGiftData* BuyableGift() const;

  uint32_t m_giftId = 0;
  std::vector<DiyItem*> m_diyItems;
  engine::ui::Text* m_textTitle = nullptr;
  engine::Node* m_tfAwardNode = nullptr;
  engine::Node* m_itemGift = nullptr;
  engine::ui::Text* m_textLimitCount = nullptr;
  engine::Node* m_btnSelect = nullptr;
  engine::Node* m_btnBuy = nullptr;
  engine::ui::Text* m_textCost = nullptr;
  engine::Node* m_btnFree = nullptr;
  engine::Node* m_imgAD = nullptr;
  engine::Node* m_tfFreeRed = nullptr;
};

class PersonalDiyUI : public UIWindow {
 public:
  static constexpr const char* kName = "PersonalDiyUI";
  void Init();
  void SetTimeText();
  const std::vector<PersonalDiyUiItem*>& Rows() const { return m_diyUiItems; }
  // The height of the notch bar: the mini-game layout's offset, 50 on a notch screen, else 0.
  static int32_t NotchOffset();

 protected:
  void ScriptGenerator() override;
  void RegisterEvent() override;
  void OnCreate() override;
  void OnDestroy() override;
  bool IsSpecialAlphaUI() const override { return true; }

 private:
  void FitNotch();
  void ShowTime();
  void UpdateTime();
  void StopTimer();

  std::vector<PersonalDiyUiItem*> m_diyUiItems;
  engine::Node* m_rectConntect = nullptr;
  engine::Node* m_goNotchTop = nullptr;
  engine::Node* m_tfContent = nullptr;
  engine::Node* m_itemDiy = nullptr;
  engine::ui::Text* m_textTime = nullptr;
  GameTimerPtr m_gameTimer;
  int64_t m_recoverTime = 0;
};

class PersonalDiySelectItem : public DiySelectItemT<PersonalDiySelectItem, PersonalDiyKind> {
 public:
  static constexpr const char* kName = "PersonalDiySelectItem";
};

class PersonalDiyPoolItem : public DiyPoolItemT<PersonalDiyPoolItem, PersonalDiyKind> {
 public:
  static constexpr const char* kName = "PersonalDiyPoolItem";
};

class PersonalDiySelectUI : public DiySelectUIT<PersonalDiyKind, PersonalDiySelectItem, PersonalDiyPoolItem> {
 public:
  static constexpr const char* kName = "PersonalDiySelectUI";
};

}  // namespace LumoGame
