#pragma once

// The ranking window: a tab per board group at the side, the board's list in the middle, the player's own place
// and value at the bottom. The team-boss boards share one tab; a second tab list picks the boss level.

#include <cstdint>
#include <memory>

#include "GameLogic/framework/ui/ChildPageBase.h"
#include "GameLogic/framework/ui/UISys.h"
#include "GameLogic/framework/ui/UIWindow.h"
#include "GameLogic/social/rank/RankValueTexts.h"
#include "GameProto/net/Rank.h"

namespace engine::ui {
class Button;
class Image;
}  // namespace engine::ui

namespace LumoGame {

class PlayerHeadItem;

// The spend ranking's board: this world's players, or every world's.
enum class ConsumptionRankUIRankType : int32_t {
  TYPE_SELF_SVR = 0,
  type_CORSS_SVR = 1,
};

class RankTabItem : public SwitchTabItem {
 public:
  static constexpr const char* kName = "RankTabItem";
};

class PlayerRankUI : public UIWindow {
 public:
  static constexpr const char* kName = "PlayerRankUI";

  ModalType GetModalType() const override { return ModalType::NormalHaveClose; }

  void Init(int32_t board, bool canChangeType);
  void Refresh();
  int32_t CurrentBoard() const { return m_kingRankListType; }
  static bool CheckIsMultiRankType(int32_t board) { return RankBoards::IsTeamBoard(board); }

 protected:
  void ScriptGenerator() override;
  void RegisterEvent() override;
  void OnCreate() override;
  void OnDestroy() override;

 private:
  void BindTabs();
  void SetExperienceHell();
  void OnSwitchAction(int32_t oldBoard, int32_t newBoard);
  void OnSwitchMultiAction(int32_t oldBoard, int32_t newBoard);
  void HandRankData(int32_t board);
  bool CheckIsHandResByType(int32_t board) const;
  void SetTitle();
  void SetSelfRow();
  void SetSelfHead();
  void SetSelfPlace();
  void SetSelfValues();
  void ShowTabs(engine::Node* tabs, engine::Node* arrow, bool show);
  void OnChangeTypeClick();
  void OnRankNameClick();

  int32_t m_kingRankListType = 101;
  const net::CSSelfInfo* m_selfdata = nullptr;
  std::unique_ptr<SwitchPageMgr> m_switchPageMgr;
  std::unique_ptr<SwitchPageMgr> m_switchMultiPageMgr;
  bool m_sendXYEvent = false;
  bool m_switchBound = false;

  RankValueTexts m_values;
  engine::ui::Button* m_btnRankName = nullptr;
  engine::ui::Text* m_textRankName = nullptr;
  engine::Node* m_imgRankNameArrow = nullptr;
  engine::Node* m_goInfoTitle = nullptr;
  engine::ui::Text* m_textInfoTitle = nullptr;
  engine::Node* m_goInfo = nullptr;
  engine::Node* m_tfPageRoot = nullptr;
  engine::ui::Image* m_imgMedal = nullptr;
  engine::Node* m_imgRankNum = nullptr;
  engine::ui::Text* m_textRankNum = nullptr;
  engine::ui::Text* m_textNoRank = nullptr;
  engine::ui::Text* m_textName = nullptr;
  engine::ui::Text* m_textMenPai = nullptr;
  PlayerHeadItem* m_playerHeadItem = nullptr;
  engine::Node* m_goTabs = nullptr;
  engine::Node* m_tfTabGrid = nullptr;
  engine::Node* m_btnChange = nullptr;
  engine::ui::Text* m_textChange = nullptr;
  engine::Node* m_imgChangeArrow = nullptr;
  engine::Node* m_goMultiTabs = nullptr;
  engine::Node* m_tfMultiTabGrid = nullptr;
};

// Opens the ranking window, and the spending ranking, on their events.
class PlayerRankUIController : public IUiController {
 public:
  void RegUIMessage() override;

 private:
  void ShowPlayerRankUI(int32_t board, bool canChangeType);
  void ShowConsumptionRankUI(ConsumptionRankUIRankType type);
};

}  // namespace LumoGame
