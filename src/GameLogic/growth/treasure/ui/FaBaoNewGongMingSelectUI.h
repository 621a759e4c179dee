/*
 * Declares the re-roll window with its candidate row and the small text used for the scale. A row
 * reports a click through a callback and leaves the picking to the window, which holds the picked
 * config and redraws from it. Init has to accept a treasure before the rest has anything to show.
 */
#pragma once

// The resonance re-roll of an active treasure: the treasures that can be rolled, the current resonance's effect
// beside the picked one's, the blessing bar with its scale, the chance of the next roll and its cost.

#include <cstdint>
#include <functional>
#include <vector>

#include "GameLogic/framework/ui/UIWindow.h"
#include "GameLogic/framework/ui/UIWindowWidget.h"
#include "GameProto/res/FaBaoNew.h"

namespace engine::ui {
class Image;
class Slider;
class Text;
}  // namespace engine::ui

namespace LumoGame {

// A candidate in the list. It changes its own look only when told to, so the rule that one row is
// lit lives in the window.
class FaBaoNewGongMingSelectItem : public UIWindowWidget {
 public:
  static constexpr const char* kName = "FaBaoNewGongMingSelectItem";
  void Init(const ResDef::FaBaoNewBaseConfig* config, bool isShowHasGongMing);
  void SetSelect(bool isSelect);
  bool IsSelected() const;
  bool HasGongMingMark() const;
  const ResDef::FaBaoNewBaseConfig* GetConfig() const { return m_config; }
  // Replaces the former callback instead of adding to it, so a row that is set up again still
  // reports each click once.
  void ResetCallback(std::function<void(FaBaoNewGongMingSelectItem*)> callback) { m_callback = std::move(callback); }

 protected:
  void ScriptGenerator() override;

 private:
  void OnClickBtn();

  // Points at a configuration row that the widget does not own and never frees.
  const ResDef::FaBaoNewBaseConfig* m_config = nullptr;
  std::function<void(FaBaoNewGongMingSelectItem*)> m_callback;
  engine::ui::Text* m_textUnSelectName = nullptr;
  engine::ui::Text* m_textSelectName = nullptr;
  engine::Node* m_goSelect = nullptr;
  engine::Node* m_goHasGongMing = nullptr;
};

// A thin wrapper, so that AdjustIconNum can create the scale labels as widgets.
class FaBaoNewGongMingText : public UIWindowWidget {
 public:
  static constexpr const char* kName = "FaBaoNewGongMingText";
  void SetText(const std::string& text);

 protected:
  void ScriptGenerator() override;

 private:
  engine::ui::Text* m_text = nullptr;
};

class FaBaoNewGongMingSelectUI : public UIWindowTpl<FaBaoNewGongMingSelectUI> {
 public:
  static constexpr const char* kName = "FaBaoNewGongMingSelectUI";
  ModalType GetModalType() const override { return ModalType::NormalHaveClose; }

  void Init(uint32_t curFaBaoId);
  void SetSelect(int32_t index);
  void ClickItemCallback(FaBaoNewGongMingSelectItem* item);
  void RefreshView();
  const std::vector<FaBaoNewGongMingSelectItem*>& Items() const { return m_rebuildList; }
  size_t CandidateCount() const { return m_rebuildConfigList.size(); }
  float BlessProgress() const;

 protected:
  void ScriptGenerator() override;
  void BindMemberProperty() override;
  void RegisterEvent() override;
  void OnCreate() override;

 private:
  void OnClickReBuildBtn();
  void OnClickReBuildItemIcon();

  // 0 until Init has accepted an active treasure; a refused one does not replace it.
  uint32_t m_curFaBaoId = 0;
  // Runs parallel to m_rebuildList: entry i here is what row i shows.
  std::vector<const ResDef::FaBaoNewBaseConfig*> m_rebuildConfigList;
  std::vector<FaBaoNewGongMingSelectItem*> m_rebuildList;
  // Kept across redraws, so a data change from the server does not throw away the player's pick.
  const ResDef::FaBaoNewBaseConfig* m_selectResonanceConfig = nullptr;
  // The chance and cost row found by the last redraw, null when the blessing value had none.
  const ResDef::FaBaoNewRebuildConfig* m_rebuildConfig = nullptr;
  std::vector<FaBaoNewGongMingText*> m_probabilityList;
  engine::Node* m_tfContent = nullptr;
  engine::Node* m_itemFaBao = nullptr;
  engine::ui::Image* m_imgIcon = nullptr;
  engine::ui::Text* m_textCurDescribe = nullptr;
  engine::ui::Text* m_textReBuildDescribe = nullptr;
  engine::ui::Slider* m_sliderProgress = nullptr;
  engine::ui::Text* m_textProgress = nullptr;
  engine::Node* m_tfProbabilityTextContent = nullptr;
  engine::Node* m_textProgressProbability = nullptr;
  engine::ui::Text* m_textReBuildItemCnt = nullptr;
  engine::ui::Image* m_imgReBuildItemIcon = nullptr;
};

}  // namespace LumoGame
