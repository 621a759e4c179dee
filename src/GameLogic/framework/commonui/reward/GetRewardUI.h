#pragma once

// The window of rewards just received: the rows reveal one by one, best quality first, and an optional second
// button with a cost runs the caller's action (a further draw) while the window stays open.

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "Engine/tasks/Task.h"
#include "GameLogic/framework/commonui/reward/BootyBaseShowData.h"
#include "GameLogic/framework/core/CoroutineMgr.h"
#include "GameLogic/framework/ui/UIWindow.h"
#include "Support/Callback.h"

namespace engine::ui {
class Image;
class ScrollRect;
}  // namespace engine::ui
namespace net {
struct CSBootyAwardItem;
struct CSBootyAwardList;
}  // namespace net

namespace LumoGame {

class RewardItemEquip;
class UIEffectGo;
class UIEffectSortingLayer;

class GetRewardUI : public UIWindow {
 public:
  static constexpr const char* kName = "GetRewardUI";
  // Sent with ICommUI.DispatchDestroyUI by this window and its variants alike.
  static constexpr const char* kTypeName = "LumoGame.GetRewardUI";
  static constexpr float kFirstRevealDelay = 0.2f;
  static constexpr float kRevealStep = 0.1f;

  // Rewards show in front of what paid for them, the top-up window on the top stack among them.
  UIWindowType GetWindowType() const override { return UIWindowType::WindowTop; }
  ModalType GetModalType() const override { return ModalType::NormalHaveClose; }
  bool NeedBlur() const override { return true; }
  bool IsSpecialAlphaUI() const override { return true; }

  void Init(const std::vector<net::CSBootyAwardItem>* awardList, bool showExp);
  void Init(const net::CSBootyAwardList* awardList, bool showExp);
  void Init(std::span<const net::CSBootyAwardItem> awardList, bool showExp);
  // Rewards received while the window is open join those it shows, so that a second reward arriving before the
  // first is collected does not hide it.
  void Add(const net::CSBootyAwardList& awardList, bool showExp);
  void SetCostBtn(int32_t currencyType, const std::string& amountText, lumo::Callback<void()> action,
                  const std::optional<std::string>& tip, bool showCurrencyIcon);
  void SetCloseActionCall(lumo::Callback<void()> action) { m_CloseActionCall = std::move(action); }

  const std::vector<RewardItemEquip*>& Rows() const { return m_rewardItem; }
  engine::ui::ScrollRect* ScrollRect() const { return m_scrollRect; }
  bool IsRevealing() const { return item_Coro && item_Coro->IsRunning(); }

 protected:
  void ScriptGenerator() override;
  void OnCreate() override;
  void OnDestroy() override;
  void OnSortingOrderChg() override;

 private:
  void Append(std::span<const net::CSBootyAwardItem> awardList, bool showExp);
  void Reveal(std::vector<BootyBaseShowData> shown);
  void StopReveal();
  void OnClickAgain();
  void PrepareRows(std::vector<BootyBaseShowData>& shown);
  void ShowAllRows(std::vector<BootyBaseShowData>& shown);
  void ShowRow(size_t index, const BootyBaseShowData& data);
  void FollowReveal();
  static engine::Task InitRewardUI(lumo::Ref<GetRewardUI> window, std::vector<BootyBaseShowData> shown);

  engine::Node* m_itemReward = nullptr;
  engine::ui::ScrollRect* m_scrollRect = nullptr;
  engine::ui::Image* m_imgViewport = nullptr;
  engine::Node* m_rectRoot = nullptr;
  engine::Node* m_tfButtonNode = nullptr;
  engine::Node* m_btnAgain = nullptr;
  engine::ui::Image* m_imgCostType = nullptr;
  engine::ui::Text* m_textCostNum = nullptr;
  engine::ui::Text* m_textCostTip = nullptr;
  engine::Node* m_tfBgEffectNode = nullptr;
  engine::Node* m_tfEffect = nullptr;
  engine::Node* m_btnPlayAd = nullptr;
  engine::Node* m_goCost = nullptr;
  std::vector<RewardItemEquip*> m_rewardItem;
  // The entries shown, experience left out unless it was asked for.
  std::vector<net::CSBootyAwardItem> m_received;
  std::optional<GameCoroutine> item_Coro;
  lumo::Callback<void()> m_ActionCall;
  lumo::Callback<void()> m_CloseActionCall;
  UIEffectSortingLayer* m_bgEffectSortingLayer = nullptr;
  UIEffectGo* m_bgEffectGO = nullptr;
  std::vector<UIEffectSortingLayer*> m_effectSortingLayers;
};

// The same window under a template of its own.
class GetRewardUIYongPanJinJi : public GetRewardUI {
 public:
  static constexpr const char* kName = "GetRewardUIYongPanJinJi";
};

}  // namespace LumoGame
