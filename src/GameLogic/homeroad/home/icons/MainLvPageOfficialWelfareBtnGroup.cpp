/*
 * Sizes a foldable column of icons from how many of them currently show. Each icon is registered
 * through AddBtn and then passes its own show test to CheckFuncOpen, which toggles the icon,
 * adjusts the running count and recomputes the heights. The fold button flips the fold state,
 * stores it and runs the same two refresh steps. RefreshShowBtnCount has to run before
 * RefreshSize, because the heights are computed from the row count it leaves behind.
 */
#include "GameLogic/homeroad/home/icons/MainLvPageOfficialWelfareBtnGroup.h"

#include "Engine/ui/Image.h"
#include "Engine/ui/Layout.h"
#include "Engine/ui/RectTransform.h"
#include "GameLogic/framework/events/IMainPageLvCommunityUI.h"
#include "GameLogic/homeroad/home/icons/MainLevelPageBtnBase.h"

namespace LumoGame {

namespace {
engine::ui::RectTransform& RectOf(engine::Node& node) { return engine::ui::RectTransform::Of(node); }

// The height the content's column gives an icon: its layout height where it has one, which may differ from the
// size its template was made with.
float RowHeightOf(engine::Node& icon) {
  // A preferred height of 0 or below counts as not set, and the rect's own height is used instead.
  const auto* element = icon.GetComponent<engine::ui::LayoutElement>();
  return element != nullptr && element->PreferredHeight() > 0 ? element->PreferredHeight() : RectOf(icon).SizeDelta().y;
}

void SetHeight(engine::Node& node, float height) {
  auto& rect = RectOf(node);
  rect.SetSizeDelta({rect.SizeDelta().x, height});
}
}  // namespace

void OfficialWelfareBtnGroupSaveData::Serialize(ClientDataJson& json) const {
  json.SetInt("OfficialWelfareBtnGroupSaveData_ISSet", 1);
  json.SetInt("OfficialWelfareBtnGroupSaveData_ISFold", m_isFold);
}

void OfficialWelfareBtnGroupSaveData::Deserialize(const ClientDataJson& json) {
  // Set for a record without the mark too, so OnCreate applies the folded default to the arrow as
  // well as to the flag.
  m_stored = true;
  const bool set = json.GetInt("OfficialWelfareBtnGroupSaveData_ISSet", 0) == 1;
  m_isFold = set ? json.GetInt("OfficialWelfareBtnGroupSaveData_ISFold", 0) : 1;
}

void MainLvPageOfficialWelfareBtnGroup::ScriptGenerator() {
  Bind(m_rectIconScrollView, "m_rectIconScrollView");
  Bind(m_tfViewPort, "m_rectIconScrollView/m_tfViewPort");
  Bind(m_tfContent, "m_rectIconScrollView/m_tfViewPort/m_tfContent");
  Bind(m_itemComBtn, "m_rectIconScrollView/m_tfViewPort/m_tfContent/m_itemComBtn");
  Bind(m_btnIconScrollView, "m_rectIconScrollView/m_btnIconScrollView");
  Bind(m_imgBtnIcon, "m_rectIconScrollView/m_btnIconScrollView/m_imgBtnIcon");
  OnClick("m_rectIconScrollView/m_btnIconScrollView", &MainLvPageOfficialWelfareBtnGroup::OnClickIconScrollViewBtn);
}

void MainLvPageOfficialWelfareBtnGroup::BindMemberProperty() {
  // The template only lends its height here and is handed out by IconTemplate, so it must not
  // appear as a row itself.
  m_itemComBtn->SetActive(false);
  auto& fold = RectOf(*m_btnIconScrollView);
  // Subtracting the anchored y adds the gap when the button hangs below its anchor: a height of 40
  // at y -10 and scale 1 takes up 50.
  m_btnIconHeight =
      (fold.SizeDelta().y - fold.AnchoredPosition().y) * m_btnIconScrollView->GetTransform().LocalScale().y;
  const float contentScale = m_tfContent->GetTransform().LocalScale().y;
  // Converts the row to the group's own units, since the content may be scaled: a 100-high row at
  // scale 0.8 counts as 80.
  m_itemComBtnHeight = RowHeightOf(*m_itemComBtn) * contentScale;
  if (auto* layout = m_tfContent->GetComponent<engine::ui::VerticalLayoutGroup>()) {
    m_paddingTop = static_cast<float>(layout->Padding().top);
    m_spacing = layout->Spacing();
  }
}

void MainLvPageOfficialWelfareBtnGroup::RegisterEvent() {
  AddUIEvent(IMainPageLvCommunityUI_Event::OnCheckFuncOpen, &MainLvPageOfficialWelfareBtnGroup::CheckFuncOpen);
}

void MainLvPageOfficialWelfareBtnGroup::OnCreate() {
  gameObject()->SetActive(false);
  const auto& save = ClientSaveData::Instance().GetSaveData<OfficialWelfareBtnGroupSaveData>();
  // Passes false for isSave because the value has just been read from the store. Without a record
  // the group keeps its initial open state.
  if (save.m_stored) SetActiveIsFold(save.m_isFold == 1, false);
}

// The type is the key for later checks, so FType must already be final here, and each type should
// be added once. The flag starts as false to match a count that does not yet include this icon.
void MainLvPageOfficialWelfareBtnGroup::AddBtn(MainLevelPageBtnBase* btn) {
  m_btnLsit.push_back(btn);
  m_btnDict[btn->FType()] = btn;
  m_btn2Active[btn->FType()] = false;
}

void MainLvPageOfficialWelfareBtnGroup::CheckFuncOpen(int32_t fType, const lumo::Callback<bool()>& btnCheckFuncOpen) {
  auto btn = m_btnDict.find(fType);
  auto known = m_btn2Active.find(fType);
  // An icon that was not added is ignored before its callback runs.
  if (btn == m_btnDict.end() || known == m_btn2Active.end()) return;
  const bool show = btnCheckFuncOpen();
  btn->second->gameObject()->SetActive(show);
  // Counts only changes of state, so asking again with the same answer cannot make the total
  // drift: answers of true, true, false give 1, 1, 0.
  if (show != known->second) {
    activeBtnCount += show ? 1 : -1;
    known->second = show;
  }
  RefreshShowBtnCount();
  RefreshSize();
}

void MainLvPageOfficialWelfareBtnGroup::OnClickIconScrollViewBtn() {
  SetActiveIsFold(!m_isFold, true);
  RefreshShowBtnCount();
  RefreshSize();
}

void MainLvPageOfficialWelfareBtnGroup::SetActiveIsFold(bool value, bool isSave) {
  m_isFold = value;
  if (isSave) {
    auto& save = ClientSaveData::Instance().GetSaveData<OfficialWelfareBtnGroupSaveData>();
    save.m_isFold = value ? 1 : 0;
    save.Save();
  }
  auto& arrow = m_imgBtnIcon->GetNode().GetTransform();
  const engine::Vec3 euler = arrow.LocalEulerAngles();
  arrow.SetLocalEulerAngles({euler.x, euler.y, value ? 90.0f : -90.0f});
}

void MainLvPageOfficialWelfareBtnGroup::RefreshShowBtnCount() {
  // With 5 visible icons this gives 1 row folded and 5 open; with none it gives 0 either way.
  showBtnCount = m_isFold ? (activeBtnCount > 0 ? 1 : 0) : activeBtnCount;
}

void MainLvPageOfficialWelfareBtnGroup::RefreshSize() {
  // Without a visible icon the whole group goes, fold button included. The old heights stay until
  // the next check that finds one.
  if (activeBtnCount == 0) {
    gameObject()->SetActive(false);
    return;
  }
  gameObject()->SetActive(true);
  const auto n = static_cast<float>(showBtnCount);
  // Spacing is counted once per row, the last one included, to leave a gap above the fold button.
  // With padding 10, spacing 5, rows of 80, a button of 50 and n = 3 the total is 10 + 15 + 240 +
  // 50 = 315.
  const float total = m_paddingTop + n * m_spacing + n * m_itemComBtnHeight + m_btnIconHeight;
  SetHeight(*gameObject(), total);
  if (auto* element = gameObject()->GetComponent<engine::ui::LayoutElement>()) {
    element->SetMinHeight(total);
    element->SetPreferredHeight(total);
  }
  // The scroll area is the total without the fold button, 265 in the same example.
  const float h = m_paddingTop + n * m_itemComBtnHeight + n * m_spacing;
  SetHeight(*m_rectIconScrollView, h);
  SetHeight(*m_tfViewPort, h);
  // The content's own scale shrinks or stretches it, so the height is divided by that scale to
  // cover h again: 265 at scale 0.8 needs 331.25.
  SetHeight(*m_tfContent, h / m_tfContent->GetTransform().LocalScale().y);
  // The column lays the group out by its height: it moves the icons below and its scroll range with it.
  engine::ui::LayoutRebuilder::MarkLayoutForRebuild(RectOf(*gameObject()));
}

}  // namespace LumoGame
