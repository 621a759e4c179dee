/*
 * Shows an agreement under a title, either as a web page laid over the text area or as a scrolling
 * list of text blocks. Init picks the form and relies on the nodes that ScriptGenerator has bound.
 * Both buttons close the web view before the window; agreeing is passed on to LoginSys, while
 * closing may first load the notice.
 */
#include "GameLogic/framework/login/UserPrivacyUI.h"

#include "Engine/ui/Layout.h"
#include "Engine/ui/RectTransform.h"
#include "Engine/ui/Text.h"
#include "GameLogic/framework/events/ILoginUI.h"
#include "GameLogic/framework/login/LoginSys.h"
#include "GameLogic/framework/login/NotifyWidget.h"
#include "GameLogic/framework/platform/ZEventLogReport.h"
#include "GameLogic/framework/platform/ZWebView.h"

namespace LumoGame {

void UserPrivacyTextItem::ScriptGenerator() { m_text = gameObject()->GetComponent<engine::ui::Text>(); }

void UserPrivacyTextItem::SetText(const std::string& text) {
  m_text->SetText(text);
  // The preferred height follows from the text, so it is read only after the new text is set.
  engine::ui::RectTransform::Of(*gameObject())
      .SetSizeWithCurrentAnchors(engine::ui::Axis::Vertical, m_text->PreferredHeight());
}

void UserPrivacyUI::ScriptGenerator() {
  Bind(m_rectTitle, "m_rectTitle");
  Bind(m_textTitle, "m_rectTitle/m_textTitle");
  OnClick("m_btnClose", &UserPrivacyUI::OnClickClose);
  OnClick("bottomNode/m_btnAgree", &UserPrivacyUI::OnClickAgree);
  Bind(m_textContent, "m_textContent");
  Bind(m_tfContentScrollView, "m_tfContentScrollView");
  Bind(m_tfContent, "m_tfContentScrollView/Viewport/m_tfContent");
  Bind(m_goDesc, "m_tfContentScrollView/Viewport/m_tfContent/m_goDesc");
  // This node is the pattern for the items FillList makes, so it stays hidden itself.
  m_goDesc->SetActive(false);
}

void UserPrivacyUI::Init(const std::string& title, const std::string& content) {
  m_textTitle->SetText(title);
  engine::ui::LayoutRebuilder::MarkLayoutForRebuild(engine::ui::RectTransform::Of(*m_rectTitle));
  if (!LoginSys::ShowsWebPages()) {
    ShowTextBlocks(content);
    return;
  }
  // The content is the agreement page's address, laid over the text area.
  m_textContent->SetActive(true);
  m_tfContentScrollView->SetActive(false);
  OpenWebViewOver(*m_textContent, content);
}

std::vector<std::string> UserPrivacyUI::SplitBlocks(const std::string& content) {
  std::vector<std::string> lines;
  size_t start = 0;
  // With <=, text that ends in a line feed gives one more, empty line: "a\n" splits into "a" and
  // "". Empty content gives a single empty line, so the list holds one block rather than none.
  while (start <= content.size()) {
    size_t end = content.find('\n', start);
    if (end == std::string::npos) end = content.size();
    lines.push_back(content.substr(start, end - start));
    start = end + 1;
  }
  std::vector<std::string> blocks;
  // The last block takes what is left: 32 lines give blocks of 15, 15 and 2.
  for (size_t i = 0; i < lines.size(); i += SHOW_LINE_NUM) {
    std::string block;
    for (size_t j = i; j < std::min(lines.size(), i + SHOW_LINE_NUM); ++j) block += lines[j] + "\n";
    blocks.push_back(std::move(block));
  }
  return blocks;
}

void UserPrivacyUI::ShowTextBlocks(const std::string& content) {
  m_textContent->SetActive(false);
  m_tfContentScrollView->SetActive(true);
  std::vector<std::string> blocks = SplitBlocks(content);
  FillList(m_textList, blocks.size(), &m_tfContent->GetTransform(), m_goDesc,
           [&](UserPrivacyTextItem& item, size_t i) { item.SetText(blocks[i]); });
  // The items have just taken their heights, so the content is laid out at once instead of at a
  // later layout pass.
  engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(engine::ui::RectTransform::Of(*m_tfContent));
}

void UserPrivacyUI::OnClickAgree() {
  ZWebView::CloseWebView();
  LoginSys::Instance().AgreeUserPrivacy();
  Close();
}

void UserPrivacyUI::OnClickClose() {
  ZWebView::CloseWebView();
  LoginSys& login = LoginSys::Instance();
  // The flag is read before it is cleared below, so the notice is loaded on the first close and
  // not again by later ones.
  if (login.IsFirstOpenUserPrivacy()) login.LoadNotify();
  login.SetFirstOpenUserPrivacy(false);
  ZEventLogReport::CloseUseryinsiWindow();
  Close();
}

}  // namespace LumoGame
