/*
 * Declares widgets that hold borrowed node pointers, filled by ScriptGenerator, and the ids their
 * buttons send. A page's RefreshUI reads the current data anew and passes rows down to its items,
 * which remember ids rather than rows. Item lists are kept between refreshes and refilled, so an
 * item's fields describe its latest refresh only.
 */
#pragma once

// The seal window's awakening and resonance pages and the talent activation window: the talents of the shown
// seal's awakening level on their chart, the awaken button, every resonance with its condition and effect.

#include <cstdint>
#include <string>
#include <vector>

#include "GameLogic/combat/battle/actor/ActorAttrImpactMgr.h"
#include "GameLogic/framework/ui/ChildPageBase.h"
#include "GameLogic/framework/ui/UIEventItem.h"
#include "GameLogic/framework/ui/UIWindow.h"

namespace engine::ui {
class Image;
class LayoutElement;
class Text;
}  // namespace engine::ui
namespace ResDef {
struct ResAttrImpactData;
struct SealAwakeConfig;
struct SealResonanceConfig;
}  // namespace ResDef

namespace LumoGame {

class EquipItem;
struct WenZhangEntity;

// One talent on the awakening chart; a tap opens its activation window.
class WenZhangJXItem : public UIEventItem<WenZhangJXItem> {
 public:
  // The awakening level is not drawn here; it is kept for the tap, because the activation window
  // needs it to find the same row. Call this before a tap can matter, as the ids start at 0.
  void RefreshUI(const ResDef::SealAwakeConfig& row, int32_t sealId, int32_t awakeLevel);
  int32_t TalentId() const { return m_curTalentId; }

 protected:
  void ScriptGenerator() override;
  void BindMemberProperty() override;

 private:
  engine::Node* m_goLayout = nullptr;
  engine::ui::Image* m_imgIcon = nullptr;
  engine::Node* m_goRedPoint = nullptr;
  int32_t m_curTalentId = 0;
  // Holds the seal id given to RefreshUI.
  int32_t m_curTWId = 0;
  int32_t m_curAwakeLevel = 0;
};

// The talent summary line of a seal kind.
class WenZhangJXTalentAttrItem : public UIEventItem<WenZhangJXTalentAttrItem> {
 public:
  // The list is passed on to the data manager together with the seal id, which also selects the
  // sentence shown; neither is kept.
  void Refresh(const std::vector<ActorAttrImpactPtr>* impacts, int32_t sealId);

 protected:
  void ScriptGenerator() override;

 private:
  engine::ui::Text* m_textAttr = nullptr;
};

// Shows one seal at a time, taken from the page manager's shared parameter, and sends the awaken
// request for it.
class WenZhangJueXingPage : public ChildPageBase {
 public:
  static constexpr const char* kName = "WenZhangJueXingPage";

  // Showing the page and refreshing it take the same path, and the two page numbers are not
  // needed.
  void OnPageShowed(int32_t, int32_t) override { RefreshUI(); }
  void RefreshCurrentChildPage() override { RefreshUI(); }
  void RefreshUI();
  // Null until a refresh has met a seal with at least one talent.
  WenZhangJXItem* CenterItem() const { return m_centerJxItem; }
  // Holds the talents after the first one. Items can be hidden, so the size is not the number of
  // visible talents.
  const std::vector<WenZhangJXItem*>& ChildItems() const { return m_childJxItems; }

 protected:
  void ScriptGenerator() override;
  void BindMemberProperty() override;

 private:
  void OnClickActiveBtn();

  engine::ui::Text* m_textWZName = nullptr;
  engine::Node* m_tfAttr = nullptr;
  engine::Node* m_btnActive = nullptr;
  engine::Node* m_goRedPoint = nullptr;
  engine::Node* m_goWZLayout = nullptr;
  engine::Node* m_itemChild = nullptr;
  // Borrowed, never deleted here. A full push rebuilds the entities, so this must be shared afresh
  // by the window before the page uses it again.
  const WenZhangEntity* m_curWZEntity = nullptr;
  // Copied from the entity on refresh and left alone when there is none; the button sends this id.
  int32_t m_curWZId = 0;
  WenZhangJXItem* m_centerJxItem = nullptr;
  std::vector<WenZhangJXItem*> m_childJxItems;
  WenZhangJXTalentAttrItem* m_attrItem = nullptr;
};

// One attribute line of a talent.
class WenZhangJXAttrItem : public UIEventItem<WenZhangJXAttrItem> {
 public:
  // Expects an impact with a real attribute; the window hides the line of an empty one instead of
  // calling this.
  void Refresh(const ResDef::ResAttrImpactData& impact);

 protected:
  void ScriptGenerator() override { Bind(m_textAttr, "m_textAttr"); }

 private:
  engine::ui::Text* m_textAttr = nullptr;
};

// Shows one talent with its attributes and cost. It has nothing to show until RefreshUI is called
// from outside with the three ids; after that it can repeat the refresh by itself.
class WenZhangSkillActiveUI : public UIWindow {
 public:
  static constexpr const char* kName = "WenZhangSkillActiveUI";

  ModalType GetModalType() const override { return ModalType::NormalHaveClose; }
  void RefreshUI(int32_t talentId, int32_t sealId, int32_t awakeLevel);

 protected:
  void ScriptGenerator() override;
  void BindMemberProperty() override;
  void RegisterEvent() override;

 private:
  // The event carries no arguments, so the stored ids stand in for them. The awakening level stays
  // the one the window was opened with.
  void Refresh() { RefreshUI(m_talentId, m_wzId, m_curAwakeLevel); }
  void RefreshAttrItem(const ResDef::SealAwakeConfig& row);
  void OnClickActiveBtn();

  engine::Node* m_rectLayout = nullptr;
  engine::Node* m_btnActive = nullptr;
  engine::Node* m_goRed = nullptr;
  engine::Node* m_goMaxLv = nullptr;
  engine::ui::Image* m_imgIcon = nullptr;
  engine::ui::Text* m_textWZName = nullptr;
  engine::Node* m_tfAttr = nullptr;
  engine::Node* m_itemAttr = nullptr;
  engine::Node* m_goNeedInfo = nullptr;
  engine::ui::Image* m_imgNeedIcon = nullptr;
  engine::ui::Text* m_textNeedCnt = nullptr;
  engine::ui::Text* m_textInfoName = nullptr;
  engine::ui::Text* m_textInfoNeed = nullptr;
  // Sits on the scroll area around the attribute lines, whose height follows the number of lines.
  engine::ui::LayoutElement* m_layoutElement = nullptr;
  int32_t m_wzId = 0;
  int32_t m_talentId = 0;
  int32_t m_curAwakeLevel = 0;
  // Can be null when the widget could not be made; the refresh then leaves the goods icon out.
  EquipItem* m_equipItem = nullptr;
  std::vector<WenZhangJXAttrItem*> m_wenZhangJxAttrItems;
};

// One resonance: its condition, its effect and its activate button.
class WenZhangGmingItem : public UIEventItem<WenZhangGmingItem> {
 public:
  // Accepts null, which only puts out the red point and keeps the former id and texts.
  void RefreshUI(const ResDef::SealResonanceConfig* row);
  // Every colour a "#" names is replaced, wherever it occurs, by the reached colour.
  static std::string StringReplaceColor(std::string text);

 protected:
  void ScriptGenerator() override;

 private:
  void OnClickActiveBtn();

  engine::ui::Text* m_textGMWZ = nullptr;
  engine::Node* m_btnActive = nullptr;
  engine::Node* m_goRedPoint = nullptr;
  engine::Node* m_goActivated = nullptr;
  engine::ui::Text* m_textCondition = nullptr;
  engine::ui::Text* m_textConditionDice = nullptr;
  engine::ui::Text* m_textAddition = nullptr;
  engine::ui::Text* m_textAdditionDice = nullptr;
  // Stays 0 until a row has been shown; the activate button sends it.
  int32_t m_id = 0;
};

// Lists every row of the resonance table, active or not. It depends on no particular seal, so it
// ignores the shared entity.
class WenZhangGongMingPage : public ChildPageBase {
 public:
  static constexpr const char* kName = "WenZhangGongMingPage";

  void OnPageShowed(int32_t, int32_t) override { RefreshUI(); }
  void RefreshCurrentChildPage() override { RefreshUI(); }
  void RefreshUI();
  // In table order, which can differ from the order on screen, where active resonances come last.
  const std::vector<WenZhangGmingItem*>& Items() const { return m_items; }

 protected:
  void ScriptGenerator() override;

 private:
  engine::Node* m_tfContent = nullptr;
  engine::Node* m_itemGMing = nullptr;
  std::vector<WenZhangGmingItem*> m_items;
};

}  // namespace LumoGame
