#pragma once

// The martial hall's main window: the podium of the ladder's top ten, the weekly season countdown, the idle-income
// gauge with its draw button, the day's battles, the buttons to the hall's other windows and, once a season, the
// show of last season's top three.

#include <cstdint>
#include <optional>
#include <vector>

#include "GameLogic/framework/core/GameTimer.h"
#include "GameLogic/framework/ui/UIEventItem.h"
#include "GameLogic/framework/ui/UIWindow.h"
#include "GameLogic/martial/wuguan/WuGuanInfoData.h"
#include "GameProto/net/Common.h"
#include "GameProto/net/Rank.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace LumoGame {

class PlayerData;
class UIActorWidget;
class UIEffectGo;

// The player's own figure in the hall: the worn cloth and weapon, and the wing only while it is worn.
void DrawOwnHallModel(UIActorWidget& model, const PlayerData& player);

// One podium place: the rank badge, the player's model (or the robot's plate), name, rank and fighting value.
class WuGuanMainUIPlayerItem : public UIEventItem<WuGuanMainUIPlayerItem> {
 public:
  void Init(const std::string& iconStr, float scaleNum, int32_t posX, int32_t posY);
  void RefreshData(int32_t rankNum, const net::CSRoleBaseShowData& playerData);
  const WuGuanInfoData& InfoData() const { return m_infoData; }

 protected:
  void ScriptGenerator() override;
  void BindMemberProperty() override;

 private:
  void DrawModel(const net::CSRoleBaseShowData& data);

  UIActorWidget* m_mainActorModel = nullptr;
  bool m_isRobot = false;
  WuGuanInfoData m_infoData;
  engine::ui::Image* m_imgRank = nullptr;
  engine::Node* m_tfModel = nullptr;
  engine::Node* m_goInfo = nullptr;
  engine::ui::Text* m_textName = nullptr;
  engine::ui::Text* m_textRankLabel = nullptr;
  engine::ui::Text* m_textRank = nullptr;
  engine::ui::Text* m_textFight = nullptr;
  engine::Node* m_goRobot = nullptr;
};

class WuGuanMainUI : public UIWindow {
 public:
  static constexpr const char* kName = "WuGuanMainUI";
  static constexpr size_t kPodiumPlaces = 10;

  void UpdateWuGuanData();
  void RefreshTimeData();
  void RefreshTopPlayerData(int32_t type);
  void ShowWuGuanLastTopThree();

  void OnClickHangUpBtn();
  void OnClickIconTipNodeBtn() { OnClickHangUpBtn(); }
  void OnClickChallengeBtn();
  void OnClickMyselfBtn();

  int32_t DrawHangTime() const { return m_drawHangTime; }
  int32_t DistanceEndTime() const { return m_distanceEndTime; }
  const std::vector<WuGuanMainUIPlayerItem*>& Players() const { return m_playerList; }

  // The seconds to the weekly reset and the server-local date number (yyyymmdd) of the season's first day.
  struct Season {
    int32_t countdown = 0;
    int32_t startDate = 0;
  };
  static Season SeasonAt(double localSeconds, int32_t resetWeekDay, int32_t resetOffset);

 protected:
  void ScriptGenerator() override;
  void BindMemberProperty() override;
  void RegisterEvent() override;
  void OnCreate() override;
  void OnDestroy() override;

 private:
  void TimeLoop();
  void ShowHangTime();
  void RefreshSelfInfo();
  void AskRanking();
  void OnRankChanged(net::CSRankIDCommonList type);

  std::vector<WuGuanMainUIPlayerItem*> m_playerList;
  std::optional<WuGuanInfoData> m_selfInfoData;
  int32_t m_myselfOldRank = 0;
  GameTimerPtr m_countDownTimer;
  int32_t m_distanceEndTime = 0;
  int32_t m_drawHangTimeMin = 0;
  int32_t m_drawHangTimeMax = 0;
  int32_t m_drawHangTime = 0;
  UIEffectGo* m_effectRedPoint = nullptr;
  UIEffectGo* m_effectBattleRedPoint = nullptr;

  engine::Node* m_goNotchTop = nullptr;
  engine::Node* m_rectContainer = nullptr;
  engine::Node* m_tfPlayerRoot = nullptr;
  engine::Node* m_itemPlayer = nullptr;
  engine::ui::Text* m_textSeason = nullptr;
  engine::ui::Text* m_textCountDown = nullptr;
  engine::Node* m_goCurrencyParent = nullptr;
  engine::ui::Image* m_imgHangFill = nullptr;
  engine::ui::Image* m_imgHangBadge = nullptr;
  engine::ui::Text* m_textHangTime = nullptr;
  engine::ui::Image* m_imgHangCurrency = nullptr;
  engine::ui::Text* m_textHangSpeed = nullptr;
  engine::Node* m_goIconTipNode = nullptr;
  engine::ui::Image* m_imgTipCurrency = nullptr;
  engine::ui::Text* m_textChallenge = nullptr;
  engine::ui::Text* m_textRecord = nullptr;
  engine::ui::Text* m_textExchange = nullptr;
  engine::ui::Text* m_textMyself = nullptr;
  engine::ui::Text* m_textBattleCnt = nullptr;
  engine::Node* m_tfRedPoint = nullptr;
  engine::Node* m_tfBattleRedPoint = nullptr;
};

}  // namespace LumoGame
