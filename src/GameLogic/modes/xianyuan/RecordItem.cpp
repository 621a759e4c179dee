/*
 * Turns one battle record into a line of text. Refresh finds the boss by the record's id, picks a
 * text by the status, fills in the names and the rank, and adds the formatted time.
 */
#include "GameLogic/modes/xianyuan/RecordItem.h"

#include "Engine/scene/Node.h"
#include "Engine/ui/Text.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/core/TimeUtil.h"
#include "GameLogic/modes/xianyuan/XianYuanConfigMgr.h"
#include "GameProto/res/TextDefine.h"

namespace LumoGame {

using ResDef::TextDefine;

void RecordItem::ScriptGenerator() {
  Bind(m_textDec, "m_textDec");
  Bind(m_textTime, "m_textTime");
}

void RecordItem::Refresh(const net::CSXianYuanBattleRecordEntry& entry) {
  const auto* boss = XianYuanConfigMgr::Instance().GetXianYuanBaseConfig(entry.XianYuanID);
  // Visibility is set both ways because XianYuanRecordUI reuses its lines: an unknown boss hides
  // the line, and a later record with a known boss shows it again.
  gameObject()->SetActive(boss != nullptr);
  if (boss == nullptr) return;
  switch (entry.Status) {
    case 1:
      m_textDec->SetText(
          G::R(TextDefine::ID_LABEL_XIANYUAN_STATUS_BATTLE_PLAYER_SUCC, entry.Name, boss->Name, entry.XianYuanRank));
      break;
    // The two NPC texts take no player name, so their arguments begin with the boss.
    case 2:
      m_textDec->SetText(G::R(TextDefine::ID_LABEL_XIANYUAN_STATUS_BATTLE_NPC_SUCC, boss->Name, entry.XianYuanRank));
      break;
    case 3:
      m_textDec->SetText(
          G::R(TextDefine::ID_LABEL_XIANYUAN_STATUS_BATTLE_PLAYER_FAIL, entry.Name, boss->Name, entry.XianYuanRank));
      break;
    case 4:
      m_textDec->SetText(G::R(TextDefine::ID_LABEL_XIANYUAN_STATUS_BATTLE_NPC_FAIL, boss->Name, entry.XianYuanRank));
      break;
    case 5:
      m_textDec->SetText(G::R(TextDefine::ID_LABEL_XIANYUAN_STATUS_GUARD_SUCC, entry.Name));
      break;
    case 6:
      m_textDec->SetText(G::R(entry.XianYuanID != 0 || entry.XianYuanRank != 0
                                  ? TextDefine::ID_LABEL_XIANYUAN_STATUS_TATUS_GUARD_FAIL
                                  : TextDefine::ID_LABEL_XIANYUAN_STATUS_TATUS_GUARD_FAIL_TIP,
                              entry.Name, entry.Name));
      break;
    default:
      break;
  }
  m_textTime->SetText(GetTimeString(entry.RecordTime));
}

const std::string& RecordItem::Description() const { return m_textDec->GetText(); }

std::string RecordItem::GetTimeString(uint32_t timeStamp) {
  // Each separator follows its own part and none is given for the seconds, so the text ends in
  // digits, as in "2025-01-02 03:04:05".
  DateFormatParam param{.mask = 63, .strYear = "-", .strMonth = "-", .strDay = " ", .strHour = ":", .strMin = ":"};
  // A time that yields no text becomes an empty string.
  return TimeUtil::GetDateFormat(timeStamp, &param, true).value_or("");
}

}  // namespace LumoGame
