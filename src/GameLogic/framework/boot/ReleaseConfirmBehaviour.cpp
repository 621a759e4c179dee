/*
 * Runs two start-up dialogs built from a node tree. Awake looks up the texts by path, labels the
 * buttons from the start-up text table and wires their clicks; ShowConfirm then fills in the
 * question and stores the callbacks, which the click handlers run. The two classes share the
 * lookup helpers but treat a click differently: ReleaseConfirmBehaviour hides its node before the
 * callback, while ReleaseConfirmBehaviourIos leaves its node as it is.
 */
#include "GameLogic/framework/boot/ReleaseConfirmBehaviour.h"

#include "Engine/scene/Node.h"
#include "Engine/ui/Selectable.h"
#include "Engine/ui/Text.h"
#include "GameLogic/framework/boot/StartupTextDefine.h"
#include "GameLogic/framework/boot/StartupUITextIDBinder.h"

namespace LumoGame {
using T = StartupTextDefine;

engine::ui::Text* FindText(engine::Node& root, std::string_view path) {
  engine::Node* node = root.Find(path);
  return node ? node->GetComponent<engine::ui::Text>() : nullptr;
}

// The text component is checked before the binder is added, so a node with nothing to fill gets no
// binder. The binder keeps the id, which lets it fill the label again later.
void SetStartupLabel(engine::Node& root, std::string_view path, uint32_t textId) {
  engine::Node* node = root.Find(path);
  if (node == nullptr || node->GetComponent<engine::ui::Text>() == nullptr) return;
  node->GetOrAddComponent<StartupUITextIDBinder>().SetLabel(static_cast<int32_t>(textId));
}

namespace {

// A path without a node or without a button is skipped silently, so a layout that lacks one still
// loads.
void OnButton(engine::Node& root, std::string_view path, engine::Component& owner, std::function<void()> click) {
  engine::Node* node = root.Find(path);
  auto* button = node ? node->GetComponent<engine::ui::Button>() : nullptr;
  if (button) button->OnClick().AddListener(lumo::Callback<void()>(&owner, std::move(click)));
}

}  // namespace

void ReleaseConfirmBehaviour::Awake() {
  engine::Node& root = GetNode();
  m_titleText = lumo::Ref<engine::ui::Text>(FindText(root, "m_goTitle/m_textTitle"));
  m_contentText = lumo::Ref<engine::ui::Text>(FindText(root, "m_textContent"));
  m_goCancelBtn = lumo::Ref<engine::Node>(root.Find("GoButton/ButtonCancel"));
  SetStartupLabel(root, "GoButton/ButtonConfirm/Title", T::ID_STARTUP_CONFIRM_BUTTON);
  SetStartupLabel(root, "GoButton/ButtonCancel/Title", T::ID_STARTUP_CANCEL_BUTTON);
  SetStartupLabel(root, "m_goTitle/m_textTitle", T::ID_STARTUP_DIALOG_TITLE);
  OnButton(root, "GoButton/ButtonConfirm", *this, [this] { ConfirmOnClick(); });
  OnButton(root, "GoButton/ButtonCancel", *this, [this] { CancelOnClick(); });
}

// Both callbacks are replaced on every call, so an empty one also clears what the previous
// question left. With `showCancel` false the button is hidden, but `cancelAction` is still stored
// and a direct CancelOnClick would run it.
void ReleaseConfirmBehaviour::ShowConfirm(const std::string& content, bool showCancel, Action confirmAction,
                                          Action cancelAction) {
  GetNode().SetActive(true);
  if (m_contentText) m_contentText->SetText(content);
  if (m_goCancelBtn) m_goCancelBtn->SetActive(showCancel);
  m_confirmAction = std::move(confirmAction);
  m_cancelAction = std::move(cancelAction);
}

void ReleaseConfirmBehaviour::ConfirmOnClick() {
  // Hidden first: the callback may show the dialog again with a new question.
  GetNode().SetActive(false);
  // Runs a local copy: the callback may call ShowConfirm, which overwrites the member while the
  // function is still executing. An empty action is skipped, since calling it would throw.
  if (Action action = m_confirmAction) action();
}

void ReleaseConfirmBehaviour::CancelOnClick() {
  GetNode().SetActive(false);
  if (Action action = m_cancelAction) action();
}

bool ReleaseConfirmBehaviour::IsShown() const { return GetNode().ActiveSelf(); }

// Reads back from the label, as the dialog keeps no copy of its own; empty when the label was not
// found.
std::string ReleaseConfirmBehaviour::Content() const { return m_contentText ? m_contentText->GetText() : ""; }

void ReleaseConfirmBehaviourIos::Awake() {
  engine::Node& root = GetNode();
  m_titleText = lumo::Ref<engine::ui::Text>(FindText(root, "m_goTitle/m_textTitle"));
  m_contentText = lumo::Ref<engine::ui::Text>(FindText(root, "m_textContent"));
  SetStartupLabel(root, "GoButton/ButtonConfirm/Title", T::ID_STARTUP_CONFIRM_BUTTON);
  SetStartupLabel(root, "GoButton/ButtonHelp/Title", T::ID_STARTUP_HELP_BUTTON);
  SetStartupLabel(root, "m_goTitle/m_textTitle", T::ID_STARTUP_DIALOG_TITLE);
  OnButton(root, "GoButton/ButtonConfirm", *this, [this] { ConfirmOnClick(); });
  OnButton(root, "GoButton/ButtonHelp", *this, [this] { HelpOnClick(); });
}

void ReleaseConfirmBehaviourIos::ShowConfirm(const std::string& content, Action confirmAction, Action helpAction) {
  GetNode().SetActive(true);
  if (m_contentText) m_contentText->SetText(content);
  m_confirmAction = std::move(confirmAction);
  m_helpAction = std::move(helpAction);
}

// The node is not hidden here, so each further press runs the stored action again.
void ReleaseConfirmBehaviourIos::ConfirmOnClick() {
  if (Action action = m_confirmAction) action();
}

void ReleaseConfirmBehaviourIos::HelpOnClick() {
  if (Action action = m_helpAction) action();
}

}  // namespace LumoGame
