#pragma once

// The spirit window's skill page: one cell per skill slot of the role, locked, open or holding a skill from the
// skill bag; a tap opens the unlock, choose or level-up window of the slot. SpiritSkillItem is the skill cell that
// the page and those windows share.

#include <cstdint>
#include <vector>

#include "GameLogic/framework/ui/ChildPageBase.h"
#include "GameLogic/framework/ui/UIEventItem.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui
namespace ResDef {
struct SpiritSkillSlotConfig;
}
namespace net {
struct CSSpiritSkillEntry;
}

namespace LumoGame {

class UIEffectGo;

// A slot's state: the role's slot entry, or, without one, open when the slot needs no unlocking and locked else.
int32_t SpiritSkillSlotState(const ResDef::SpiritSkillSlotConfig& slot);

class SpiritSkillItem : public UIEventItem<SpiritSkillItem> {
 public:
  static constexpr const char* kName = "SpiritSkillItem";

  void Init(uint32_t skillId, uint32_t skillLv);
  void Init(const net::CSSpiritSkillEntry* entry);
  void Init(const ResDef::SpiritSkillSlotConfig* config);
  void RefreshRed();
  void SetSkillItemScale(float factor);
  const ResDef::SpiritSkillSlotConfig* SlotConfig() const { return m_skillSlotConfig; }

 protected:
  void ScriptGenerator() override;
  void RegisterEvent() override;

 private:
  const ResDef::SpiritSkillSlotConfig* m_skillSlotConfig = nullptr;
  UIEffectGo* m_goRedEff = nullptr;

  engine::Node* m_tfEquipItem = nullptr;
  engine::ui::Image* m_imgQuality = nullptr;
  engine::ui::Image* m_imgIcon = nullptr;
  engine::ui::Text* m_textLv = nullptr;
  engine::Node* m_imgLock = nullptr;
  engine::Node* m_imgAdd = nullptr;
  engine::Node* m_tfRedEff = nullptr;
};

class SpiritSkillPageUI : public ChildPageBase {
 public:
  static constexpr const char* kName = "SpiritSkillPageUI";

  void OnPageShowed(int32_t oldShowType, int32_t newShowType) override { Refresh(); }
  void Refresh();
  const std::vector<SpiritSkillItem*>& SkillItems() const { return m_skillItems; }

 protected:
  void ScriptGenerator() override;
  void RegisterEvent() override;

 private:
  void OnClickItem(SpiritSkillItem& item);
  void OnGoldChange(uint32_t oldValue, uint32_t newValue) { Refresh(); }

  std::vector<SpiritSkillItem*> m_skillItems;
  engine::Node* m_rectSkillItem = nullptr;
};

}  // namespace LumoGame
