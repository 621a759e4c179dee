// The open game functions: only those whose features the client has built, each once the role reaches what the
// function table asks of it. Each feature adds its function ids to kBuiltFunctions when it lands.

#include <algorithm>
#include <array>
#include <ctime>
#include <optional>

#include "GameProto/net/ActivityLuckyBag.h"
#include "GameProto/net/ActivityThemeMall.h"
#include "GameProto/net/ActivityTurntable.h"
#include "GameProto/net/ActivityVipService.h"
#include "GameProto/net/ActivityXianJunVault.h"
#include "GameProto/net/Bag.h"
#include "GameProto/net/Costume.h"
#include "GameProto/net/Equip.h"
#include "GameProto/net/EventRecall.h"
#include "GameProto/net/EventShare.h"
#include "GameProto/net/EventTreasureHunt.h"
#include "GameProto/net/Friend.h"
#include "GameProto/net/Head.h"
#include "GameProto/net/HeroRoad.h"
#include "GameProto/net/Mail.h"
#include "GameProto/net/Meridian.h"
#include "GameProto/net/Mount.h"
#include "GameProto/net/Pet.h"
#include "GameProto/net/Pill.h"
#include "GameProto/net/Rank.h"
#include "GameProto/net/RotatingLevel.h"
#include "GameProto/net/SkillHandbook.h"
#include "GameProto/net/Spirit.h"
#include "GameProto/net/Title.h"
#include "GameProto/net/Tour.h"
#include "GameProto/net/Transform.h"
#include "GameProto/net/Wing.h"
#include "GameProto/res/FuncOpen.h"
#include "GameProto/res/TextDefine.h"
#include "devserver/frame/ClientTables.h"
#include "devserver/frame/FeatureOpening.h"
#include "devserver/frame/GameService.h"
#include "devserver/frame/HandlerKit.h"

namespace devserver {

namespace {

using ResDef::FuncType;

// 3: the home screen's level page.
// 7, 308, 310, 358: the play page, the rankings icon, the tour and the beginner tasks.
// 311: the battle HUD's skill buttons.
// 382, 383: the skill catalogue and its customisable sets.
// 2, 105, 210: the role page with the worn equipment and the bag, the forge and its star-up page.
// 213: equipment decomposition.
// 106: friends.
// 208, 209, 215, 230: the mount with its skins, skills and awakening; 211: pills.
// 217, 218, 219, 231: the wing with its souls, skins and awakening.
// 202, 239, 225, 226: the wardrobe, its weapon tabs, the fate bonds and the transformation forms.
// 216, 223: the mount-skill compound and the meridians.
// 6, 601, 604: the shop with its hot-goods and mystical tabs.
// 5, 228, 384: the sect, its encounters and its acquaintance list.
constexpr auto kBuiltFunctions =
    std::to_array<uint32_t>({3, 7, 308, 310, 358, 311, 382, 383, 2, 105, 210, 213, 208, 209, 211, 215, 217, 218, 219,
                             230, 231, 202, 239, 225, 226, 216, 223, 106, 6, 601, 604, 5, 228, 384,
                             // Welfare: the hub, first and second charge, the booty, the lucky week card, the special
                             // sale, the target gifts, the consumption ranking and sign-in.
                             305, 307, 326, 399, 362, 359, 323, 322, 335, 387, 388, 394, 325, 306,
                             // Companions: the spirits; the pets, their two battle cards and their skins.
                             229, 204, 206, 207, 381,
                             // Martial arts: the realm; the martial-arts page and its collection tab; the compound
                             // window with its pill tab, and the formations.
                             203, 4, 321, 205, 212, 402,
                             // The ShenJi.
                             245,
                             // Social: head frames and chat frames, titles, photo heads, mail and the store review.
                             356, 395, 701, 309, 391,
                             // The theme shop.
                             385,
                             // The magic treasures.
                             393,
                             // Welfare: the seven-day carnival, the super month card and the diamond DIY gift.
                             334, 368, 337,
                             // The collection events: achievements, the social tasks and the gathering of heroes.
                             312, 386, 398,
                             // Festival: the festival charge activities and the fireworks lottery.
                             336, 320,
                             // The season pass.
                             313,
                             // The choose-your-pool lottery.
                             364,
                             // The three-day event.
                             403,
                             // The board events: the spring festival and the two editions of snatch treasure.
                             339, 327, 328,
                             // Welfare: the personal DIY gift and the rice-full board.
                             331, 367,
                             // The dice board; the hero cards and their draws.
                             396, 109, 110,
                             // The PvE modes: the endless waves and the world boss; the team-boss chapters.
                             102, 103, 113,
                             // The rotating levels, the hero road and the secret realm.
                             115, 227, 112,
                             // The wheel events: the lucky wheels, the money tree, the vault and the treasure hunt.
                             52, 324, 338, 341,
                             // The PvE modes: the custom boss and the five-element cellar.
                             333, 343,
                             // The martial-hall ladder.
                             104,
                             // The mystical grotto.
                             114,
                             // The god tree.
                             116,
                             // The immortal celebration.
                             342,
                             // Welfare: the VIP service, the official account and the official welfare.
                             316, 389, 390,
                             // Group buying.
                             377,
                             // The elite chapters, the road played in a team.
                             302});

constexpr uint32_t kSecondsPerDay = 24 * 60 * 60;
constexpr int32_t kErrNotOpen = static_cast<int32_t>(ResDef::TextDefine::ID_TIPS_NOT_OPEN);

// The role's day of play: the day it was created is its first.
int64_t RoleDay(const StoredRole& role, uint32_t now) {
  return now <= role.createTime ? 1 : (now - role.createTime) / kSecondsPerDay + 1;
}

bool Reached(const StoredRole& role, const ResDef::FuncOpenConfig& row, uint32_t now) {
  if (role.level < row.OpenLevel || RoleDay(role, now) < row.CreateRoleDays) return false;
  if (row.PassLevelID <= 0) return true;
  auto won = role.stageWins.find(static_cast<uint32_t>(row.PassLevelID));
  return won != role.stageWins.end() && won->second > 0;
}

bool IsBuilt(uint32_t funcId) {
  return std::find(kBuiltFunctions.begin(), kBuiltFunctions.end(), funcId) != kBuiltFunctions.end();
}

// The role of the connection, when one has logged in.
std::optional<StoredRole> RoleOf(const GameContext& context) {
  if (context.connection.roleId == 0) return std::nullopt;
  return context.accounts.RoleOf(context.connection.uin, context.connection.worldId);
}

// Registers, in place of the request's handler, one that refuses it while the function is closed.
template <class Res>
void Guard(GameService& service, uint16_t requestCmd, FuncType func) {
  GameHandler handler = service.HandlerOf(requestCmd);
  if (!handler) return;
  service.Handle(requestCmd, [handler, func](GameContext& context) {
    auto role = RoleOf(context);
    if (role && !IsFeatureOpen(*role, static_cast<uint32_t>(func), Now())) {
      Res res{};
      res.Result.Ret = kErrNotOpen;
      return context.Reply(std::move(res));
    }
    handler(context);
  });
}

// The mount's requests, its skills and awakening, the wing's and the pills'.
void GuardMountWingPills(GameService& service) {
  using F = FuncType;
  Guard<net::CSHorseLevelUpRes>(service, net::CSHorseLevelUpReq::kCmd, F::FUNC_TYPE_HORSE);
  Guard<net::CSHorseStageUpRes>(service, net::CSHorseStageUpReq::kCmd, F::FUNC_TYPE_HORSE);
  Guard<net::CSHorseRideOnRes>(service, net::CSHorseRideOnReq::kCmd, F::FUNC_TYPE_HORSE);
  Guard<net::CSHorseRideOffRes>(service, net::CSHorseRideOffReq::kCmd, F::FUNC_TYPE_HORSE);
  Guard<net::CSHorseAwakeLevelUpRes>(service, net::CSHorseAwakeLevelUpReq::kCmd, F::FUNC_TYPE_HORSE_AWAKE);
  Guard<net::CSHorseSkillActiveRes>(service, net::CSHorseSkillActiveReq::kCmd, F::FUNC_TYPE_HORSESKILL);
  Guard<net::CSHorseSkillUpgradeRes>(service, net::CSHorseSkillUpgradeReq::kCmd, F::FUNC_TYPE_HORSESKILL);
  Guard<net::CSHorseSkillUnloadRes>(service, net::CSHorseSkillUnloadReq::kCmd, F::FUNC_TYPE_HORSESKILL);
  Guard<net::CSWingLevelUpRes>(service, net::CSWingLevelUpReq::kCmd, F::FUNC_TYPE_WING);
  Guard<net::CSWingStageUpRes>(service, net::CSWingStageUpReq::kCmd, F::FUNC_TYPE_WING);
  Guard<net::CSWingEquipRes>(service, net::CSWingEquipReq::kCmd, F::FUNC_TYPE_WING);
  Guard<net::CSWingEquipUnloadRes>(service, net::CSWingEquipUnloadReq::kCmd, F::FUNC_TYPE_WING);
  Guard<net::CSWingAwakeLevelUpRes>(service, net::CSWingAwakeLevelUpReq::kCmd, F::FUNC_TYPE_WING_AWAKE);
  Guard<net::CSDanYaoUseItemRes>(service, net::CSDanYaoUseItemReq::kCmd, F::FUNC_TYPE_DANYAO);
  Guard<net::CSDanYaoUseAllRes>(service, net::CSDanYaoUseAllReq::kCmd, F::FUNC_TYPE_DANYAO);
}

// Head frames and chat frames, titles and photo heads.
void GuardHeads(GameService& service) {
  using F = FuncType;
  Guard<net::CSSetHeadFrameRes>(service, net::CSSetHeadFrameReq::kCmd, F::FUNC_TYPE_HEAD_CHAT_BOX);
  Guard<net::CSUnlockHeadFrameRes>(service, net::CSUnlockHeadFrameReq::kCmd, F::FUNC_TYPE_HEAD_CHAT_BOX);
  Guard<net::CSSetChatFrameRes>(service, net::CSSetChatFrameReq::kCmd, F::FUNC_TYPE_HEAD_CHAT_BOX);
  Guard<net::CSUnlockChatFrameRes>(service, net::CSUnlockChatFrameReq::kCmd, F::FUNC_TYPE_HEAD_CHAT_BOX);
  Guard<net::CSTitleUnlockRes>(service, net::CSTitleUnlockReq::kCmd, F::FUNC_TYPE_TITLE);
  Guard<net::CSTitleWearRes>(service, net::CSTitleWearReq::kCmd, F::FUNC_TYPE_TITLE);
  Guard<net::CSTitleUnwearRes>(service, net::CSTitleUnwearReq::kCmd, F::FUNC_TYPE_TITLE);
  Guard<net::CSUploadPhotoRes>(service, net::CSUploadPhotoReq::kCmd, F::FUNC_TYPE_CUSTOM_HEAD);
}

void GuardSpirits(GameService& service) {
  constexpr FuncType kSpirit = FuncType::FUNC_TYPE_SPIRIT;
  Guard<net::CSActivateSpiritRes>(service, net::CSActivateSpiritReq::kCmd, kSpirit);
  Guard<net::CSWearSpiritRes>(service, net::CSWearSpiritReq::kCmd, kSpirit);
  Guard<net::CSUnWearSpiritRes>(service, net::CSUnWearSpiritReq::kCmd, kSpirit);
  Guard<net::CSSpiritUpLvRes>(service, net::CSSpiritUpLvReq::kCmd, kSpirit);
  Guard<net::CSSpiritUpStarRes>(service, net::CSSpiritUpStarReq::kCmd, kSpirit);
  Guard<net::CSSpiritEquipSkillRes>(service, net::CSSpiritEquipSkillReq::kCmd, kSpirit);
  Guard<net::CSSpiritUnEquipSkillRes>(service, net::CSSpiritUnEquipSkillReq::kCmd, kSpirit);
  Guard<net::CSSpiritSkillUpLvRes>(service, net::CSSpiritSkillUpLvReq::kCmd, kSpirit);
  Guard<net::CSSpiritUnlockSkillSlotRes>(service, net::CSSpiritUnlockSkillSlotReq::kCmd, kSpirit);
  Guard<net::CSSpiritAddFormatRes>(service, net::CSSpiritAddFormatReq::kCmd, kSpirit);
}

void GuardPets(GameService& service) {
  constexpr FuncType kPet = FuncType::FUNC_TYPE_PET;
  constexpr FuncType kSkin = FuncType::FUNC_TYPE_PET_HUANHUA;
  Guard<net::CSPetActiveRes>(service, net::CSPetActiveReq::kCmd, kPet);
  Guard<net::CSPetUpgradeRes>(service, net::CSPetUpgradeReq::kCmd, kPet);
  Guard<net::CSPetUpQualityRes>(service, net::CSPetUpQualityReq::kCmd, kPet);
  Guard<net::CSPetResetLevelRes>(service, net::CSPetResetLevelReq::kCmd, kPet);
  Guard<net::CSPetBattleRes>(service, net::CSPetBattleReq::kCmd, kPet);
  Guard<net::CSPetHuanHuaRes>(service, net::CSPetHuanHuaReq::kCmd, kSkin);
  Guard<net::CSPetWearHuanHuaRes>(service, net::CSPetWearHuanHuaReq::kCmd, kSkin);
  Guard<net::CSPetHuanHuaUpStarRes>(service, net::CSPetHuanHuaUpStarReq::kCmd, kSkin);
}

}  // namespace

std::vector<uint32_t> OpenFeatures(const StoredRole& role, uint32_t now) {
  std::vector<uint32_t> open;
  for (uint32_t id : kBuiltFunctions) {
    if (IsFeatureOpen(role, id, now)) open.push_back(id);
  }
  return open;
}

bool IsFeatureOpen(const StoredRole& role, uint32_t funcId, uint32_t now) {
  if (!IsBuilt(funcId)) return false;
  const auto* row =
      FindRow<ResDef::FuncOpenConfig>([funcId](const auto& r) { return static_cast<uint32_t>(r.FuncID) == funcId; });
  return row == nullptr || Reached(role, *row, now);
}

// A mailbox that opens with mails in it tells the client, which asked for its list while the box was shut and
// heard of none.
void PushOpenedFeatures(GameContext& context, const std::vector<uint32_t>& before, const StoredRole& role) {
  net::CSGuideFuncOpenedRes push;
  for (uint32_t id : OpenFeatures(role, Now())) {
    if (std::find(before.begin(), before.end(), id) == before.end()) push.FuncOpenedList.push_back(id);
  }
  if (push.FuncOpenedList.empty()) return;
  const bool mailOpened = std::ranges::find(push.FuncOpenedList, static_cast<uint32_t>(FuncType::FUNC_TYPE_MAIL)) !=
                          push.FuncOpenedList.end();
  context.Push(std::move(push));
  if (mailOpened && !role.social.mails.empty()) {
    context.Push(net::CSMailQueryNewNumRes{.NewMailNum = static_cast<int32_t>(role.social.mails.size())});
  }
}

// Mail and the store review.
void GuardSocial(GameService& service) {
  using F = FuncType;
  Guard<net::CSMailQueryDetailRes>(service, net::CSMailQueryDetailReq::kCmd, F::FUNC_TYPE_MAIL);
  Guard<net::CSMailGetAttachRes>(service, net::CSMailGetAttachReq::kCmd, F::FUNC_TYPE_MAIL);
  Guard<net::CSStoreCommentGuideCommentedRes>(service, net::CSStoreCommentGuideCommentedReq::kCmd,
                                              F::FUNC_TYPE_STORE_COMMENT_GUIDE);
  Guard<net::CSStoreCommentGuideGetAwardRes>(service, net::CSStoreCommentGuideGetAwardReq::kCmd,
                                             F::FUNC_TYPE_STORE_COMMENT_GUIDE);
}

void GuardCelebration(GameService& service) {
  constexpr auto kFunc = FuncType::FUNC_TYPE_IMMORTAL_CELEBRATION;
  Guard<net::CSXianJieActSignAwardRes>(service, net::CSXianJieActSignAwardReq::kCmd, kFunc);
  Guard<net::CSXianJieActTaskAwardRes>(service, net::CSXianJieActTaskAwardReq::kCmd, kFunc);
  Guard<net::CSXianJieActArcheryRes>(service, net::CSXianJieActArcheryReq::kCmd, kFunc);
  Guard<net::CSXianJieActArcheryAwardRes>(service, net::CSXianJieActArcheryAwardReq::kCmd, kFunc);
  Guard<net::CSXianJieActGiftAwardRes>(service, net::CSXianJieActGiftAwardReq::kCmd, kFunc);
  Guard<net::CSXianJieActGiftAwardPreRes>(service, net::CSXianJieActGiftAwardPreReq::kCmd, kFunc);
}

void GuardClosedFeatures(GameService& service) {
  Guard<net::CSGetPlayerRankRes>(service, net::CSGetPlayerRankReq::kCmd, FuncType::FUNC_TYPE_RANK);
  Guard<net::CSDrawHangTourBootyRes>(service, net::CSDrawHangTourBootyReq::kCmd, FuncType::FUNC_TYPE_YOULI);
  Guard<net::CSDrawQuickTourBootyRes>(service, net::CSDrawQuickTourBootyReq::kCmd, FuncType::FUNC_TYPE_YOULI);
  Guard<net::CSRecvNewGuideTaskAwardRes>(service, net::CSRecvNewGuideTaskAwardReq::kCmd,
                                         FuncType::FUNC_TYPE_NEW_GUIDE_TASK);
  Guard<net::CSSwapSkillGroupRes>(service, net::CSSwapSkillGroupReq::kCmd, FuncType::FUNC_TYPE_PET_SKILLMAP);
  Guard<net::CSSkillGroupActiveRes>(service, net::CSSkillGroupActiveReq::kCmd, FuncType::FUNC_TYPE_PET_SKILLMAP);
  Guard<net::CSEquipDecomposeRes>(service, net::CSEquipDecomposeReq::kCmd, FuncType::FUNC_TYPE_EQUIP_DECOMPOSE);
  Guard<net::CSThemeExchangeRes>(service, net::CSThemeExchangeReq::kCmd, FuncType::FUNC_TYPE_THEME_EXCHANGE_MALL);
  Guard<net::CSXianJunActTurnRes>(service, net::CSXianJunActTurnReq::kCmd, FuncType::FUNC_TYPE_XIANJUNBAOKU);
  Guard<net::CSGetXianJunActBoxAwardRes>(service, net::CSGetXianJunActBoxAwardReq::kCmd,
                                         FuncType::FUNC_TYPE_XIANJUNBAOKU);
  Guard<net::CSZhaoCaiActInputRes>(service, net::CSZhaoCaiActInputReq::kCmd, FuncType::FUNC_TYPE_ZHAOCAIMAO);
  Guard<net::CSTurntableTurnRes>(service, net::CSTurntableTurnReq::kCmd, FuncType::FUNC_TYPE_WHEEL);
  Guard<net::CSGetTurnTableBoxAwardRes>(service, net::CSGetTurnTableBoxAwardReq::kCmd, FuncType::FUNC_TYPE_WHEEL);
  Guard<net::CSXiaKeXingAwardRes>(service, net::CSXiaKeXingAwardReq::kCmd, FuncType::FUNC_TYPE_XIA_KE_XING);
  Guard<net::CSXianDaoBuyChallengeCntRes>(service, net::CSXianDaoBuyChallengeCntReq::kCmd, FuncType::FUNC_TYPE_XIANDAO);
  Guard<net::CSSetXiaKeStateRes>(service, net::CSSetXiaKeStateReq::kCmd, FuncType::FUNC_TYPE_XIAKE_VALUE);
  GuardMountWingPills(service);
  Guard<net::CSUpFashionYuanfenLevelRes>(service, net::CSUpFashionYuanfenLevelReq::kCmd,
                                         FuncType::FUNC_TYPE_FASHION_YUANFEN);
  Guard<net::CSActivateBianShenRes>(service, net::CSActivateBianShenReq::kCmd, FuncType::FUNC_TYPE_BIANSHEN);
  Guard<net::CSWearBianShenRes>(service, net::CSWearBianShenReq::kCmd, FuncType::FUNC_TYPE_BIANSHEN);
  Guard<net::CSUnWearBianShenRes>(service, net::CSUnWearBianShenReq::kCmd, FuncType::FUNC_TYPE_BIANSHEN);
  Guard<net::CSBianShenUpLvRes>(service, net::CSBianShenUpLvReq::kCmd, FuncType::FUNC_TYPE_BIANSHEN);
  Guard<net::CSBianShenSkillUpLvRes>(service, net::CSBianShenSkillUpLvReq::kCmd, FuncType::FUNC_TYPE_BIANSHEN);
  Guard<net::CSBianShenUpStarLvRes>(service, net::CSBianShenUpStarLvReq::kCmd, FuncType::FUNC_TYPE_BIANSHEN);
  Guard<net::CSJingMaiLvUpRes>(service, net::CSJingMaiLvUpReq::kCmd, FuncType::FUNC_TYPE_JING_MAI);
  Guard<net::CSJingMaiExtraLvUpRes>(service, net::CSJingMaiExtraLvUpReq::kCmd, FuncType::FUNC_TYPE_JING_MAI);
  Guard<net::CSFriendApplyRes>(service, net::CSFriendApplyReq::kCmd, FuncType::FUNC_TYPE_FIREND);
  Guard<net::CSFriendSendTiLiRes>(service, net::CSFriendSendTiLiReq::kCmd, FuncType::FUNC_TYPE_FIREND);
  Guard<net::CSFriendGetTiLiRes>(service, net::CSFriendGetTiLiReq::kCmd, FuncType::FUNC_TYPE_FIREND);
  GuardSpirits(service);
  GuardPets(service);
  GuardHeads(service);
  GuardSocial(service);
  GuardCelebration(service);
}

void AddFeatureHandlers(GameService& service) {
  service.Handle(net::CSGuideFuncOpenedReq::kCmd, [](GameContext& context) {
    net::CSGuideFuncOpenedRes res;
    if (auto role = RoleOf(context)) res.FuncOpenedList = OpenFeatures(*role, Now());
    context.Reply(std::move(res));
  });
}

}  // namespace devserver
