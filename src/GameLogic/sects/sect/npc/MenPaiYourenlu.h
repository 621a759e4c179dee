/*
 * Declares two windows and the widgets they are built from. MenPaiYourenlu holds the NPC data and
 * rows of items; an item points at its NPC's data and fills its own ladder with level groups,
 * which in turn hold text lines. MenpaiYourenluAttrUI uses the same level groups directly, with
 * another set of sprites. Node and component pointers start null and are set in ScriptGenerator,
 * so drawing methods need that to have run first.
 */
#pragma once

// The acquaintance list: the sect NPCs of every sect that the player can befriend, by filter, two to a row, each
// with its sect, picture, favour and lock state; a row flips to the ladder of its favour bonuses, and a panel sums
// the bonuses of the listed NPCs. And the ladder of one NPC in its own window.

#include <cstdint>
#include <string>
#include <vector>

#include "GameLogic/framework/ui/UIEventItem.h"
#include "GameLogic/framework/ui/UIWindow.h"
#include "GameLogic/framework/ui/UIWindowWidget.h"
#include "GameLogic/sects/sect/MenPaiTypes.h"
#include "GameProto/net/Sect.h"

namespace engine {
class Node;
}  // namespace engine

namespace engine::ui {
class Dropdown;
class Image;
class RectTransform;
class Text;
}  // namespace engine::ui

namespace ResDef {
struct MenPaiNpcHaoGanConfig;
}  // namespace ResDef

namespace LumoGame {

// One listed NPC: a copy of its entry, and whether its item shows the ladder instead of the
// picture.
struct YourenluNpcShowData {
  net::CSMenPaiNpcEntry NpcEntry;
  bool IsShowAttribute = false;
};

// One text line of a ladder level.
class MenPaiYourenluAttributeItem : public UIWindowWidget {
 public:
  static constexpr const char* kName = "MenPaiYourenluAttributeItem";

  void SetText(const std::string& text);

 protected:
  void ScriptGenerator() override;

 private:
  engine::ui::Text* m_textContent = nullptr;
};

// One favour level of a ladder: its name, its bonuses and whether it is reached. `listRow` picks the sprites of
// the list rows, else those of the attribute window.
class MenPaiYourenluAttributeGroup : public UIWindowWidget {
 public:
  static constexpr const char* kName = "MenPaiYourenluAttributeGroup";

  // `previous` is the level before this one in the list, null for the first; only its bonus count
  // is used. A null `entry` draws the level as not reached.
  void Init(const ResDef::MenPaiNpcHaoGanConfig& row, const net::CSMenPaiNpcEntry* entry,
            const ResDef::MenPaiNpcHaoGanConfig* previous, bool listRow);
  // The state found by the last Init, false before it; a change in the NPC's data shows here only
  // after another Init.
  bool Active() const { return m_active; }
  static bool IsActive(const ResDef::MenPaiNpcHaoGanConfig& row, const net::CSMenPaiNpcEntry* entry);
  static size_t AttrCount(const ResDef::MenPaiNpcHaoGanConfig& row);

 protected:
  void ScriptGenerator() override;

 private:
  engine::ui::RectTransform* m_rectActiveLine = nullptr;
  engine::ui::Image* m_imgLine = nullptr;
  engine::ui::Image* m_imgActive = nullptr;
  engine::ui::Text* m_textTitle = nullptr;
  engine::Node* m_tfAttrRoot = nullptr;
  engine::Node* m_itemAttribute = nullptr;
  engine::Node* m_goBottomLine = nullptr;
  engine::Node* m_goHasActive = nullptr;
  std::vector<MenPaiYourenluAttributeItem*> m_attributeList;
  bool m_active = false;
};

// One NPC's cell in the list. It holds no NPC data of its own, so the same widget can be bound to
// another NPC by a further Init.
class MenPaiYourenluItem : public UIEventItem<MenPaiYourenluItem> {
 public:
  static constexpr const char* kName = "MenPaiYourenluItem";

  void Init(YourenluNpcShowData* info);
  void RefreshView();
  void OnClick();
  void ShowMeetTipUI();
  uint32_t AcquaintancePrice() const;
  // Takes all its inputs as arguments, so the price rule can be checked without a widget or player
  // data. `unit` is the price of one step.
  static uint32_t AcquaintancePrice(uint32_t unlockChapter, int32_t curChapter, uint32_t unit);
  // 0 means that no NPC is bound.
  uint32_t NpcId() const { return m_info == nullptr ? 0 : m_info->NpcEntry.MenPaiNpcID; }
  const YourenluNpcShowData* Info() const { return m_info; }

 protected:
  void ScriptGenerator() override;

 private:
  void OpenNpcGiftUI();
  void RefreshHaoGanDu();
  void RefreshAttributeShow();
  void RefreshAttribute();

  engine::ui::Image* m_imgIcon = nullptr;
  engine::ui::Text* m_textMenpai = nullptr;
  engine::ui::Text* m_textNpc = nullptr;
  engine::Node* m_goXiakelingLock = nullptr;
  engine::Node* m_goCommonLock = nullptr;
  engine::Node* m_goYuanman = nullptr;
  engine::Node* m_btnSwitch = nullptr;
  engine::Node* m_goRedNote = nullptr;
  engine::Node* m_goLastGift = nullptr;
  engine::Node* m_goPicture = nullptr;
  engine::ui::Image* m_imgHeart = nullptr;
  engine::ui::Text* m_textQinmidu = nullptr;
  engine::ui::RectTransform* m_rectProgress = nullptr;
  engine::ui::Text* m_textProgress = nullptr;
  engine::Node* m_goScrollAttributes = nullptr;
  engine::Node* m_tfAttributeContent = nullptr;
  engine::Node* m_itemAttributeGroup = nullptr;
  std::vector<MenPaiYourenluAttributeGroup*> m_attributeGroupList;
  // Full width of the favour bar, taken once in ScriptGenerator; each draw scales from it, not
  // from the bar's current width.
  float m_progressWidth = 0;
  // Borrowed from the window's m_npcDataList, null until Init. Code that rebuilds or moves that
  // list must call Init again.
  YourenluNpcShowData* m_info = nullptr;
};

// A row whose slots are the item nodes found in its layout. With an odd number of NPCs the last
// row hides its second slot.
class MenPaiYourenluItemGroup : public UIWindowWidget {
 public:
  static constexpr const char* kName = "MenPaiYourenluItemGroup";

  size_t Count() const { return m_menPaiYourenluItemList.size(); }
  MenPaiYourenluItem* GetItem(size_t i) const { return i < Count() ? m_menPaiYourenluItemList[i] : nullptr; }
  void ShowItem(size_t i, bool shown);

 protected:
  void ScriptGenerator() override;

 private:
  std::vector<MenPaiYourenluItem*> m_menPaiYourenluItemList;
};

// One line of the totals panel; the window formats the text, so the widget knows nothing of
// attributes.
class MenpaiYourenluPropertyItem : public UIWindowWidget {
 public:
  static constexpr const char* kName = "MenpaiYourenluPropertyItem";

  void SetText(const std::string& text);

 protected:
  void ScriptGenerator() override;

 private:
  engine::ui::Text* m_textValue = nullptr;
};

// Owns the data that its items point into, so the two must be refreshed together. Filter changes
// and NPC data changes both end in Refresh.
class MenPaiYourenlu : public UIWindow {
 public:
  static constexpr const char* kName = "MenPaiYourenlu";

  bool IsFullScreen() const override { return true; }
  void Refresh();
  void SetFilter(int32_t value);
  const std::vector<YourenluNpcShowData>& NpcData() const { return m_npcDataList; }
  const std::vector<MenPaiYourenluItemGroup*>& Rows() const { return m_rows; }
  const std::vector<MenpaiYourenluPropertyItem*>& Totals() const { return m_yourenluList; }

 protected:
  void ScriptGenerator() override;
  void RegisterEvent() override;
  void OnCreate() override;

 private:
  void RefreshData();
  void InitAllItem();
  void RefreshAllItem();
  void RefreshZongheShuxing();
  void OnRedChange(MenPaiRedType type);

  engine::ui::Dropdown* m_ddDropdown = nullptr;
  engine::Node* m_tfRowRoot = nullptr;
  engine::Node* m_itemFriendGroup = nullptr;
  engine::Node* m_gridZonghe = nullptr;
  engine::Node* m_itemShuxing = nullptr;
  std::vector<MenPaiYourenluItemGroup*> m_rows;
  std::vector<MenpaiYourenluPropertyItem*> m_yourenluList;
  // Entries for the current filter, used for the totals. m_npcDataList holds separate copies of
  // them, so RefreshData fills both.
  std::vector<net::CSMenPaiNpcEntry> m_csMenPaiNpcEntryList;
  std::vector<YourenluNpcShowData> m_npcDataList;
};

// Shows the ladder as it stood at the last Init: the class registers no events, so later changes
// to the NPC need another Init.
class MenpaiYourenluAttrUI : public UIWindow {
 public:
  static constexpr const char* kName = "MenpaiYourenluAttrUI";

  ModalType GetModalType() const override { return ModalType::NormalHaveClose; }
  void Init(uint32_t npcId);
  const std::vector<MenPaiYourenluAttributeGroup*>& Levels() const { return m_haoGanDuList; }

 protected:
  void ScriptGenerator() override;

 private:
  void RefreshView();

  engine::Node* m_tfAttributeContent = nullptr;
  engine::Node* m_itemAttribute = nullptr;
  // 0 until Init, which RefreshView takes as nothing to draw.
  uint32_t m_npcId = 0;
  std::vector<MenPaiYourenluAttributeGroup*> m_haoGanDuList;
};

}  // namespace LumoGame
