#pragma once

// Role creation: the body type, the character, a random or typed name, and the commit.

#include <cstdint>
#include <string>

#include "GameLogic/framework/ui/UIWindow.h"

namespace engine::ui {
class Toggle;
class InputField;
class Image;
}  // namespace engine::ui

namespace LumoGame {

class UIEffectSortingLayer;

class UIActorWidget;

enum class RoleBodyType : uint8_t { ROLE_BODY_NONE = 0, ROLE_BODY_MALE = 1, ROLE_BODY_FEMALE = 2 };

class InputRoleNameUI : public UIWindow {
 public:
  static constexpr const char* kName = "InputRoleNameUI";

  bool IsFixedUI() const override { return true; }

  // A name, trimmed, is refused by the rule the server keeps (`engine::names::Check`), with its tip when showTips:
  // empty; a character that does not show as itself, a mark on nothing or a name kept for the game's messages;
  // longer than `RoleNameMaxLen`.
  static bool CheckRoleName(const std::string& name, bool showTips);
  // Every non-ASCII character (a surrogate pair is one) counts 2, every other byte 1.
  static int32_t GetStringLength(const std::string& text);

  void ShowModel();
  RoleBodyType SelectBodyType() const { return m_selectBodyType; }
  UIActorWidget* MainActorModel() const { return m_mainActorModel; }

 protected:
  void ScriptGenerator() override;
  void BindMemberProperty() override;
  void RegisterEvent() override;
  void OnCreate() override;
  void OnSortingOrderChg() override;

 private:
  void OnToggleMaleChange(bool isOn);
  void OnToggleFemaleChange(bool isOn);
  void OnClickRandomNameBtn();
  void OnClickCommitBtn();
  void OnUpdateRandomName(const std::string& name);
  void NewIdleIndex();
  void OnModelCreate(int32_t modelType);

  static constexpr int32_t kModelSortingOrder = 5;

  RoleBodyType m_selectBodyType = RoleBodyType::ROLE_BODY_NONE;
  engine::Node* m_rectContainer = nullptr;
  engine::Node* m_goModelNode = nullptr;
  engine::ui::Image* m_rectMainModel = nullptr;
  engine::Node* m_rectMainActorModel = nullptr;
  UIActorWidget* m_mainActorModel = nullptr;
  engine::ui::Toggle* m_toggleMale = nullptr;
  engine::ui::Toggle* m_toggleFemale = nullptr;
  engine::ui::InputField* m_inputName = nullptr;
  engine::Node* m_goNotchTop = nullptr;
  // Keeps the background effect in the window's draw order.
  UIEffectSortingLayer* m_uiEfectSortingLayer = nullptr;
  int32_t m_ranVal = 1;
};

}  // namespace LumoGame
