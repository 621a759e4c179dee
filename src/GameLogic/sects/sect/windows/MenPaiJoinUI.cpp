/*
 * Lists the sects a player can choose and carries out the choice. OnCreate collects the config
 * rows once, and RefreshList fills an item for each, again when the main player's level data
 * changes. Between those refreshes the items update their own office name and red note on sect
 * events. A choice passes the unlock check, then the check for an extra confirmation, and ends in
 * the same join request, sent directly or from the confirm button.
 */
#include "GameLogic/sects/sect/windows/MenPaiJoinUI.h"

#include "Engine/scene/Node.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/Text.h"
#include "GameLogic/combat/battle/core/BattleSys.h"
#include "GameLogic/combat/battle/level/LevelCfgMgr.h"
#include "GameLogic/framework/commonui/ButtonTipTitleConfirmUIParam.h"
#include "GameLogic/framework/config/LocalizationManager.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/events/IActorLogicEvent.h"
#include "GameLogic/framework/events/IBattleUI.h"
#include "GameLogic/framework/events/IConfirmUI.h"
#include "GameLogic/framework/events/IMenPaiLogic.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/framework/ui/UICommonCfg.h"
#include "GameLogic/framework/ui/UIManager.h"
#include "GameLogic/sects/sect/MenPaiCfgMgr.h"
#include "GameLogic/sects/sect/MenPaiDataMgr.h"
#include "GameLogic/sects/sect/MenPaiNetMsgMgr.h"
#include "GameProto/res/TextDefine.h"

namespace LumoGame {

namespace {

using ResDef::TextDefine;

bool English() { return LocalizationManager::Instance().IsEnglish(); }

}  // namespace

// Used for both the label on a locked sect and the tip after tapping it, so the two agree. If
// chapter 12 has no config, the same text shows the number 12 in place of a name.
std::string MenPaiJoinUI::LockText(uint32_t unlockChapter) {
  const ResDef::ChapterConfig* chapter = LevelCfgMgr::Instance().GetChapterCfg(static_cast<int32_t>(unlockChapter));
  return chapter != nullptr ? G::R(TextDefine::ID_LABEL_MENPAI_LOCK, chapter->Name)
                            : G::R(TextDefine::ID_LABEL_MENPAI_LOCK, unlockChapter);
}

void MenPaiJoinUIItem::ScriptGenerator() {
  Bind(m_imgBkg, "m_imgBkg");
  Bind(m_imgChoose, "m_imgChoose");
  Bind(m_textName, "m_textName");
  Bind(m_goOffice, "m_goOffice");
  Bind(m_textOfficeName, "m_textOfficeName");
  Bind(m_goLockNode, "m_goLockNode");
  Bind(m_textLock, "m_textLock");
  Bind(m_goRedNote, "m_itemRed");
  // Stays hidden until RefreshRedAndOffice decides, which needs a current player.
  m_goRedNote->SetActive(false);
}

void MenPaiJoinUIItem::RegisterEvent() {
  AddUIEvent(IMenPaiLogic_Event::OnMenPaiBaseDataChange, &MenPaiJoinUIItem::RefreshRedAndOffice);
  AddUIEvent(IMenPaiLogic_Event::OnMenPaiOfficeRecordDataChange, &MenPaiJoinUIItem::RefreshRedAndOffice);
}

void MenPaiJoinUIItem::UpdateItem(const ResDef::MenPaiBaseConfig& row) {
  // Keeps the address for the event handlers, so the row must outlive this item.
  m_cfg = &row;
  const int32_t variant = BattleSys::Instance().GetPackageMapResIndex();
  // The map resource index picks the icon, and an index out of range picks the first: with three
  // names, 2 gives the third, while 3 and -1 give the first. IconName must therefore hold at least
  // one entry.
  const std::string& icon =
      variant >= 0 && variant < static_cast<int32_t>(row.IconName.size()) ? row.IconName[variant] : row.IconName[0];
  UICommonCfg::SetSprite(*m_imgChoose, icon);
  UICommonCfg::SetSprite(*m_imgBkg, icon);
  const bool unlocked = MenPaiDataMgr::Instance().CheckMenPaiUnlock(row.MenPaiID);
  m_imgBkg->SetGrey(!unlocked);
  m_goLockNode->SetActive(!unlocked);
  m_goOffice->SetActive(unlocked);
  m_textName->SetText(row.Name);
  if (English()) m_textName->SetFontSize(30);
  // Written only while locked, because the lock node is hidden otherwise.
  if (!unlocked) m_textLock->SetText(MenPaiJoinUI::LockText(row.UnlockChapter));
  RefreshRedAndOffice();
}

// The red note marks sect 1 for a role in no sect while the device last saw another role in a sect.
void MenPaiJoinUIItem::RefreshRedAndOffice() {
  // The events are registered apart from UpdateItem, so one may arrive before a config is set.
  if (m_cfg == nullptr) return;
  PlayerData* player = CurPlayerData();
  if (player != nullptr) {
    const GongfaSaveData& save = ClientSaveData::Instance().GetSaveData<GongfaSaveData>();
    m_goRedNote->SetActive(!MenPaiDataMgr::Instance().isInMenPai() && m_cfg->MenPaiID == 1 &&
                           save.m_haveShowRedNoteRoleID != static_cast<int64_t>(player->roleid));
  }
  const uint32_t office = MenPaiDataMgr::Instance().GetMenPaiOffice(m_cfg->MenPaiID);
  const std::string* name = MenPaiCfgMgr::Instance().GetOfficeName(m_cfg->MenPaiID, office);
  // Where the config has no name for the office, a fixed text takes its place.
  m_textOfficeName->SetText(name != nullptr ? *name : G::R(TextDefine::LabelId21180039));
}

void MenPaiJoinUI::ScriptGenerator() {
  Bind(m_textDesc, "m_textDesc");
  Bind(m_tfItemRoot, "m_tfItemRoot");
  Bind(m_itemMenPai, "m_itemMenPai");
  m_itemMenPai->SetActive(false);
  OnClick("m_btnHelp", [] {
    if (auto* battle = GameEvent::Get<IBattleUI>())
      battle->ShowRuleUI(G::R(TextDefine::ID_LABEL_HELP_JOIN_IN_MENPAI_CONTENT));
  });
}

void MenPaiJoinUI::RegisterEvent() {
  AddUIEvent(IActorLogicEvent_Event::OnMainPlayerLevelDataChange, &MenPaiJoinUI::RefreshList);
}

void MenPaiJoinUI::OnCreate() {
  for (const ResDef::MenPaiBaseConfig* row : MenPaiCfgMgr::Instance().GetAllMenPaiBaseCfg()) {
    // A row with IsLocked 1 never enters the list. This differs from the chapter lock, which keeps
    // the sect visible but greyed.
    if (row->IsLocked != 1) m_dataCache.push_back(row);
  }
  if (English()) m_textDesc->SetFontSize(16);
  // Must come after the rows are collected. Later refreshes reuse them, as UpdateItem asks for the
  // unlock state anew each time.
  RefreshList();
}

void MenPaiJoinUI::RefreshList() {
  FillList(m_items, m_dataCache.size(), &m_tfItemRoot->GetTransform(), m_itemMenPai,
           [this](MenPaiJoinUIItem& item, size_t i) {
             const ResDef::MenPaiBaseConfig& row = *m_dataCache[i];
             item.UpdateItem(row);
             // The handler holds the id and chapter by value, so it needs neither the index nor
             // this call's locals when the tap comes.
             const uint32_t id = row.MenPaiID;
             const uint32_t chapter = row.UnlockChapter;
             item.BindClickEvent([this, id, chapter](MenPaiJoinUIItem&) { OnChoose(id, chapter); });
           });
}

void MenPaiJoinUI::OnChoose(uint32_t menPaiId, uint32_t unlockChapter) {
  MenPaiDataMgr& data = MenPaiDataMgr::Instance();
  // A locked sect can still be tapped, so the lock is enforced here: the player sees a tip and no
  // request is sent.
  if (!data.CheckMenPaiUnlock(menPaiId)) {
    UIManager::ShowTipMsg(LockText(unlockChapter));
    return;
  }
  // Without the need for a confirmation the request goes out at once, and the dialog below is
  // skipped.
  if (!data.CheckShowAddTip(menPaiId)) {
    MenPaiNetMsgMgr::Instance().JoinMenPaiReq(menPaiId);
    return;
  }
  const ResDef::MenPaiBaseConfig* sect = MenPaiCfgMgr::Instance().GetMenPaiBaseCfg(menPaiId);
  // The config supplies the name for the question; without it there is neither a dialog nor a
  // request.
  if (sect == nullptr) return;
  ButtonTipTitleConfirmUIParam param;
  param.m_title = G::R(TextDefine::ID_LABEL_MENPAI_JOIN_OLD_MENPAI_TITLE);
  param.m_content = G::R(TextDefine::ID_LABEL_MENPAI_JOIN_OLD_MENPAI_CONTENT, sect->Name);
  param.m_pivotType = static_cast<int32_t>(TextPivotType::Left);
  param.m_btnNum = 2;
  // Cancel gets an empty action, so choosing it sends nothing.
  param.SetButtonInfo(0, G::R(TextDefine::ID_LABEL_COMM_CANCEL), "common_btn_big_green", {});
  // Only the id is captured, not the window, so the action does not depend on the window still
  // being open.
  param.SetButtonInfo(1, G::R(TextDefine::ID_LABEL_COMM_CONFIRM), "common_btn_big_yellow",
                      [menPaiId] { MenPaiNetMsgMgr::Instance().JoinMenPaiReq(menPaiId); });
  if (auto* confirm = GameEvent::Get<IConfirmUI>()) confirm->ShowTipTitleConfirmUI(param);
}

}  // namespace LumoGame
