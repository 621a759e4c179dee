#pragma once

// The base of the level page's feature icons: picture, caption and bottom frame from the feature table, the red
// dot, and the countdown caption that hides the icon when it runs out. Each icon class decides when it shows
// (CheckFuncOpen), when its dot lights (RefreshRedPoint) and what a tap does (Onclick).

#include <cstdint>
#include <string>

#include "GameLogic/framework/ui/UIEventItem.h"
#include "GameProto/res/FuncOpen.h"

namespace engine::ui {
class Image;
}  // namespace engine::ui

namespace LumoGame {

class MainLevelPageBtnBase : public UIEventItem<MainLevelPageBtnBase> {
 public:
  static constexpr const char* kName = "MainLevelPageBtnBase";

  int32_t FType() const { return m_fType; }
  void SetFType(int32_t value) { m_fType = value; }

  virtual void Init(int32_t funcType);
  virtual void InitIcon();
  virtual void InitIcon(const std::string& iconName);
  virtual void InitName();
  virtual void InitTime(int32_t time, const std::string& tag);
  virtual void EndTimeShow();
  virtual void InitName(const std::string& name);
  virtual void InitRedPoint();
  virtual void InitEffect() {}
  virtual void Onclick(MainLevelPageBtnBase& /*self*/) {}
  virtual void CheckFuncOpen() {}
  virtual void RefreshRedPoint() {}

  // "H:MM:SS" with the days counted into the hours and at least two digits a field.
  static std::string FormatLeftTime(int32_t seconds);
  // The name of a feature id as the icon's root is named, e.g. "FUNC_TYPE_ACHIEVE".
  static std::string FuncTypeName(int32_t funcType);

  int32_t LeftTime() const { return m_time; }
  bool TimerRunning() const { return !GameTimer::IsNull(m_gameTimer); }
  engine::Node* RedPoint() const { return m_goRedPoint; }
  const ResDef::FuncOpenConfig* Cfg() const { return m_cfg; }

 protected:
  void ScriptGenerator() override;
  void BindMemberProperty() override;
  void OnDestroy() override { StopTimer(); }

  // Shows the icon exactly when `show`, and then refreshes its dot.
  void ShowWhen(bool show);
  static bool IsFuncOpen(int32_t funcType);
  void InitFunBottom();
  void StartTimer(int32_t time, const std::string& tag);
  void UpdateLeftTimeShow();
  void UpdateLeftTime();
  void StopTimer();

  const ResDef::FuncOpenConfig* m_cfg = nullptr;
  engine::ui::Image* m_imgBg = nullptr;
  engine::Node* m_tfEffect = nullptr;
  engine::ui::Image* m_imgIcon = nullptr;
  engine::ui::Text* m_textName = nullptr;
  engine::Node* m_tfRedPoint = nullptr;
  engine::Node* m_goRedPoint = nullptr;
  engine::ui::Text* m_textTime = nullptr;
  engine::Node* m_tfTopEffect = nullptr;
  GameTimerPtr m_gameTimer;
  int32_t m_time = 0;

 private:
  int32_t m_fType = 0;
};

}  // namespace LumoGame
