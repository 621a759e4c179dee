#pragma once

// The floating tip: short messages shown one after another, a second each on screen with a short gap between them.
// The second is the time the tip can be read: it stands still while a loading screen lies over the tip.

#include <cstdint>
#include <deque>
#include <string>

#include "GameLogic/framework/ui/UIWindow.h"

namespace ResDef {
enum class TextDefine : int32_t;
}  // namespace ResDef

namespace LumoGame {

class TipUI : public UIWindow {
 public:
  static constexpr const char* kName = "TipUI";
  static constexpr float kShowSeconds = 1.0f;
  static constexpr float kGapSeconds = 0.2f;
  // A tip longer than this breaks before the character at kBreakIndex, or at the space nearest to it.
  static constexpr size_t kOneLineChars = 21;
  static constexpr size_t kBreakIndex = 15;

  UIWindowType GetWindowType() const override { return UIWindowType::WindowTop; }
  ModalType GetModalType() const override { return ModalType::NoneType; }
  bool IsOverlayUI() const override { return true; }

  void ShowNewTip(const std::string& tip);
  // A tip that no longer holds goes: from those waiting, and off the screen at once when it shows, the next one
  // taking its place.
  void Withdraw(const std::string& tip);
  // The same on the open tip window, by text id; nothing without one.
  static void WithdrawTip(ResDef::TextDefine textId);
  int Status() const { return m_status; }
  size_t WaitingCount() const { return m_waitTip.size(); }
  // A long tip broken in two: at the space nearest its 16th character, or before that character; a break that would
  // leave the last word alone takes an earlier space.
  static std::string Wrap(const std::string& tip);

 protected:
  void ScriptGenerator() override;
  void OnUpdate() override;

 private:
  static size_t LeavingNoWordAlone(const std::u32string& chars, size_t space);
  bool UnderALoadingScreen() const;
  void SetStatus(int status);
  void ShowText(const std::string& tip);
  void SetShownText(const std::string& text);
  void Step();

  engine::Node* m_goBg = nullptr;
  engine::ui::Text* m_text = nullptr;
  std::deque<std::string> m_waitTip;
  std::string m_shownTip;    // the tip as it was asked for, before its break
  int m_status = 0;          // 0 idle, 1 showing, 2 gap
  double m_seenSeconds = 0;  // how long the status has been seen, in unscaled seconds
  int64_t m_statusFrame = 0;
  bool m_onScreen = false;  // the shown text has been drawn: its time runs
  int64_t m_lastUpdateFrame = -1;
  double m_lastUpdateTime = 0;
};

}  // namespace LumoGame
