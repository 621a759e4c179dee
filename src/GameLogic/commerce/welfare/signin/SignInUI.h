#pragma once

// The sign-in window: one tab per page bound when it opens (the daily sign-in and the two funds), each with its red
// point, over the page chosen. The daily page shows the days in rows of five under a bar of cumulative milestones;
// the server marks every day and milestone claimed, claimable or not yet reachable, and the page only shows that
// and sends the claim.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "GameLogic/commerce/welfare/WelfareTypes.h"
#include "GameLogic/framework/ui/ChildPageBase.h"
#include "GameLogic/framework/ui/UIWindow.h"
#include "GameLogic/framework/ui/widget/reward/RewardItemNew.h"
#include "GameProto/net/EventDailySign.h"

namespace engine::ui {
class Image;
class ScrollRect;
class Slider;
class Text;
}  // namespace engine::ui

namespace LumoGame {

class UIEffectGo;

// A day or a milestone's reward: the first reward item, the claimed mark, and the select frame with its effect
// while claimable. A click claims a claimable entry and shows the item's tip otherwise.
class SignInAwardItem : public RewardItemNew {
 public:
  static constexpr const char* kName = "SignInAwardItem";
  static constexpr uint32_t kFrameEffect = 124;

  void SetValue(const net::CSSignActAwardDataEntry& entry, bool isDailySigIn, engine::ui::ScrollRect* scrollRect);
  void SetClipRectEffect(engine::ui::ScrollRect* scrollRect);
  void OnClickItem();
  const std::optional<net::CSSignActAwardDataEntry>& Entry() const { return m_entry; }

 protected:
  void ScriptGenerator() override;
  void BindMemberProperty() override;
  void OnCreate() override {}
  void OnDestroy() override;

 private:
  void ShowFrameEffect(bool show);

  std::optional<net::CSSignActAwardDataEntry> m_entry;
  bool m_IsDailySigIn = true;
  engine::ui::Text* m_textDay = nullptr;
  engine::Node* m_goSelect = nullptr;
  engine::Node* m_goAwarded = nullptr;
  engine::Node* m_tfEffectKuangRoot = nullptr;
  UIEffectGo* m_frameEffect = nullptr;
};

// A row of five day slots.
class SignInAwardItemGroup : public UIWindowWidget {
 public:
  static constexpr const char* kName = "SignInAwardItemGroup";
  void InitInfo(const net::CSSignActAwardDataEntry* entry, size_t index, engine::ui::ScrollRect* scrollRect);
  size_t Count() const { return m_items.size(); }
  SignInAwardItem* Slot(size_t index) const { return index < m_items.size() ? m_items[index] : nullptr; }

 protected:
  void BindMemberProperty() override;

 private:
  std::vector<SignInAwardItem*> m_items;
};

// One milestone on the bar: its day label, reached mark, end mark and reward.
class TotalSignInStateItem : public UIWindowWidget {
 public:
  static constexpr const char* kName = "TotalSignInStateItem";
  void SetValue(const net::CSSignActAwardDataEntry& entry, engine::ui::ScrollRect* scrollRect);
  SignInAwardItem* Award() const { return m_award; }

 protected:
  void ScriptGenerator() override;

 private:
  engine::ui::Image* m_imgCurDay = nullptr;
  engine::Node* m_imgStateBg = nullptr;
  engine::ui::Text* m_textDay = nullptr;
  engine::Node* m_goEnd = nullptr;
  engine::Node* m_itemTotalReward = nullptr;
  SignInAwardItem* m_award = nullptr;
};

class SignInWelfarePageUI : public ChildPageBase {
 public:
  static constexpr const char* kName = "SignInWelfarePageUI";
  static constexpr size_t kRowSlots = 5;
  static constexpr float kRowHeight = 115;
  static constexpr std::array<float, 5> m_progressValue = {0.125F, 0.25F, 0.25F, 0.25F, 0.125F};

  void Refresh();
  // The milestone bar for `signed` days over the milestones' days, in server order.
  static float ProgressValue(int32_t signedDays, const std::vector<net::CSSignActAwardDataEntry>& milestones);
  // The row scrolled to the top: the next day to sign, or the last signed day once today is signed.
  static int32_t ScrollRow(int32_t signedDays, bool dayClaimable);
  const std::vector<SignInAwardItemGroup*>& Rows() const { return m_rows; }
  const std::vector<TotalSignInStateItem*>& Milestones() const { return m_milestones; }

 protected:
  void ScriptGenerator() override;
  void RegisterEvent() override;
  void OnPageShowed(int32_t, int32_t) override { Refresh(); }

 private:
  engine::ui::Text* m_textTime = nullptr;
  engine::ui::ScrollRect* m_scrollEquip = nullptr;
  engine::Node* m_tfContent = nullptr;
  engine::Node* m_itemGroup = nullptr;
  engine::ui::Slider* m_sliderProgress = nullptr;
  engine::Node* m_tfInfoNode = nullptr;
  engine::Node* m_itemProgress = nullptr;
  std::vector<SignInAwardItemGroup*> m_rows;
  std::vector<TotalSignInStateItem*> m_milestones;
};

class SignInUI : public UIWindow {
 public:
  static constexpr const char* kName = "SignInUI";

  void Init(SignInType type);
  bool CheckIsOpen(SignInType type) const;
  void RefreshSignInWelfareRed();
  void RefreshSuperValueFundRed();
  void RefreshGrowFundRed();
  const std::vector<SignInType>& SignInTypes() const { return m_signInTypes; }
  SwitchPageMgr* PageMgr() const { return m_switchPageMgr.get(); }

 protected:
  void ScriptGenerator() override;
  void BindMemberProperty() override;
  void RegisterEvent() override;
  void OnCreate() override;
  void OnDestroy() override { m_signInTypes.clear(); }
  ModalType GetModalType() const override { return ModalType::NormalHaveClose; }
  bool IsSpecialAlphaUI() const override { return true; }
  bool NeedBlur() const override { return true; }

 private:
  template <class Page>
  void BindPage(bool open, SignInType type, ResDef::TextDefine title);
  void RefreshFundReds();
  void SetTabRed(SignInType type, bool show);

  engine::Node* m_tfTabNode = nullptr;
  engine::Node* m_tfActivityPanel = nullptr;
  std::unique_ptr<SwitchPageMgr> m_switchPageMgr;
  std::vector<SignInType> m_signInTypes;
};

}  // namespace LumoGame
