#pragma once

// Small widgets: a progress bar with its "current/max" text, and the star icons of growth windows.

#include <string>

#include "GameLogic/framework/ui/UIWindowWidget.h"

namespace engine::ui {
class Image;
}

namespace LumoGame {

class ZavImage;
class UIEffectGo;
class UIEffectSortingLayer;

class ProgressBarUI : public UIWindowWidget {
 public:
  static constexpr const char* kName = "ProgressBarUI";
  // Values are not clamped: above the maximum the bar grows past its full width.
  void SetVale(int64_t curVal, int64_t maxVal);

 protected:
  void ScriptGenerator() override;
  void BindMemberProperty() override;

 private:
  engine::Node* m_goTextProgress = nullptr;
  float m_maxWidth = 0;
  engine::ui::RectTransform* m_rectProgress = nullptr;
  engine::ui::Text* m_textProgress = nullptr;
};

class StarItem : public UIWindowWidget {
 public:
  static constexpr const char* kName = "StarItem";
  void SetSprite(const std::string& spriteName, bool nativeSize);
  void HideCurStarEffect();

 protected:
  void BindMemberProperty() override;
  void OnDestroy() override;

 private:
  ZavImage* m_imgStar = nullptr;
  engine::Node* m_tfEffect = nullptr;
  UIEffectGo* m_goEffectCur = nullptr;
  UIEffectSortingLayer* m_curEffectSortingLayer = nullptr;
};

class StarItemTemp : public UIWindowWidget {
 public:
  static constexpr const char* kName = "StarItemTemp";
  void SetSprite(const std::string& spriteName);

 protected:
  void BindMemberProperty() override;

 private:
  engine::ui::Image* m_imgStar = nullptr;
};

}  // namespace LumoGame
