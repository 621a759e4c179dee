#pragma once

// The battle session's events. The event interfaces' headers stay in BattleEvents.cpp: the battle logic's
// interface declares kernel types of its own that the kernel's headers define otherwise.

#include <cstdint>

namespace LumoGame::BattleEvents {

// IBattleLogic
void AddQueueJueJiSkillId(uint32_t skillId);
void BreakTouchMove();
void OnSendRandomSkillCmd(uint32_t gid, int32_t skillId);
void OnSendBoxSkillCmd(uint32_t gid);
void OnSendReRandomSkillCmd(uint32_t gid);
void OnLeaveBattle();
void OnBattleTimeScaleChg();
// IWuGuanUI, IShenJiUI
void SendReRandomSkill(int32_t count);
void SendCreateShenJiInBattle(uint32_t shenJiId, bool startUse);

}  // namespace LumoGame::BattleEvents
