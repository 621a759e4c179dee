/*
 * Turns a list of numbers into a jump to a window. The first number picks an action from a table
 * that the constructor fills, and an optional second one picks a page or tab for the actions that
 * read it. Most actions raise an event on a UI interface, while others open a window class
 * directly or go through the home window. JumpUI and TaskJumpUI share the lookup and differ in
 * which windows they close, and when.
 */
#include "GameLogic/framework/ui/UIJumpMsg.h"

#include <functional>

#include "GameLogic/commerce/welfare/WelfareTypes.h"
#include "GameLogic/framework/events/IBattleUI.h"
#include "GameLogic/framework/events/ICommUI.h"
#include "GameLogic/framework/events/IGodTreeUI.h"
#include "GameLogic/framework/events/IHorseUI.h"
#include "GameLogic/framework/events/ILevelUI.h"
#include "GameLogic/framework/events/IMysticalGrottoUI.h"
#include "GameLogic/framework/events/IQunYingLuUI.h"
#include "GameLogic/framework/events/IRefineSoulUI.h"
#include "GameLogic/framework/events/IShopUI.h"
#include "GameLogic/framework/events/IWelfareUI.h"
#include "GameLogic/framework/events/IWingUI.h"
#include "GameLogic/framework/events/IWuGuanUI.h"
#include "GameLogic/framework/player/FuncOpenMgr.h"
#include "GameLogic/framework/ui/UIJumpPages.h"
#include "GameLogic/framework/ui/UISys.h"
#include "GameLogic/growth/costume/FashionUI.h"
#include "GameLogic/growth/forge/EquipForgeUI.h"
#include "GameLogic/growth/pet/ChongWuPage.h"
#include "GameLogic/homeroad/chapter/SelectChapterDataMgr.h"
#include "GameLogic/homeroad/home/GameMainUI.h"
#include "GameLogic/homeroad/home/level/MainLevelPage.h"
#include "GameProto/net/Rank.h"

namespace LumoGame {

namespace {

// Raises an event of interface I when its proxy is registered.
template <class I, class Fn>
void Raise(Fn&& fn) {
  // The proxy is looked up at each call, so the table can be built before the interfaces register;
  // a jump without a proxy is dropped silently.
  if (I* proxy = GameEvent::Get<I>()) {
    fn(*proxy);
  }
}

// A feature that must be open before its window is: the check also shows the feature's not-open tip.
bool CheckFuncOpen(int32_t funcId) {
  return FuncOpenMgr::Instance().CheckFuncOpenUint(static_cast<uint32_t>(funcId), true);
}

// Opens the home window, or takes the open one, and switches it to a page.
// Opens the home window on a page; `then` runs once the page is shown.
void JumpHome(int32_t pageBtn, int32_t tabIndex, std::function<void()> then = {}) {
  Raise<ICommUI>([&](ICommUI& ui) {
    // The callback copies the page, tab and `then` because it may run after JumpHome has returned.
    // The page is switched before `then` runs, so `then` can rely on that order.
    ui.ShowGameMainUI(lumo::Callback<void()>([pageBtn, tabIndex, then] {
      if (auto* home = UISys::Mgr().GetWindow<GameMainUI>()) home->JumpPage(pageBtn, tabIndex);
      if (then) then();
    }));
  });
}

// The page a jump names in its second number, else `fallback`.
template <class Page>
Page SubPage(const std::vector<uint32_t>& params, Page fallback) {
  return static_cast<Page>(UIJumpMsg::SubParam(params, static_cast<uint32_t>(fallback)));
}

}  // namespace

// Zero counts as not given: {id, 3} yields 3, while {id} and {id, 0} both yield the fallback. A
// page numbered 0 is therefore reachable only where it is the fallback.
uint32_t UIJumpMsg::SubParam(const std::vector<uint32_t>& params, uint32_t fallback) {
  return params.size() > 1 && params[1] != 0 ? params[1] : fallback;
}

// A second Add for the same id replaces the first action.
void UIJumpMsg::Add(UiWindowIdEnum id, ActionJump action) {
  m_dicUIJumpAction[static_cast<uint32_t>(id)] = std::move(action);
}

UIJumpMsg::UIJumpMsg() {
  using W = UiWindowIdEnum;
  Add(W::WordBossMainUI, [](const auto&) { Raise<IBattleUI>([](IBattleUI& ui) { ui.ShowWorldBossMainUI(true); }); });
  Add(W::XiangYangMainUI,
      [](const auto&) { Raise<ILevelUI>([](ILevelUI& ui) { ui.ShowEndlessMainUI(net::CSPlayerRankData{}); }); });
  Add(W::QunYinLuUI, [](const auto& p) {
    // Capturing the parameters by reference is fine here, since Raise calls the function before it
    // returns.
    Raise<IQunYingLuUI>([&](IQunYingLuUI& ui) { ui.ShowQunYingLuUI(SubPage(p, QunYingLuType::eQunYingPage)); });
  });
  Add(W::MenPaiPage, [](const auto&) { JumpHome(BtnMenPai, 0); });
  Add(W::WuXuePage, [](const auto& p) { JumpHome(BtnWuXue, static_cast<int32_t>(SubParam(p, 0))); });
  Add(W::BattleMainSimple, [](const auto&) { JumpHome(BtnChallenge, 0); });
  Add(W::BattleMainDiff, [](const auto&) {
    JumpHome(BtnChallenge, 0, [] {
      // Same home page as the simple battle jump, followed by a switch of difficulty. The switch
      // is skipped when the current selection is already 2.
      if (SelectChapterDataMgr::Instance().CurSelectDiffcult != 2) MainLevelPage::JumpBattleDiff();
    });
  });
  Add(W::ShowPage, [](const auto&) { JumpHome(BtnShop, 0); });
  Add(W::EquipForgeUI, [](const auto& p) {
    EquipForgeUI::Open(static_cast<EquipForgeType>(SubParam(p, static_cast<uint32_t>(EquipForgeType::LevelUp))));
  });
  Add(W::HorseMainUI, [](const auto& p) {
    Raise<IHorseUI>([&](IHorseUI& ui) { ui.ShowHorseMainUI(SubPage(p, EnumHorseMainUITabType::TYPE_BASE_INFO)); });
  });
  Add(W::FashionUI, [](const auto&) { FashionUI::Open(); });
  Add(W::HuntUI, [](const auto& p) {
    Raise<IRefineSoulUI>([&](IRefineSoulUI& ui) { ui.ShowRefineSoulUI(SubPage(p, RefineSuolPageTable::RefinePage)); });
  });
  // Leads to the same window as HuntUI and differs only in the fallback page; a non-zero second
  // number overrides it in both.
  Add(W::HuntDanYaoPage, [](const auto& p) {
    Raise<IRefineSoulUI>([&](IRefineSoulUI& ui) { ui.ShowRefineSoulUI(SubPage(p, RefineSuolPageTable::DanYaoPage)); });
  });
  Add(W::PetUI, [](const auto& p) {
    ChongWuPage::Open(static_cast<ChongWuPageTapType>(SubParam(p, static_cast<uint32_t>(ChongWuPageTapType::Catch))));
  });
  Add(W::WingMainUI, [](const auto& p) {
    Raise<IWingUI>([&](IWingUI& ui) { ui.ShowWingMainUI(SubPage(p, EnumWingMainUITabType::TYPE_BASE_INFO)); });
  });
  // 1013 to 1016 have no action: the jump does nothing.
  // The sweep and hunt jumps both lead to the tour window.
  Add(W::SaoDangUI, [](const auto&) { Raise<ILevelUI>([](ILevelUI& ui) { ui.OnShowTourUI(); }); });
  Add(W::HuntExpUI, [](const auto&) { Raise<ILevelUI>([](ILevelUI& ui) { ui.OnShowTourUI(); }); });
  Add(W::ExperienceHell, [](const auto&) {
    // The check comes first, so a closed feature shows its tip and no event is raised. The three
    // jumps below follow the same pattern with their own feature ids.
    if (CheckFuncOpen(113)) Raise<ILevelUI>([](ILevelUI& ui) { ui.ShowExperienceHellUI(); });
  });
  Add(W::WuGuanMain, [](const auto&) {
    if (CheckFuncOpen(104)) Raise<IWuGuanUI>([](IWuGuanUI& ui) { ui.ShowWuGuanMainUI(); });
  });
  Add(W::MysticalGrotto, [](const auto&) {
    if (CheckFuncOpen(114)) Raise<IMysticalGrottoUI>([](IMysticalGrottoUI& ui) { ui.ShowMysticalGrottoUI(); });
  });
  Add(W::GodTree, [](const auto&) {
    if (CheckFuncOpen(116)) Raise<IGodTreeUI>([](IGodTreeUI& ui) { ui.ShowGodTreeMainUI(); });
  });
  Add(W::ShopUI, [](const auto&) { Raise<IShopUI>([](IShopUI& ui) { ui.ShowShopUI(); }); });
  Add(W::SignInUI,
      [](const auto&) { Raise<IWelfareUI>([](IWelfareUI& ui) { ui.ShowSignInUI(SignInType::SignInWelfare); }); });
  Add(W::WelfareUI, [](const auto&) {
    Raise<IWelfareUI>([](IWelfareUI& ui) { ui.ShowWelfareUI(WelfareType::Welfare_LimitTimeCharge); });
  });
}

// Null covers both an empty list and an id without an action. Otherwise the result points into the
// table, so it must not outlive this object.
const UIJumpMsg::ActionJump* UIJumpMsg::Find(const std::vector<uint32_t>& params) const {
  if (params.empty()) {
    return nullptr;
  }
  auto found = m_dicUIJumpAction.find(params[0]);
  return found == m_dicUIJumpAction.end() ? nullptr : &found->second;
}

void UIJumpMsg::JumpUI(const std::vector<uint32_t>& arrJumpParams) {
  const ActionJump* action = Find(arrJumpParams);
  if (action == nullptr) {
    return;
  }
  // Reached only for a known id, so an unknown jump leaves the tip windows open. They close before
  // the action runs; without a window manager the closing is skipped and the action still runs.
  if (UISys::HasMgr()) {
    UISys::Mgr().CloseWindow("EquipPropertyTipsUI");
    UISys::Mgr().CloseWindow("FashionItemTipsUI");
  }
  (*action)(arrJumpParams);
}

void UIJumpMsg::TaskJumpUI(const std::vector<uint32_t>& arrJumpParams) {
  const ActionJump* action = Find(arrJumpParams);
  if (action == nullptr) {
    return;
  }
  (*action)(arrJumpParams);
  // Here the closing follows the action and does not depend on its outcome: a jump to a closed
  // feature, which only shows a tip, still closes the task window. An unknown id has returned
  // above and leaves it open.
  if (UISys::HasMgr()) {
    UISys::Mgr().CloseWindow("GuideTaskUI");
  }
}

}  // namespace LumoGame
