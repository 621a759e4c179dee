/*
 * Fills the chapter list and the attribute lines from the card model and routes taps on a chapter.
 * Refresh runs when the page is bound and again on UpdateQunYingChapeterData, handing each item a
 * pointer to its chapter. The item derives lock, progress and red mark from that chapter at that
 * moment, while a bag update redraws just the red mark. A tap asks the chapter again whether it is
 * unlocked, then either opens its level info or explains the lock.
 */
#include "GameLogic/growth/herocard/QunYingChapterUI.h"

#include <cmath>

#include "Engine/scene/Node.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/Selectable.h"
#include "Engine/ui/Text.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/events/IBattleUI.h"
#include "GameLogic/framework/events/IQunYingLuUI.h"
#include "GameLogic/framework/ui/UIManager.h"
#include "GameLogic/framework/ui/UISys.h"
#include "GameLogic/framework/ui/UITextFormatHelper.h"
#include "GameLogic/framework/ui/sprite/UISpriteHelper.h"
#include "GameLogic/growth/equipment/AttrDataConfigMgr.h"
#include "GameLogic/growth/herocard/KaPaiPropertyDetailUI.h"
#include "GameLogic/growth/herocard/QunYingDataMgr.h"
#include "GameProto/res/TextDefine.h"
#include "Support/Format.h"

namespace LumoGame {

using ResDef::TextDefine;

namespace {

// Compared with UnlockType: chapters of this type get their own icon, name plate and lock message.
constexpr uint32_t kStoryChapter = 1;

}  // namespace

// ---- QunYingChapterTextItem ----

void QunYingChapterTextItem::ScriptGenerator() {
  Bind(m_textTitle, "m_textTitle");
  Bind(m_textNum, "m_textNum");
}

// A flat bonus reads floored, a share as a percentage.
void QunYingChapterTextItem::SetText(const ResDef::ResAttrImpactData& record) {
  // An attribute missing from the table leaves both texts untouched.
  if (const auto* attr = AttrDataConfigMgr::Instance().GetAttrDataConfigByAttrID(record.DataType)) {
    // AddType 1 is the flat case, where 12.7 reads 12. Other types are scaled by 100, so 0.25
    // becomes 25 before the percent sign.
    m_textNum->SetText(record.AddType == 1 ? std::to_string(static_cast<int64_t>(std::floor(record.Value)))
                                           : lumo::Format("{0}%", record.Value * 100));
    m_textTitle->SetText(attr->AttrName + UITextFormatHelper::kLabelColon);
  }
}

// ---- QunYingChapterItem ----

void QunYingChapterItem::ScriptGenerator() {
  Bind(m_imgBg, "m_imgBg");
  Bind(m_imgLevel, "m_imgLevel");
  Bind(m_sliderProgress, "m_sliderProgress");
  Bind(m_textProgress, "m_textProgress");
  Bind(m_goImageName, "m_goImageName");
  Bind(m_textItemName, "m_textItemName");
  Bind(m_goPass, "m_goPass");
  Bind(m_goLock, "m_goLock");
  Bind(m_goRed, "m_goRed");
  // The item's own node acts as the button, and gets one if it has none.
  OnClick(gameObject()->GetOrAddComponent<engine::ui::Button>(), {this, &QunYingChapterItem::OnClickClickLevelBtn});
}

void QunYingChapterItem::RegisterEvent() {
  // Held counts decide whether a bond can be activated, so a bag push can change the red mark
  // without changing progress.
  AddUIEvent(IQunYingLuUI_Event::UpdateQunYingBagUI, &QunYingChapterItem::SetRedPoint);
}

void QunYingChapterItem::SetValue(QunyingChapterData* chapter) {
  m_QunyingChapterData = chapter;
  // With no chapter the item keeps its last look, but the pointer is already null, so taps do
  // nothing and a later SetRedPoint hides the mark.
  if (chapter == nullptr) return;
  const auto& cfg = chapter->Config();
  m_textItemName->SetText(cfg.CombineName);
  const bool story = cfg.UnlockType == kStoryChapter;
  UISpriteHelper::Instance().SetSprite(*m_imgBg, story ? "kp_img_zs01" : "kp_img_zs_jhyf");
  m_imgLevel->GetNode().SetActive(story);
  m_goImageName->SetActive(story);
  if (story) UISpriteHelper::Instance().SetSprite(*m_imgLevel, cfg.ChapterIcon);
  const bool unlocked = chapter->UnLock();
  m_goLock->SetActive(!unlocked);
  const int32_t active = chapter->GetActivedCount();
  const auto total = static_cast<int32_t>(chapter->YuanfenDataList().size());
  // The casts avoid integer division, so 3 of 4 gives 0.75 rather than 0. A chapter without bonds
  // gets 0 and does not count as passed. Equal counts divide to exactly 1.0, which is what the
  // comparisons with 1.0f below rely on.
  const float progress = total > 0 ? static_cast<float>(active) / static_cast<float>(total) : 0.0f;
  m_sliderProgress->SetValueWithoutNotify(progress);
  m_sliderProgress->GetNode().SetActive(unlocked && progress != 1.0f);
  m_goPass->SetActive(progress == 1.0f);
  m_textProgress->SetText(lumo::Format("{0}/{1}", active, total));
  SetRedPoint();
}

void QunYingChapterItem::SetRedPoint() {
  m_goRed->SetActive(m_QunyingChapterData != nullptr && m_QunyingChapterData->GetIsCanAtive());
}

bool QunYingChapterItem::RedShown() const { return m_goRed->ActiveSelf(); }

void QunYingChapterItem::OnClickClickLevelBtn() {
  if (m_QunyingChapterData == nullptr) return;
  const auto& cfg = m_QunyingChapterData->Config();
  // Asked afresh instead of reading the lock node, since the player may have advanced since the
  // last fill.
  if (m_QunyingChapterData->UnLock()) {
    if (auto* ui = GameEvent::Get<IQunYingLuUI>()) ui->ShowQunYingLevelInfoUI(cfg.CombineID);
  } else if (cfg.UnlockType == kStoryChapter) {
    UIManager::ShowTipMsg(static_cast<int32_t>(TextDefine::ID_LABEL_QYL_LOCK_CHAPTER), {cfg.CombineName});
  } else {
    // Chapters of other unlock types name the required parameter, such as a level, instead of the
    // chapter's name.
    UIManager::ShowTipMsg(G::R(TextDefine::LabelId21180128, cfg.UnlockTypeParam));
  }
}

// ---- QunYingChapterUI ----

void QunYingChapterUI::ScriptGenerator() {
  Bind(m_textFight, "m_textFight");
  Bind(m_tfContent, "m_tfContent");
  Bind(m_itemLevelItem, "m_itemLevelItem");
  // The template stays hidden and is passed to FillList as the pattern for the entries.
  m_itemLevelItem->SetActive(false);
  OnClick("m_btnHelp", &QunYingChapterUI::OnClickHelpBtn);
  OnClick("m_btnDetail", &QunYingChapterUI::OnClickDetailBtn);
}

void QunYingChapterUI::RegisterEvent() {
  AddUIEvent(IQunYingLuUI_Event::UpdateQunYingChapeterData, &QunYingChapterUI::Refresh);
}

void QunYingChapterUI::Refresh() {
  QunYingDataMgr& data = QunYingDataMgr::Instance();
  auto& chapters = data.GetQunyingChapterList();
  // The items receive pointers into the manager's chapters. These hold until the chapters are
  // rebuilt, after which this method must run again before an item is used.
  FillList(m_chapterlist, chapters.size(), &m_tfContent->GetTransform(), m_itemLevelItem,
           [&](QunYingChapterItem& item, size_t i) { item.SetValue(chapters[i]); });
  m_textFight->SetText(G::R(TextDefine::ID_LABEL_QYL_FIGHT_ADN_FATE_INTEGRAL, data.FightVal(), data.YuanFenJiFen()));
}

void QunYingChapterUI::OnClickHelpBtn() {
  if (auto* ui = GameEvent::Get<IBattleUI>()) ui->ShowRuleUI(G::R(TextDefine::ID_LABEL_HELP_FENGSHENBANG_CONTENT));
}

void QunYingChapterUI::OnClickDetailBtn() { UISys::Mgr().ShowWindowAsync<KaPaiPropertyDetailUI>(); }

}  // namespace LumoGame
