/*
 * Fills a list of grade rows for the requested type and collects the ticked grades in
 * m_chooseList. Init takes the request, restores the stored ticks if they belong to the same type
 * and builds the rows; rows then change the selection through AddChooseItem and RmvChooseItem. OK
 * hands the selection to the request's callback, and leaving by either button stores it.
 */
#include "GameLogic/framework/commonui/CommonChooseUI.h"

#include <algorithm>

#include "Engine/ui/Text.h"
#include "GameLogic/framework/commonui/ChooseItem.h"
#include "GameLogic/framework/ui/UICommonCfg.h"
#include "GameLogic/framework/ui/UIManager.h"

namespace LumoGame {

void CommonChooseUI::ScriptGenerator() {
  Bind(m_textName, "topNode/m_textName");
  OnClick("topNode/m_btnClose", &CommonChooseUI::OnClickClose);
  Bind(m_rectContent, "m_scrollViewChoose/Viewport/m_rectContent");
  OnClick("btnNode/m_btnOK", &CommonChooseUI::OnClickOk);
  Bind(m_textTip, "btnNode/m_textTip");
  Bind(m_itemGou, "m_itemGou");
}

// m_itemGou is only the template the rows are made from, so it stays hidden itself.
void CommonChooseUI::OnCreate() { m_itemGou->SetActive(false); }

void CommonChooseUI::Init(std::shared_ptr<const CommonChooseParam> param) {
  if (!param) {
    Close();
    return;
  }
  m_param = std::move(param);
  m_textName->SetText(m_param->m_textName);
  m_textTip->SetText(m_param->m_textTip);
  auto& saved = ClientSaveData::Instance().GetSaveData<CommonChooseSaveData>();
  // The single record holds one type at a time; a record for another type would tick unrelated
  // grades, so the list starts empty.
  m_chooseList = saved.ChooseType == m_param->m_ChooseType ? saved.LastChooseIndexs : std::vector<int32_t>{};
  FillItems();
}

void CommonChooseUI::FillItems() {
  using Name = std::string (*)(int32_t);
  Name name = nullptr;
  switch (m_param->m_ChooseType) {
    case CommonChooseType::ChoosePet:
      name = &UICommonCfg::GetColorPetName;
      break;
    case CommonChooseType::ChooseQiYuan:
      name = &UICommonCfg::GetColorQiYuanName;
      break;
    case CommonChooseType::ChooseFaBaoHunLing:
      name = &UICommonCfg::GetColorFaBaoHunLingName;
      break;
    default:
      break;
  }
  // A type without a name function gets no rows, which also keeps the null pointer from being
  // called below.
  size_t count = name == nullptr ? 0 : kGradeCount;
  int32_t type = static_cast<int32_t>(m_param->m_ChooseType);
  FillList(m_items, count, &m_rectContent->GetTransform(), m_itemGou, [&](ChooseItem& item, size_t i) {
    // Grades count from 1 while rows count from 0: row 0 is grade 1 and row 5 is grade 6.
    int32_t grade = static_cast<int32_t>(i) + 1;
    if (m_param->m_ChooseType == CommonChooseType::ChooseFaBaoHunLing) {
      item.Init(name(grade), UICommonCfg::GetQualityColor(grade), grade, type);
    } else {
      item.Init(name(grade), UICommonCfg::GetQualityColor(grade), grade);
    }
    item.RefreshChoose(std::find(m_chooseList.begin(), m_chooseList.end(), grade) != m_chooseList.end());
  });
}

// Keeps each grade at most once, in the order ticked: ticking 3, then 1, gives {3, 1}.
void CommonChooseUI::AddChooseItem(int32_t index) {
  if (std::find(m_chooseList.begin(), m_chooseList.end(), index) == m_chooseList.end()) {
    m_chooseList.push_back(index);
  }
}

void CommonChooseUI::RmvChooseItem(int32_t index) { std::erase(m_chooseList, index); }

void CommonChooseUI::OnClickOk() {
  if (!m_param) {
    Close();
    return;
  }
  // An empty selection shows the request's tip and keeps the window open, without calling back.
  if (m_chooseList.empty()) {
    UIManager::ShowTipMsg(m_param->m_notChooseTips);
    return;
  }
  if (m_param->OkBtnCb) {
    m_param->OkBtnCb(m_chooseList);
  }
  Save();
  Close();
}

void CommonChooseUI::OnClickClose() {
  Save();
  Close();
}

// Also covers a window destroyed without going through its own buttons; after those, it writes the
// same selection again.
void CommonChooseUI::OnDestroy() { Save(); }

// Without a request there is no type to save under, so nothing is written.
void CommonChooseUI::Save() {
  if (!m_param) {
    return;
  }
  auto& saved = ClientSaveData::Instance().GetSaveData<CommonChooseSaveData>();
  saved.ChooseType = m_param->m_ChooseType;
  saved.LastChooseIndexs = m_chooseList;
  saved.Save();
}

}  // namespace LumoGame
