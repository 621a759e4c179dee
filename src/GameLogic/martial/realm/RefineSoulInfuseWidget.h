#pragma once

// The realm section of the refining window: the realm and stage name, the experience bar, the attributes of this
// level and the next, the five state pearls and either the practice buttons or the way to the tribulation.

#include <cstdint>
#include <vector>

#include "Engine/render/Color.h"
#include "GameLogic/framework/ui/UIEventItem.h"
#include "GameLogic/framework/ui/UIWindowWidget.h"

namespace engine::ui {
class Image;
class Slider;
class Text;
}  // namespace engine::ui
namespace ResDef {
struct JingJieStateConfig;
struct ResAttrImpactData;
}  // namespace ResDef

namespace LumoGame {

class UIEffectGo;

// Makes effect `id` of the common effect table under `parent` in place of a live one; null without the row.
void ReplaceRealmEffect(UIEffectGo*& handle, uint32_t id, engine::Node& parent);
void DropRealmEffect(UIEffectGo*& handle);

class RefineSoulPropertyItem : public UIEventItem<RefineSoulPropertyItem> {
 public:
  void SetData(const ResDef::ResAttrImpactData& attr);

 protected:
  void ScriptGenerator() override;

 private:
  engine::ui::Text* m_textTitle = nullptr;
  engine::ui::Text* m_textValue = nullptr;
};

// One state pearl: its icon, name and experience; the selected one glows, the ones past the next are nameless.
class RefineSoulLZItem : public UIEventItem<RefineSoulLZItem> {
 public:
  static constexpr const char* kName = "RefineSoulLZItem";

  void SetCfg(const ResDef::JingJieStateConfig* row);
  void IsSelect(bool select);
  void IsGray(bool gray);
  void IsShowName(bool show);
  void PlayExpEffect();
  static engine::Color GetColorByStatus(uint8_t statusId, bool isGray);
  bool Selected() const { return m_isSelect; }
  bool Gray() const { return m_isGray; }
  bool NameShown() const { return m_isShowName; }
  uint8_t StatusId() const { return m_statusId; }

 protected:
  void ScriptGenerator() override;
  void OnDestroy() override;

 private:
  engine::ui::Image* m_imgIcon = nullptr;
  engine::ui::Text* m_textName = nullptr;
  engine::ui::Text* m_textAddValue = nullptr;
  engine::Node* m_tfEffectNode = nullptr;
  UIEffectGo* m_idleEffect = nullptr;
  UIEffectGo* m_selectEffect = nullptr;
  uint8_t m_statusId = 0;
  bool m_isSelect = false;
  bool m_isGray = false;
  bool m_isShowName = false;
};

class RefineSoulInfuseWidget : public UIWindowWidget {
 public:
  void SetData();
  void OnUpdateRefineSoul();
  void PlayerPracticCompleteEffect(int32_t index);
  void PlayExpBarEffect();
  void DestroyAllEffect();
  const std::vector<RefineSoulLZItem*>& Pearls() const { return m_refineSoulLZItem; }
  int32_t NowLzIndex() const { return m_nowLzIndex; }
  bool FlyEffectAlive() const;

 protected:
  void ScriptGenerator() override;
  void BindMemberProperty() override;
  void RegisterEvent() override;
  void OnDestroy() override;

 private:
  void FillAttrs(std::vector<RefineSoulPropertyItem*>& rows, engine::Node& parent,
                 const ResDef::ResAttrImpactData* attrs, size_t count);
  void FillPearls(uint32_t jingJieId, uint8_t stateId);
  void OnClickInfuse();
  void OnClickInfuseX10();
  void OnClickToDuJie();
  void OnClickInfoTip();
  void OnFlyDone();

  std::vector<RefineSoulLZItem*> m_refineSoulLZItem;
  int32_t m_nowLzIndex = 0;
  std::vector<RefineSoulPropertyItem*> m_beforeItems;
  std::vector<RefineSoulPropertyItem*> m_afterItems;
  UIEffectGo* m_sceneEffect = nullptr;
  UIEffectGo* m_bodyUpEffect = nullptr;
  UIEffectGo* m_flyEffect = nullptr;
  UIEffectGo* m_expBarEffect = nullptr;
  int m_flyTween = 0;
  engine::Node* m_tfSceneEffectNode = nullptr;
  engine::Node* m_tfBodyUpEffectNode = nullptr;
  engine::Node* m_tfFlyEffectNode = nullptr;
  engine::Node* m_tfExpBatEffectNode = nullptr;
  engine::ui::Text* m_textName = nullptr;
  engine::ui::Slider* m_sliderExp = nullptr;
  engine::ui::Text* m_textSliderExp = nullptr;
  engine::Node* m_goNext = nullptr;
  engine::Node* m_rectGroupRoot = nullptr;
  engine::Node* m_tfBeforeContent = nullptr;
  engine::Node* m_tfAfterContent = nullptr;
  engine::Node* m_itemProperty = nullptr;
  engine::Node* m_itemLLZ = nullptr;
  engine::Node* m_rectXiuLian = nullptr;
  engine::ui::Text* m_textUse = nullptr;
  engine::Node* m_rectDuJie = nullptr;
  engine::ui::Text* m_textTips = nullptr;
  engine::ui::Text* m_textSucceedPreTips = nullptr;
  engine::Node* m_goXiuLian = nullptr;
  engine::Node* m_goDuJie = nullptr;
  engine::Node* m_tfInfuseRedNode = nullptr;
  engine::Node* m_tfInfuseTenRedNode = nullptr;
  engine::Node* m_tfDuJieRedNode = nullptr;
};

}  // namespace LumoGame
