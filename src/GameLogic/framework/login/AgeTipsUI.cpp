/*
 * Wires the close button and fills the scroll view with the configured age advice when the
 * window's controls are bound.
 */
#include "GameLogic/framework/login/AgeTipsUI.h"

#include "Engine/ui/Text.h"
#include "GameLogic/framework/config/TextConfigMgr.h"

namespace LumoGame {

void AgeTipsUI::ScriptGenerator() {
  OnClick("m_btnClose", &AgeTipsUI::Close);
  engine::ui::Text* content = nullptr;
  Bind(content, "ContentScrollView/Viewport/m_textContent");
  content->SetText(G::R(ResDef::TextDefine::ID_TIPS_AGE_APPROPRIATE_CONTENT));
}

}  // namespace LumoGame
