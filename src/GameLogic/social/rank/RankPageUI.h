/*
 * Declares the ranking page and its row widget. The page holds the current board number and the
 * shared entry list, and hands rows out through OnGetItemByIndex. A row copies what it is given,
 * so its click handlers work without asking the page, and what it holds counts only until the next
 * Refresh.
 */
#pragma once

// The scrolling list of one ranking board, and its rows. One page object serves every board of a tab list; the
// tab manager tells it which board to show.

#include <cstdint>
#include <vector>

#include "GameLogic/framework/ui/ChildPageBase.h"
#include "GameLogic/framework/ui/UILoopListViewWidget.h"
#include "GameLogic/social/rank/PlayerRankDataMgr.h"
#include "GameLogic/social/rank/RankValueTexts.h"

namespace engine::ui {
class Image;
class LoopListView;
class ScrollRect;
}  // namespace engine::ui

namespace LumoGame {

class PlayerHeadItem;

class RankPageUIItem : public UILoopItemWidget {
 public:
  static constexpr const char* kName = "RankPageUIItem";

  // The place counts from 1. The entry is read only during the call and may be null for the
  // placeholder row.
  void Refresh(int32_t board, const net::CSPlayerRankData* entry, int32_t place);

 protected:
  void BindMemberProperty() override;

 private:
  void SetPlace(int32_t place);
  void SetValues(const net::CSPlayerRankData& entry);
  void SetTeam(const net::CSPlayerRankData& entry);
  void OnCliCkBtn();
  void OnCliCkFriendBtn(size_t index, bool isTeamMember);
  void SetHead(const net::CSPlayerRankData& entry);
  PlayerHeadItem* TeamHead(size_t index);

  int32_t m_kingRankListType = 0;
  // Empty on the placeholder row; the click handlers test it before they open a player's detail.
  std::optional<net::CSPlayerRankData> m_curPlaydata;
  RankValueTexts m_values;
  engine::Node* m_imgSelectBg = nullptr;
  engine::ui::Image* m_imgMedal = nullptr;
  engine::Node* m_imgNum = nullptr;
  engine::ui::Text* m_textNum = nullptr;
  engine::Node* m_goValue = nullptr;
  engine::Node* m_goPlayer = nullptr;
  engine::ui::Text* m_textName = nullptr;
  engine::ui::Text* m_textMenPai = nullptr;
  engine::Node* m_goTeam = nullptr;
  // The hidden template that the nodes in m_teamHeads are cloned from.
  engine::Node* m_goTeamHead = nullptr;
  engine::Node* m_imgHead = nullptr;
  PlayerHeadItem* m_playerHeadItem = nullptr;
  // Both vectors are indexed like the entry's TeamMatesData and do not shrink; m_playerHeadItems
  // holds null where a widget could not be made.
  std::vector<engine::Node*> m_teamHeads;
  std::vector<PlayerHeadItem*> m_playerHeadItems;
  engine::Node* m_textNoPlayer = nullptr;
};

class RankPageList : public UILoopListViewWidget<RankPageUIItem> {};

class RankPageUI : public ChildPageBase {
 public:
  static constexpr const char* kName = "RankPageUI";

  void OnPageShowed(int32_t oldShowType, int32_t newShowType) override;
  void RefreshData();
  int32_t Board() const { return m_kingRankListType; }
  // Includes the placeholder row, so it can be one more than the number of entries.
  int32_t RowCount() const;

 protected:
  void BindMemberProperty() override;
  void RegisterEvent() override;

 private:
  void RefreshAllRankItem();
  bool CheckShowWaitting() const;
  engine::Node* OnGetItemByIndex(engine::ui::LoopListView& list, int index);

  int32_t m_kingRankListType = 0;
  PlayerRankDataMgr::RankListPtr m_playerRankDatas;
  RankPageList* m_loopListViewWidget = nullptr;
};

}  // namespace LumoGame
