/*
 * The realm section redraws itself from RefineSoulDataMgr: SetData switches between the practice
 * and tribulation panels, fills the attribute lists for this level and the next, and hands the
 * state to the pearls. After a practice, OnUpdateRefineSoul first starts an effect that flies from
 * a pearl to the experience bar, and its arrival triggers the bar and body effects. Long-lived
 * effects are held in handles that pass through ReplaceRealmEffect and DropRealmEffect, so a
 * handle owns at most one effect. BindMemberProperty has to create the pearls before SetData can
 * fill them.
 */
#include "GameLogic/martial/realm/RefineSoulInfuseWidget.h"

#include <string>

#include "Engine/scene/Node.h"
#include "Engine/tween/Tween.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/Selectable.h"
#include "Engine/ui/Text.h"
#include "GameLogic/framework/commonui/CommonEffectConfigMgr.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/core/ZavUtil.h"
#include "GameLogic/framework/events/IRefineSoulUI.h"
#include "GameLogic/framework/foundation/audio/AudioSys.h"
#include "GameLogic/framework/foundation/audio/AudioTypes.h"
#include "GameLogic/framework/ui/UICommonCfg.h"
#include "GameLogic/framework/ui/effect/UIEffectHelper.h"
#include "GameLogic/framework/ui/sprite/UISpriteHelper.h"
#include "GameLogic/growth/equipment/AttrDataConfigMgr.h"
#include "GameLogic/martial/realm/JingJieConfigMgr.h"
#include "GameLogic/martial/realm/RefineSoulDataMgr.h"

namespace LumoGame {

using ResDef::TextDefine;

namespace {

// Used both for the number of pearl anchors, m_tfLzNode_0 to m_tfLzNode_4, and for the number of
// realm states requested, so pearl i stands for state i + 1.
constexpr int32_t kPearls = 5;
constexpr uint32_t kSceneEffect = 10;
constexpr uint32_t kBodyUpEffect = 11;
constexpr uint32_t kExpBarEffect = 12;
constexpr uint32_t kFlyEffect = 13;
constexpr uint32_t kPulseEffect = 14;
constexpr uint32_t kRedDotEffect = 8;
// The flight waits this long before it moves, so the arrival effects come one second after the
// start: 0.5 of delay plus 0.5 of travel.
constexpr float kFlyDelay = 0.5f;
constexpr float kFlySeconds = 0.5f;

// States 1 to 4 map to effects 15 to 18; everything else, state 5 and an unexpected 0 included,
// gets 19.
uint32_t IdleEffectOf(uint8_t statusId) { return statusId >= 1 && statusId <= 4 ? 14u + statusId : 19u; }

// The attributes of a level up to the first empty entry.
size_t FilledAttrs(const ResDef::ResAttrImpactData* attrs, size_t count) {
  // Counting stops at the first entry with type 0, so anything after a gap is ignored: types 3, 7,
  // 0, 5 give 2.
  size_t n = 0;
  while (n < count && attrs[n].DataType != 0) ++n;
  return n;
}

}  // namespace

// The handle is taken by reference and its old effect is dropped first; overwriting it directly
// would leave that effect alive with nothing to remove it.
void ReplaceRealmEffect(UIEffectGo*& handle, uint32_t id, engine::Node& parent) {
  DropRealmEffect(handle);
  handle = UIEffectHelper::CreateUIEffectGoById(id, &parent.GetTransform());
}

void DropRealmEffect(UIEffectGo*& handle) {
  // The effect may already be gone, for instance by finishing or with its parent, so it is
  // destroyed only if still alive. The handle ends up null either way.
  if (UIEffectHelper::IsAlive(handle)) UIEffectHelper::DestroyGoUiEffect(handle);
  handle = nullptr;
}

// ---- RefineSoulPropertyItem ----

void RefineSoulPropertyItem::ScriptGenerator() {
  Bind(m_textTitle, "m_textTitle");
  Bind(m_textValue, "m_textValue");
}

void RefineSoulPropertyItem::SetData(const ResDef::ResAttrImpactData& attr) {
  const ResDef::AttrDataConfig* def = AttrDataConfigMgr::Instance().GetAttrDataConfigByAttrID(attr.DataType);
  // An unknown attribute clears both texts, so a reused row does not keep the previous attribute's
  // name and value.
  if (def == nullptr) {
    m_textTitle->SetText({});
    m_textValue->SetText({});
    return;
  }
  m_textTitle->SetText(def->AttrName);
  // The value is rounded down for display: 12.9 shows as 12.
  m_textValue->SetText(G::R(TextDefine::LabelId21180029, ZavMath::FloorToInt(attr.Value)));
}

// ---- RefineSoulLZItem ----

void RefineSoulLZItem::ScriptGenerator() {
  Bind(m_imgIcon, "m_imgIcon");
  Bind(m_textName, "m_textName");
  Bind(m_textAddValue, "m_textAddValue");
  Bind(m_tfEffectNode, "m_tfEffectNode");
}

void RefineSoulLZItem::SetCfg(const ResDef::JingJieStateConfig* row) {
  // Without a row the pearl keeps its earlier state id, icon and texts.
  if (row == nullptr) return;
  // Set before IsGray below, which picks the name colour from this id.
  m_statusId = row->StatusID;
  UICommonCfg::SetSprite(*m_imgIcon, "jj_icon_" + std::to_string(row->StatusID));
  // Filling puts the pearl back to unselected, grey and nameless, so the caller has to apply the
  // real selection after SetCfg, as FillPearls does.
  IsSelect(false);
  m_textName->SetText(row->Name);
  m_textAddValue->SetText(G::R(TextDefine::LabelId21180048, row->Exp));
  IsGray(true);
  IsShowName(false);
  DropRealmEffect(m_idleEffect);
  DropRealmEffect(m_selectEffect);
}

void RefineSoulLZItem::IsSelect(bool select) {
  m_isSelect = select;
  if (!select) {
    // Deselecting removes the idle effect, while selecting a pearl whose effect is still running
    // leaves it alone instead of restarting it.
    DropRealmEffect(m_idleEffect);
  } else if (!UIEffectHelper::IsAlive(m_idleEffect)) {
    ReplaceRealmEffect(m_idleEffect, IdleEffectOf(m_statusId), *m_tfEffectNode);
  }
}

void RefineSoulLZItem::IsGray(bool gray) {
  m_isGray = gray;
  UISpriteHelper::SetGray(*m_imgIcon, gray);
  // The name colour depends on both the state and the grey flag, so it is set again here whenever
  // the flag changes.
  m_textName->SetColor(GetColorByStatus(m_statusId, gray));
}

void RefineSoulLZItem::IsShowName(bool show) {
  m_isShowName = show;
  m_textName->GetNode().SetActive(show);
  m_textAddValue->GetNode().SetActive(show);
}

void RefineSoulLZItem::PlayExpEffect() { ReplaceRealmEffect(m_selectEffect, kPulseEffect, *m_tfEffectNode); }

engine::Color RefineSoulLZItem::GetColorByStatus(uint8_t statusId, bool isGray) {
  // Converts 0 to 255 channels to the engine's 0 to 1 range, so 255 becomes 1.0 and 125 about
  // 0.49.
  auto rgb = [](int r, int g, int b) { return engine::Color{r / 255.0f, g / 255.0f, b / 255.0f, 1.0f}; };
  // Grey wins over the state colour.
  if (isGray) return rgb(125, 125, 125);
  switch (statusId) {
    case 1:
      return rgb(178, 235, 183);
    case 2:
      return rgb(165, 193, 246);
    case 3:
      return rgb(228, 138, 255);
    case 4:
      return rgb(246, 219, 165);
    case 5:
      return rgb(246, 165, 169);
    default:
      return rgb(255, 255, 255);
  }
}

void RefineSoulLZItem::OnDestroy() {
  // The pearl owns these two handles; the section's DestroyAllEffect does not reach them.
  DropRealmEffect(m_idleEffect);
  DropRealmEffect(m_selectEffect);
}

// ---- RefineSoulInfuseWidget ----

void RefineSoulInfuseWidget::ScriptGenerator() {
  Bind(m_textName, "m_textName");
  Bind(m_sliderExp, "m_sliderExp");
  Bind(m_textSliderExp, "m_sliderExp/m_textSliderExp");
  Bind(m_goNext, "m_rectGroupRoot/m_goNext");
  Bind(m_rectGroupRoot, "m_rectGroupRoot");
  Bind(m_tfBeforeContent, "m_rectGroupRoot/m_tfBeforeContent");
  Bind(m_tfAfterContent, "m_rectGroupRoot/m_tfAfterContent");
  Bind(m_itemProperty, "m_itemProperty");
  Bind(m_itemLLZ, "m_itemLLZ");
  Bind(m_rectXiuLian, "m_rectXiuLian");
  Bind(m_textUse, "m_rectXiuLian/m_textUse");
  Bind(m_rectDuJie, "m_rectDuJie");
  Bind(m_textTips, "m_rectDuJie/m_textTips");
  Bind(m_textSucceedPreTips, "m_rectDuJie/m_textSucceedPreTips");
  Bind(m_goXiuLian, "m_goXiuLian");
  Bind(m_goDuJie, "m_goDuJie");
  Bind(m_tfInfuseRedNode, "m_goXiuLian/m_btnInfuse/m_tfInfuseRedNode");
  Bind(m_tfInfuseTenRedNode, "m_goXiuLian/m_btnInfuseX10/m_tfInfuseTenRedNode");
  Bind(m_tfDuJieRedNode, "m_goDuJie/m_btnToDuJie/m_tfDuJieRedNode");
  Bind(m_tfSceneEffectNode, "m_tfSceneEffectNode");
  Bind(m_tfBodyUpEffectNode, "m_tfBodyUpEffectNode");
  Bind(m_tfFlyEffectNode, "m_tfFlyEffectNode");
  Bind(m_tfExpBatEffectNode, "m_sliderExp/m_tfExpBatEffectNode");
  OnClick("m_goXiuLian/m_btnInfuse", &RefineSoulInfuseWidget::OnClickInfuse);
  OnClick("m_goXiuLian/m_btnInfuseX10", &RefineSoulInfuseWidget::OnClickInfuseX10);
  OnClick("m_goDuJie/m_btnToDuJie", &RefineSoulInfuseWidget::OnClickToDuJie);
  OnClick("m_btnInfoTip", &RefineSoulInfuseWidget::OnClickInfoTip);
}

void RefineSoulInfuseWidget::BindMemberProperty() {
  // These two nodes are templates that the rows and pearls are made from, so they stay hidden
  // themselves.
  m_itemProperty->SetActive(false);
  m_itemLLZ->SetActive(false);
  m_nowLzIndex = 0;
  for (int32_t i = 0; i < kPearls; ++i) {
    engine::Node& anchor = Require("m_tfLzNode_" + std::to_string(i));
    // A pearl that could not be created is left out of the list, which can then be shorter than
    // kPearls; code that indexes it checks the size.
    if (auto* pearl = CreateWidgetByPrefab<RefineSoulLZItem>(*m_itemLLZ, &anchor.GetTransform(), true)) {
      m_refineSoulLZItem.push_back(pearl);
    }
  }
  ReplaceRealmEffect(m_sceneEffect, kSceneEffect, *m_tfSceneEffectNode);
  for (engine::Node* dot : {m_tfInfuseRedNode, m_tfInfuseTenRedNode, m_tfDuJieRedNode}) {
    UIEffectGo* effect = UIEffectHelper::CreateUIEffectGoById(kRedDotEffect, &dot->GetTransform());
    // The dot effects have no handle of their own and are handed to AddUIEffect, unlike the
    // effects that DestroyAllEffect drops.
    if (UIEffectHelper::IsAlive(effect)) AddUIEffect(effect);
  }
}

void RefineSoulInfuseWidget::RegisterEvent() {
  AddUIEvent(IRefineSoulUI_Event::UpdateRefineSoulData, &RefineSoulInfuseWidget::OnUpdateRefineSoul);
}

void RefineSoulInfuseWidget::OnDestroy() { DestroyAllEffect(); }

void RefineSoulInfuseWidget::SetData() {
  const RefineSoulData& data = RefineSoulDataMgr::Instance().Data();
  const ResDef::JingJieExpConfig* exp = data.ExpCfg;
  // Both rows are needed below; without them the section keeps what it last showed.
  if (exp == nullptr || data.ThroughCfg == nullptr) return;
  m_textName->SetText(G::R(TextDefine::LabelId21180042, exp->Name, exp->StageName));
  // This one flag decides which of the two panels and button groups is shown; the other pair is
  // hidden.
  const bool ready = data.ThroughReady();
  m_rectXiuLian->SetActive(!ready);
  m_goXiuLian->SetActive(!ready);
  m_rectDuJie->SetActive(ready);
  m_goDuJie->SetActive(ready);
  if (ready) {
    m_textTips->SetText(G::R(TextDefine::LabelId21180044));
    m_textSucceedPreTips->SetText(G::R(TextDefine::LabelId21180045, data.ThroughCfg->TupoFailSubExp));
    m_tfInfuseRedNode->SetActive(false);
    m_tfInfuseTenRedNode->SetActive(false);
    m_tfDuJieRedNode->SetActive(true);
  } else {
    // The cost turns red exactly when the practice dot goes out: with an UpCost of 100, 99 points
    // are red without a dot, and 100 are green with one.
    const char* colour = data.XiuWei < exp->UpCost ? "#FF0000" : "#258952";
    m_textUse->SetText(G::R(TextDefine::LabelId21180043, colour, data.XiuWei, exp->UpCost));
    m_tfInfuseRedNode->SetActive(data.XiuWei >= exp->UpCost);
    // The tenfold button needs ten full costs, so 1000 points at an UpCost of 100.
    m_tfInfuseTenRedNode->SetActive(data.XiuWei >= exp->UpCost * 10u);  // 32 bits, as the cost is kept
    m_tfDuJieRedNode->SetActive(false);
  }
  FillAttrs(m_beforeItems, *m_tfBeforeContent, exp->Attr.data(), exp->Attr.size());
  // No row for the following level means that this is the last one; it gets a full bar and a fixed
  // text in the branch below.
  const ResDef::JingJieExpConfig* next = JingJieConfigMgr::Instance().GetExpConfigByLevel(exp->Level + 1);
  if (next != nullptr) {
    // A need of 0 counts as full, which also avoids dividing by zero; otherwise 50 of 200 gives
    // 0.25. The value is set without notifying, so the slider's change listeners do not run.
    m_sliderExp->SetValueWithoutNotify(
        exp->UpNeed == 0 ? 1.0f : static_cast<float>(data.Exp) / static_cast<float>(exp->UpNeed));
    m_textSliderExp->SetText(G::R(TextDefine::LabelId21180046, data.Exp, exp->UpNeed));
    FillAttrs(m_afterItems, *m_tfAfterContent, next->Attr.data(), next->Attr.size());
  } else {
    m_sliderExp->SetValueWithoutNotify(1.0f);
    m_textSliderExp->SetText(G::R(TextDefine::LabelId21180047));
    // Has to come after the ready switch above, which may just have shown this group: the last
    // level offers no tribulation button.
    m_goDuJie->SetActive(false);
    m_goNext->SetActive(false);
    m_tfAfterContent->SetActive(false);
  }
  FillPearls(data.JingJieID, data.StateId);
}

void RefineSoulInfuseWidget::FillAttrs(std::vector<RefineSoulPropertyItem*>& rows, engine::Node& parent,
                                       const ResDef::ResAttrImpactData* attrs, size_t count) {
  // The row count comes from FilledAttrs, so the unused entries of the fixed-size array get no
  // row.
  FillList(rows, FilledAttrs(attrs, count), &parent.GetTransform(), m_itemProperty,
           [&](RefineSoulPropertyItem& row, size_t i) { row.SetData(attrs[i]); });
}

void RefineSoulInfuseWidget::FillPearls(uint32_t jingJieId, uint8_t stateId) {
  const auto states = JingJieConfigMgr::Instance().GetStateConfigsById(jingJieId, kPearls);
  for (size_t i = 0; i < states.size(); ++i) {
    // If no row matches the pushed state, the index found earlier is kept.
    if (states[i] != nullptr && states[i]->StatusID == stateId) m_nowLzIndex = static_cast<int32_t>(i);
  }
  // Bounded by both lists, since pearls and state rows are produced separately.
  for (size_t i = 0; i < m_refineSoulLZItem.size() && i < states.size(); ++i) {
    RefineSoulLZItem& pearl = *m_refineSoulLZItem[i];
    pearl.SetCfg(states[i]);
    const auto index = static_cast<int32_t>(i);
    // These three calls undo the reset made by SetCfg and must follow it.
    pearl.IsSelect(index == m_nowLzIndex);
    pearl.IsGray(index != m_nowLzIndex);
    // The next pearl shows its name as well: at index 1 the names of pearls 1 and 2 are visible,
    // and at the last index just its own.
    pearl.IsShowName(index == m_nowLzIndex || index == m_nowLzIndex + 1);
  }
}

void RefineSoulInfuseWidget::OnUpdateRefineSoul() {
  RefineSoulDataMgr& mgr = RefineSoulDataMgr::Instance();
  if (mgr.ShowExpUpEffect()) {
    // Lowered before playing, so later pushes without a new practice reply do not repeat the
    // effect.
    mgr.SetShowExpUpEffect(false);
    // Must run before SetData, because FillPearls moves m_nowLzIndex to the new state and the
    // flight would then start from the wrong pearl.
    PlayerPracticCompleteEffect(m_nowLzIndex);  // the pearl of the state held before the push
  }
  SetData();
}

void RefineSoulInfuseWidget::PlayerPracticCompleteEffect(int32_t index) {
  if (index >= 0 && static_cast<size_t>(index) < m_refineSoulLZItem.size()) m_refineSoulLZItem[index]->PlayExpEffect();
  // A second practice can arrive during a flight; the old tween is stopped so that it neither
  // moves the shared node nor triggers its arrival.
  engine::Tween::Cancel(m_flyTween);
  DropRealmEffect(m_flyEffect);
  // Without a config for the flight effect there is nothing to fly, so the arrival effects play at
  // once, without the sound that OnFlyDone adds.
  if (CommonEffectConfigMgr::Instance().GetCommonEffectConfig(kFlyEffect) == nullptr) {
    PlayExpBarEffect();
    return;
  }
  ReplaceRealmEffect(m_flyEffect, kFlyEffect, *m_tfFlyEffectNode);
  if (index >= 0 && static_cast<size_t>(index) < m_refineSoulLZItem.size()) {
    // The effect hangs under this node, so moving the node carries it. The node still stands where
    // the last flight ended and has to be put back at the pearl.
    m_tfFlyEffectNode->GetTransform().SetPosition(m_refineSoulLZItem[index]->gameObject()->GetTransform().Position());
  }
  const engine::Vec3 target = m_sliderExp->GetNode().GetTransform().Position();
  // The tween's id is kept so that a new flight, the arrival or the teardown can cancel it.
  m_flyTween = KeepTween(engine::Tween::Move(*m_tfFlyEffectNode, target, kFlySeconds)
                             .SetDelay(kFlyDelay)
                             .OnComplete({this, &RefineSoulInfuseWidget::OnFlyDone})
                             .Id());
}

void RefineSoulInfuseWidget::OnFlyDone() {
  PlayExpBarEffect();
  AudioSys::GameMgr().PlayUISoundEffect(SysSoundSoulEnd);
}

void RefineSoulInfuseWidget::PlayExpBarEffect() {
  // Clears up the flight before the arrival effects start, both when it has landed and when it was
  // skipped.
  engine::Tween::Cancel(m_flyTween);
  DropRealmEffect(m_flyEffect);
  ReplaceRealmEffect(m_expBarEffect, kExpBarEffect, *m_tfExpBatEffectNode);
  ReplaceRealmEffect(m_bodyUpEffect, kBodyUpEffect, *m_tfBodyUpEffectNode);
}

bool RefineSoulInfuseWidget::FlyEffectAlive() const { return UIEffectHelper::IsAlive(m_flyEffect); }

void RefineSoulInfuseWidget::DestroyAllEffect() {
  // Cancelled before the effects are dropped, so OnFlyDone cannot run later and create new ones.
  engine::Tween::Cancel(m_flyTween);
  m_flyTween = 0;
  DropRealmEffect(m_sceneEffect);
  DropRealmEffect(m_bodyUpEffect);
  DropRealmEffect(m_flyEffect);
  DropRealmEffect(m_expBarEffect);
}

void RefineSoulInfuseWidget::OnClickInfuse() { RefineSoulNetMgr::Instance().SendJingJiePracticeReq(1); }

// Ten practices go out as one request with a count of 10, not as ten requests.
void RefineSoulInfuseWidget::OnClickInfuseX10() { RefineSoulNetMgr::Instance().SendJingJiePracticeReq(10); }

void RefineSoulInfuseWidget::OnClickToDuJie() {
  // The section's effects are removed before the tribulation UI is asked to show, and a flight
  // still under way ends without its arrival effects or sound.
  DestroyAllEffect();
  if (auto* ui = GameEvent::Get<IRefineSoulUI>()) ui->ShowDuJieUI();
}

void RefineSoulInfuseWidget::OnClickInfoTip() {
  if (auto* ui = GameEvent::Get<IRefineSoulUI>()) ui->ShowRefineSoulTipUI();
}

}  // namespace LumoGame
