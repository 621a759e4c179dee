/*
 * Declares the section where items are spent on the tribulation and the section that tells its
 * outcome. The cards report taps and the minus button through callbacks, and
 * RefineSoulThroughWidget alone keeps the summed rate. The two sections do not know each other:
 * the first raises an event with the outcome, and the window passes it to the second.
 */
#pragma once

// The tribulation and result sections of the refining window: the breakthrough items that raise the success rate,
// the start of the tribulation and its effect, then the outcome lines one after another.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "GameLogic/framework/core/GameTimer.h"
#include "GameLogic/framework/ui/UIEventItem.h"
#include "GameLogic/framework/ui/UIWindowWidget.h"
#include "GameProto/res/DuJie.h"

namespace engine::ui {
class CanvasGroup;
class Text;
}  // namespace engine::ui

namespace LumoGame {

class RewardItem;
class UIEffectGo;

// One breakthrough item: its icon with chosen/held counts, the rate one item adds and the minus button.
class RefineSoulBreakThroughItem : public UIEventItem<RefineSoulBreakThroughItem> {
 public:
  static constexpr const char* kName = "RefineSoulBreakThroughItem";

  void Refresh();
  // Changes the card alone; the rate of the section is the caller's to adjust.
  void SetUseItemNum(uint32_t num);
  bool AddUseNum();
  bool ReduceUseNum();
  void SetCfgData(const ResDef::JingJieTupoCfgEntry& cfgEntry);
  // Runs when the minus button is clicked with something chosen; the receiver does the reducing
  // through ReduceUseNum.
  void SetReduceCB(std::function<void(RefineSoulBreakThroughItem&)> cb) { m_reduceCB = std::move(cb); }
  const ResDef::JingJieTupoCfgEntry& CfgEntry() const { return m_cfgEntry; }
  uint32_t UseNum() const { return m_useNum; }
  bool ReduceShown() const;

 protected:
  void ScriptGenerator() override;
  void BindMemberProperty() override;
  void RegisterEvent() override;

 private:
  void OnClickReduce();

  ResDef::JingJieTupoCfgEntry m_cfgEntry{};
  // False until SetCfgData; Refresh and AddUseNum do nothing before that.
  bool m_hasEntry = false;
  uint32_t m_useNum = 0;
  // Held count as of the last Refresh, the limit for AddUseNum.
  uint32_t m_bgHasNum = 0;
  std::function<void(RefineSoulBreakThroughItem&)> m_reduceCB;
  RewardItem* m_goodsItem = nullptr;
  engine::Node* m_tfItemNode = nullptr;
  engine::Node* m_btnReduce = nullptr;
  engine::ui::Text* m_textAddPercentum = nullptr;
};

// Choice of items, start and effect. SetData must run each time the section is opened, as it
// clears the lock and the former choice.
class RefineSoulThroughWidget : public UIWindowWidget {
 public:
  void SetData();
  void OnClickAutoAddBtn();
  void OnClickItem(RefineSoulBreakThroughItem& item);
  void OnReduceUseItem(RefineSoulBreakThroughItem& item);
  void OnClickStartBtn();
  void OnClickWaitBtn();
  void UpdateSuccessText();
  void OnThroughCoupleBack(bool isSucc);
  void ShowResultEffect(bool isSucc);
  void DestroyAllEffect();
  const std::vector<RefineSoulBreakThroughItem*>& Items() const { return m_items; }
  float Pre() const { return m_pre; }
  bool IsShowThroughEffect() const { return m_isShowThroughEffect; }

 protected:
  void ScriptGenerator() override;
  void BindMemberProperty() override;
  void RegisterEvent() override;
  void OnDestroy() override;

 private:
  float BaseRate() const;
  // One item's share in percent; adding and taking back both use it, so the two cancel out.
  float AddRate(const RefineSoulBreakThroughItem& item) const { return item.CfgEntry().AddRate * 100.0f; }
  void OnEffectTimer();

  std::vector<RefineSoulBreakThroughItem*> m_items;
  // Base rate plus the share of each chosen item, in percent; it may pass 100.
  float m_pre = 0;
  // Set when the outcome arrives and cleared by SetData; while set, the click handlers return at
  // once.
  bool m_isShowThroughEffect = false;
  // Outcome kept for the timer that ends the effect.
  bool m_resultSucc = false;
  UIEffectGo* m_resultEffect = nullptr;
  GameTimerPtr m_effectTimer;
  engine::ui::Text* m_textName1 = nullptr;
  engine::ui::Text* m_textName2 = nullptr;
  engine::Node* m_rectLayout = nullptr;
  engine::ui::Text* m_textSuccess = nullptr;
  engine::Node* m_tfItemNode = nullptr;
  // Pattern of the cards, kept hidden.
  engine::Node* m_itemBreakThrough = nullptr;
  engine::ui::Text* m_textTips = nullptr;
  engine::Node* m_goDuJieTip = nullptr;
  engine::Node* m_tfResultEffectNode = nullptr;
};

// One outcome line, fading in.
class RefineSoulTextItem : public UIEventItem<RefineSoulTextItem> {
 public:
  void init();
  void SetText(const std::string& str);
  std::string Text() const;

 protected:
  void ScriptGenerator() override;
  void OnDestroy() override;

 private:
  engine::ui::Text* m_textTips = nullptr;
  engine::ui::CanvasGroup* m_group = nullptr;
  // Id of the running fade, kept so that a new text or the end of the line can cancel it.
  int m_tween = 0;
};

// Tells the outcome line by line. Init comes first, then SetData for each outcome; ShowTextEffect
// is its own timer's callback and calls for itself again until the lines run out.
class RefineSoulResultWidget : public UIWindowWidget {
 public:
  void Init(std::function<void()> effectCB, std::function<void()> cb);
  void SetData(bool isSucc);
  void ShowEffect(bool isSucc);
  void ShowTextEffect();
  void DestroyAllEffect();
  const std::vector<RefineSoulTextItem*>& Lines() const { return m_tipsTextList; }
  // The texts split at "|", empty pieces kept.
  static std::vector<std::string> SplitLines(const std::string& text);

 protected:
  void ScriptGenerator() override;
  void OnDestroy() override;

 private:
  void OnClickLeave();

  std::vector<std::string> m_succeedTips;
  std::vector<std::string> m_failureTips;
  // Copy of the list that applies, so the timer need not ask for the outcome again.
  std::vector<std::string> m_showingTips;
  // Next line to show; equal to the number of lines once the telling is done.
  size_t m_index = 0;
  bool m_isSucc = false;
  // Seconds from one line to the next.
  float m_timerNum = 0.5f;
  GameTimerPtr m_gameTimer;
  std::vector<RefineSoulTextItem*> m_tipsTextList;
  std::function<void()> m_effectCB;
  std::function<void()> m_cb;
  engine::ui::Text* m_textName1 = nullptr;
  engine::ui::Text* m_textName2 = nullptr;
  engine::Node* m_tfText = nullptr;
  engine::Node* m_itemTipsText = nullptr;
};

}  // namespace LumoGame
