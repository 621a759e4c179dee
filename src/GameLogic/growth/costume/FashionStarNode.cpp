/*
 * Builds a star row from two template images, one for lit stars and one for empty ones. SetStar
 * brings both lists to the wanted counts, and the sprite setters then work on the stars in those
 * lists. Scale goes on the templates instead, so it belongs before SetStar, while sprites belong
 * after it.
 */
#include "GameLogic/growth/costume/FashionStarNode.h"

#include <algorithm>

#include "Engine/ui/Image.h"
#include "Engine/ui/Layout.h"
#include "GameLogic/framework/ui/UICommonCfg.h"

namespace LumoGame {

void FashionStarNode::ScriptGenerator() {
  engine::Node* curRow = nullptr;
  Bind(curRow, "m_rectHlayCurStar");
  m_rectHlayCurStar = &curRow->GetTransform();
  // The layout groups are optional, which is why SetSpacing tests each one before use.
  BindOptional(m_curLayout, "m_rectHlayCurStar");
  Bind(m_imgCur, "m_rectHlayCurStar/m_imgCur");
  engine::Node* defaultRow = nullptr;
  Bind(defaultRow, "m_rectHlayDefaultStar");
  m_rectHlayDefaultStar = &defaultRow->GetTransform();
  BindOptional(m_defaultLayout, "m_rectHlayDefaultStar");
  Bind(m_imgDefault, "m_rectHlayDefaultStar/m_imgDefault");
  // The templates only lend their look to the stars made from them.
  m_imgCur->GetNode().SetActive(false);
  m_imgDefault->GetNode().SetActive(false);
}

void FashionStarNode::SetStar(int32_t curNum, int32_t maxNum, int32_t /*tempCurStar*/) {
  // Negative counts are raised to 0 before the cast, since -1 as a size_t would ask for a huge
  // number of stars. With curNum 3 and maxNum 5 the row gets 3 lit stars over 5 empty ones.
  AdjustIconNum(m_curItems, static_cast<size_t>(std::max(curNum, 0)), m_rectHlayCurStar, &m_imgCur->GetNode());
  AdjustIconNum(m_defaultItems, static_cast<size_t>(std::max(maxNum, 0)), m_rectHlayDefaultStar,
                &m_imgDefault->GetNode());
  // The flag works once: SetShowEff(true) has to come before the SetStar it is meant for, which
  // clears it again.
  if (m_showEff) {
    CreateCurStarEffect();
    m_showEff = false;
  }
}

void FashionStarNode::SetScale(float scale) {
  m_imgCur->GetNode().GetTransform().SetLocalScale({scale, scale, scale});
  m_imgDefault->GetNode().GetTransform().SetLocalScale({scale, scale, scale});
}

// The stars are copies of the template images, so the sprite goes on each copy's image.
void FashionStarNode::SetRowImage(const std::vector<StarItem*>& row, const std::string& spriteName, bool nativeSize) {
  for (StarItem* star : row) {
    if (auto* image = star->gameObject()->GetComponent<engine::ui::Image>()) {
      UICommonCfg::SetSprite(*image, spriteName);
      if (nativeSize) image->SetNativeSize();
    }
  }
}

void FashionStarNode::SetCurImage(const std::string& spriteName, bool nativeSize) {
  SetRowImage(m_curItems, spriteName, nativeSize);
}

void FashionStarNode::SetDefaultImage(const std::string& spriteName, bool nativeSize) {
  SetRowImage(m_defaultItems, spriteName, nativeSize);
}

void FashionStarNode::SetSpacing(float space) {
  if (m_curLayout != nullptr) m_curLayout->SetSpacing(space);
  if (m_defaultLayout != nullptr) m_defaultLayout->SetSpacing(space);
}

void FashionStarNode::HideCurStarEffect() {
  // The last lit star is the newest one; an empty row has nothing to hide.
  if (!m_curItems.empty()) m_curItems.back()->HideCurStarEffect();
}

}  // namespace LumoGame
