/*
 * Lets the player pick a body type and a name, and sends both to LoginShareData to create the
 * role. A change of body type asks for a new random name and rebuilds the shown model; the name
 * comes back later as the UpdateRandomName event, and the model's parts through OnModelCreate. The
 * commit trims the text and goes out only when CheckRoleName accepts it. The selected body type is
 * the state that the name request, the model and the commit share.
 */
#include "GameLogic/framework/login/InputRoleNameUI.h"

#include <random>

#include "Engine/text/NameText.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/InputField.h"
#include "Engine/ui/Selectable.h"
#include "Engine/ui/Text.h"
#include "GameLogic/combat/battle/actor/ActorAnimator.h"
#include "GameLogic/combat/battle/actor/ActorDisplayCmpt.h"
#include "GameLogic/framework/config/ParamConfigMgr.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/events/ILoginUI.h"
#include "GameLogic/framework/login/LoginShareData.h"
#include "GameLogic/framework/login/MainLoginUI.h"
#include "GameLogic/framework/model/DataCenterSys.h"
#include "GameLogic/framework/platform/ZEventLogReport.h"
#include "GameLogic/framework/ui/UICommonCfg.h"
#include "GameLogic/framework/ui/UIManager.h"
#include "GameLogic/framework/ui/effect/UIEffectSortingLayer.h"
#include "GameLogic/framework/uimodel/UIActorModel.h"
#include "GameLogic/framework/uimodel/UIActorWidget.h"
#include "GameProto/res/FuncParamIds.h"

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
  // The component is added when the node has none, so OnSortingOrderChg can use the pointer
  // without a check.
  m_uiEfectSortingLayer = &Require("m_rectContainer/bkg/m_tfEffectBg").GetOrAddComponent<UIEffectSortingLayer>();
  OnClick("m_rectContainer/m_btnRandomName", &InputRoleNameUI::OnClickRandomNameBtn);
  OnClick("m_rectContainer/m_btnCommit", &InputRoleNameUI::OnClickCommitBtn);
  m_toggleMale->OnValueChanged().AddListener(Cb(&InputRoleNameUI::OnToggleMaleChange));
  m_toggleFemale->OnValueChanged().AddListener(Cb(&InputRoleNameUI::OnToggleFemaleChange));
  // Comes after the binds because it dereferences both nodes.
  MainLoginUI::FitNotchOffset(*m_goNotchTop, *m_rectContainer);
}

// The actor's listener is added only if the actor widget exists by now, so BindMemberProperty has
// to run first; otherwise no idle animation would be chosen when the model's parts arrive.
void InputRoleNameUI::RegisterEvent() {
  AddUIEvent(ILoginUI_Event::UpdateRandomName, &InputRoleNameUI::OnUpdateRandomName);
  if (m_mainActorModel != nullptr && m_mainActorModel->UIActor() != nullptr) {
    m_mainActorModel->UIActor()->Event().AddEventListener(
        static_cast<int32_t>(ActorEventType::ModelCreated),
        lumo::Callback<void(int32_t)>(this, &InputRoleNameUI::OnModelCreate), this);
  }
}

void InputRoleNameUI::OnSortingOrderChg() {
  m_uiEfectSortingLayer->ResetLayer();
  ShowModel();
}

// The toggle is set silently and its handler called by hand, so the first name request and the
// first model are made once, by this call and not by a toggle event.
void InputRoleNameUI::OnCreate() {
  m_toggleMale->SetIsOnWithoutNotify(true);
  OnToggleMaleChange(true);
  NewIdleIndex();
}

// Switching turns one toggle off and the other on. The off event is ignored, since the toggle
// turned on does the work; without the check both body types would be applied in turn.
void InputRoleNameUI::OnToggleMaleChange(bool isOn) {
  if (!isOn) return;
  m_selectBodyType = RoleBodyType::ROLE_BODY_MALE;
  // Once the reply arrives, this replaces a name the player has already typed.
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

void InputRoleNameUI::BindMemberProperty() {
  m_mainActorModel = CreateWidgetByType<UIActorWidget>(&m_rectMainActorModel->GetTransform(), true);
  // The model stands where the portrait would: the portrait is only the template's stand-in.
  if (m_mainActorModel != nullptr) m_rectMainModel->GetNode().SetActive(false);
}

void InputRoleNameUI::ShowModel() {
  if (m_mainActorModel == nullptr) return;
  const auto weapon = static_cast<uint32_t>(
      ParamConfigMgr::Instance().GetIntParam(static_cast<int32_t>(ResDef::FuncIdDef::DefaultWeaponID)));
  // The parts may be ready only later; OnModelCreate then sets the animation.
  m_mainActorModel->UpdatePlayerModel(static_cast<int32_t>(m_selectBodyType), 0, weapon);
  m_mainActorModel->SetSortingOrder(kModelSortingOrder);
}

// Once the body or the weapon is there, the body plays one of its four idle animations.
void InputRoleNameUI::OnModelCreate(int32_t modelType) {
  if (m_mainActorModel == nullptr || !m_mainActorModel->IsPlayerPartCreated(modelType)) return;
  UIActorModel* actor = m_mainActorModel->UIActor();
  m_mainActorModel->RedrawBody();
  NewIdleIndex();
  if (actor->Animator() != nullptr) actor->Animator()->SetInteger(AnimatorParamDefine::UIIdleIdx(), m_ranVal);
}

// Returns before a name is known. The field changes only when the server grants one and
// OnUpdateRandomName receives it; a refusal leaves the old text.
void InputRoleNameUI::OnClickRandomNameBtn() {
  ZEventLogReport::StartRandomRoleName(DataCenterSys::Instance().AccountUin());
  LoginShareData::Instance().ReqRandomName(static_cast<uint8_t>(m_selectBodyType));
}

void InputRoleNameUI::OnUpdateRandomName(const std::string& name) { m_inputName->SetText(name); }

// The name goes trimmed; one of blanks only is refused as empty.
void InputRoleNameUI::OnClickCommitBtn() {
  const std::string name(engine::names::Trim(m_inputName->GetText()));
  if (!CheckRoleName(name, true)) return;
  // The trimmed text is written back only after it passes, so a refused name stays as typed for
  // the player to correct. The same string is then shown and sent.
  m_inputName->SetTextWithoutNotify(name);
  LoginShareData::Instance().RequestCreate(static_cast<uint8_t>(m_selectBodyType), name);
}

void InputRoleNameUI::NewIdleIndex() {
  // Seeded once, at the first call, and shared by later ones. Both bounds are included, so the
  // index is 1, 2, 3 or 4.
  static std::minstd_rand random(std::random_device{}());
  m_ranVal = std::uniform_int_distribution<int32_t>(1, 4)(random);
}

bool InputRoleNameUI::CheckRoleName(const std::string& name, bool showTips) {
  using engine::names::NameFault;
  const uint32_t uin = DataCenterSys::Instance().AccountUin();
  ZEventLogReport::StartCheckRoleNameLegal(uin);
  int32_t maxLen = ParamConfigMgr::Instance().GetIntParam(static_cast<int32_t>(ResDef::FuncIdDef::RoleNameMaxLen));
  // A name of characters that no installed font has would show as boxes wherever it is seen.
  NameFault fault = engine::names::Check(name, maxLen);
  // The font is asked only about a name that passed the rule, so an earlier fault keeps its own
  // tip.
  if (fault == NameFault::kNone && !engine::ui::Text::DefaultFont()->Draws(name)) fault = NameFault::kNotAllowed;
  if (fault == NameFault::kNone) {
    ZEventLogReport::EndCheckRoleNameLegal(uin);
    return true;
  }
  // A fault other than empty or too long, the font's included, gets the forbidden tip. The end of
  // the check is reported only for an accepted name.
  if (showTips) {
    UIManager::ShowTipMsg(fault == NameFault::kEmpty     ? TextDefine::ID_TIPS_PLS_ENTER_NAME
                          : fault == NameFault::kTooLong ? TextDefine::ID_TIPS_EXCEED_MAX_ROLE_NAME_LEN
                                                         : TextDefine::ID_TIPS_CHANGE_NAME_FORBIDDEN);
  }
  return false;
}

// Two ASCII letters followed by two Chinese characters count 1 + 1 + 2 + 2 = 6.
int32_t InputRoleNameUI::GetStringLength(const std::string& text) { return engine::names::CountedLength(text); }

}  // namespace LumoGame
