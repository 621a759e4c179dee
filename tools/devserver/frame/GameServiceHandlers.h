#pragma once

// The request handlers of each feature, which the game service adds at its start (`GameService::AddHandlers`), in
// the order it adds them: one function a feature, defined in the feature's file. Only the service includes this, so
// that a feature added takes a line here and nothing that the handlers include changes. A feature whose other
// features call into it declares those functions in GameService.h, or in a header of its own with its handlers.

#include "devserver/frame/GameService.h"

namespace devserver {

void AddLoginHandlers(GameService& service);
void AddHeartbeatHandlers(GameService& service);
void AddRoleSettingHandlers(GameService& service);
void AddFeatureHandlers(GameService& service);
void AddLevelHandlers(GameService& service);
void AddTeamHandlers(GameService& service);
void AddRankHandlers(GameService& service);
void AddHomeHandlers(GameService& service);
void AddCostumeHandlers(GameService& service);
void AddMartialArtHandlers(GameService& service);
void AddPvpHandlers(GameService& service);
void AddReliveHandlers(GameService& service);
// The skill catalogue.
void AddSkillMapHandlers(GameService& service);
// The beginner tasks, the tour and the open activities.
void AddGuideTourHandlers(GameService& service);
void AddChapterHandlers(GameService& service);
// Developer command lines and test battles.
void AddGmHandlers(GameService& service);
void AddEquipHandlers(GameService& service);
void AddForgeHandlers(GameService& service);
void AddSummonHandlers(GameService& service);
void AddTransformHandlers(GameService& service);
void AddTianFuHandlers(GameService& service);
void AddTianGongHandlers(GameService& service);
void AddWenZhangHandlers(GameService& service);
void AddWuXingLingHandlers(GameService& service);
void AddJingMaiHandlers(GameService& service);
// Friends among the sample players: the lists, applications, the black list and the stamina gifts.
void AddFriendHandlers(GameService& service);
void AddChatHandlers(GameService& service);
void AddHeadHandlers(GameService& service);
void AddSpiritHandlers(GameService& service);
void AddTreasureHandlers(GameService& service);
// The boss event's shop in battle and the reward rows of a box.
void AddShopHandlers(GameService& service);
// Decomposing bag pieces and goods into currencies.
void AddDecomposeHandlers(GameService& service);
void AddSectHandlers(GameService& service);
// Welfare: the hub's activities, their claims, purchases and draws, and what a charge through the shop's pay route
// moves.
void AddWelfareHandlers(GameService& service);
void AddPetHandlers(GameService& service);
void AddRealmHandlers(GameService& service);
void AddFormationHandlers(GameService& service);
void AddShenJiHandlers(GameService& service);
void AddSocialHandlers(GameService& service);
void AddAchieveHandlers(GameService& service);
void AddEventsHandlers(GameService& service);
void AddLotteryHandlers(GameService& service);
void AddWheelLotteryHandlers(GameService& service);
void AddThreeDayHandlers(GameService& service);
void AddGreatAdventureHandlers(GameService& service);
void AddHeroCardHandlers(GameService& service);
void AddFestivalHandlers(GameService& service);
void AddLuckHandlers(GameService& service);
void AddXiaKeXingHandlers(GameService& service);
void AddSpringHandlers(GameService& service);
void AddTotemHandlers(GameService& service);
void AddSnatchHandlers(GameService& service);
void AddCelebrationHandlers(GameService& service);
void AddExpressionHandlers(GameService& service);

}  // namespace devserver
