#pragma once

// The skins page of the pet development window: the pet's skins in a strip that pages one skin at a time, the
// skin under the cursor shown large and previewed as the window's model, its bonuses at its star, and one of three
// blocks below: activate (not owned), wear and star-up (owned, below its last star), or wear and the last-star text.

#include <cstdint>
#include <vector>

#include "GameLogic/framework/ui/UIWindowWidget.h"

namespace engine::ui {
class Image;
class ScrollRect;
class Text;
}  // namespace engine::ui
namespace ResDef {
struct PetHuanHuaConfig;
struct ResAttrImpactData;
}  // namespace ResDef

namespace LumoGame {

class ChongWuInfo;

// One skin of the strip: its frame, picture, name, worn mark, star and red point.
class HuanHuaItem : public UIWindowWidget {
 public:
  static constexpr const char* kName = "HuanHuaItem";

  void SetData(uint32_t petId) { m_petId = petId; }
  void RefreshData(uint32_t petId, const ResDef::PetHuanHuaConfig* row, int32_t index);
  void RefreshHuanHuaStarUp();
  void RefreshRedData();
  void UpdateState(uint32_t huanHuaId);
  void SetWearState(bool worn);
  bool IsWear() const;
  const ResDef::PetHuanHuaConfig* Config() const { return m_config; }

 protected:
  void ScriptGenerator() override;
  void RegisterEvent() override;

 private:
  const ChongWuInfo* Info() const;

  uint32_t m_petId = 0;
  const ResDef::PetHuanHuaConfig* m_config = nullptr;
  int32_t m_index = 0;
  engine::ui::Image* m_imgQualityBg = nullptr;
  engine::ui::Image* m_imgHuanHuaModelNode = nullptr;
  engine::ui::Text* m_textName = nullptr;
  engine::Node* m_goIsWear = nullptr;
  engine::Node* m_tfRedNode = nullptr;
  engine::Node* m_imgHuanHuaStarUpBg = nullptr;
  engine::ui::Text* m_textStarLv = nullptr;
};

// One bonus line of a skin at its star.
class ChongWuHuanHuaPropertyValueItem : public UIWindowWidget {
 public:
  static constexpr const char* kName = "ChongWuHuanHuaPropertyValueItem";

  void Init(const ResDef::ResAttrImpactData* attr, bool isPetAttr);

 protected:
  void ScriptGenerator() override;

 private:
  engine::ui::Text* m_textCurValue = nullptr;
  engine::ui::Text* m_textNextValue = nullptr;
};

class ChongWuHuanHuaUI : public UIWindowWidget {
 public:
  static constexpr const char* kName = "ChongWuHuanHuaUI";
  // The width of one page of the strip, and how long a page move takes.
  static constexpr float kPageWidth = 188.0f;
  static constexpr float kMoveTime = 0.3f;

  void Init(const ChongWuInfo* info);
  void RefreshData();
  void ScrollToPage(int32_t page);
  void RefreshHuanHuaUI() { ScrollToPage(m_currentPage); }
  int32_t CurrentPage() const { return m_currentPage; }
  const std::vector<HuanHuaItem*>& Items() const { return m_itemsList; }
  const std::vector<float>& Pages() const { return m_pages; }

 protected:
  void ScriptGenerator() override;
  void RegisterEvent() override;
  void OnUpdate() override;

 private:
  const ChongWuInfo* Info() const;
  void SetInfo();
  void LayOutStrip();
  void SetPropertyInfo();
  void SetMaterialInfo();
  void SetActiveHuanHuaInfo();
  void ShowStarUp(const ChongWuInfo& info, uint32_t huanHuaId);
  void SetUpdateScaleFrame();
  void ListenerMove();
  void ShowNoSkins();
  void OnClickActive();
  void OnClickWear();
  void OnClickStarUp();
  void OnClickArrow(int32_t step);

  uint32_t m_petId = 0;
  const std::vector<const ResDef::PetHuanHuaConfig*>* m_configs = nullptr;
  const ResDef::PetHuanHuaConfig* m_huanhuaCfg = nullptr;
  std::vector<HuanHuaItem*> m_itemsList;
  std::vector<ChongWuHuanHuaPropertyValueItem*> m_petProList;
  std::vector<ChongWuHuanHuaPropertyValueItem*> m_roleProList;
  std::vector<float> m_pages;
  bool m_InitCompeleted = false;
  bool m_isMoving = false;
  float m_timer = 0;
  float startMovePos = 0;
  int32_t m_currentPage = 0;
  int32_t m_lasItem = 0;
  int32_t m_nextItem = 0;

  engine::ui::ScrollRect* m_scrollView = nullptr;
  engine::Node* m_tfHuanHuaRoot = nullptr;
  engine::Node* m_itemHuanHua = nullptr;
  engine::Node* m_goAddProperty = nullptr;
  engine::Node* m_tfPetPropertyRoot = nullptr;
  engine::Node* m_itemAddProperty = nullptr;
  engine::Node* m_goWear = nullptr;
  engine::ui::Text* m_textWear = nullptr;
  engine::Node* m_goActive = nullptr;
  engine::ui::Image* m_imgCurrency = nullptr;
  engine::ui::Text* m_textCurrencyNum = nullptr;
  engine::Node* m_goStarUp = nullptr;
  engine::ui::Image* m_imgStarUpCurrency = nullptr;
  engine::ui::Text* m_textStarUpCurrencyNum = nullptr;
  engine::ui::Image* m_imgStarUpItem = nullptr;
  engine::ui::Text* m_textStarUpItemNum = nullptr;
  engine::Node* m_textStarUpMax = nullptr;
  engine::Node* m_goNoneTips = nullptr;
  engine::Node* m_goHuanHuaDetailedInfo = nullptr;
  engine::ui::Text* m_textStarLv = nullptr;
};

}  // namespace LumoGame
