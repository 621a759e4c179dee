/*
 * Declares the windows and widgets of a tabbed skill catalogue. SkillMapUI keeps the selected tab
 * and a pointer to each of its two pages. The pages hold their rows through plain pointers, in
 * maps with numeric keys or in deques, and a row holds its cards by kind next to the configuration
 * row it shows. The custom rows override the virtual StateShow and RefreshShow of the shared row
 * base, so a redraw asked for through a base pointer reaches the right kind of row. The detail and
 * rules windows stand apart and keep no pointer back to the catalogue.
 */
#pragma once

// The skill catalogue: a tab for the weapon and base sets, a tab for the customisable sets that unfold into their
// groups, the skill detail window and the rules window.

#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "GameLogic/combat/skillmap/SkillBankCards.h"
#include "GameLogic/framework/ui/UIEventItem.h"
#include "GameLogic/framework/ui/UIWindow.h"
#include "Support/OrderedMap.h"

namespace ResDef {
// A declaration is enough here because the rows and pages handle this type only through pointers.
struct GroupSkillBankConfig;
}

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace LumoGame {

// Max is the number of real tabs and not a tab itself. A new tab takes the value 2 and moves Max
// to 3.
enum class SkillMapTabType : int32_t { SkillMap = 0, SkillCustom = 1, Max = 2 };

// A single tab button. It keeps its own type, while OnClick is given the selected type, which may
// be that of another tab. Until a type is stored the field reads SkillMap, so a tab that has not
// been set up looks like the first one.
class SkillMapTapItem : public UIEventItem<SkillMapTapItem> {
 public:
  static constexpr const char* kName = "SkillMapTapItem";

  void Init(SkillMapTabType tapType);
  void OnClick(SkillMapTabType selectedType);
  SkillMapTabType TapType() const { return m_tapType; }

 protected:
  void ScriptGenerator() override;
  void OnCreate() override;

 private:
  void RefreshRedDot();

  engine::ui::Text* m_textTitle = nullptr;
  engine::Node* m_goRedDot = nullptr;
  SkillMapTabType m_tapType = SkillMapTabType::SkillMap;
};

// A set row: its group's three skill cards, or the lock text while the set is locked.
class SkillItemGroup : public UIWindowWidget {
 public:
  static constexpr const char* kName = "SkillItemGroup";

  virtual void Init(uint32_t groupId);
  virtual void StateShow();
  // Does nothing for a plain row. The custom rows override it with a full redraw, so a caller that
  // needs a plain row redrawn has to use StateShow.
  virtual void RefreshShow() {}
  // Null until a group has been set, so callers check it before reading a field.
  const ResDef::GroupSkillBankConfig* Data() const { return data; }
  std::string GetUnLockText() const;
  ItemSkill* Card(SkillShowEnum value) const;

 protected:
  void ScriptGenerator() override;

  const ResDef::GroupSkillBankConfig* data = nullptr;
  // Keyed by kind, so a row has at most one card of each. The pointers are plain ones: clearing
  // the map destroys no card.
  std::map<SkillShowEnum, ItemSkill*> m_skillItems;
  engine::Node* m_tfrootItem = nullptr;
  engine::Node* m_tfUnLcok = nullptr;
  engine::ui::Text* m_textUnLock = nullptr;
};

// The row of a customisable set, which adds a drop control, a background of variable height and
// the row's set index to the shared cards.
class SkillCustomItemGroup : public SkillItemGroup {
 public:
  static constexpr const char* kName = "SkillCustomItemGroup";

  void StateShow() override;
  // StateShow is virtual, so this call lands in the most derived version, and a refresh costs as
  // much as a first show.
  void RefreshShow() override { StateShow(); }
  void SetBgSize(float sizeY);
  uint32_t SetIndex() const { return m_setIndex; }
  // Only stores the number. The call itself moves and redraws nothing.
  void SetSetIndex(uint32_t index) { m_setIndex = index; }
  float BgHeight() const;

 protected:
  void ScriptGenerator() override;
  void OnCreate() override;

 private:
  void OnClickDrop();

  engine::ui::RectTransform* m_rectbg = nullptr;
  float m_rectbgSizeY = 300;
  engine::Node* m_tfBG = nullptr;
  engine::Node* m_tfDrop = nullptr;
  engine::Node* m_tfDropText = nullptr;
  engine::Node* m_goRedDot = nullptr;
  uint32_t m_setIndex = 0;
};

// The row of one group inside an unfolded set, with its own controls for changing and activating.
class SkillCustomChildItemGroup : public SkillItemGroup {
 public:
  static constexpr const char* kName = "SkillCustomChildItemGroup";

  void StateShow() override;
  void RefreshShow() override { StateShow(); }
  // Returns the stored flag, false for a new row, without asking the player's data. The answer is
  // only as fresh as the last update of the flag.
  bool IsActive() const { return isActive; }

 protected:
  void ScriptGenerator() override;
  void OnCreate() override;

 private:
  void OnClickChange();
  void OnClickActive();

  engine::Node* m_tfUse = nullptr;
  engine::Node* m_btnChange = nullptr;
  engine::Node* m_btnActive = nullptr;
  engine::ui::Text* m_textActive = nullptr;
  engine::ui::Image* m_imgActiveIcon = nullptr;
  engine::ui::Text* m_textLevel = nullptr;
  engine::Node* m_goActiveCost = nullptr;
  engine::Node* m_goRedDot = nullptr;
  bool isActive = false;
};

// The page with the weapon and base sections. Fill serves both: it is handed the groups, the
// parent node and the row map to work on, so each section keeps its rows in a map of its own.
class SkillMapPage : public UIWindowWidget {
 public:
  static constexpr const char* kName = "SkillMapPage";

  void ShowPage(const engine::Node* rowTemplate);
  void ConcealPage();
  void RecefShow();

 protected:
  void ScriptGenerator() override;
  void RegisterEvent() override;

 private:
  void Fill(const lumo::OrderedMap<uint32_t, const ResDef::GroupSkillBankConfig*>& groups, engine::Node& root,
            std::map<uint32_t, SkillItemGroup*>& rows);

  engine::Node* m_tfWeaponRoot = nullptr;
  engine::Node* m_tfBaseRoot = nullptr;
  // Null at first, and const, so the page cannot alter the template through this pointer. ShowPage
  // receives the template from its caller.
  const engine::Node* m_itemGroup = nullptr;
  std::map<uint32_t, SkillItemGroup*> m_skillWeaponItmGroup;
  std::map<uint32_t, SkillItemGroup*> m_skillBaseItmGroup;
};

// The page of customisable sets. Set rows and child rows are different classes and live in
// separate containers, so one can never be handed out in place of the other.
class SkillCustomPage : public UIWindowWidget {
 public:
  static constexpr const char* kName = "SkillCustomPage";

  void ShowPage();
  void ConcealPage();
  void OnRefreshCutomShow();
  void RefreshAllCustomShow(bool reposition);
  void MovePosIndex();
  // Counts the map's entries and not the visible nodes. An entry that outlives its row on screen
  // would still be counted.
  size_t ShownChildRows() const { return m_childItemGroup.size(); }

 protected:
  void ScriptGenerator() override;
  void RegisterEvent() override;

 private:
  void RecefSize();
  void RefreshShow(int32_t index, int32_t childIndex, bool reposition);
  // Takes the common window base, so that set rows and child rows can go through the same
  // placement.
  void PlaceRow(UIWindowBase& row, int32_t index, int32_t childIndex);
  void CreatOneInfo(uint32_t setId);
  void CreatOneChildInfo(uint32_t setId, uint32_t groupId);
  void RecefOneInfo(uint32_t setId);
  void RecefOneChildInfo(uint32_t setId, uint32_t groupId);
  void ReturnUnfoldedChildren();

  engine::Node* m_scroll = nullptr;
  engine::ui::RectTransform* m_rectContentCustom = nullptr;
  engine::Node* m_itemCutomGroup = nullptr;
  engine::Node* m_itemChild = nullptr;
  std::deque<SkillCustomItemGroup*> m_Obj;
  std::deque<SkillCustomChildItemGroup*> m_chilObj;
  std::map<uint32_t, SkillCustomChildItemGroup*> m_childItemGroup;
  int m_moveTween = 0;
};

// The catalogue window. It owns the tab state: CurTapType answers SkillMap from the start, even
// before a tab has been chosen.
class SkillMapUI : public UIWindowTpl<SkillMapUI> {
 public:
  static constexpr const char* kName = "SkillMapUI";

  ModalType GetModalType() const override { return ModalType::NoneType; }
  void ShowChooseTapTypeItems(SkillMapTabType tapType);
  SkillMapTabType CurTapType() const { return m_curTapType; }

 protected:
  void ScriptGenerator() override;
  void OnCreate() override;
  void OnDestroy() override;

 private:
  // Takes the tab itself rather than a type, and by reference, so a handler has to be tied to a
  // tab that exists.
  void OnClickTap(SkillMapTapItem& tab);

  engine::Node* m_tfTapRoot = nullptr;
  engine::Node* m_itemTap = nullptr;
  engine::Node* m_goSkillMapPage = nullptr;
  engine::Node* m_goCustomPage = nullptr;
  engine::Node* m_itemGroup = nullptr;
  std::vector<SkillMapTapItem*> m_tapItems;
  SkillMapPage* m_skillMapPage = nullptr;
  SkillCustomPage* m_customPage = nullptr;
  SkillMapTabType m_curTapType = SkillMapTabType::SkillMap;
};

// Shows one skill, picked by the id and type given to Init. ShowInfo takes the same pair, so both
// values have to travel together.
class SkillMapDetailsUI : public UIWindow {
 public:
  static constexpr const char* kName = "SkillMapDetailsUI";

  ModalType GetModalType() const override { return ModalType::NormalHaveClose; }
  bool NeedBlur() const override { return true; }
  void Init(uint32_t skillId, uint32_t type);

 protected:
  void ScriptGenerator() override;

 private:
  void ShowInfo(uint32_t skillId, uint32_t type);
  void ShowType(int32_t classify);

  engine::ui::Text* m_textType = nullptr;
  engine::ui::Image* m_imgTypeBg = nullptr;
  engine::ui::Image* m_imgIcon = nullptr;
  engine::ui::Text* m_textName = nullptr;
  engine::ui::Text* m_textDes = nullptr;
};

// Has neither an Init nor fields, so opening it needs no data and does not depend on the selected
// skill.
class SkillMapTipUI : public UIWindow {
 public:
  static constexpr const char* kName = "SkillMapTipUI";

  ModalType GetModalType() const override { return ModalType::NormalHaveClose; }

 protected:
  void ScriptGenerator() override;
};

}  // namespace LumoGame
