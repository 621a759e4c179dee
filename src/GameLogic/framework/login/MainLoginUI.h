#pragma once

// The first window: logo and background, the offered world, the start button, the account and notice panels and
// the privacy agreement.

#include "GameLogic/framework/ui/UIWindow.h"

namespace engine::ui {
class Image;
class InputField;
class Toggle;
}  // namespace engine::ui

namespace LumoGame {

class NotifyWidget;
struct AssetVerInfo;

// The typed account of builds without a platform login.
class AccountLoginWidget : public UIWindowWidget {
 public:
  // The longest account name the form takes, in characters.
  static constexpr int kAccountNameMaxLen = 32;

  // Logs in with the form's name, trimmed, and password; an empty one is refused with its tip.
  void OnClickLogin();

 protected:
  void ScriptGenerator() override;
  void RegisterEvent() override;
  void OnCreate() override;

 private:
  void Hide() { Show(false); }

  engine::ui::InputField* m_user = nullptr;
  engine::ui::InputField* m_pwd = nullptr;
};

class MainLoginUI : public UIWindow {
 public:
  static constexpr const char* kName = "MainLoginUI";

  ModalType GetModalType() const override { return ModalType::NoneType; }
  bool IsFixedUI() const override { return true; }
  // The back key closes the notice panel, then the account form.
  bool CloseTopPart() override;

  void ShowAuthUI();
  void OnClickStartBtn();
  void OnAutoLogin();
  bool AgreedUserPrivacy() const { return m_agreedUserPrivcy; }
  // The player's music setting (element 1 of the system settings): above 0 is on.
  static bool IsMusicOn(const std::vector<int32_t>& settingParams);

 protected:
  void ScriptGenerator() override;
  void BindMemberProperty() override;
  void RegisterEvent() override;
  void OnCreate() override;
  void OnVisible() override;
  void OnDestroy() override;

 private:
  void RefreshSrvInfo();
  void ShowStartupTextures();
  static void StartGrayVersion(const AssetVerInfo& version, bool up);
  void OnDirLoadSuccess();
  void OnAuthFailed();
  void OnAuthLogout();
  void ShowNotifyUI(const std::string& reply);
  void ShowUserPrivacyUI(const std::string& title, const std::string& content);
  void SetAgreeUserPrivacy(bool agree);
  void OnToggleUserPrivacy(bool on);
  void OnClickSelectSrv();
  void OnClickSwitchAccountBtn();
  void OnClickNotify();
  void OnClickAgeTips();
  void OnClickFacebook();
  void WXCreateUserInfoButton();
  void OnAuthorizeUserInfo(bool isSucceed, bool isFirst);
  void OnClickUserAgreement() { OpenPrivacy("user"); }
  void OnClickPrivacyPolicy() { OpenPrivacy("yinsi"); }
  void OpenPrivacy(const std::string& openType);
  void StartAuth();
  void EnterOfferedWorld();
  void ShowUpdateConfirm(const AssetVerInfo& version, bool up);
  bool NeedsAgreement() const;
  void FitNotchOffset();

 public:
  // Moves the container below the notch (or the mini-game host's menu bar), as the login windows do.
  static void FitNotchOffset(engine::Node& notchTop, engine::Node& container);

 private:
  void ShowBottomText();
  void CreateBgEffect();

  bool m_agreedUserPrivcy = false;
  GameTimerPtr m_autoLoginTimer;
  AccountLoginWidget* m_accountLogin = nullptr;
  NotifyWidget* m_notifyWidget = nullptr;
  engine::ui::Image* m_imgBg = nullptr;
  engine::Node* m_tfLoadingEffRw = nullptr;
  engine::Node* m_tfLoadingEffBg = nullptr;
  // Hidden once a packaged or downloaded background replaces the drawn one.
  std::vector<engine::Node*> m_bgEffectList;
  UIEffectGo* m_goLoagingEffBg = nullptr;
  engine::ui::Image* m_imgLogo = nullptr;
  engine::Node* m_rectContainer = nullptr;
  engine::Node* m_btnSelectSrv = nullptr;
  engine::ui::Text* m_textSrvName = nullptr;
  engine::ui::Image* m_imgSrvState = nullptr;
  engine::ui::Text* m_textSrvState = nullptr;
  engine::ui::Text* m_textVersion = nullptr;
  engine::Node* m_btnSwitchAccount = nullptr;
  engine::Node* m_btnAgeTips = nullptr;
  engine::Node* m_btnFacebook = nullptr;
  engine::ui::Text* m_textBottom = nullptr;
  engine::ui::Toggle* m_toggleUserPrivacy = nullptr;
  engine::Node* m_goNotchTop = nullptr;
};

}  // namespace LumoGame
