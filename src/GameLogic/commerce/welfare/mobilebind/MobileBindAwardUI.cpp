/*
 * Runs the two phone-binding windows and the controller that opens them on events. The reward
 * window draws from MobileBindAwardDataMgr and switches its buttons whenever new bind data
 * arrives. The bind window sends the number and code to ZZavLib and gets the answer back through
 * SDKCallback::IphoneSuccessAction. The send cool-down lives in the data manager, so closing and
 * reopening the bind window does not reset it.
 */
#include "GameLogic/commerce/welfare/mobilebind/MobileBindAwardUI.h"

#include "Engine/scene/Node.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/InputField.h"
#include "Engine/ui/Text.h"
#include "GameBase/json/ZJson.h"
#include "GameBase/json/ZJsonData.h"
#include "GameLogic/commerce/welfare/mobilebind/MobileBindAwardDataMgr.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/core/ZLogger.h"
#include "GameLogic/framework/events/IMobileBindAwardUI.h"
#include "GameLogic/framework/model/DataCenterSys.h"
#include "GameLogic/framework/platform/SDKCallback.h"
#include "GameLogic/framework/platform/ZZavLib.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/framework/session/WorldDirMgr.h"
#include "GameLogic/framework/ui/UIManager.h"
#include "GameLogic/framework/ui/sprite/UISpriteHelper.h"
#include "GameLogic/framework/ui/widget/reward/RewardItemEx.h"
#include "GameProto/res/TextDefine.h"

namespace LumoGame {

using ResDef::TextDefine;

namespace {

MobileBindAwardDataMgr& BindData() { return MobileBindAwardDataMgr::Instance(); }

}  // namespace

// ---- reward window

void MobileBindAwardUI::ScriptGenerator() {
  Bind(m_textRuleContent, "m_rectContainer/bg/m_textRuleContent");
  Bind(m_tfRewardRoot, "m_rectContainer/bg/ScrollView/Viewport/m_tfRewardRoot");
  Bind(m_itemReward, "m_rectContainer/bg/ScrollView/Viewport/m_tfRewardRoot/m_itemReward");
  // The template stays hidden; RefreshReward passes it to FillList to make the visible icons.
  m_itemReward->SetActive(false);
  Bind(m_btnReceiveAll, "m_rectContainer/m_btnReceiveAll");
  // Same path as the line before: the node is for showing and hiding, the image for graying.
  Bind(m_imgReceiveAll, "m_rectContainer/m_btnReceiveAll");
  Bind(m_btnMobileBind, "m_rectContainer/m_btnMobileBind");
  OnClick("m_rectContainer/m_btnClose", &MobileBindAwardUI::Close);
  OnClick("m_rectContainer/m_btnReceiveAll", &MobileBindAwardUI::OnClickReceiveAllBtn);
  OnClick("m_rectContainer/m_btnMobileBind", &MobileBindAwardUI::OnClickMobileBindBtn);
}

void MobileBindAwardUI::RegisterEvent() {
  // Only the buttons follow a data push. The rewards and the rule text are filled once, in
  // OnCreate.
  AddUIEvent(IMobileBindAwardUI_Event::UpdateMobileBindData, &MobileBindAwardUI::RefreshBtnNode);
}

void MobileBindAwardUI::OnCreate() {
  RefreshReward();
  RefreshBtnNode();
  // The report goes out on opening the window, and only while the dot is up, so later openings
  // send nothing once the server has cleared it.
  if (BindData().IsShowRedDot) MobileBindAwardNetMgr::Instance().CSMobileBindClickReq();
  if (BindData().HasCfg()) m_textRuleContent->SetText(BindData().MobileBindCfg.Desc);
}

void MobileBindAwardUI::RefreshReward() {
  // Without a configuration the window still opens, with no reward icons and with the rule text as
  // the layout has it.
  if (!BindData().HasCfg()) return;
  // A reference, not a copy, so the addresses passed to InitItem point into the manager's
  // configuration and not into a local that ends with this method.
  const auto& awards = BindData().MobileBindCfg.Award.AwardItem;
  FillList(m_rewardItems, awards.size(), &m_tfRewardRoot->GetTransform(), m_itemReward,
           [&](RewardItemEx& icon, size_t i) {
             icon.InitItem(&awards[i], false);
             icon.SetDefalutCB(awards[i]);
           });
}

// BindTime decides which button shows: 0 gives the bind button, any other value the claim button.
// After binding, the claim button is gray only once the reward has been received.
void MobileBindAwardUI::RefreshBtnNode() {
  const bool bound = BindData().BindTime != 0;
  m_btnMobileBind->SetActive(!bound);
  m_btnReceiveAll->SetActive(bound);
  UISpriteHelper::SetGray(*m_imgReceiveAll, !bound || BindData().IsReceivedReward);
}

bool MobileBindAwardUI::BindShown() const { return m_btnMobileBind->ActiveSelf(); }
bool MobileBindAwardUI::ReceiveShown() const { return m_btnReceiveAll->ActiveSelf(); }

// The server refuses a claim that is not allowed; the gray button still asks.
void MobileBindAwardUI::OnClickReceiveAllBtn() { MobileBindAwardNetMgr::Instance().CSMobileBindAwardReq(); }

// Goes through the event, so the controller below opens the bind window and this one needs no
// direct link to it.
void MobileBindAwardUI::OnClickMobileBindBtn() { GameEvent::Get<IMobileBindAwardUI>()->OnShowMobileBindUI(); }

// ---- bind window

void MobileBindUI::ScriptGenerator() {
  Bind(m_inputMobileNumber, "goBg/Image/m_inputMobileNumber");
  Bind(m_inputVerificationCode, "goBg/Image/m_inputVerificationCode");
  Bind(m_textSendCodeTip, "goBg/Image/m_btnSendCode/m_textSendCodeTip");
  OnClick("goBg/Image/m_btnSendCode", &MobileBindUI::OnClickSendCodeBtn);
  OnClick("goBg/m_btnClose", &MobileBindUI::Close);
  OnClick("goBg/m_btnConfirm", &MobileBindUI::OnClickConfirmBtn);
}

void MobileBindUI::RegisterEvent() {
  AddUIEvent(IMobileBindAwardUI_Event::UpdateCountDown, &MobileBindUI::RefreshSendCodeTip);
}

void MobileBindUI::OnCreate() {
  // The cool-down may still be running from an earlier opening. Reading it here shows the right
  // label at once instead of at the next tick.
  RefreshSendCodeTip(BindData().RecoverTime);
  // The callback is bound to this window, so OnDestroy has to remove the very same pair of object
  // and method; otherwise the platform's answer could reach a destroyed window.
  SDKCallback::IphoneSuccessAction.Add({this, &MobileBindUI::BindPhoneRes});
}

void MobileBindUI::OnDestroy() { SDKCallback::IphoneSuccessAction.Remove({this, &MobileBindUI::BindPhoneRes}); }

void MobileBindUI::SetInputs(const std::string& mobile, const std::string& code) {
  m_inputMobileNumber->SetText(mobile);
  m_inputVerificationCode->SetText(code);
}

const std::string& MobileBindUI::SendCodeTip() const { return m_textSendCodeTip->GetText(); }

// Serves both the event and direct calls. 60 gives the waiting text with 60 in it; 0 or less gives
// the text that offers to send a code.
void MobileBindUI::RefreshSendCodeTip(int32_t seconds) {
  m_textSendCodeTip->SetText(seconds < 1 ? G::R(TextDefine::ID_LABEL_MOBILE_BIND_GET_VERIFICATION_CODE)
                                         : G::R(TextDefine::ID_LABEL_MOBILE_BIND_WAIT_COUNTDOWN, seconds));
}

void MobileBindUI::OnClickSendCodeBtn() {
  auto& data = BindData();
  // Tested before the number, so during the cool-down the wait tip appears even when the field is
  // empty.
  if (data.IsRecovering) {
    UIManager::ShowTipMsg(TextDefine::ID_LABEL_MOBILE_BIND_WAIT_TIP);
    return;
  }
  const std::string& mobile = m_inputMobileNumber->GetText();
  if (mobile.empty()) {
    UIManager::ShowTipMsg(TextDefine::ID_LABEL_MOBILE_BIND_INPUT_MOBILE_NUMBER);
    return;
  }
  ZZavLib::SendCode(mobile);
  // RecoverTime must be set before StartTimer, which does not set it itself. The label shows 60
  // right away and the first tick brings it to 59. The cool-down starts with the request, without
  // waiting for a result.
  data.RecoverTime = MobileBindAwardDataMgr::kSendCodeCoolDown;
  RefreshSendCodeTip(data.RecoverTime);
  data.StartTimer();
}

void MobileBindUI::OnClickConfirmBtn() {
  const std::string& code = m_inputVerificationCode->GetText();
  const std::string& mobile = m_inputMobileNumber->GetText();
  // The code is checked first, so with both fields empty the player is asked for the code.
  if (code.empty()) {
    UIManager::ShowTipMsg(TextDefine::ID_LABEL_MOBILE_BIND_INPUT_CODE);
    return;
  }
  if (mobile.empty()) {
    UIManager::ShowTipMsg(TextDefine::ID_LABEL_MOBILE_BIND_INPUT_MOBILE_NUMBER);
    return;
  }
  const PlayerData* player = CurPlayerData();
  auto& center = DataCenterSys::Instance();
  // Ends without a message when there is no player, no configuration or no account: the call below
  // needs the role id, the configured Url and the account number.
  if (player == nullptr || !BindData().HasCfg() || center.AccountUin() == 0) return;
  ZZavLib::BindPhone(mobile, code, std::to_string(center.DirMgr().SelectWorldId()), std::to_string(player->roleid),
                     BindData().MobileBindCfg.Url, std::to_string(center.AccountUin()));
}

// The platform's answer: "ret" 0 closes the window, anything else shows its "info".
void MobileBindUI::BindPhoneRes(const std::string& text) {
  auto json = ZJson::Deserialize(text);
  if (!json) {
    ZLogger::Warning("parse json failed: {0}", text);
    return;
  }
  // An answer without "ret" is ignored and leaves the window open.
  if (!json->ContainsKey("ret")) return;
  // Success just closes the window. The reward window's buttons change when the server pushes new
  // bind data, not here.
  if (json->GetIntDataByKey("ret") == 0) {
    Close();
    return;
  }
  // With {"ret": 5, "info": "x"} the tip shows x and the window stays open for another try;
  // without "info" nothing is shown.
  if (auto info = json->GetStringDataByKey("info")) UIManager::ShowTipMsg(*info);
}

// ---- controller

void MobileBindAwardUIController::RegUIMessage() {
  // Both windows are opened from here, so callers raise an event and need not know the window
  // classes.
  AddEventListener(IMobileBindAwardUI_Event::OnShowMobileBindAwardUI, this,
                   [] { UISys::Mgr().ShowWindowAsync<MobileBindAwardUI>(); });
  AddEventListener(IMobileBindAwardUI_Event::OnShowMobileBindUI, this,
                   [] { UISys::Mgr().ShowWindowAsync<MobileBindUI>(); });
}

}  // namespace LumoGame
