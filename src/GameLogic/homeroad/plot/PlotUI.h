#pragma once

// The opening story of a new account: two animated pages, one after the other, and then the first level. The
// skip button starts the level at once; on PC and in the editor a second button skips the battle as well.
//
// The story holds while a loading or waiting screen lies over it. A waiting screen blocks every tap at once but shows
// nothing for its first second, so the page and its buttons still show through it: a tap on a button that it takes
// (the press or the release) is kept and acts once the wait is over, rather than being lost while the story,
// released, runs on into the battle. Nor does the story end under a press held on one of its buttons: the click
// under way is the player's choice.

#include <cstdint>
#include <vector>

#include <glm/vec2.hpp>

#include "GameLogic/framework/ui/UIWindow.h"
#include "GameLogic/framework/ui/UIWindowWidget.h"
#include "Support/Ref.h"

namespace engine {
class Animator;
}

namespace LumoGame {

class UIEffectGo;

// One page of the story: a background and the effect that plays on it.
class PlotVisualItem : public UIWindowWidget {
 public:
  void Init(uint32_t effectId);
  void StartAnimation();
  void CloseAnimation();
  // The length of the first clip of the effect's animator; 0 without one.
  float GetAnimationTime() const;
  void DestroyEffect();

 protected:
  void ScriptGenerator() override;

 private:
  engine::Node* m_goEffect = nullptr;
  UIEffectGo* effGo = nullptr;
  lumo::Ref<engine::Animator> anim;
};

enum class PlotPlayState : int32_t { Init = 0, Start = 1, PlayStart = 2, Playing = 3, WaitNext = 4, End = 5 };

class PlotUI : public UIWindowTpl<PlotUI> {
 public:
  static constexpr const char* kName = "PlotUI";
  static constexpr uint32_t kPageEffect1 = 1302;
  static constexpr uint32_t kPageEffect2 = 1303;

  bool IsFixedUI() const override { return true; }

  void ErrorClose();
  void StartAnimation();
  void PlotPlayNext(int32_t page);
  PlotPlayState State() const { return m_poltPlayState; }
  int32_t CurPlotIndex() const { return m_curPlotIndex; }

 protected:
  void ScriptGenerator() override;
  void OnUpdate() override;
  void OnCreate() override;
  void OnDestroy() override;
  void CustomAddPreloadResource() override;

 private:
  void Init();
  void Start();
  void UpdatePlaying(float delta);
  void PlotPlayEnd();
  void OnClickSkipBtn();
  void OnClickSkipAndSkipBattleBtn();
  void WatchTaps(bool waiting);
  engine::Node* ButtonUnder(glm::vec2 screen) const;
  bool ActOnTapUnderTheWait();

  engine::Node* m_btnSkip = nullptr;
  engine::Node* m_btnSkipAndSkipBattle = nullptr;
  // The button under the press held now, and whether a waiting screen lay over the story when it came.
  engine::Node* m_pressedButton = nullptr;
  bool m_pressUnderWait = false;
  // A button tapped while a waiting screen took the press or the release.
  engine::Node* m_tappedUnderWait = nullptr;
  std::vector<PlotVisualItem*> m_visualItemList;
  bool m_errorClose = false;
  float m_startPlayTime = 0.1f;
  float m_nextPlayWaitTime = 0.2f;
  float m_endPlayWaitTime = 0.3f;
  float m_stageTime = 0;
  int32_t m_curPlotIndex = 0;
  lumo::Ref<engine::Node> m_lastPlotGo;
  PlotPlayState m_poltPlayState = PlotPlayState::Init;
};

}  // namespace LumoGame
