#pragma once

// The player's own profile and settings: head, name, sex, fighting power, signature, ID, sect, PvP division,
// chapter progress and title; the music, sound, invitation and vibration switches with the two volume sliders;
// and the rename, body type, signature, gift code, contact, feedback, community and logout buttons.

#include <cstdint>
#include <string>

#include "GameLogic/framework/ui/UIWindow.h"

namespace engine::ui {
class Image;
class Slider;
class Text;
class Toggle;
}  // namespace engine::ui

namespace LumoGame {

class PlayerHeadItem;
class SystemSaveData;

class PersonSettingUI : public UIWindow {
 public:
  static constexpr const char* kName = "PersonSettingUI";

  ModalType GetModalType() const override { return ModalType::NormalHaveClose; }
  bool NeedBlur() const override { return true; }

  // The chapter line: the furthest unlocked normal chapter with its passed and total stages, or the previous
  // chapter while none of its stages is passed; nothing without a chapter row.
  static std::optional<std::string> ChapterProgressText();
  static void Logout();

 protected:
  void ScriptGenerator() override;
  void BindMemberProperty() override;
  void RegisterEvent() override;
  void OnCreate() override;
  void OnDestroy() override;

 private:
  void BindProfile();
  void BindSettings();
  void BindButtons();
  void CreateHead();
  void RefreshHead();
  void RefreshHeadRed();
  void ShowPersonInfo();
  void ShowDivision();
  void ShowTitle(uint32_t titleId);
  void ShowChangeSexBtn();
  void ShowContactBtn();
  void ShowMusicInfo();
  void ShowTeamInfo();
  void ShowJueJiInfo();
  void OnSexChange();
  void OnMusicToggle(bool on);
  void OnSoundToggle(bool on);
  void OnTeamInviteToggle(bool on);
  void OnTeamInviteVibrateToggle(bool on);
  void OnHurtVibrateToggle(bool on);
  void OnJueJiToggle(bool on);
  void OnClickCopy();
  void OnClickRename();
  void OnClickChangeSex();
  void OnClickSign();
  void OnClickContact();
  void OnClickFeedback();
  void OnClickShowFps();
  void OnClickLogout();
  void ShowGameClubButton(bool show);
  void PlaceGameClubButton();
  static SystemSaveData& Settings();

  PlayerHeadItem* m_headItem = nullptr;
  int32_t m_showFrameCount = 0;

  engine::Node* m_tfHeadIcon = nullptr;
  engine::Node* m_goRenameRed = nullptr;
  engine::Node* m_btnChangeSex = nullptr;
  engine::ui::Image* m_imgSex = nullptr;
  engine::ui::Text* m_textName = nullptr;
  engine::ui::Text* m_textFighting = nullptr;
  engine::ui::Text* m_textSign = nullptr;
  engine::ui::Text* m_textID = nullptr;
  engine::Node* m_btnCopy = nullptr;
  engine::ui::Text* m_textMenPai = nullptr;
  engine::Node* m_goRank = nullptr;
  engine::ui::Text* m_textRank = nullptr;
  engine::Node* m_goChengHao = nullptr;
  engine::ui::Text* m_textChengHao = nullptr;
  engine::ui::Image* m_imgChengHao = nullptr;
  engine::ui::Text* m_textChengHaoName = nullptr;
  engine::ui::Text* m_textChapter = nullptr;
  engine::ui::Toggle* m_toggleMusic = nullptr;
  engine::ui::Toggle* m_toggleSound = nullptr;
  engine::ui::Toggle* m_toggleTeamInvite = nullptr;
  engine::ui::Toggle* m_toggleTeamInviteVibrate = nullptr;
  engine::ui::Toggle* m_toggleHurtVibrate = nullptr;
  engine::ui::Toggle* m_toggleJueJiVibrate = nullptr;
  engine::ui::Slider* m_sliderMusic = nullptr;
  engine::ui::Slider* m_sliderSound = nullptr;
  engine::Node* m_btnExchange = nullptr;
  engine::Node* m_btnContactUs = nullptr;
  engine::Node* m_btnFeedback = nullptr;
  engine::Node* m_btnCommunity = nullptr;
  engine::Node* m_goGame = nullptr;
  // The club button's place as fractions of the window.
  float m_ratioX = 0;
  float m_ratioY = 0;
  engine::Node* m_tfSunshineNode = nullptr;
};

}  // namespace LumoGame
