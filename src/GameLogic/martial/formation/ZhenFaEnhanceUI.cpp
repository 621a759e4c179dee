/*
 * Runs the window that shows one formation at a time, with a shared head, two tabbed pages and
 * arrows to the neighbouring formations. Init picks the formation and copies the show list;
 * Refresh then fills the head and passes the id and the animation flag to the open page through
 * the switch manager's share parameters. Arrows go back through Init, while data and equipment
 * events go through OnDataChange, which redraws without animation. Red points depend on both the
 * formation data and the open tab, so they are worked out again after a refresh and after a tab
 * switch.
 */
#include "GameLogic/martial/formation/ZhenFaEnhanceUI.h"

#include <algorithm>

#include "Engine/scene/Node.h"
#include "Engine/ui/RectTransform.h"
#include "Engine/ui/Text.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/events/IActorLogicEvent.h"
#include "GameLogic/framework/events/IZhenFaUI.h"
#include "GameLogic/framework/ui/NotchBand.h"
#include "GameLogic/framework/ui/UICommonCfg.h"
#include "GameLogic/martial/formation/ZhenFaConfigMgr.h"
#include "GameLogic/martial/formation/ZhenFaDataMgr.h"
#include "GameLogic/martial/formation/ZhenFaPanels.h"
#include "GameLogic/martial/formation/ZhenFaSelectUI.h"
#include "GameProto/res/TextDefine.h"

namespace LumoGame {

using ResDef::TextDefine;

namespace {

// Space kept free above and below the pages. In a container 1000 high the pages get 1000 - 220 -
// 100 = 680.
constexpr float kHeadHeight = 220;
constexpr float kTabRowHeight = 100;

}  // namespace

// ---- ZhenFaTabItem ----

void ZhenFaTabItem::SetTabImage(int32_t tabId) {
  // Both names are chosen before any sprite is set, so an unknown tab id leaves the tab's images
  // as they were.
  const char* selected = nullptr;
  const char* unselected = nullptr;
  if (tabId == ZhenFaEnhanceUI::kEnhancePage) {
    selected = "zf_btn_qh_pre";
    unselected = "zf_btn_qh_nor";
  } else if (tabId == ZhenFaEnhanceUI::kWakeUpPage) {
    selected = "zf_btn_jx_pre";
    unselected = "zf_btn_jx_nor";
  } else {
    return;
  }
  if (m_selectBg != nullptr) UICommonCfg::SetSprite(*m_selectBg, selected);
  if (m_noSelectBg != nullptr) UICommonCfg::SetSprite(*m_noSelectBg, unselected);
}

// ---- ZhenFaEnhanceUI ----

ZhenFaEnhanceUI::ZhenFaEnhanceUI() = default;
ZhenFaEnhanceUI::~ZhenFaEnhanceUI() = default;

void ZhenFaEnhanceUI::ScriptGenerator() {
  Bind(m_rectContainer, "m_rectContainer");
  Bind(m_goNotchTop, "m_goNotchTop");
  Bind(m_tfPanelContainer, "m_rectContainer/m_tfPanelContainer");
  Bind(m_tfTabNode, "m_rectContainer/m_tfTabNode");
  Bind(m_textName, "m_rectContainer/head/m_textName");
  Bind(m_btnLeftArrow, "m_rectContainer/head/m_btnLeftArrow");
  Bind(m_goLeftArrowRedPoint, "m_rectContainer/head/m_btnLeftArrow/m_goLeftArrowRedPoint");
  Bind(m_btnRightArrow, "m_rectContainer/head/m_btnRightArrow");
  Bind(m_goRightArrowRedPoint, "m_rectContainer/head/m_btnRightArrow/m_goRightArrowRedPoint");
  Bind(m_textPower, "m_rectContainer/head/m_btnPower/m_textPower");
  OnClick("m_rectContainer/m_btnClose", &ZhenFaEnhanceUI::Close);
  OnClick("m_rectContainer/m_btnDetail", &ZhenFaEnhanceUI::OnClickDetail);
  OnClick("m_rectContainer/head/m_btnPower", &ZhenFaEnhanceUI::OnClickPower);
  OnClick("m_rectContainer/head/m_btnLeftArrow", [this] { OnClickArrow(-1); });
  OnClick("m_rectContainer/head/m_btnRightArrow", [this] { OnClickArrow(1); });
  OnClick("m_rectContainer/m_btnSkipAnim", [] {});
}

void ZhenFaEnhanceUI::BindMemberProperty() {
  FitNotchBand(*m_goNotchTop, *m_rectContainer);
  // The pages fill the room between the head and the tab row.
  auto& pages = engine::ui::RectTransform::Of(*m_tfPanelContainer);
  // Stretch comes first because the offsets below are insets from the parent's edges. The top one
  // is negative, as it moves the upper edge down.
  pages.Stretch();
  pages.SetOffsetMin({0, kTabRowHeight});
  pages.SetOffsetMax({0, -kHeadHeight});
  ZhenFaRedNode(*this, *m_goLeftArrowRedPoint);
  ZhenFaRedNode(*this, *m_goRightArrowRedPoint);
  engine::Node& star = Require("m_rectContainer/head/m_goStars/m_itemStar");
  star.SetActive(false);
  m_starGroup = std::make_unique<ZhenFaStarGroup>(*this, Require("m_rectContainer/head/m_goStars"), star);
}

void ZhenFaEnhanceUI::RegisterEvent() {
  AddUIEvent(IZhenFaUI_Event::ZhenFaDataChange, &ZhenFaEnhanceUI::OnDataChange);
  AddUIEvent(IActorLogicEvent_Event::OnMainPlayerEquipChange, &ZhenFaEnhanceUI::OnDataChange);
}

void ZhenFaEnhanceUI::OnCreate() {
  m_switchPageMgr =
      std::make_unique<SwitchPageMgr>(&m_tfTabNode->GetTransform(), &m_tfPanelContainer->GetTransform(), this);
  // Both pages are bound before the tabs are created, and the tab images are set once the tabs
  // exist.
  m_switchPageMgr->BindChildPage<ZhenFaEnhancePanelUI>(kEnhancePage, TextDefine::ID_LABEL_ZHENFA_ENHANCE_PAGE_TITLE);
  m_switchPageMgr->BindChildPage<ZhenFaWakeUpPanelUI>(kWakeUpPage, TextDefine::ID_LABEL_ZHENFA_WAKEUP_PAGE_TITLE);
  m_switchPageMgr->CreatTabByType<ZhenFaTabItem>(kEnhancePage, false);
  m_switchPageMgr->SetTabImag();
  // A switch changes which tab may carry a red point, so the points are updated here as well as on
  // new data. The page just opened is then refreshed with the share parameters from the last
  // Refresh.
  m_switchPageMgr->AddSwitchAction([this](int32_t, int32_t) {
    UpdateRedPoints();
    m_switchPageMgr->RefreshCurrentChildPage();
  });
  // Has an effect only if a formation config is already set; otherwise the first points come from
  // Refresh.
  UpdateRedPoints();
}

// The show list is copied here, so a later change to the manager's list reaches the arrows only at
// the next Init. An arrow tap counts as one, since it comes back through this method.
void ZhenFaEnhanceUI::Init(uint32_t zhenFaId, bool isPlayAnimation) {
  m_showList = ZhenFaDataMgr::Instance().ZhenFaShowList();
  m_zhenFaId = zhenFaId;
  m_config = ZhenFaConfigMgr::Instance().GetZhenFaBaseConfig(zhenFaId);
  m_isPlayAnimation = isPlayAnimation;
  Refresh();
}

void ZhenFaEnhanceUI::OnDataChange() {
  // Cleared before Refresh, which hands the flag to the page. Otherwise a server push after an
  // arrow tap would pass the animation flag on again.
  m_isPlayAnimation = false;
  Refresh();
}

void ZhenFaEnhanceUI::Refresh() {
  const net::CSZhenFaEntry* data = ZhenFaDataMgr::Instance().GetZhenFaData(m_zhenFaId);
  // An unknown or unheld formation leaves the head, arrows and page untouched.
  if (m_config == nullptr || data == nullptr) return;
  m_textName->SetText(m_config->Name);
  m_starGroup->Init(ZhenFaConfigMgr::Instance().GetMaxStar(m_zhenFaId), data->StarLevel);
  m_textPower->SetText(std::to_string(data->FightVal));
  m_btnLeftArrow->SetActive(Neighbour(-1) != nullptr);
  m_btnRightArrow->SetActive(Neighbour(1) != nullptr);
  // The manager is made in OnCreate, so this test lets the head be filled before that. Both share
  // parameters must be set before the page refresh that reads them: 0 is the formation id, 1 the
  // animation flag.
  if (m_switchPageMgr != nullptr) {
    m_switchPageMgr->SetShareParam(0, m_zhenFaId);
    m_switchPageMgr->SetShareParam(1, m_isPlayAnimation);
    m_switchPageMgr->RefreshCurrentChildPage();
  }
  UpdateRedPoints();
}

// A formation missing from the held list counts as its first.
const ResDef::ZhenFaBaseConfig* ZhenFaEnhanceUI::Neighbour(int32_t step) const {
  if (ZhenFaDataMgr::Instance().GetZhenFaData(m_zhenFaId) == nullptr || m_showList.empty()) return nullptr;
  auto at = std::ranges::find_if(m_showList, [this](const auto* row) { return row->ZhenFaID == m_zhenFaId; });
  // The position is signed, so a step of -1 from the first entry gives -1 and is caught by the
  // range check. In a list of 11, 12, 13, formation 12 with step 1 gives index 2, which is 13;
  // formation 13 with step 1 gives index 3 and no neighbour. The list does not wrap round.
  const auto position = at == m_showList.end() ? 0 : at - m_showList.begin();
  const auto index = position + step;
  if (index < 0 || index >= static_cast<std::ptrdiff_t>(m_showList.size())) return nullptr;
  return m_showList[static_cast<size_t>(index)];
}

void ZhenFaEnhanceUI::OnClickArrow(int32_t step) {
  // Neighbour is asked again at the tap, and with none there the tap does nothing.
  if (const ResDef::ZhenFaBaseConfig* next = Neighbour(step)) Init(next->ZhenFaID, true);
}

void ZhenFaEnhanceUI::UpdateRedPoints() {
  // Reached from OnCreate and from tab switches too, so either the config or the manager may still
  // be missing.
  if (m_config == nullptr || m_switchPageMgr == nullptr) return;
  const ZhenFaDataMgr& data = ZhenFaDataMgr::Instance();
  m_goLeftArrowRedPoint->SetActive(data.IsPreZhenFaShowRed(m_showList, m_zhenFaId));
  m_goRightArrowRedPoint->SetActive(data.IsAfterZhenFaShowRed(m_showList, m_zhenFaId));
  const int32_t current = m_switchPageMgr->GetCurShowType();
  // The open page's own tab never shows a red point. If the formation can be enhanced while the
  // enhance page is open, its tab stays plain, and the point appears once the player moves to the
  // wake-up page.
  m_switchPageMgr->SetTabRedNode(kEnhancePage, data.IsShowRedOnEnhancePage(m_zhenFaId) && current != kEnhancePage);
  m_switchPageMgr->SetTabRedNode(kWakeUpPage, data.IsShowRedOnWaUpPage(m_zhenFaId) && current != kWakeUpPage);
}

void ZhenFaEnhanceUI::OnClickPower() {
  if (m_config == nullptr) return;
  if (auto* ui = GameEvent::Get<IZhenFaUI>()) ui->ShowZhenFaPropertyDetailUI(m_zhenFaId);
}

void ZhenFaEnhanceUI::OnClickDetail() {
  if (auto* ui = GameEvent::Get<IZhenFaUI>()) ui->ShowZhenFaRuleUI(2);
}

// Reads the node's own switch as Refresh last set it, without asking Neighbour again.
bool ZhenFaEnhanceUI::LeftArrowShown() const { return m_btnLeftArrow->ActiveSelf(); }
bool ZhenFaEnhanceUI::RightArrowShown() const { return m_btnRightArrow->ActiveSelf(); }

}  // namespace LumoGame
