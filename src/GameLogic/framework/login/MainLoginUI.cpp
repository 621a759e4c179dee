/*
 * Runs the main login screen and the account form laid over it. The start button, and a timer set
 * when the window is created, lead to OnAutoLogin, which signs the account in if needed and
 * otherwise passes to EnterOfferedWorld. That method puts the selected world through a series of
 * checks before the login to the game starts, and one of them can send the client back to its
 * start-up scene to load another version. Events from the login system refresh the server line and
 * open the form, the notice or the privacy text. The screen shares the saved account, the
 * directory and the sign-in state with the other login code through singletons.
 */
#include "GameLogic/framework/login/MainLoginUI.h"

#include <charconv>
#include <chrono>

#include "Engine/text/NameText.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/InputField.h"
#include "Engine/ui/RectTransform.h"
#include "Engine/ui/Selectable.h"
#include "Engine/ui/Text.h"
#include "GameBase/json/ZJson.h"
#include "GameBase/json/ZJsonData.h"
#include "GameLogic/framework/boot/BaseConfigInfo.h"
#include "GameLogic/framework/boot/DIrevStartup.h"
#include "GameLogic/framework/commonui/ButtonTipTitleConfirmUIParam.h"
#include "GameLogic/framework/commonui/NotEnoughConfirmParam.h"
#include "GameLogic/framework/config/LocalizationManager.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/core/ClientSaveData.h"
#include "GameLogic/framework/core/ZavPlatform.h"
#include "GameLogic/framework/events/ICommUI.h"
#include "GameLogic/framework/events/IConfirmUI.h"
#include "GameLogic/framework/events/ILoginUI.h"
#include "GameLogic/framework/events/IShopUI.h"
#include "GameLogic/framework/foundation/audio/AudioSys.h"
#include "GameLogic/framework/foundation/audio/AudioTypes.h"
#include "GameLogic/framework/login/AgeTipsUI.h"
#include "GameLogic/framework/login/LoginSys.h"
#include "GameLogic/framework/login/NotifyWidget.h"
#include "GameLogic/framework/login/ServerSelectorUI.h"
#include "GameLogic/framework/login/UserPrivacyUI.h"
#include "GameLogic/framework/model/DataCenterSys.h"
#include "GameLogic/framework/platform/MiniGameLib.h"
#include "GameLogic/framework/platform/WebGLPrepare.h"
#include "GameLogic/framework/platform/ZEventLogReport.h"
#include "GameLogic/framework/platform/ZPlatform.h"
#include "GameLogic/framework/platform/ZSmallPackage.h"
#include "GameLogic/framework/platform/ZWebView.h"
#include "GameLogic/framework/platform/ZZavLib.h"
#include "GameLogic/framework/session/LoginSaveData.h"
#include "GameLogic/framework/ui/UICommonCfg.h"
#include "GameLogic/framework/ui/UIManager.h"
#include "GameLogic/framework/ui/UISys.h"
#include "GameLogic/framework/ui/effect/UIEffectHelper.h"
#include "ZavGameLib/resources/SceneLoader.h"

namespace LumoGame {

using ResDef::TextDefine;

namespace {

constexpr float kAutoLoginDelay = 0.2f;
constexpr uint32_t kBgEffectId = 1301;
constexpr int32_t kNotchOffset = 50;
constexpr size_t kMusicSetting = 1;
constexpr int32_t kLoginBgm = 1;
// The bottom notes of the official channels and of channel group 4; the partners' notes have no names and are
// addressed by number.
constexpr int32_t kAnnotationOfficial = 20080064;
constexpr int32_t kAnnotationArea4 = 20080065;
// Platform library messages of the switch-account button.
constexpr int kMsgSwitchAccountTwIndo = 13;
constexpr int kMsgSwitchAccountUs = 29;
constexpr int kMsgCustom = 1000;
// The async wait shown while the mini-game host signs the account in; the authentication reply removes it.
constexpr const char* kAccountWaitRecord = "account success";

// A text id given as decimal text; 0 when the text is not one.
int32_t ParseTextId(const std::string& text) {
  int32_t id = 0;
  // The whole text has to be a number that fits. "20080064" gives 20080064, while "20080064x"
  // stops before the end and gives 0, as do an empty text and a number too large for 32 bits.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), id);
  return error == std::errc() && end == text.data() + text.size() ? id : 0;
}

// The platform library shows its own agreement, or the channel asks for ours.
bool NeedsAgreementShown() { return ZZavLib::NeedShowUserPrivcy() || LoginSys::CheckNeedUserPrivacy(); }

DataCenterSys& DataCenter() { return DataCenterSys::Instance(); }

}  // namespace

// ---- AccountLoginWidget ----

void AccountLoginWidget::ScriptGenerator() {
  // Both fields are bound first, because the lines below dereference them.
  Bind(m_user, "m_inputUser");
  Bind(m_pwd, "m_inputPwd");
  OnClick("m_btnLogin", &AccountLoginWidget::OnClickLogin);
  OnClick("m_btnClose", &AccountLoginWidget::Hide);
  m_pwd->SetContentType(engine::ui::InputField::ContentType::Password);
  m_user->SetCharacterLimit(kAccountNameMaxLen);
  // Enter in either field logs in, as the button does.
  for (engine::ui::InputField* field : {m_user, m_pwd}) {
    // The submitted text is ignored: OnClickLogin reads both fields itself, so it does not matter
    // which one sent the event.
    field->OnSubmit().AddListener({this, [this](const std::string&) { OnClickLogin(); }});
  }
}

// A successful sign-in closes the form by whatever road it came. After a failure
// MainLoginUI::OnAuthFailed shows it on builds without the SDK.
void AccountLoginWidget::RegisterEvent() { AddUIEvent(ILoginUI_Event::OnAuthSuccess, &AccountLoginWidget::Hide); }

void AccountLoginWidget::OnCreate() {
  ZPlatform::OnGameAppLoaded();
  // Fills the form with the account saved by the last OnClickLogin. The password can come back
  // empty, and the player then has to type it.
  auto& quick = ClientSaveData::Instance().GetSaveData<QuickAuthSaveData>();
  m_user->SetTextWithoutNotify(quick.m_uuid);
  m_pwd->SetTextWithoutNotify(quick.Password());
}

void AccountLoginWidget::OnClickLogin() {
  // An empty field, or a name that the service refuses as not clean text (a control or format character, a line
  // break, bytes that are not UTF-8, a combining mark with no letter to sit on), is refused here: the service would
  // only answer it with a failure code. So is one with a character that no installed font has, which would show as
  // a box. A name of blanks is empty.
  const std::string user(engine::names::Trim(m_user->GetText()));
  // The name is tested after trimming but the password as typed, so a password of blanks passes.
  // When both are empty the tip asks for the name first.
  if (user.empty() || m_pwd->GetText().empty()) {
    UIManager::ShowTipMsg(user.empty() ? TextDefine::ID_TIPS_ENTER_ACCOUNT_NAME : TextDefine::ID_TIPS_ENTER_PASSWORD);
    return;
  }
  if (!engine::names::CharactersAllowed(user) || !engine::ui::Text::DefaultFont()->Draws(user)) {
    UIManager::ShowTipMsg(TextDefine::ID_TIPS_ACCOUNT_NAME_NOT_TEXT);
    return;
  }
  // Puts the trimmed name back in the field, so that the form shows exactly what is saved and
  // sent.
  m_user->SetTextWithoutNotify(user);
  auto& quick = ClientSaveData::Instance().GetSaveData<QuickAuthSaveData>();
  quick.m_uuid = user;
  quick.SetPassword(m_pwd->GetText());
  // Saved before the request goes out, so the account is kept whatever the answer is, and
  // StartAuth can send it again without the form.
  quick.Save();
  DataCenter().AuthMgr().RequestAuth(user, m_pwd->GetText());
}

// ---- MainLoginUI ----

void MainLoginUI::ScriptGenerator() {
  Bind(m_imgBg, "ImgBg/m_imgBg");
  Bind(m_tfLoadingEffRw, "ImgBg/m_tfLoadingEffRw");
  Bind(m_tfLoadingEffBg, "ImgBg/m_tfLoadingEffBg");
  Bind(m_imgLogo, "m_imgLogo");
  Bind(m_rectContainer, "m_rectContainer");
  Bind(m_btnSelectSrv, "m_rectContainer/m_btnSelectSrv");
  Bind(m_textSrvName, "m_textSrvName");
  Bind(m_imgSrvState, "m_imgSrvState");
  Bind(m_textSrvState, "m_textSrvState");
  Bind(m_textVersion, "m_rectContainer/textVersion/m_textVersion");
  Bind(m_btnSwitchAccount, "m_rectContainer/m_btnSwitchAccount");
  Bind(m_btnAgeTips, "m_rectContainer/m_btnAgeTips");
  Bind(m_btnFacebook, "m_rectContainer/m_btnFacebook");
  Bind(m_textBottom, "m_rectContainer/imgBottom/m_textBottom");
  Bind(m_toggleUserPrivacy, "m_rectContainer/userPrivcy/UsePrivcyNode/Toggle/m_toggleUserPrivacy");
  Bind(m_goNotchTop, "m_goNotchTop");
  OnClick("m_rectContainer/m_btnStart", &MainLoginUI::OnClickStartBtn);
  OnClick("m_rectContainer/m_btnSelectSrv", &MainLoginUI::OnClickSelectSrv);
  OnClick("m_rectContainer/m_btnSwitchAccount", &MainLoginUI::OnClickSwitchAccountBtn);
  OnClick("m_rectContainer/m_btnNotify", &MainLoginUI::OnClickNotify);
  OnClick("m_rectContainer/m_btnAgeTips", &MainLoginUI::OnClickAgeTips);
  OnClick("m_rectContainer/userPrivcy/UsePrivcyNode/TextYongHu/m_btnYonghu", &MainLoginUI::OnClickUserAgreement);
  OnClick("m_rectContainer/userPrivcy/UsePrivcyNode/TextYinsi/m_btnYinsi", &MainLoginUI::OnClickPrivacyPolicy);
  OnClick("m_rectContainer/m_btnFacebook", &MainLoginUI::OnClickFacebook);
  // Reacts to the player's own taps. Code that sets the toggle uses SetIsOnWithoutNotify and so
  // does not come through here.
  m_toggleUserPrivacy->OnValueChanged().AddListener(Cb(&MainLoginUI::OnToggleUserPrivacy));
}

void MainLoginUI::BindMemberProperty() {
  FitNotchOffset();
  ShowBottomText();
  // There is nothing to choose from until the directory is loaded: OnDirLoadSuccess shows the
  // button and OnAuthLogout hides it again.
  m_btnSelectSrv->SetActive(false);
  m_btnSwitchAccount->SetActive(ZZavLib::SupportSwitchAccount());
  // Both widgets have to exist before any event arrives, since the handlers ask them for Visible()
  // without a null check.
  m_accountLogin = CreateWidget<AccountLoginWidget>(&Require("m_itemSwitchActFrame"), false);
  m_notifyWidget = CreateWidget<NotifyWidget>(&Require("m_itemNotify"), false);
  engine::Node* privacy = Lookup("m_rectContainer/userPrivcy");
  if (privacy == nullptr) return;
  m_agreedUserPrivcy = LoginSys::Instance().IsAgreeUserPrivacy();
  if (NeedsAgreementShown()) {
    privacy->SetActive(true);
    // Set without notifying, because OnToggleUserPrivacy would report a click the player never
    // made and store the consent again.
    m_toggleUserPrivacy->SetIsOnWithoutNotify(m_agreedUserPrivcy);
  } else {
    // With no agreement to show, the player counts as having agreed on this screen. The stored
    // consent is left as it was.
    m_agreedUserPrivcy = true;
    m_toggleUserPrivacy->SetIsOnWithoutNotify(true);
    privacy->SetActive(false);
  }
}

void MainLoginUI::FitNotchOffset() { FitNotchOffset(*m_goNotchTop, *m_rectContainer); }

void MainLoginUI::FitNotchOffset(engine::Node& notchTop, engine::Node& container) {
  // The mini-game host's offset comes first, even if the device also reports a notch. An offset of
  // 0 means that no room is kept at the top.
  int32_t offset = MiniGameLib::IsMiniGame()      ? UISys::MiniGameScreenOffset()
                   : ZavPlatform::IsNotchScreen() ? kNotchOffset
                                                  : 0;
  // With an offset of 50 the bar becomes 50 high and the container's upper edge moves to -50,
  // which leaves that strip free. Without an offset the container goes to its anchored origin.
  auto& content = engine::ui::RectTransform::Of(container);
  if (offset > 0) {
    auto& notch = engine::ui::RectTransform::Of(notchTop);
    notch.SetSizeDelta({750, static_cast<float>(offset)});
    // The content fills the window across and begins below the bar; its sides stay where its anchors put them.
    content.SetOffsetMax({content.OffsetMax().x, static_cast<float>(-offset)});
  } else {
    content.SetAnchoredPosition({0, 0});
  }
  // Hidden in both cases; the room above the content comes from the container's own offset and
  // does not need the bar to be visible.
  notchTop.SetActive(false);
}

// The sources are tried in order of weight: the build's own id on mini-game and PC, then the SDK
// setting, then the channel group. The first group that matches wins, and an id still at 0 leaves
// the line empty.
void MainLoginUI::ShowBottomText() {
  int32_t textId = 0;
  if (MiniGameLib::IsMiniGame() || ZavPlatform::IsPcPlatform()) textId = BaseConfigInfo::AnnotationTextID;
  const std::string sdkTextId = ZZavLib::GetSdkCfg("AnnotationTextID");
  // A setting that is present replaces the build's id even when it is no number. With "abc" the id
  // becomes 0, and the channel group below decides again.
  if (!sdkTextId.empty()) textId = ParseTextId(sdkTextId);
  const std::string platform = BaseConfigInfo::PlatformName.value_or("");
  if (textId == 0 && PlatformNameDefine::IsPlatformArea1(platform)) textId = kAnnotationOfficial;
  if (textId == 0 && PlatformNameDefine::IsPlatformArea4(platform)) textId = kAnnotationArea4;
  m_textBottom->SetText(textId == 0 ? std::string() : TextConfigMgr::Instance().GetText(textId));
}

void MainLoginUI::RegisterEvent() {
  AddUIEvent(ILoginUI_Event::OnLoadDirSuccess, &MainLoginUI::OnDirLoadSuccess);
  AddUIEvent(ILoginUI_Event::OnCurrDirChanged, &MainLoginUI::RefreshSrvInfo);
  AddUIEvent(ILoginUI_Event::ShowNotifyUI, &MainLoginUI::ShowNotifyUI);
  AddUIEvent(ILoginUI_Event::OnAuthFailed, &MainLoginUI::OnAuthFailed);
  AddUIEvent(ILoginUI_Event::OnAuthLogout, &MainLoginUI::OnAuthLogout);
  AddUIEvent(ILoginUI_Event::ShowUserPrivacyUI, &MainLoginUI::ShowUserPrivacyUI);
  AddUIEvent(ILoginUI_Event::SetAgreeUserPrivacy, &MainLoginUI::SetAgreeUserPrivacy);
}

void MainLoginUI::OnCreate() {
  // Has to run before ShowStartupTextures, which hides the nodes that this call puts in
  // m_bgEffectList. The other way round the list would still be empty and the effects would stay
  // on.
  CreateBgEffect();
  // Fills the server line at once when a world is already selected; otherwise the call does
  // nothing and the directory events fill it later.
  RefreshSrvInfo();
  WXCreateUserInfoButton();
  // The automatic sign-in is only for a client that has not entered yet. When the window opens
  // again after that, the player has to press start.
  if (!GameClient::Instance().IsEntered()) {
    m_autoLoginTimer = AddTimer(kAutoLoginDelay, &MainLoginUI::OnAutoLogin);
  }
  std::string version = BaseConfigInfo::Version();
  m_textVersion->SetText(version.empty() ? "null" : version);
  ShowStartupTextures();
  if (LocalizationManager::Instance().NeedTranslate()) {
    if (engine::Node* bottom = Lookup("m_rectContainer/imgBottom")) bottom->SetActive(false);
  }
  m_btnAgeTips->SetActive(BaseConfigInfo::localAreaType != LocalAreaType::TW);
}

void MainLoginUI::OnVisible() {
  AudioMgr& audio = AudioSys::GameMgr();
  audio.PlayUiBgm(kLoginBgm);
  // The argument says whether to stop, hence the negation: true silences the music when the
  // player's setting is off.
  audio.StopOrStartAllBgm(!IsMusicOn(ClientSaveData::Instance().GetSaveData<SystemSaveData>().settingParams));
  audio.InitVolume();
}

bool MainLoginUI::IsMusicOn(const std::vector<int32_t>& settingParams) {
  // The size is tested first, so a saved list too short to hold the entry counts as music off. {0,
  // 1} is on, while {0, 0} and {1} are off.
  return settingParams.size() > kMusicSetting && settingParams[kMusicSetting] > 0;
}

void MainLoginUI::OnDestroy() {
  // A timer still waiting would call OnAutoLogin on a window that is gone.
  KillTimer(m_autoLoginTimer);
  ZWebView::CloseWebView();
  // A texture still on its way would be set on an image that goes away with this window, so both
  // requests are cancelled.
  UIReleaseTextureHelper::CancelSetTexture(m_imgLogo);
  UIReleaseTextureHelper::CancelSetTexture(m_imgBg);
}

// The drawn emblem and sky stand until a packaged or downloaded logo or background replaces them.
void MainLoginUI::ShowStartupTextures() {
  using Textures = UIReleaseTextureHelper;
  if (Textures::SetReleaseLogo(m_imgLogo, Textures::LOGO_TEXTURE_NAME, true)) m_imgLogo->GetNode().SetActive(true);
  // Without a replacement background the method ends here and the effects keep running; they are
  // switched off only when a picture takes their place.
  if (!Textures::SetReleaseLogo(m_imgBg, Textures::LOGIN_TEXTURE_NAME, false)) return;
  m_imgBg->GetNode().SetActive(true);
  for (engine::Node* effect : m_bgEffectList) effect->SetActive(false);
}

void MainLoginUI::CreateBgEffect() {
  // Filled before the early return below, so that ShowStartupTextures can hide both nodes even
  // when the effect could not be created.
  m_bgEffectList = {m_tfLoadingEffBg, m_tfLoadingEffRw};
  m_goLoagingEffBg = UIEffectHelper::CreateUIEffectGoById(kBgEffectId, &m_tfLoadingEffBg->GetTransform());
  if (m_goLoagingEffBg == nullptr) return;
  m_goLoagingEffBg->SetLocalPosition(engine::Vec3(0));
  m_goLoagingEffBg->SetLocalScale(engine::Vec3(1));
  AddUIEffect(m_goLoagingEffBg);
}

void MainLoginUI::RefreshSrvInfo() {
  const WorldInfo* world = DataCenter().DirMgr().GetWorldInfo(DataCenter().DirMgr().SelectWorldId());
  // With no world found, the name and state shown before stay as they are.
  if (world == nullptr) return;
  m_textSrvState->SetText(world->StateText());
  UICommonCfg::SetSprite(*m_imgSrvState, ServerSelectorUI::StateSprite(*world));
  m_textSrvName->SetText(world->name);
  // Only this region ties the button to the world: a world with ispingshen equal to 1 hides it.
  // Elsewhere its visibility is not touched here.
  if (BaseConfigInfo::localAreaType == LocalAreaType::TW) m_btnFacebook->SetActive(world->ispingshen != 1);
}

void MainLoginUI::OnDirLoadSuccess() {
  RefreshSrvInfo();
  m_btnSelectSrv->SetActive(true);
  // The mini-game of an SDK build enters by itself once, unless the directory says the account is a tester's.
  DataCenterSys& center = DataCenter();
  if (MiniGameLib::IsMiniGame() && ZavPlatform::IsSDKVersion() && !center.DirMgr().IsWhiteFlag &&
      center.IsNeedAutoLogin) {
    // Cleared before the start, so a later reload of the directory does not enter again. The entry
    // goes through the start button's handler and so asks for the agreement too; if that stops it,
    // the one automatic try is used up.
    center.IsNeedAutoLogin = false;
    OnClickStartBtn();
  }
}

void MainLoginUI::OnAuthFailed() {
  // SDK builds sign in through the platform library, so our own form stays closed there.
  if (!ZavPlatform::IsSDKVersion()) ShowAuthUI();
}

void MainLoginUI::OnAuthLogout() {
  m_btnSelectSrv->SetActive(false);
  // The form does not open over a notice that is being read. ShowNotifyUI keeps the same rule the
  // other way round.
  if (!ZavPlatform::IsSDKVersion() && !m_notifyWidget->Visible()) ShowAuthUI();
}

void MainLoginUI::ShowAuthUI() { m_accountLogin->Show(true); }

// Closes at most one part per call, the notice before the account form, and tells whether it
// closed one. False means that nothing lay over the main screen.
bool MainLoginUI::CloseTopPart() {
  if (m_notifyWidget->Visible()) {
    // Closed through its own button handler, so that whatever a tap on that button does happens
    // here as well.
    m_notifyWidget->OnClickKnowBtn();
    return true;
  }
  if (!m_accountLogin->Visible()) return false;
  m_accountLogin->Show(false);
  return true;
}

void MainLoginUI::ShowNotifyUI(const std::string& reply) {
  // A notice that arrives while the form is open is dropped, not kept for later.
  if (m_accountLogin->Visible()) return;
  m_notifyWidget->Show(true);
  m_notifyWidget->Init(reply);
}

void MainLoginUI::ShowUserPrivacyUI(const std::string& title, const std::string& content) {
  if (m_accountLogin->Visible() || m_notifyWidget->Visible()) return;
  // Title and content are copied into the callback, because the references may no longer be valid
  // when the window has loaded.
  UISys::Mgr().ShowWindowAsync<UserPrivacyUI>({this, [title, content](UserPrivacyUI* window) {
                                                 if (window != nullptr) window->Init(title, content);
                                               }});
}

void MainLoginUI::SetAgreeUserPrivacy(bool agree) {
  // Follows a consent decided elsewhere. The flag and the toggle change together, and no
  // notification goes back to LoginSys.
  m_agreedUserPrivcy = agree;
  m_toggleUserPrivacy->SetIsOnWithoutNotify(agree);
}

void MainLoginUI::OnToggleUserPrivacy(bool on) {
  m_agreedUserPrivcy = on;
  // Only giving consent is reported; taking it back is stored below without a report.
  if (on) ZEventLogReport::ClickUser();
  LoginSys::Instance().SetAgreeUserPrivacy(on);
}

void MainLoginUI::OnClickSelectSrv() { UISys::Mgr().ShowWindowAsync<ServerSelectorUI>(); }

// Without the SDK our own sign-out runs. With it the region picks the road: a library message for
// TW, INDO and US. Elsewhere a signed-in account, or the "guanwang" channel in any state, is
// logged out, and everyone else goes to the library's login.
void MainLoginUI::OnClickSwitchAccountBtn() {
  if (!ZavPlatform::IsSDKVersion()) {
    DataCenter().AuthMgr().OnPlatformLogout();
    return;
  }
  const LocalAreaType area = BaseConfigInfo::localAreaType;
  if (area == LocalAreaType::TW || area == LocalAreaType::INDO) {
    ZZavLib::DealMessage(kMsgSwitchAccountTwIndo, "");
  } else if (area == LocalAreaType::US) {
    ZZavLib::DealMessage(kMsgSwitchAccountUs, "");
  } else if (DataCenter().AuthMgr().IsAuthSuccess() || BaseConfigInfo::PlatformName.value_or("") == "guanwang") {
    ZZavLib::GameToPlatformLogout();
  } else {
    ZZavLib::Login();
  }
}

void MainLoginUI::OnClickNotify() {
  // Not even requested while the form is open, since ShowNotifyUI would drop the reply.
  if (!m_accountLogin->Visible()) LoginSys::Instance().LoadNotify();
}

void MainLoginUI::OnClickFacebook() {
  if (!ZavPlatform::IsSDKVersion()) return;
  ZJsonData data;
  data.AddDictData("CustomDataType", "FBJump");
  // An unset page id is sent as an empty text rather than stopping the message.
  data.AddDictData("CustomDataValue", BaseConfigInfo::SocialPageID.value_or(""));
  ZZavLib::DealMessage(kMsgCustom, ZJson::Serialize(data).value_or(""));
}

// The mini-game asks the host for the player's user information; refused on the first asking, the host's own
// authorisation button is laid over the start button.
void MainLoginUI::WXCreateUserInfoButton() {
  if (!MiniGameLib::IsMiniGame()) return;
  MiniGameLib::AuthorizeUserInfo({this, &MainLoginUI::OnAuthorizeUserInfo});
}

void MainLoginUI::OnAuthorizeUserInfo(bool isSucceed, bool isFirst) {
  // Only the first refusal goes on, so a player who has already refused does not get the host's
  // button again.
  if (isSucceed || !isFirst) return;
  engine::Node* start = Lookup("m_rectContainer/m_btnStart");
  if (start == nullptr) return;
  const engine::Rect rect = engine::ui::RectTransform::Of(*start).WorldRect();  // screen pixels, y up
  const engine::Vec2 centre = rect.Center();
  MiniGameLib::CreateUserInfoButton([](bool) {}, static_cast<int>(centre.x * 0.5f - rect.w * 0.5f),
                                    static_cast<int>(centre.y * 0.5f - rect.h * 0.5f), static_cast<int>(rect.w),
                                    static_cast<int>(rect.h), "zh_CN");
}

void MainLoginUI::OnClickAgeTips() { UISys::Mgr().ShowWindowAsync<AgeTipsUI>(); }

void MainLoginUI::OpenPrivacy(const std::string& openType) {
  // Asks in the same order as NeedsAgreementShown: the library's own view has priority, and our
  // texts are loaded only when the channel asks for them.
  if (ZZavLib::NeedShowUserPrivcy()) {
    ZZavLib::ShowUserPrivcyView(openType);
  } else if (LoginSys::CheckNeedUserPrivacy()) {
    LoginSys::Instance().LoadUserPrivacy(openType);
  }
}

bool MainLoginUI::NeedsAgreement() const { return NeedsAgreementShown(); }

void MainLoginUI::OnClickStartBtn() {
  AudioSys::GameMgr().PlayUISoundEffect(SysSoundLoginStartGame);
  // Both parts are needed: the flag alone must not hold up a build that has no agreement to show.
  if (NeedsAgreement() && !m_agreedUserPrivcy) {
    UIManager::ShowTipMsg(TextDefine::ID_TIPS_AGREE_USER_AND_PRIVACY_AGREEMENT);
    return;
  }
  ZEventLogReport::ClickEnterGame();
  OnAutoLogin();
}

void MainLoginUI::OnAutoLogin() {
  // A tap on start can come before the timer fires. Killing the timer here keeps a second sign-in
  // from following the first.
  KillTimer(m_autoLoginTimer);
  // One call either signs in or enters, never both. After asking for the sign-in the method
  // returns, and it takes another call, such as the next press of start, to go on to the world.
  if (!DataCenter().AuthMgr().IsAuthSuccess()) {
    if (MiniGameLib::IsMiniGame()) {
      GameEvent::Get<ICommUI>()->ShowAsyncWaitUITip(
          kAccountWaitRecord, TextConfigMgr::Instance().GetText(TextDefine::ID_LABEL_LOGIN_LOGINING_TIPS));
    }
    if (ZavPlatform::IsSDKVersion()) {
      ZZavLib::Login();
      ZEventLogReport::StartLoginSdk();
      return;
    }
    StartAuth();
    return;
  }
  EnterOfferedWorld();
}

// Without a secret service no password is kept; then the form waits for the player rather than sending an
// empty one that can only fail.
void MainLoginUI::StartAuth() {
  // With the form open, the start button logs in with what the form shows, as its own button does.
  if (m_accountLogin->Visible()) {
    // Goes through the form's handler, so the typed name and password get the same checks and are
    // saved in the same way.
    m_accountLogin->OnClickLogin();
    return;
  }
  auto& quick = ClientSaveData::Instance().GetSaveData<QuickAuthSaveData>();
  if (quick.m_uuid.empty() || quick.Password().empty()) {
    ShowAuthUI();
    return;
  }
  DataCenter().AuthMgr().RequestAuth(quick.m_uuid, quick.Password());
}

// The checks run in a fixed order, and the first that fails ends the attempt with its own message
// or window: the world exists, can be reached, fits the client's version, is running, and is not
// an old world new to this account. The login starts only after all of them.
void MainLoginUI::EnterOfferedWorld() {
  WorldDirMgr& dir = DataCenter().DirMgr();
  const WorldInfo* world = dir.GetWorldInfo(dir.SelectWorldId());
  if (world == nullptr) return;
  // The web edition's world is listed but cannot be reached from here: say so rather than try.
  if (world->IsOutOfReachHere()) {
    UIManager::ShowTipMsg(TextDefine::ID_TIPS_LOGIN_SVR_FAILED);
    return;
  }
  // A result with UPDATE_NONE lets the player go on. Only when there is no result at all is the
  // opposite case tested, where a client on a gray version may not enter other worlds and has to
  // go back down.
  if (const AssetVerInfo* gray = dir.CheckNeedGrayUpdate(world->id)) {
    if (gray->m_updateType != AssetUpdateType::UPDATE_NONE) {
      ShowUpdateConfirm(*gray, true);
      return;
    }
  } else if (dir.IsForbidEnterOtherWorld()) {
    ShowUpdateConfirm(dir.GetCurrGrayDownVerInfo(), false);
    return;
  }
  if (!world->Has(WorldState::Run)) {
    // Nothing is shown here; the reason is asked for through LoginSys, which also takes the reply.
    LoginSys::Instance().RequestServerStopReason(world->id);
    return;
  }
  auto now = std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch());
  // Asks only when the world has an opening time, that time has passed and the account has no
  // login record there. With an opening at 1000 and the clock at 2000, a new account is asked and
  // one with a record goes straight in; an opening time of 0 skips the question.
  if (world->uin_open_time != 0 && dir.GetAccoundSvrLoginInfo(world->id) == nullptr &&
      now.count() > static_cast<int64_t>(world->uin_open_time)) {
    ButtonTipTitleConfirmUIParam param;
    param.m_title = G::R(TextDefine::ID_LABEL_LOGIN_OLD_SVR_CONFIRM_TITLE);
    param.m_content = world->enter_svr_notice;
    param.m_btnNum = 2;
    param.SetButtonInfo(0, G::R(TextDefine::ID_LABEL_LOGIN_OLD_SVR_CONFIRM_TRUE_BTN), "", [] {
      WorldDirMgr& dirMgr = DataCenterSys::Instance().DirMgr();
      // Only changes the selection. The player still presses start, and the new world then passes
      // through all the checks above.
      if (const WorldInfo* newest = dirMgr.GetLastOpenWorldInfo()) dirMgr.SetSelectWorldId(newest->id);
    });
    // The second button has no action of its own, so the selected world stays as it is.
    param.SetButtonInfo(1, G::R(TextDefine::ID_LABEL_LOGIN_OLD_SVR_CONFIRM_FALSE_BTN), "", {});
    GameEvent::Get<IConfirmUI>()->ShowTipTitleConfirmUI(param);
    return;
  }
  DataCenter().StartLoginGame();
}

// The next start takes the staged version; the small package keeps its gray record only when going up to it.
void MainLoginUI::StartGrayVersion(const AssetVerInfo& version, bool up) {
  // Static fields, because they have to outlast the scene change that ShowUpdateConfirm starts
  // right after this call, when this window is gone.
  DIrevStartParamData::fromGrayUpdate = true;
  DIrevStartParamData::grayVerInfo = version;
  if (up) {
    ZSmallPackage::RecordSmallPkgGrayInfo(version.m_version.value_or(""), version.m_assetUrl.value_or(""));
  } else {
    // Going down, the record is removed so that it does not keep naming the version being left.
    ZSmallPackage::RemoveSmallPkgGrayInfo();
  }
}

// The parameter up picks the wording and what StartGrayVersion records; the update type decides
// whether there is a question at all.
void MainLoginUI::ShowUpdateConfirm(const AssetVerInfo& version, bool up) {
  switch (version.m_updateType) {
    case AssetUpdateType::UPDATE_ASSET:
    case AssetUpdateType::UPDATE_PROGRAME: {
      NotEnoughConfirmParam param;
      param.m_title = G::R(TextDefine::ID_LABEL_COMM_TIP);
      param.m_content =
          G::R(up ? TextDefine::ID_TIPS_GRAY_UPDATE_CONTENT : TextDefine::ID_TIPS_GRAY_UPDATE_OLD_CONTENT);
      param.BtnText = G::R(TextDefine::ID_LABEL_COMM_CONFIRM);
      std::string address = version.m_assetUrl.value_or("");
      // Everything is captured by value, since the player may answer long after this method has
      // returned. The window itself is not captured, so the callback can close all windows, this
      // one included.
      param.m_confirmCallback = [up, address, version] {
        // Comes before the scene is loaded, so that the start-up finds the chosen version already
        // set.
        StartGrayVersion(version, up);
        ZLogger::Log(ZLogLevel::INFO, "start gray {0} version: {1}", {std::string(up ? "up" : "down"), address});
        ZavGame::EngineSceneLoader::LoadScene(DIrevStartup::kSceneName, false);
        UISys::Mgr().CloseAllWindow(false);
      };
      GameEvent::Get<IShopUI>()->ShowNotEnoughConfirmUI(param);
      break;
    }
    // There is no version to move to, so the directory's error text is shown and the player stays
    // on the login screen.
    case AssetUpdateType::UPDATE_ERROR:
      UIManager::ShowTipMsg(version.m_err.value_or(""));
      break;
    // Any other type is only logged. On the way up EnterOfferedWorld has already let UPDATE_NONE
    // pass, so it does not get here from there.
    default:
      ZLogger::Warning("invalid update type: {0}", static_cast<int32_t>(version.m_updateType));
  }
}

}  // namespace LumoGame
