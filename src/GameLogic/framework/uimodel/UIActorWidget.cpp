/*
 * Shows a player or monster model inside a window by driving a UIActorModel built under the
 * widget's "UIModelRoot". The player forms work out which ids to show and meet in
 * UpdatePlayerModel, which passes them to the actor and rescales the root for a rider. The actor
 * exists only between OnCreate and OnDestroy; display calls outside that span do nothing. Part
 * events from the actor come back to the widget, which renews sorting and clipping for the new
 * renderers.
 */
#include "GameLogic/framework/uimodel/UIActorWidget.h"

#include "Engine/render/Renderer.h"
#include "Engine/scene/World.h"
#include "Engine/ui/RectTransform.h"
#include "GameLogic/combat/battle/actor/ActorDisplayCmpt.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/framework/player/PlayerEquipData.h"
#include "GameLogic/framework/player/PlayerFashionData.h"
#include "GameLogic/framework/ui/UIManager.h"
#include "GameLogic/framework/ui/UISys.h"
#include "GameLogic/framework/ui/UIWindow.h"
#include "GameLogic/framework/ui/effect/UIClipEffectMgr.h"
#include "GameLogic/framework/uimodel/UIActorModel.h"
#include "GameLogic/growth/horse/HorseSys.h"
#include "GameLogic/growth/treasure/FaBaoData.h"
#include "GameLogic/growth/wing/WingDataMgr.h"
#include "GameLogic/social/playerinfo/OtherPlayerData.h"

namespace LumoGame {

namespace {

constexpr int32_t kEquipWeaponPos = 1;  // EquipPosDefine.EquipWeapon
constexpr int32_t kEquipClothPos = 3;   // EquipPosDefine.EquipCloth

// An empty slot yields 0, the same value the display ids use for nothing to show.
uint32_t EquippedItem(const PlayerEquipData& equip, int32_t pos) {
  const GoodsInfoPtr& item = equip.GetEquippedEquipDataByPos(pos);
  return GoodsInfo::IsNull(item.get()) ? 0 : item->ItemID();
}

// The weapon shown for a player: a worn weapon fashion of the current kind, else the equipped weapon.
uint32_t ShownWeapon(const PlayerFashionData& fashion, const PlayerEquipData& equip) {
  const FashionType kind = fashion.GetCurWearWeaponFashionType();
  if (fashion.CheckIsWearingFashionByFashionType(kind)) {
    // A worn fashion whose id is 0 does not count, and the equipped weapon is taken instead.
    if (uint32_t worn = fashion.GetWearingWeaponFashion(kind); worn != 0) return worn;
  }
  return EquippedItem(equip, kEquipWeaponPos);
}

// The cloth shown: the worn cloth fashion, else the equipped cloth.
uint32_t ShownCloth(const PlayerFashionData& fashion, const PlayerEquipData& equip) {
  if (uint32_t worn = fashion.GetWearingClothFashion(); worn != 0) return worn;
  return EquippedItem(equip, kEquipClothPos);
}

uint32_t ShownWeapon(const PlayerData& player) { return ShownWeapon(player.FashionData(), player.EquipData()); }
uint32_t ShownCloth(const PlayerData& player) { return ShownCloth(player.FashionData(), player.EquipData()); }

}  // namespace

// A slot and its holders often carry no graphic, and nothing else works out their places from the template: the
// chain of rectangles above the widget is placed, as the role page's moved slot is.
void StandModelOnSlot(engine::ui::RectTransform* widget) {
  if (widget == nullptr) return;
  if (const engine::ui::RectTransform* slot = widget->ParentRect()) {
    // Both anchors on one point stop the widget from stretching with the slot. With the centre
    // pivot and zero offset below, a slot pivot of (0.5, 0) puts the widget's centre on the middle
    // of the slot's bottom edge.
    widget->SetAnchors(slot->Pivot(), slot->Pivot());
  }
  widget->SetPivot(engine::Vec2(0.5f));
  widget->SetAnchoredPosition(engine::Vec2(0));
  // The result is dropped; the call is made for the layout work it triggers.
  widget->GetRect();
}

UIActorWidget::UIActorWidget() = default;

UIActorWidget::~UIActorWidget() = default;

void UIActorWidget::OnCreate() {
  m_modelRootTrans = &Require("UIModelRoot").GetTransform();
  m_RectTransform = rectTransform();
  StandModelOnSlot(m_RectTransform);
  engine::Vec3 pos = m_modelRootTrans->LocalPosition();
  // Only the depth is flattened; x and y stay as the template placed them.
  m_modelRootTrans->SetLocalPosition(engine::Vec3(pos.x, pos.y, 0));
  // The foot scale is the base for later rescaling: a template scale of 1 gives 150.
  m_footScale = m_modelRootTrans->LocalScale() * m_curScale;
  ApplyScale();
  m_modelRootTrans->SetLocalRotation(engine::Quat(1, 0, 0, 0));
  m_uiActor = std::make_unique<UIActorModel>(*m_modelRootTrans);
  for (ActorEventType type : {ActorEventType::ModelCreated, ActorEventType::ModelShow}) {
    // Registered with this widget as owner, so that OnDestroy can drop both listeners in one call.
    m_uiActor->Event().AddEventListener(static_cast<int32_t>(type),
                                        lumo::Callback<void(int32_t)>(this, &UIActorWidget::OnModelPartChanged), this);
  }
  if (UISys::HasMgr()) UISys::Mgr().RegUIActorModel(this);
  m_sortingGroup = &gameObject()->GetOrAddComponent<engine::SortingGroup>();
  RefreshSkeletonSorting();
}

// A part made or shown after the model was registered with the clip manager brings renderers of its own: the model
// is registered again, so that a model in a masked list is cut to the list whole, not only its first parts.
void UIActorWidget::OnModelPartChanged(int32_t) {
  ResetSortingLayer();
  engine::Node* model = m_uiActor ? m_uiActor->LogicObj() : nullptr;
  // A model not yet registered is left to the check in OnUpdate; only the sorting layer is renewed
  // for it here.
  if (model == nullptr || !UIClipEffectMgr::Instance().IsRegistered(*model)) return;
  UIClipEffectMgr::Instance().RmvScrollRect(model);
  UIClipEffectMgr::Instance().CheckClipEffect(model);
}

void UIActorWidget::OnUpdate() {
  // Asked for each frame, so that the rectangles are worked out even when no graphic in the slot
  // does it.
  if (m_RectTransform != nullptr) m_RectTransform->GetRect();
  if (!m_uiActor || m_uiActor->LogicObj() == nullptr) return;
  // The display component loads and swaps the parts in its own update; a model in a masked list is clipped.
  UIClipEffectMgr::Instance().CheckClipEffect(m_uiActor->LogicObj());
}

void UIActorWidget::OnDestroy() {
  if (m_sortingGroup) engine::Destroy(*m_sortingGroup);
  m_sortingGroup = nullptr;
  if (m_uiActor) {
    // Must come before the actor is destroyed, since the clip manager is given the actor's node.
    if (m_uiActor->LogicObj() != nullptr) UIClipEffectMgr::Instance().RmvScrollRect(m_uiActor->LogicObj());
    // Listeners go before the teardown, so that no part event reaches the widget while its actor
    // is being taken apart.
    m_uiActor->Event().RemoveAllListenerByOwner(this);
    m_uiActor->OnDestroy();
    m_uiActor.reset();
  }
  if (UISys::HasMgr()) UISys::Mgr().UnRegUIActorModel(this);
}

void UIActorWidget::OnSortingOrderChg() {
  UIEffectWidget::OnSortingOrderChg();
  RefreshSkeletonSorting();
}

void UIActorWidget::RefreshSkeletonSorting(bool) {
  if (!m_sortingGroup) return;
  UIWindow* window = OwnerWindow();
  m_sortingGroup->SetSortingLayerName("Default");
  // Without an owner window the base is 0 and the group sorts at m_sortOrder alone.
  m_sortingGroup->SetSortingOrder((window != nullptr ? window->SortingOrder() : 0) + m_sortOrder);
}

void UIActorWidget::SetSortingOrder(int32_t sortingOrder) {
  // This is an offset over the window's order, not a final order: 5 in a window at 100 sorts at
  // 105.
  m_sortOrder = sortingOrder;
  RefreshSkeletonSorting();
}

// Because 0 means "take the player's own", a caller cannot use it to hide a part here: a worn wing
// still appears when wingID is 0. Wing and mount are filled only while the player wears or rides
// one, so otherwise they stay 0.
void UIActorWidget::UpdateMainPlayerModel(uint32_t weaponID, uint32_t clothID, uint32_t horseID,
                                          uint32_t equipSuitStarLv, uint32_t wingID, uint32_t faBaoIDLeft,
                                          uint32_t faBaoIDRight, bool showModelSceneEffect) {
  const PlayerData* player = CurPlayerData();
  if (player == nullptr) return;
  if (weaponID == 0) weaponID = ShownWeapon(*player);
  if (clothID == 0) clothID = ShownCloth(*player);
  if (equipSuitStarLv == 0) equipSuitStarLv = player->EquipData().GetEquipSuitStarLv();
  if (wingID == 0 && WingDataMgr::Instance().IsWearWing()) wingID = WingDataMgr::Instance().CurWingFashionId();
  if (horseID == 0 && HorseSys::Instance().GetDataMgr().IsRiding())
    horseID = HorseSys::Instance().GetCurHorseFashionId();
  if (faBaoIDLeft == 0) faBaoIDLeft = player->FaBaoData().GetFightingFaBaoIDLeft();
  if (faBaoIDRight == 0) faBaoIDRight = player->FaBaoData().GetFightingFaBaoIDRight();
  UpdatePlayerModel(player->BodyType, clothID, weaponID, horseID, equipSuitStarLv, wingID, faBaoIDLeft, faBaoIDRight,
                    showModelSceneEffect);
}

// The mount is not filled in here: horseID 0 shows the player on foot even while he is riding. The
// wing comes from the player's data, not from the wing manager.
void UIActorWidget::UpdateMainPlayerModel(bool, uint32_t weaponID, uint32_t clothID, uint32_t horseID,
                                          uint32_t equipSuitStarLv, uint32_t wingID, bool showModelSceneEffect) {
  const PlayerData* player = CurPlayerData();
  if (player == nullptr) return;
  if (weaponID == 0) weaponID = ShownWeapon(*player);
  if (clothID == 0) clothID = ShownCloth(*player);
  if (equipSuitStarLv == 0) equipSuitStarLv = player->EquipData().GetEquipSuitStarLv();
  if (wingID == 0) wingID = player->WingFashionID();
  UpdatePlayerModel(player->BodyType, clothID, weaponID, horseID, equipSuitStarLv, wingID, 0, 0, showModelSceneEffect);
}

// Fills ids from the given player, except the mount: a horseID of 0 stays 0 and the player stands
// on foot.
void UIActorWidget::UpdateMainPlayerModel(const PlayerData* playerData, uint32_t weaponID, uint32_t clothID,
                                          uint32_t horseID, uint32_t equipSuitStarLv, uint32_t wingID,
                                          uint32_t faBaoIDLeft, uint32_t faBaoIDRight, bool showModelSceneEffect) {
  if (playerData == nullptr) return;
  if (weaponID == 0) weaponID = ShownWeapon(*playerData);
  if (clothID == 0) clothID = ShownCloth(*playerData);
  if (wingID == 0) wingID = playerData->WingFashionID();
  if (equipSuitStarLv == 0) equipSuitStarLv = playerData->EquipData().GetEquipSuitStarLv();
  if (faBaoIDLeft == 0) faBaoIDLeft = playerData->FaBaoData().GetFightingFaBaoIDLeft();
  if (faBaoIDRight == 0) faBaoIDRight = playerData->FaBaoData().GetFightingFaBaoIDRight();
  UpdatePlayerModel(playerData->BodyType, clothID, weaponID, horseID, equipSuitStarLv, wingID, faBaoIDLeft,
                    faBaoIDRight, showModelSceneEffect);
}

void UIActorWidget::UpdateMainPlayerModel(const OtherPlayerData& other, bool showModelSceneEffect) {
  const PlayerFashionData& fashion = other.FashionData();
  const PlayerEquipData& equip = other.EquipData();
  UpdatePlayerModel(other.BodyType, ShownCloth(fashion, equip), ShownWeapon(fashion, equip), 0,
                    equip.GetEquipSuitStarLv(), other.WingFashionID, other.FaBaoIDLeft, other.FaBaoIDRight,
                    showModelSceneEffect);
}

void UIActorWidget::UpdatePlayerModel(int32_t bodyType, uint32_t clothId, uint32_t weaponId, uint32_t horseID,
                                      uint32_t equipSuitStarLv, uint32_t wingID, uint32_t faBaoIDLeft,
                                      uint32_t faBaoIDRight, bool showModelSceneEffect) {
  if (!m_uiActor) return;
  m_uiActor->UpdateDisplayInfo(bodyType, clothId, weaponId, horseID, equipSuitStarLv, wingID, faBaoIDLeft, faBaoIDRight,
                               showModelSceneEffect);
  // Follows the id just shown, so a change from mount to foot restores the full foot scale at
  // once.
  m_rides = horseID != 0;
  ApplyScale();
}

void UIActorWidget::UpdateMonsterModel(uint32_t modelID, bool showIdle1, bool showModelSceneEffect) {
  if (m_uiActor) m_uiActor->UpdateDisplayInfo(modelID, showIdle1, showModelSceneEffect);
}

void UIActorWidget::SetModelSpiritID(uint32_t spiritID) {
  if (m_uiActor) m_uiActor->SetSpiritID(spiritID);
}

// Replaces the foot scale outright, dropping the template's factor: with a template scale of 2 the
// root starts at 300, and ChangeScale(200) makes it 200, not 400.
void UIActorWidget::ChangeScale(float scale) {
  m_curScale = scale;
  m_footScale = engine::Vec3(scale);
  ApplyScale();
}

// May be called before or after a player is shown, as the flag stays set and is weighed again at
// each ApplyScale.
void UIActorWidget::FitRiderInFootFrame() {
  m_fitRider = true;
  ApplyScale();
}

void UIActorWidget::ApplyScale() {
  // Computed from the stored foot scale rather than the root's current one, so repeated calls do
  // not shrink the model further. A foot scale of 150 becomes 97.5 for a fitted rider and returns
  // to 150 on foot.
  if (m_modelRootTrans) m_modelRootTrans->SetLocalScale(m_footScale * (m_fitRider && m_rides ? kRiderShare : 1.f));
}

void UIActorWidget::ChangeRotaY(float rotaY) {
  m_curRotY = rotaY;
  // The angle is absolute: it replaces the root's whole rotation instead of adding to it.
  if (m_modelRootTrans) m_modelRootTrans->SetLocalRotation(engine::rotation::Euler(engine::Vec3(0, rotaY, 0)));
}

void UIActorWidget::ChangeLocalPos(const engine::Vec3& pos) {
  // Takes z as given too, which replaces the zero depth set in OnCreate.
  if (m_modelRootTrans) m_modelRootTrans->SetLocalPosition(pos);
}

void UIActorWidget::SetActive(bool bActive) {
  // Switches the actor's node only; the model root and the sorting group stay as they are.
  if (m_uiActor && m_uiActor->LogicObj() != nullptr) m_uiActor->LogicObj()->SetActive(bActive);
}

void UIActorWidget::SetInterfaceShow(ModelType type, bool isShow) {
  if (m_uiActor) m_uiActor->SetInterfaceShow(type, isShow);
}

engine::Node* UIActorWidget::GetModelGo(ModelType modelType) const {
  return m_uiActor ? m_uiActor->GetModelGo(modelType) : nullptr;
}

engine::Transform* UIActorWidget::GoModelTrans() const { return m_uiActor ? m_uiActor->LogicTrans() : nullptr; }

bool UIActorWidget::IsPlayerPartCreated(int32_t modelType) const {
  UIActorModel* actor = UIActor();
  if (actor == nullptr || actor->Display() == nullptr) return false;
  const auto type = static_cast<ModelType>(modelType);
  if (type != ModelType::MainModelType && type != ModelType::WeaponModelType) return false;
  // A body type of 0 counts as no player model, so the part is reported as not created.
  return actor->Display()->DisplayInfo().GetBodyType() != 0;
}

void UIActorWidget::RedrawBody() {
  if (UIActor() != nullptr && UIActor()->Display() != nullptr)
    UIActor()->Display()->SetModelDirty(ModelType::MainModelType);
}

}  // namespace LumoGame
