#pragma once

// A reward icon that answers its own clicks, with a selection mark and a grade label.

#include "GameLogic/framework/ui/widget/reward/RewardItemNew.h"
#include "Support/Callback.h"

namespace LumoGame {

class RewardItemEx : public RewardItemNew {
 public:
  static constexpr const char* kName = "RewardItemEx";

  void SetCallBack(lumo::Callback<void(RewardItemEx*)> cb) { m_clickAction = std::move(cb); }
  // A click opens the tips of an item id and count, or of a server reward entry.
  void SetDefalutCB(int32_t itemId, int32_t count);
  void SetDefalutCB(const net::CSBootyAwardItem& entry);
  void ShowHideSelect(bool isShow);
  void ShowPinJie(bool showPinJie = true);

  engine::ui::Button* ClickButton() const { return m_btnSelf; }

 protected:
  void BindMemberProperty() override;

 private:
  void OnClickSelf();

  engine::ui::Button* m_btnSelf = nullptr;
  lumo::Callback<void(RewardItemEx*)> m_clickAction;
  engine::Node* m_goSelect = nullptr;
  engine::Node* m_goPinJie = nullptr;
  engine::ui::Text* m_textPinJie = nullptr;
};

// Most windows with rewards make these, so they are compiled once, in its source.
extern template RewardItemEx* UIWindowBase::CreateWidget<RewardItemEx>(engine::Node*, bool);
extern template RewardItemEx* UIWindowBase::CreateWidgetByPrefab<RewardItemEx>(const engine::Node&, engine::Transform*,
                                                                               bool);
extern template RewardItemEx* UIWindowBase::CreateWidgetByType<RewardItemEx>(engine::Transform*, bool);

}  // namespace LumoGame
