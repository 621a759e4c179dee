#pragma once

// The draw page, the second tab of the treasure window: the single draw (free once per refresh interval) and the
// ten draw, both shop boxes, with the guarantee counter, the draw items held and the countdown to the next free
// draw. A draw's reply plays one effect per item won and then shows the rewards. Beside it the draw record
// window and the draw-rate window.

#include <cstdint>
#include <optional>
#include <vector>

#include "GameLogic/framework/core/GameTimer.h"
#include "GameLogic/framework/ui/ChildPageBase.h"
#include "GameLogic/framework/ui/UIWindow.h"
#include "GameProto/net/Common.h"
#include "GameProto/net/Treasure.h"

namespace engine::ui {
class Text;
}  // namespace engine::ui
namespace ResDef {
struct BuyBoxConfig;
}

namespace LumoGame {

class UIEffectGo;

class XunBaoEffectItem : public UIWindowWidget {
 public:
  static constexpr const char* kName = "XunBaoEffectItem";
  void Init(uint32_t effectId);
  uint32_t EffectId() const { return m_effectId; }

 protected:
  void OnDestroy() override;

 private:
  UIEffectGo* m_goEffect = nullptr;
  uint32_t m_effectId = 0;
};

class FaBaoNewXunBaoPageUI : public ChildPageBase {
 public:
  static constexpr const char* kName = "FaBaoNewXunBaoPageUI";

  // The effect of an award by its goods quality; a whole treasure ("big") has the larger one.
  static uint32_t GetEffectIdByItemId(int32_t itemId, bool isBig);
  // The free-draw countdown text for a number of seconds left.
  static std::string FreeTimeText(int64_t secondsLeft);
  void PlayXunBaoAnimation(const net::CSBootyAwardList& bootyAward);
  void StopAnim();
  bool IsAnimating() const;
  std::string LeftButtonText() const;
  std::string FreeTimeShown() const;
  size_t EffectsShown() const { return m_effectGoList.size(); }
  size_t EffectsLeft() const { return m_effectDataList.size(); }

 protected:
  void ScriptGenerator() override;
  void BindMemberProperty() override;
  void RegisterEvent() override;
  void OnCreate() override;
  void OnDestroy() override;

 private:
  void OnClickLeftBtn();
  void OnClickRightBtn();
  void OnClickRecordBtn();
  void OnClickDetailBtn();
  void OnClickRemainBtn();
  void RefreshView();
  void UpdateFreeOneCatch();
  void AnimStart();
  void UpdateAnim();
  void AnimEnd();
  void RemoveAllEffect();
  void Draw(uint8_t boxType);

  const ResDef::BuyBoxConfig* m_configOneCatch = nullptr;  // the single draw's row for the role's level
  bool m_isOneFree = false;
  GameTimerPtr m_updateFreeTimer;
  GameTimerPtr m_updateAnimTimer;
  std::optional<net::CSBootyAwardList> m_awardList;
  float m_animStartTime = 0.5f;
  float m_animInterval = 0.5f;
  float m_animEndTime = 1.1f;
  std::vector<uint32_t> m_effectDataList;
  std::vector<XunBaoEffectItem*> m_effectGoList;
  engine::Node* m_tfEffectList = nullptr;
  engine::Node* m_goEffectItem = nullptr;
  engine::ui::Text* m_textTip1 = nullptr;
  engine::ui::Text* m_textTip2 = nullptr;
  engine::ui::Text* m_textBtnLeft = nullptr;
  engine::ui::Text* m_textFreeTime = nullptr;
  engine::Node* m_tfLeftRedNode = nullptr;
  engine::ui::Text* m_textBtnRight = nullptr;
  engine::Node* m_tfRightRedNode = nullptr;
  engine::ui::Text* m_textRemain = nullptr;
  engine::Node* m_btnSkipAnim = nullptr;
};

// A list row of two texts over a stripe that alternate rows show, under a holder node of the row.
class FaBaoNewStripedRow : public UIWindowWidget {
 public:
  std::string NameText() const;
  std::string ValueText() const;
  bool Striped() const;

 protected:
  explicit FaBaoNewStripedRow(std::string holder) : m_holder(std::move(holder)) {}
  void ScriptGenerator() override;
  void Show(const std::string& name, const std::string& value, bool isSingle);

  engine::Node* m_goBg = nullptr;
  engine::ui::Text* m_textName = nullptr;
  engine::ui::Text* m_textValue = nullptr;

 private:
  std::string m_holder;
};

class FaBaoNewRecordItem : public FaBaoNewStripedRow {
 public:
  static constexpr const char* kName = "FaBaoNewRecordItem";
  FaBaoNewRecordItem() : FaBaoNewStripedRow("m_goProperty") {}
  void SetValue(const net::CSFaBaoNewRecordEntry* recordData, bool isSingle);
};

class FaBaoNewRecordUI : public UIWindowTpl<FaBaoNewRecordUI> {
 public:
  static constexpr const char* kName = "FaBaoNewRecordUI";
  ModalType GetModalType() const override { return ModalType::NormalHaveClose; }
  void RefreshView();
  const std::vector<FaBaoNewRecordItem*>& Rows() const { return m_itemList; }

 protected:
  void ScriptGenerator() override;
  void RegisterEvent() override;
  void OnCreate() override { RefreshView(); }

 private:
  std::vector<FaBaoNewRecordItem*> m_itemList;
  engine::Node* m_tfContentChance = nullptr;
  engine::Node* m_itemRoot = nullptr;
};

class FaBaoNewProbabilityItem : public FaBaoNewStripedRow {
 public:
  static constexpr const char* kName = "FaBaoNewProbabilityItem";
  FaBaoNewProbabilityItem() : FaBaoNewStripedRow("Property") {}
  void Init(const std::string& nameStr, const std::string& value, bool isSingle) { Show(nameStr, value, isSingle); }
};

class FaBaoNewLotteryExplainUI : public UIWindowTpl<FaBaoNewLotteryExplainUI> {
 public:
  static constexpr const char* kName = "FaBaoNewLotteryExplainUI";
  ModalType GetModalType() const override { return ModalType::NormalHaveClose; }
  void RefreshChance();
  const std::vector<FaBaoNewProbabilityItem*>& Rows() const { return m_itemList; }

 protected:
  void ScriptGenerator() override;
  void OnCreate() override { RefreshChance(); }

 private:
  std::vector<FaBaoNewProbabilityItem*> m_itemList;
  engine::Node* m_tfContentChance = nullptr;
  engine::Node* m_itemRoot = nullptr;
};

}  // namespace LumoGame
