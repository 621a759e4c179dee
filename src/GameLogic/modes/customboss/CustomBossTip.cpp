#include "GameLogic/modes/customboss/CustomBossTip.h"

#include "Engine/scene/Node.h"
#include "Engine/tween/Tween.h"
#include "Engine/ui/Text.h"

namespace LumoGame {

void CustomBossTip::ScriptGenerator() { Bind(m_textTip, "m_textTip"); }

void CustomBossTip::Init() {
  StopScrolling();
  m_index = 0;
  m_msgQueue.clear();
}

void CustomBossTip::OnDestroy() { Init(); }

void CustomBossTip::StopScrolling() {
  if (m_cortScrolling) CoroutineMgr::Instance().StopCoroutine(*m_cortScrolling);
  m_cortScrolling.reset();
  m_isScrolling = false;
  if (m_textTip != nullptr) engine::Tween::Cancel(m_textTip->GetNode());
}

void CustomBossTip::AddMessage(const std::string& msg) {
  m_msgQueue.push_back(msg);
  if (m_isScrolling) return;
  m_isScrolling = true;
  m_cortScrolling =
      CoroutineMgr::Instance().StartGlobalCoroutine("CustomBossTip", Scrolling(lumo::Ref<CustomBossTip>(this)));
}

void CustomBossTip::SetText(const std::string& msg) {
  StopScrolling();
  m_textTip->SetText(msg);
  engine::Node& node = m_textTip->GetNode();
  const engine::Vec3 at = node.GetTransform().LocalPosition();
  node.GetTransform().SetLocalPosition({0, at.y, at.z});
}

engine::Task CustomBossTip::Scrolling(lumo::Ref<CustomBossTip> tip) {
  while (tip && tip->m_index < tip->m_msgQueue.size()) {
    engine::ui::Text& text = *tip->m_textTip;
    text.SetText(tip->m_msgQueue[tip->m_index]);
    engine::Transform& transform = text.GetNode().GetTransform();
    const engine::Vec3 at = transform.LocalPosition();
    transform.SetLocalPosition({kBeginX, at.y, at.z});
    const float seconds = ScrollSeconds(text.PreferredWidth());
    engine::Tween::MoveLocalX(text.GetNode(), kLeftX, seconds);
    co_await engine::WaitSeconds(seconds);
    if (!tip) co_return;
    tip->m_index = tip->m_msgQueue.empty() ? 0 : (tip->m_index + 1) % tip->m_msgQueue.size();
  }
  if (tip) tip->m_isScrolling = false;
}

}  // namespace LumoGame
