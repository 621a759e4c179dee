// The role page's model of the player: built from the worn pieces and costumes, riding when mounted, with one of
// four idle poses, hidden while a window over the page shows a model of its own.

#include <random>

#include "Engine/scene/Node.h"
#include "Engine/ui/RectTransform.h"
#include "GameLogic/combat/battle/actor/ActorAnimator.h"
#include "GameLogic/combat/battle/actor/ActorDisplayCmpt.h"
#include "GameLogic/combat/battle/actor/ActorTypes.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/framework/player/PlayerEquipData.h"
#include "GameLogic/framework/player/PlayerFashionData.h"
#include "GameLogic/framework/ui/UISys.h"
#include "GameLogic/framework/uimodel/UIActorModel.h"
#include "GameLogic/framework/uimodel/UIActorWidget.h"
#include "GameLogic/growth/equipment/EquipPage.h"
#include "GameLogic/homeroad/home/GameMainUI.h"

namespace LumoGame {

namespace {

constexpr int32_t kModelSortingOrder = 5;
constexpr engine::Vec2 kModelPosition{0, 133};
constexpr int32_t kWeaponSlot = 1;

}  // namespace

void EquipPage::CreateModel() {
  m_mainActorModel = CreateWidgetByType<UIActorWidget>(&m_rectMainActorModel->GetNode().GetTransform(), true);
  if (m_mainActorModel == nullptr || m_mainActorModel->UIActor() == nullptr) return;
  m_mainActorModel->UIActor()->Event().AddEventListener(static_cast<int32_t>(ActorEventType::ModelCreated),
                                                        lumo::Callback<void(int32_t)>(this, &EquipPage::OnModelCreated),
                                                        this);
  m_mainActorModel->SetSortingOrder(kModelSortingOrder);
}

void EquipPage::ShowModel() {
  PlayerData* player = CurPlayerData();
  if (m_mainActorModel == nullptr || player == nullptr) return;
  const GoodsInfoPtr& weapon = player->EquipData().GetEquippedEquipDataByPos(kWeaponSlot);
  player->FashionData().UpdateCurWearWeaponFashionType(weapon ? weapon->ItemID() : 0);
  m_mainActorModel->UpdateMainPlayerModel(0, 0, 0, 0, 0, 0, 0, true);
  PlaceModel();
}

void EquipPage::PlaceModel() {
  m_rectMainActorModel->GetTransform().SetLocalScale({1, 1, 1});
  m_rectMainActorModel->SetAnchoredPosition(kModelPosition);
  if (engine::Transform* model = m_mainActorModel != nullptr ? m_mainActorModel->GoModelTrans() : nullptr) {
    model->SetLocalScale({1, 1, 1});
    model->SetLocalPosition({0, 0, 0});
  }
}

void EquipPage::SetIdleVariant() {
  static std::minstd_rand random(std::random_device{}());
  m_idleIndex = std::uniform_int_distribution<int32_t>(1, 4)(random);
  UIActorModel* actor = m_mainActorModel != nullptr ? m_mainActorModel->UIActor() : nullptr;
  if (actor != nullptr && actor->Animator() != nullptr) {
    actor->Animator()->SetInteger(AnimatorParamDefine::UIIdleIdx(), m_idleIndex);
  }
}

// Once the body or the weapon is there, the body takes its place and one of its idle poses.
void EquipPage::OnModelCreated(int32_t modelType) {
  if (m_mainActorModel == nullptr || !m_mainActorModel->IsPlayerPartCreated(modelType)) return;
  PlaceModel();
  m_mainActorModel->RedrawBody();
  SetIdleVariant();
}

void EquipPage::OnShowEquipPageModel(bool isShow) {
  m_goModelNode->SetActive(isShow);
  if (!isShow || m_mainActorModel == nullptr) return;
  m_mainActorModel->UpdateMainPlayerModel(0, 0, 0, 0, 0, 0, 0, true);
}

// The model's effect and wings show only while the role page is the home screen's page.
void EquipPage::ShowModelParts() {
  if (m_mainActorModel == nullptr) return;
  const GameMainUI* home = UISys::Mgr().GetWindow<GameMainUI>();
  const bool current = home != nullptr && home->GetCurPageIndex() == BtnRole;
  m_mainActorModel->SetInterfaceShow(ModelType::EffectModelType, current);
  m_mainActorModel->SetInterfaceShow(ModelType::WingModelType, current);
}

}  // namespace LumoGame
