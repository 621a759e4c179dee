#pragma once

// The dice board's first page: the ring of twenty cells with their rewards, the marker, the dice held, the roll
// button, the skip and five-dice toggles and the lap counter. A roll's board push moves the marker by a dice
// animation and a cell-by-cell walk, or by a jump with either toggle on.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Engine/ui/RectTransform.h"
#include "GameLogic/framework/ui/UIWindowWidget.h"
#include "GameProto/net/Common.h"
#include "GameProto/net/EventJiangHuBoard.h"

namespace engine::ui {
class Image;
class Text;
class Toggle;
}  // namespace engine::ui

namespace LumoGame {

// A sprite clip of the board's art: the marker's and the dice's animations, each clip a sprite named after it.
class GreatAdventureClip {
 public:
  GreatAdventureClip() = default;
  GreatAdventureClip(engine::ui::Image* image, std::string prefix) : m_image(image), m_prefix(std::move(prefix)) {}
  // Plays the clip from its start (a forced restart).
  void Play(const std::string& clip, bool loop);
  const std::string& Clip() const { return m_clip; }
  bool Loop() const { return m_loop; }

 private:
  engine::ui::Image* m_image = nullptr;
  std::string m_prefix;
  std::string m_clip;
  bool m_loop = false;
};

class GreatAdventureGridItem : public UIWindowWidget {
 public:
  static constexpr const char* kName = "GreatAdventureGridItem";

  void Init(const net::CSChessboardGridEntry& entry);
  void ItemClick();
  bool Taken() const;

 protected:
  void ScriptGenerator() override;
  void BindMemberProperty() override;

 private:
  engine::ui::Image* m_imgAwardIcon = nullptr;
  engine::Node* m_goGetText = nullptr;
  std::optional<net::CSBootyAwardItem> m_award;
};

class GreatAdventurePage : public UIWindowWidget {
 public:
  static constexpr const char* kName = "GreatAdventurePage";
  static constexpr int32_t gridNum = 20;
  static constexpr float kDiceRunSeconds = 0.53f;
  static constexpr float kDiceShowSeconds = 0.5f;

  void ShowPage();
  void ConcealPage();
  void OnClickDiceBtn();
  void PlayCurrentDiceAni(uint32_t steps);
  void ActorMove(uint32_t steps);

  int32_t CurrGridID() const { return m_currGridID; }
  bool IsRolling() const { return m_isRolling; }
  const GreatAdventureClip& PlayerClip() const { return m_playerClip; }
  const GreatAdventureClip& DiceClip() const { return m_diceClip; }
  engine::Node* Marker() const { return m_tfPlayer; }
  engine::Vec2 MarkerPosition() const;
  engine::Node* Anchor(int32_t index) const;
  const std::vector<GreatAdventureGridItem*>& GridItems() const { return m_gridItems; }

 protected:
  void ScriptGenerator() override;
  void BindMemberProperty() override;
  void RegisterEvent() override;
  void OnCreate() override;
  void OnDestroy() override;

 private:
  void OnClickAddDiceBtn();
  void OnClickRoundAwardBtn();
  void OnToggleJumpAnimChange(bool on);
  void OnToggleFiveDiceChange(bool on);
  void OnRollRefused();
  void RecefDiceShow();
  void ShowCurrentRoundAward();
  void ShowAllGrid();
  void CreatAllGrid();
  void SetPlayerTurn(int32_t cellNumber);
  void OnDiceRun();
  void OnDiceShown();
  void OnStepDone();
  void PlaceMarker(int32_t anchor);
  void SetMarkerPosition(engine::Vec2 position);
  int32_t BoardStep() const;

  engine::Node* m_itemChessboard = nullptr;
  engine::Node* m_itemGrid = nullptr;
  engine::ui::Text* m_textCurrentDice = nullptr;
  engine::ui::Toggle* m_toggleJumpAnim = nullptr;
  engine::ui::Toggle* m_toggleFiveDice = nullptr;
  engine::ui::Text* m_textRoundAward = nullptr;
  engine::Node* m_tfRed = nullptr;
  engine::Node* m_tfPlayer = nullptr;
  engine::Node* m_goCurrentDiceAni = nullptr;

  std::vector<engine::Node*> m_gridObjs;
  std::vector<GreatAdventureGridItem*> m_gridItems;
  GreatAdventureClip m_playerClip;
  GreatAdventureClip m_diceClip;
  int32_t m_currGridID = 1;
  bool m_isRolling = false;
  uint32_t m_pendingSteps = 0;
  uint32_t m_walkLeft = 0;
  GameTimerPtr GreatAdventureDiceAni;
  GameTimerPtr WaitClose;
};

}  // namespace LumoGame
