#pragma once

// The developer console: an input line, the texts that commands and the server answer, a history that the
// up-arrow key walks, and two lists of quick-command buttons.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "GameLogic/framework/console/GmTexts.h"
#include "GameLogic/framework/ui/UIWindow.h"
#include "GameProto/CSPkg.h"

namespace engine::ui {
class InputField;
class Text;
}  // namespace engine::ui

namespace LumoGame {

// One quick-command button: its label's text id (what the button is found by), its label, a command text (possibly
// empty) and what a click does with that text.
struct QuickGmButton {
  GmText m_textId{};
  std::string m_name;
  std::string m_gmText;
  std::function<void(const std::string&)> m_action;

  void Action() const {
    if (m_action) m_action(m_gmText);
  }
};

class GMPanel : public UIWindow {
 public:
  static constexpr const char* kName = "GMPanel";

  // The console's line rule; the item pickers use it too.
  static void ExcuteGM(const std::string& line);
  void ShowText(const std::string& text);
  void CloseGM();

  // The quick buttons as listed, left then right.
  const std::vector<QuickGmButton>& LeftButtons() const { return m_listRmdGmLeft; }
  const std::vector<QuickGmButton>& RightButtons() const { return m_listRmdGmRight; }

  // The switched labels: each reads what a tap does next.
  static std::string LogLabel();
  static std::string IgnoreLearnSkillLabel();
  static std::string BattleGmLabel();

  // The node name of a quick button's copy, so that a button is found by its label's text id.
  static std::string ButtonName(GmText textId);

 protected:
  void ScriptGenerator() override;
  void OnCreate() override;
  void OnVisible() override;
  void OnUpdate() override;
  void OnDestroy() override;

 private:
  void OnEndEditor(const std::string& text);
  void ProcessInput();
  void HandleGmRes(int32_t result, net::CSPkg* msg);
  void OnClose() { CloseGM(); }

  void FillLeftList();
  void FillRightList();
  void CreateQuickButton();
  std::vector<engine::ui::Text*> CreateButtons(const std::string& listPath, const std::vector<QuickGmButton>& buttons);
  void UpdateLogLevel();
  void RefreshLabels();

  static void AddPetGM();
  static void AddASkillGM();
  static void AddHorseGM();
  static void RmdGmAction_AddAllMoney();
  void RmdGmAction_CloseLog();
  static void ExcuteNoDeathGm() {}
  void IgnoreLearnSkill();
  static void SetTimeNextDay();
  static void SkillGuide();
  static void UnlockAllChapterGM();
  void RunAndClose(const std::string& line);

  engine::ui::InputField* m_input = nullptr;
  engine::ui::Text* m_labelResult = nullptr;
  engine::Node* m_closeBtn = nullptr;
  engine::ui::Text* m_openLogLabel = nullptr;
  engine::ui::Text* m_openIgnoreLabel = nullptr;
  engine::ui::Text* m_openBattleGMLabel = nullptr;
  int32_t m_gmCommendindex = 0;
  std::vector<QuickGmButton> m_listRmdGmLeft;
  std::vector<QuickGmButton> m_listRmdGmRight;
};

}  // namespace LumoGame
