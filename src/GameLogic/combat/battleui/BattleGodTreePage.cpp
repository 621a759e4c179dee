#include "GameLogic/combat/battleui/BattleGodTreePage.h"

#include <algorithm>
#include <string>

#include "BattleCore/kernel/Battle.h"
#include "BattleCore/levels/config/LevelModeCfgMgr.h"
#include "BattleCore/levels/items/LevelItemKinds.h"
#include "BattleCore/levels/logic/BattleGodTreeLevelLogic.h"
#include "Engine/render/Camera.h"
#include "Engine/scene/Node.h"
#include "Engine/ui/Layout.h"
#include "Engine/ui/RectTransform.h"
#include "Engine/ui/Text.h"
#include "GameLogic/combat/battle/core/BattleCoreSys.h"
#include "GameLogic/combat/battle/core/BattleSys.h"
#include "GameLogic/combat/battle/visual/LevelItemVisual.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/events/IGodTreeUI.h"
#include "GameLogic/framework/ui/UISys.h"
#include "GameLogic/martial/shenji/ShenJiCfgMgr.h"
#include "GameLogic/martial/shenji/ShenJiDataMgr.h"
#include "GameLogic/modes/godtree/GodTreeDataMgr.h"
#include "GameProto/battle/FrameCmd.h"
#include "GameProto/res/Seal.h"

namespace LumoGame {

namespace {

using OperateType = BattleCore::ActorOperateType;

constexpr float kPanelHalfWidth = 175;     // the wider of the info and operate panels
constexpr int32_t kTextOwnShenJi = 94100;  // "Yours": the run's own ShenJi, built free

void SendOrder(uint32_t operateId, OperateType type, float p1 = 0, float p2 = 0, float p3 = 0) {
  BattleCoreSys::Instance().ActorOperateOrder(operateId, static_cast<uint32_t>(type), p1, p2, p3);
}

const BattleCore::GodTreeShenJiData* MachineOn(int32_t slot) {
  BattleCore::Battle* battle = BattleCoreSys::Instance().GetCurrBattle();
  auto* logic = battle ? dynamic_cast<BattleCore::BattleGodTreeLevelLogic*>(battle->Logic()) : nullptr;
  if (logic == nullptr) return nullptr;
  auto found = logic->Machines().find(slot);
  return found == logic->Machines().end() ? nullptr : &found->second;
}

std::string NameOf(uint32_t shenJiId) {
  if (const ShenJiData* own = ShenJiDataMgr::Instance().GetShenJiData(shenJiId)) return own->ShowName();
  const ResDef::ShenJiRefitConfig* refit = ShenJiCfgMgr::Instance().GetRefitCfg(shenJiId);
  return refit ? refit->RefitName : std::to_string(shenJiId);
}

}  // namespace

// ---- one buildable ShenJi

void BattleShenJiInfoItem::ScriptGenerator() {
  Bind(m_textName, "m_textName");
  Bind(m_textCost, "m_textCost");
}

// The run's own ShenJi is built free and reads "Yours"; a library machine shows its price in spirit energy.
void BattleShenJiInfoItem::Init(uint32_t shenJiId, uint32_t cost, bool own) {
  m_shenJiId = shenJiId;
  m_textName->SetText(NameOf(shenJiId));
  m_textCost->SetText(own ? TextConfigMgr::Instance().GetText(kTextOwnShenJi) : std::to_string(cost));
}

// ---- the operate widget

void BattleShenJiOperateWidget::ScriptGenerator() {
  Bind(m_btnReset, "m_btnReset");
  Bind(m_rectTaInfo, "m_rectTaInfo");
  Bind(m_itemTa, "m_rectTaInfo/m_itemTa");
  Bind(m_rectTaOperate, "m_rectTaOperate");
  Bind(m_goCostLvUp, "m_rectTaOperate/m_btnLvUp/m_goCostLvUp");
  Bind(m_textCostLvUp, "m_rectTaOperate/m_btnLvUp/m_goCostLvUp/m_textCostLvUp");
  Bind(m_goCostDestroy, "m_rectTaOperate/m_btnDestroy/m_goCostDestroy");
  Bind(m_textCostDestroy, "m_rectTaOperate/m_btnDestroy/m_goCostDestroy/m_textCostDestroy");
  Bind(m_rectTaDesc, "m_rectTaDesc");
  Bind(m_rectDescBg, "m_rectTaDesc/m_rectDescBg");
  Bind(m_textDesc, "m_rectTaDesc/m_rectDescBg/m_textDesc");
  Bind(m_textNextDesc, "m_rectTaDesc/m_rectDescBg/m_textNextDesc");
  Bind(m_textTaName, "m_rectTaDesc/m_rectDescBg/m_textTaName");
  OnClick("m_btnReset", &BattleShenJiOperateWidget::OnClickResetBtn);
  OnClick("m_rectTaOperate/m_btnLvUp", &BattleShenJiOperateWidget::OnClickLvUpBtn);
  OnClick("m_rectTaOperate/m_btnDestroy", &BattleShenJiOperateWidget::OnClickDestroyBtn);
}

void BattleShenJiOperateWidget::OnCreate() {
  engine::ui::RectTransform::Of(*m_btnReset)
      .SetSizeDelta({static_cast<float>(UISys::ScreenWidth), static_cast<float>(UISys::ScreenHeight)});
  m_shenJiInfoWidgetHalfHeight = engine::ui::RectTransform::Of(*m_rectTaInfo).SizeDelta().y * 0.5f;
  m_uiMinYVal = static_cast<float>(UISys::ScreenHeight) * -0.5f;
  m_itemTa->SetActive(false);
  ResetUI();
}

// A slot without a building offers what can be built; one with a building, its level-up and destroy.
void BattleShenJiOperateWidget::ShowCreateShenJiInfoWidget(const LevelItemVisual& itemVisual) {
  const auto* bed = dynamic_cast<const BattleCore::MapItemBedEntity*>(itemVisual.BindEntity());
  if (bed == nullptr) return;
  m_slotPos = itemVisual.Position();
  m_curOperateId = static_cast<uint32_t>(bed->Index());
  m_isOperate = true;
  m_rectTaInfo->SetActive(!bed->HaveBuilding());
  m_rectTaOperate->SetActive(bed->HaveBuilding());
  if (bed->HaveBuilding()) {
    ShowOperateCosts(bed->Index());
  } else {
    ListBuildable();
  }
}

// A library machine shows the price of its next level (none at the top level) and what pulling it down returns;
// the run's own ShenJi is never levelled up and returns nothing.
void BattleShenJiOperateWidget::ShowOperateCosts(int32_t slot) {
  const BattleCore::GodTreeShenJiData* machine = MachineOn(slot);
  const bool fromLibrary = machine != nullptr && machine->IsFormSys;
  auto& cfg = BattleCore::GodTreeConfigMgr::Instance();
  const auto* cur = fromLibrary ? cfg.GetBuildDevelopCfg(machine->ID, machine->StrongLv) : nullptr;
  const bool canLevelUp = cur != nullptr && cfg.GetBuildDevelopCfg(machine->ID, machine->StrongLv + 1) != nullptr;
  m_goCostLvUp->SetActive(canLevelUp);
  if (canLevelUp) m_textCostLvUp->SetText(std::to_string(cur->BuildCost));
  m_goCostDestroy->SetActive(fromLibrary);
  if (!fromLibrary) return;
  const BattleCore::FP share =
      cfg.GetFloatParam(static_cast<int32_t>(BattleCore::GodTreeFuncID::DESTROY_TA_PROVIDE_LINGQI_VAL));
  m_textCostDestroy->SetText(
      "+" + std::to_string((BattleCore::FP(static_cast<int64_t>(machine->AllCostMoney)) * share).AsInt()));
}

void BattleShenJiOperateWidget::ListBuildable() {
  struct Entry {
    uint32_t id;
    uint32_t cost;
    bool own;
  };
  std::vector<Entry> entries;
  GodTreeDataMgr& data = GodTreeDataMgr::Instance();
  if (const uint32_t own = data.GetCurWarShenJiId(); own != 0) entries.push_back({own, 0, true});
  // The library's machines as the battle finds them, so that each one offered is one the battle builds.
  if (const auto* rows = BattleCore::GodTreeConfigMgr::Instance().GetShenJiLibraryCfg(data.CurActShenJiLibraryId())) {
    for (const BattleCore::GodTreeShenJiLibraryConfig* row : *rows)
      entries.push_back({row->ShenJiID, row->BuildCost, false});
  }
  FillList(m_shenJiInfoList, entries.size(), &m_rectTaInfo->GetTransform(), m_itemTa,
           [&](BattleShenJiInfoItem& item, size_t i) {
             item.gameObject()->SetActive(true);
             item.Init(entries[i].id, entries[i].cost, entries[i].own);
             item.BindClickEvent([this](BattleShenJiInfoItem& tapped) { OnClickInfoItem(tapped); });
           });
}

// Builds the ShenJi on the slot, at the slot's place; the battle checks the rest wave, the owner and the price.
void BattleShenJiOperateWidget::OnClickInfoItem(BattleShenJiInfoItem& item) {
  m_curSelectShenJi = item.ShenJiId();
  SendOrder(m_curSelectShenJi, OperateType::CreateShenJi, static_cast<float>(m_curOperateId), m_slotPos.x, m_slotPos.z);
  OnClickResetBtn();
}

void BattleShenJiOperateWidget::ResetUI() {
  m_rectTaInfo->SetActive(false);
  m_rectTaOperate->SetActive(false);
  m_rectTaDesc->SetActive(false);
  m_curSelectShenJi = 0;
  m_curOperateId = 0;
}

void BattleShenJiOperateWidget::OnClickResetBtn() {
  if (!m_isOperate) return;
  m_isOperate = false;
  ResetUI();
  gameObject()->SetActive(false);
}

void BattleShenJiOperateWidget::OnClickLvUpBtn() {
  if (!m_isOperate) return;
  SendOrder(m_curOperateId, OperateType::UpgradeActor);
  OnClickResetBtn();
}

void BattleShenJiOperateWidget::OnClickDestroyBtn() {
  if (!m_isOperate) return;
  SendOrder(m_curOperateId, OperateType::DestroyActor);
  OnClickResetBtn();
}

void BattleShenJiOperateWidget::SetShenJiDescWidgetState(bool show) {
  m_rectTaDesc->SetActive(show);
  if (!show || m_curSelectShenJi == 0) return;
  UpdateShenJiDesc();
  auto& background = engine::ui::RectTransform::Of(*m_rectDescBg);
  engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(background);
  engine::ui::RectTransform::Of(*m_rectTaDesc).SetSizeDelta(background.SizeDelta());
  HandelAdaptionShenJiDesc();
}

void BattleShenJiOperateWidget::UpdateShenJiDesc() {
  m_textTaName->SetText(NameOf(m_curSelectShenJi));
  m_textDesc->SetText("");
  m_textNextDesc->SetText("");
}

// Under the info panel, or above it when it would leave the screen at the bottom.
void BattleShenJiOperateWidget::HandelAdaptionShenJiDesc() {
  auto& desc = engine::ui::RectTransform::Of(*m_rectTaDesc);
  const float a = engine::ui::RectTransform::Of(*m_rectTaInfo).AnchoredPosition().y;
  const float h = desc.SizeDelta().y;
  float y = a - m_shenJiInfoWidgetHalfHeight - m_shenJiDescPosOffsetY - h;
  if (m_minLimitYVal >= y - m_uiMinYVal) y = h + a + m_shenJiInfoWidgetHalfHeight + m_shenJiDescPosOffsetY;
  desc.SetAnchoredPosition({desc.AnchoredPosition().x, y});
}

bool BattleShenJiOperateWidget::InfoShown() const { return m_rectTaInfo->ActiveSelf(); }
bool BattleShenJiOperateWidget::OperateShown() const { return m_rectTaOperate->ActiveSelf(); }

// ---- the page

void BattleGodTreePage::ScriptGenerator() {
  Bind(m_rectLayout, "m_rectLayout");
  Bind(m_itemTaOperate, "m_rectLayout/m_itemTaOperate");
  Bind(m_tfStar, "m_tfStar");
  Bind(m_itemTaStar, "m_tfStar/m_itemTaStar");
}

void BattleGodTreePage::RegisterEvent() {
  AddUIEvent(IGodTreeUI_Event::ShowBattleShenJiOperateWidget, &BattleGodTreePage::OnClickBedItem);
}

void BattleGodTreePage::OnCreate() {
  m_itemTaStar->SetActive(false);
  m_operateWidget = CreateWidget<BattleShenJiOperateWidget>(m_itemTaOperate, false);
  if (m_operateWidget != nullptr)
    engine::ui::RectTransform::Of(*m_operateWidget->gameObject()).SetAnchoredPosition({0, 0});
}

// Over the slot where the battle camera shows it, the whole panel kept on the screen.
void BattleGodTreePage::PlaceOver(const engine::Vec3& slot) {
  engine::Camera* camera = BattleSys::Instance().BattleCamera();
  auto& layout = engine::ui::RectTransform::Of(*m_rectLayout);
  engine::Vec2 local{0, 0};
  if (camera == nullptr || !layout.ScreenPointToLocal(engine::Vec2(camera->WorldToScreenPoint(slot)), local)) return;
  const float reach = std::max(0.0f, layout.Size().x * 0.5f - kPanelHalfWidth);
  engine::ui::RectTransform::Of(*m_itemTaOperate).SetAnchoredPosition({std::clamp(local.x, -reach, reach), local.y});
}

void BattleGodTreePage::OnClickBedItem(const LevelItemVisual& itemVisual) {
  if (m_operateWidget == nullptr) return;
  m_operateWidget->gameObject()->SetActive(true);
  PlaceOver(itemVisual.Position());
  m_operateWidget->ShowCreateShenJiInfoWidget(itemVisual);
}

}  // namespace LumoGame
