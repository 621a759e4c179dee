#pragma once

// A top-level window: a canvas on its root, an id, the stack it lives in and the modal mask behind it. The
// window manager opens, stacks, shows and closes windows by class; a window closes itself with `Close`.

#include "GameLogic/framework/ui/UIWindowWidget.h"

namespace LumoGame {

enum class UIWindowType : int32_t { WindowNormal = 0, WindowTop = 1, WindowModel = 2, WindowLow = 3 };

enum class ModalType : int32_t {
  NormalType = 0,            // a dimming mask
  TransparentType = 1,       // a nearly invisible mask that only blocks touches
  NormalHaveClose = 2,       // a dimming mask that closes the window when tapped
  TransparentHaveClose = 3,  // a transparent mask that closes the window when tapped
  NoneType = 4,              // no mask
};

class UIWindow : public UIWindowBase {
 public:
  UIWindow();
  ~UIWindow() override;
  UIWindowBaseType BaseType() const override { return UIWindowBaseType::Window; }

  bool Create(UIManager* manager, engine::Node* root);
  // Asks the owning manager to close this window; safe from inside any of its own handlers.
  void Close();

  int32_t SortingOrder() const;
  void SetSortingOrder(int32_t order);
  void AllocWindowId();
  uint32_t WindowId() const { return m_windowId; }
  bool IgnoreStackTopShow() const { return m_ignoreStackTopShow; }
  engine::ui::Canvas* GetCanvas() const { return m_canvas.Get(); }
  // The mask node behind the content, or null.
  engine::Node* ModalMask() const { return m_modal.Get(); }

  virtual bool IsFullScreen() const { return false; }
  virtual bool NeedBlurCamera() const { return false; }
  virtual UIWindowType GetWindowType() const { return UIWindowType::WindowNormal; }
  virtual ModalType GetModalType() const;
  virtual bool IsSpecialAlphaUI() const { return false; }
  virtual bool NeedBlur() const { return false; }
  virtual bool IsSpecUI() const { return false; }
  virtual bool IsFixedUI() const { return false; }
  virtual bool IsCanClear() const { return true; }
  // A window laid over the others that the back key passes by, as tips and waiting spinners are.
  virtual bool IsOverlayUI() const { return false; }
  // For the back key on a fixed window: closes the part of it that stands on top, such as a notice panel, and
  // answers whether there was one.
  virtual bool CloseTopPart() { return false; }

  // Opens window T; `onOpened` gets it (null when it could not be made) once it is created. Skipped when this
  // window has gone by then.
  template <class T, class Self>
  void OpenWindow(void (Self::*onOpened)(T*));
  template <class T>
  void OpenWindow();

  static void ResetWindowIdsForTest() { m_nextWindowId = 0; }

 protected:
  bool m_ignoreStackTopShow = false;

 private:
  friend class UIManager;
  void OnFreed() override;
  void SetModalState(ModalType type);
  void SetBackgroundBlur(bool needBlur);
  void TranslateSprites();

  lumo::Ref<engine::ui::Canvas> m_canvas;
  lumo::Ref<engine::Node> m_modal;
  uint32_t m_windowId = 0;
  static inline uint32_t m_nextWindowId = 0;
};

// Adds the class-wide question whether window T is open.
template <class T>
class UIWindowTpl : public UIWindow {
 public:
  static bool HasInstance();
};

}  // namespace LumoGame
