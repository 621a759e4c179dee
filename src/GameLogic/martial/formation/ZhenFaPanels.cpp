/*
 * Draws the two pages of the formation window and the parts they share: the formation picture, the
 * volume slots, the red dots and the count text. A page takes the formation id from the shared
 * page data in RefreshCurrentChildPage, then RefreshView redraws from the config rows and
 * ZhenFaDataMgr, so the widgets keep no stars or levels of their own. Clicks look the data up
 * again and then open another window through IZhenFaUI, send a request or show a tip.
 * BindMemberProperty has to run before a refresh, since it sets up the slots, the picture and the
 * dots.
 */
#include "GameLogic/martial/formation/ZhenFaPanels.h"

#include <any>

#include "Engine/scene/Node.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/Text.h"
#include "GameLogic/framework/commonui/CommonEffectConfigMgr.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/events/IZhenFaUI.h"
#include "GameLogic/framework/player/ActorHelper.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/ItemConfigData.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/framework/ui/UICommonCfg.h"
#include "GameLogic/framework/ui/UIManager.h"
#include "GameLogic/framework/ui/effect/UIEffectHelper.h"
#include "GameLogic/framework/ui/effect/UIEffectSortingLayer.h"
#include "GameLogic/framework/ui/sprite/UISpriteHelper.h"
#include "GameLogic/growth/equipment/AttrHelper.h"
#include "GameLogic/growth/equipment/EquipItem.h"
#include "GameLogic/martial/formation/ZhenFaConfigMgr.h"
#include "GameLogic/martial/formation/ZhenFaDataMgr.h"
#include "GameLogic/martial/formation/ZhenFaNetMgr.h"
#include "GameProto/res/TextDefine.h"

namespace LumoGame {

using ResDef::TextDefine;

namespace {

// How long the slot list stays hidden when the enhance page opens with its animation.
constexpr float kEntryAnimationSeconds = 0.1f;

// The pointer form of any_cast gives null on a type mismatch instead of throwing. The shared value
// must therefore be exactly a uint32_t: an int would read as formation 0, just like a missing
// value.
uint32_t SharedZhenFaId(const ChildPageBase& page) {
  const std::any* shared = page.ShareData1();
  const auto* id = shared == nullptr ? nullptr : std::any_cast<uint32_t>(shared);
  return id == nullptr ? 0 : *id;
}

std::string StepText(uint32_t star, uint32_t level) {
  return G::R(TextDefine::LabelId21180372, std::to_string(star), std::to_string(level));
}

// The ratio is a fraction in the config, and the text gets it times 100: 0.25 is passed as 25.
std::string RatioText(float ratio) { return G::R(TextDefine::LabelId21180387, lumo::Format("{0}", ratio * 100)); }

}  // namespace

// Holding exactly the needed number counts as enough: 5 of 5 takes the enough text, 4 of 5 the
// other one. A need of 0 is met even with nothing held.
std::string ZhenFaCountText(uint32_t held, uint32_t need) {
  return G::R(
      held >= need ? TextDefine::ID_LABEL_WUXUE_ITEM_ENOUGH_RGB : TextDefine::ID_LABEL_WUXUE_ITEM_NOT_ENOUGH_RGB,
      std::to_string(held), std::to_string(need));
}

// Returns false and leaves the image untouched when the item has no config, so callers can skip
// what depends on the item.
bool ZhenFaItemIcon(engine::ui::Image& image, uint32_t itemId) {
  std::shared_ptr<ItemConfigData> cfg = ItemConfigDataMgr::Instance().GetItemConfig(itemId);
  if (cfg == nullptr) return false;
  UICommonCfg::SetSprite(image, cfg->IconName());
  return true;
}

// Meant to be called once per node, as each call would add another dot. The node ends up hidden
// even if the effect could not be created, and from then on the pages only switch it on and off.
void ZhenFaRedNode(UIWindowBase& owner, engine::Node& node) {
  if (auto* dot = UIEffectHelper::CreateUIEffectGoById(UIEffectHelper::kRedPointEffect, &node.GetTransform())) {
    owner.AddUIEffect(dot);
  }
  node.SetActive(false);
}

// ---- ZhenFaImage ----

void ZhenFaImage::Bind(engine::ui::Image& icon, engine::Node& effectHolder) {
  // Keeps plain pointers to both nodes, so they must outlive their use here. Show uses them
  // without a test and therefore needs this call first.
  m_imgIcon = &icon;
  m_goEffect = &effectHolder;
  m_effectSortingLayer = &effectHolder.GetOrAddComponent<UIEffectSortingLayer>();
}

// Shows either the plain icon or the wake-up effect, not both. Level 0 takes the icon from the
// config; a higher level takes its effect from the row of that level, where bevel chooses between
// two ids: the wake-up page passes true, the enhance page false.
void ZhenFaImage::Show(const ResDef::ZhenFaBaseConfig& config, const net::CSZhenFaEntry& data, bool bevel) {
  if (data.WakeUpLevel == 0) {
    m_goEffect->SetActive(false);
    m_imgIcon->GetNode().SetActive(true);
    UICommonCfg::SetSprite(*m_imgIcon, config.Icon);
    return;
  }
  m_goEffect->SetActive(true);
  m_imgIcon->GetNode().SetActive(false);
  // The old effect is destroyed first, because Show runs again on each refresh and would otherwise
  // pile up effects under the holder.
  Destroy();
  const ResDef::ZhenFaWakeUpConfig* row =
      ZhenFaConfigMgr::Instance().GetZhenFaWakeUpConfig(data.ZhenFaID, data.WakeUpLevel);
  // A missing row gives id 0 here and ends the method two lines below, before anything is created.
  const uint32_t effectId = row == nullptr ? 0 : (bevel ? row->BevelEffectID : row->HorizontalEffectID);
  const ResDef::CommonEffectConfig* effect = CommonEffectConfigMgr::Instance().GetCommonEffectConfig(effectId);
  if (row == nullptr || effect == nullptr) return;
  m_effectGo = UIEffectHelper::CreateUIEffectGo(effect->EffectPath, &m_goEffect->GetTransform(), m_effectSortingLayer);
  if (m_effectGo == nullptr) return;
  m_effectGo->AddUIParticleMaskBehaviour();
  m_effectGo->CheckClipEffect();
}

// Can be called repeatedly or with no effect present. Clearing the pointer keeps a later call from
// destroying the same effect again.
void ZhenFaImage::Destroy() {
  if (UIEffectHelper::IsAlive(m_effectGo)) UIEffectHelper::DestroyGoUiEffect(m_effectGo);
  m_effectGo = nullptr;
}

// ---- ZhenFaVolumeItem ----

void ZhenFaVolumeItem::ScriptGenerator() {
  Bind(m_goContent, "m_goContent");
  Bind(m_imgIcon, "m_goContent/m_imgIcon");
  Bind(m_goAdd, "m_goContent/m_goAdd");
  Bind(m_imgAddIcon, "m_goContent/m_goAdd/m_imgAddIcon");
  Bind(m_textStar, "m_goContent/m_textStar");
  Bind(m_goAttr, "m_goContent/m_goAttr");
  Bind(m_textAttr, "m_goContent/m_goAttr/m_textAttr");
  Bind(m_goCanInset, "m_goContent/m_goCanInset");
  Bind(m_goCanCompose, "m_goContent/m_goCanCompose");
  Bind(m_goNone, "m_goNone");
  Bind(m_goRedPoint, "m_goContent/m_goRedPoint");
  OnClick("m_btnItem", &ZhenFaVolumeItem::OnClickItem);
}

// Has to follow the binding of m_goRedPoint; Refresh later only toggles the node that is prepared
// here.
void ZhenFaVolumeItem::BindMemberProperty() { ZhenFaRedNode(*this, *m_goRedPoint); }

// Asked anew on each call and not stored, so a click acts on the present state even if the slot
// was drawn earlier.
ZhenFaSlotState ZhenFaVolumeItem::State() const { return ZhenFaDataMgr::Instance().GetSlotState(m_zhenFaId, m_slot); }

// Both nodes are tested because the dot lies under the content and keeps its own flag: when
// Refresh hides the content for state None, it returns before it updates the dot.
bool ZhenFaVolumeItem::RedShown() const { return m_goContent->ActiveSelf() && m_goRedPoint->ActiveSelf(); }

void ZhenFaVolumeItem::Refresh(uint32_t zhenFaId) {
  // Stored before the checks, so the slot points to the new formation even when nothing is drawn;
  // the click handler repeats both checks for that reason.
  m_zhenFaId = zhenFaId;
  if (ZhenFaConfigMgr::Instance().GetZhenFaBaseConfig(zhenFaId) == nullptr ||
      ZhenFaDataMgr::Instance().GetZhenFaData(zhenFaId) == nullptr) {
    return;
  }
  const ZhenFaSlotState state = State();
  m_goContent->SetActive(state != ZhenFaSlotState::None);
  m_goNone->SetActive(state == ZhenFaSlotState::None);
  // A slot in state None has no volume to show. Its hidden content keeps the earlier values until
  // another state fills it.
  if (state == ZhenFaSlotState::None) return;
  const ResDef::ZhenFaVolumeBaseConfig* volume = ZhenFaDataMgr::Instance().GetNeedVolumeConfig(zhenFaId, m_slot);
  if (volume == nullptr) return;
  // Both images show the same item, so when the first finds no config, the second lookup is
  // pointless and is skipped.
  if (ZhenFaItemIcon(*m_imgIcon, volume->ItemID)) ZhenFaItemIcon(*m_imgAddIcon, volume->ItemID);
  m_textStar->SetText(std::to_string(volume->StarLevel));
  // For NotInsertedCanCompose, for example, the icon is gray, the add mark, compose mark and dot
  // are on, and the attribute line and inset mark are off. CanNotInserted differs in that the
  // compose mark and dot are off too.
  const bool inserted = state == ZhenFaSlotState::Inserted;
  UISpriteHelper::SetGray(*m_imgIcon, !inserted);
  m_goAttr->SetActive(inserted);
  m_goCanInset->SetActive(state == ZhenFaSlotState::NotInsertedCanInsert);
  m_goCanCompose->SetActive(state == ZhenFaSlotState::NotInsertedCanCompose);
  m_goRedPoint->SetActive(state == ZhenFaSlotState::NotInsertedCanInsert ||
                          state == ZhenFaSlotState::NotInsertedCanCompose);
  m_goAdd->SetActive(!inserted);
  if (!inserted) return;
  // A name of Attack and a value of 120 read as "Attack +120", the second part in green. Without
  // display info the text stays as it was.
  if (const auto info = AttrHelper::GetAttrDisplayInfo(&volume->VolumeAttr)) {
    m_textAttr->SetText(lumo::Format("{0} <color=#70BB00>+{1}</color>", info->attrName, info->strVal));
  }
}

void ZhenFaVolumeItem::OnClickItem() {
  if (ZhenFaConfigMgr::Instance().GetZhenFaBaseConfig(m_zhenFaId) == nullptr ||
      ZhenFaDataMgr::Instance().GetZhenFaData(m_zhenFaId) == nullptr) {
    return;
  }
  switch (State()) {
    // Both states open the compose page, so a player who cannot compose yet still sees the volume
    // and the chips it takes. The 1 passed below is the page type kComposePage of
    // ZhenFaInlayAndComposeUI.
    case ZhenFaSlotState::CanNotInserted:
    case ZhenFaSlotState::NotInsertedCanCompose:
      if (auto* ui = GameEvent::Get<IZhenFaUI>())
        ui->ShowZhenFaInlayAndComposeUI(m_zhenFaId, 1, static_cast<uint32_t>(m_slot));
      break;
    case ZhenFaSlotState::NotInsertedCanInsert:
      // Inserted without a dialog. The slot is not changed here; it is redrawn by a later Refresh.
      ZhenFaNetMgr::Instance().ZhenFaInsetReq(m_zhenFaId, m_slot);
      break;
    case ZhenFaSlotState::None:
    case ZhenFaSlotState::Inserted:
      break;
  }
}

// ---- ZhenFaEnhancePanelUI ----

void ZhenFaEnhancePanelUI::ScriptGenerator() {
  Bind(m_goVolumeList, "m_goVolumeList");
  Bind(m_goChange, "m_goChange");
  Bind(m_textCur, "m_goChange/m_textCur");
  Bind(m_textNext, "m_goChange/m_textNext");
  Bind(m_goButtons, "m_goButtons");
  Bind(m_btnOneKeyInset, "m_goButtons/m_btnOneKeyInset");
  Bind(m_tfOneKeyInsetRedNode, "m_goButtons/m_btnOneKeyInset/m_tfOneKeyInsetRedNode");
  Bind(m_btnEnhance, "m_goButtons/m_btnEnhance");
  Bind(m_tfEnhanceRedNode, "m_goButtons/m_btnEnhance/m_tfEnhanceRedNode");
  Bind(m_goTip, "m_goTip");
  Bind(m_goMax, "m_goMax");
  Bind(m_textMaxLv, "m_goMax/m_textMaxLv");
  OnClick("m_btnDecompose", &ZhenFaEnhancePanelUI::OnClickDecompose);
  OnClick("m_goButtons/m_btnOneKeyInset", &ZhenFaEnhancePanelUI::OnClickOneKeyInset);
  OnClick("m_goButtons/m_btnEnhance", &ZhenFaEnhancePanelUI::OnClickEnhance);
}

void ZhenFaEnhancePanelUI::BindMemberProperty() {
  for (int32_t i = 0; i < kSlots; ++i) {
    // Slot 3 is the node Volume_03. The zero is a fixed part of the name, so the pattern fits
    // one-digit indexes only.
    auto* slot = CreateWidget<ZhenFaVolumeItem>(&Require(lumo::Format("m_goVolumeList/Volume_0{0}", i)));
    if (slot == nullptr) continue;
    // This number goes into the state lookups and the inset request, so it must be set before the
    // first Refresh.
    slot->SetSlot(i);
    m_volumeItemList.push_back(slot);
  }
  m_image.Bind(*Require("m_imgIcon").GetComponent<engine::ui::Image>(), Require("m_goEffect"));
  ZhenFaRedNode(*this, *m_tfOneKeyInsetRedNode);
  ZhenFaRedNode(*this, *m_tfEnhanceRedNode);
}

void ZhenFaEnhancePanelUI::OnDestroy() {
  // A timer still waiting would otherwise call ShowVolumeList for a page that is being destroyed.
  KillTimer(m_onceTimer);
  m_image.Destroy();
}

// The second shared value asks for the entry animation; if it is missing or not a bool, the page
// appears without one.
void ZhenFaEnhancePanelUI::RefreshCurrentChildPage() {
  m_zhenFaId = SharedZhenFaId(*this);
  const std::any* shared = ShareData2();
  const bool* play = shared == nullptr ? nullptr : std::any_cast<bool>(shared);
  m_isPlayAnimation = play != nullptr && *play;
  RefreshView();
  if (!m_isPlayAnimation) return;
  // RefreshView sets the visibility of this list itself, so hiding it has to come afterwards.
  m_goVolumeList->SetActive(false);
  // A second refresh within the 0.1 seconds starts the wait again and leaves just one timer
  // running.
  KillTimer(m_onceTimer);
  m_onceTimer = AddTimer(kEntryAnimationSeconds, &ZhenFaEnhancePanelUI::ShowVolumeList);
}

// Without a config or a held entry the method returns before touching a node, so the page keeps
// its last look.
void ZhenFaEnhancePanelUI::RefreshView() {
  const ResDef::ZhenFaBaseConfig* config = ZhenFaConfigMgr::Instance().GetZhenFaBaseConfig(m_zhenFaId);
  const ZhenFaDataMgr& data = ZhenFaDataMgr::Instance();
  const net::CSZhenFaEntry* held = data.GetZhenFaData(m_zhenFaId);
  if (config == nullptr || held == nullptr) return;
  m_image.Show(*config, *held, false);
  const bool atMax = data.IsReachMax(m_zhenFaId);
  for (engine::Node* node : {m_goVolumeList, m_goChange, m_goButtons, m_goTip}) node->SetActive(!atMax);
  m_goMax->SetActive(atMax);
  // At the maximum there is no next step, so the slots, buttons and next-step text below are
  // skipped; their nodes have just been hidden.
  if (atMax) {
    m_textMaxLv->SetText(StepText(held->StarLevel, held->EnhanceLevel));
    return;
  }
  for (ZhenFaVolumeItem* slot : m_volumeItemList) slot->Refresh(m_zhenFaId);
  // The two buttons exclude each other: one-key inset shows while a volume is missing, and enhance
  // takes its place once all are in.
  const bool allInset = data.IsAllVolumeInset(m_zhenFaId);
  m_btnEnhance->SetActive(allInset);
  m_btnOneKeyInset->SetActive(!allInset);
  m_textCur->SetText(StepText(held->StarLevel, held->EnhanceLevel));
  m_textNext->SetText(StepText(data.GetNextEnhanceStar(m_zhenFaId), data.GetNextEnhanceLevel(m_zhenFaId)));
  // The dots are set without regard to which button shows; each lies under its button and is
  // hidden along with it.
  m_tfOneKeyInsetRedNode->SetActive(data.CanOneKeyInlay(m_zhenFaId));
  m_tfEnhanceRedNode->SetActive(data.CanEnhance(m_zhenFaId));
}

// The common gate of the three buttons. RefreshView does not look at IsHide, so a formation with
// IsHide 1 can still be drawn while its buttons do nothing.
bool ZhenFaEnhancePanelUI::Usable() const {
  const ResDef::ZhenFaBaseConfig* config = ZhenFaConfigMgr::Instance().GetZhenFaBaseConfig(m_zhenFaId);
  return config != nullptr && config->IsHide != 1 && ZhenFaDataMgr::Instance().GetZhenFaData(m_zhenFaId) != nullptr;
}

void ZhenFaEnhancePanelUI::OnClickDecompose() {
  if (!Usable()) return;
  if (auto* ui = GameEvent::Get<IZhenFaUI>()) ui->ShowZhenFaVolumeDecomposeUI();
}

void ZhenFaEnhancePanelUI::OnClickOneKeyInset() {
  if (!Usable()) return;
  // The first 0 is the page type kOneKeyPage. That page works on the whole formation and ignores
  // the slot, so the last 0 is only a filler.
  if (auto* ui = GameEvent::Get<IZhenFaUI>()) ui->ShowZhenFaInlayAndComposeUI(m_zhenFaId, 0, 0);
}

void ZhenFaEnhancePanelUI::OnClickEnhance() {
  if (!Usable()) return;
  // No enhance request is sent from this page; the click only opens the tip window for the
  // formation.
  if (auto* ui = GameEvent::Get<IZhenFaUI>()) ui->ShowZhenFaEnhanceTipUI(m_zhenFaId);
}

// A negative index or one past the created slots gives null.
ZhenFaVolumeItem* ZhenFaEnhancePanelUI::Slot(int32_t slot) const {
  return slot >= 0 && static_cast<size_t>(slot) < m_volumeItemList.size() ? m_volumeItemList[static_cast<size_t>(slot)]
                                                                          : nullptr;
}

bool ZhenFaEnhancePanelUI::MaxShown() const { return m_goMax->ActiveSelf(); }

// ---- ZhenFaWakeUpPanelUI ----

void ZhenFaWakeUpPanelUI::ScriptGenerator() {
  Bind(m_goChange, "m_goChange");
  Bind(m_textCurLv, "m_goChange/m_textCurLv");
  Bind(m_textCurAttr, "m_goChange/m_textCurAttr");
  Bind(m_textNextLv, "m_goChange/m_textNextLv");
  Bind(m_textNextAttr, "m_goChange/m_textNextAttr");
  Bind(m_btnWakeUp, "m_btnWakeUp");
  Bind(m_tfWakeUpRedNode, "m_btnWakeUp/m_tfWakeUpRedNode");
  Bind(m_goMaterial, "m_goMaterial");
  Bind(m_imgMaterialIcon, "m_goMaterial/m_btnMaterialIcon/m_imgMaterialIcon");
  Bind(m_textMaterialNum, "m_goMaterial/m_textMaterialNum");
  Bind(m_goMax, "m_goMax");
  Bind(m_textMaxWakeUp, "m_goMax/m_textMaxWakeUp");
  Bind(m_textMaxAttr, "m_goMax/m_textMaxAttr");
  OnClick("m_btnWakeUp", &ZhenFaWakeUpPanelUI::OnClickWakeUp);
  OnClick("m_goMaterial/m_btnMaterialIcon", &ZhenFaWakeUpPanelUI::OnClickMaterial);
}

void ZhenFaWakeUpPanelUI::BindMemberProperty() {
  m_image.Bind(*Require("m_imgIcon").GetComponent<engine::ui::Image>(), Require("m_goEffect"));
  ZhenFaRedNode(*this, *m_tfWakeUpRedNode);
}

void ZhenFaWakeUpPanelUI::OnDestroy() { m_image.Destroy(); }

void ZhenFaWakeUpPanelUI::RefreshCurrentChildPage() {
  m_zhenFaId = SharedZhenFaId(*this);
  RefreshView();
}

void ZhenFaWakeUpPanelUI::RefreshView() {
  ZhenFaConfigMgr& cfg = ZhenFaConfigMgr::Instance();
  const ZhenFaDataMgr& data = ZhenFaDataMgr::Instance();
  const ResDef::ZhenFaBaseConfig* config = cfg.GetZhenFaBaseConfig(m_zhenFaId);
  const net::CSZhenFaEntry* held = data.GetZhenFaData(m_zhenFaId);
  // A row is needed for the current level, level 0 included. Without it the page stays as it was,
  // red dot and all.
  const ResDef::ZhenFaWakeUpConfig* row =
      held == nullptr ? nullptr : cfg.GetZhenFaWakeUpConfig(m_zhenFaId, held->WakeUpLevel);
  if (config == nullptr || row == nullptr) return;
  const bool atMax = data.IsReachWakeUpMax(m_zhenFaId);
  for (engine::Node* node : {m_goChange, m_btnWakeUp, m_goMaterial}) node->SetActive(!atMax);
  m_goMax->SetActive(atMax);
  if (atMax) {
    m_textMaxWakeUp->SetText(G::R(TextDefine::LabelId21180386, std::to_string(held->WakeUpLevel)));
    m_textMaxAttr->SetText(RatioText(row->WakeUpRatio));
  } else {
    m_image.Show(*config, *held, true);
    m_textCurLv->SetText(G::R(TextDefine::LabelId21180386, std::to_string(held->WakeUpLevel)));
    m_textCurAttr->SetText(RatioText(row->WakeUpRatio));
    // Cleared before the lookup, so that a click on the icon cannot open the material of an
    // earlier formation or level if none is found below.
    m_materialConfig.reset();
    // The row of the next level holds both its ratio and its price: at level 2, row 3 gives the
    // next ratio and the ItemID and ItemNum to pay.
    if (const ResDef::ZhenFaWakeUpConfig* next = cfg.GetZhenFaWakeUpConfig(m_zhenFaId, held->WakeUpLevel + 1)) {
      m_textNextLv->SetText(G::R(TextDefine::LabelId21180386, std::to_string(next->WakeUpLevel)));
      m_textNextAttr->SetText(RatioText(next->WakeUpRatio));
      // The count and the click target are set only if the item has a config; otherwise the count
      // text is left alone and the icon click does nothing.
      if (ZhenFaItemIcon(*m_imgMaterialIcon, next->ItemID)) {
        m_textMaterialNum->SetText(ZhenFaCountText(ActorHelper::GetItemNum(next->ItemID), next->ItemNum));
        m_materialConfig = ItemConfigDataMgr::Instance().GetItemConfig(next->ItemID);
      }
    } else {
      // Reached when the level is not reported as the maximum and yet has no following row: a
      // fixed text and a ratio of 0 stand in for the next level.
      m_textNextLv->SetText(G::R(TextDefine::LabelId21180388));
      m_textNextAttr->SetText(G::R(TextDefine::LabelId21180387, "0"));
    }
  }
  // Set in both cases; at the maximum the button above it in the tree is hidden, and the dot with
  // it.
  m_tfWakeUpRedNode->SetActive(data.CanWakeUp(m_zhenFaId));
}

// The tests run in a fixed order and the first failure ends the click: maximum, player level,
// stars, items. A player at level 30 of 40 with 2 of 3 stars therefore sees only the level tip.
void ZhenFaWakeUpPanelUI::OnClickWakeUp() {
  const ZhenFaDataMgr& data = ZhenFaDataMgr::Instance();
  const net::CSZhenFaEntry* held = data.GetZhenFaData(m_zhenFaId);
  if (ZhenFaConfigMgr::Instance().GetZhenFaBaseConfig(m_zhenFaId) == nullptr || held == nullptr) return;
  if (data.IsReachWakeUpMax(m_zhenFaId)) {
    UIManager::ShowTipMsg(TextDefine::LabelId21180383);
    return;
  }
  const ResDef::ZhenFaWakeUpConfig* next =
      ZhenFaConfigMgr::Instance().GetZhenFaWakeUpConfig(m_zhenFaId, held->WakeUpLevel + 1);
  if (next == nullptr) return;
  const PlayerData* player = CurPlayerData();
  // Without player data the level test is skipped, not failed, and the star and item tests still
  // apply.
  if (player != nullptr && static_cast<int64_t>(player->Level()) < next->NeedLevel) {
    UIManager::ShowTipMsg(static_cast<int32_t>(TextDefine::LabelId21180384), {std::to_string(next->NeedLevel)});
    return;
  }
  if (held->StarLevel < next->PreStarLevel) {
    UIManager::ShowTipMsg(static_cast<int32_t>(TextDefine::LabelId21180385), {std::to_string(next->PreStarLevel)});
    return;
  }
  // An item without a config ends the click with no tip, before the count is asked for.
  if (ItemConfigDataMgr::Instance().GetItemConfig(next->ItemID) == nullptr) return;
  // Exactly the needed number is enough: 10 of 10 sends the request, 9 of 10 shows the tip.
  // Nothing is deducted here.
  if (ActorHelper::GetItemNum(next->ItemID) >= next->ItemNum) {
    ZhenFaNetMgr::Instance().ZhenFaWakeUpReq(m_zhenFaId);
  } else {
    UIManager::ShowTipMsg(TextDefine::LabelId21180375);
  }
}

void ZhenFaWakeUpPanelUI::OnClickMaterial() {
  // The material is null before the first refresh and when the next level has no usable item, and
  // the click then does nothing.
  if (m_materialConfig != nullptr) EquipItem::SimpleClickFunc(m_materialConfig->ItemID(), 0, true, 1, true);
}

bool ZhenFaWakeUpPanelUI::MaxShown() const { return m_goMax->ActiveSelf(); }

}  // namespace LumoGame
