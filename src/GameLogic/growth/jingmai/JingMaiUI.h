/*
 * Declares the meridian screens as windows over small row widgets, which take their data through
 * SetValue: table rows from ResDef and entries from the server. JingMaiUI is the full-screen page,
 * JingMaiTipsUI works on one meridian id at a time, and JingMaiRuleUI owns a page manager.
 * JingMaiUIController pairs its message registration with private handlers for the main page, the
 * detail and the rules. Node and widget pointers start null, so binding has to come before any
 * call that writes through them.
 */
#pragma once

// The meridian window: the chain of meridians as nodes joined by progress lines, the current meridian's panel
// with its title, experience, attributes now and after the next level and the two practice buttons; the detail and
// rules windows.

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "GameLogic/framework/ui/ChildPageBase.h"
#include "GameLogic/framework/ui/UIEventItem.h"
#include "GameLogic/framework/ui/UISys.h"
#include "GameLogic/framework/ui/UIWindow.h"
#include "GameProto/net/Meridian.h"

namespace engine::ui {
// Forward declarations are enough because this header only uses these types through pointers and
// references; code that touches their members has to include the full definitions.
class Image;
class Slider;
class Text;
}  // namespace engine::ui
namespace ResDef {
struct JingMaiBaseConfig;
struct JingMaiChengHaoConfig;
struct JingMaiExtraLevelConfig;
struct ResAttrImpactData;
}  // namespace ResDef

namespace LumoGame {

// One meridian node: its state sprite, name and red dot; a tap opens its detail.
class JingMaiItem : public UIEventItem<JingMaiItem> {
 public:
  // The numbers are written out, so a state added in the middle cannot silently shift the values
  // of the others.
  enum class JingMaiState : int32_t { eNormol = 0, eActived = 1, eExtra1 = 2, eExtra2 = 3 };

  void Init(const ResDef::JingMaiBaseConfig* row);
  void SetValue(const net::CSJingMaiEntry& entry);
  // Static, so the sprite depends on the state alone and can be asked for without an item. The
  // result is a bare pointer, so it must point at storage that outlives the call, such as a string
  // literal.
  static const char* GetStateImg(JingMaiState state);
  // Reads eNormol until a state has been set, so that value alone does not prove that an entry has
  // arrived.
  JingMaiState CurState() const { return m_curJingMaiState; }
  bool RedShown() const;

 protected:
  void ScriptGenerator() override;
  void BindMemberProperty() override;
  void RegisterEvent() override;

 private:
  void OnEquipChange();
  void OnClickItemBtn();

  engine::ui::Image* m_imgState = nullptr;
  engine::ui::Text* m_textStateName = nullptr;
  engine::Node* m_goRed = nullptr;
  uint32_t m_curId = 0;
  JingMaiState m_curJingMaiState = JingMaiState::eNormol;
  // Held by value, so the entry stays usable after the message it came from is gone. Being empty
  // marks "no entry yet", which an entry full of zeros could not express.
  std::optional<net::CSJingMaiEntry> m_curData;
};

class JingMaiLine : public UIEventItem<JingMaiLine> {
 public:
  // Resets through SetValue, so a fresh line and an updated one take the same path and a reused
  // line drops its earlier progress. The slider has to be bound first.
  void Init() { SetValue(0); }
  void SetValue(float progress);

 protected:
  void ScriptGenerator() override;

 private:
  engine::ui::Slider* m_sliderPregress = nullptr;
};

// One attribute row: the value now and after the next level, lower meridians' last levels included.
class JingMaiInfoItem : public UIEventItem<JingMaiInfoItem> {
 public:
  // All four arguments are references, so the caller needs a real entry and attribute for the next
  // level too, even when no further level exists.
  void SetValue(const net::CSJingMaiEntry& entry, const ResDef::ResAttrImpactData& attr,
                const net::CSJingMaiEntry& next, const ResDef::ResAttrImpactData& nextAttr);
  // Needs only an entry and an attribute type, so the sum can be worked out without creating a
  // row.
  static float GetBeforeValue(const net::CSJingMaiEntry& entry, int32_t attrType);

 protected:
  void ScriptGenerator() override;

 private:
  engine::ui::Text* m_textAttrName = nullptr;
  engine::ui::Text* m_textValue = nullptr;
  engine::ui::Text* m_textUp = nullptr;
};

// The two practice handlers are public, so code outside the window can start a practice just as a
// tap does, while the rule button's handler stays private.
class JingMaiUI : public UIWindow {
 public:
  static constexpr const char* kName = "JingMaiUI";

  bool IsFullScreen() const override { return true; }
  void OnClickCuiTiOneBtn();
  void OnClickCuiTiTenBtn();
  // Hands out the window's own vector, not a copy: a caller sees later changes and must not keep
  // the reference or the item pointers beyond the window's life.
  const std::vector<JingMaiItem*>& Items() const { return m_jingMaiItems; }

 protected:
  void ScriptGenerator() override;
  void BindMemberProperty() override;
  void RegisterEvent() override;
  void OnCreate() override;

 private:
  void InitState();
  void SetInfo();
  void SetCost();
  void OnClickRuleBtn();

  engine::Node* m_rectContainer = nullptr;
  engine::ui::Text* m_textName = nullptr;
  engine::ui::Text* m_textLevel = nullptr;
  engine::ui::Slider* m_sliderExperience = nullptr;
  engine::ui::Text* m_textExperienceValue = nullptr;
  engine::Node* m_goMaxLevel = nullptr;
  engine::ui::Text* m_textCostValue = nullptr;
  engine::Node* m_tfAttrNode = nullptr;
  engine::Node* m_itemAttr = nullptr;
  engine::ui::Image* m_imgCostOne = nullptr;
  engine::ui::Text* m_textCostOne = nullptr;
  engine::ui::Text* m_textAutoPractive = nullptr;
  engine::ui::Image* m_imgCostTen = nullptr;
  engine::ui::Text* m_textCostTen = nullptr;
  engine::Node* m_rectLineNode = nullptr;
  engine::Node* m_rectJingMaiNode = nullptr;
  // These vectors hold plain pointers, so clearing one destroys no widget; it only makes the
  // window forget them.
  std::vector<JingMaiItem*> m_jingMaiItems;
  std::vector<JingMaiLine*> m_jingMaiLines;
  std::vector<JingMaiInfoItem*> m_jingMaiinfos;
  int32_t m_jingmaiMultipPractiveCnt = 0;
};

class JingMaiTipInfoItem : public UIEventItem<JingMaiTipInfoItem> {
 public:
  // Takes a single entry and attribute, with no next-level pair as in JingMaiInfoItem, and has one
  // label to put them in.
  void SetValue(const net::CSJingMaiEntry& entry, const ResDef::ResAttrImpactData& attr);

 protected:
  void ScriptGenerator() override;

 private:
  engine::ui::Text* m_textName = nullptr;
};

class JingMaiTipExtraItem : public UIEventItem<JingMaiTipExtraItem> {
 public:
  // The row is a reference and always present; next is a pointer, so null can say that no level
  // follows this one.
  void SetValue(bool active, const ResDef::JingMaiExtraLevelConfig& row, const ResDef::JingMaiExtraLevelConfig* next);

 protected:
  void ScriptGenerator() override;

 private:
  engine::ui::Text* m_textTitle = nullptr;
  engine::ui::Text* m_textDesc = nullptr;
  engine::Node* m_goUp = nullptr;
  engine::ui::Text* m_textUpValue = nullptr;
};

// A meridian's detail: its attributes, its first extra levels and the cost of the next one.
class JingMaiTipsUI : public UIWindow {
 public:
  static constexpr const char* kName = "JingMaiTipsUI";

  ModalType GetModalType() const override { return ModalType::TransparentHaveClose; }
  // Also serves as the refresh path, so it must stay repeatable: a second call with the same id
  // has to replace what the first one built, not add to it.
  void Init(uint32_t id);
  bool CostShown() const;

 protected:
  void ScriptGenerator() override;
  void BindMemberProperty() override;
  void RegisterEvent() override;

 private:
  // Passes the stored id by value, so Init may assign m_curId while it runs. Before the first Init
  // the id is still 0, so a refresh that early would ask for meridian 0.
  void UpdateCurUI() { Init(m_curId); }
  void SetAtrInfo();
  void SetExtraInfo();
  void SetCost();
  void OnClickLevelUpBtn();

  engine::ui::Text* m_textEquipName = nullptr;
  engine::Node* m_tfAtrInfo = nullptr;
  engine::Node* m_itemAtr = nullptr;
  engine::Node* m_goCost = nullptr;
  engine::ui::Image* m_imgIcon = nullptr;
  engine::ui::Text* m_textValue = nullptr;
  engine::Node* m_tfRed = nullptr;
  uint32_t m_curId = 0;
  // Starts at 1 while the id starts at 0, so a read before Init sees level 1 of no chosen
  // meridian.
  uint32_t m_curLevel = 1;
  std::vector<JingMaiTipInfoItem*> m_jingMaiinfos;
  // One widget, not a list, in spite of the plural name.
  JingMaiTipExtraItem* m_jingMaiExtras = nullptr;
};

// Adds no behaviour to SwitchTabItem; it gives the rule window's tabs a type and a name of their
// own.
class JingMaiRuleUITab : public SwitchTabItem {
 public:
  static constexpr const char* kName = "JingMaiRuleUITab";
};

class JingMaiScorePageItem : public UIEventItem<JingMaiScorePageItem> {
 public:
  void SetValue(const ResDef::JingMaiChengHaoConfig& row);

 protected:
  void ScriptGenerator() override;

 private:
  engine::ui::Image* m_imgBG = nullptr;
  engine::ui::Text* m_textDuanwei = nullptr;
  engine::ui::Text* m_textDesc = nullptr;
};

// Keeps a content node, an item node and the list of its rows, one JingMaiScorePageItem for each
// title row it shows.
class JingMaiScorePage : public ChildPageBase {
 public:
  static constexpr const char* kName = "JingMaiScorePage";

 protected:
  void ScriptGenerator() override;
  void OnCreate() override;

 private:
  engine::Node* m_tfContent = nullptr;
  engine::Node* m_itemDuanWeiInfo = nullptr;
  std::vector<JingMaiScorePageItem*> m_jingMaiScorePageItems;
};

// Has no fields and overrides only OnCreate, so it keeps nothing that a later refresh could work
// from.
class JingMaiRulePage : public ChildPageBase {
 public:
  static constexpr const char* kName = "JingMaiRulePage";

 protected:
  void OnCreate() override;
};

class JingMaiRuleUI : public UIWindow {
 public:
  static constexpr const char* kName = "JingMaiRuleUI";
  ModalType GetModalType() const override { return ModalType::NormalHaveClose; }
  // Lends the manager without giving up ownership: the pointer is null until the manager exists
  // and dangles once the window is destroyed.
  SwitchPageMgr* PageMgr() const { return m_switchPageMgr.get(); }

 protected:
  void ScriptGenerator() override;
  void BindMemberProperty() override;

 private:
  std::unique_ptr<SwitchPageMgr> m_switchPageMgr;
};

// The meridian title of the role page: the title's name with its gradient and outline.
void ShowJingMaiChengHao(engine::ui::Text& text, const ResDef::JingMaiChengHaoConfig& row);

// The handlers are private, so other code reaches them through the messages set up in
// RegUIMessage, which therefore has to run before any of those messages is sent.
class JingMaiUIController : public IUiController {
 public:
  void RegUIMessage() override;

 private:
  void ShowJingMaiSysUI();
  void ShowJingMaiDetail(uint32_t jingmaiId);
  void ShowJingMaiRule();
};

}  // namespace LumoGame
