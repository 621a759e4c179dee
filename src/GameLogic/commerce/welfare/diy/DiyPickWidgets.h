#pragma once

// What the diamond and the personal DIY gifts share: a box cell of a gift row, and the pick dialog with the gift's
// optional boxes over the pool of the box being picked, whose choices go to the server when confirmed. A Kind
// names the gift model, its reward icon, its activity and where a pick goes:
//   using Gift, Entry, Content, Reward;
//   static Gift* Find(uint32_t giftId);
//   static bool Open();                          // the activity is open, else its tip
//   static void OpenPick(uint32_t bag, uint32_t box);
//   static void Change(uint32_t bag, uint32_t box, uint32_t booty);

#include <algorithm>
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "Engine/scene/Node.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/ui/UIEventItem.h"
#include "GameLogic/framework/ui/UIManager.h"
#include "GameLogic/framework/ui/UIWindow.h"
#include "GameLogic/framework/ui/widget/reward/RewardItemEquip.h"
#include "GameLogic/framework/ui/widget/reward/RewardItemEx.h"

namespace LumoGame {

// An icon with a tip button of its own hands its taps to the cell instead.
template <class Reward>
void DisableIconButton(Reward* reward) {
  if constexpr (requires { reward->EnableDefaultButton(false); }) {
    if (reward != nullptr) reward->EnableDefaultButton(false);
  }
}

// One box of a gift row: its reward, or the add button of an optional box not yet picked.
template <class Kind>
class DiyBoxItemT : public UIWindowWidget {
 public:
  void Init(const typename Kind::Entry& entry, size_t) {
    m_bagId = entry.BagId;
    m_boxId = entry.BoxID;
    const bool picked = entry.bootyID != 0;
    m_btnAdd->SetActive(entry.IsOptional() && !picked);
    m_btnExchange->SetActive(entry.IsOptional() && picked);
    m_itemRewad->SetActive(picked);
    if (const net::CSBootyAwardItem* award = entry.GetCurAwardItem(); award != nullptr && m_reward != nullptr) {
      m_reward->InitItem(award, false);
      m_reward->ActiveNum(true);
    }
  }
  void OnClickAddBtn() {
    if (Kind::Open()) Kind::OpenPick(m_bagId, m_boxId);
  }
  void OnClickExchangeBtn() { OnClickAddBtn(); }

 protected:
  void ScriptGenerator() override {
    Bind(m_itemRewad, "Item/m_itemRewad");
    Bind(m_btnAdd, "Item/m_btnAdd");
    Bind(m_btnExchange, "Item/m_btnExchange");
    OnClick("Item/m_btnAdd", [this] { OnClickAddBtn(); });
    OnClick("Item/m_btnExchange", [this] { OnClickExchangeBtn(); });
    m_reward = CreateWidget<RewardItemEx>(m_itemRewad, true);
    if (m_reward != nullptr && m_reward->DefaultButton() != nullptr) {
      OnClick(*m_reward->DefaultButton(), {this, [this] { OnClickReward(); }});
    }
  }

 private:
  const typename Kind::Entry* Entry() const {
    auto* gift = Kind::Find(m_bagId);
    return gift == nullptr ? nullptr : gift->GetDiyItem(m_boxId);
  }
  void OnClickReward() {
    const auto* entry = Entry();
    if (entry == nullptr) return;
    if (!entry->IsOptional()) {
      if (const auto* award = entry->GetCurAwardItem()) RewardItemEquip::ClickItemFunc(nullptr, award);
      return;
    }
    OnClickAddBtn();
  }

  // Ids, not pointers: a configuration push rebuilds the gifts.
  uint32_t m_bagId = 0;
  uint32_t m_boxId = 0;
  engine::Node* m_itemRewad = nullptr;
  engine::Node* m_btnAdd = nullptr;
  engine::Node* m_btnExchange = nullptr;
  RewardItemEx* m_reward = nullptr;
};

// An optional box at the top of the pick dialog, showing the choice made so far.
template <class Self, class Kind>
class DiySelectItemT : public UIEventItem<Self> {
 public:
  void Init(const typename Kind::Entry& entry) {
    m_boxId = entry.BoxID;
    m_pool = entry.BootyListsDic;
    m_curSelectBooty = entry.bootyID;
    Show(entry.GetCurAwardItem());
  }
  void Refresh(uint32_t booty) {
    auto it = m_pool.find(booty);
    if (it == m_pool.end() || it->second.BootyList.AwardItem.empty()) return;
    m_curSelectBooty = booty;
    Show(&it->second.BootyList.AwardItem.front());
  }
  void Select(uint32_t curSelect) { m_goCur->SetActive(curSelect == m_boxId); }
  uint32_t GetBoxId() const { return m_boxId; }
  uint32_t CurBootyId() const { return m_curSelectBooty; }

 protected:
  void ScriptGenerator() override {
    this->Bind(m_itemReward, "m_itemReward");
    this->Bind(m_goCanChose, "m_goCanChose");
    this->Bind(m_goCur, "m_goCur");
    m_reward = this->template CreateWidget<typename Kind::Reward>(m_itemReward, true);
    // A tap on the cell picks; the icon passes it on.
    DisableIconButton(m_reward);
  }

 private:
  void Show(const net::CSBootyAwardItem* award) {
    m_itemReward->SetActive(award != nullptr);
    m_goCanChose->SetActive(award == nullptr);
    if (award != nullptr && m_reward != nullptr) m_reward->InitItem(award, false);
  }

  // The slot's pool, kept by value.
  std::map<uint32_t, typename Kind::Content> m_pool;
  uint32_t m_curSelectBooty = 0;
  uint32_t m_boxId = 0;
  engine::Node* m_itemReward = nullptr;
  engine::Node* m_goCanChose = nullptr;
  engine::Node* m_goCur = nullptr;
  typename Kind::Reward* m_reward = nullptr;
};

// One choice of the pool of the box being picked.
template <class Self, class Kind>
class DiyPoolItemT : public UIEventItem<Self> {
 public:
  void Init(const typename Kind::Content& entry) {
    m_entry = entry;
    if (!m_entry.BootyList.AwardItem.empty() && m_reward != nullptr) {
      m_reward->InitItem(&m_entry.BootyList.AwardItem.front(), false);
    }
  }
  void Select(uint32_t curSelect) { m_goSelect->SetActive(curSelect == m_entry.BootyID); }
  uint32_t BootyID() const { return m_entry.BootyID; }
  bool Selected() const { return m_goSelect->ActiveSelf(); }

 protected:
  void ScriptGenerator() override {
    this->Bind(m_itemReward, "m_itemReward");
    this->Bind(m_goSelect, "m_goSelect");
    this->OnClick("m_btnItemTips", [this] { OnClickItemTipsBtn(); });
    m_reward = this->template CreateWidget<typename Kind::Reward>(m_itemReward, true);
    DisableIconButton(m_reward);
  }

 private:
  void OnClickItemTipsBtn() {
    if (!m_entry.BootyList.AwardItem.empty()) {
      RewardItemEquip::ClickItemFunc(nullptr, &m_entry.BootyList.AwardItem.front());
    }
  }

  typename Kind::Content m_entry;
  engine::Node* m_itemReward = nullptr;
  engine::Node* m_goSelect = nullptr;
  typename Kind::Reward* m_reward = nullptr;
};

// The pick dialog. Choices made here stay local until confirmed, and every optional box needs one by then.
template <class Kind, class SelectItem, class PoolItem>
class DiySelectUIT : public UIWindow {
 public:
  void Init(uint32_t bagId, uint32_t kuangId) {
    m_curSelectDic.clear();
    m_curSelect = kuangId;
    m_curGiftId = bagId;
    auto* gift = Gift();
    if (gift == nullptr) return;
    if (m_curSelect == 0 && !gift->GetDiyItems().empty()) m_curSelect = gift->GetDiyItems().front().BoxID;
    InitList();
    InitPoolList();
  }
  void SelectCall(SelectItem& cell) { InitSelectItem(cell.GetBoxId()); }
  void SelectPoolCall(uint32_t boxId, uint32_t booty) {
    for (auto* cell : m_curDiyPoolItems) cell->Select(booty);
    auto it =
        std::find_if(m_curSelectDic.begin(), m_curSelectDic.end(), [&](const auto& p) { return p.first == boxId; });
    if (it == m_curSelectDic.end()) {
      m_curSelectDic.emplace_back(boxId, booty);
    } else {
      it->second = booty;
    }
    for (auto* cell : m_curDiySelectItems) {
      if (cell->GetBoxId() == boxId) cell->Refresh(booty);
    }
  }
  void OnClickYesBtn();
  uint32_t CurSelect() const { return m_curSelect; }
  const std::vector<PoolItem*>& PoolItems() const { return m_curDiyPoolItems; }
  const std::vector<SelectItem*>& SelectItems() const { return m_curDiySelectItems; }

 protected:
  void ScriptGenerator() override {
    Bind(m_tfSelectNode, "m_rectContainer/m_tfSelectNode");
    Bind(m_itemSelectGift, "m_rectContainer/m_tfSelectNode/m_itemSelectGift");
    m_itemSelectGift->SetActive(false);
    Bind(m_tfContent, "m_rectContainer/m_tfContent");
    Bind(m_itemGift, "m_rectContainer/m_tfContent/m_itemGift");
    m_itemGift->SetActive(false);
    OnClick("m_rectContainer/m_btnYes", [this] { OnClickYesBtn(); });
    OnClick("m_rectContainer/m_btnClose", [this] { Close(); });
  }
  ModalType GetModalType() const override { return ModalType::NormalHaveClose; }

 private:
  auto* Gift() const { return Kind::Find(m_curGiftId); }
  void InitList() {
    auto* gift = Gift();
    if (gift == nullptr) return;
    const auto optional = gift->GetUnSelectDiyItems();
    FillList(m_curDiySelectItems, optional.size(), &m_tfSelectNode->GetTransform(), m_itemSelectGift,
             [&](SelectItem& cell, size_t i) {
               cell.Init(*optional[i]);
               cell.BindClickEvent([this](SelectItem& tapped) { SelectCall(tapped); });
               cell.Select(m_curSelect);
             });
  }
  // The pool starts unmarked, even the box's current choice.
  void InitPoolList() {
    auto* gift = Gift();
    const auto* box = gift == nullptr ? nullptr : gift->GetDiyItem(m_curSelect);
    if (box == nullptr) return;
    const auto& pool = box->GetPoolList();
    const uint32_t boxId = box->BoxID;
    FillList(m_curDiyPoolItems, pool.size(), &m_tfContent->GetTransform(), m_itemGift, [&](PoolItem& cell, size_t i) {
      cell.Init(pool[i]);
      cell.Select(0);
      const uint32_t booty = pool[i].BootyID;
      cell.BindClickEvent([this, boxId, booty](PoolItem&) { SelectPoolCall(boxId, booty); });
    });
  }
  void InitSelectItem(uint32_t boxId) {
    m_curSelect = boxId;
    for (auto* cell : m_curDiySelectItems) cell->Select(m_curSelect);
    InitPoolList();
  }

  uint32_t m_curGiftId = 0;
  uint32_t m_curSelect = 0;
  // The picks made here, in the order first made.
  std::vector<std::pair<uint32_t, uint32_t>> m_curSelectDic;
  std::vector<SelectItem*> m_curDiySelectItems;
  std::vector<PoolItem*> m_curDiyPoolItems;
  engine::Node* m_tfSelectNode = nullptr;
  engine::Node* m_itemSelectGift = nullptr;
  engine::Node* m_tfContent = nullptr;
  engine::Node* m_itemGift = nullptr;
};

template <class Kind, class SelectItem, class PoolItem>
void DiySelectUIT<Kind, SelectItem, PoolItem>::OnClickYesBtn() {
  auto* gift = Gift();
  if (gift == nullptr) return;
  for (auto* cell : m_curDiySelectItems) {
    if (cell->CurBootyId() != 0) continue;
    InitSelectItem(cell->GetBoxId());
    UIManager::ShowTipMsg(ResDef::TextDefine::ID_LABEL_PERSONAIL_GIFT_NOT_ALL);
    return;
  }
  const uint32_t giftId = gift->GiftID;
  const auto picks = m_curSelectDic;
  for (const auto& [box, booty] : picks) Kind::Change(giftId, box, booty);
  Close();
}

}  // namespace LumoGame
