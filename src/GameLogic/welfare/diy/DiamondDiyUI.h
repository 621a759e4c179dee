#pragma once

// The diamond DIY gift: one row per gift with its boxes, the limit and a buy, free or pick button, under the time
// left; and the pick dialog, whose choices go to the server when confirmed.

#include <cstdint>
#include <map>
#include <vector>

#include "GameLogic/ui/UIEventItem.h"
#include "GameLogic/ui/UIWindow.h"
#include "GameLogic/welfare/diy/DiyGiftData.h"

namespace engine::ui {
class Text;
}  // namespace engine::ui

namespace LumoGame {

class RewardItemEx;
class RewardItemNew;

// One box of a row.
class DiamondDiyItem : public UIWindowWidget {
 public:
  static constexpr const char* kName = "DiamondDiyItem";
  void Init(const DiamondGiftDiyEntry& entry, size_t index);
  void OnClickAddBtn();
  void OnClickExchangeBtn() { OnClickAddBtn(); }

 protected:
  void ScriptGenerator() override;

 private:
  void OnClickReward();
  const DiamondGiftDiyEntry* Entry() const;

  // Ids, not pointers: a configuration push rebuilds the gifts.
  uint32_t m_bagId = 0;
  uint32_t m_boxId = 0;
  engine::Node* m_itemRewad = nullptr;
  engine::Node* m_btnAdd = nullptr;
  engine::Node* m_btnExchange = nullptr;
  RewardItemEx* m_reward = nullptr;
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

class DiamondDiySelectItem : public UIEventItem<DiamondDiySelectItem> {
 public:
  static constexpr const char* kName = "DiamondDiySelectItem";
  void Init(const DiamondGiftDiyEntry& entry);
  void Refresh(uint32_t booty);
  void Select(uint32_t curSelect);
  uint32_t GetBoxId() const { return m_boxId; }
  uint32_t CurBootyId() const { return m_curSelectBooty; }

 protected:
  void ScriptGenerator() override;

 private:
  void Show(const net::CSBootyAwardItem* award);

  // The slot's pool, kept by value.
  std::map<uint32_t, net::CSDiamondItemContentEntry> m_pool;
  uint32_t m_curSelectBooty = 0;
  uint32_t m_boxId = 0;
  engine::Node* m_itemReward = nullptr;
  engine::Node* m_goCanChose = nullptr;
  engine::Node* m_goCur = nullptr;
  RewardItemNew* m_reward = nullptr;
};

class DiamondDiyPoolItem : public UIEventItem<DiamondDiyPoolItem> {
 public:
  static constexpr const char* kName = "DiamondDiyPoolItem";
  void Init(const net::CSDiamondItemContentEntry& entry);
  void Select(uint32_t curSelect);
  uint32_t BootyID() const { return m_entry.BootyID; }
  bool Selected() const;

 protected:
  void ScriptGenerator() override;

 private:
  void OnClickItemTipsBtn();

  net::CSDiamondItemContentEntry m_entry;
  engine::Node* m_itemReward = nullptr;
  engine::Node* m_goSelect = nullptr;
  RewardItemNew* m_reward = nullptr;
};

class DiamondDiySelectUI : public UIWindow {
 public:
  static constexpr const char* kName = "DiamondDiySelectUI";
  void Init(uint32_t bagId, uint32_t kuangId);
  void SelectCall(DiamondDiySelectItem& cell);
  void SelectPoolCall(uint32_t boxId, uint32_t booty);
  void OnClickYesBtn();
  uint32_t CurSelect() const { return m_curSelect; }
  const std::vector<DiamondDiyPoolItem*>& PoolItems() const { return m_curDiyPoolItems; }
  const std::vector<DiamondDiySelectItem*>& SelectItems() const { return m_curDiySelectItems; }

 protected:
  void ScriptGenerator() override;
  ModalType GetModalType() const override { return ModalType::NormalHaveClose; }

 private:
  void InitList();
  void InitPoolList();
  void InitSelectItem(uint32_t boxId);
  DiamondGiftData* Gift() const;

  uint32_t m_curGiftId = 0;
  uint32_t m_curSelect = 0;
  // The picks made here, in the order first made.
  std::vector<std::pair<uint32_t, uint32_t>> m_curSelectDic;
  std::vector<DiamondDiySelectItem*> m_curDiySelectItems;
  std::vector<DiamondDiyPoolItem*> m_curDiyPoolItems;
  engine::Node* m_tfSelectNode = nullptr;
  engine::Node* m_itemSelectGift = nullptr;
  engine::Node* m_tfContent = nullptr;
  engine::Node* m_itemGift = nullptr;
};

}  // namespace LumoGame
