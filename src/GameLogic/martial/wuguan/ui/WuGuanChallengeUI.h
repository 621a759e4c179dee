#pragma once

// The rivals the server matched for the role: its rank, fighting value and battles left, a refresh with a local
// cool-down, and the purchase of battles. Each rival offers its line-up, the challenge and (when allowed) a sweep.

#include <cstdint>
#include <optional>
#include <vector>

#include "GameLogic/framework/core/GameTimer.h"
#include "GameLogic/framework/ui/UIWindow.h"
#include "GameLogic/martial/wuguan/WuGuanInfoData.h"
#include "GameProto/net/Common.h"
#include "GameProto/net/Rank.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace LumoGame {

class PlayerHeadItem;

class WuGuanChallengeItem : public UIWindowWidget {
 public:
  void RefreshUI(const WuGuanInfoData* data);
  void OnClickChallengeBtn();
  // Whether a challenge of this rival offers the quick battle: the role's power reaches the parameter's percent
  // of the rival's.
  static bool OffersQuickBattle(uint32_t ownFight, uint32_t rivalFight);
  uint64_t RoleId() const { return m_curPlayerRoleId; }

 protected:
  void ScriptGenerator() override;
  void BindMemberProperty() override;

 private:
  void OnClickHead();

  PlayerHeadItem* m_playerHeadItem = nullptr;
  uint64_t m_curPlayerRoleId = 0;
  bool m_isRobot = false;
  WuGuanInfoData m_data;
  std::optional<net::CSRoleBaseShowData> m_showData;
  engine::Node* m_tfHead = nullptr;
  engine::ui::Image* m_imgSex = nullptr;
  engine::ui::Text* m_textName = nullptr;
  engine::ui::Text* m_textFight = nullptr;
  engine::ui::Text* m_textRank = nullptr;
  engine::Node* m_btnSweep = nullptr;
  engine::ui::Image* m_imgIncome = nullptr;
  engine::ui::Text* m_textIncome = nullptr;
};

class WuGuanChallengeUI : public UIWindow {
 public:
  static constexpr const char* kName = "WuGuanChallengeUI";

  void RefreshUI();
  void RefreshMatchList();
  void RefreshCoolTime();
  bool CheckRefreshBtn() const;
  void UpdateWuGuanData();
  void RefreshUIByRank(net::CSRankIDCommonList type);
  void OnClickRefreshBtn();
  void OnClickBuyBtn();

  const std::vector<WuGuanChallengeItem*>& Items() const { return m_challengeItems; }

 protected:
  void ScriptGenerator() override;
  void RegisterEvent() override;
  void OnCreate() override;
  void OnDestroy() override;

 private:
  void ShowRank();

  std::vector<WuGuanChallengeItem*> m_challengeItems;
  GameTimerPtr m_gameTimer;
  int32_t m_shownRank = 0;  // the rank the window shows, as `WuGuanDataMgr::MyWuGuanRank` gives it
  int32_t m_refreshBtnCoolTime = 0;
  int32_t m_time = 0;
  engine::ui::Text* m_textRank = nullptr;
  engine::ui::Text* m_textFight = nullptr;
  engine::Node* m_tfItemRoot = nullptr;
  engine::Node* m_itemRival = nullptr;
  engine::ui::Text* m_textCoolTime = nullptr;
  engine::ui::Text* m_textBattleCnt = nullptr;
};

}  // namespace LumoGame
