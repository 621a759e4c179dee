/*
 * Declares the reward window, the bind window and the controller that ties them to events. Neither
 * window stores the bind state or the countdown: they redraw from the shared data manager and its
 * events. The bind window also listens to the platform from OnCreate until OnDestroy.
 */
#pragma once

// The phone-binding reward window, with the bind button before the binding and the claim button after it, and the
// bind window that takes the number and the code and hands them to the platform.

#include <string>
#include <vector>

#include "GameLogic/framework/ui/UISys.h"
#include "GameLogic/framework/ui/UIWindow.h"

namespace engine::ui {
class Image;
class InputField;
class Text;
}  // namespace engine::ui

namespace LumoGame {

class RewardItemEx;

class MobileBindAwardUI : public UIWindow {
 public:
  static constexpr const char* kName = "MobileBindAwardUI";

  // Sends the claim whether or not the button is gray.
  void OnClickReceiveAllBtn();
  void OnClickMobileBindBtn();
  // Reads the button's own active flag, so it tells what RefreshBtnNode last set, not the current
  // bind data.
  bool BindShown() const;
  bool ReceiveShown() const;
  const std::vector<RewardItemEx*>& Rewards() const { return m_rewardItems; }

 protected:
  void ScriptGenerator() override;
  void RegisterEvent() override;
  void OnCreate() override;
  ModalType GetModalType() const override { return ModalType::NormalHaveClose; }

 private:
  void RefreshReward();
  void RefreshBtnNode();

  engine::ui::Text* m_textRuleContent = nullptr;
  engine::Node* m_tfRewardRoot = nullptr;
  engine::Node* m_itemReward = nullptr;
  engine::Node* m_btnReceiveAll = nullptr;
  // Sits on the same node as m_btnReceiveAll and is used to gray it.
  engine::ui::Image* m_imgReceiveAll = nullptr;
  engine::Node* m_btnMobileBind = nullptr;
  std::vector<RewardItemEx*> m_rewardItems;
};

class MobileBindUI : public UIWindow {
 public:
  static constexpr const char* kName = "MobileBindUI";

  void OnClickSendCodeBtn();
  void OnClickConfirmBtn();
  // Expects JSON text; text that cannot be parsed is logged and otherwise ignored.
  void BindPhoneRes(const std::string& text);
  void SetInputs(const std::string& mobile, const std::string& code);
  const std::string& SendCodeTip() const;

 protected:
  void ScriptGenerator() override;
  void RegisterEvent() override;
  void OnCreate() override;
  void OnDestroy() override;
  ModalType GetModalType() const override { return ModalType::NormalHaveClose; }

 private:
  // A value below 1 means that a code can be requested again.
  void RefreshSendCodeTip(int32_t seconds);

  engine::ui::InputField* m_inputMobileNumber = nullptr;
  engine::ui::InputField* m_inputVerificationCode = nullptr;
  engine::ui::Text* m_textSendCodeTip = nullptr;
};

class MobileBindAwardUIController : public IUiController, public lumo::Tracked {
 public:
  void RegUIMessage() override;
};

}  // namespace LumoGame
