/*
 * Shows a rules text in a scroll view and tells other interfaces when it opens and closes. The
 * Init methods for fixed rules only choose a text id and pass the resolved text to InitContent,
 * which sets it and fits the height. OnCreate and OnDestroy are a pair: what the first announces
 * or hides, the second ends or shows again.
 */
#include "GameLogic/framework/commonui/CommonRuleUI.h"
#include "GameLogic/framework/ui/effect/UIEffectSortingLayer.h"

#include "Engine/scene/World.h"
#include "Engine/ui/RectTransform.h"
#include "Engine/ui/Text.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/events/ICustomBossUI.h"
#include "GameLogic/framework/events/IXiangYangUI.h"

namespace LumoGame {

using ResDef::TextDefine;

void CommonRuleUI::ScriptGenerator() {
  OnClick("m_btnClose", &CommonRuleUI::Close);
  Bind(m_textContent, "ScrollView/Viewport/Content/m_textContent");
}

void CommonRuleUI::OnCreate() {
  if (auto* xiangYang = GameEvent::Get<IXiangYangUI>()) xiangYang->OnXiangYangRuleUIShow();
  // The boss model is hidden while the rules are open; OnDestroy must bring it back.
  if (auto* boss = GameEvent::Get<ICustomBossUI>()) boss->IsCustomBossModelDisplay(false);
  engine::Node& sunshine = engine::World::Current().CreateNode("sunshineEffect", transform());
  auto& rect = engine::ui::RectTransform::Of(sunshine);
  // Both anchors are the same point, the parent's top left corner, so the effect sits 320 right of
  // it and 569 below it whatever the parent's size.
  rect.SetAnchors({0, 1}, {0, 1});
  rect.SetAnchoredPosition({320, -569});
  sunshine.GetTransform().SetLocalScale({1, 1, 1});
  sunshine.AddComponent<UIEffectSortingLayer>().SetSortOrder(1);
}

void CommonRuleUI::OnDestroy() {
  if (auto* xiangYang = GameEvent::Get<IXiangYangUI>()) xiangYang->OnXiangYangRuleUIClose();
  if (auto* boss = GameEvent::Get<ICustomBossUI>()) boss->IsCustomBossModelDisplay(true);
}

void CommonRuleUI::InitContent(const std::string& content) {
  m_textContent->SetText(content);
  auto* rect = m_textContent->GetNode().GetComponent<engine::ui::RectTransform>();
  if (rect != nullptr) {
    // The height has to be measured after SetText, since it depends on the new text; without this
    // a long text would keep the rectangle height of the previous one.
    rect->SetSizeWithCurrentAnchors(engine::ui::Axis::Vertical, m_textContent->PreferredHeight());
  }
}

void CommonRuleUI::InitXiangYangRule() { InitContent(G::R(TextDefine::ID_LABEL_XY_RULE_CONTENT)); }
void CommonRuleUI::InitWorldBossRule() { InitContent(G::R(TextDefine::ID_LABEL_WORLD_BOSS_RULE_TIP)); }
void CommonRuleUI::InitExperienceHell() { InitContent(G::R(TextDefine::LabelId21180091)); }
void CommonRuleUI::InitMysticalGrotto() { InitContent(G::R(TextDefine::LabelId21180143)); }
void CommonRuleUI::InitGreatAdventureRule() { InitContent(G::R(TextDefine::ID_LABEL_GREAT_ADVENTURE_RULE)); }
void CommonRuleUI::InitThreeDayActRule() { InitContent(G::R(TextDefine::ID_LABEL_THREEDAY_RULE)); }
void CommonRuleUI::InitWuGuanRule() { InitContent(G::R(TextDefine::ID_LABEL_WUGUAN_RULE)); }
void CommonRuleUI::InitXianDaoRule() { InitContent(G::R(TextDefine::ID_LABEL_XDXD_WANFA_TIPS)); }
void CommonRuleUI::InitGodTreeRule() { InitContent(G::R(TextDefine::ID_LABEL_GODTREE_WANFA_TIPS)); }

}  // namespace LumoGame
