/*
 * Runs the home window: a strip of pages side by side, a bottom bar that switches between them,
 * and the red points on that bar. Two numberings run through the code: a button type is fixed,
 * while a page's index is its place among the pages that exist, and shifts when a feature opens.
 * CheckHomeOpen creates and lays out pages, m_centerOnChild moves the strip, and OnEndDrag settles
 * the new page, whether a swipe or a button started the move. Showing the window also starts the
 * music and the offers that open by themselves.
 */
#include "GameLogic/homeroad/home/GameMainUI.h"
#include "GameLogic/framework/events/IZhenFaUI.h"
#include "GameLogic/martial/formation/ZhenFaDataMgr.h"

#include "GameLogic/social/chat/HomeChatInfoBlock.h"

#include <algorithm>

#include "Engine/tween/Tween.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/Layout.h"
#include "Engine/ui/RectTransform.h"
#include "Engine/ui/ScrollRect.h"
#include "GameLogic/activities/activity/ActivityDataMgr.h"
#include "GameLogic/combat/battle/core/BattleSys.h"
#include "GameLogic/commerce/groupbuy/WeChatGroupBuyDataMgr.h"
#include "GameLogic/commerce/shop/AdDataMgr.h"
#include "GameLogic/commerce/shop/ShopDataMgr.h"
#include "GameLogic/commerce/shop/ui/ShopUIController.h"
#include "GameLogic/commerce/welfare/WelfareDataMgr.h"
#include "GameLogic/framework/commonui/currency/CurrencyDisplayBlock.h"
#include "GameLogic/framework/config/LocalizationManager.h"
#include "GameLogic/framework/core/ClientSaveData.h"
#include "GameLogic/framework/core/ZavPlatform.h"
#include "GameLogic/framework/events/IActorLogicEvent.h"
#include "GameLogic/framework/events/IChongWuUI.h"
#include "GameLogic/framework/events/ICommUI.h"
#include "GameLogic/framework/events/IFuncOpenLogic.h"
#include "GameLogic/framework/events/IHorseLogic.h"
#include "GameLogic/framework/events/ILevelUI.h"
#include "GameLogic/framework/events/IMenPaiLogic.h"
#include "GameLogic/framework/events/IMenPaiUI.h"
#include "GameLogic/framework/events/IRefineSoulUI.h"
#include "GameLogic/framework/events/IShenJiUI.h"
#include "GameLogic/framework/events/IShopLogicEvent.h"
#include "GameLogic/framework/events/IWelfareUI.h"
#include "GameLogic/framework/events/IWingUI.h"
#include "GameLogic/framework/events/IWuXueUI.h"
#include "GameLogic/framework/foundation/audio/AudioSys.h"
#include "GameLogic/framework/foundation/audio/AudioTypes.h"
#include "GameLogic/framework/platform/MiniGameLib.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/FuncOpenMgr.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/framework/player/PlayerEquipData.h"
#include "GameLogic/framework/player/PlayerFashionData.h"
#include "GameLogic/framework/player/PlayerPetData.h"
#include "GameLogic/framework/player/PlayerWuXueData.h"
#include "GameLogic/framework/ui/UISys.h"
#include "GameLogic/growth/danyao/DanYaoDataMgr.h"
#include "GameLogic/growth/herocard/QunYingDataMgr.h"
#include "GameLogic/growth/horse/HorseSys.h"
#include "GameLogic/growth/pet/ChongWuDataMgr.h"
#include "GameLogic/growth/treasure/FaBaoNewDataMgr.h"
#include "GameLogic/growth/wing/WingDataMgr.h"
#include "GameLogic/homeroad/home/GameWorldTip.h"
#include "GameLogic/homeroad/home/GuaJiDataMgr.h"
#include "GameLogic/homeroad/home/level/MainLevelPage.h"
#include "GameLogic/martial/realm/RefineSoulDataMgr.h"
#include "GameLogic/martial/shenji/ShenJiDataMgr.h"
#include "GameLogic/sects/sect/MenPaiSys.h"
#include "GameProto/res/Activity.h"
#include "GameProto/res/FuncOpen.h"

namespace LumoGame {

namespace {

// The share type of a group-buy card in the launch query.
constexpr const char* kGroupBuyShareType = "8";

constexpr float kIconTweenSeconds = 0.2f;
// Handed to m_centerOnChild, which decides when a drag moves on to another page.
constexpr float kSnapThreshold = 100.0f;
// The width of one bottom-bar button, as its template draws it.
constexpr float kButtonWidth = 150.0f;
constexpr int32_t kHomeBgm = 2;
constexpr int kEnglishNewSize = 22;
const engine::Color kLockedTint{100 / 255.0f, 100 / 255.0f, 100 / 255.0f, 1.0f};

HomeChildPage* MakeLevelPage(GameMainUI& window, engine::Transform& strip) {
  return window.CreateWidgetByType<MainLevelPage>(&strip, true);
}

// The map is a function-local static, so SetPageMaker may be called before any home window exists,
// even during static initialisation. All home windows share it, and only the level page is there
// from the start.
std::map<int32_t, GameMainUI::PageMaker>& PageMakers() {
  static std::map<int32_t, GameMainUI::PageMaker> makers{{BtnChallenge, MakeLevelPage}};
  return makers;
}

// Charge entrances are hidden in review builds; the welfare data decides it.
bool IsShieldCharge() { return WelfareDataMgr::IsShieldCharge(); }

}  // namespace

// Replaces the maker of a type for pages created from now on; a page that already exists stays. A
// maker added while home is open takes effect at the next CheckHomeOpen.
void GameMainUI::SetPageMaker(int32_t type, PageMaker maker) { PageMakers()[type] = std::move(maker); }

// Returns 0 for a type outside the bar, which callers read as "no feature".
uint32_t GameMainUI::FuncTypeOfButton(int32_t type) {
  using ResDef::FuncType;
  switch (type) {
    case BtnShop:
      return static_cast<uint32_t>(FuncType::FUNC_TYPE_MAIN_SHOP);
    case BtnRole:
      return static_cast<uint32_t>(FuncType::FUNC_TYPE_JUESE);
    case BtnChallenge:
      return static_cast<uint32_t>(FuncType::FUNC_TYPE_TIAOZHAN);
    case BtnWuXue:
      return static_cast<uint32_t>(FuncType::FUNC_TYPE_WUXUE);
    case BtnMenPai:
      return static_cast<uint32_t>(FuncType::FUNC_TYPE_MENPAI);
    default:
      return 0;
  }
}

// Returns true when the button's feature is open, the reverse of what the name suggests. A type
// without a feature counts as closed.
bool GameMainUI::GetBtnLockStateByType(int32_t type) {
  uint32_t func = FuncTypeOfButton(type);
  return func != 0 && FuncOpenMgr::IsOpen(func);
}

// ---- creation ----

void GameMainUI::ScriptGenerator() {
  Bind(m_imgBg, "bkg/m_imgBg");
  Bind(m_goBlack, "TopLayout/m_goBlack");
  Bind(m_rectInfo, "TopLayout/m_rectInfo");
  Bind(m_scrollPageView, "TopLayout/m_rectInfo/m_scrollPageView");
  Bind(m_rectContent, "TopLayout/m_rectInfo/m_scrollPageView/Viewport/m_rectContent");
  Bind(m_imgCheck, "TopLayout/m_rectInfo/bottom/m_gobtns/m_imgCheck");
  Bind(m_goMask, "TopLayout/m_rectInfo/m_goMask");
  Bind(m_btnGm, "TopLayout/m_rectInfo/m_btnGm");
  const std::string bar = "TopLayout/m_rectInfo/bottom/m_goBg/";
  Bind(m_goShopRedPoint, bar + "m_imgShopBg/m_btnShop/m_goShopRedPoint");
  Bind(m_goEquipRedPoint, bar + "m_imgEquipBg/m_btnEquip/m_goEquipRedPoint");
  Bind(m_goWuXueRedRoint, bar + "m_imgWuXueBg/m_btnWuXue/m_goWuXueRedRoint");
  Bind(m_goMenPaiRedPoint, bar + "m_imgMenPaiBg/m_btnMenPai/m_goMenPaiRedPoint");
  Bind(m_goProQuality, bar + "m_imgEquipBg/m_btnEquip/m_goProQuality");
  Bind(m_textNew, bar + "m_imgEquipBg/m_btnEquip/m_goProQuality/m_textNew");
  OnClick(bar + "m_imgShopBg/m_btnShop", &GameMainUI::OnClickShopBtn);
  OnClick(bar + "m_imgEquipBg/m_btnEquip", &GameMainUI::OnClickEquipBtn);
  OnClick(bar + "m_imgChallengeBg/m_btnChallenge", &GameMainUI::OnClickChallengeBtn);
  OnClick(bar + "m_imgWuXueBg/m_btnWuXue", [this] { OnClickWuXueBtn(1); });
  OnClick(bar + "m_imgMenPaiBg/m_btnMenPai", &GameMainUI::OnClickMenPaiBtn);
  OnClick("TopLayout/m_rectInfo/m_btnGm", [] {
    if (auto* comm = GameEvent::Get<ICommUI>()) comm->ShowGmPannel();
  });
  // The chat preview's own widget handles its button.
  OnClick("TopLayout/m_btnhomeChatMsg", [] {});
}

// Builds the node paths from the button's template name: "Shop" gives m_imgShopBg/m_btnShop, and
// below it m_goShopSelected/m_imgShopIcon. The icon sits under the selected node, so it is visible
// only while that node is active.
void GameMainUI::RegisterButton(int32_t type, const char* name) {
  const std::string base = std::string("TopLayout/m_rectInfo/bottom/m_goBg/m_img") + name + "Bg/m_btn" + name + "/";
  ButtonSlot& slot = m_slots[type];
  Bind(slot.button, "TopLayout/m_rectInfo/bottom/m_goBg/m_img" + std::string(name) + "Bg/m_btn" + name);
  Bind(slot.icon, base + "m_go" + name + "Selected/m_img" + name + "Icon");
  Bind(slot.lock, base + "m_go" + name + "Lock");
  Bind(slot.selected, base + "m_go" + name + "Selected");
  Bind(slot.unselected, base + "m_go" + name + "UnSelected");
}

void GameMainUI::BindMemberProperty() {
  // Indexed by button type, so the order must match the enum. The role button is called Equip in
  // the template.
  static constexpr const char* kNames[BtnMax] = {"Shop", "Equip", "Challenge", "WuXue", "MenPai"};
  for (int32_t type = 0; type < BtnMax; ++type) {
    Bind(m_imgBottomList[type], "TopLayout/m_rectInfo/bottom/m_goBg/m_img" + std::string(kNames[type]) + "Bg");
  }
  // With the shield on, only the role and battle buttons remain. The slots of the other three are
  // never registered and keep null pointers, which is why later code tests a slot's members before
  // using them.
  const bool shield = IsShieldCharge() || !ShopUIController::CanShowShop();
  m_imgBottomList[BtnShop]->GetNode().SetActive(!shield);
  m_imgBottomList[BtnWuXue]->GetNode().SetActive(!shield);
  m_imgBottomList[BtnMenPai]->GetNode().SetActive(!shield);
  if (!shield) {
    RegisterButton(BtnShop, kNames[BtnShop]);
    RegisterButton(BtnWuXue, kNames[BtnWuXue]);
    RegisterButton(BtnMenPai, kNames[BtnMenPai]);
  }
  RegisterButton(BtnChallenge, kNames[BtnChallenge]);
  RegisterButton(BtnRole, kNames[BtnRole]);
  m_currency = CreateWidgetByType<CurrencyDisplayBlock>("TopLayout/m_rectInfo/m_rectCurrency", true);
  // No page exists yet at this point, so GetCurPageIndex falls back to the battle type and the
  // chat preview starts visible.
  m_homeChat = CreateWidget<HomeChatInfoBlock>("TopLayout/m_btnhomeChatMsg", GetCurPageIndex() == BtnChallenge);
  ApplyTopOffset();
  auto& funcs = FuncOpenMgr::Instance();
  // Hands the button nodes to FuncOpenMgr, so it must come after the RegisterButton calls that
  // fill the slots. OnDestroy takes the nodes back.
  funcs.AddTransform(FuncTypeOfButton(BtnRole), lumo::Ref<engine::Node>(&m_slots[BtnRole].button->GetNode()));
  funcs.AddTransform(FuncTypeOfButton(BtnChallenge), lumo::Ref<engine::Node>(&m_slots[BtnChallenge].button->GetNode()));
  if (m_slots[BtnMenPai].button != nullptr) {
    funcs.AddTransform(FuncTypeOfButton(BtnMenPai), lumo::Ref<engine::Node>(&m_slots[BtnMenPai].button->GetNode()));
  }
}

// Makes room at the top of the screen. An offset of 60 gives a black strip 60 high and pulls the
// top edge of m_rectInfo down by 60; on a mini-game screen the strip is hidden but the room is
// still kept. OnCreate reads the size of m_rectInfo as the page size, so this has to run before
// it.
void GameMainUI::ApplyTopOffset() {
  const int32_t offset = TopScreenOffset();
  if (offset == 0) {
    m_goBlack->SetActive(false);
    m_rectInfo->SetAnchoredPosition({0, 0});
    return;
  }
  m_goBlack->SetActive(!ZavPlatform::IsMiniGameScreen());
  engine::ui::RectTransform::Of(*m_goBlack).SetSizeDelta({750, static_cast<float>(offset)});
  m_rectInfo->SetOffsetMax({375, static_cast<float>(-offset)});
  m_rectInfo->SetSizeDelta({750, static_cast<float>(-offset)});
}

void GameMainUI::RegisterEvent() {
  AddUIEvent(IFuncOpenLogic_Event::OnFuncOpenDataChange, &GameMainUI::OnFuncOpenDataChange);
  // A level change gets two handlers: a new level may open features, which changes pages and
  // locks, and it may also change what the red points report.
  AddUIEvent(IActorLogicEvent_Event::OnMainPlayerLevelChange, &GameMainUI::OnFuncOpenChanged);
  AddUIEvent(IActorLogicEvent_Event::OnMainPlayerLevelChange, &GameMainUI::RefreshAllRedPoints);
  AddUIEvent(IActorLogicEvent_Event::OnMainPlayerEquipChange, &GameMainUI::RefreshAllRedPoints);
  AddUIEvent(IHorseLogic_Event::OnHorseDataChange, &GameMainUI::SetEquipRedNode);
  AddUIEvent(IWingUI_Event::OnWingDataChange, &GameMainUI::SetEquipRedNode);
  AddUIEvent(IRefineSoulUI_Event::UpdateRefineSoulData, &GameMainUI::SetEquipRedNode);
  AddUIEvent(IZhenFaUI_Event::ZhenFaDataChange, &GameMainUI::SetEquipRedNode);
  AddUIEvent(IShenJiUI_Event::UpdateShenJiData, &GameMainUI::SetEquipRedNode);
  AddUIEvent(IFuncOpenLogic_Event::UpdateEnterRedNote, &GameMainUI::OnEnterRedNote);
  AddUIEvent(IWuXueUI_Event::UpdateWuXueData, &GameMainUI::RefreshWuXueRedPoint);
  AddUIEvent(IChongWuUI_Event::ChongWuDatasUpdate, &GameMainUI::SetEquipRedNode);
  AddUIEvent(IActorLogicEvent_Event::OnMainPlayerGoldChange, &GameMainUI::OnGoldChange);
  // A box taken changes the shop's red point without a change of gold or goods.
  AddUIEvent(IShopLogicEvent_Event::OnBuyBoxSrvDataChange, &GameMainUI::RefreshShopRedPoint);
  AddUIEvent(IMenPaiLogic_Event::OnMenPaiRedChange, &GameMainUI::OnMenPaiRedChange);
  AddUIEvent(IMenPaiLogic_Event::OnMenPaiDataChange, &GameMainUI::RefreshMenPaiRedPoint);
  AddUIEvent(IMenPaiUI_Event::OnMenPaiEncouterChanged, &GameMainUI::RefreshMenPaiRedPoint);
}

// Only adapts the event's arguments; the amounts do not matter, because every red point is worked
// out afresh.
void GameMainUI::OnGoldChange(uint32_t /*oldVal*/, uint32_t /*newVal*/) { RefreshAllRedPoints(); }

void GameMainUI::OnMenPaiRedChange(MenPaiRedType /*type*/) { RefreshMenPaiRedPoint(); }

void GameMainUI::OnCreate() {
  // The page size and pitch must be known before CheckHomeOpen, since LayoutPages places the pages
  // with them.
  m_tempV2 = m_rectInfo->Size();
  if (auto* grid = m_rectContent->GetNode().GetComponent<engine::ui::GridLayoutGroup>()) {
    grid->SetCellSize(m_tempV2);
    // The strip's grid has no spacing: the page pitch is the cell width.
    m_cellSize = grid->CellSize().x;
    // LayoutPages sets the positions itself; an enabled grid would arrange the pages again and
    // overwrite them.
    grid->SetEnabled(false);
  } else {
    m_cellSize = m_tempV2.x;
  }
  // The step between two buttons' centres: five buttons across the bar.
  const float barWidth = engine::ui::RectTransform::Of(*m_imgCheck->GetNode().Parent()).Size().x;
  // Five centres span four steps. A bar 750 wide gives (750 - 150) * 0.25 = 150 from one button to
  // the next.
  m_btnSize = (barWidth - kButtonWidth) * 0.25f;
  // The centring helper gets its scroll view and callbacks before CheckHomeOpen, which already
  // asks it to centre a page.
  m_centerOnChild->Init(*m_scrollPageView, kSnapThreshold);
  m_centerOnChild->SetElasticity(0.1f);
  m_centerOnChild->SetOnStartDragCallback([this] { OnStartDrag(); });
  m_centerOnChild->SetOnDragCallBack([this](int32_t idx) { OnDrag(idx); });
  m_centerOnChild->SetCallback([this](int32_t idx, int32_t tab) { OnEndDrag(idx, tab); });
  // Every button starts unselected; OnEndDrag then switches on the one whose page is centred.
  for (ButtonSlot& slot : m_slots) {
    if (slot.unselected != nullptr) slot.unselected->SetActive(true);
    if (slot.selected != nullptr) slot.selected->SetActive(false);
  }
  // Pages come first: SetBtnImgScale asks for the current page, which CheckHomeOpen has just
  // settled.
  CheckHomeOpen();
  ShowBtnState();
  SetBtnImgScale();
  RefreshAllRedPoints();
  m_btnGm->SetActive(!ZavPlatform::IsPcOrEditorPlatform() && !ZavPlatform::IsSDKVersion());
  if (LocalizationManager::Instance().IsEnglish()) m_textNew->SetFontSize(kEnglishNewSize);
}

void GameMainUI::OnVisible() {
  // The home music, muted unless the saved music setting (entry 1) is on, at the saved volumes.
  AudioMgr& audio = AudioSys::GameMgr();
  audio.PlayUiBgm(kHomeBgm);
  const std::vector<int32_t>& settings = ClientSaveData::Instance().GetSaveData<SystemSaveData>().settingParams;
  // A settings list too short to hold entry 1 counts as music off.
  audio.StopOrStartAllBgm(!(settings.size() > 1 && settings[1] == 1));
  audio.InitVolume();
  OfferFirstCharge();
  OpenGroupBuyFromInvitation();
}

// The first-charge offer opens by itself once per role, but not on the showing that follows the opening guide. A
// showing of home only makes it due: it opens from a later frame once the player stands at home alone, so that the
// window a return from a battle brings back over home (opened just after this showing) comes first.
void GameMainUI::OfferFirstCharge() {
  auto& welfare = WelfareDataMgr::Instance();
  if (FirstChargeStillOffered() && !welfare.ForceHideFirstTime) m_firstChargeDue = true;
  // Cleared whatever the outcome, so it holds back a single showing. An offer already due from an
  // earlier showing stays due.
  welfare.ForceHideFirstTime = false;
}

bool GameMainUI::FirstChargeStillOffered() const {
  return FuncOpenMgr::IsOpen(ResDef::FuncType::FUNC_TYPE_FIRST_CHARGE) &&
         WelfareDataMgr::Open(WelfareActivity::FirstCharge) && !WelfareDataMgr::Instance().HaveDrawFirCharge() &&
         WelfareDataMgr::IsNeedShowFirstCharge();
}

// Called every frame, and cheap while nothing is due. The due mark is dropped before the offer is
// tested again, so an offer that has lapsed while waiting, for example because the player has
// charged in the meantime, is given up instead of being tested on each later frame.
void GameMainUI::OpenFirstChargeOnceAlone() {
  if (!m_firstChargeDue || !StandsAlone()) return;
  m_firstChargeDue = false;
  if (!FirstChargeStillOffered()) return;
  GameEvent::Get<IWelfareUI>()->ShowFirstChargeUI();
  WelfareDataMgr::SetIsNeedShowFirstCharge(false);
}

// Home stands alone when it is the last window of its own stack and nothing is loading into that
// stack. Windows in other stacks do not count.
bool GameMainUI::StandsAlone() {
  if (!UISys::HasMgr() || BattleSys::Instance().IsInBattle()) return false;
  UIManager& ui = UISys::Mgr();
  if (!ui.CheckWindowValid<GameMainUI>()) return false;
  const GameMainUI* home = ui.GetWindow<GameMainUI>();
  const UIWindowStack& stack = ui.GetUIWindowStack(*home);
  const int32_t position = stack.FindIndex(home->WindowId());
  // A negative position means home is not in the stack. Otherwise it has to be the last entry: at
  // position 0 of 2 windows, 0 + 1 < 2 says that something lies above it.
  if (position < 0 || position + 1 < static_cast<int32_t>(stack.m_windowList.size())) return false;
  // A window still loading would appear over home a moment later, so it already counts as being in
  // the way.
  return std::none_of(ui.GetAllWindowList().begin(), ui.GetAllWindowList().end(), [&](UIWindow* window) {
    return window != home && window->IsInLoading() && &ui.GetUIWindowStack(*window) == &stack;
  });
}

// A player who came in through a group-buy card sees the group once its state arrives.
void GameMainUI::OpenGroupBuyFromInvitation() {
  if (!MiniGameLib::IsMiniGame() || MiniGameShareInfo::m_inviter_type != kGroupBuyShareType) return;
  // Returning here keeps the invitation, so that OnFuncOpenDataChange can try again once the
  // features are known.
  if (!FuncOpenMgr::IsOpen(ResDef::FuncType::FUNC_TYPE_WECHAT_GROUP_BUYING) ||
      !ActivityDataMgr::Instance().IsActivtyOpen(
          static_cast<int32_t>(ResDef::ActivityType::ACTIVITY_TYPE_WECHAT_GROUP_BUYING))) {
    return;
  }
  MiniGameShareInfo::m_inviter_type.clear();  // once per invitation
  // Set before the request goes out, so that it is in place when the group's state arrives.
  WeChatGroupBuyDataMgr::Instance().IsBtnClickOpenUI = true;
  WeChatGroupBuyNetMgr::Instance().GroupBuyDataReq();
}

void GameMainUI::OnUpdate() {
  // Moves the strip first, so the page test below sees this frame's page if the move ends in it.
  m_centerOnChild->Update();
  OpenFirstChargeOnceAlone();
  // The cast yields null both when the page does not exist and when another maker supplied a
  // different class. The level page hears every frame whether it may sound: only while home is the
  // top window and the battle page is the current one.
  if (auto* level = dynamic_cast<MainLevelPage*>(GetChildPage(BtnChallenge))) {
    level->PlaySound(UISys::Mgr().GetCurTopWindow() == this && GetCurPageIndex() == BtnChallenge);
  }
}

void GameMainUI::OnDestroy() {
  // FuncOpenMgr holds references to nodes of this window, so they are withdrawn before the nodes
  // go. The sect button is included even when the shield kept it from being added.
  for (int32_t type : {BtnRole, BtnChallenge, BtnMenPai}) {
    FuncOpenMgr::Instance().RemoveTransform(FuncTypeOfButton(type));
  }
  FuncOpenMgr::Instance().RemoveTransform(static_cast<uint32_t>(ResDef::FuncType::FUNC_TYPE_JIANGHU));
}

// ---- the strip ----

bool GameMainUI::PageWanted(int32_t type) const {
  // The battle page is wanted whatever the feature state, which gives the strip a page to fall
  // back on.
  if (type == BtnChallenge) return true;
  // The shield removes every page but battle and role, even if their features are open.
  if (type != BtnRole && IsShieldCharge()) return false;
  return GetBtnLockStateByType(type);
}

HomeChildPage* GameMainUI::CreatePage(int32_t type) {
  // A type without a maker, or whose maker yields nothing, is not recorded, so the next
  // CheckHomeOpen tries it again.
  auto maker = PageMakers().find(type);
  if (maker == PageMakers().end()) return nullptr;
  HomeChildPage* page = maker->second(*this, m_rectContent->GetNode().GetTransform());
  if (page == nullptr) return nullptr;
  // LayoutPages sorts by this type, so it has to be set before the page is laid out.
  page->m_type = type;
  m_dictHomeChilds[type] = page;
  m_listHomeChilds.push_back(page);
  return page;
}

// Adds the pages that have become wanted and keeps the player on the same page. It never removes
// one, so a page stays even if its feature closes again.
void GameMainUI::CheckHomeOpen() {
  // Remembered as a type, because new pages shift the indexes: with only battle present its index
  // is 0, and once the role page is added before it, it is 1.
  const int32_t keepType = GetCurPageIndex();
  bool created = false;
  for (int32_t type = 0; type < BtnMax; ++type) {
    if (m_dictHomeChilds.contains(type) || !PageWanted(type)) continue;
    // CreatePage stands on the left of the `||`, so it runs for each wanted type even after one
    // has succeeded.
    created = CreatePage(type) != nullptr || created;
  }
  // With nothing new the strip is left alone, so a drag under way is not cut short by a feature
  // update.
  if (!created) return;
  LayoutPages();
  const int32_t idx = GetGameMainIdx(keepType);
  m_centerOnChild->CenterOnChild(idx, true, 0);
  // Both indexes are renumbered together; an old value would now name a different page, and
  // OnEndDrag would deselect the wrong button.
  m_curIndex = m_lastIndex = idx;
}

// Orders the pages by button type, so the strip runs the same way as the bar however late a page
// was created.
void GameMainUI::LayoutPages() {
  std::stable_sort(m_listHomeChilds.begin(), m_listHomeChilds.end(),
                   [](const HomeChildPage* a, const HomeChildPage* b) { return a->m_type < b->m_type; });
  for (size_t i = 0; i < m_listHomeChilds.size(); ++i) {
    HomeChildPage* page = m_listHomeChilds[i];
    page->m_idx = static_cast<int32_t>(i);
    page->transform()->SetSiblingIndex(static_cast<int32_t>(i));
    auto& rect = engine::ui::RectTransform::Of(*page->gameObject());
    rect.SetSizeDelta(m_tempV2);
    // The anchors go to the top left corner before the position is set, since the position is
    // measured from them.
    rect.SetAnchors({0, 1}, {0, 1});
    // Puts the page's left edge at pitch times index. With width and pitch 750 and a pivot of 0.5,
    // page 1 lands at 375 + 750 = 1125.
    float x = m_tempV2.x * rect.Pivot().x + m_cellSize * static_cast<float>(i);
    rect.SetAnchoredPosition({x, rect.AnchoredPosition().y});
  }
}

HomeChildPage* GameMainUI::GetChildPage(int32_t btnType) const {
  auto found = m_dictHomeChilds.find(btnType);
  return found == m_dictHomeChilds.end() ? nullptr : found->second;
}

// Translates a button type into a place on the strip; a type without a page gives 0, the leftmost
// page.
int32_t GameMainUI::GetGameMainIdx(int32_t btnType) const {
  HomeChildPage* page = GetChildPage(btnType);
  return page == nullptr ? 0 : page->m_idx;
}

// Returns the button type of the current page, not its index. While the strip is empty or the
// index is out of range, it answers battle.
int32_t GameMainUI::GetCurPageIndex() const {
  if (m_curIndex < 0 || m_curIndex >= static_cast<int32_t>(m_listHomeChilds.size())) return BtnChallenge;
  return m_listHomeChilds[m_curIndex]->m_type;
}

engine::ui::Image* GameMainUI::GetIconImageByType(int32_t type) const {
  return type >= 0 && type < BtnMax ? m_slots[type].icon : nullptr;
}

void GameMainUI::OnFuncOpenDataChange(const FuncOpenTypeList& /*changed*/) {
  OnFuncOpenChanged();
  // The login asks for the open features apart from the role's data, and on a loaded machine the answer comes
  // after the home shows: the group of the player's card opens once group buying is known to be open.
  if (Visible()) OpenGroupBuyFromInvitation();
}

void GameMainUI::OnFuncOpenChanged() {
  // May move the current index, so it runs before the two calls that redraw the bar.
  CheckHomeOpen();
  ShowBtnState();
  SetBtnImgScale();
}

// ---- switching ----

void GameMainUI::OnStartDrag() { m_onDarg = true; }

// The highlight under the bottom bar follows the strip: under the chosen page's button at rest, sliding towards
// the neighbouring page's button as the strip is dragged or glides.
void GameMainUI::OnDrag(int32_t idx) {
  m_onDarg = true;
  // The pitch is a divisor below, hence the test for zero.
  if (idx < 0 || idx >= static_cast<int32_t>(m_listHomeChilds.size()) || m_cellSize <= 0) return;
  // The strip's shift from rest on page `idx`, in pages; moving on to the right makes it negative.
  // With a pitch of 750 and the battle page at index 1, rest is x = -750. At x = -937.5 the offset
  // is -187.5 / 750 = -0.25, so the highlight goes to slot 2.25.
  const float offset = (m_rectContent->AnchoredPosition().x + m_cellSize * static_cast<float>(idx)) / m_cellSize;
  MoveHighlight(static_cast<float>(m_listHomeChilds[static_cast<size_t>(idx)]->m_type) - offset);
}

// `slot` counts buttons from the left; the Battle button (2) is the bar's centre.
void GameMainUI::MoveHighlight(float slot) {
  auto& rect = engine::ui::RectTransform::Of(m_imgCheck->GetNode());
  // With a step of 150, slot 0 lies at -300, slot 2 at 0 and slot 4 at 300.
  rect.SetAnchoredPosition({m_btnSize * (slot - static_cast<float>(BtnChallenge)), rect.AnchoredPosition().y});
}

// Settles on page `idx`: only that page stays active, while every page receives the tab index. The
// index moves first, because GetCurPageIndex below reads it.
void GameMainUI::OnEndDrag(int32_t idx, int32_t tabIndex) {
  m_lastIndex = m_curIndex;
  m_curIndex = idx;
  for (size_t i = 0; i < m_listHomeChilds.size(); ++i) {
    HomeChildPage* page = m_listHomeChilds[i];
    const bool current = static_cast<int32_t>(i) == m_curIndex;
    page->OnCenterOn(current);
    page->gameObject()->SetActive(current);
    page->OnChangeViewTab(tabIndex);
  }
  // The previous index may lie outside the strip; the battle button then counts as the last one.
  const int32_t lastType = m_lastIndex >= 0 && m_lastIndex < static_cast<int32_t>(m_listHomeChilds.size())
                               ? m_listHomeChilds[m_lastIndex]->m_type
                               : BtnChallenge;
  const int32_t curType = GetCurPageIndex();
  if (m_homeChat != nullptr) m_homeChat->Show(curType == BtnChallenge);
  TweenIcon(lastType, false);
  TweenIcon(curType, true);
  // Off before on: when the last and the current page are the same, the button must end up
  // selected.
  ShowButtonSelected(lastType, false);
  ShowButtonSelected(curType, true);
  MoveHighlight(static_cast<float>(curType));
  // The sound belongs to swipes. SwitchByButton sets both flags, so a move begun by a button ends
  // silently.
  if (m_onDarg && !m_onClick) {
    AudioSys::GameMgr().PlayUISoundEffect(SysSoundSlideChapter);
  }
  m_onDarg = false;
  m_onClick = false;
}

void GameMainUI::TweenIcon(int32_t type, bool current) {
  engine::ui::Image* icon = GetIconImageByType(type);
  // Buttons hidden by the shield have no icon and are passed over.
  if (icon == nullptr) return;
  const float scale = current ? kCurScaleRatio : kLastScaleRatio;
  engine::Node& node = icon->GetNode();
  KeepTween(engine::Tween::Scale(node, {scale, scale, 1}, kIconTweenSeconds).Id());
  KeepTween(engine::Tween::MoveLocal(node, current ? m_curPosition : m_lastPosition, kIconTweenSeconds).Id());
  icon->SetColor(engine::colors::White);
}

void GameMainUI::ShowButtonSelected(int32_t type, bool selected) {
  if (type < 0 || type >= BtnMax) return;
  ButtonSlot& slot = m_slots[type];
  if (slot.selected != nullptr) slot.selected->SetActive(selected);
  if (slot.unselected != nullptr) slot.unselected->SetActive(!selected);
}

// The common path of all bar buttons: a closed feature or the page already shown ends it before
// anything moves. The indexes are not touched here; they change when OnEndDrag reports the page.
void GameMainUI::SwitchByButton(int32_t type, int32_t tabIndex) {
  m_onDarg = true;
  m_onClick = true;
  if (!FuncOpenMgr::Instance().CheckFuncOpenUint(FuncTypeOfButton(type), true)) return;
  const int32_t idx = GetGameMainIdx(type);
  if (idx == m_curIndex) return;
  UpdateNewEquipMarks(type);
  m_centerOnChild->CenterOnChild(idx, false, tabIndex);
}

// Leaving for another page after the role page was seen drops the new-equipment marks; the role button only
// records that the marks have now been seen.
void GameMainUI::UpdateNewEquipMarks(int32_t type) {
  PlayerEquipData* equip = CurrentPlayerEquipData();
  if (equip == nullptr) return;
  if (type == BtnRole) {
    // The value 1 turns into -1 on the way to the role page, and a later button press for another
    // page finds -1 and clears the marks. Any other value is left alone, so going from battle to
    // the shop while it is still 1 keeps the marks.
    if (equip->GetIsClickEquipBtn() == 1) equip->SetIsClickEquipBtn(-1);
  } else if (equip->GetIsClickEquipBtn() == -1) {
    equip->RemoveAllNewEquipItemGid();
  }
}

void GameMainUI::OnClickShopBtn() { SwitchByButton(BtnShop, 0); }
void GameMainUI::OnClickEquipBtn() { SwitchByButton(BtnRole, 0); }
void GameMainUI::OnClickMenPaiBtn() { SwitchByButton(BtnMenPai, 0); }

void GameMainUI::OnClickChallengeBtn() {
  const int32_t before = m_curIndex;
  SwitchByButton(BtnChallenge, 0);
  // The index differs only if the switch was carried through within this call; a refused press or
  // one for the current page sends no refresh.
  if (m_curIndex != before) {
    if (auto* level = GameEvent::Get<ILevelUI>()) level->OnRefreshMainLevelPageBtn();
  }
}

void GameMainUI::OnClickWuXueBtn(int32_t tabIndex) {
  const int32_t before = m_curIndex;
  SwitchByButton(BtnWuXue, tabIndex);
  // As with the battle button, only a completed switch counts as having seen the page; the
  // level-up mark is then dropped and the dot worked out again.
  if (m_curIndex != before) {
    if (PlayerData* player = CurPlayerData())
      player->WuXueData().SetCheckLevelUpRed(ResDef::WuXueConfigType::WuXueNone, false);
    RefreshWuXueRedPoint();
  }
}

// Goes through the button handlers, so a jump obeys the same feature checks as a press. Only the
// WuXue page takes the tab index; the others open on tab 0, and an unknown button does nothing.
void GameMainUI::JumpPage(int32_t pageBtn, int32_t tabIndex) {
  switch (pageBtn) {
    case BtnShop:
      OnClickShopBtn();
      break;
    case BtnRole:
      OnClickEquipBtn();
      break;
    case BtnChallenge:
      OnClickChallengeBtn();
      break;
    case BtnWuXue:
      OnClickWuXueBtn(tabIndex);
      break;
    case BtnMenPai:
      OnClickMenPaiBtn();
      break;
    default:
      break;
  }
}

// ---- bottom bar ----

void GameMainUI::ShowBtnState() {
  for (int32_t type = 0; type < BtnMax; ++type) {
    const bool open = GetBtnLockStateByType(type);
    if (m_slots[type].lock != nullptr) m_slots[type].lock->SetActive(!open);
    // The tint goes on the background image, which is bound for all five types; the button test
    // skips those the shield has hidden.
    if (m_slots[type].button != nullptr) m_imgBottomList[type]->SetColor(open ? engine::colors::White : kLockedTint);
  }
}

// Puts the icons of open buttons at their resting size and place at once, without a tween. The
// current icon is skipped so that it keeps its larger form, and a closed button's icon stays as
// the template has it.
void GameMainUI::SetBtnImgScale() {
  const int32_t curType = GetCurPageIndex();
  for (int32_t type = 0; type < BtnMax; ++type) {
    engine::ui::Image* icon = m_slots[type].icon;
    if (icon == nullptr || type == curType || !GetBtnLockStateByType(type)) continue;
    engine::Transform& t = icon->GetNode().GetTransform();
    t.SetLocalScale({kLastScaleRatio, kLastScaleRatio, 1});
    t.SetLocalPosition(m_lastPosition);
  }
}

void GameMainUI::RefreshAllRedPoints() {
  SetEquipRedNode();
  RefreshWuXueRedPoint();
  RefreshShopRedPoint();
  RefreshMenPaiRedPoint();
}

void GameMainUI::RefreshShopRedPoint() {
  m_goShopRedPoint->SetActive(FuncOpenMgr::IsOpen(ResDef::FuncType::FUNC_TYPE_MAIN_SHOP) &&
                              ShopDataMgr::Instance().CheckShopPageRedPoint());
}

void GameMainUI::RefreshWuXueRedPoint() {
  PlayerData* player = CurPlayerData();
  // Without a player the dot is off; that test comes first because the last condition reads the
  // player's data.
  m_goWuXueRedRoint->SetActive(player != nullptr && FuncOpenMgr::IsOpen(ResDef::FuncType::FUNC_TYPE_WUXUE) &&
                               player->WuXueData().CheckAllCanOperate());
}

void GameMainUI::RefreshMenPaiRedPoint() {
  m_goMenPaiRedPoint->SetActive(FuncOpenMgr::Instance().CheckFuncOpen(ResDef::FuncType::FUNC_TYPE_MENPAI) &&
                                MenPaiSys::Instance().CheckMainRedPoint());
}

namespace {

// Something to do on the role page: a piece to wear or strengthen, a gem to set, the idle reward, and the
// costume, pet and stone dots of their open features.
bool RoleRed() {
  PlayerData* player = CurPlayerData();
  if (player == nullptr) return false;
  const PlayerEquipData& equip = player->EquipData();
  const PlayerFashionData& fashion = player->FashionData();
  return QunYingDataMgr::Instance().HasEnterRed() || equip.CheckCanEquip() || equip.CheckEquipBtnIsNew() ||
         GuaJiDataMgr::Instance().CheckGuaJiRedPoint() || AdDataMgr::Instance().CheckRedPoint(AdType::AD_TYPE_HUNT) ||
         equip.CheckCanStronger() || equip.CheckCanInlay() ||
         (FuncOpenMgr::IsOpen(ResDef::FuncType::FUNC_TYPE_YIGUI) &&
          (fashion.CheckAllCanActive() || fashion.CheckHaveCanUpStar())) ||
         (FuncOpenMgr::IsOpen(ResDef::FuncType::FUNC_TYPE_PET) &&
          (player->PetData().CheckPetCanFight() || ChongWuDataMgr::Instance().CheckCanCatchOne())) ||
         (FuncOpenMgr::IsOpen(ResDef::FuncType::FUNC_TYPE_STONE_COMPOUND) && equip.CheckCanCombound()) ||
         DanYaoDataMgr::Instance().CheckCanEating() || RefineSoulDataMgr::Instance().CheckCanRefine() ||
         WingDataMgr::Instance().CheckAllPageRed() || HorseSys::Instance().CheckAllPageRed() ||
         (FuncOpenMgr::IsOpen(ResDef::FuncType::FUNC_TYPE_FABAONEW) &&
          FaBaoNewDataMgr::Instance().IsFaBaoFuncRedShow()) ||
         (FuncOpenMgr::IsOpen(ResDef::FuncType::FUNC_TYPE_ZHEN_FA) &&
          ZhenFaDataMgr::Instance().IsZhenFaFuncRedShow()) ||
         (FuncOpenMgr::IsOpen(ResDef::FuncType::FUNC_TYPE_SHEN_JI) &&
          ShenJiDataMgr::Instance().CheckHaveShenJiInfoRedPonit());
}

}  // namespace

void GameMainUI::SetEquipRedNode() {
  m_goProQuality->SetActive(false);
  // The feature is tested first, so a closed role page never runs the long chain of checks in
  // RoleRed.
  m_goEquipRedPoint->SetActive(GetBtnLockStateByType(BtnRole) && RoleRed());
}

}  // namespace LumoGame
