#pragma once

// The logic system of the UI: it makes the window manager at start, drives it each frame and holds the UI
// controllers, one per feature, that open and close windows when events of their UI interface arrive.

#include <memory>
#include <typeindex>
#include <vector>

#include "GameLogic/framework/core/ILogicSys.h"
#include "GameLogic/framework/ui/UIManager.h"

namespace LumoGame {

// A feature's UI controller: subscribes the handlers that open, refresh and close its windows.
class IUiController {
 public:
  virtual ~IUiController() = default;
  virtual void RegUIMessage() = 0;
};

class UISys : public BaseLogicSys<UISys> {
 public:
  static inline int32_t ScreenWidth = 0;
  static inline int32_t ScreenHeight = 0;
  static inline float DesignSceneScale = 0;

  static UIManager& Mgr() { return *Instance().m_mgr; }
  static bool HasMgr() { return Instance().m_mgr != nullptr; }
  static int32_t MiniGameScreenOffset() { return Instance().m_miniGameScreenOffset; }

  bool OnInit() override;
  void OnUpdate() override;
  void OnLateUpdate() override;
  void OnRoleLogout() override;
  void OnDestroy() override;

  template <class T>
  void AddController() {
    if (!AddControllerOnce(std::type_index(typeid(T)), lumo::TypeName<T>())) {
      return;
    }
    m_listController.push_back(std::make_unique<T>());
    m_listController.back()->RegUIMessage();
  }
  const std::vector<std::unique_ptr<IUiController>>& Controllers() const { return m_listController; }
  void UpdateWXMuneButtonInfo();
  // A world position seen by `worldCamera`, as the point of the UI at the canvas's depth; the position itself
  // when the UI has no camera.
  static engine::Vec3 ConvertToUISpace(const engine::Vec3& worldPos, const engine::Camera& worldCamera);
  // The same for a position of the battle, seen by the battle's camera (the skill editor runs on it too); the
  // position itself while no battle camera is there.
  static engine::Vec3 ConvertToUISpace(const engine::Vec3& worldPos);

 private:
  bool AddControllerOnce(std::type_index type, const std::string& name);
  void RegistAllController();

  std::unique_ptr<UIManager> m_mgr;
  std::vector<std::unique_ptr<IUiController>> m_listController;
  std::vector<std::type_index> m_controllerTypes;
  int32_t m_miniGameScreenOffset = 100;
};

template <class T>
bool UIWindowTpl<T>::HasInstance() {
  return UISys::HasMgr() && UISys::Mgr().GetWindow<T>() != nullptr;
}

}  // namespace LumoGame
