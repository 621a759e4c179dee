/*
 * Shows the attribute records of the activated bonds as rows made from one template node, then
 * writes the two totals, all read from QunYingDataMgr.
 */
#include "GameLogic/growth/herocard/KaPaiPropertyDetailUI.h"

#include "Engine/scene/Node.h"
#include "Engine/ui/Text.h"
#include "GameLogic/growth/herocard/QunYingChapterUI.h"
#include "GameLogic/growth/herocard/QunYingDataMgr.h"
#include "Support/Format.h"

namespace LumoGame {

void KaPaiPropertyDetailUI::ScriptGenerator() {
  Bind(m_tfTextInfo, "m_tfTextInfo");
  Bind(m_goText, "m_goText");
  Bind(m_textYuanFen, "m_textYuanFen");
  Bind(m_textFight, "m_textFight");
  // The template row stays hidden, so only rows made by FillList can show.
  m_goText->SetActive(false);
  OnClick("m_btnClose", &KaPaiPropertyDetailUI::Close);
}

// Filled once per opening.
void KaPaiPropertyDetailUI::Refresh() {
  const QunYingDataMgr& data = QunYingDataMgr::Instance();
  const auto records = data.GetAllActivedAttrImpactDataList();
  // No records means no rows; the totals are still written.
  FillList(m_InfoTextItems, records.size(), &m_tfTextInfo->GetTransform(), m_goText,
           [&](QunYingChapterTextItem& row, size_t i) { row.SetText(records[i]); });
  m_textFight->SetText(lumo::Format("{0}", data.FightVal()));
  m_textYuanFen->SetText(std::to_string(data.YuanFenJiFen()));
}

}  // namespace LumoGame
