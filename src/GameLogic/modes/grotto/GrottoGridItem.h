#pragma once

// One cell of the grotto grid: closed (smashable or not) or opened with what it held. It plays the reveal effects
// (breaking, bomb, compass, the boss found), flies found booty, skills and buffs to their buttons, and turns a tap
// into the right request. What may be tapped comes from the data manager's clickable set.

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "Engine/tasks/Task.h"
#include "GameLogic/framework/ui/UIEventItem.h"
#include "GameProto/net/Grotto.h"

namespace engine {
class Transform;
}  // namespace engine

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace ResDef {
struct MysticalGrottoCostConfig;
struct MysticalGrottoGridContentConfig;
}  // namespace ResDef

namespace LumoGame {

class MysticalGrottoUI;
class UIEffectGo;

class GrottoGridItem : public UIEventItem<GrottoGridItem> {
 public:
  static constexpr const char* kName = "GrottoGridItem";

  void RefaseCfg(const ResDef::MysticalGrottoGridContentConfig* cfg);
  void Init(engine::Transform* packbtnTransform, engine::Transform* skillbtnTransform,
            MysticalGrottoUI* mysticalGrottoUI);
  void RefreshData(const net::CSMysticalGrottoGridEntry* entry, bool canClick);
  void ResetGrid();
  void ShowBrokenBoomGridEff();
  void TweenGrid();
  void OnClickClickBtn();

  int32_t PosX() const { return m_PosX; }
  int32_t PosY() const { return m_PosY; }
  bool CanClick() const { return m_canClick; }
  bool IsShowingEff() const { return m_IsShowingEff; }
  bool HasEffect(const std::string& key) const { return CheckGoEffList(key); }
  bool CoverShown() const;

 protected:
  void ScriptGenerator() override;
  void OnDestroy() override;

 private:
  bool CheckGoEffList(const std::string& key) const { return m_goEffList.contains(key); }
  void AddGoEffList(const std::string& key, int32_t effectId, engine::Transform* parent);
  void DestroyEffect();
  void ShowGridEff();
  void RefreshImg(bool unUse);
  void RefreshSpecialItem(bool unUse);
  void RefreshCollectable();
  void SetGridImg(const std::string& overrideIcon = {});
  void ShowCover(bool clickable);
  void StartBoomEffect();
  void StopSequence(std::optional<GameCoroutine>& coro);
  void CloseTweenGrid();
  void OnTweenUpdate(float value);
  void OnTweenDone();
  static engine::Task StartCompassEff(lumo::Ref<GrottoGridItem> cell);
  static engine::Task StartBoomEff(lumo::Ref<GrottoGridItem> cell, std::function<void()> callback);
  bool IsType(net::MysticalGrottoGridType type) const;
  bool IsBossBeaten() const;

  const ResDef::MysticalGrottoGridContentConfig* m_gridCfg = nullptr;
  std::optional<net::CSMysticalGrottoGridEntry> m_gridData;
  const ResDef::MysticalGrottoCostConfig* m_gridCostCfg = nullptr;
  int32_t m_lastState = -1;
  bool m_drawn = false;  // drawn with an entry or as closed at least once
  int32_t m_PosX = 0;
  int32_t m_PosY = 0;
  bool m_canClick = false;
  engine::Transform* m_packbtnTransform = nullptr;
  engine::Transform* m_skillbtnTransform = nullptr;
  bool m_canTween = false;
  std::map<std::string, UIEffectGo*> m_goEffList;
  std::optional<GameCoroutine> m_compassEffCoro;
  std::optional<GameCoroutine> m_boomEffCoro;
  MysticalGrottoUI* m_mysticalGrottoUI = nullptr;
  bool m_IsShowingEff = false;
  bool firstMid = false;
  int32_t m_TweenID = -1;

  engine::ui::Image* m_imgitemiconEff = nullptr;
  engine::ui::Image* m_imgitemicon = nullptr;
  engine::ui::Text* m_textgrid = nullptr;
  engine::ui::Image* m_imgTopImg = nullptr;
  engine::Node* m_tsfEffRoot = nullptr;
  engine::Node* m_tsfEffBottomRoot = nullptr;
};

}  // namespace LumoGame
