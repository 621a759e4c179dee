#pragma once

// One line of the ranked boss challenge's battle records: what happened, by the record's status, and when.

#include <cstdint>
#include <string>

#include "GameLogic/framework/ui/UIWindowWidget.h"
#include "GameProto/net/XianYuan.h"

namespace engine::ui {
class Text;
}

namespace LumoGame {

class RecordItem : public UIWindowWidget {
 public:
  static constexpr const char* kName = "RecordItem";

  void Refresh(const net::CSXianYuanBattleRecordEntry& entry);
  // Year to second in the server's local time: "2026-12-30 08:05:09".
  static std::string GetTimeString(uint32_t timeStamp);
  const std::string& Description() const;

 protected:
  void ScriptGenerator() override;

 private:
  engine::ui::Text* m_textDec = nullptr;
  engine::ui::Text* m_textTime = nullptr;
};

}  // namespace LumoGame
