#pragma once

// The first-pass awards of one team-boss level: the first-pass and personal awards with their claim buttons, and
// the team that passed the level first, with its members' models and the time of that pass.

#include <cstdint>
#include <string>
#include <vector>

#include "GameLogic/framework/ui/UIWindow.h"
#include "GameLogic/framework/ui/UIWindowWidget.h"
#include "GameProto/net/Rank.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace LumoGame {

class RewardItemEx;
class UIActorWidget;

// One member of the first team: model, name and captain mark.
class FirstPassActorPlayer : public UIWindowWidget {
 public:
  static constexpr const char* kName = "FirstPassActorPlayer";

  void Init(const net::CSPlayerRankData* member, bool isTeamLeader);

 protected:
  void ScriptGenerator() override;

 private:
  engine::ui::Text* m_textFriName = nullptr;
  engine::Node* m_imgFriCaptain = nullptr;
  engine::Node* m_rectInviteModel = nullptr;
  UIActorWidget* m_mainActorModel = nullptr;
  bool m_isModelReady = false;
};

class FirstPassLevelUI : public UIWindow {
 public:
  static constexpr const char* kName = "FirstPassLevelUI";

  ModalType GetModalType() const override { return ModalType::NormalHaveClose; }
  void Init(int32_t levelID);
  void ShowCommUI();
  // The rank answer of the level's board: the first team and the state of both claim buttons.
  void OnRankAnswer(const net::CSGetPlayerRankRes& answer, bool isUnlock, bool personalReceivable,
                    bool firstReceivable);

  // Every entry whose first special value is the first entry's: the team that passed first.
  static std::vector<net::CSPlayerRankData> GetFirsRankData(const net::CSGetPlayerRankRes* answer);
  static std::string GetTimeString(uint32_t seconds);
  int32_t CurrentLevelID() const { return currentLevelID; }
  size_t FirstPassPlayerCount() const { return m_shownPlayers; }

 protected:
  void ScriptGenerator() override;
  void RegisterEvent() override;

 private:
  void ShowAward();
  void FillAwards(std::vector<RewardItemEx*>& icons, engine::Node* root, bool first);
  void ShowActorPlayer(const std::vector<net::CSPlayerRankData>& members);
  static void ShowButton(engine::Node* button, engine::Node* red, engine::Node* taken, bool receivable, bool live);
  void OnClickReceiveFirstPass();
  void OnClickReceivePersonal();

  int32_t currentLevelID = 0;
  uint32_t m_rankId = 0;
  size_t m_shownPlayers = 0;
  std::vector<FirstPassActorPlayer*> firstPassActorPlayers;
  std::vector<RewardItemEx*> m_firstPassAwards;
  std::vector<RewardItemEx*> m_normalPassAwards;
  engine::ui::Text* m_textTitle = nullptr;
  engine::Node* m_tfPassTimeHint = nullptr;
  engine::ui::Text* m_textPassTime = nullptr;
  engine::Node* m_tfMakeTeam = nullptr;
  engine::Node* m_itemInvite = nullptr;
  engine::Node* m_tfNotPlayer = nullptr;
  engine::Node* m_tfFirstRoot = nullptr;
  engine::Node* m_tfCommRoot = nullptr;
  engine::Node* m_itemAward = nullptr;
  engine::Node* m_btnReceiveFirstPass = nullptr;
  engine::Node* m_goReceiveFirstPassRedNote = nullptr;
  engine::Node* m_goHasReceiveFirstPass = nullptr;
  engine::Node* m_btnReceivePersonal = nullptr;
  engine::Node* m_goReceivePersonalRedNote = nullptr;
  engine::Node* m_goHasReceivePersonal = nullptr;
};

}  // namespace LumoGame
