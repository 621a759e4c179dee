/*
 * Fills one reusable dialog window from a request and runs the action of the button pressed.
 * ScriptGenerator binds the nodes first; Init then copies the request into m_param, and the body,
 * the skip toggle and the buttons are dressed from that copy. OnClickButton reads the same copy,
 * so a later Init changes what the buttons do as well as how they look.
 */
#include "GameLogic/framework/commonui/ButtonTipTitleConfirmUI.h"

#include "Engine/scene/World.h"
#include "Engine/ui/Graphic.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/RectTransform.h"
#include "Engine/ui/Selectable.h"
#include "Engine/ui/Text.h"
#include "GameLogic/framework/commonui/ButtonConfirmUIMgr.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/ui/UICommonCfg.h"
#include "GameLogic/framework/ui/text/RichTextItem.h"

namespace LumoGame {

using ResDef::TextDefine;

void ButtonTipTitleConfirmUI::ScriptGenerator() {
  Bind(m_textTitle, "bkg/titleBkg/m_textTitle");
  OnClick("bkg/titleBkg/m_btnClose", &ButtonTipTitleConfirmUI::Close);
  Bind(m_richTextContent, "bkg/Image/m_richTextContent");
  Bind(m_goSkipNode, "bkg/Image/m_goSkipNode");
  Bind(m_skipTip, "bkg/Image/m_goSkipNode/Text_SkipTip");
  Bind(m_skipText, "bkg/Image/m_goSkipNode/Text_SkipTip");
  Bind(m_toggleSkip, "bkg/Image/m_goSkipNode/Text_SkipTip/SelectSkip");
  engine::Node& grid = Require("bkg/BtnGrid");
  // Stops at three slots or at the grid's last child, whichever comes first. A slot without a
  // child keeps a null root, and Init passes over it.
  for (size_t i = 0; i < m_buttons.size() && i < grid.ChildCount(); ++i) {
    BindButton(i, *grid.Child(i));
  }
}

void ButtonTipTitleConfirmUI::BindButton(size_t index, engine::Node& root) {
  ConfirmButton& slot = m_buttons[index];
  slot.root = &root;
  slot.button = root.GetComponent<engine::ui::Button>();
  slot.image = root.GetComponent<engine::ui::Image>();
  // A missing node throws, while a node without the wanted component gives a null pointer. Only
  // the button and the label are mandatory; the other parts are checked for null when they are
  // dressed.
  auto part = [&root, this](const char* path) -> engine::Node& {
    engine::Node* node = root.Find(path);
    if (node == nullptr) {
      throw UIBindError(name() + ": no node at '" + root.Name() + "/" + path + "'");
    }
    return *node;
  };
  slot.label = part("ContainerDesc/Text_ValName").GetComponent<engine::ui::Text>();
  slot.labelOutline = part("ContainerDesc/Text_ValName").GetComponent<engine::ui::Outline>();
  slot.tip = part("ContainerCost/Text_ValTip").GetComponent<engine::ui::Text>();
  slot.costIcon = part("ContainerCost/Image_ValCostIcon").GetComponent<engine::ui::Image>();
  slot.extraImg = part("ContainerDesc/Img_Extra").GetComponent<engine::ui::Image>();
  slot.extraText = part("Text_Extra").GetComponent<engine::ui::Text>();
  if (slot.button == nullptr || slot.label == nullptr) {
    throw UIBindError(name() + ": button " + root.Name() + " has no button or label");
  }
  OnClick(*slot.button, lumo::Callback<void()>(this, [this, index] { OnClickButton(static_cast<int32_t>(index)); }));
}

void ButtonTipTitleConfirmUI::OnDestroy() {
  // Hangs on destruction and not on a button, so it covers each way of closing. A question
  // replaced through Init has had its callback run there.
  if (auto onClosed = std::move(m_param.m_onClosed)) onClosed();
}

void ButtonTipTitleConfirmUI::Init(const ButtonTipTitleConfirmUIParam& param) {
  // A new question replaces the one shown: that one has gone, and what its asker holds until then is let go.
  if (auto onClosed = std::move(m_param.m_onClosed)) onClosed();
  // The window works on its own copy, so filling in default labels below leaves the caller's
  // request untouched.
  m_param = param;
  static constexpr TextDefine kDefaults[] = {TextDefine::ID_LABEL_COMM_CANCEL, TextDefine::ID_LABEL_COMM_CONFIRM,
                                             TextDefine::ID_LABEL_COMM_CANCEL};
  for (size_t i = 0; i < 3; ++i) {
    // An empty name takes the default of its position: SetCancelConfirm with an empty cancel name
    // shows the common cancel text on button 0 and keeps the given name on button 1.
    if (m_param.m_arrBtnName[i].empty()) {
      m_param.m_arrBtnName[i] = G::R(kDefaults[i]);
    }
  }
  m_textTitle->SetText(m_param.m_title.empty() ? G::R(TextDefine::ID_LABEL_COMM_TIP) : m_param.m_title);
  ShowBody();
  bool offerSkip = !m_param.m_showOnceTag.empty();
  m_goSkipNode->SetActive(offerSkip);
  m_skipTip->SetActive(offerSkip);
  m_skipText->SetText(m_param.m_showOnceText.empty() ? G::R(TextDefine::ID_COLOR_COMM_CONFIRM_SHOW_ONCE)
                                                     : m_param.m_showOnceText);
  // Set without notifying, as this is the starting state and not a choice by the player; the
  // toggle is read when a button is pressed.
  m_toggleSkip->SetIsOnWithoutNotify(m_param.m_defaultIsOn);
  for (size_t i = 0; i < m_buttons.size(); ++i) {
    if (m_buttons[i].root != nullptr) {
      // Button 0 shows whatever the count is: a count of 0 or 1 shows it alone, 2 adds button 1, 3
      // shows the whole grid.
      m_buttons[i].root->SetActive(i == 0 || static_cast<int32_t>(i) < m_param.m_btnNum);
      DressButton(i);
    }
  }
}

void ButtonTipTitleConfirmUI::ShowBody() {
  engine::Node& body = m_richTextContent->GetNode();
  // No content hides the body, while an empty string counts as content and is still laid out.
  body.SetActive(m_param.m_content.has_value());
  if (!m_param.m_content) {
    return;
  }
  RichTextItem& rich = BodyRichText();
  RTIParam request(*m_param.m_content);
  // Type 0 stands for a request that chose no alignment and becomes Center; other values are cast
  // as they are.
  request.PivotType =
      m_param.m_pivotType == 0 ? TextPivotType::Center : static_cast<TextPivotType>(m_param.m_pivotType);
  request.FontSize = 23;
  const float bodyWidth = engine::ui::RectTransform::Of(body).Size().x;
  // A width or icon size below 1 means not set: the width falls back to the body's own, the icon
  // size to the one the rich text holds.
  request.OneLineWidth = m_param.m_oneLineWidth >= 1 ? m_param.m_oneLineWidth : static_cast<int32_t>(bodyWidth);
  request.IconSize = m_param.m_iconSize >= 1 ? m_param.m_iconSize : rich.m_iconSize;
  request.TextColor = m_richTextContent->GetColor();
  // Line spacing is a factor on the text, but the rich text takes extra space per row, so it is
  // scaled by the font size of 23 set above: 1.2 gives 4.6, cut to 4, and 1.0 gives 0.
  request.TextSpaceY = static_cast<int32_t>((m_richTextContent->Settings().lineSpacing - 1) * 23);
  // An outline is a shadow drawn four ways, so the outline is looked for first.
  if (auto* outline = body.GetComponent<engine::ui::Outline>(); outline != nullptr && outline->Enabled()) {
    request.m_outlineEffect = true;
    request.EffColor = outline->EffectColor();
  } else if (auto* shadow = body.GetComponent<engine::ui::Shadow>(); shadow != nullptr && shadow->Enabled()) {
    request.m_shadowEffect = true;
    request.EffColor = shadow->EffectColor();
  }
  rich.UpdateLabel(request, false);
  // Placed after the update, since PlaceBodyRows reads the alignment back from the rich text's own
  // parameters.
  PlaceBodyRows(rich);
}

// The body's own text only lends its look; the rows are laid out by a rich text that fills the body's width.
RichTextItem& ButtonTipTitleConfirmUI::BodyRichText() {
  // Emptied so that the plain text does not draw together with the rows.
  m_richTextContent->SetText("");
  engine::Node& body = m_richTextContent->GetNode();
  // A second Init on the same window finds the node made by the first and reuses it, so rich texts
  // do not pile up under the body.
  if (engine::Node* existing = body.Find("RichText")) return *existing->GetComponent<RichTextItem>();
  engine::Node& node = engine::World::Current().CreateNode("RichText", &body.GetTransform());
  engine::ui::RectTransform::Of(node);
  return node.AddComponent<RichTextItem>();
}

// The rich text takes the size of its rows; it sits on the body's side of its alignment, in the middle of the
// body or at its top.
void ButtonTipTitleConfirmUI::PlaceBodyRows(RichTextItem& rich) {
  const TextPivotType pivot = rich.Param().PivotType;
  const float x = pivot == TextPivotType::Left ? 0.0f : pivot == TextPivotType::Right ? 1.0f : 0.5f;
  const float y = m_param.m_verticalCenter ? 0.5f : 1.0f;
  auto& rect = rich.RectTrans();
  // Anchors and pivot share one point and the offset is zero, so that point of the rich text lies
  // on the same point of the body, whatever its size. Left without vertical centring gives (0, 1),
  // corner on corner.
  rect.SetAnchors({x, y}, {x, y});
  rect.SetPivot({x, y});
  rect.SetAnchoredPosition({0, 0});
}

void ButtonTipTitleConfirmUI::DressButton(size_t index) {
  ConfirmButton& slot = m_buttons[index];
  slot.label->SetText(m_param.m_arrBtnName[index]);
  // Without a colour the outline is left as it is; the button sprite below follows the same rule.
  // The cost icon and the extra image differ: an empty name hides their node.
  if (m_param.m_arrBtnOutLineColor[index] && slot.labelOutline != nullptr) {
    slot.labelOutline->SetEffectColor(UICommonCfg::ParseColor(*m_param.m_arrBtnOutLineColor[index]));
  }
  const auto& tip = m_param.m_arrBtnTip[index];
  if (slot.tip != nullptr) {
    // An absent tip hides its node, while an empty one leaves it shown without text.
    slot.tip->GetNode().SetActive(tip.has_value());
    slot.tip->SetText(tip.value_or(""));
  }
  if (!m_param.m_arrBtnIcon[index].empty() && slot.image != nullptr) {
    UICommonCfg::SetSprite(*slot.image, m_param.m_arrBtnIcon[index]);
  }
  auto showSprite = [](engine::ui::Image* image, const std::string& sprite) {
    if (image == nullptr) return;
    image->GetNode().SetActive(!sprite.empty());
    if (!sprite.empty()) UICommonCfg::SetSprite(*image, sprite);
  };
  showSprite(slot.costIcon, m_param.m_arrBtnCostIcon[index]);
  showSprite(slot.extraImg, m_param.m_arrExtraImg[index]);
  if (slot.extraText != nullptr) {
    slot.extraText->GetNode().SetActive(!m_param.m_arrExtraText[index].empty());
    slot.extraText->SetText(m_param.m_arrExtraText[index]);
  }
  // Greying concerns the look here; OnClickButton does not consult m_isGray.
  if (slot.image != nullptr) slot.image->SetGrey(m_param.m_isGray[index]);
  if (slot.extraImg != nullptr) slot.extraImg->SetGrey(m_param.m_isGray[index]);
}

void ButtonTipTitleConfirmUI::OnClickButton(int32_t index) {
  // Keep what the press needs: closing destroys this window, and the action may open another dialog.
  auto action = m_param.m_arrBtnAction[index];
  std::string tag = m_param.m_showOnceTag;
  // Button 0 never records the tag, so a cancelled question is asked again. The toggle has to be
  // read before Close, because it belongs to the window.
  bool remember = index != 0 && !tag.empty() && m_toggleSkip->IsOn();
  if (!m_param.m_clickNoClose[index]) {
    Close();
  }
  // From here on only locals are used. With m_clickNoClose the action may also call Init on this
  // window, and the copied tag still names the question that was answered.
  if (action) {
    action();
  }
  if (remember) {
    ButtonConfirmUIMgr::Instance().AddSkip(tag);
  }
}

}  // namespace LumoGame
