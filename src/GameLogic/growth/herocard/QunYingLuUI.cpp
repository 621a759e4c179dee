/*
 * Runs the tabbed hero-card window from one table that gives each page its tab label, icon,
 * required function and title. The table's index is also the page id, so its rows follow the
 * QunYingLuType values. A page switch comes back through SwitchAction, which either accepts it,
 * setting the title and the red dots, or returns to the previous page. The data events leave the
 * pages alone here and only recompute the dots.
 */
#include "GameLogic/growth/herocard/QunYingLuUI.h"

#include "Engine/scene/Node.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/Text.h"
#include "GameLogic/framework/commonui/currency/CurrencyDisplayBlock.h"
#include "GameLogic/framework/events/IActorLogicEvent.h"
#include "GameLogic/framework/events/IQunYingLuUI.h"
#include "GameLogic/framework/player/FuncOpenMgr.h"
#include "GameLogic/framework/ui/NotchBand.h"
#include "GameLogic/framework/ui/sprite/UISpriteHelper.h"
#include "GameLogic/growth/herocard/QunYingBagUI.h"
#include "GameLogic/growth/herocard/QunYingChangeUI.h"
#include "GameLogic/growth/herocard/QunYingChapterUI.h"
#include "GameLogic/growth/herocard/QunYingDataMgr.h"
#include "GameLogic/growth/herocard/QunYingWineUI.h"
#include "GameProto/res/TextDefine.h"

namespace LumoGame {

using ResDef::TextDefine;

namespace {

// The label names the tab and the title heads the window. Only the first page uses two different
// texts.
struct PageRow {
  TextDefine label;
  const char* sprite;
  uint32_t func;
  TextDefine title;
};

constexpr int32_t kPageCount = 4;
// Row order must match QunYingLuType, 0 to 3. A new page needs a row here, a higher kPageCount and
// its own BindChildPage call below.
const PageRow kPages[kPageCount] = {
    {TextDefine::ID_LABEL_QYL_QY, "kp_icon_qunxiapu", QunYingDataMgr::kFuncCards, TextDefine::ID_LABEL_QYL_QYLTITLE},
    {TextDefine::ID_LABEL_QYL_JS, "kp_icon_jiusi", QunYingDataMgr::kFuncDraws, TextDefine::ID_LABEL_QYL_JS},
    {TextDefine::ID_LABEL_QYL_BAG, "kp_icon_kabao", QunYingDataMgr::kFuncCards, TextDefine::ID_LABEL_QYL_BAG},
    {TextDefine::ID_LABEL_QYL_CHANGE, "kp_icon_duihuan", QunYingDataMgr::kFuncCards, TextDefine::ID_LABEL_QYL_CHANGE},
};

int32_t Page(QunYingLuType page) { return static_cast<int32_t>(page); }

}  // namespace

// Both the selected and the unselected image get the same sprite. An id outside the table changes
// nothing, which keeps the array access in range.
void QunYingTabItem::SetTabImage(int32_t tabId) {
  if (tabId < 0 || tabId >= kPageCount) return;
  if (auto* selected = Require("SelectImg").GetComponent<engine::ui::Image>()) {
    UISpriteHelper::Instance().SetSprite(*selected, kPages[tabId].sprite);
  }
  if (auto* other = Require("NoSelectImg").GetComponent<engine::ui::Image>()) {
    UISpriteHelper::Instance().SetSprite(*other, kPages[tabId].sprite);
  }
}

QunYingLuUI::QunYingLuUI() = default;
QunYingLuUI::~QunYingLuUI() = default;

void QunYingLuUI::ScriptGenerator() {
  Bind(m_goNotchTop, "m_goNotchTop");
  Bind(m_rectContainer, "m_rectContainer");
  Bind(m_tfCenterContainer, "m_tfCenterContainer");
  Bind(m_textTopTitle, "m_textTopTitle");
  Bind(m_tfTabNode, "m_tfTabNode");
  Bind(m_goTopInfo, "m_goTopInfo");
  OnClick("m_btnClose", &QunYingLuUI::Close);
}

void QunYingLuUI::BindMemberProperty() {
  FitNotchBand(*m_goNotchTop, *m_rectContainer);
  m_switchPageMgr =
      std::make_unique<SwitchPageMgr>(&m_tfTabNode->GetTransform(), &m_tfCenterContainer->GetTransform(), this);
  m_switchPageMgr->BindChildPage<QunYingChapterUI>(Page(QunYingLuType::eQunYingPage), kPages[0].label);
  m_switchPageMgr->BindChildPage<QunYingWineUI>(Page(QunYingLuType::eQunYingWine), kPages[1].label);
  m_switchPageMgr->BindChildPage<QunYingBagUI>(Page(QunYingLuType::eQunYingBag), kPages[2].label);
  m_switchPageMgr->BindChildPage<QunYingChangeUI>(Page(QunYingLuType::eQunYingChange), kPages[3].label);
  m_switchPageMgr->CreatTabByType<QunYingTabItem>(Page(QunYingLuType::eQunYingPage), false);
  m_switchPageMgr->SetTabImag();
  m_switchPageMgr->AddSwitchAction([this](int32_t oldPage, int32_t newPage) { SwitchAction(oldPage, newPage); });
  if (auto* bar = CreateWidgetByType<CurrencyDisplayBlock>(&m_goTopInfo->GetTransform(), true)) {
    bar->SetShowType(kCurrencyMask);
  }
  // Called by hand with the first page as both old and new, so the title and red dots are set
  // without waiting for a switch.
  SwitchAction(Page(QunYingLuType::eQunYingPage), Page(QunYingLuType::eQunYingPage));
}

void QunYingLuUI::RegisterEvent() {
  using Ev = IQunYingLuUI_Event;
  // Handlers without a payload go straight to CheckRedNode; the two draw events carry data, so
  // they pass through small wrappers that drop it.
  AddUIEvent(Ev::UpdateQunYingChapeterData, &QunYingLuUI::CheckRedNode);
  AddUIEvent(Ev::UpdateQunYingBagUI, &QunYingLuUI::CheckRedNode);
  AddUIEvent(Ev::UpdateTakeCardData, &QunYingLuUI::OnTakeCardData);
  AddUIEvent(Ev::UpdateTakeCardDataByType, &QunYingLuUI::OnTakeCardState);
  AddUIEvent(IActorLogicEvent_Event::OnMainPlayerEquipChange, &QunYingLuUI::CheckRedNode);
}

// Asks for the page through the same path as a tab press, so a page whose function is closed is
// turned back here too.
void QunYingLuUI::Init(QunYingLuType page) {
  if (m_switchPageMgr) m_switchPageMgr->SwichPage(Page(page));
}

void QunYingLuUI::SwitchAction(int32_t oldPage, int32_t newPage) {
  // Going back is itself a switch and calls this action again. Without the flag, an old page whose
  // function is also closed would be refused in turn, and the two calls would repeat without end.
  if (m_switchingBack) return;
  const bool known = newPage >= 0 && newPage < kPageCount;
  // A page outside the table is checked against the cards function and gets an empty title.
  const uint32_t func = known ? kPages[newPage].func : QunYingDataMgr::kFuncCards;
  if (!FuncOpenMgr::Instance().CheckFuncOpenUint(func, true)) {
    m_switchingBack = true;
    // The refusal happens before the title is set, so the old page keeps its own title.
    m_switchPageMgr->SwichPage(oldPage);
    m_switchingBack = false;
    return;
  }
  m_textTopTitle->SetText(known ? G::R(kPages[newPage].title) : std::string());
  CheckRedNode();
}

// Only the chapter and draw tabs get a dot. The draw tab lights for a free draw or for one payable
// with an item; either is enough.
void QunYingLuUI::CheckRedNode() {
  if (!m_switchPageMgr) return;
  const QunYingDataMgr& data = QunYingDataMgr::Instance();
  m_switchPageMgr->SetTabRedNode(Page(QunYingLuType::eQunYingPage), data.IsCanActiveYFUnlockChapter());
  m_switchPageMgr->SetTabRedNode(Page(QunYingLuType::eQunYingWine),
                                 data.IsCanFreeTakeCard() || data.IsCanUseItemTakeCard());
}

}  // namespace LumoGame
