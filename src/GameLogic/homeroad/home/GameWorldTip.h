#pragma once

// The broadcast banner: world messages scroll one by one, each twice, across a masked strip near the top of the
// screen; the banner closes itself when nothing is left. Also the top offset that keeps content clear of a notch.

#include <cstdint>
#include <memory>
#include <queue>

#include "Engine/scene/Transform.h"
#include "GameLogic/framework/ui/UIWindow.h"
#include "GameProto/net/Chat.h"

namespace engine::ui {
class RectTransform;
}

namespace LumoGame {

// The offset, in UI units, that lowers content below a screen notch (or the mini-game layout's top bar).
int32_t TopScreenOffset();

enum class GameWorldTipState : int32_t { check = 0, scroll = 1, over = 2 };

class GameWorldTip : public UIWindowTpl<GameWorldTip> {
 public:
  static constexpr const char* kName = "GameWorldTip";

  UIWindowType GetWindowType() const override { return UIWindowType::WindowTop; }
  ModalType GetModalType() const override { return ModalType::NoneType; }
  bool IsCanClear() const override { return false; }
  bool IsFixedUI() const override { return true; }
  // The banner scrolls over whatever window is open; the back key is for that window.
  bool IsOverlayUI() const override { return true; }

  void AddMessage(const net::CSBroadcastNotifyRes& msg);

  GameWorldTipState State() const { return m_pageState; }
  const net::CSBroadcastNotifyRes* Current() const { return m_nowMsg.get(); }
  float Duration() const { return m_duration; }
  // The message text as shown: `Msg` with its parameters in place of {0}, {1}, ...
  static std::string MessageText(const net::CSBroadcastNotifyRes& msg);

 protected:
  void ScriptGenerator() override;
  void BindMemberProperty() override;
  void OnCreate() override;
  void OnUpdate() override;
  void OnDestroy() override;

 private:
  void PreparePlayMsg();
  void Scroll();
  void TakeNext();

  std::queue<net::CSBroadcastNotifyRes> m_msgQueue;
  std::unique_ptr<net::CSBroadcastNotifyRes> m_nowMsg;
  GameWorldTipState m_pageState = GameWorldTipState::over;
  float m_speed = 150;
  float m_maskWidth = 420;
  int32_t m_loopCount = 2;
  int32_t m_playCount = 0;
  float m_duration = 0;
  double m_moveTime = 0;
  engine::Vec3 m_beginPos{0, 0, 0};
  engine::Vec3 m_endPos{0, 0, 0};
  engine::Node* m_tfTipPanel = nullptr;
  engine::ui::Text* m_textTip = nullptr;
};

// Put at the top edge of a window: lowers the window's content by the notch offset, or removes itself.
class LiuHaipingWidget : public UIWindowWidget {
 public:
  static constexpr const char* kName = "LiuHaipingWidget";

  // `height` is not used: the offset follows the screen.
  void InitLiuHaiInfo(engine::ui::RectTransform* brother, float height);
  float Height() const { return m_height; }

 protected:
  void BindMemberProperty() override;

 private:
  engine::ui::RectTransform* m_selfRect = nullptr;
  engine::ui::RectTransform* m_brotherTransform = nullptr;
  float m_height = 0;
};

}  // namespace LumoGame
