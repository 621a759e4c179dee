/*
 * Fills the stage tab of the ShenJi window from the selected ShenJi's current stage row and the
 * row one stage above it. Showing the tab runs RefreshCurrentChildPage, which takes the selection
 * into m_curData and then calls RefreshUI; the smaller refresh methods read m_curData without
 * testing it, so they rely on RefreshUI's null check. Either row can be absent, and each method
 * has its own fallback for that. A click only sends a request; nothing on the page changes until
 * the next refresh.
 */
#include "GameLogic/martial/shenji/ShenJiStagePage.h"

#include <cmath>

#include "Engine/scene/Node.h"
#include "Engine/ui/Text.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/martial/shenji/ShenJiCfgMgr.h"
#include "GameLogic/martial/shenji/ShenJiItems.h"
#include "GameLogic/martial/shenji/ShenJiNetMgr.h"
#include "GameLogic/martial/shenji/ShenJiUIHelpers.h"
#include "GameProto/res/TextDefine.h"

namespace LumoGame {

using ResDef::TextDefine;

namespace {

constexpr const char* kStageContent = "ScrollView/Viewport/m_tfContent/";

std::string StagePath(const char* leaf) { return std::string(kStageContent) + leaf; }

// A share of the role's HP as a percentage to four places, halves away from zero.
std::string InheritText(float fraction) {
  // Scaling by 10000 before rounding keeps four decimals: 0.1234567 becomes 12.34567, then
  // 123456.7, rounds to 123457 and yields 12.3457. The work is done in double so that float error
  // adds less to the last place.
  const double percent = std::round(static_cast<double>(fraction) * 100.0 * 10000.0) / 10000.0;
  return G::R("{0}%", percent);
}

}  // namespace

void ShenJiStagePage::ScriptGenerator() {
  Bind(m_textStage, StagePath("InfoLayout/m_textStage"));
  Bind(m_textTime, StagePath("InfoLayout/m_textTime"));
  Bind(m_goNextTime, StagePath("InfoLayout/m_goNextTime"));
  Bind(m_textNextTime, StagePath("InfoLayout/m_goNextTime/m_textNextTime"));
  Bind(m_btnStage, "m_btnStage");
  BindCost();
  OnClick("m_btnStage", &ShenJiStagePage::OnClickStageBtn);
}

void ShenJiStagePage::OnCreate() {
  // These two nodes are the patterns handed to FillList for the attribute rows, so they stay
  // hidden themselves.
  m_itemMyAttr->SetActive(false);
  m_itemPlayerAttr->SetActive(false);
  SetText(StagePath("MyInfoLayout/m_textTitleSJsx"), G::R(TextDefine::LabelId21180312));
  SetText(StagePath("PlayerInfoLayout/m_textTitleWJsx"), G::R(TextDefine::LabelId21180313));
  m_redGo = ShenJiRedPoint(*this, Require("m_btnStage/m_tfRed"));
}

void ShenJiStagePage::OnPageShowed(int32_t, int32_t newShowType) {
  // The notice carries the tab that is now shown; a switch to another tab must not refresh this
  // page.
  if (newShowType != static_cast<int32_t>(ShenJiTabType::Stage)) return;
  RefreshCurrentChildPage();
}

void ShenJiStagePage::RefreshCurrentChildPage() {
  // The selection has to be taken first, since RefreshUI draws whatever m_curData points to.
  TakeSelection(ShenJiTabType::Stage);
  RefreshUI();
}

// Looks up the row one above the current stage, so stage 3 asks for row 4. Callers must have a
// non-null m_curData and must handle a null result, which they read as no further stage.
const ResDef::ShenJiUpStarConfig* ShenJiStagePage::NextRow() const {
  return ShenJiCfgMgr::Instance().GetShenJiUpStageCfg(m_curData->ID(), m_curData->StageLv() + 1);
}

void ShenJiStagePage::RefreshUI() {
  // Cleared before the null check, so an old limit message doesn't remain when nothing is
  // selected.
  m_textLimit->SetText("");
  if (m_curData == nullptr) return;
  RefreshBaseInfo();
  RefreshSJAttr();
  RefreshWJAttr();
  // The cost of moving up is stored on the current stage's row, not on the next one.
  if (const ResDef::ShenJiUpStarConfig* row = m_curData->CurStarUpCfg)
    ShowCost(row->CostItemID, row->CostItemCnt, row->CostCurrencyType, row->CostCurrencyCnt);
  ShowShenJiRedPoint(m_redGo, ShenJiDataMgr::Instance().CheckCurShenJiCanStageUp(m_curData->ID()));
}

void ShenJiStagePage::RefreshBaseInfo() {
  const ResDef::ShenJiUpStarConfig* cur = m_curData->CurStarUpCfg;
  const ResDef::ShenJiUpStarConfig* next = NextRow();
  if (cur != nullptr) m_textStage->SetText(G::R(TextDefine::LabelId21180324, cur->StarName));
  // A missing row reads as a time of 0. The next-stage text is also set to 0 in that case, but its
  // node is hidden two lines below.
  m_textTime->SetText(G::R(TextDefine::LabelId21180325, cur == nullptr ? 0u : cur->KeepTime));
  m_textNextTime->SetText(G::R(TextDefine::LabelId21180326, next == nullptr ? 0u : next->KeepTime));
  m_goNextTime->SetActive(next != nullptr);
}

void ShenJiStagePage::RefreshSJAttr() {
  const ResDef::ShenJiUpStarConfig* cur = m_curData->CurStarUpCfg;
  const ResDef::ShenJiUpStarConfig* next = NextRow();
  // The count is 0 without a current row, so the lambda runs only when cur can be dereferenced. An
  // empty second value marks that there is no next stage to compare with.
  FillList(m_myAttrItems, cur == nullptr ? 0 : 1, &m_tfMyAttr->GetTransform(), m_itemMyAttr,
           [&](ShenJiAttrItemEx& row, size_t) {
             row.RefreshUI(G::R(TextDefine::LabelId21180327), InheritText(cur->InheritHpVal),
                           next == nullptr ? std::string() : InheritText(next->InheritHpVal));
             row.Show(true);
           });
}

// A slot that the next stage fills shows its kind now.
void ShenJiStagePage::RefreshWJAttr() {
  const ResDef::ShenJiUpStarConfig* cur = m_curData->CurStarUpCfg;
  // Without a current row no slots are drawn, so the next row isn't looked up either.
  const ResDef::ShenJiUpStarConfig* next = cur == nullptr ? nullptr : NextRow();
  FillList(m_wjAttrItems, cur == nullptr ? 0 : cur->Attr.size(), &m_tfPlayerAttr->GetTransform(), m_itemPlayerAttr,
           [&](ShenJiAttrItemEx& row, size_t i) {
             // Works on a copy because the config row is const and shared. The address passed to
             // RefreshUI below is that of this local, so it is valid only during the call.
             ResDef::ResAttrImpactData copy = cur->Attr[i];
             const ResDef::ResAttrImpactData* then = next == nullptr ? nullptr : &next->Attr[i];
             // An empty slot borrows only the kind and add type of the same slot in the next row;
             // its value stays as it is. With a current kind of 0 and a next kind of 5, the row is
             // drawn as kind 5 with the current value.
             if (then != nullptr && copy.DataType < 1) copy.DataType = then->DataType;
             if (then != nullptr && copy.AddType == 0) copy.AddType = then->AddType;
             row.RefreshUI(&copy, then, 1, 1);
           });
  RefreshLimit();
}

// Shows either the stage button or the reason it is missing. If the row needs level 30, level 29
// hides the button and shows the text with 30, while level 30 shows the button and hides the text.
void ShenJiStagePage::RefreshLimit() {
  const ResDef::ShenJiUpStarConfig* row = m_curData->CurStarUpCfg;
  if (row == nullptr) {
    m_btnStage->SetActive(false);
    m_textLimit->SetText(G::R(TextDefine::LabelId21180329));
    return;
  }
  const bool enough = m_curData->StrongLv() >= row->NeedShenJiLevel;
  m_btnStage->SetActive(enough);
  m_textLimit->GetNode().SetActive(!enough);
  if (!enough) m_textLimit->SetText(G::R(TextDefine::LabelId21180328, row->NeedShenJiLevel));
}

// No cost or level test: the server decides.
void ShenJiStagePage::OnClickStageBtn() {
  if (m_curData != nullptr) ShenJiNetMgr::Instance().ShenJiUpStarReq(m_curData->ID());
}

}  // namespace LumoGame
