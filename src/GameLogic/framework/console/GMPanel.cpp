/*
 * Turns typed lines and button taps into console commands and shows what comes back. Command text
 * goes through ExcuteGM, which hands lines starting with '$' to ClientGm and sends the others to
 * the server. Server replies arrive in HandleGmRes and local output through the ShowText callback
 * set in OnCreate, and both append to the same result label. The two button lists must be filled
 * before the buttons are cloned, because each click looks its entry up in the list by position.
 * Three labels follow switches kept in other singletons, so code that flips such a switch here
 * refreshes the labels afterwards.
 */
#include "GameLogic/framework/console/GMPanel.h"

#include <ctime>
#include <iomanip>
#include <sstream>

#include "Engine/input/Input.h"
#include "Engine/scene/World.h"
#include "Engine/ui/EventSystem.h"
#include "Engine/ui/InputField.h"
#include "Engine/ui/Selectable.h"
#include "Engine/ui/Text.h"
#include "GameLogic/combat/battle/core/BattleSys.h"
#include "GameLogic/framework/console/ClientGm.h"
#include "GameLogic/framework/console/GMPickerUI.h"
#include "GameLogic/framework/core/TimeUtil.h"
#include "GameLogic/framework/core/ZLogger.h"
#include "GameLogic/framework/player/ItemConfigMgr.h"
#include "GameLogic/framework/session/GameClient.h"
#include "GameLogic/framework/session/ProtoUtil.h"
#include "GameLogic/framework/ui/UISys.h"
#include "GameLogic/growth/costume/FashionNetMgr.h"
#include "GameLogic/homeroad/guide/GuideSys.h"
#include "GameLogic/martial/martialarts/WuXueConfigMgr.h"
#include "GameProto/net/Account.h"
#include "GameProto/res/Fashion.h"
#include "Support/Format.h"

namespace LumoGame {

namespace {

// OnCreate and OnDestroy both use this id, so the handler is removed under the command it was
// registered for.
constexpr int32_t kGmResCmd = net::CSGMRes::kCmd;
constexpr uint8_t kHorseFashionType = 98;
constexpr uint8_t kWuXueZhaoShi = 2;
constexpr int32_t kActiveByItem = 2;

// Every code outside 1 to 4 reads as NoError, 0 included, which is why HandleGmRes passes 2
// instead of 0 when a reply has no usable body.
const char* MsgResultName(int32_t result) {
  switch (result) {
    case 1:
      return "NetworkError";
    case 2:
      return "InternalError";
    case 3:
      return "MsgTimeOut";
    case 4:
      return "PingTimeOut";
    default:
      return "NoError";
  }
}

// Cuts spaces, tabs and line ends from both ends. For two spaces, "seetime" and a '\r', first is 2
// and last is 8, so 8 - 2 + 1 = 7 characters are kept.
std::string Trim(std::string_view text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  // Text made only of blanks ends here; substr would throw if it were given npos as its start.
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(" \t\r\n");
  return std::string(text.substr(first, last - first + 1));
}

// A button that only runs its own command text.
QuickGmButton Run(GmText label, std::string text) {
  // The click ignores everything but the stored text, which QuickGmButton::Action passes in as the
  // line.
  return {label, GmTextOf(label), std::move(text), [](const std::string& line) { GMPanel::ExcuteGM(line); }};
}

// The action ignores the text it is given, so the text here serves as a tag: CreateQuickButton
// finds the log and battle buttons by "log" and "ShowHideBattleGm".
QuickGmButton Do(GmText label, std::string text, std::function<void()> action) {
  return {label, GmTextOf(label), std::move(text), [action = std::move(action)](const std::string&) { action(); }};
}

}  // namespace

// ---- the line rule

void GMPanel::ExcuteGM(const std::string& line) {
  // front() on an empty string is undefined, so this check has to come before the prefix test.
  if (line.empty()) return;
  if (line.front() == '$') {
    // Drops the '$', so "$maxhp" arrives as "maxhp". The view points into the caller's string and
    // is valid only as long as that string lives.
    ClientGm::Instance().HandleClientGM(std::string_view(line).substr(1));
    return;
  }
  // No reply callback is passed with the request; CSGMRes messages reach the window through the
  // handler registered in OnCreate.
  GameClient::Instance().SendCSMsg(ProtoUtil::BuildCSMsg(net::CSGMReq{.input = line}));
}

// Appends rather than replaces, so the answers to several lines of one submission stay visible
// together. OnEndEditor empties the label before each new submission.
void GMPanel::ShowText(const std::string& text) { m_labelResult->SetText(m_labelResult->GetText() + "\r\n" + text); }

void GMPanel::CloseGM() { UISys::Mgr().CloseWindow<GMPanel>(); }

// ---- the window

void GMPanel::ScriptGenerator() {
  // OnCreate and OnVisible use m_input without a null check, so the bindings have to be made
  // before either runs.
  Bind(m_input, "center/InputText");
  Bind(m_labelResult, "center/Panel/TextDisplay");
  Bind(m_closeBtn, "center/BtnClose");
  OnClick("center/BtnClose", &GMPanel::OnClose);
}

void GMPanel::OnCreate() {
  m_input->OnEndEdit().AddListener(lumo::Callback<void(const std::string&)>(this, &GMPanel::OnEndEditor));
  // OnDestroy builds a delegate from the same object and method to undo this, so the two must be
  // changed together.
  GameClient::Instance().RegCmdHandle(kGmResCmd, CSMsgDelegate(this, &GMPanel::HandleGmRes));
  // Gives ClientGm its two ways back into this window: one to print text, one to close it. Command
  // handlers can then answer without knowing the panel.
  ClientGm::Instance().SetOutput(lumo::Callback<void(const std::string&)>(this, &GMPanel::ShowText),
                                 lumo::Callback<void()>(this, &GMPanel::CloseGM));
  CreateQuickButton();
}

void GMPanel::OnVisible() {
  engine::ui::EventSystem::Current().SetSelected(&m_input->GetNode());
  m_input->ActivateInputField();
}

void GMPanel::OnUpdate() { ProcessInput(); }

void GMPanel::OnDestroy() {
  // Without the removal, a reply arriving after the window is gone would be delivered to a
  // destroyed object.
  GameClient::Instance().RmvCmdHandle(kGmResCmd, CSMsgDelegate(this, &GMPanel::HandleGmRes));
}

void GMPanel::OnEndEditor(const std::string& edited) {
  // A copy: `edited` is the field's own text, which is cleared below.
  const std::string text = edited;
  // Ending an edit with nothing typed keeps the results on screen and adds nothing to the history.
  if (text.empty()) return;
  ClientGm& gm = ClientGm::Instance();
  // The whole submission becomes one history entry, even when it holds several lines.
  gm.AddCommend(text);
  // A new submission restarts the history walk of the up-arrow key.
  m_gmCommendindex = 0;
  m_input->SetTextWithoutNotify("");
  // Cleared once before the loop; clearing per line would wipe the output of the lines before it.
  m_labelResult->SetText("");
  // getline splits at '\n' only, so a pasted "\r\n" leaves a '\r' that Trim removes. Trimming also
  // matters for the prefix, since ExcuteGM tests just the first character: " $maxhp" would
  // otherwise go to the server. Blank lines are skipped.
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    std::string trimmed = Trim(line);
    if (!trimmed.empty()) ExcuteGM(trimmed);
  }
}

void GMPanel::ProcessInput() {
  // GetKeyDown reports the press and not the holding, so one press asks for one history entry.
  if (!engine::Input::GetKeyDown(engine::KeyCode::UpArrow)) return;
  std::string text;
  ClientGm::Instance().GetCommendByIndex(m_gmCommendindex, text);
  // When the history gives nothing back, whatever is already typed stays in the field.
  if (!text.empty()) m_input->SetTextWithoutNotify(text);
}

// Prints the server's text on success. A null message and a body of another type are both treated
// as a missing reply.
void GMPanel::HandleGmRes(int32_t result, net::CSPkg* msg) {
  const auto* res = msg != nullptr ? msg->Body.Get<net::CSGMRes>() : nullptr;
  if (result == 0 && res != nullptr) {
    ShowText(res->msg);
    return;
  }
  // Reached with result 0 only when the body is missing, and that case is shown as 2,
  // "InternalError"; a result of 3 is shown as "MsgTimeOut".
  ShowText(GmTextOf(GmText::SendFailed, MsgResultName(result == 0 ? 2 : result)));
}

// ---- quick buttons

std::string GMPanel::LogLabel() { return GmTextOf(ZLogger::IsCloseLog() ? GmText::LogOn : GmText::LogOff); }

std::string GMPanel::IgnoreLearnSkillLabel() {
  // While picks are being ignored the label offers to turn them on, otherwise to turn them off.
  return GmTextOf(BattleSys::Instance().IsIgnoreLearnSkill() ? GmText::SkillPicksOn : GmText::SkillPicksOff);
}

std::string GMPanel::BattleGmLabel() {
  return GmTextOf(ClientGm::Instance().HideBattleGm ? GmText::BattleGmShow : GmText::BattleGmHide);
}

// Uses the number of the text id and not the label, so a text id with value 12 gives "Button12"
// and the name stays the same when RefreshLabels rewrites the label.
std::string GMPanel::ButtonName(GmText textId) { return "Button" + std::to_string(static_cast<int32_t>(textId)); }

void GMPanel::FillLeftList() {
  // The switch labels given here are only starting texts; RefreshLabels replaces them from the
  // current state. The tag "log" and the id SkillPicksOff are lookup keys in CreateQuickButton and
  // must match there.
  m_listRmdGmLeft = {
      Do(GmText::AllPets, "", AddPetGM),
      Do(GmText::AllMoves, "", AddASkillGM),
      Do(GmText::AllMounts, "", AddHorseGM),
      Do(GmText::AllMoney, "addAllMoney", RmdGmAction_AddAllMoney),
      Run(GmText::ClearBag, "clearbag"),
      Do(GmText::LogOff, "log", [this] { RmdGmAction_CloseLog(); }),
      Do(GmText::AllItems, "addItem", [] { UISys::Mgr().ShowWindowAsync<GMGoodsUI>(); }),
      Do(GmText::AllEquipment, "", [] { UISys::Mgr().ShowWindowAsync<GMEquipUI>(); }),
      Do(GmText::NoDeath, "$nodeath 1", ExcuteNoDeathGm),
      Run(GmText::MaxHp, "$maxhp"),
      Do(GmText::AddMp, "", [this] { RunAndClose("$addmp"); }),
      // The role's experience, from the server: the battle word of the same name has no handler in the kernel.
      Do(GmText::AddExp, "", [this] { RunAndClose("addexp 10000"); }),
      Do(GmText::SkillPicksOff, "", [this] { IgnoreLearnSkill(); }),
  };
}

void GMPanel::FillRightList() {
  m_listRmdGmRight = {
      Run(GmText::SeeTime, "seetime"),
      Run(GmText::ResetTime, "settime"),
      Do(GmText::NextDay, "settimeNextDay", SetTimeNextDay),
      Run(GmText::NextHour, "nexthour"),
      Run(GmText::NotchScreen, "$DebugNScreen"),
      Run(GmText::MiniGameScreen, "$DebugWXScreen"),
      Do(GmText::SkipGuide, "", SkillGuide),
      Do(GmText::UnlockStages, "", UnlockAllChapterGM),
      Run(GmText::SeeAttr, "$seeattr"),
      Run(GmText::Smash, "$smash"),
      Run(GmText::TargetAttr, "$ShowBossAttr"),
      Run(GmText::QuickWin, "$quickopen"),
      Do(GmText::BattleGmSwitch, "ShowHideBattleGm",
         [this] {
           // The command flips ClientGm's HideBattleGm, which RefreshLabels reads, so it has to
           // run first.
           ExcuteGM("$ShowHideBattleGm");
           // Before closing: a closed console's labels are gone with it.
           RefreshLabels();
           CloseGM();
         }),
  };
}

void GMPanel::CreateQuickButton() {
  // Filled only while empty, so calling this again does not rebuild the entries that existing
  // buttons refer to.
  if (m_listRmdGmLeft.empty()) FillLeftList();
  if (m_listRmdGmRight.empty()) FillRightList();
  // The returned labels have the same length and order as the list, which is what lets left[i]
  // stand for m_listRmdGmLeft[i] below.
  std::vector<engine::ui::Text*> left = CreateButtons("center/LeftQuickList", m_listRmdGmLeft);
  std::vector<engine::ui::Text*> right = CreateButtons("center/RightQuickList", m_listRmdGmRight);
  for (size_t i = 0; i < m_listRmdGmLeft.size(); ++i) {
    if (m_listRmdGmLeft[i].m_gmText == "log") m_openLogLabel = left[i];
    if (m_listRmdGmLeft[i].m_textId == GmText::SkillPicksOff) m_openIgnoreLabel = left[i];
  }
  for (size_t i = 0; i < m_listRmdGmRight.size(); ++i) {
    if (m_listRmdGmRight[i].m_gmText == "ShowHideBattleGm") m_openBattleGMLabel = right[i];
  }
  // Runs after the lookups above, since refreshing the labels does nothing for pointers that are
  // still null.
  UpdateLogLevel();
  RefreshLabels();
}

// Copies the list's template child once per button; answers each button's label.
std::vector<engine::ui::Text*> GMPanel::CreateButtons(const std::string& listPath,
                                                      const std::vector<QuickGmButton>& buttons) {
  engine::Node& list = Require(listPath);
  engine::Node& proto = Require(listPath + "/ButtonTemp");
  std::vector<engine::ui::Text*> labels;
  for (size_t i = 0; i < buttons.size(); ++i) {
    engine::Node& copy = engine::World::Current().Clone(proto, &list.GetTransform());
    copy.SetName(ButtonName(buttons[i].m_textId));
    // Makes the copy visible even when the template itself is kept inactive.
    copy.SetActive(true);
    engine::Node* textNode = copy.Find("Text");
    auto* label = textNode != nullptr ? textNode->GetComponent<engine::ui::Text>() : nullptr;
    if (label != nullptr) label->SetText(buttons[i].m_name);
    // A missing label is stored as null rather than skipped, because skipping it would shift every
    // later label to the wrong button.
    labels.push_back(label);
    if (auto* button = copy.GetComponent<engine::ui::Button>()) {
      // The click keeps a pointer to the list and an index, not a copy of the entry. The argument
      // must therefore be a list that outlives the buttons, such as the two members, and its
      // entries must not be reordered.
      const std::vector<QuickGmButton>* owner = &buttons;
      OnClick(*button, lumo::Callback<void()>(this, [owner, i] { (*owner)[i].Action(); }));
    }
  }
  return labels;
}

void GMPanel::UpdateLogLevel() {
  ZLogger::UpdateLogLevel();
  RefreshLabels();
}

// Each pointer may still be null, either before CreateQuickButton has found it or because the copy
// has no text component.
void GMPanel::RefreshLabels() {
  if (m_openLogLabel) m_openLogLabel->SetText(LogLabel());
  if (m_openIgnoreLabel) m_openIgnoreLabel->SetText(IgnoreLearnSkillLabel());
  if (m_openBattleGMLabel) m_openBattleGMLabel->SetText(BattleGmLabel());
}

void GMPanel::RunAndClose(const std::string& line) {
  ExcuteGM(line);
  CloseGM();
}

void GMPanel::AddPetGM() { ExcuteGM("addbooty 999907"); }

void GMPanel::AddASkillGM() {
  for (const auto& [id, row] : WuXueConfigMgr::Instance().GetWuXueBaseCfg().Data()) {
    // Sends one line per matching row, so a row with WuXueID 1203 gives "addwuxue 1203".
    if (row->WuXueType == kWuXueZhaoShi) ExcuteGM(lumo::Format("addwuxue {0}", row->WuXueID));
  }
}

// Grants the activating item of every listed mount, then asks to activate each of them.
void GMPanel::AddHorseGM() {
  std::vector<uint32_t> mounts;
  for (const auto& [id, row] : ItemConfigMgr::Instance().GetDicFashionCfg()) {
    if (row->FashionType != kHorseFashionType || row->ShowType == 1) continue;
    // ConditionParam1 is used as an item id only for this kind of activation; mounts activated in
    // another way get no item but are still collected below.
    if (row->ActiveData.ActiveType == kActiveByItem) {
      ExcuteGM(lumo::Format("additem {0} 1", row->ActiveData.ConditionParam1));
    }
    mounts.push_back(row->FashionID);
  }
  // A second loop, so that every item grant is sent before the first activation request that
  // depends on one.
  for (uint32_t id : mounts) FashionNetMgr::Instance().ActiveFashionReq(static_cast<int32_t>(id));
}

void GMPanel::RmdGmAction_AddAllMoney() {
  for (const char* line :
       {"addcountrymoney 9999999", "addwarmerit 9999999", "addg 9999999", "addd 9999999", "addbinddiamond 9999999",
        "addpvpmoney 9999999", "addexploit 9999999", "addguildmoney 9999999", "addguildcontribute 9999999",
        "adddouqi 9999999", "addyin 9999999", "addbinddiamond 9999999", "addmoney 8 9999999", "addmoney 5 9999999"}) {
    // ExcuteGM does not split its text, so each currency needs a call of its own.
    ExcuteGM(line);
  }
}

void GMPanel::RmdGmAction_CloseLog() {
  ZLogger::SetIsCloseLog(!ZLogger::IsCloseLog());
  // Makes the logger take up the changed flag and then rewrites the button label, which depends on
  // it.
  UpdateLogLevel();
}

void GMPanel::IgnoreLearnSkill() {
  BattleSys& battle = BattleSys::Instance();
  battle.SetIsIgnoreLearnSkill(!battle.IsIgnoreLearnSkill());
  RefreshLabels();
}

void GMPanel::SetTimeNextDay() {
  // Starts from the server's clock, not the device's, and adds one day of 86400 seconds. At
  // 14:30:00 on the last day of a month this gives 14:30:00 on the first of the next, as
  // localtime_r does the rollover. The text is in the device's time zone.
  std::time_t next = static_cast<std::time_t>(TimeUtil::GetServerSeconds()) + 86400;
  std::tm local{};
  localtime_r(&next, &local);
  std::ostringstream text;
  text << "settime " << std::put_time(&local, "%Y-%m-%d %H:%M:%S");
  ExcuteGM(text.str());
}

void GMPanel::SkillGuide() {
  // A running battle is left before the guide is passed; outside a battle this step is skipped.
  if (BattleSys::Instance().IsInBattle()) BattleSys::Instance().LeaveBattle(true);
  GuideSys::Instance().PassGuide();
}

void GMPanel::UnlockAllChapterGM() { ExcuteGM("unlockalllevel"); }

}  // namespace LumoGame
