/*
 * Turns a notice reply into tabs and shows the chosen notice either as a web page laid over a
 * content node or as text in a scroll view. Init stores the parsed notices in m_dJsonData and
 * gives each tab its notice's position there, so the tabs and that vector must be refilled
 * together. A click passes through OnClickTabItem to SelectTabByIndex and on to ShowNotifyInfo.
 * The web view is separate from the widget's nodes, so it has to be closed explicitly before a tab
 * change and when the panel hides.
 */
#include "GameLogic/framework/login/NotifyWidget.h"

#include "Engine/platform/Platform.h"
#include "Engine/ui/RectTransform.h"
#include "Engine/ui/Text.h"
#include "GameBase/json/ZJson.h"
#include "GameLogic/framework/boot/AssetVersionMgr.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/login/LoginSys.h"
#include "GameLogic/framework/model/DataCenterSys.h"
#include "GameLogic/framework/platform/ZEventLogReport.h"
#include "GameLogic/framework/platform/ZWebView.h"

namespace LumoGame {

using ResDef::TextDefine;

void NotifyTabItem::ScriptGenerator() {
  Bind(m_goSelectNode, "m_goSelectNode");
  Bind(m_textSelect, "m_goSelectNode/m_textSelect");
  Bind(m_goNoSelectNode, "m_goNoSelectNode");
  Bind(m_textNoSelect, "m_goNoSelectNode/m_textNoSelect");
  Bind(m_goHotNote, "m_goHotNote");
  Bind(m_textHot, "m_goHotNote/m_textHot");
  Bind(m_goNewNote, "m_goNewNote");
  Bind(m_textNew, "m_goNewNote/m_textNew");
}

void NotifyTabItem::SetValue(int32_t index, const std::string& title, const std::string& status) {
  m_index = index;
  m_title = title;
  m_status = status;
  m_textSelect->SetText(title);
  m_textNoSelect->SetText(title);
  // The marks match the status word exactly: "HOT" shows none.
  m_goHotNote->SetActive(status == "hot");
  m_goNewNote->SetActive(status == "new");
  if (status == "hot") m_textHot->SetText(G::R(TextDefine::LabelId21180287));
  if (status == "new") m_textNew->SetText(G::R(TextDefine::LabelId21180288));
}

void NotifyTabItem::SelectTab(int32_t index) {
  // SelectTabByIndex sends the same index to each tab, and a tab lights up only when that index is
  // its own.
  m_goSelectNode->SetActive(index == m_index);
  m_goNoSelectNode->SetActive(index != m_index);
}

void OpenWebViewOver(engine::Node& area, const std::string& url) {
  // Without a web address nothing opens, and a page that is already open is not closed here.
  if (!IsWebAddress(url)) return;
  const engine::Rect rect = engine::ui::RectTransform::Of(area).WorldRect();  // screen pixels, y up
  const engine::platform::ScreenSize screen = engine::platform::Screen();
  const auto whole = [](float v) { return static_cast<int>(v); };
  // The rectangle is turned into margins from the left, top, right and bottom edges. On a 1000 by
  // 2000 screen, an area at x 100, y 300, 800 wide and 1200 high gives 100, 500, 100 and 300.
  ZWebView::OpenWebView(whole(rect.x), whole(static_cast<float>(screen.height) - (rect.y + rect.h)),
                        whole(static_cast<float>(screen.width) - (rect.x + rect.w)), whole(rect.y), url);
}

void NotifyWidget::ScriptGenerator() {
  Bind(m_textTitle, "topBg/m_textTitle");
  Bind(m_tfTabNode, "tabScrollView/Viewport/m_tfTabNode");
  Bind(m_itemTab, "tabScrollView/Viewport/m_tfTabNode/m_itemTab");
  Bind(m_textContent, "m_textContent");
  Bind(m_tfContentScrollView, "m_tfContentScrollView");
  Bind(m_textDesc, "m_tfContentScrollView/Viewport/m_textDesc");
  OnClick("m_btnClose", &NotifyWidget::OnClickKnowBtn);
  m_itemTab->SetActive(false);
}

void NotifyWidget::OnCreate() { m_textTitle->SetText(G::R(TextDefine::LabelId21180286)); }

std::optional<std::vector<LoginNotice>> NotifyWidget::ParseNotices(const std::string& reply) {
  ZJsonNode root = ZJson::Deserialize(reply);
  if (!root || !root->ContainsKey("list")) return std::nullopt;
  ZJsonNode list = root->GetJsonDataByKey("list");
  if (!list || !list->IsArrayType()) return std::nullopt;
  std::vector<LoginNotice> notices;
  for (int i = 0; i < list->ArrayCount(); ++i) {
    ZJsonNode item = list->GetJsonDataByIndex(i);
    // A null entry is skipped, so later notices move up and a tab's index counts only the kept
    // ones.
    if (!item) continue;
    // A missing field becomes an empty string instead of dropping the notice.
    auto field = [&](const char* key) { return item->GetStringDataByKey(key).value_or(""); };
    notices.push_back({field("title"), field("status"), field("url"), field("descTxt")});
  }
  return notices;
}

void NotifyWidget::Init(const std::string& reply) {
  auto notices = ParseNotices(reply);
  // An unreadable reply leaves the earlier tabs and notices in place, while an empty list is a
  // valid result and replaces them.
  if (!notices) return;
  m_dJsonData = std::move(*notices);
  FillList(m_tabItems, m_dJsonData.size(), &m_tfTabNode->GetTransform(), m_itemTab, [&](NotifyTabItem& tab, size_t i) {
    const LoginNotice& notice = m_dJsonData[i];
    tab.SetValue(static_cast<int32_t>(i), notice.title, notice.status);
    tab.BindClickEvent([this](NotifyTabItem& clicked) { OnClickTabItem(clicked); }, static_cast<int32_t>(i));
  });
  SelectTabByIndex(0);
}

void NotifyWidget::SelectTabByIndex(int32_t index) {
  for (NotifyTabItem* tab : m_tabItems) tab->SelectTab(index);
  // The range check covers an empty list, for which Init still selects index 0.
  if (index >= 0 && index < static_cast<int32_t>(m_dJsonData.size())) {
    ShowNotifyInfo(m_dJsonData[static_cast<size_t>(index)]);
  }
}

void NotifyWidget::OnClickTabItem(NotifyTabItem& tab) {
  // Closing comes first because the next notice may be plain text or lack a web address, and the
  // previous page would then stay on top.
  ZWebView::CloseWebView();
  SelectTabByIndex(tab.Index());
}

void NotifyWidget::ShowNotifyInfo(const LoginNotice& notice) {
  const bool page = LoginSys::ShowsWebPages();
  m_textContent->SetActive(page);
  m_tfContentScrollView->SetActive(!page);
  if (page) {
    OpenWebViewOver(*m_textContent, notice.url);
    return;
  }
  m_textDesc->SetText(AnyWorldInReview() ? G::R(TextDefine::ID_LABEL_LOGIN_NOTIFY) : notice.descTxt);
}

// A world under review in the browser edition must not show the operator's notices.
bool NotifyWidget::AnyWorldInReview() {
  // One such world anywhere in the list is enough, whether or not it is the offered one.
  for (const auto& world : DataCenterSys::Instance().DirMgr().worldList()) {
    if (world->IsWebGLPingShen()) return true;
  }
  return false;
}

void NotifyWidget::OnClickKnowBtn() {
  ZWebView::CloseWebView();
  ZEventLogReport::CloseNotice();
  Show(false);
}

}  // namespace LumoGame
