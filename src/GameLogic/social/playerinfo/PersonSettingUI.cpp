/*
 * Fills the player's own profile and settings window, and turns its switches, sliders and buttons
 * into saved settings, server requests and platform messages. The controls must be bound first;
 * listeners and events then attach to them, and OnCreate reads the current state into them. Local
 * switches write SystemSaveData or SystemSaveJueJiData and save at once, whereas the two volumes
 * act live and are stored when the window is destroyed. Game events call several Show and Refresh
 * methods again, so these have to stay repeatable. TeamSys and BattleSys hold running copies of
 * some switches, which must follow the saved records.
 */
#include "GameLogic/social/playerinfo/PersonSettingUI.h"
#include "GameLogic/social/friend/FriendNetMsgMgr.h"

#include <algorithm>
#include <cmath>

#include "Engine/scene/Node.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/RectTransform.h"
#include "Engine/ui/Selectable.h"
#include "Engine/ui/Text.h"
#include "GameBase/json/ZJson.h"
#include "GameBase/json/ZJsonData.h"
#include "GameLogic/activities/activity/ActivityDataMgr.h"
#include "GameLogic/activities/fbact/FBActDataMgr.h"
#include "GameLogic/combat/battle/core/BattleSys.h"
#include "GameLogic/combat/battle/level/LevelCfgMgr.h"
#include "GameLogic/combat/battle/pvp/PvpConfigMgr.h"
#include "GameLogic/combat/battle/pvp/PvpDataMgr.h"
#include "GameLogic/commerce/community/CommunityDataMgr.h"
#include "GameLogic/commerce/community/CommunityUI.h"
#include "GameLogic/commerce/shop/ui/ExChangeGiftUI.h"
#include "GameLogic/framework/boot/BaseConfigInfo.h"
#include "GameLogic/framework/config/LocalizationManager.h"
#include "GameLogic/framework/config/ParamConfigMgr.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/console/DebugSys.h"
#include "GameLogic/framework/core/ClientSaveData.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/core/TimeUtil.h"
#include "GameLogic/framework/core/ZavPlatform.h"
#include "GameLogic/framework/events/IActorLogicEvent.h"
#include "GameLogic/framework/events/ICommUI.h"
#include "GameLogic/framework/events/IHeadSettingUI.h"
#include "GameLogic/framework/foundation/audio/AudioSys.h"
#include "GameLogic/framework/login/ServerSelectorUI.h"
#include "GameLogic/framework/model/DataCenterSys.h"
#include "GameLogic/framework/platform/MiniGameLib.h"
#include "GameLogic/framework/platform/ZZavLib.h"
#include "GameLogic/framework/player/ActorHelper.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/FuncOpenMgr.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/framework/player/SettingNetMgr.h"
#include "GameLogic/framework/ui/UICommonCfg.h"
#include "GameLogic/framework/ui/UIManager.h"
#include "GameLogic/framework/ui/UISys.h"
#include "GameLogic/framework/ui/effect/UIEffectSortingLayer.h"
#include "GameLogic/framework/ui/sprite/UISpriteHelper.h"
#include "GameLogic/sects/sect/MenPaiDataMgr.h"
#include "GameLogic/social/head/HeadConfigMgr.h"
#include "GameLogic/social/head/HeadDataMgr.h"
#include "GameLogic/social/head/PlayerHeadItem.h"
#include "GameLogic/social/playerinfo/JiangHuSignUI.h"
#include "GameLogic/social/team/TeamSys.h"
#include "GameProto/net/Task.h"
#include "GameProto/res/Chapter.h"
#include "GameProto/res/FuncOpen.h"
#include "GameProto/res/FuncParamIds.h"
#include "GameProto/res/TextDefine.h"
#include "Support/Format.h"

namespace LumoGame {

using ResDef::FuncType;
using ResDef::TextDefine;

namespace {

// Entries of SystemSaveData.settingParams; entry 0 is not the window's.
enum Slot : size_t { kMusic = 1, kSound = 2, kMusicVolume = 3, kSoundVolume = 4, kInviteVibrate = 5, kHurtVibrate = 6 };
// Ids looked up in ActivityDataMgr; each of the three gates one button of the bottom row.
constexpr int32_t kActivityFeedback = 104;
constexpr int32_t kActivityWecom = 101;
constexpr int32_t kActivityChannelGift = 1;
constexpr int32_t kLogoutUsMessage = 13;
// OnClickFeedback takes its link from the first configured task with this TaskType.
constexpr uint32_t kFbJumpTask = 2;
constexpr int32_t kFeedbackUsMessage = 29;
// Contact and feedback both send this number; the CustomDataType entry in the JSON payload tells
// them apart.
constexpr int32_t kCustomMessage = 1000;
constexpr int32_t kFpsClicks = 4;

std::string Text(TextDefine id) { return TextConfigMgr::Instance().GetText(id); }

AudioMgr& Audio() { return AudioSys::GameMgr(); }

// StopOrStartAllBgm takes true for stop, hence the negation.
void ApplyMusic(bool on) { Audio().StopOrStartAllBgm(!on); }

// The two calls take opposite flags: the first wants "stop", the second wants "enabled". Switching
// the sound on therefore passes false and then true.
void ApplySound(bool on) {
  Audio().StopOrStartAllUIEffect(!on);
  Audio().SetSoundEffectState(on);
}

}  // namespace

// Every access to settingParams in this window goes through here, so CheckParams has run before an
// entry is indexed. The result is a reference to the shared record: a change is visible to later
// readers at once, but it is stored only when the caller calls Save.
SystemSaveData& PersonSettingUI::Settings() {
  auto& settings = ClientSaveData::Instance().GetSaveData<SystemSaveData>();
  settings.CheckParams();
  return settings;
}

// Static and independent of an open window; the caller has to handle the empty result, as
// ShowPersonInfo does by leaving its label alone.
std::optional<std::string> PersonSettingUI::ChapterProgressText() {
  auto& levels = LevelCfgMgr::Instance();
  const ResDef::ChapterConfig* chapter = levels.GetChapterCfg(ActorHelper::GetCurUnlockChapterID(1, 1));
  if (chapter == nullptr) return std::nullopt;
  uint32_t passed = ActorHelper::GetMaxPassStage(chapter->ChapterID, 1);
  if (passed == 0) {
    // Name, passed count and stage total must come from the same row, so the count is read again
    // after stepping back. With chapter 5 unlocked but unplayed and chapter 4 finished at 4 of 4
    // stages, the line shows chapter 4 with 4/4. When there is no previous chapter, the current
    // one stays and shows 0 passed.
    if (const ResDef::ChapterConfig* previous = levels.GetPreviousChapterCfg(chapter->ChapterID)) {
      chapter = previous;
      passed = ActorHelper::GetMaxPassStage(chapter->ChapterID, 1);
    }
  }
  // A space between the name and its count, so that "Bamboo road 1/4" reads as two words.
  return chapter->Name + lumo::Format(" {0}/{1}", passed, chapter->StageCount);
}

// The strings are node paths in the window's layout, so renaming or moving a node there needs the
// same change here. The fields bound by the three helpers are dereferenced later without null
// checks.
void PersonSettingUI::ScriptGenerator() {
  OnClick("m_btnClose", &PersonSettingUI::Close);
  OnClick("bg/m_btnShowFps", &PersonSettingUI::OnClickShowFps);
  BindProfile();
  BindSettings();
  BindButtons();
}

void PersonSettingUI::BindProfile() {
  Bind(m_tfHeadIcon, "goPersonInfo/m_tfHeadIcon");
  Bind(m_goRenameRed, "goPersonInfo/m_btnChangName/m_goRedPoint");
  OnClick("goPersonInfo/m_btnChangName", &PersonSettingUI::OnClickRename);
  Bind(m_btnChangeSex, "goPersonInfo/m_btnChangeSex");
  OnClick("goPersonInfo/m_btnChangeSex", &PersonSettingUI::OnClickChangeSex);
  Bind(m_imgSex, "goPersonInfo/m_imgSex");
  Bind(m_textName, "goPersonInfo/m_textName");
  Bind(m_textFighting, "goPersonInfo/m_textFighting");
  Bind(m_textSign, "goPersonInfo/m_btnSign/m_textSign");
  OnClick("goPersonInfo/m_btnSign", &PersonSettingUI::OnClickSign);
  Bind(m_textID, "goPersonInfo/m_textID");
  Bind(m_btnCopy, "goPersonInfo/m_btnCopy");
  OnClick("goPersonInfo/m_btnCopy", &PersonSettingUI::OnClickCopy);
  Bind(m_textMenPai, "goPersonInfo/m_textMenPai");
  Bind(m_goRank, "goPersonInfo/m_goRank");
  Bind(m_textRank, "goPersonInfo/m_goRank/m_textRank");
  Bind(m_goChengHao, "goPersonInfo/m_goChengHao");
  Bind(m_textChengHao, "goPersonInfo/m_goChengHao/m_textChengHao");
  Bind(m_imgChengHao, "goPersonInfo/m_goChengHao/m_imgChengHao");
  Bind(m_textChengHaoName, "goPersonInfo/m_goChengHao/m_imgChengHao/m_textChengHaoName");
  Bind(m_textChapter, "goPersonInfo/m_textChapter");
}

void PersonSettingUI::BindSettings() {
  Bind(m_toggleMusic, "goMusic/m_toggleMusic");
  Bind(m_toggleSound, "goMusic/m_toggleSound");
  Bind(m_toggleTeamInvite, "goMusic/m_toggleTeamInvite");
  Bind(m_toggleTeamInviteVibrate, "goMusic/m_toggleTeamInviteVibrate");
  Bind(m_toggleHurtVibrate, "goMusic/m_toggleHurtVibrate");
  Bind(m_toggleJueJiVibrate, "goMusic/m_toggleJueJiVibrate");
  Bind(m_sliderMusic, "goMusic/m_sliderMusic");
  Bind(m_sliderSound, "goMusic/m_sliderSound");
  Bind(m_tfSunshineNode, "m_tfSunshineNode");
  Bind(m_goGame, "m_goGame");
}

void PersonSettingUI::BindButtons() {
  Bind(m_btnExchange, "bottomNode/m_btnExchange");
  Bind(m_btnContactUs, "bottomNode/m_btnContactUs");
  Bind(m_btnFeedback, "bottomNode/m_btnFeedback");
  Bind(m_btnCommunity, "bottomNode/m_btnCommunity");
  OnClick("bottomNode/m_btnExchange", [] { UISys::Mgr().ShowWindowAsync<ExChangeGiftUI>(); });
  OnClick("bottomNode/m_btnContactUs", &PersonSettingUI::OnClickContact);
  OnClick("bottomNode/m_btnFeedback", &PersonSettingUI::OnClickFeedback);
  OnClick("bottomNode/m_btnCommunity", [] {
    // The window arrives asynchronously and may be null, so Init can run only inside this
    // callback.
    UISys::Mgr().ShowWindowAsync<CommunityUI>([](CommunityUI* window) {
      if (window != nullptr) window->Init();
    });
  });
  OnClick("bottomNode/m_btnLogout", &PersonSettingUI::OnClickLogout);
}

// Dereferences the toggles, the sliders and the sunshine node, so ScriptGenerator has to run
// before it.
void PersonSettingUI::BindMemberProperty() {
  m_toggleMusic->OnValueChanged().AddListener(Cb(&PersonSettingUI::OnMusicToggle));
  m_toggleSound->OnValueChanged().AddListener(Cb(&PersonSettingUI::OnSoundToggle));
  m_toggleTeamInvite->OnValueChanged().AddListener(Cb(&PersonSettingUI::OnTeamInviteToggle));
  m_toggleTeamInviteVibrate->OnValueChanged().AddListener(Cb(&PersonSettingUI::OnTeamInviteVibrateToggle));
  m_toggleHurtVibrate->OnValueChanged().AddListener(Cb(&PersonSettingUI::OnHurtVibrateToggle));
  m_toggleJueJiVibrate->OnValueChanged().AddListener(Cb(&PersonSettingUI::OnJueJiToggle));
  // The audio volumes run from 0 to 2 for a slider from 0 to 1.
  m_sliderMusic->OnValueChanged().AddListener({this, [](float value) { Audio().SetAllBgmVolume(value * 2); }});
  // Dragging changes just the running audio, for example 0.25 on the slider gives volume 0.5.
  // Nothing is saved per step, which avoids a write for every small movement.
  m_sliderSound->OnValueChanged().AddListener({this, [](float value) { Audio().SetAllUIEffectVolume(value * 2); }});
  m_tfSunshineNode->GetOrAddComponent<UIEffectSortingLayer>().SetSortOrder(1);
}

// Most handlers ignore what the event carries and read the current state again. ShowTitle and
// ShowGameClubButton are the exceptions: they act on the title id and the show flag they are
// handed.
void PersonSettingUI::RegisterEvent() {
  AddUIEvent(IActorLogicEvent_Event::OnMainPlayerSignDataChange, &PersonSettingUI::ShowPersonInfo);
  AddUIEvent(IActorLogicEvent_Event::OnMainPlayerNameChange, &PersonSettingUI::ShowPersonInfo);
  AddUIEvent(IActorLogicEvent_Event::OnMainPlayerEquipChange, &PersonSettingUI::RefreshHeadRed);
  AddUIEvent(IActorLogicEvent_Event::OnMainPlayerChangeSex, &PersonSettingUI::OnSexChange);
  AddUIEvent(IHeadSettingUI_Event::UpdateHeadInfo, &PersonSettingUI::RefreshHead);
  AddUIEvent(IHeadSettingUI_Event::TitleIdChange, &PersonSettingUI::ShowTitle);
  AddUIEvent(IHeadSettingUI_Event::ShowGameClubButton, &PersonSettingUI::ShowGameClubButton);
  AddUIEvent(ICommUI_Event::OnActivityOpenChg, &PersonSettingUI::ShowContactBtn);
}

// Besides showing the state, opening the window applies it: ShowMusicInfo, ShowTeamInfo and
// ShowJueJiInfo push the saved switches into the audio, team and battle systems.
void PersonSettingUI::OnCreate() {
  CreateHead();
  // Evaluated once per opening; of the activity-gated buttons, only the contact button is checked
  // again on OnActivityOpenChg.
  m_btnFeedback->SetActive(FuncOpenMgr::IsOpen(FuncType::FUNC_TYPE_FEEDBACK_BUTTON) &&
                           ActivityDataMgr::Instance().IsActivtyOpenAndDelay(kActivityFeedback));
  m_btnCopy->SetActive(!ZavPlatform::IsIosPlatform());
  // Must come before ShowGameClubButton(true), which hands the fractions computed here to the
  // host.
  PlaceGameClubButton();
  ShowChangeSexBtn();
  ShowContactBtn();
  ShowGameClubButton(true);
  ShowPersonInfo();
  ShowMusicInfo();
  ShowTeamInfo();
  ShowJueJiInfo();
  m_btnCommunity->SetActive(CommunityDataMgr::Instance().GetFbCommunityCfg().has_value());
  m_btnExchange->SetActive(ActivityDataMgr::Instance().IsActivtyOpen(kActivityChannelGift));
  // English moves the sect and chapter texts to fixed positions of their own; other languages keep
  // the positions from the layout.
  if (LocalizationManager::Instance().IsEnglish()) {
    engine::ui::RectTransform::Of(m_textMenPai->GetNode()).SetAnchoredPosition({55, 0});
    engine::ui::RectTransform::Of(m_textChapter->GetNode()).SetAnchoredPosition({55, 15});
  }
}

// The one place where the slider positions reach the record. They are stored as whole percent,
// rounded down: 0.756 becomes 75, which ShowMusicInfo turns back into 0.75 at the next opening.
void PersonSettingUI::OnDestroy() {
  auto& settings = Settings();
  settings.settingParams[kMusicVolume] = static_cast<int32_t>(std::floor(m_sliderMusic->Value() * 100));
  settings.settingParams[kSoundVolume] = static_cast<int32_t>(std::floor(m_sliderSound->Value() * 100));
  settings.Save();
  // The club button belongs to the host and not to this window's nodes, so it has to be hidden
  // explicitly or it would stay on screen.
  if (MiniGameLib::IsMiniGame()) MiniGameLib::HideGameClubButton();
}

// The host's club button takes the place of m_goGame, given to the host as fractions of the window from its
// left and top edges.
void PersonSettingUI::PlaceGameClubButton() {
  // m_goGame is just the placeholder for the host's button, so outside the mini-game it is hidden
  // and no fractions are needed.
  const bool miniGame = MiniGameLib::IsMiniGame();
  m_goGame->SetActive(miniGame);
  if (!miniGame) return;
  const engine::Vec2 window = engine::ui::RectTransform::Of(*gameObject()).Size();
  const engine::Vec2 place = engine::ui::RectTransform::Of(*m_goGame).AnchoredPosition();
  // Guards the divisions below; with an empty window size the fractions keep their earlier values,
  // 0 at first.
  if (window.x <= 0 || window.y <= 0) return;
  // The anchored position is taken as an offset from the window's centre with y pointing up, while
  // the host counts from the top left. In a window of 1000 by 2000, an offset of (250, 600) gives
  // x = (500 + 250) / 1000 = 0.75 and y = (1000 - 600) / 2000 = 0.2.
  m_ratioX = (window.x / 2 + place.x) / window.x;
  m_ratioY = (window.y / 2 - place.y) / window.y;
}

// Creates the head widget at most once; a later call returns at the guard, and RefreshHead is the
// way to update it. A click on the head raises an event instead of opening the head settings
// directly.
void PersonSettingUI::CreateHead() {
  if (m_headItem != nullptr) return;
  m_headItem = CreateWidgetByType<PlayerHeadItem>(&m_tfHeadIcon->GetTransform(), true);
  m_headItem->SetSelfValue();
  m_headItem->SetLvActive(true);
  m_headItem->BinkAction({this, [] { GameEvent::Get<IHeadSettingUI>()->ShowHeadSettingUI(); }});
  m_headItem->SetRedPointScale(1, 1, 1);
  RefreshHeadRed();
}

void PersonSettingUI::RefreshHead() {
  if (m_headItem == nullptr) return;
  m_headItem->SetSelfValue();
  m_headItem->SetLvActive(false);
  RefreshHeadRed();
}

// One red point stands for four kinds of unlockable item: icon, frame, chat icon and title icon.
// Any one of them is enough to show it. The null check covers events that come before CreateHead.
void PersonSettingUI::RefreshHeadRed() {
  if (m_headItem == nullptr) return;
  const auto& heads = HeadDataMgr::Instance();
  m_headItem->SetRedPoint(heads.HaveCanActiveIcon() || heads.HaveCanActiveFrame() || heads.HaveCanActiveChatIcon() ||
                          heads.HaveCanActiveTitleIcon());
}

// The body type affects three places: the change button, which has to go once the change is used
// up, the head, and the sex icon in the profile.
void PersonSettingUI::OnSexChange() {
  ShowChangeSexBtn();
  RefreshHead();
  ShowPersonInfo();
}

// The PvP division shows once the player may fight PvP battles.
void PersonSettingUI::ShowDivision() {
  const bool open = FuncOpenMgr::IsOpen(FuncType::FUNC_TYPE_WLMZ);
  m_goRank->SetActive(open);
  if (!open) return;
  const ResDef::PvpDivisionConfig* division =
      PvpConfigMgr::Instance().GetPvpDivisionCfgById(PvpDataMgr::Instance().GetCurDivisionID());
  // An open function without a matching division row is a normal case and shows the "no rank"
  // text.
  m_textRank->SetText(division != nullptr ? division->Name : Text(TextDefine::ID_LABEL_SETTING_NO_RANK));
}

// Copes with a missing player: name and ID become empty, the fighting power 0 and the sex icon
// that of body type 1. It rewrites the whole profile block, so the name and signature events can
// share it. The head widget is not touched here.
void PersonSettingUI::ShowPersonInfo() {
  const PlayerData* player = CurPlayerData();
  m_textName->SetText(player == nullptr ? "" : player->roleName);
  UISpriteHelper::Instance().SetSprite(*m_imgSex, UICommonCfg::GetSexIcon(player == nullptr ? 1 : player->BodyType));
  m_textID->SetText(player == nullptr ? "" : std::to_string(player->roleid));
  ShowDivision();
  const std::string sect = MenPaiDataMgr::Instance().GetCurMenPaiName();
  m_textMenPai->SetText(sect.empty() ? Text(TextDefine::ID_LABEL_COMM_NONE) : sect);
  // Without a chapter row the label keeps the text it had.
  if (auto progress = ChapterProgressText()) m_textChapter->SetText(*progress);
  m_textFighting->SetText(std::to_string(player == nullptr ? 0 : player->FightVal));
  const bool noSign = player == nullptr || player->Sign.empty();
  m_textSign->SetText(noSign ? Text(TextDefine::ID_LABEL_SETTING_NO_SIGN) : player->Sign);
  ShowTitle(HeadDataMgr::Instance().GetWearTitleID());
  m_goRenameRed->SetActive(player != nullptr && player->RenameRedState);
}

// Called with the worn title from ShowPersonInfo and with the new id from the TitleIdChange event.
// There are three outcomes: function closed hides the whole block, id 0 or an unknown id shows
// only the first label, and a known id shows the second label with icon and name.
void PersonSettingUI::ShowTitle(uint32_t titleId) {
  if (!FuncOpenMgr::IsOpen(FuncType::FUNC_TYPE_TITLE)) {
    m_goChengHao->SetActive(false);
    return;
  }
  m_goChengHao->SetActive(true);
  // Sets the untitled state first, so that the early return below leaves no icon of an earlier
  // title behind.
  m_textChengHao->SetText(Text(TextDefine::LabelId21180225));
  m_imgChengHao->GetNode().SetActive(false);
  const ResDef::TitleConfig* row = titleId == 0 ? nullptr : HeadConfigMgr::Instance().GetTitleFrameCfg(titleId);
  if (row == nullptr) return;
  m_textChengHao->SetText(Text(TextDefine::LabelId21180226));
  m_imgChengHao->GetNode().SetActive(true);
  UISpriteHelper::Instance().SetSprite(*m_imgChengHao, row->TitleIcon);
  m_textChengHaoName->SetText(row->TitleName);
}

// The change is offered once and only for a limited time after the role was created. With a
// parameter of 86400 and a CreateTime of 1000000, the button shows while the server time is below
// 1086400 seconds. No timer runs, so the button of an open window is checked again only through
// OnSexChange.
void PersonSettingUI::ShowChangeSexBtn() {
  const PlayerData* player = CurPlayerData();
  const auto window = static_cast<int64_t>(
      ParamConfigMgr::Instance().GetFloatParam(static_cast<int32_t>(ResDef::FuncIdDef::ModifyBodyTypeTime)));
  // Server time is used, so the device clock has no influence on the limit.
  m_btnChangeSex->SetActive(player != nullptr && !player->IsModifyBodyType &&
                            TimeUtil::GetServerSeconds() < static_cast<int64_t>(player->CreateTime) + window);
}

// All three conditions must hold: the function is open, the activity is running, and the channel
// is not the one named here. It runs again on OnActivityOpenChg, so the button can appear or
// vanish while the window is open.
void PersonSettingUI::ShowContactBtn() {
  m_btnContactUs->SetActive(FuncOpenMgr::IsOpen(FuncType::FUNC_TYPE_WECOM_SERVICE) &&
                            ActivityDataMgr::Instance().IsActivtyOpen(kActivityWecom) &&
                            ZZavLib::GetChannelName() != "ios_wxvqe");
}

void PersonSettingUI::ShowMusicInfo() {
  const auto& params = Settings().settingParams;
  const bool music = params[kMusic] > 0;
  const bool sound = params[kSound] > 0;
  ApplyMusic(music);
  ApplySound(sound);
  // The WithoutNotify setters show the state without calling the listeners; plain setters would
  // run the toggle handlers and save the values just read.
  m_sliderMusic->SetValueWithoutNotify(static_cast<float>(params[kMusicVolume]) / 100);
  m_sliderSound->SetValueWithoutNotify(static_cast<float>(params[kSoundVolume]) / 100);
  m_toggleMusic->SetIsOnWithoutNotify(music);
  m_toggleSound->SetIsOnWithoutNotify(sound);
}

// The two invitation switches are read from TeamSys. The hurt switch goes the other way: the saved
// entry is copied into TeamSys first and then shown, so both agree after opening. A checked
// vibration toggle stands for vibration closed.
void PersonSettingUI::ShowTeamInfo() {
  auto& team = TeamSys::Instance();
  m_toggleTeamInvite->SetIsOnWithoutNotify(team.NotAcceptInvite);
  m_toggleTeamInviteVibrate->SetIsOnWithoutNotify(team.CloseInviteVibrate);
  team.CloseHurtVibrate = Settings().settingParams[kHurtVibrate] > 0;
  m_toggleHurtVibrate->SetIsOnWithoutNotify(team.CloseHurtVibrate);
}

// This switch has its own save record, apart from settingParams. Opening the window also hands the
// saved value to BattleSys, the same call OnJueJiToggle makes on a change.
void PersonSettingUI::ShowJueJiInfo() {
  const bool on = ClientSaveData::Instance().GetSaveData<SystemSaveJueJiData>().JueJiVibrateOff > 0;
  m_toggleJueJiVibrate->SetIsOnWithoutNotify(on);
  BattleSys::Instance().SetOnShowJueJi(on);
}

// Stores 1 or 0, which ShowMusicInfo reads back as "greater than 0". The volume entry is separate
// and stays as it is, so switching music off and on does not lose the slider position.
void PersonSettingUI::OnMusicToggle(bool on) {
  ApplyMusic(on);
  auto& settings = Settings();
  settings.settingParams[kMusic] = on ? 1 : 0;
  settings.Save();
}

void PersonSettingUI::OnSoundToggle(bool on) {
  ApplySound(on);
  auto& settings = Settings();
  settings.settingParams[kSound] = on ? 1 : 0;
  settings.Save();
}

// The one switch here that is sent to the server instead of being saved locally. The comparison
// skips the request when TeamSys already holds the value.
void PersonSettingUI::OnTeamInviteToggle(bool on) {
  if (on == TeamSys::Instance().NotAcceptInvite) return;
  FriendNetMsgMgr::Instance().SetNotAcceptInviteReq(on);
}

// Saves first and then updates the running flag in TeamSys, which ShowTeamInfo reads at the next
// opening; without that line the toggle would show the old state.
void PersonSettingUI::OnTeamInviteVibrateToggle(bool on) {
  auto& settings = Settings();
  settings.settingParams[kInviteVibrate] = on ? 1 : 0;
  settings.Save();
  TeamSys::Instance().CloseInviteVibrate = on;
}

void PersonSettingUI::OnHurtVibrateToggle(bool on) {
  auto& settings = Settings();
  settings.settingParams[kHurtVibrate] = on ? 1 : 0;
  settings.Save();
  TeamSys::Instance().CloseHurtVibrate = on;
}

void PersonSettingUI::OnJueJiToggle(bool on) {
  auto& record = ClientSaveData::Instance().GetSaveData<SystemSaveJueJiData>();
  record.JueJiVibrateOff = on ? 1 : 0;
  record.Save();
  BattleSys::Instance().SetOnShowJueJi(on);
}

// A missing player and a failed clipboard call end in the same failure tip.
void PersonSettingUI::OnClickCopy() {
  const PlayerData* player = CurPlayerData();
  const bool copied = player != nullptr && ZZavLib::SaveStringToClipboard(std::to_string(player->roleid));
  UIManager::ShowTipMsg(copied ? TextDefine::ID_LABEL_WELFARE_JOIN_QQ_GROUP_COPY_SUCCESS_TIP
                               : TextDefine::ID_LABEL_WELFARE_JOIN_QQ_GROUP_COPY_FAIL_TIP);
}

// CheckCanChangeName comes first, so a refused rename neither opens the dialog nor clears the red
// point.
void PersonSettingUI::OnClickRename() {
  if (!ActorHelper::CheckCanChangeName(true)) return;
  GameEvent::Get<ICommUI>()->ShowChangeNameUI();
  // Tells the server that the hint was seen. The request goes out on every permitted click, while
  // the local part below runs only if the flag is still set.
  SettingNetMgr::Instance().ClearRedNodeReq(static_cast<int32_t>(net::RedNodeType::RedNodeTypeClickFreeRename), 0);
  PlayerData* player = CurPlayerData();
  if (player == nullptr || !player->RenameRedState) return;
  player->RenameRedState = false;
  // Raised after the flag is cleared, so that listeners already see the new state; this window's
  // own RefreshHead is one of them.
  GameEvent::Get<IHeadSettingUI>()->UpdateHeadInfo();
  m_goRenameRed->SetActive(false);
}

void PersonSettingUI::OnClickChangeSex() {
  const PlayerData* player = CurPlayerData();
  if (player == nullptr) return;
  // Checked again at the click, because the button may still be visible from an earlier refresh.
  if (player->IsModifyBodyType) {
    UIManager::ShowTipMsg(TextDefine::ID_TIPS_CHANGE_SEX_HAVE_CHANGED);
    return;
  }
  GameEvent::Get<ICommUI>()->ShowChangeSexUI();
}

void PersonSettingUI::OnClickSign() { UISys::Mgr().ShowWindowAsync<JiangHuSignUI>(); }

void PersonSettingUI::OnClickContact() {
  ZJsonData data;
  data.AddDictData("CustomDataType", "ShowKeFuView");
  ZZavLib::DealMessage(kCustomMessage, ZJson::Serialize(data).value_or(""));
}

// Three routes: the US area sends its own message, a build without the SDK does nothing, and the
// others open the link of a configured task.
void PersonSettingUI::OnClickFeedback() {
  if (BaseConfigInfo::localAreaType == LocalAreaType::US) {
    ZZavLib::DealMessage(kFeedbackUsMessage, "");
    return;
  }
  if (!ZZavLib::IsSDKVersion()) return;
  const auto& tasks = FBActDataMgr::Instance().CfgEntryList();
  auto jump = std::find_if(tasks.begin(), tasks.end(), [](const auto& task) { return task.TaskType == kFbJumpTask; });
  // Without a task of the jump type there is no link to send, so the click has no effect.
  if (jump == tasks.end()) return;
  ZJsonData data;
  data.AddDictData("CustomDataType", "FBJump");
  data.AddDictData("CustomDataValue", jump->JmupUrl);
  ZZavLib::DealMessage(kCustomMessage, ZJson::Serialize(data).value_or(""));
}

void PersonSettingUI::OnClickShowFps() {
  // The test uses the count before the increment: clicks 1 to 5 see 0 to 4 and return, and the
  // sixth sees 5 and opens the panel. The count belongs to the window object and is not reset
  // here, so further clicks open it as well.
  if (m_showFrameCount++ < kFpsClicks + 1) return;
  DebugSys::Instance().OpenFpsPannel();
}

void PersonSettingUI::OnClickLogout() {
  if (!MiniGameLib::IsMiniGame()) {
    Logout();
    return;
  }
  // The mini-game switches worlds: the chosen world is remembered and the logout leads back to the login.
  UISys::Mgr().ShowWindowAsync<ServerSelectorUI>({this, [](ServerSelectorUI* list) {
                                                    if (list != nullptr) list->Init(&PersonSettingUI::Logout);
                                                  }});
}

// Static, so that OnClickLogout can hand it to the server list as a plain callback. The order of
// the checks matters: the mini-game screen is handled before the SDK is asked about, and the area
// decides only in SDK builds.
void PersonSettingUI::Logout() {
  auto& auth = DataCenterSys::Instance().AuthMgr();
  if (ZavPlatform::IsMiniGameScreen()) {
    auth.LogoutToSelectServer();
  } else if (!ZZavLib::IsSDKVersion()) {
    // Without an SDK no platform takes part in the logout, so the platform's logout handler is
    // called directly.
    auth.OnPlatformLogout();
  } else if (BaseConfigInfo::localAreaType == LocalAreaType::US) {
    ZZavLib::DealMessage(kLogoutUsMessage, "");
  } else {
    ZZavLib::GameToPlatformLogout();
  }
}

// Serves both OnCreate and the ShowGameClubButton event, so other code can hide the host's button
// and bring it back. Showing it again reuses the fractions from PlaceGameClubButton.
void PersonSettingUI::ShowGameClubButton(bool show) {
  if (!MiniGameLib::IsMiniGame()) return;
  if (show) {
    MiniGameLib::CreateGameClubButton(m_ratioX, m_ratioY);
  } else {
    MiniGameLib::HideGameClubButton();
  }
}

}  // namespace LumoGame
