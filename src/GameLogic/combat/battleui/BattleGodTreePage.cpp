#include "GameLogic/combat/battleui/BattleGodTreePage.h"

#include <algorithm>
#include <string>

#include "BattleCore/actors/ActorEntity.h"
#include "BattleCore/actors/kinds/ActorDropCmpts.h"
#include "BattleCore/actors/kinds/NpcEntity.h"
#include "BattleCore/actors/kinds/PlayerEntity.h"
#include "BattleCore/kernel/Battle.h"
#include "BattleCore/levels/config/LevelModeCfgMgr.h"
#include "BattleCore/levels/items/LevelItemKinds.h"
#include "BattleCore/levels/logic/BattleGodTreeLevelLogic.h"
#include "Engine/render/Camera.h"
#include "Engine/scene/Node.h"
#include "Engine/ui/Canvas.h"
#include "Engine/ui/Layout.h"
#include "Engine/ui/RectTransform.h"
#include "Engine/ui/Text.h"
#include "GameLogic/combat/battle/core/BattleCoreSys.h"
#include "GameLogic/combat/battle/core/BattleSys.h"
#include "GameLogic/combat/battle/visual/LevelItemVisual.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/events/IGodTreeUI.h"
#include "GameLogic/framework/ui/UIManager.h"
#include "GameLogic/framework/ui/UISys.h"
#include "GameLogic/martial/shenji/ShenJiCfgMgr.h"
#include "GameLogic/martial/shenji/ShenJiDataMgr.h"
#include "GameLogic/modes/godtree/GodTreeDataMgr.h"
#include "GameProto/battle/FrameCmd.h"
#include "GameProto/res/Seal.h"
#include "Support/Format.h"

namespace LumoGame {

namespace {

using OperateType = BattleCore::ActorOperateType;

constexpr float kPanelHalfWidth = 175;     // the wider of the info and operate panels
constexpr float kPanelTop = 350;           // the info panel's top edge above the slot
constexpr float kEnergyBottom = 176;       // the energy readout's bottom edge below the page's top, and a margin
constexpr float kPanelBottom = 130;        // the lower of the info and operate panels' bottom edges above the slot
constexpr float kLowerControlsTop = 380;   // the move stick's and skill buttons' top edge above the page's bottom
constexpr float kFormButtonsTop = 660;     // the transformation buttons' top edge above the page's bottom, and a margin
constexpr float kFormButtonsLeft = 450;    // their left edge right of the page's left, and a margin
constexpr int32_t kTextOwnShenJi = 94100;  // "Yours": the run's own ShenJi, built free
constexpr int32_t kTextEnergy = 94101;     // the spirit energy held
constexpr int32_t kTextNoEnergy = 94102;   // a price above the energy held
constexpr int32_t kTextNotResting = 94103;  // an order outside the rest wave
constexpr int32_t kTextTopLevel = 94104;    // a level-up with no level above
constexpr int32_t kTextFallen = 94105;      // a level-up of a machine whose NPC has fallen

void SendOrder(uint32_t operateId, OperateType type, float p1 = 0, float p2 = 0, float p3 = 0) {
  BattleCoreSys::Instance().ActorOperateOrder(operateId, static_cast<uint32_t>(type), p1, p2, p3);
}

BattleCore::BattleGodTreeLevelLogic* GodTreeLogic() {
  BattleCore::Battle* battle = BattleCoreSys::Instance().GetCurrBattle();
  return battle ? dynamic_cast<BattleCore::BattleGodTreeLevelLogic*>(battle->Logic()) : nullptr;
}

bool InRestWave() {
  const BattleCore::BattleGodTreeLevelLogic* logic = GodTreeLogic();
  return logic != nullptr && logic->InRestWave();
}

// The controlled player's spirit energy, as the battle holds it.
int64_t SpiritEnergy() {
  BattleCore::ActorEntity* self = BattleCoreSys::Instance().GetCurrCtrlEntity();
  const BattleCore::ActorBootyCmpt* purse = self != nullptr ? self->GetBootyMgr() : nullptr;
  return purse != nullptr ? purse->ShowKuangShi : 0;
}

// The battle drops an order it cannot carry out without a word, and keeps the price of some: the text of why it
// would refuse one that costs `cost`, or 0 when it takes it.
int32_t RefusalOf(uint32_t cost) {
  if (!InRestWave()) return kTextNotResting;
  if (SpiritEnergy() < static_cast<int64_t>(cost)) return kTextNoEnergy;
  return 0;
}

void ShowRefusal(int32_t textId, uint32_t cost) {
  if (textId == kTextNoEnergy) {
    UIManager::ShowTipMsg(textId, {std::to_string(SpiritEnergy()), std::to_string(cost)});
  } else {
    UIManager::ShowTipMsg(textId);
  }
}

const BattleCore::GodTreeShenJiData* MachineOn(int32_t slot) {
  auto* logic = GodTreeLogic();
  if (logic == nullptr) return nullptr;
  auto found = logic->Machines().find(slot);
  return found == logic->Machines().end() ? nullptr : &found->second;
}

// A machine whose NPC fell in the fight keeps its slot until it is pulled down; a level-up would be charged and
// bring nothing back.
bool Fallen(const BattleCore::GodTreeShenJiData& machine) {
  const BattleCore::NpcEntity* npc = machine.Entity.Get();
  return npc == nullptr || npc->IsDied();
}

// The player's own ShenJi is one machine: while it holds a slot it is not offered for another. One that has fallen
// in the fight still holds its slot, as the battle keeps it there until it is pulled down.
bool OwnShenJiStands(uint32_t shenJiId) {
  auto* logic = GodTreeLogic();
  const auto* self = dynamic_cast<const BattleCore::PlayerEntity*>(BattleCoreSys::Instance().GetCurrCtrlEntity());
  if (logic == nullptr || self == nullptr) return false;
  return std::any_of(logic->Machines().begin(), logic->Machines().end(), [&](const auto& slot) {
    const BattleCore::GodTreeShenJiData& machine = slot.second;
    return !machine.IsFormSys && machine.ID == shenJiId && machine.OwnerRoleID == self->m_roleId;
  });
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
  m_cost = own ? 0 : cost;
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
  const bool canLevelUp =
      cur != nullptr && !Fallen(*machine) && cfg.GetBuildDevelopCfg(machine->ID, machine->StrongLv + 1) != nullptr;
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
  if (const uint32_t own = data.GetCurWarShenJiId(); own != 0 && !OwnShenJiStands(own))
    entries.push_back({own, 0, true});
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
  if (const int32_t refusal = RefusalOf(item.Cost())) {
    ShowRefusal(refusal, item.Cost());  // the panel stays, for a cheaper offer
    return;
  }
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

// The catcher takes the canvas's own square, the screen: the screen's pixels, which it is given at creation, leave a
// margin uncovered wherever the canvas is scaled, and the widget's place over the bed would move it aside.
void BattleShenJiOperateWidget::CoverTheScreen() {
  auto* canvas = gameObject()->GetComponentInParent<engine::ui::Canvas>();
  if (canvas == nullptr) return;
  engine::ui::Canvas& root = canvas->RootCanvas();
  root.Prepare(true);  // the widget's new place laid out
  auto& rootRect = engine::ui::RectTransform::Of(root.GetNode());
  const engine::Rect screen = rootRect.WorldRect();
  if (rootRect.Size().x <= 0) return;
  const float scale = screen.w / rootRect.Size().x;  // screen pixels per unit of the UI
  auto& catcher = engine::ui::RectTransform::Of(*m_btnReset);
  const engine::Rect now = catcher.WorldRect();
  catcher.SetSizeDelta(engine::Vec2(screen.w, screen.h) / scale);
  catcher.SetAnchoredPosition(catcher.AnchoredPosition() + (screen.Center() - now.Center()) / scale);
}

void BattleShenJiOperateWidget::OnClickResetBtn() {
  if (!m_isOperate) return;
  m_isOperate = false;
  ResetUI();
  gameObject()->SetActive(false);
}

// The battle charges a level-up of a machine at its top level, or of one that has fallen, and changes nothing, so
// none is sent. A fallen machine, own or bought, leaves its bed looking empty: the tip says why it still holds it.
void BattleShenJiOperateWidget::OnClickLvUpBtn() {
  if (!m_isOperate) return;
  const BattleCore::GodTreeShenJiData* machine = MachineOn(static_cast<int32_t>(m_curOperateId));
  if (machine != nullptr && Fallen(*machine)) {
    UIManager::ShowTipMsg(kTextFallen);
    return;
  }
  auto& cfg = BattleCore::GodTreeConfigMgr::Instance();
  const auto* cur =
      machine != nullptr && machine->IsFormSys ? cfg.GetBuildDevelopCfg(machine->ID, machine->StrongLv) : nullptr;
  if (cur == nullptr || cfg.GetBuildDevelopCfg(machine->ID, machine->StrongLv + 1) == nullptr) {
    UIManager::ShowTipMsg(kTextTopLevel);
    return;
  }
  if (const int32_t refusal = RefusalOf(cur->BuildCost)) {
    ShowRefusal(refusal, cur->BuildCost);
    return;
  }
  SendOrder(m_curOperateId, OperateType::UpgradeActor);
  OnClickResetBtn();
}

void BattleShenJiOperateWidget::OnClickDestroyBtn() {
  if (!m_isOperate) return;
  if (const int32_t refusal = RefusalOf(0)) {
    ShowRefusal(refusal, 0);
    return;
  }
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
  Bind(m_textEnergy, "m_goEnergy/m_textEnergy");
  Bind(m_btnNextWave, "m_btnNextWave");
  OnClick("m_btnNextWave", &BattleGodTreePage::OnClickNextWaveBtn);
}

void BattleGodTreePage::RegisterEvent() {
  AddUIEvent(IGodTreeUI_Event::ShowBattleShenJiOperateWidget, &BattleGodTreePage::OnClickBedItem);
}

void BattleGodTreePage::OnCreate() {
  m_itemTaStar->SetActive(false);
  m_operateWidget = CreateWidget<BattleShenJiOperateWidget>(m_itemTaOperate, false);
  if (m_operateWidget != nullptr)
    engine::ui::RectTransform::Of(*m_operateWidget->gameObject()).SetAnchoredPosition({0, 0});
  Refresh();
  AddFrameTimerCb({this, &BattleGodTreePage::Refresh});
}

// Every frame, so that a build's price or a crystal shows at once and the readout agrees with a refusal's reason:
// the energy held, rewritten only when it changed, and the rest wave's end, which is the players' to call.
void BattleGodTreePage::Refresh() {
  const int64_t energy = SpiritEnergy();
  if (energy != m_shownEnergy) {
    m_shownEnergy = energy;
    m_textEnergy->SetText(lumo::Format(TextConfigMgr::Instance().GetText(kTextEnergy), energy));
  }
  m_btnNextWave->SetActive(InRestWave());
}

// Every player's command ends the rest wave; the battle pays the rest wave's income to all.
void BattleGodTreePage::OnClickNextWaveBtn() {
  if (!InRestWave()) return;
  if (m_operateWidget != nullptr) m_operateWidget->OnClickResetBtn();
  BattleCoreSys::Instance().ReSetWaveStartPlay(0);
  m_btnNextWave->SetActive(false);
}

// Over the slot where the battle camera shows it, the whole panel kept on the screen, below the energy readout,
// which the player reads while she chooses, and above the move stick and the skill buttons, and above the
// transformation buttons beside the right edge when it reaches over them: drawn over the page, they would take its
// taps when the slot lies low or below the view.
void BattleGodTreePage::PlaceOver(const engine::Vec3& slot) {
  engine::Camera* camera = BattleSys::Instance().BattleCamera();
  auto& layout = engine::ui::RectTransform::Of(*m_rectLayout);
  engine::Vec2 local{0, 0};
  if (camera == nullptr || !layout.ScreenPointToLocal(engine::Vec2(camera->WorldToScreenPoint(slot)), local)) return;
  const float reach = std::max(0.0f, layout.Size().x * 0.5f - kPanelHalfWidth);
  const float ceiling = layout.Size().y * 0.5f - kEnergyBottom - kPanelTop;
  const float x = std::clamp(local.x, -reach, reach);
  const bool overForms = x + kPanelHalfWidth > kFormButtonsLeft - layout.Size().x * 0.5f;
  const float clear = overForms ? kFormButtonsTop : kLowerControlsTop;
  const float lowest = std::min(ceiling, clear - kPanelBottom - layout.Size().y * 0.5f);
  engine::ui::RectTransform::Of(*m_itemTaOperate).SetAnchoredPosition({x, std::clamp(local.y, lowest, ceiling)});
}

void BattleGodTreePage::OnClickBedItem(const LevelItemVisual& itemVisual) {
  if (m_operateWidget == nullptr) return;
  m_operateWidget->gameObject()->SetActive(true);
  PlaceOver(itemVisual.Position());
  m_operateWidget->CoverTheScreen();
  m_operateWidget->ShowCreateShenJiInfoWidget(itemVisual);
}

}  // namespace LumoGame
