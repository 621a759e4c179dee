/*
 * Filters the bag down to the pieces that fit one position and sends a wear request for the one
 * tapped. Init stores the position and does the first filtering; after that each UpdateTianFuData
 * event filters again for the same position. The row callback and the tap handler both index
 * m_allTianFuInfos, so the list widget is refreshed whenever that vector is rebuilt.
 */
#include "GameLogic/growth/tianfu/TianFuSelectEquipUI.h"

#include "Engine/scene/Node.h"
#include "Engine/ui/LoopListView.h"
#include "Engine/ui/Text.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/events/ITianFuUI.h"
#include "GameLogic/growth/tianfu/TianFuBagItem.h"
#include "GameLogic/growth/tianfu/TianFuDataMgr.h"
#include "GameLogic/growth/tianfu/TianFuNetMgr.h"
#include "GameProto/res/TextDefine.h"

namespace LumoGame {

using ResDef::TextDefine;

void TianFuSelectEquipUI::ScriptGenerator() {
  Bind(m_textTitleName, "topNode/m_textTitleName");
  Bind(m_itemGroup, "m_scrollView/m_goTemplates/m_itemGroup");
  Bind(m_goEmpty, "m_scrollView/m_goEmpty");
  OnClick("topNode/m_btnClose", &TianFuSelectEquipUI::Close);
}

void TianFuSelectEquipUI::BindMemberProperty() {
  m_itemGroup->SetActive(false);
  m_loopListViewWidget = CreateWidget<TianFuBagList>("m_scrollView");
  if (m_loopListViewWidget != nullptr && m_loopListViewWidget->LoopRectView() != nullptr) {
    // The list starts with no rows because the position is not known until Init runs.
    m_loopListViewWidget->LoopRectView()->InitListView(0, {this, &TianFuSelectEquipUI::OnGetItemByIndex});
  }
}

void TianFuSelectEquipUI::RegisterEvent() {
  AddUIEvent(ITianFuUI_Event::UpdateTianFuData, &TianFuSelectEquipUI::RefreshAllBagInfo);
}

void TianFuSelectEquipUI::Init(uint32_t pos) {
  m_curPos = pos;
  m_textTitleName->SetText(G::R(pos == TianFuDataMgr::kQiHunPos ? TextDefine::ID_LABEL_TIANFU_SELECT_UI_TITLE_QIHUN
                                                                : TextDefine::ID_LABEL_TIANFU_SELECT_UI_TITLE_QIYUAN));
  RefreshAllBagInfo();
}

void TianFuSelectEquipUI::RefreshAllBagInfo() {
  const bool wantQiHun = m_curPos == TianFuDataMgr::kQiHunPos;
  m_allTianFuInfos.clear();
  for (const TianFuInfoPtr& piece : TianFuDataMgr::Instance().GetAllBagInfos()) {
    // Position kQiHunPos takes only pieces whose IsQiHun is true, any other position only those
    // where it is false. A piece whose IsMaxEquipNum is true is left out in both cases.
    if (!piece->IsMaxEquipNum() && piece->IsQiHun() == wantQiHun) m_allTianFuInfos.push_back(piece);
  }
  m_goEmpty->SetActive(m_allTianFuInfos.empty());
  if (m_loopListViewWidget != nullptr) m_loopListViewWidget->Refresh(m_allTianFuInfos.size());
}

engine::Node* TianFuSelectEquipUI::OnGetItemByIndex(engine::ui::LoopListView&, int index) {
  if (m_loopListViewWidget == nullptr) return nullptr;
  return m_loopListViewWidget->FillRow(*m_itemGroup, m_allTianFuInfos, index, [this](int32_t i) { OnClickItem(i); });
}

void TianFuSelectEquipUI::OnClickItem(int32_t index) {
  // The index refers to the vector as last filtered. One out of range sends no request, but the
  // window still closes.
  if (index >= 0 && static_cast<size_t>(index) < m_allTianFuInfos.size()) {
    const TianFuInfo& piece = *m_allTianFuInfos[static_cast<size_t>(index)];
    if (piece.IsQiHun()) {
      TianFuNetMgr::Instance().WearQiHunReq(TianFuDataMgr::kQiHunPos, piece.TianFuGID());
    } else {
      TianFuNetMgr::Instance().WearQiYuanReq(m_curPos, piece.TianFuGID());
    }
  }
  Close();
}

}  // namespace LumoGame
