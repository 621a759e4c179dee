#pragma once

// What the three battle HUDs (the common one, the world boss's and the totem battle's) share: the notch inset,
// the battle music, the pause and give-up buttons, the developer console's button and the hero's level-up burst.

#include <array>
#include <cstdint>

namespace engine {
class Node;
namespace ui {
class RectTransform;
class Text;
}  // namespace ui
}  // namespace engine

namespace LumoGame {

class BattleBianShenPage;
class BattleSkillItem;
class UIWindowBase;

namespace BattleHud {

// Leaves the top inset free on notch and mini-game screens and lets the filler cover it; answers the inset.
float LayoutNotch(engine::Node& notchTop, engine::Node& container);

// Music 5 in the secret realm and custom-boss battles, 4 in boss levels and world-boss battles, else 3.
int32_t BattleMusic();
void PlayMusic(int32_t music);
void PlayBattleMusic();
// On becoming visible: the music plays, and all music is muted unless the music setting is on.
void StartMusic(int32_t music);
bool MusicOn();

bool IsHeroDead();
// Whether a window holds the battle, or a level-up's choice is about to.
bool BattleIsHeld();
// The pause window, unless the controlled hero lies dead or a window holds the battle.
void OpenPause();
// The titled confirmation whose confirm button ends the battle as the player's own quit; not while the hero lies
// dead or a window holds the battle.
void ConfirmGiveUp();

// Device builds without the platform SDK get a copy of the pause button 100 units below it that opens the
// developer console. `owner` wires the click.
void AddConsoleButton(UIWindowBase& owner, engine::Node& pauseButton);

// The burst of common effect 3 on the controlled hero; `effectId` is the previous burst, destroyed first, and
// becomes the new one (0 without a hero, row or effect system).
void PlayHeroLevelUp(uint64_t& effectId);
void DestroyEffect(uint64_t& effectId);

// The left and right moves of the player: in PvP those of the player's entry in the battle's PvP data (none
// without one), else those the player brought into the battle.
std::array<uint32_t, 2> EquippedSkills();
// The MP bar (670 units at full MP) and its "MP/max" text, and the two move buttons from EquippedSkills.
// Nothing changes without the main player's entity.
void RefreshMpAndSkills(engine::ui::RectTransform& mpBar, engine::ui::Text& mpText, BattleSkillItem* left,
                        BattleSkillItem* right);
// The forms page shows outside PvP and rotating levels once the forms are open.
void RefreshBianShenPage(BattleBianShenPage* page);

}  // namespace BattleHud
}  // namespace LumoGame
