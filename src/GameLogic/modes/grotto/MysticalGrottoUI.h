/*
 * Declares the window's surface and the state it carries from one refresh to the next: pointers to
 * configuration rows and mode data, a timer handle, an optional coroutine, and the widgets it
 * draws on. Outside code drives it through RefreshData, StartBoomRange and SetBoss, while
 * creation, binding and teardown come in through the UIWindow overrides. The widget and row
 * pointers start null, so a method that reads them depends on binding and data setup having run
 * first.
 */
#pragma once

// The grotto's main window: the grid of cells, the tier's boss, the tier title, the time left in the activity,
// the stamina count with its purchase, the start and reset buttons with their red points, the tier's reward
// preview and the buttons of the mode's side windows.

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "Engine/tasks/Task.h"
#include "GameLogic/framework/commonui/ButtonTipTitleConfirmUIParam.h"
#include "GameLogic/framework/core/GameTimer.h"
#include "GameLogic/framework/ui/UIWindow.h"
#include "GameProto/net/Grotto.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace ResDef {
struct MysticalGrottoBaseConfig;
struct MysticalGrottoGridWeightConfig;
}  // namespace ResDef

namespace LumoGame {

class CurrencyDisplayBlock;
class GrottoGridItem;
class RewardItemEx;
class UIImageCucoloris;
struct MysticalGrottoData;

class MysticalGrottoUI : public UIWindow {
 public:
  static constexpr const char* kName = "MysticalGrottoUI";

  // Constructor and destructor are defined out of line because m_Cucoloris is a unique_ptr to a
  // type that is merely declared here; an inline destructor would need the full type in each file
  // that includes this header.
  MysticalGrottoUI();
  ~MysticalGrottoUI() override;

  void RefreshData();
  void StartBoomRange(const net::CSMysticalGrottoGridEntry& entry);
  // Takes a pointer, so its type admits a call without an entry, whereas StartBoomRange needs a
  // real one.
  void SetBoss(const net::CSMysticalGrottoGridEntry* entry);

  // The stamina purchase question; none when the limit is reached (its tip shows) or no price row exists.
  static std::optional<ButtonTipTitleConfirmUIParam> BuyStmaQuestion();
  // Hands out the window's own vector by reference: a caller sees later changes to it and must not
  // keep it past the window's life.
  const std::vector<GrottoGridItem*>& GridItems() const { return m_grottoGridItems; }

 protected:
  void ScriptGenerator() override;
  void BindMemberProperty() override;
  void RegisterEvent() override;
  void OnCreate() override;
  void OnDestroy() override;

 private:
  void StartTimer();
  void StopTimer();
  void UpdateTime();
  void RefreshUI();
  void RefreSkill();
  void RefreshGridItems();
  void CreateGridItems();
  void RefreshBossInfo();
  void RefreshRewardInfo();
  void ShowRunFrames();
  void SetActivityData();
  void TweenGridItems();
  void SetUIRedNode();
  void ShowBossPicture(bool isNpc, int32_t id, bool shadow);
  void OnClickFight();
  void OnClickBuyStma();
  void OnClickReset();
  void StopNoticeWait();
  bool IsRunning() const;
  // Static, with the window handed over as a Ref argument, so the task reaches the window through
  // that handle and not through an implicit this.
  static engine::Task CheckGridEffState(lumo::Ref<MysticalGrottoUI> window);

  std::vector<RewardItemEx*> m_rewardItems;
  std::vector<GrottoGridItem*> m_grottoGridItems;
  bool m_isOpenActivity = false;
  // A view of data held elsewhere: the window can read through it but not change it, and it is
  // null until set.
  const MysticalGrottoData* m_mysticalGrottoData = nullptr;
  int64_t m_recoverTime = 0;
  GameTimerPtr m_gameTimer;
  bool m_inited = false;
  const ResDef::MysticalGrottoGridWeightConfig* m_GrottoGridWeightcfg = nullptr;
  const ResDef::MysticalGrottoBaseConfig* m_grottoBaseCfg = nullptr;
  int32_t m_gridX = 0;
  int32_t m_gridY = 0;
  // Empty while no coroutine handle is held, which keeps that state apart from a held handle.
  std::optional<GameCoroutine> m_checkGridEffStateCoro;
  std::unique_ptr<UIImageCucoloris> m_Cucoloris;
  CurrencyDisplayBlock* m_topui = nullptr;

  engine::Node* m_rectContainer = nullptr;
  engine::Node* m_goModel = nullptr;
  engine::ui::Image* m_imgUIModel = nullptr;
  engine::ui::Text* m_textTitle = nullptr;
  engine::ui::Text* m_textTime = nullptr;
  engine::Node* m_btnSkill = nullptr;
  engine::Node* m_tfGiftRedNode = nullptr;
  engine::Node* m_tfbossName = nullptr;
  engine::ui::Text* m_textBossName = nullptr;
  engine::ui::Text* m_textNotOpenTitle = nullptr;
  engine::ui::Text* m_textAttributeTitle = nullptr;
  engine::Node* m_goRweNode = nullptr;
  engine::Node* m_goGridView = nullptr;
  engine::Node* m_tfRweContent = nullptr;
  engine::Node* m_itemReward = nullptr;
  engine::Node* m_tfGridNode = nullptr;
  engine::Node* m_tfGridItem = nullptr;
  engine::Node* m_tfCntInfo = nullptr;
  engine::ui::Text* m_textLeftCnt = nullptr;
  engine::Node* m_tfActive = nullptr;
  engine::ui::Text* m_textActivetips = nullptr;
  engine::Node* m_btnFight = nullptr;
  engine::ui::Text* m_textFight = nullptr;
  engine::Node* m_tfFightRedNode = nullptr;
  engine::Node* m_btnReSet = nullptr;
  engine::Node* m_tfReSetRedNode = nullptr;
  engine::Node* m_goCurrencyParent = nullptr;
};

}  // namespace LumoGame
