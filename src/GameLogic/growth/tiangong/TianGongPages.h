/*
 * Declares a shared page base and the three pages built on it, plus the row widgets they fill. The
 * base keeps the selected id, and its inline handlers all end in the pure virtual Refresh(), which
 * each page implements with its own private Refresh helpers. TianGongUI binds the pages to its
 * tabs and publishes the id as share parameter 0 on each RefreshTianGong call that finds player
 * data. The pages keep their rows in vectors and hand them config rows, ids or texts to show.
 */
#pragma once

// The TianGong window's pages: the base page (activate, level up, wear), the advance page (the stage, its cost,
// conditions, attributes and stage skills) and the linked-bonus page (the first four TianGong and every linked
// bonus), with their rows.

#include <cstdint>
#include <vector>

#include "GameLogic/framework/core/GameTimer.h"
#include "GameLogic/framework/ui/ChildPageBase.h"
#include "GameLogic/framework/ui/UIWindowWidget.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui
namespace ResDef {
// Only pointers and references to these rows appear below, so forward declarations are enough
// here; code that reads a row's fields has to include the full definition.
struct ResAttrImpactData;
struct TianGongJinJieConfig;
struct TianGongLianXieConfig;
}  // namespace ResDef

namespace LumoGame {

class EquipItem;
class EquipProTipItem;
class RichTextItem;
class TianGongInfo;

// The pages share the shown id as their first parameter and redraw on the same events.
class TianGongPageBase : public ChildPageBase {
 public:
  void OnPageShowed(int32_t oldShowType, int32_t newShowType) override;
  // A derived page's Refresh() hides this overload by C++ name lookup. Calls with an id therefore
  // work from inside the base, as in OnSelect, or through a TianGongPageBase reference, but not
  // directly on a concrete page type.
  void Refresh(uint32_t tianGongID);
  virtual void Refresh() = 0;
  uint32_t ShownId() const { return m_tianGongID; }

 protected:
  // None of the three pages overrides this, so they all get their shared handlers from here. A
  // page that adds its own override must call this one too, or it loses the shared redraws.
  void RegisterEvent() override;
  // Returns a pointer, while helpers such as RefreshStage take a reference; test it for null
  // before dereferencing it for them.
  const TianGongInfo* Info() const;

 private:
  void OnDataChange();
  void OnSelect(uint32_t tianGongID) { Refresh(tianGongID); }
  // The two arguments go unnamed because the redraw starts from the page's own state, not from the
  // values the event carries.
  void OnGoldChange(uint32_t, uint32_t) { Refresh(); }
  void OnEquipChange() { Refresh(); }

  // Zero stands for no entry chosen yet; the window uses 0 the same way for its own id and skips
  // its texts until an id is set.
  uint32_t m_tianGongID = 0;
};

class TianGongBasePageUI : public TianGongPageBase {
 public:
  static constexpr const char* kName = "TianGongBasePageUI";
  void Refresh() override;

 protected:
  void ScriptGenerator() override;
  void BindMemberProperty() override;

 private:
  void RefreshBaseInfo(const TianGongInfo& info);
  void RefreshAttrs(const TianGongInfo& info);
  void RefreshMaterial(const TianGongInfo& info);
  void RefreshButtons(const TianGongInfo& info);
  void OnClickFight();
  void OnClickActive();
  void OnClickLevelUp();

  engine::ui::Text* m_textName = nullptr;
  engine::ui::Text* m_textSpecAttr = nullptr;
  engine::ui::Text* m_textLevel = nullptr;
  engine::Node* m_vlayAttr = nullptr;
  engine::Node* m_itemAttr = nullptr;
  engine::Node* m_goMaterialTitle = nullptr;
  engine::Node* m_goMaterialNode = nullptr;
  engine::ui::Text* m_textMaterialName = nullptr;
  engine::ui::Text* m_textMaterialNum = nullptr;
  engine::ui::Image* m_imgNeedIcon = nullptr;
  engine::ui::Text* m_textNeedNum = nullptr;
  engine::Node* m_btnFight = nullptr;
  engine::ui::Text* m_textFight = nullptr;
  engine::Node* m_tfRedFight = nullptr;
  engine::Node* m_btnActive = nullptr;
  engine::Node* m_tfRedActive = nullptr;
  engine::Node* m_btnLevelUp = nullptr;
  engine::Node* m_tfRedLevelUp = nullptr;
  // These are raw pointers and the page declares no destructor, so clearing the vector alone frees
  // no widget.
  std::vector<EquipProTipItem*> m_attrItems;
  EquipItem* m_materialItem = nullptr;
};

// One attribute line of a stage, with the next stage's value beside it.
class TianGongJinJieAttrImpactItem : public UIWindowWidget {
 public:
  static constexpr const char* kName = "TianGongJinJieAttrImpactItem";
  // The entry is required, but compare is a pointer so that a line can be drawn with no next
  // value, as at the last stage.
  void ShowPro(const ResDef::ResAttrImpactData& entry, const ResDef::ResAttrImpactData* compare);

 protected:
  void BindMemberProperty() override;

 private:
  RichTextItem* m_attrTextItem = nullptr;
};

// One stage skill of the TianGong, locked until its stage is reached.
class TianGongJinJieSkillEffectItem : public UIWindowWidget {
 public:
  static constexpr const char* kName = "TianGongJinJieSkillEffectItem";
  void Refresh(const TianGongInfo* info, const ResDef::TianGongJinJieConfig* row, int32_t index);

 protected:
  void ScriptGenerator() override;

 private:
  engine::ui::Text* m_textTitle = nullptr;
  // The locked and the reached state each have their own node and their own text, so a change of
  // state has to touch both halves.
  engine::Node* m_goNoActive = nullptr;
  engine::ui::Text* m_textNoActiveDesc = nullptr;
  engine::Node* m_goActive = nullptr;
  engine::ui::Text* m_textActiveDesc = nullptr;
};

// One martial art the next stage needs.
class TianGongActiveSkillItem : public UIWindowWidget {
 public:
  static constexpr const char* kName = "TianGongActiveSkillItem";
  void SetValue(uint32_t skillId);

 protected:
  void ScriptGenerator() override;

 private:
  void OnClickArt();

  engine::ui::Image* m_imgZhaoshi = nullptr;
  engine::ui::Text* m_textLevel = nullptr;
  // OnClickArt takes no argument, so the id of the art on display has to be kept here between
  // SetValue and the click.
  uint32_t m_curWuxueId = 0;
};

class TianGongJinJiePageUI : public TianGongPageBase {
 public:
  static constexpr const char* kName = "TianGongJinJiePageUI";
  void Refresh() override;

 protected:
  void ScriptGenerator() override;

 private:
  void RefreshStage(const TianGongInfo& info, const ResDef::TianGongJinJieConfig& cur);
  void RefreshAttrs(const TianGongInfo& info);
  void RefreshSkills(const TianGongInfo& info);
  // Takes the stage by pointer, unlike RefreshStage, so the list can also be refreshed when there
  // is no stage row.
  void RefreshArts(const ResDef::TianGongJinJieConfig* cur);
  void OnClickActive();
  void OnClickConsume();

  engine::ui::Image* m_imgZhaoshi = nullptr;
  engine::ui::Image* m_imgSkillFrame = nullptr;
  engine::Node* m_rectTopInfo = nullptr;
  engine::ui::Text* m_textName = nullptr;
  engine::Node* m_goActived = nullptr;
  engine::ui::Text* m_textCondTitle = nullptr;
  engine::ui::Text* m_textCond = nullptr;
  engine::Node* m_richTextDesc = nullptr;
  engine::Node* m_tfAddPro = nullptr;
  engine::Node* m_itemRichTextPro = nullptr;
  engine::Node* m_tfZhaoShi = nullptr;
  engine::Node* m_itemZhaoshi = nullptr;
  engine::Node* m_goActiveBtn = nullptr;
  engine::ui::Image* m_imgConsume = nullptr;
  engine::ui::Text* m_textConsume = nullptr;
  engine::ui::Text* m_textActive = nullptr;
  engine::Node* m_itemRedActive = nullptr;
  engine::Node* m_goMaxTip = nullptr;
  engine::Node* m_tfSkillDesc = nullptr;
  engine::Node* m_itemSkillDesc = nullptr;
  std::vector<TianGongJinJieAttrImpactItem*> m_tianGongAttrImpactItems;
  std::vector<TianGongActiveSkillItem*> m_dianCangActiveSkillItems;
  std::vector<TianGongJinJieSkillEffectItem*> m_tianGongSkillEffectItemList;
};

// One TianGong's icon on the linked-bonus page.
class TianGongLianXieIconItem : public UIWindowWidget {
 public:
  void Show(const std::string& icon, const std::string& title);

 protected:
  void ScriptGenerator() override;

 private:
  engine::ui::Image* m_imgIcon = nullptr;
  engine::ui::Text* m_textTitle = nullptr;
};

// One linked bonus: its condition, its bonus and its state.
class TianGongLianXieItem : public UIWindowWidget {
 public:
  static constexpr const char* kName = "TianGongLianXieItem";
  void Refresh(const ResDef::TianGongLianXieConfig& cfg);

 protected:
  void ScriptGenerator() override;

 private:
  void OnClickActive();

  engine::ui::Text* m_textTitle = nullptr;
  engine::ui::Text* m_textCondDesc = nullptr;
  engine::Node* m_btnActive = nullptr;
  engine::Node* m_tfRedActive = nullptr;
  engine::Node* m_goActived = nullptr;
  engine::ui::Text* m_textAddDesc = nullptr;
  // The click handler takes no argument and needs the row kept here. The pointer owns nothing, so
  // the config row must outlive the item.
  const ResDef::TianGongLianXieConfig* m_cfg = nullptr;
};

class TianGongLianXiePageUI : public TianGongPageBase {
 public:
  static constexpr const char* kName = "TianGongLianXiePageUI";
  static constexpr size_t kIcons = 4;
  // This replaces the base version for this page; the shared handling runs only if the override
  // calls it explicitly.
  void OnPageShowed(int32_t oldShowType, int32_t newShowType) override;
  void Refresh() override;
  const std::vector<TianGongLianXieItem*>& Items() const { return m_lianXieItemList; }

 protected:
  void ScriptGenerator() override;
  void BindMemberProperty() override;
  void OnDestroy() override;

 private:
  void RefreshBase();
  void RefreshLianXieItem();
  void Relayout();

  engine::Node* m_rectSkillItem = nullptr;
  engine::Node* m_itemLianXie = nullptr;
  std::vector<TianGongLianXieIconItem*> m_iconItemList;
  std::vector<TianGongLianXieItem*> m_lianXieItemList;
  // Kept as a member so that a pending timer can still be cancelled when the page goes away.
  GameTimerPtr m_onceTimer;
};

}  // namespace LumoGame
