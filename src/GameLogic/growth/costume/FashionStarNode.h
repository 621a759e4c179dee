#pragma once

// A star row: the lit stars of the current level over a row of empty stars up to the maximum. The stars are made
// from the two template images of the row, so a scale or sprite set on a template reaches the stars made later.

#include <cstdint>
#include <string>
#include <vector>

#include "GameLogic/framework/ui/UIWindowWidget.h"
#include "GameLogic/framework/ui/widget/ProgressBarUI.h"

namespace engine::ui {
class HorizontalLayoutGroup;
class Image;
}  // namespace engine::ui

namespace LumoGame {

class FashionStarNode : public UIWindowWidget {
 public:
  static constexpr const char* kName = "FashionStarNode";

  void SetStar(int32_t curNum, int32_t maxNum, int32_t tempCurStar = 0);
  void SetScale(float scale);
  void SetCurImage(const std::string& spriteName, bool nativeSize = false);
  void SetDefaultImage(const std::string& spriteName, bool nativeSize = false);
  void SetSpacing(float space);
  void HideCurStarEffect();
  void SetShowEff(bool showEff) { m_showEff = showEff; }

  size_t CurStarCount() const { return m_curItems.size(); }
  size_t DefaultStarCount() const { return m_defaultItems.size(); }

 protected:
  void ScriptGenerator() override;

 private:
  // The effect of a newly lit star; the row has none to play.
  void CreateCurStarEffect() {}
  static void SetRowImage(const std::vector<StarItem*>& row, const std::string& spriteName, bool nativeSize);

  engine::Transform* m_rectHlayCurStar = nullptr;
  engine::ui::HorizontalLayoutGroup* m_curLayout = nullptr;
  engine::ui::Image* m_imgCur = nullptr;
  engine::Transform* m_rectHlayDefaultStar = nullptr;
  engine::ui::HorizontalLayoutGroup* m_defaultLayout = nullptr;
  engine::ui::Image* m_imgDefault = nullptr;
  std::vector<StarItem*> m_curItems;
  std::vector<StarItem*> m_defaultItems;
  bool m_showEff = false;
};

}  // namespace LumoGame
