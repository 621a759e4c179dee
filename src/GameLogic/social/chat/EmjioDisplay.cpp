/*
 * Floats a battle emoji over its actor's health bar and takes it away again after a configured
 * time. HandEmjio looks up the emoji's row, makes the display on first need, fills in the text and
 * restarts the countdown, which UpdateTime runs down on a loop timer until it hides the display.
 * LateUpdate meanwhile moves the display after the actor. The displays hang under one shared root,
 * whose lifetime follows a count: CreateDisplay raises it and OnDestroy lowers it.
 */
#include "GameLogic/social/chat/EmjioDisplay.h"

#include "Engine/ui/RectTransform.h"
#include "GameLogic/combat/battle/actor/ActorBattleHooks.h"
#include "GameLogic/combat/battle/actor/ActorDisplayCmpt.h"
#include "GameLogic/combat/battle/actor/GameActor.h"
#include "GameLogic/combat/battle/actor/HpBar.h"
#include "GameLogic/framework/config/ParamConfigMgr.h"
#include "GameLogic/framework/ui/UIRes.h"
#include "GameLogic/framework/ui/text/RichTextItem.h"
#include "GameLogic/social/chat/ChatConfigMgr.h"
#include "GameProto/res/FuncParamIds.h"

namespace LumoGame {

namespace {

lumo::Ref<engine::ui::RectTransform> s_emojiRoot;
// The shared root goes with the last display, so that a battle leaves nothing behind.
int s_liveDisplays = 0;

// The display sits this far above the point over the health bar.
const engine::Vec3 kDisplayOffset(0, 3, 0);

engine::Node* AllocUnder(const std::string& templatePath, engine::Transform* parent) {
  engine::Node* node = UIRes::Alloc(templatePath, parent);
  if (node && parent && node->GetTransform().Parent() != parent) node->GetTransform().SetParent(parent, false);
  return node;
}

void ResetPlacement(engine::Node& node) {
  if (auto* rect = node.GetComponent<engine::ui::RectTransform>()) rect->SetAnchoredPosition({0, 0});
  node.GetTransform().SetLocalPosition(engine::Vec3(0));
  node.GetTransform().SetLocalScale(engine::Vec3(1));
}

}  // namespace

engine::ui::RectTransform* EmjioDisplay::EmojiRoot() {
  if (s_emojiRoot) return s_emojiRoot.Get();
  engine::Node* root = AllocUnder("UI/PlayerEmjioNode", ActorBattleHooks::UiRoot());
  if (root == nullptr) return nullptr;
  ResetPlacement(*root);
  s_emojiRoot = root->GetComponent<engine::ui::RectTransform>();
  return s_emojiRoot.Get();
}

void EmjioDisplay::Start() {
  m_inited = true;
  m_showTime = m_recoverTime =
      ParamConfigMgr::Instance().GetFloatParam(static_cast<int32_t>(ResDef::FuncIdDef::BattleEmjioShowTime));
  RequestLoopLateUpdate();
  UpdateDisPlay();
}

// Made with the first emoji, so that a battle without emojis makes no display objects.
void EmjioDisplay::CreateDisplay() {
  engine::ui::RectTransform* root = EmojiRoot();
  engine::Node* display = AllocUnder("UI/EmjioDisplay", root ? &root->GetNode().GetTransform() : nullptr);
  if (display == nullptr) return;
  ++s_liveDisplays;
  display->SetActive(false);
  ResetPlacement(*display);
  m_goPlayerEmjio = display;
  m_rectRoot = display->GetComponent<engine::ui::RectTransform>();
  if (engine::Transform* text = display->GetTransform().Find("m_richTextEmoji"))
    m_richTextEmoji = &text->GetNode().GetOrAddComponent<RichTextItem>();
}

void EmjioDisplay::HandEmjio(int32_t emojiId) {
  const ResDef::MultiplayerExpressionConfig* row = ChatConfigMgr::Instance().GetBattleEmoji(emojiId);
  if (row == nullptr) return;
  EmojiId = emojiId;
  if (!m_goPlayerEmjio) CreateDisplay();
  if (m_goPlayerEmjio) m_goPlayerEmjio->SetActive(true);
  if (m_richTextEmoji) m_richTextEmoji->UpdateLabel(row->FormatStr);
  // A new emoji during the countdown refills it but keeps the running timer, so the first tick may
  // come early: with a show time of 3, the emoji then stays between two and three seconds.
  m_recoverTime = m_showTime;
  if (GameTimer::IsNull(m_gameTimer)) StartTimer();
}

bool EmjioDisplay::IsShow() const { return m_inited && !GameTimer::IsNull(m_gameTimer) && m_recoverTime > 0; }

void EmjioDisplay::StartTimer() {
  GameTimerMgr::Instance().CreateLoopTimer(m_gameTimer, "EmjioDisplay", 1,
                                           lumo::Callback<void()>(this, [this] { UpdateTime(); }));
}

void EmjioDisplay::StopTimer() { GameTimerMgr::Instance().DestroyTimer(m_gameTimer); }

// With a show time of 3 the ticks leave 2, 1 and 0, and the third hides the display; 2.5 leaves
// 1.5, 0.5 and -0.5, which is set to 0. A tick after OnDestroy finds m_inited false and just stops
// the timer.
void EmjioDisplay::UpdateTime() {
  if (m_inited) {
    m_recoverTime -= 1;
    if (m_recoverTime > 0) return;
    m_recoverTime = 0;
    if (m_goPlayerEmjio) m_goPlayerEmjio->SetActive(false);
  }
  StopTimer();
}

void EmjioDisplay::UpdateDisPlay() {
  GameActor* actor = OwnActor();
  if (GameActor::IsNull(actor) || actor->Display() == nullptr || !m_goPlayerEmjio) return;
  engine::Vec3 head = actor->Position();
  // Height runs along z in the battle world, so the bar's height is added before the conversion to
  // UI space, while kDisplayOffset is added after it, in UI units.
  head.z += actor->Display()->GetHpBarHeight();
  PlaceOnUi(*m_goPlayerEmjio, BattleWorldToUI(head) + kDisplayOffset);
}

void EmjioDisplay::OnDestroy() {
  // Read before the reference is cleared, because the count below may fall only for a display that
  // was made. With two displays, the first OnDestroy takes it from 2 to 1 and keeps the root; the
  // second reaches 0 and releases it.
  const bool hadDisplay = static_cast<bool>(m_goPlayerEmjio);
  if (m_goPlayerEmjio) UIRes::Release(*m_goPlayerEmjio);
  m_goPlayerEmjio = nullptr;
  if (hadDisplay && --s_liveDisplays == 0 && s_emojiRoot) {
    UIRes::Release(s_emojiRoot->GetNode());
    s_emojiRoot = nullptr;
  }
  m_richTextEmoji = nullptr;
  m_inited = false;
  m_recoverTime = 0;
}

}  // namespace LumoGame
