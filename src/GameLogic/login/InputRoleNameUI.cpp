/*
 * Lets a new player choose a body type and a name and asks the server side to create the role.
 * Choosing a body type requests a random name for it and swaps the portrait; the name comes back
 * later through the UpdateRandomName event and fills the input field. Committing checks the
 * field's text locally first and sends it with the selected body type only if it passes.
 */
#include "GameLogic/login/InputRoleNameUI.h"

#include <random>

#include "Engine/ui/Image.h"
#include "Engine/ui/InputField.h"
#include "Engine/ui/Selectable.h"
#include "GameLogic/config/ParamConfigMgr.h"
#include "GameLogic/config/TextConfigMgr.h"
#include "GameLogic/events/ILoginUI.h"
#include "GameLogic/login/LoginShareData.h"
#include "GameLogic/login/MainLoginUI.h"
#include "GameLogic/ui/UICommonCfg.h"
#include "GameLogic/ui/UIManager.h"
#include "GameProto/res/FuncParamIds.h"
#include "Support/Utf8.h"

namespace LumoGame {

using ResDef::TextDefine;

void InputRoleNameUI::ScriptGenerator() {
  Bind(m_rectContainer, "m_rectContainer");
  Bind(m_goModelNode, "m_rectContainer/m_goModelNode");
  Bind(m_rectMainModel, "m_rectContainer/m_goModelNode/m_rectMainModel");
  Bind(m_rectMainActorModel, "m_rectContainer/m_goModelNode/m_rectMainActorModel");
  Bind(m_toggleMale, "m_rectContainer/m_groupBodyType/m_toggleMale");
  Bind(m_toggleFemale, "m_rectContainer/m_groupBodyType/m_toggleFemale");
  Bind(m_inputName, "m_rectContainer/m_inputName");
  Bind(m_goNotchTop, "m_goNotchTop");
  OnClick("m_rectContainer/m_btnRandomName", &InputRoleNameUI::OnClickRandomNameBtn);
  OnClick("m_rectContainer/m_btnCommit", &InputRoleNameUI::OnClickCommitBtn);
  m_toggleMale->OnValueChanged().AddListener(Cb(&InputRoleNameUI::OnToggleMaleChange));
  m_toggleFemale->OnValueChanged().AddListener(Cb(&InputRoleNameUI::OnToggleFemaleChange));
  MainLoginUI::FitNotchOffset(*m_goNotchTop, *m_rectContainer);
}

void InputRoleNameUI::RegisterEvent() {
  AddUIEvent(ILoginUI_Event::UpdateRandomName, &InputRoleNameUI::OnUpdateRandomName);
  // TODO(model): the model's ModelCreated actor event -> OnModelCreate (refresh the main model, UIIdleIdx).
}

void InputRoleNameUI::OnCreate() {
  // Set without notifying, then the handler is called by hand, so the opening name request and
  // portrait happen once and do not depend on whether the toggle was already on.
  m_toggleMale->SetIsOnWithoutNotify(true);
  OnToggleMaleChange(true);
  NewIdleIndex();
}

void InputRoleNameUI::OnToggleMaleChange(bool isOn) {
  // A toggle also reports being switched off; only the one switched on may set the body type and
  // request a name.
  if (!isOn) return;
  m_selectBodyType = RoleBodyType::ROLE_BODY_MALE;
  OnClickRandomNameBtn();
  ShowModel();
  NewIdleIndex();
}

void InputRoleNameUI::OnToggleFemaleChange(bool isOn) {
  if (!isOn) return;
  m_selectBodyType = RoleBodyType::ROLE_BODY_FEMALE;
  OnClickRandomNameBtn();
  ShowModel();
}

void InputRoleNameUI::ShowModel() {
  // TODO(model): UIActorWidget.UpdatePlayerModel with the body type and weapon parameter DefaultWeaponID, sorting
  // order 5. Until the role's model exists, its portrait stands in.
  if (m_rectMainModel == nullptr) return;
  // Any type other than female gets the male portrait.
  bool female = m_selectBodyType == RoleBodyType::ROLE_BODY_FEMALE;
  UICommonCfg::SetSprite(*m_rectMainModel, female ? "login/hero_female" : "login/hero_male");
}

void InputRoleNameUI::OnClickRandomNameBtn() {
  // TODO(analytics): the random-name step.
  LoginShareData::Instance().ReqRandomName(static_cast<uint8_t>(m_selectBodyType));
}

// Replaces whatever the field holds, including a name typed while the request was under way.
void InputRoleNameUI::OnUpdateRandomName(const std::string& name) { m_inputName->SetText(name); }

void InputRoleNameUI::OnClickCommitBtn() {
  if (!CheckRoleName(m_inputName->GetText(), true)) return;
  LoginShareData::Instance().RequestCreate(static_cast<uint8_t>(m_selectBodyType), m_inputName->GetText());
}

void InputRoleNameUI::NewIdleIndex() {
  // Static, so it is seeded once and its sequence carries on across windows.
  static std::minstd_rand random(std::random_device{}());
  // Both ends are included: 1, 2, 3 or 4.
  m_ranVal = std::uniform_int_distribution<int32_t>(1, 4)(random);
}

// Refuses an empty name and one wider than the configured maximum; showTips only decides whether
// the reason is displayed.
bool InputRoleNameUI::CheckRoleName(const std::string& name, bool showTips) {
  if (name.empty()) {
    if (showTips) UIManager::ShowTipMsg(TextDefine::ID_TIPS_PLS_ENTER_NAME);
    return false;
  }
  int32_t maxLen = ParamConfigMgr::Instance().GetIntParam(static_cast<int32_t>(ResDef::FuncIdDef::RoleNameMaxLen));
  // A name exactly at the limit passes: with a limit of 12, twelve Latin letters or six Chinese
  // characters fit.
  if (GetStringLength(name) > maxLen) {
    if (showTips) UIManager::ShowTipMsg(TextDefine::ID_TIPS_EXCEED_MAX_ROLE_NAME_LEN);
    return false;
  }
  return true;
}

// Measures display width rather than bytes or characters: ASCII counts 1, and everything else, as
// well as the question mark, counts 2. "Bob" gives 3, "Bob?" gives 5.
int32_t InputRoleNameUI::GetStringLength(const std::string& text) {
  int32_t length = 0;
  // Decoded to code points first, since counting UTF-8 bytes would charge a Chinese character
  // several times.
  for (char32_t c : lumo::utf8::ToUtf32(text)) {
    length += (c < 0x80 && c != U'?') ? 1 : 2;
  }
  return length;
}

}  // namespace LumoGame
