/*
 * DianCangItem is the entry itself and creates the two smaller items as lists:
 * DianCangAttrImpactItem for a line of text per bonus and DianCangActiveSkillItem for an icon per
 * collected art. The small items receive their data from the entry's RefreshData and don't listen
 * to events. An icon handles its own click, while activation belongs to the entry.
 */
#pragma once

// A collection entry of the martial-arts page: an art that can be learnt once every art of its collect list is
// learnt, with its attributes, inner-power cost and one icon per collected art.

#include <cstdint>
#include <vector>

#include "GameLogic/framework/ui/UIEventItem.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui
namespace ResDef {
struct ResAttrImpactData;
}

namespace LumoGame {

class WuXueInfo;

class DianCangAttrImpactItem : public UIEventItem<DianCangAttrImpactItem> {
 public:
  void ShowPro(const ResDef::ResAttrImpactData& impactData, bool isactive);

 protected:
  void ScriptGenerator() override;

 private:
  engine::ui::Text* m_textProItem = nullptr;
};

class DianCangActiveSkillItem : public UIEventItem<DianCangActiveSkillItem> {
 public:
  void SetValue(uint32_t skillId);
  void OnClickZhaoshi();
  // Reads the level badge's active state, so it is true just for an art shown as active.
  bool LevelShown() const;
  bool IconGray() const { return m_gray; }

 protected:
  void ScriptGenerator() override;
  void BindMemberProperty() override;

 private:
  // Art id last given to SetValue, with 0 for none; a click opens the details of this art.
  uint32_t m_curWuxueId = 0;
  // Kept beside the sprite so that IconGray can answer without asking the image.
  bool m_gray = false;
  engine::ui::Image* m_imgZhaoshiZhiLiang = nullptr;
  engine::ui::Image* m_imgZhaoshi = nullptr;
  engine::Node* m_goLvBg = nullptr;
  engine::ui::Text* m_textLevel = nullptr;
};

class DianCangItem : public UIEventItem<DianCangItem> {
 public:
  static constexpr const char* kName = "DianCangItem";

  void RefreshData(WuXueInfo* info);
  void OnClickActiveBtn();
  void OnClickZhaoshi();
  bool CanActive() const { return m_isCanActive; }
  bool WaitingActive() const { return m_isActive; }
  const std::vector<DianCangActiveSkillItem*>& SkillItems() const { return m_dianCangActiveSkillItems; }
  const std::vector<DianCangAttrImpactItem*>& AttrItems() const { return m_dianCangAttrImpactItems; }

 protected:
  void ScriptGenerator() override;
  void BindMemberProperty() override;
  void RegisterEvent() override;

 private:
  void SetAttrImpactItem();
  void SetActiveSkill();
  void WuXueActiveResult(bool success);
  void OnWuXueData();

  // Held as a plain pointer and used again on clicks and data events, so the info must outlive
  // this entry or be replaced through RefreshData first.
  WuXueInfo* m_wuXueInfo = nullptr;
  // Result of the last check in RefreshData; it isn't recomputed on a click.
  bool m_isCanActive = false;
  // True between sending the study request and the next result event. It doesn't say whether the
  // art is learnt; that comes from WuXueInfo.
  bool m_isActive = false;
  std::vector<DianCangAttrImpactItem*> m_dianCangAttrImpactItems;
  std::vector<DianCangActiveSkillItem*> m_dianCangActiveSkillItems;
  engine::ui::Image* m_imgZhaoshi = nullptr;
  engine::ui::Image* m_imgZhaoshiQuality = nullptr;
  engine::ui::Text* m_textName = nullptr;
  engine::Node* m_imgBg = nullptr;
  engine::Node* m_imgNeiLi = nullptr;
  engine::ui::Text* m_textNeiLi = nullptr;
  engine::ui::Text* m_textDesc = nullptr;
  engine::Node* m_btnActive = nullptr;
  engine::ui::Text* m_textBtnActive = nullptr;
  engine::Node* m_goActived = nullptr;
  engine::Node* m_tfAddPro = nullptr;
  // Template node for the attribute lines, as m_itemZhaoshi is for the icons.
  engine::Node* m_textProItem = nullptr;
  engine::Node* m_tfZhaoShi = nullptr;
  engine::Node* m_itemZhaoshi = nullptr;
};

}  // namespace LumoGame
