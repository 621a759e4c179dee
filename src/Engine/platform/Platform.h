#pragma once

// What the game asks of the device: which platform it runs on, the screen and its safe area, the device's model
// and id, the writable data folder and the clipboard.
//
// The flags are settable so that tests can reach the branches of every platform on a desktop machine. A desktop
// build reports a PC that is neither the editor nor an SDK build.

#include <filesystem>
#include <string>

namespace engine::platform {

struct PlatformFlags {
  bool pc = true;
  bool editor = false;
  bool android = false;
  bool ios = false;
  bool web = false;  // the mini-game edition inside a host application
  bool sdk = false;  // built with the channel SDK
  bool notchScreen = false;

  bool IsPcOrEditor() const { return pc || editor; }
  bool IsDesktop() const { return pc && !editor && !android && !ios && !web; }
};

const PlatformFlags& Flags();
void SetFlags(const PlatformFlags& flags);
// Back to what this build really is.
void ResetFlags();

struct ScreenSize {
  int width = 0;
  int height = 0;
  friend bool operator==(const ScreenSize&, const ScreenSize&) = default;
};

struct SafeArea {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  friend bool operator==(const SafeArea&, const SafeArea&) = default;
};

// The size set for the game's screen, else, while a video subsystem is up, what the game draws to (its window on
// the desktop), else the portrait canvas.
ScreenSize Screen();
void SetScreenSize(ScreenSize size);
// The part of the screen that no notch or rounded corner covers; the whole screen unless set.
SafeArea Safe();
void SetSafeArea(SafeArea area);
// Forgets a set screen size and safe area.
void ResetScreen();

// A short description of the machine, such as "Linux x86_64".
std::string DeviceModel();
// An id that stays the same for this device and user across runs, and that does not reveal the machine's own id.
std::string DeviceId();

// The persistent writable data folder: $XDG_DATA_HOME/lumo, or ~/.local/share/lumo, unless set. Created on demand.
std::filesystem::path DataFolder();
void SetDataFolder(const std::filesystem::path& folder);
void ResetDataFolder();

// Through SDL while its video subsystem is up, otherwise kept in memory for this process.
std::string ClipboardText();
void SetClipboardText(const std::string& text);

}  // namespace engine::platform
