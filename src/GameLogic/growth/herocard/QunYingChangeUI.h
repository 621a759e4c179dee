/*
 * Pairs a page with the entry widgets it fills: the page keeps the last shop answer and hands one
 * record to each entry, which keeps its own copy and works out its sold-out and needed marks from
 * it. Done and NeedShown let outside code read those marks without touching the nodes.
 */
#pragma once

// The hero cards' exchange: the shop's exchange of shop type 2 seen as cards for sale, each up to its limit, with
// the chips held, a countdown to the shop's refresh and a paid refresh.

#include <cstdint>
#include <optional>
#include <vector>

#include "GameLogic/framework/ui/ChildPageBase.h"
#include "GameProto/net/Shop.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace LumoGame {

class CardItem;

class QunYingChangeItem : public UIWindowWidget {
 public:
  static constexpr const char* kName = "QunYingChangeItem";
  void SetValue(const net::CSExchangeShopItemData& data);
  void OnClickImagebgBtn();
  bool Done() const { return m_isDone; }
  bool NeedShown() const;

 protected:
  void ScriptGenerator() override;

 private:
  void SetCardItem();
  void IsDone();

  engine::Node* m_tfIconNode = nullptr;
  engine::ui::Image* m_imgCostIcon = nullptr;
  engine::ui::Text* m_textCostNum = nullptr;
  engine::Node* m_goDone = nullptr;
  engine::ui::Image* m_imgDikuang = nullptr;
  engine::ui::Image* m_imgBiankuang = nullptr;
  engine::Node* m_goNeedQuick = nullptr;
  bool m_isDone = false;
  // Null until the first fill creates it.
  CardItem* m_cardItem = nullptr;
  // Empty until SetValue; a tap does nothing while it is.
  std::optional<net::CSExchangeShopItemData> m_curItemData;
};

class QunYingChangeUI : public ChildPageBase {
 public:
  static constexpr const char* kName = "QunYingChangeUI";
  // Goes into the query, buy and refresh requests and filters the answers in Refresh, so all of
  // them have to use the same value.
  static constexpr uint8_t kShopType = 2;

  void Refresh(const net::CSQueryExchangeShopRes& res);
  const std::vector<QunYingChangeItem*>& Items() const { return m_shopChangeItems; }

 protected:
  void ScriptGenerator() override;
  void BindMemberProperty() override;
  void RegisterEvent() override;
  void OnDestroy() override { m_inited = false; }

 private:
  void SetSuiPian();
  void SetShopItems();
  void SetRefrshTime();
  void SetRefreshCost();
  void UpdateTime();
  void StopTimer();
  void OnClickRefreshBtn();

  engine::ui::Text* m_textCurSuipian = nullptr;
  engine::ui::Image* m_imgCurSuipian = nullptr;
  engine::Node* m_tfContent = nullptr;
  engine::Node* m_itemChangeItem = nullptr;
  engine::ui::Text* m_textNextRefreshTime = nullptr;
  engine::ui::Image* m_imgRefreshCost = nullptr;
  engine::ui::Text* m_textRefreshCost = nullptr;
  // Empty until the first answer of this shop type, which keeps the refresh button inert until
  // then.
  std::optional<net::CSQueryExchangeShopRes> m_curShopRes;
  std::vector<QunYingChangeItem*> m_shopChangeItems;
  GameTimerPtr m_gameTimer;
  // Set by SetRefrshTime and cleared by OnDestroy; while false, UpdateTime stops the timer instead
  // of counting.
  bool m_inited = false;
  // Seconds left, set anew by an answer and lowered by one in UpdateTime.
  int64_t m_recoverTime = 0;
};

}  // namespace LumoGame
