#pragma once

// The client's model of the logged-in role: identity, level and experience, the wallet, stamina, fight value,
// head and title, and the bag and equipment. It holds values, answers queries and raises change events; it sends
// no requests.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "GameLogic/framework/player/PlayerPetData.h"
#include "GameProto/res/Currency.h"
#include "Support/Callback.h"

namespace BattleCore {
class ActorAttrImpactMgr;
}

namespace net {
struct CSActorAttrData;
struct CSActorAttrKvData;
struct CSBagData;
struct CSEquipData;
struct CSLevelData;
struct CSNotifyBagSizeData;
struct CSRoleBaseData;
}  // namespace net

namespace LumoGame {

class GameActorAttrData;
class PlayerEquipData;
class PlayerFashionData;
class PlayerLevelData;
class PlayerWuXueData;

struct PlayerHeadInfo {
  uint64_t HeadID = 0;  // head id in the high half, head sex in the low half
  int32_t HeadFrameiD = 0;
  std::string IconUrl;
  int32_t ChatFrameID = 0;
  bool IsCustom = false;  // the head is the uploaded photo
};

class BianShenData;
class FaBaoData;
class SpiritData;
class TianGongData;
class WuXingLingData;

class PlayerData {
 public:
  PlayerData();
  ~PlayerData();

  // The skill editor's role, which no server fills: the default health, attack and speed, and sure criticals.
  void InitAttrForEditor();
  void UpdateRoleBaseData(const net::CSRoleBaseData& base, bool isDirty);
  void UpdataPlayerHeadInfo(const net::CSRoleBaseData& base);
  void UpdateBagItemData(const net::CSBagData& bag);
  void UpdataEquipData(const net::CSEquipData& equip);
  void UpdataLevelData(const net::CSLevelData& data);
  void UpdateBagSize(const net::CSNotifyBagSizeData& size);
  void UpdateWingFashionID(uint32_t id) { m_wingFashionID = id; }
  void SetFightPetGID(uint32_t first, uint32_t second) { m_petData->SetFightPetGID(first, second, false); }

  // The key-value attributes shown on the role's pages, as the server last sent them; null before the first.
  const net::CSActorAttrKvData* ShowAttrData() const { return m_showAttrData.get(); }
  void UpdateQiHun(uint32_t value);
  void UpdateSuiJiaoYin(uint32_t value);
  void UpdateQiYuanZhenQi(uint32_t value);
  void UpdateQiHunZhenQi(uint32_t value);
  void UpdateHunLingJieJing(uint32_t value) { HunLingJieJing = value; }
  void UpdateDuoBaoTicket(uint32_t value) { DuoBaoTicket = value; }
  void UpdateDuoBaoPoint(uint32_t value) { DuoBaoPoint = value; }
  void UpdateXiaKeRoadValue(uint32_t value) { XiaKeRoadValue = value; }
  void UpdateFeedBackTicket(uint32_t value) { FeedBackTicket = value; }
  void UpdateJiangHuActData(uint32_t value) { TreasureScore = value; }
  void UpdateMijingScoreData(uint32_t value) { MiJingScore = value; }
  void UpdateTribalCarnivalLottery(uint32_t value) { TribalLottery = value; }
  void UpdateTribalCarnivalScore(uint32_t value) { TribalScore = value; }
  void UpdateAstroCredit(uint32_t value) { AstroCredit = value; }

  uint32_t GetMoney(ResDef::CurrencyType type) const;
  // Offers the missing gold for diamonds, at the gold shop's rate.
  void OfferMissingGold(uint32_t missing, lumo::Callback<void()> onBuySuccess) const;
  // Whether the role holds need of the currency; a shortage with showTip prompts the player.
  bool CheckCurrencyEnough(ResDef::CurrencyType type, uint32_t need, bool showTip,
                           lumo::Callback<void()> onBuySuccess = {});
  void ShowConfirmUICostDiamond(ResDef::CurrencyType type, uint32_t num, lumo::Callback<void()> confirm,
                                lumo::Callback<void()> close) const;
  uint32_t GetItemNum(uint32_t itemId) const;
  uint32_t GetItemCountByItemId(uint32_t itemId) const;

  // Chapter progress; the difficulty of GetMaxPassStage is not used.
  uint32_t GetMaxPassStage(int32_t difficulty, int32_t chapterId);
  bool CheckChapterUnlock(int32_t chapterId, int32_t difficulty);
  // Whether the level's chapter lists the level in the role's progress.
  bool LevelIsPass(uint32_t levelId);
  int32_t GetCurUnlockChapterID(int32_t difficulty, int32_t chapterType, bool needDefault);
  bool GetChapterIsUnlock(int32_t chapterId);
  int32_t GetLeadStudentBootyCount() const;

  uint32_t Level() const { return m_level; }
  // A new level or diamond amount is reported to the platform; the same value sends nothing.
  void SetLevel(uint32_t value);
  uint32_t Diamond() const { return m_diamond; }
  void SetDiamond(uint32_t value);
  uint32_t WingFashionID() const { return m_wingFashionID; }
  PlayerLevelData& LevelData() { return *m_levelData; }
  PlayerPetData& PetData() { return *m_petData; }
  PlayerEquipData& EquipData() { return *m_equipData; }
  PlayerWuXueData& WuXueData() { return *m_wuXueData; }
  LumoGame::BianShenData& BianShenData() { return *m_bianshenData; }
  const LumoGame::BianShenData& BianShenData() const { return *m_bianshenData; }
  LumoGame::SpiritData& SpiritData() { return *m_spiritData; }
  const LumoGame::SpiritData& SpiritData() const { return *m_spiritData; }
  // The five-element tokens and the TianGong, as their pushes left them.
  LumoGame::WuXingLingData& WuXingLingData() { return *m_wuxinglingData; }
  const LumoGame::WuXingLingData& WuXingLingData() const { return *m_wuxinglingData; }
  LumoGame::TianGongData& TianGongData() { return *m_tianGongData; }
  const LumoGame::TianGongData& TianGongData() const { return *m_tianGongData; }
  LumoGame::FaBaoData& FaBaoData() { return *m_faBaoData; }
  const LumoGame::FaBaoData& FaBaoData() const { return *m_faBaoData; }
  PlayerFashionData& FashionData() { return *m_fashionData; }
  const PlayerFashionData& FashionData() const { return *m_fashionData; }
  const PlayerWuXueData& WuXueData() const { return *m_wuXueData; }
  const PlayerEquipData& EquipData() const { return *m_equipData; }
  const PlayerHeadInfo& HeadInfo() const { return m_playerHeadInfo; }
  const GameActorAttrData& AttrData() const { return *m_attrData; }
  const BattleCore::ActorAttrImpactMgr& AttrImpactMgr() const { return *m_impcatMgr; }
  void SetAttrData(const net::CSActorAttrData& data);
  void UpdateAttrData(const net::CSActorAttrKvData& data);
  void UpdateShowAttrData(const net::CSActorAttrKvData& data);
  // The bag's size and bought slots, as the server last sent them; null before the first.
  const net::CSNotifyBagSizeData* BagSizeData() const { return m_bagSizeData.get(); }
  bool Inited() const { return m_inited; }
  void SetInited(bool value) { m_inited = value; }

  uint32_t roleNo = 0;
  uint64_t roleid = 0;
  uint32_t CreateTime = 0;
  std::string roleName;
  uint32_t WorldID = 0;
  uint32_t LastLevel = 0;
  uint32_t Exp = 0;
  uint32_t LastExp = 0;
  uint32_t Gold = 0;
  uint32_t Stma = 0;
  uint32_t ExtraStma = 0;
  uint32_t GongXun = 0;
  uint32_t XianJunBaoJing = 0;
  uint32_t FeiCuiLing = 0;
  uint32_t ScoreLing = 0;
  uint32_t LastAddStmaTime = 0;
  int32_t DailyBuyStmaCount = 0;
  int32_t DailyRoleRenameCount = 0;
  int32_t FreeRenameTimes = 0;
  bool IsModifyBodyType = false;
  bool RenameRedState = false;
  uint32_t QiHun = 0;
  uint32_t SuiJiaoYin = 0;
  uint32_t QiYuanZhenQi = 0;
  uint32_t QiHunZhenQi = 0;
  uint32_t LongShi = 0;  // no message fills it
  uint32_t HunLingJieJing = 0;
  int32_t BodyType = 0;
  uint32_t FightVal = 0;
  std::string Sign;
  uint32_t FreeReliveCnt = 0;
  bool IsFinGuide = false;
  uint32_t DuoBaoTicket = 0;
  uint32_t DuoBaoPoint = 0;
  uint32_t XiaKeRoadValue = 0;
  uint32_t FeedBackTicket = 0;
  uint32_t TreasureScore = 0;
  uint32_t MiJingScore = 0;
  uint32_t TribalLottery = 0;
  uint32_t TribalScore = 0;
  uint32_t AstroCredit = 0;
  uint32_t TitleID = 0;

 private:
  void UpdateLevelAndExp(const net::CSRoleBaseData& base, bool isDirty);
  void UpdateWallet(const net::CSRoleBaseData& base);
  void UpdateFightVal(uint32_t value, bool isDirty);

  uint32_t m_level = 0;
  uint32_t m_diamond = 0;
  uint32_t m_wingFashionID = 0;
  // The role's parts and the pushes' records are held through pointers, so that this header, which most windows
  // include, needs neither the item and costume tables nor the account messages.
  std::unique_ptr<PlayerLevelData> m_levelData;
  std::unique_ptr<PlayerPetData> m_petData;
  std::unique_ptr<LumoGame::FaBaoData> m_faBaoData;
  std::unique_ptr<LumoGame::BianShenData> m_bianshenData;
  std::unique_ptr<LumoGame::SpiritData> m_spiritData;
  std::unique_ptr<LumoGame::WuXingLingData> m_wuxinglingData;
  std::unique_ptr<LumoGame::TianGongData> m_tianGongData;
  std::unique_ptr<BattleCore::ActorAttrImpactMgr> m_impcatMgr;
  std::unique_ptr<GameActorAttrData> m_attrData;
  std::unique_ptr<PlayerEquipData> m_equipData;
  std::unique_ptr<PlayerWuXueData> m_wuXueData;
  std::unique_ptr<PlayerFashionData> m_fashionData;
  std::unique_ptr<net::CSActorAttrKvData> m_showAttrData;
  PlayerHeadInfo m_playerHeadInfo;
  std::unique_ptr<net::CSNotifyBagSizeData> m_bagSizeData;
  bool m_inited = false;
};

}  // namespace LumoGame
