/*
 * Fills the text component of its node from the boot text table, on waking and whenever the id is
 * set, and keeps the outcome of the last attempt.
 */
#include "GameLogic/framework/ui/text/UITextIDBinder.h"

#include "Engine/scene/Node.h"
#include "Engine/ui/Text.h"
#include "GameLogic/framework/boot/StartupTextConfigMgr.h"
#include "Support/Format.h"

namespace LumoGame {

void UITextIDBinder::Awake() { UpdateBindLabel(); }

TextIDBinderResultType UITextIDBinder::SetTextID(int32_t textId) {
  m_textID = textId;
  return UpdateBindLabel();
}

TextIDBinderResultType UITextIDBinder::UpdateBindLabel() {
  // The component is looked up once, so a node that had none then keeps answering NoLabel.
  if (!m_labelLooked) {
    m_labelLooked = true;
    m_labelBind = GetNode().GetComponent<engine::ui::Text>();
  }
  if (m_labelBind == nullptr) {
    m_result = TextIDBinderResultType::NoLabel;
  } else if (m_textID == 0) {
    // Id 0 means unbound: the label keeps the text it already shows.
    m_result = TextIDBinderResultType::Zero;
  } else if (auto text = BootTextConfigMgr::Instance().GetText(m_textID); text && !text->empty()) {
    m_labelBind->SetText(*text);
    m_result = TextIDBinderResultType::Succ;
  } else {
    m_labelBind->SetText(lumo::Format("id:{0}", m_textID));
    m_result = TextIDBinderResultType::NoID;
  }
  return m_result;
}

}  // namespace LumoGame
