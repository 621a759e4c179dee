#pragma once

// The personal DIY gift: one row per gift with its boxes, the limit and a buy, free or pick button, under the time
// left. Priced gifts are charge goods of the shop; free ones are taken at once, or after a rewarded advertisement
// when one can be shown. The pick dialog is the diamond gift's, over the personal gifts.

#include <cstdint>
#include <string>
#include <vector>

#include "GameLogic/commerce/welfare/diy/DiyGiftData.h"
#include "GameLogic/commerce/welfare/diy/DiyGiftRow.h"
#include "GameLogic/commerce/welfare/diy/DiyPickWidgets.h"
#include "GameLogic/framework/ui/UIWindow.h"
#include "GameLogic/framework/ui/widget/reward/RewardItem.h"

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

class PersonalDiyUiItem : public DiyGiftRowBase {
 public:
  static constexpr const char* kName = "PersonalDiyUiItem";
  void Init(const PersonalGiftData* data);
  void InitDiy();
  void InitBtn();
  void OnClickSelectBtn() override;
  void OnClickBuyBtn() override;
  void OnClickFreeBtn() override;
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

  std::vector<DiyItem*> m_diyItems;
  engine::Node* m_tfAwardNode = nullptr;
};

class PersonalDiyUI : public DiyGiftWindowBase {
 public:
  static constexpr const char* kName = "PersonalDiyUI";
  void Init();
  void SetTimeText();
  const std::vector<PersonalDiyUiItem*>& Rows() const { return m_diyUiItems; }

 protected:
  void ScriptGenerator() override;
  void RegisterEvent() override;
  void OnCreate() override;
  bool IsSpecialAlphaUI() const override { return true; }
  std::string FormatTimeLeft(int64_t seconds) const override;

 private:
  std::vector<PersonalDiyUiItem*> m_diyUiItems;
  engine::Node* m_rectConntect = nullptr;
  engine::Node* m_goNotchTop = nullptr;
  engine::Node* m_tfContent = nullptr;
  engine::Node* m_itemDiy = nullptr;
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
