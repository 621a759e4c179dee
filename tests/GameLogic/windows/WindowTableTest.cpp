// Every window class, opened with sample data the way the game opens it. A row fails on a missing node (the
// window's binding throws), a missing sprite (the template does not build) or a missing text id (a label reads
// "id:"), and saves its screenshot as build/screens/<row>.png. Each feature adds its rows here.

#include <gtest/gtest.h>

#include <filesystem>

#include <ctime>
#include <tuple>

#include <algorithm>
#include <functional>

#include "../FeatureTables.h"
#include "../battleresult/BattleResultSamples.h"
#include "../bianshen/FormSamples.h"
#include "../celebration/CelebrationSamples.h"
#include "../chapter/ChapterTables.h"
#include "../chat/ChatSamples.h"
#include "../collection/CollectionSamples.h"
#include "../compound/CompoundSamples.h"
#include "../costume/CostumeSamples.h"
#include "../elementmodes/ElementModeSamples.h"
#include "../endless/EndlessSamples.h"
#include "../formation/FormationSamples.h"
#include "../friend/FriendSamples.h"
#include "../godtree/GodTreeSamples.h"
#include "../greatadventure/GreatAdventureSamples.h"
#include "../grotto/GrottoSamples.h"
#include "../groupbuy/GroupBuySamples.h"
#include "../head/HeadSamples.h"
#include "../herocard/HeroCardSamples.h"
#include "../holiday/HolidaySamples.h"
#include "../horse/GrowthSamples.h"
#include "../lottery/LotterySamples.h"
#include "../lottery/ThreeDaySamples.h"
#include "../lottery/WheelLotterySamples.h"
#include "../luck/LuckSamples.h"
#include "../mail/MailSamples.h"
#include "../martialarts/WuXueSamples.h"
#include "../mijing/MiJingSamples.h"
#include "../pet/PetSamples.h"
#include "../player/PlayerTables.h"
#include "../pvpui/PvpSamples.h"
#include "../sect/SectSamples.h"
#include "../shenji/ShenJiSamples.h"
#include "../shop/ShopSamples.h"
#include "../skilloffer/SkillOfferSamples.h"
#include "../spirit/SpiritSamples.h"
#include "../spring/SpringSamples.h"
#include "../summon/SummonSamples.h"
#include "../teamboss/TeamBossSamples.h"
#include "../tianfu/TianFuSamples.h"
#include "../treasure/TreasureSamples.h"
#include "../welfare/WelfareCardSamples.h"
#include "../welfare/WelfareOfferSamples.h"
#include "../welfare/WelfareSamples.h"
#include "../worldboss/WorldBossSamples.h"
#include "../wuguan/WuGuanSamples.h"
#include "../xiakeroad/XiaKeRoadSamples.h"
#include "../xiakexing/XiaKeXingSamples.h"
#include "../xiandao/XianDaoSamples.h"
#include "../xianyuan/XianYuanSamples.h"
#include "BattleCore/actors/kinds/SkillDamageCache.h"
#include "BattleCore/levels/BattleLevelLogic.h"
#include "Engine/scene/World.h"
#include "Engine/template/TemplateLibrary.h"
#include "Engine/ui/Layout.h"
#include "Engine/ui/Text.h"
#include "GameLogic/bag/UseGoodsParam.h"
#include "GameLogic/battle/core/BattleSys.h"
#include "GameLogic/battle/editor/SkillEditorTouchCtrlUI.h"
#include "GameLogic/battle/level/BattleDisplayCfg.h"
#include "GameLogic/battle/pvp/PvpSys.h"
#include "GameLogic/battlestats/InjuryStatisticsUI.h"
#include "GameLogic/battleui/BattleMainSpecialUI.h"
#include "GameLogic/battleui/BattleMainUI.h"
#include "GameLogic/battleui/MysteriousLadyBossUI.h"
#include "GameLogic/battleui/WorldBossBattleMainUI.h"
#include "GameLogic/battleui/pages/BattleMiJingPage.h"
#include "GameLogic/bianshen/BianShenFightUI.h"
#include "GameLogic/bianshen/BianShenSkillDetailUI.h"
#include "GameLogic/bianshen/BianShenSkillUpLvUI.h"
#include "GameLogic/bianshen/BianShenUI.h"
#include "GameLogic/boot/BaseConfigInfo.h"
#include "GameLogic/boot/ReleaseUtil.h"
#include "GameLogic/chapter/SelectChapterUI.h"
#include "GameLogic/chat/ChatLinkUI.h"
#include "GameLogic/chat/ChatUI.h"
#include "GameLogic/commonui/ButtonTipTitleConfirmUI.h"
#include "GameLogic/commonui/CommonBuyNumUI.h"
#include "GameLogic/commonui/CommonChooseUI.h"
#include "GameLogic/commonui/CommonRuleUI.h"
#include "GameLogic/commonui/ConfirmUIGoldItem.h"
#include "GameLogic/commonui/LowEffectUI.h"
#include "GameLogic/commonui/MessageBoxUI.h"
#include "GameLogic/commonui/NotEnoughConfirmUI.h"
#include "GameLogic/commonui/TipUI.h"
#include "GameLogic/commonui/TopEffectUI.h"
#include "GameLogic/commonui/choose/ChooseBoxUI.h"
#include "GameLogic/commonui/choose/PropSelectUI.h"
#include "GameLogic/commonui/reward/GetBigPrizeUI.h"
#include "GameLogic/commonui/reward/GetRewardUI.h"
#include "GameLogic/community/CommunityDataMgr.h"
#include "GameLogic/community/CommunityUI.h"
#include "GameLogic/console/GMPanel.h"
#include "GameLogic/console/GMPickerUI.h"
#include "GameLogic/core/ClientSaveData.h"
#include "GameLogic/core/TimeUtil.h"
#include "GameLogic/costume/FashionActiveUI.h"
#include "GameLogic/costume/FashionItemTipsUI.h"
#include "GameLogic/costume/FashionStarNode.h"
#include "GameLogic/costume/FashionUI.h"
#include "GameLogic/costume/FashionUIController.h"
#include "GameLogic/costume/FashionYuanFenUI.h"
#include "GameLogic/costume/UpStarUI.h"
#include "GameLogic/elementteam/ElementTeamBattleInfoUI.h"
#include "GameLogic/elementteam/ElementTeamQuickSkillUI.h"
#include "GameLogic/endless/BattleResultEndlessUI.h"
#include "GameLogic/endless/EndlessAwardUI.h"
#include "GameLogic/endless/EndlessBuyCountUI.h"
#include "GameLogic/endless/EndlessMainUI.h"
#include "GameLogic/endless/EndlessRankInfoUI.h"
#include "GameLogic/endless/EndlessStartSkillUI.h"
#include "GameLogic/endless/EndlessSweepHintUI.h"
#include "GameLogic/equipment/EquipItem.h"
#include "GameLogic/equipment/EquipPropertyDetailUI.h"
#include "GameLogic/equipment/EquipPropertyTipsUI.h"
#include "GameLogic/equipment/EquipQualitySuitUI.h"
#include "GameLogic/equipment/decompose/EquipDecomposeTipUI.h"
#include "GameLogic/equipment/decompose/EquipDecomposeUI.h"
#include "GameLogic/events/IBattleUI.h"
#include "GameLogic/events/ICommUI.h"
#include "GameLogic/events/IConfirmUI.h"
#include "GameLogic/events/ICustomBossUI.h"
#include "GameLogic/events/IEquipUI.h"
#include "GameLogic/events/IFiveElementCellarUI.h"
#include "GameLogic/events/IFuncOpenUI.h"
#include "GameLogic/events/IGodTreeUI.h"
#include "GameLogic/events/IHorseUI.h"
#include "GameLogic/events/ILevelUpUI.h"
#include "GameLogic/events/ILoginUI.h"
#include "GameLogic/events/IMailUI.h"
#include "GameLogic/events/IMobileBindAwardUI.h"
#include "GameLogic/events/IOfficialWelfareUI.h"
#include "GameLogic/events/IPvpUI.h"
#include "GameLogic/events/IShopUI.h"
#include "GameLogic/events/IWelfareUI.h"
#include "GameLogic/events/IWingUI.h"
#include "GameLogic/events/IWuXueUI.h"
#include "GameLogic/events/IXDXDUI.h"
#include "GameLogic/events/IXiaKeRoadUI.h"
#include "GameLogic/events/IXiaKeXingUI.h"
#include "GameLogic/fireworks/FireworksChanceUI.h"
#include "GameLogic/fireworks/FireworksGetGoodsUI.h"
#include "GameLogic/fireworks/FireworksUI.h"
#include "GameLogic/fiveelementcellar/FiveElementBuyGiftUI.h"
#include "GameLogic/forge/CompoundItems.h"
#include "GameLogic/forge/EquipChooseStoneUI.h"
#include "GameLogic/forge/EquipForgeUI.h"
#include "GameLogic/forge/EquipWakeUpUI.h"
#include "GameLogic/forge/EquipXiLianUI.h"
#include "GameLogic/friend/AddFriendUI.h"
#include "GameLogic/friend/FriendUI.h"
#include "GameLogic/godtree/GodTreeDataMgr.h"
#include "GameLogic/greatadventure/GreatAdventureRoundUI.h"
#include "GameLogic/greatadventure/GreatAdventureUI.h"
#include "GameLogic/grotto/MysticalGrottoAwardUI.h"
#include "GameLogic/grotto/MysticalGrottoBuffTip.h"
#include "GameLogic/grotto/MysticalGrottoConfigMgr.h"
#include "GameLogic/grotto/MysticalGrottoGetSkillUI.h"
#include "GameLogic/grotto/MysticalGrottoGiftUI.h"
#include "GameLogic/grotto/MysticalGrottoPackUI.h"
#include "GameLogic/grotto/MysticalGrottoSkillUI.h"
#include "GameLogic/grotto/MysticalGrottoUI.h"
#include "GameLogic/groupbuy/WeChatGroupBuyUI.h"
#include "GameLogic/guide/BeginnerGuideDataMgr.h"
#include "GameLogic/guide/GuideTaskUI.h"
#include "GameLogic/head/HeadConfigMgr.h"
#include "GameLogic/head/HeadItemTips.h"
#include "GameLogic/head/HeadSettingUI.h"
#include "GameLogic/head/PlayerHeadItem.h"
#include "GameLogic/herocard/CardInfoTipUI.h"
#include "GameLogic/herocard/KaPaiPropertyDetailUI.h"
#include "GameLogic/herocard/QunYingAwardUI.h"
#include "GameLogic/herocard/QunYingLevelInfoUI.h"
#include "GameLogic/herocard/QunYingLuUI.h"
#include "GameLogic/holiday/HolidayActUI.h"
#include "GameLogic/home/activity/MainActivityPage.h"
#include "GameLogic/home/unlock/FuncOpenUI.h"
#include "GameLogic/home/unlock/LevelUpUI.h"
#include "GameLogic/home/unlock/UnlockNewChapterUI.h"
#include "GameLogic/horse/HorseSys.h"
#include "GameLogic/jingmai/JingMaiSys.h"
#include "GameLogic/jingmai/JingMaiUI.h"
#include "GameLogic/login/AgeTipsUI.h"
#include "GameLogic/login/InputRoleNameUI.h"
#include "GameLogic/login/LoadingUI.h"
#include "GameLogic/login/LoginSamples.h"
#include "GameLogic/login/MainLoginUI.h"
#include "GameLogic/login/ServerSelectorUI.h"
#include "GameLogic/login/Tip_NetDisconn.h"
#include "GameLogic/login/UserPrivacyUI.h"
#include "GameLogic/login/WaitOtherUI.h"
#include "GameLogic/login/WaitingUI.h"
#include "GameLogic/lottery/carnival/TribalCarnivalMainUI.h"
#include "GameLogic/lottery/carnival/TribalCarnivalSelectUI.h"
#include "GameLogic/lottery/carnival/TribalCarnivalSignRetroActiveUI.h"
#include "GameLogic/lottery/carnival/TribalCarnivalTaskUI.h"
#include "GameLogic/lottery/diy_treasury/DiyTreasuryInfoUIs.h"
#include "GameLogic/lottery/diy_treasury/DiyTreasurySelectUI.h"
#include "GameLogic/lottery/diy_treasury/DiyTreasuryUI.h"
#include "GameLogic/lottery/diy_treasury/TimeLuckDataMgr.h"
#include "GameLogic/lottery/theme_shop/ThemeShopDataMgr.h"
#include "GameLogic/lottery/theme_shop/ThemeShopMainUI.h"
#include "GameLogic/lottery/threeday/ThreeDayActChargePage.h"
#include "GameLogic/lottery/threeday/ThreeDayActExchangePage.h"
#include "GameLogic/lottery/threeday/ThreeDayActUI.h"
#include "GameLogic/lottery/threeday/ThreeDayDataMgr.h"
#include "GameLogic/lottery/yongpan/YongPanInfoUIs.h"
#include "GameLogic/lottery/yongpan/YongPanRounds.h"
#include "GameLogic/lottery/yongpan/YongPanUI.h"
#include "GameLogic/mail/MailContentUI.h"
#include "GameLogic/mail/MailDataMgr.h"
#include "GameLogic/mail/MailUI.h"
#include "GameLogic/martialarts/WuXueWindows.h"
#include "GameLogic/mijing/MiJingMainUI.h"
#include "GameLogic/mijing/MiJingTipsType.h"
#include "GameLogic/pet/ChongWuCatchResultUI.h"
#include "GameLogic/pet/ChongWuDevelopUI.h"
#include "GameLogic/pet/ChongWuInfoTipsUI.h"
#include "GameLogic/pet/ChongWuPage.h"
#include "GameLogic/pet/ResetChongWuLvUI.h"
#include "GameLogic/pet/SelectChongWuFightUI.h"
#include "GameLogic/player/CurrentPlayer.h"
#include "GameLogic/player/FuncOpenMgr.h"
#include "GameLogic/player/GoodsInfo.h"
#include "GameLogic/player/PlayerData.h"
#include "GameLogic/playerinfo/JiangHuSignUI.h"
#include "GameLogic/playerinfo/OtherPlayerData.h"
#include "GameLogic/playerinfo/PersonSettingUI.h"
#include "GameLogic/playerinfo/PlayerChooseLocalPhotoUI.h"
#include "GameLogic/playerinfo/PlayerDetailUI.h"
#include "GameLogic/plot/PlotUI.h"
#include "GameLogic/rank/PlayerRankDataMgr.h"
#include "GameLogic/rank/PlayerRankUI.h"
#include "GameLogic/realm/RefineSoulDataMgr.h"
#include "GameLogic/realm/RefineSoulThroughWidget.h"
#include "GameLogic/realm/RefineSoulUI.h"
#include "GameLogic/resources/ResourcesImp.h"
#include "GameLogic/rolemore/RoleMoreUI.h"
#include "GameLogic/sect/npc/MenPaiNpcGiftUI.h"
#include "GameLogic/sect/npc/MenPaiNpcTalkUI.h"
#include "GameLogic/sect/npc/MenPaiYourenlu.h"
#include "GameLogic/sect/windows/MenPaiDonateUI.h"
#include "GameLogic/sect/windows/MenPaiEncouterUI.h"
#include "GameLogic/sect/windows/MenPaiEnterTipsUI.h"
#include "GameLogic/sect/windows/MenPaiFengluUI.h"
#include "GameLogic/sect/windows/MenPaiGongFaUI.h"
#include "GameLogic/sect/windows/MenPaiTaskUI.h"
#include "GameLogic/sect/windows/MenPaiUpOfficeUI.h"
#include "GameLogic/sect/windows/MenPaiXiuLianUI.h"
#include "GameLogic/shenji/ShenJiActiveUI.h"
#include "GameLogic/shenji/ShenJiDataMgr.h"
#include "GameLogic/shenji/ShenJiItemTipsUI.h"
#include "GameLogic/shenji/ShenJiJiBanUI.h"
#include "GameLogic/shenji/ShenJiMainUI.h"
#include "GameLogic/shenji/ShenJiUpStarUI.h"
#include "GameLogic/shop/ShopConfigMgr.h"
#include "GameLogic/shop/ShopDataMgr.h"
#include "GameLogic/shop/ui/BuySTMAUI.h"
#include "GameLogic/shop/ui/ConsumptionRankUI.h"
#include "GameLogic/shop/ui/ExChangeGiftUI.h"
#include "GameLogic/shop/ui/MenPaiExchangeUI.h"
#include "GameLogic/shop/ui/QuickBuyUI.h"
#include "GameLogic/shop/ui/ShopBuyGoodsUI.h"
#include "GameLogic/shop/ui/ShopChanceUI.h"
#include "GameLogic/shop/ui/ShopOpenBoxUI.h"
#include "GameLogic/shop/ui/ShopUI.h"
#include "GameLogic/skillmap/SkillMapDataMgr.h"
#include "GameLogic/skillmap/SkillMapUI.h"
#include "GameLogic/skillmap/UnlockSkillUI.h"
#include "GameLogic/skilloffer/BattleTurnTableUI.h"
#include "GameLogic/skilloffer/NewLevelUpRandomSkillUI.h"
#include "GameLogic/skilloffer/RandomChestSkillUI.h"
#include "GameLogic/skilloffer/SkillTipUI.h"
#include "GameLogic/snatch/SnatchTreasureDataMgr.h"
#include "GameLogic/snatch/SnatchTreasureUI.h"
#include "GameLogic/snatch/TreasureSideUIs.h"
#include "GameLogic/spirit/SpiritAttrDetailUI.h"
#include "GameLogic/spirit/SpiritFormatChoseUI.h"
#include "GameLogic/spirit/SpiritSkillChooseUI.h"
#include "GameLogic/spirit/SpiritSkillUnlockUI.h"
#include "GameLogic/spirit/SpiritSkillUpLvUI.h"
#include "GameLogic/spirit/SpiritUI.h"
#include "GameLogic/spring/SpringActivityUI.h"
#include "GameLogic/spring/SpringActivityWishPageUI.h"
#include "GameLogic/storecomment/StoreCommentDataMgr.h"
#include "GameLogic/storecomment/StoreCommentUI.h"
#include "GameLogic/summon/SummonAttrDetailUI.h"
#include "GameLogic/summon/SummonFightUI.h"
#include "GameLogic/summon/SummonUI.h"
#include "GameLogic/summon/SummonUIBaseInfoPage.h"
#include "GameLogic/team/TeamInviteInfoUI.h"
#include "GameLogic/teamboss/ExperienceHellUI.h"
#include "GameLogic/teamboss/FirstPassLevelUI.h"
#include "GameLogic/teaminvite/InviteTeammateUI.h"
#include "GameLogic/tianfu/TianFuDataMgr.h"
#include "GameLogic/tianfu/TianFuSelectEquipUI.h"
#include "GameLogic/tianfu/TianFuTipsUI.h"
#include "GameLogic/tianfu/TianFuUI.h"
#include "GameLogic/tiangong/TianGongData.h"
#include "GameLogic/tiangong/TianGongUI.h"
#include "GameLogic/totem/PPTuTengSideUIs.h"
#include "GameLogic/totem/PPTuTengUI.h"
#include "GameLogic/tour/MainTourUI.h"
#include "GameLogic/tour/TourDataMgr.h"
#include "GameLogic/treasure/ui/FaBaoNewActiveUI.h"
#include "GameLogic/treasure/ui/FaBaoNewBattlePageUI.h"
#include "GameLogic/treasure/ui/FaBaoNewDevelopUI.h"
#include "GameLogic/treasure/ui/FaBaoNewGongMingSelectUI.h"
#include "GameLogic/treasure/ui/FaBaoNewMainPageUI.h"
#include "GameLogic/treasure/ui/FaBaoNewMainUI.h"
#include "GameLogic/treasure/ui/FaBaoNewSuiPianTipsUI.h"
#include "GameLogic/treasure/ui/FaBaoNewSuitPageUI.h"
#include "GameLogic/treasure/ui/FaBaoNewXunBaoPageUI.h"
#include "GameLogic/ui/LogUI.h"
#include "GameLogic/ui/UICommonCfg.h"
#include "GameLogic/ui/UITestSupport.h"
#include "GameLogic/wechatinvite/WechatInviteDataMgr.h"
#include "GameLogic/welfare/QuestionUI.h"
#include "GameLogic/welfare/WelfareDataMgr.h"
#include "GameLogic/welfare/WelfareUI.h"
#include "GameLogic/welfare/booty/TimeLimitBootyUI.h"
#include "GameLogic/welfare/carnival/SevenDayHappyUI.h"
#include "GameLogic/welfare/diy/DiamondDiyUI.h"
#include "GameLogic/welfare/diy/PersonalDiyUI.h"
#include "GameLogic/welfare/fullrice/FullRiceActUI.h"
#include "GameLogic/welfare/mobilebind/MobileBindAwardDataMgr.h"
#include "GameLogic/welfare/mobilebind/MobileBindAwardUI.h"
#include "GameLogic/welfare/monthcard/SuperMonthCardUI.h"
#include "GameLogic/welfare/offers/FirstChargeUI.h"
#include "GameLogic/welfare/offers/SecondChargeUI.h"
#include "GameLogic/welfare/offers/SpecialSaleGiftUI.h"
#include "GameLogic/welfare/offers/TargetGiftUI.h"
#include "GameLogic/welfare/official/OfficialWelfareDataMgr.h"
#include "GameLogic/welfare/official/OfficialWelfareUI.h"
#include "GameLogic/welfare/official/SVIPDataMgr.h"
#include "GameLogic/welfare/review/PingLunActUI.h"
#include "GameLogic/welfare/share/ShareActivityUI.h"
#include "GameLogic/welfare/signin/GoodSignUI.h"
#include "GameLogic/welfare/signin/SignInUI.h"
#include "GameLogic/welfare/vip/SuperVipUI.h"
#include "GameLogic/wenzhang/WenZhangDataMgr.h"
#include "GameLogic/wenzhang/WenZhangPages.h"
#include "GameLogic/wenzhang/WenZhangUI.h"
#include "GameLogic/wing/WingDataMgr.h"
#include "GameLogic/worldboss/WorldBossAwardUI.h"
#include "GameLogic/worldboss/WorldBossLearnSkillUI.h"
#include "GameLogic/worldboss/WorldBossMainUI.h"
#include "GameLogic/worldboss/WorldBossResultUI.h"
#include "GameLogic/wuguan/WuGuanDataMgr.h"
#include "GameLogic/wuguan/battle/WuGuanBattleResultUI.h"
#include "GameLogic/wuguan/battle/WuGuanBattleStartUI.h"
#include "GameLogic/wuguan/battle/WuGuanPauseUI.h"
#include "GameLogic/wuguan/ui/WuGuanBattleUnitUI.h"
#include "GameLogic/wuguan/ui/WuGuanBuyNumUI.h"
#include "GameLogic/wuguan/ui/WuGuanChallengeTipUI.h"
#include "GameLogic/wuguan/ui/WuGuanChallengeUI.h"
#include "GameLogic/wuguan/ui/WuGuanExchangeUI.h"
#include "GameLogic/wuguan/ui/WuGuanLineupUI.h"
#include "GameLogic/wuguan/ui/WuGuanMainUI.h"
#include "GameLogic/wuguan/ui/WuGuanRecordUI.h"
#include "GameLogic/wuguan/ui/WuGuanUnitInfoUI.h"
#include "GameLogic/wuxingling/WuXingLingData.h"
#include "GameLogic/wuxingling/WuXingLingUI.h"
#include "GameLogic/xiakexing/BuyXiaKeLingUI.h"
#include "GameLogic/xiakexing/XiaKeXingDataMgr.h"
#include "GameLogic/xiakexing/XiaKeXingMainUI.h"
#include "GameLogic/xiandao/XDXDBuySkillShopUI.h"
#include "GameLogic/xianyuan/XianYuanRecordUI.h"
#include "GameLogic/xianyuan/XianYuanUI.h"
#include "GameLogic/yybact/YYBActNetMgr.h"
#include "GameLogic/yybact/YYBActUI.h"
#include "GameProto/net/Account.h"
#include "GameProto/net/ActivityVipService.h"
#include "GameProto/net/Bag.h"
#include "GameProto/net/Common.h"
#include "GameProto/net/ElementTeam.h"
#include "GameProto/net/Shop.h"
#include "GameProto/net/Tour.h"
#include "GameProto/res/TextDefine.h"
// The collection events and the sweep.
#include "GameLogic/achieve/AchieveUI.h"
#include "GameLogic/bindaccount/BindAccountActUI.h"
#include "GameLogic/cavetreasure/DongFuXunBaoSubUI.h"
#include "GameLogic/cavetreasure/DongFuXunBaoUI.h"
#include "GameLogic/celebration/ImmortalCelebrationMainUI.h"
#include "GameLogic/celebration/SevenSignRetroActiveUI.h"
#include "GameLogic/fbact/FBActUI.h"
#include "GameLogic/gathering/QYSHMainUI.h"
#include "GameLogic/gathering/QYSHPicturePage.h"
#include "GameLogic/gathering/QYSHRechargeTipsUI.h"
#include "GameLogic/lottery/diamondreturn/XianYuHuiKuiUI.h"
#include "GameLogic/lottery/luckwheel/LuckWheelUI.h"
#include "GameLogic/lottery/moneytree/ZhaoCaiChanceUI.h"
#include "GameLogic/lottery/moneytree/ZhaoCaiUI.h"
#include "GameLogic/lottery/treasurehunt/MysticalTreasureMainUI.h"
#include "GameLogic/lottery/vault/XianJunBaoKuCumuPage.h"
#include "GameLogic/lottery/vault/XianJunBaoKuUI.h"
#include "GameLogic/saodang/SaoDangUI.h"
// The battle result, relive, pause, quit and stage windows.
#include "GameLogic/battleresult/BattleResultUI.h"
#include "GameLogic/battleresult/FightChangeUI.h"
#include "GameLogic/battleresult/LevelTransitionUI.h"
#include "GameLogic/battleresult/NextStageCountDownUI.h"
#include "GameLogic/battleresult/PauseUI.h"
#include "GameLogic/battleresult/QuitBattleMakeSureUI.h"
#include "GameLogic/battleresult/ReliveUI.h"
#include "GameLogic/battleresult/ReliveUIPvp.h"
#include "GameLogic/config/TextConfigMgr.h"
// The development server's answers for the sample roles.
#include "devserver/GameService.h"

namespace LumoGame {
namespace {

struct WindowRow {
  const char* screenshot;
  const char* window;
  std::function<void(UIManager&)> open;
  // Frames between opening and the screenshot: long enough for the window's opening fade, or for a timeline
  // to reach the state a player sees.
  int frames = 12;
};

ButtonTipTitleConfirmUIParam ThreeButtonConfirm() {
  ButtonTipTitleConfirmUIParam param;
  param.m_title = "Refresh tasks";
  param.m_content = "Spend <color=#1f7a5c>50 jade</color> to refresh the sect tasks now?";
  param.m_btnNum = 3;
  param.SetButtonInfo(0, "Later", "", {});
  param.SetButtonInfo(1, "Refresh", "icon_gem", {});
  param.m_arrBtnTip[1] = "x50";
  param.SetButtonInfo(2, "All", "icon_gem", {});
  param.m_arrBtnTip[2] = "x150";
  param.m_showOnceTag = "refresh-tasks";
  return param;
}

void OpenSpiritPage(UIManager& mgr, int32_t page) {
  testing::FillSpiritSkillSamples();
  mgr.ShowWindowAsync<SpiritUI>([page](SpiritUI* window) {
    if (window != nullptr) window->PageMgr()->SwichPage(page);
  });
}

void OpenPets(UIManager& mgr, ChongWuPageTapType tab) {
  testing::FillPetSamples();
  mgr.ShowWindowAsync<ChongWuPage>([tab](ChongWuPage* window) { window->Init(tab); });
}

void OpenPetDevelop(UIManager& mgr, uint32_t petId, DevelopTypePage page) {
  testing::FillPetSamples();
  mgr.ShowWindowAsync<ChongWuDevelopUI>([petId, page](ChongWuDevelopUI* window) {
    window->Init(petId);
    window->ShowPage(page);
  });
}

NotEnoughConfirmParam GoldPackConfirm() {
  NotEnoughConfirmParam param;
  param.m_title = "Not enough gold";
  param.m_content = "Buy a pouch of gold to finish the upgrade?";
  param.m_cost = 60;
  param.CreateExtraAction = [](NotEnoughConfirmUI& dialog, engine::Transform& extra) {
    if (auto* item = dialog.CreateWidgetByType<ConfirmUIGoldItem>(&extra)) {
      ResDef::ShopGoldConfig pack;
      pack.Name = "Pouch of gold";
      pack.ItemCount = 5000;
      pack.Icon = "icon_moneybag";
      item->UpdateUI(pack);
    }
  };
  return param;
}

CommonChooseParam PetChoice() {
  CommonChooseParam param;
  param.m_textName = "Quick release";
  param.m_textTip = "Release every unlocked pet of the ticked grades.";
  param.m_ChooseType = CommonChooseType::ChoosePet;
  param.m_notChooseTips = static_cast<int32_t>(ResDef::TextDefine::ID_LABEL_COMM_TIP);
  return param;
}

// A role a day old with two rename cards in its bag and no free rename left.
void SampleRole() {
  TimeUtil::SetServerTime(static_cast<uint64_t>(std::time(nullptr)), 0);
  PlayerData& player = CreateCurPlayerData();
  net::CSRoleData data;
  net::CSBagData bag;
  bag.IsAll = 1;
  bag.ItemData.push_back(lumo::test::Goods(1, 1003, 2));
  data.BagData = bag;
  ApplyRoleData(data, false);
  player.roleName = "Swift Crane";
  player.BodyType = 1;
  player.CreateTime = static_cast<uint32_t>(TimeUtil::GetServerSeconds()) - 86400 - 3 * 3600;
  ClientSaveData::Instance().SetRoleId(7001);  // home buttons keep records of their own per role
}

// The sample role as a fighter of the arena; its role id.
uint64_t SamplePvpRole() {
  SampleRole();
  CurPlayerData()->roleid = 8101;
  return 8101;
}

// The sample role with chapter 101 finished and the first stage of chapter 102 open.
void SampleRoleInChapter102() {
  test::LoadBuiltLevelTables();
  SampleRole();
  net::CSLevelData levels;
  net::CSUnLockChapterInfo first{.ChapterID = 101};
  for (int32_t id : {1011, 1012, 1013, 1031}) first.UnlockLevelList.push_back({.LevelID = id, .FinLevelCnt = 1});
  net::CSUnLockChapterInfo second{.ChapterID = 102};
  second.UnlockLevelList.push_back({.LevelID = 1021});
  levels.UnlockList = {first, second};
  CurPlayerData()->LevelData().InitData(levels);
}

// A level-3 role past the Bamboo road, as its login brings it home: its wallet, its power and the features the
// server has opened for it (the level page and the role page).
void SampleHomeRole() {
  SampleRoleInChapter102();
  PlayerData* player = CurPlayerData();
  player->SetLevel(3);
  player->Exp = 120;
  player->Stma = 18;
  player->Gold = 1250;
  player->SetDiamond(60);
  player->FightVal = 860;
  FuncOpenMgr::Instance().CheckOpenList(net::CSGuideFuncOpenedRes{.FuncOpenedList = {2, 3}});
}

net::CSBootyAwardList SampleAwards() {
  net::CSBootyAwardList list;
  for (auto [type, id, count] : {std::tuple{1, 3002, 1}, {1, 2001, 20}, {2, 0, 5000}, {1, 2002, 3}}) {
    net::CSBootyAwardItem award;
    award.AwardItemType = type;
    award.AwardItemID = id;
    award.AwardItemCnt = count;
    list.AwardItem.push_back(award);
  }
  return list;
}

// A stack of iron ore in the bag, for the batch windows.
UseGoodsParam SampleOreUse(UseGoodsType type, const char* title, const char* button) {
  SampleRole();
  net::CSItemData data{.ItemGID = 78, .ItemID = 2001, .StackCnt = 7, .ItemType = 1};
  net::CSRoleData role;
  role.BagData = net::CSBagData{.IsAll = 0, .ItemData = {lumo::test::Goods(78, 2001, 7)}};
  ApplyRoleData(role, false);
  data.Detail.Member = net::CSGoodsDetail{};
  auto info = std::make_shared<GoodsInfo>();
  info->UpdateData(data);
  UseGoodsParam param;
  param.m_UseGoodsType = type;
  param.m_textTitle = title;
  param.m_textBtnName = button;
  param.m_GoodsInfo = info;
  return param;
}

std::shared_ptr<GoodsInfo> SampleChests() {
  net::CSItemData data{.ItemGID = 77, .ItemID = 3101, .StackCnt = 3, .ItemType = 1};
  data.Detail.Member = net::CSGoodsDetail{};
  auto info = std::make_shared<GoodsInfo>();
  info->UpdateData(data);
  return info;
}

net::CSGetBootyCfgRes SampleChestRows() {
  net::CSGetBootyCfgRes res;
  for (auto [type, id, count, p0, quality] :
       {std::tuple{1, 2001, 20, 0, 2u}, {7, 5201, 1, 4, 4u}, {2, 0, 5000, 0, 2u}}) {
    res.BootyConfigList.push_back({.BootyID = 9101,
                                   .ItemType = type,
                                   .ItemID = id,
                                   .ItemCnt = count,
                                   .ItemParam = {p0, 0, 0},
                                   .BootyQuality = quality});
  }
  return res;
}

std::shared_ptr<const std::vector<PropSelectData>> SamplePackages() {
  auto list = std::make_shared<std::vector<PropSelectData>>();
  for (auto [booty, type, id, count] : {std::tuple{9102u, 1, 2002, 10}, {9103u, 3, 0, 300}, {9104u, 1, 3001, 5}}) {
    PropSelectData data;
    data.BootyID = booty;
    net::CSBootyAwardItem award;
    award.AwardItemType = type;
    award.AwardItemID = id;
    award.AwardItemCnt = count;
    data.BootyList.AwardItem.push_back(award);
    list->push_back(data);
  }
  return list;
}

// A panel of widgets that live inside other windows, shown with sample values.
class WidgetShelfUI : public UIWindow {
 public:
  static constexpr const char* kName = "WidgetShelfUI";
};

void OpenWidgetShelf(UIManager& mgr, std::function<void(WidgetShelfUI&)> fill) {
  static bool added = false;
  if (!added) {
    added = true;
    engine::tpl::TemplateLibrary::Default().AddText(R"(
template WidgetShelfUI +Canvas
  col at=center,0,0 w=640 h=420 pad=40,90,40,40 gap=24 +Image sprite=dialog_frame
    stack at=top,0,-10 w=320 h=64 +Image sprite=dialog_title
      m_textTitle "Costume stars" h2 center color=ink
    row gap=24 h=40
      m_textLabel0 "New" w=200 h=40
      m_goRow0 w=220 h=40
    row gap=24 h=40
      m_textLabel1 "Three stars" w=200 h=40
      m_goRow1 w=220 h=40
    row gap=24 h=40
      m_textLabel2 "Full" w=200 h=40
      m_goRow2 w=220 h=40
    row gap=24 h=40
      m_textLabel3 "Seven stars" w=200 h=40
      m_goRow3 w=220 h=40
)",
                                                    "WidgetShelf.ui");
  }
  mgr.ShowWindowAsync<WidgetShelfUI>([fill](WidgetShelfUI* shelf) { fill(*shelf); });
}

// A row of item cells, each in a slot of its own.
class ItemShelfUI : public UIWindow {
 public:
  static constexpr const char* kName = "ItemShelfUI";
};

// A role with a levelled bronze sword in its bag and a silver ring worn.
void SampleArmedRole() {
  SampleRole();
  net::CSBagData bag;
  bag.IsAll = 1;
  bag.ItemData.push_back(lumo::test::Equip(21, 5201, {.Level = 3, .Quality = 3, .Prefix = 2, .StarLv = 1}));
  bag.ItemData.push_back(lumo::test::Goods(22, 1003, 2));
  CurPlayerData()->UpdateBagItemData(bag);
  CurPlayerData()->FightVal = 1260;
  net::CSEquipData worn{.IsOpen = 1};
  worn.EquipList.push_back(lumo::test::Equip(31, 5201, {.Level = 1, .Quality = 1, .Prefix = 1}));
  worn.EquipList.push_back(lumo::test::Equip(32, 5301, {.Level = 0, .Quality = 1, .Prefix = 1}));
  CurPlayerData()->UpdataEquipData(worn);
}

// The attributes the development server gives the armed role for its two worn pieces.
void SampleArmedRoleAttributes() {
  SampleArmedRole();
  devserver::StoredRole role;
  role.equips.push_back({.gid = 31, .itemId = 5201, .level = 1, .quality = 1, .prefix = 1, .position = 1});
  role.equips.push_back({.gid = 32, .itemId = 5301, .level = 0, .quality = 1, .prefix = 1, .position = 2});
  net::CSRoleData data;
  data.BagData = net::CSBagData{};
  devserver::AddEquipment(data, role);
  CurPlayerData()->UpdateShowAttrData(*data.KvAttrData);
}

// The armed role with spare pieces and a decomposable stack in its bag.
void SampleDecomposeBag() {
  SampleArmedRole();
  UICommonCfg::Init();  // the rich-text icon prefix, which the session sets up in the game
  net::CSBagData bag;
  bag.ItemData.push_back(lumo::test::Equip(23, 5301, {.Quality = 1, .Prefix = 1}));
  bag.ItemData.push_back(lumo::test::Equip(24, 5401, {.Quality = 1, .Prefix = 1, .ReforgeUseQiHun = 60}));
  bag.ItemData.push_back(lumo::test::Equip(25, 5202, {.Level = 1, .Quality = 2, .Prefix = 1}));
  bag.ItemData.push_back(lumo::test::Goods(26, 2001, 5));
  CurPlayerData()->UpdateBagItemData(bag);
}

// The same role at level 52, as a player who decomposes is: the grade filter starts at grade 5 and weapon souls
// stop at that level's daily limit. Filters another test chose are forgotten.
void SampleDecomposingRole() {
  SampleDecomposeBag();
  CurPlayerData()->SetLevel(52);
  auto& flags = ClientSaveData::Instance().GetSaveData<CommFlagSaveData>();
  flags.Equip_DecomposePinJie = -1;
  flags.Equip_DecomposeQuality = -1;
}

void OpenItemShelf(UIManager& mgr, std::function<void(ItemShelfUI&)> fill) {
  static bool added = false;
  if (!added) {
    added = true;
    engine::tpl::TemplateLibrary::Default().AddText(R"(
template ItemShelfUI +Canvas
  col at=center,0,0 w=700 h=270 pad=30,90,30,40 gap=24 +Image sprite=dialog_frame
    stack at=top,0,-10 w=320 h=64 +Image sprite=dialog_title
      m_textTitle "Item cells" h2 center color=ink
    row gap=16 h=120 center
      m_goSlot0 w=120 h=120
      m_goSlot1 w=120 h=120
      m_goSlot2 w=120 h=120
      m_goSlot3 w=120 h=120
)",
                                                    "ItemShelf.ui");
  }
  mgr.ShowWindowAsync<ItemShelfUI>([fill](ItemShelfUI* shelf) { fill(*shelf); });
}

// The forge's gems, re-roll and stars: a ruby in the sword's first hole and one more in the bag, a re-rolled ring
// waiting for the player's choice, and six worn pieces of five stars or more for the first wake-up suit.
void SampleForgeRole() {
  SampleRole();
  net::CSBagData bag{.IsAll = 1};
  bag.ItemData.push_back(lumo::test::Goods(22, 4001, 1));
  bag.ItemData.push_back(lumo::test::Goods(23, 2001, 12));
  CurPlayerData()->UpdateBagItemData(bag);
  net::CSEquipDetail sword{.Level = 1, .Quality = 1, .Prefix = 1, .StarLv = 6};
  sword.EquipHoleStone = {{.HoleID = 1, .StoneID = 4001}};
  net::CSEquipDetail ring{.Level = 1, .Quality = 3, .Prefix = 1, .StarLv = 5};
  ring.ExtraAttrData.ExtraAttrList = {{.AttrID = 2, .AddType = 1, .AttrValue = 12},
                                      {.AttrID = 1, .AddType = 1, .AttrValue = 30}};
  net::CSExtraAttrData rerolled;
  rerolled.ExtraAttrList = {{.AttrID = 2, .AddType = 1, .AttrValue = 27}, {.AttrID = 1, .AddType = 1, .AttrValue = 8}};
  ring.XiLianTmpExtraAttrData = rerolled;
  net::CSEquipData worn{.IsOpen = 1};
  worn.EquipList.push_back(lumo::test::Equip(31, 5201, sword));
  worn.EquipList.push_back(lumo::test::Equip(32, 5301, ring));
  CurPlayerData()->UpdataEquipData(worn);
}

// Six worn pieces of one quality and star level, the sword of grade 3 the lowest.
void WearSixPieces(int32_t quality, uint32_t starLv) {
  net::CSEquipData worn{.IsOpen = 1};
  uint32_t gid = 41;
  for (uint32_t item : {5201u, 5301u, 5401u, 5501u, 5601u, 5701u}) {
    worn.EquipList.push_back(
        lumo::test::Equip(gid++, item, {.Level = 1, .Quality = quality, .Prefix = 1, .StarLv = starLv}));
  }
  CurPlayerData()->UpdataEquipData(worn);
}

// Compound cells: picked, locked, with a count, and marked as ready to compound.
void FillCompoundCells(ItemShelfUI& shelf) {
  const struct {
    uint32_t itemId, count;
    bool selected, sameStone, canCompound, empty;
  } samples[] = {{4001, 3, true, true, false, false},
                 {2001, 12, false, false, false, false},
                 {4001, 0, false, true, false, false},
                 {2001, 40, false, true, true, true}};
  int slot = 0;
  for (const auto& sample : samples) {
    engine::Transform* parent = &shelf.Require("m_goSlot" + std::to_string(slot)).GetTransform();
    auto* cell = shelf.CreateWidgetByType<CompoundBagEquipItem>(parent, true);
    auto info = std::make_shared<GoodsInfo>();
    info->UpdateData(lumo::test::Goods(static_cast<uint32_t>(60 + slot++), sample.itemId, sample.count));
    cell->Init(info, sample.selected, sample.sameStone, sample.canCompound, sample.empty, sample.count);
  }
}

void FillStarRows(WidgetShelfUI& shelf) {
  const struct {
    int32_t star, max;
  } samples[] = {{0, 5}, {3, 5}, {5, 5}, {7, 5}};
  int row = 0;
  for (const auto& sample : samples) {
    engine::Transform* slot = &shelf.Require("m_goRow" + std::to_string(row++)).GetTransform();
    auto* stars = shelf.CreateWidgetByType<FashionStarNode>(slot, true);
    UICommonCfg::SetFashionStar(sample.star, sample.max, *stars, 4);
  }
}

BootyBaseShowData ShelfItem(int32_t itemId, int32_t num, int32_t type, int32_t quality, const char* icon) {
  BootyBaseShowData data;
  data.ItemId = itemId;
  data.Num = num;
  data.type = type;
  data.Quality = quality;
  data.Icon = icon;
  return data;
}

void FillItemCells(ItemShelfUI& shelf) {
  const BootyBaseShowData samples[] = {ShelfItem(5201, 1, 2, 4, "icon_sword"),
                                       ShelfItem(2001, 12, 1, 2, "icon_mountain"),
                                       ShelfItem(4001, 250000, 1, 3, "icon_gem"), ShelfItem(5202, 1, 2, 5, "icon_fan")};
  int row = 0;
  for (const auto& sample : samples) {
    engine::Transform* slot = &shelf.Require("m_goSlot" + std::to_string(row++)).GetTransform();
    auto* cell = shelf.CreateWidgetByType<EquipItem>(slot, true);
    cell->RefreshData(sample, static_cast<uint32_t>(sample.Num), sample.type == 2 ? 12 : 0, {});
  }
}

// The level board as the server answers it: twelve players of a board that shows fifty, the role fourth.
net::CSGetPlayerRankRes SampleLevelBoard() {
  const char* names[] = {"Iron Willow", "Jade Sparrow", "Cloud Walker", "Swift Crane", "Silver Lotus", "Red Lantern",
                         "Pine Needle", "Autumn Reed",  "Stone Bell",   "Quiet Brook", "Amber Fox",    "Night Heron"};
  net::CSGetPlayerRankRes board{.RankTypeID = 101, .SelfData = {.Ranking = 4, .SpecParam = {39}}};
  uint32_t level = 48;
  for (const char* name : names) {
    board.RankList.push_back(
        {.BaseData = {.RoleID = level, .RoleName = name, .Level = level}, .SpecParam = {static_cast<int32_t>(level)}});
    level -= 3;
  }
  return board;
}

// The head widgets: a table head at level 12, the signed-in player's default head, a chat bubble and a title.
void FillHeads(ItemShelfUI& shelf) {
  auto slot = [&](int i) { return &shelf.Require("m_goSlot" + std::to_string(i)).GetTransform(); };
  // A chat bubble is 130 wide and a title 200: their slots widen to hold them.
  for (auto [i, width] : {std::pair{2, 130.0f}, std::pair{3, 200.0f}}) {
    auto& element = slot(i)->GetNode().GetOrAddComponent<engine::ui::LayoutElement>();
    element.SetPreferredWidth(width);
    element.SetMinWidth(width);
  }
  auto* head = shelf.CreateWidgetByType<PlayerHeadItem>(slot(0), true);
  if (const ResDef::HeadConfig* row = HeadConfigMgr::Instance().GetHeadCfg((2ull << 32) | 1)) head->SetValue(*row, 12);
  head->SetFrame(11);
  head->SetRedPoint(true);
  auto* self = shelf.CreateWidgetByType<PlayerHeadItem>(slot(1), true);
  self->SetValue(PlayerHeadInfo{.HeadID = (1001ull << 32) | 1, .HeadFrameiD = 2001});
  self->SetLV(30);
  static PlayerHeadItemParam bubble;
  bubble.m_headImgSelectPageType = HeadUIType::Chat_IconPage;
  bubble.m_id = 22;
  bubble.m_chatFrameConfig = HeadConfigMgr::Instance().GetChatFrameCfg(22);
  auto* chat = shelf.CreateWidgetByType<PlayerChatItem>(slot(2), true);
  chat->SetChatFrame(&bubble);
  chat->SetActiveLock(true);
  static PlayerHeadItemParam title;
  title.m_headImgSelectPageType = HeadUIType::Title_IconPage;
  title.m_id = 35;
  title.m_titleConfig = HeadConfigMgr::Instance().GetTitleFrameCfg(35);
  auto* titleItem = shelf.CreateWidgetByType<PlayerTitleItem>(slot(3), true);
  titleItem->SetTitleFrame(&title);
  titleItem->SetActiveLock(false);
  titleItem->SetRedPoint(false);
}

// Three learnt skills (the defence skill counts in the total but has no row), two move skills and a pet.
InjuryStatistics SampleInjuryStatistics() {
  std::vector<BattleCore::SkillDamageCache> caches;
  for (auto [id, damage] : {std::pair{901, 5400}, std::pair{902, 1800}, std::pair{903, 2800}}) {
    caches.emplace_back(id).SetRealTotalDamage(damage);
    caches.back().RealTotalDamageCnt = 0;
  }
  InjuryStatistics stats;
  InjuryStatistics::SumSkills(stats, {901, 902, 903}, caches, [](uint32_t) { return 1; });
  stats.jueJi = {{9101, 12600}, {9102, 4300}};
  stats.chongWu = {{91, 3100}};
  return stats;
}

// The beginner task "First steps", two of three stages cleared, with its two rewards.
void SampleGuideTask() {
  net::CSBootyAwardList awards{
      .AwardItem = {{.AwardItemType = 3, .AwardItemCnt = 80}, {.AwardItemType = 2, .AwardItemCnt = 800}}};
  BeginnerGuideDataMgr::Instance().UpdateNewGuideTaskCfg(
      {.TaskDataList = {{.TaskID = 9002,
                         .TaskName = "First steps",
                         .TaskDesc = "Clear three stages of the Bamboo road.",
                         .ProgressMax = 3,
                         .BootyAwardList = awards}}});
  BeginnerGuideDataMgr::Instance().UpdateNewGuideTaskData({.TaskID = 9002, .CurProgress = 2});
}

// A level-2 role's tour of 40 minutes on chapter 101 with gold and jade gathered.
void SampleTour() {
  CurPlayerData()->SetLevel(2);  // the idle yield by the hour comes from the role level's row
  net::CSUnLockChapterInfo chapter{.ChapterID = 101, .UnlockLevelList = {{.LevelID = 1011, .FinLevelCnt = 1}}};
  CurPlayerData()->LevelData().InitData({.UnlockList = {chapter}});
  net::CSBootyAwardList awards{
      .AwardItem = {{.AwardItemType = 2, .AwardItemCnt = 200}, {.AwardItemType = 3, .AwardItemCnt = 4}}};
  TourDataMgr::Instance().RefreshTourData(
      {.StartTime = static_cast<uint32_t>(TimeUtil::GetServerSeconds() - 2400), .HangTourBooty = awards});
}

void OpenFriends(UIManager& mgr, FriendUITabType tab) {
  testing::FillFriendSamples();
  mgr.ShowWindowAsync<FriendUI>([tab](FriendUI* window) { window->Init(tab); });
}

void OpenHorse(EnumHorseMainUITabType tab) {
  testing::FillGrowthSamples();
  GameEvent::Get<IHorseUI>()->ShowHorseMainUI(tab);
}

void OpenWing(EnumWingMainUITabType tab) {
  testing::FillGrowthSamples();
  GameEvent::Get<IWingUI>()->ShowWingMainUI(tab);
}

// The form window on one of its pages, over the sample forms.
void OpenForms(UIManager& mgr, int32_t page) {
  testing::FillFormSamples();
  mgr.ShowWindowAsync<BianShenUI>([page](BianShenUI* window) {
    if (window != nullptr) window->ShowPage(page);
  });
}

// The tips of an item that unlocks a look, as a reward icon opens them.
template <class Tips>
void OpenLookTips(UIManager& mgr, uint32_t itemId) {
  testing::FillCostumeSamples(false);
  auto goods = std::make_shared<GoodsInfo>();
  goods->UpdateData(itemId, 1, 1);
  mgr.ShowWindowAsync<Tips>([goods](Tips* window) { window->Init(goods, 1, true); });
}

// The up-star window bound to a costume of the samples, as its cell's star button opens it.
void OpenCostumeUpStar(UIManager& mgr, uint32_t fashionId, uint8_t star) {
  testing::FillCostumeSamples(false);
  CurPlayerData()->FashionData().UpdateFashionData(
      {.FashionList = {{.FashionID = static_cast<int32_t>(fashionId), .StarLevel = star}}});
  mgr.ShowWindowAsync<UpStarUI>([fashionId](UpStarUI* window) {
    UpStarDataHanlde handle;
    handle.GetDataFunc = [fashionId] { return FashionUIController::FashionUpStarParam(fashionId); };
    window->Init(handle);
  });
}

// A role of level 12 with the Thunder Palm worn at level 3, stage 1, the Frost Sword active and a link to take.
void OpenTianGong(UIManager& mgr, int32_t page) {
  PlayerData& player = CreateCurPlayerData();
  player.UpdateRoleBaseData({.Level = 12, .Gold = 5000}, false);
  player.UpdateBagItemData(
      net::CSBagData{.IsAll = 1, .ItemData = {lumo::test::Goods(1, 9510, 12), lumo::test::Goods(2, 9511, 3)}});
  player.TianGongData().UpdateTianGongData(
      {.IsTotal = 1,
       .TianGongList = {{.TianGongType = 1, .IsWear = 1, .Level = 3, .StarLv = 1}, {.TianGongType = 2, .Level = 1}},
       .LianXieList = {{.LianXieID = 1, .State = 1}, {.LianXieID = 2, .State = 0}},
       .FightVal = 420});
  mgr.ShowWindowAsync<TianGongUI>([page](TianGongUI* window) {
    if (window != nullptr) window->PageMgr()->SwichPage(page);
  });
}

// The four seals of a level-30 role: the Sky Seal at the top of stage 1 with one talent active; page 0 opens none.
void OpenSeals(UIManager& mgr, int32_t page) {
  PlayerData& player = CreateCurPlayerData();
  player.UpdateRoleBaseData({.Level = 30, .Gold = 50000}, false);
  player.UpdateBagItemData(net::CSBagData{
      .IsAll = 1,
      .ItemData = {lumo::test::Goods(1, 9601, 8), lumo::test::Goods(2, 9602, 3), lumo::test::Goods(3, 9603, 2)}});
  WenZhangDataMgr::Instance().UpdateWenZhangNotifyData(
      {.IsAll = 1,
       .SealList = {{.SealID = 1001, .Level = 10, .Stage = 1, .AwakeLevel = 1, .FightVal = 560, .TalentList = {100111}},
                    {.SealID = 1002, .Level = 3, .Stage = 1, .AwakeLevel = 1, .FightVal = 120},
                    {.SealID = 1003, .Level = 41, .Stage = 5, .AwakeLevel = 2, .FightVal = 2300},
                    {.SealID = 1004, .Level = 41, .Stage = 5, .AwakeLevel = 1, .FightVal = 2100}},
       .ResonanceList = {}});
  if (page == 0) return;
  mgr.ShowWindowAsync<WenZhangUI>([page](WenZhangUI* window) {
    if (window != nullptr) window->PageMgr()->SwichPage(page);
  });
}

// The five tokens of a level-20 role with stones and shards; page -1 opens nothing.
void OpenTokens(UIManager& mgr, int32_t page) {
  PlayerData& player = CreateCurPlayerData();
  player.UpdateRoleBaseData({.Level = 20, .Gold = 8000}, false);
  player.UpdateBagItemData(
      net::CSBagData{.IsAll = 1, .ItemData = {lumo::test::Goods(1, 9701, 12), lumo::test::Goods(2, 9702, 7)}});
  player.WuXingLingData().UpdateData({.IsAll = 1,
                                      .ResonanceLevel = 1,
                                      .FightVal = 960,
                                      .TokenList = {{.Type = 1, .Level = 6},
                                                    {.Type = 2, .Level = 5},
                                                    {.Type = 3, .Level = 5},
                                                    {.Type = 4, .Level = 9},
                                                    {.Type = 5, .Level = 5}}});
  if (page < 0) return;
  mgr.ShowWindowAsync<WuXingLingUI>([page](WuXingLingUI* window) {
    if (window != nullptr) window->PageMgr()->SwichPage(page);
  });
}

// A role with the first meridian complete at its first extra level and the second at level 2.
void OpenMeridians(UIManager& mgr, const std::string& window) {
  PlayerData& player = CreateCurPlayerData();
  player.UpdateRoleBaseData({.Level = 20, .Gold = 9000}, false);
  player.UpdateBagItemData(net::CSBagData{.IsAll = 1, .ItemData = {lumo::test::Goods(1, 9801, 2)}});
  JingMaiSys::Instance().HandJingMaiData({.Score = 150,
                                          .Total = 1,
                                          .JingMaiList = {{.JingMaiID = 1, .JingMaiLv = 5, .JingMaiExtraLv = 1},
                                                          {.JingMaiID = 2, .JingMaiLv = 2, .JingMaiExp = 40}}});
  JingMaiSys::Instance().HandNotifyMaiLuo({.MaiLuo = 80});
  if (window == "JingMaiUI") mgr.ShowWindowAsync<JingMaiUI>();
  if (window == "JingMaiRuleUI") mgr.ShowWindowAsync<JingMaiRuleUI>();
  if (window == "JingMaiTipsUI") {
    mgr.ShowWindowAsync<JingMaiTipsUI>([](JingMaiTipsUI* tips) {
      if (tips != nullptr) tips->Init(1);
    });
  }
}

// The hub over the welfare samples with the value bags of the shop's, on one tab.
void OpenHeroCards(UIManager& mgr, QunYingLuType page) {
  testing::FillHeroCardSamples();
  mgr.ShowWindowAsync<QunYingLuUI>([page](QunYingLuUI* window) { window->Init(page); });
}

void OpenDiceBoard(UIManager& mgr, GreatAdventurePageEnum tab) {
  testing::FillGreatAdventureSamples();
  mgr.ShowWindowAsync<GreatAdventureUI>([tab](GreatAdventureUI* window) { window->ChooseTabTypeItems(tab); });
}

void OpenCelebration(UIManager& mgr, ImmortalCelebrationTab tab) {
  testing::FillCelebrationSamples();
  mgr.ShowWindowAsync<ImmortalCelebrationMainUI>(
      [tab](ImmortalCelebrationMainUI* window) { window->PageMgr()->SwichPage(static_cast<int32_t>(tab)); });
}

void OpenCarnival(UIManager& mgr, TribalCarnivalTab tab) {
  testing::FillCarnivalSamples();
  mgr.ShowWindowAsync<TribalCarnivalMainUI>(
      [tab](TribalCarnivalMainUI* window) { window->PageMgr()->SwichPage(static_cast<int32_t>(tab)); });
}

// The official welfare's two pages open, with their pushed texts; the phone binding and the invite tasks.
void FillSocialSamples() {
  net::CSNotifyActivityOpenConfig list;
  for (int32_t type : {94, 95, 100}) {
    list.ActivityList.push_back(
        {.ActivityID = 9300 + type, .ActivityType = type, .OpenTime = 1, .EndTime = 4'000'000'000u});
  }
  ActivityDataMgr::Instance().OnActivityOpenConfig(list);
  SVIPDataMgr::Instance().UpdateSuperVIPData({.IsOpen = 1});
  SVIPDataMgr::Instance().UpdateSuperVIPConfig({.ServiceTitleIntroduction = "Your own service team",
                                                .ServiceIntroduction = "Answers day and night.",
                                                .ContactDescription = "Contact:",
                                                .ContactInformation = "lumo-vip-001",
                                                .FollowDescription = "Add the service with the contact below."});
  OfficialWelfareDataMgr::Instance().OnNotifyGongZhongHaoActCfg(
      {.EquityDesc = "Followers get a gift every festival.",
       .AttentionDesc = "Search for the account and follow it.",
       .QRcodeSrc = "welfare/official_code",
       .BootyList = {{{2, 0, 10000}, {3, 0, 50}}},
       .TitleDesc = "Follow our official account"});
  MobileBindAwardDataMgr::Instance().UpdateMobileBindCfg(
      {.Desc = "Bind a phone number and claim the reward once.", .Award = {{{2, 0, 20000}, {3, 0, 100}}}});
  MobileBindAwardDataMgr::Instance().UpdateMobileBindData({.BindTime = 1'800'000'000, .IsDraw = 0, .RedDot = 1});
  WechatInviteDataMgr::Instance().UpdateCfg(
      {.ParamCfgList = {{.ParamID = 2, .ParamValue = 1},
                        {.ParamID = 3, .ParamValue = 1},
                        {.ParamID = 4, .ParamValue = 1}},
       .DailyTaskCfgList = {{.ShareCount = 1, .BootyList = {{{2, 0, 5000}}}},
                            {.ShareCount = 3, .BootyList = {{{3, 0, 30}}}}},
       .InviteCfgList = {{.InviteCount = 1, .BootyList = {{{3, 0, 50}}}}},
       .FinChapterCfgList = {{.ReachNum = 1, .ChapterID = 2, .BootyList = {{{2, 0, 20000}}}}}});
  WechatInviteDataMgr::Instance().UpdateData({.IsAll = 1, .TodayShareCount = 1, .DailyTaskRewardList = {1}});
}

void OpenThreeDay(UIManager& mgr, ThreeDayActTab tab) {
  testing::FillThreeDaySamples();
  mgr.ShowWindowAsync<ThreeDayActUI>(
      [tab](ThreeDayActUI* window) { window->PageMgr()->SwichPage(static_cast<int32_t>(tab)); });
}

void OpenWelfare(UIManager& mgr, WelfareType tab) {
  testing::FillShopSamples();
  testing::FillWelfareSamples();
  testing::OpenWelfareActivities({2, 7, 8, 9, 10, 15, 18, 19, 53, 57, 58});
  ShopDataMgr::Instance().OnQueryGoodsInfoRes(
      net::CSQueryGoodsInfoRes{.GoodsList = {{.GoodsID = 31,
                                              .SortID = 1,
                                              .Name = "Super-value gift",
                                              .Price = 12,
                                              .DiscountRate = 60,
                                              .GoodType = 4,
                                              .HisLimitNum = 2,
                                              .BootyList = {.AwardItem = {{.AwardItemType = 2, .AwardItemCnt = 5000}}},
                                              .ShowPrice1 = "30"}}});
  WelfareDataMgr::Instance().HandChaoZhiGifts({.GoodIDList = {31}});
  mgr.ShowWindowAsync<WelfareUI>([tab](WelfareUI* window) {
    window->Init(WelfareType::Welfare_LimitTimeCharge);
    if (window->PageMgr() != nullptr) window->PageMgr()->SwichPage(static_cast<int32_t>(tab));
  });
}

// The festival window over the festival samples, on one tab, with the shop's goods for its charged gift.
void OpenHoliday(UIManager& mgr, HolidayActType tab) {
  testing::FillShopSamples();
  testing::FillHolidaySamples();
  ShopDataMgr::Instance().OnQueryGoodsInfoRes(
      net::CSQueryGoodsInfoRes{.GoodsList = {{.GoodsID = 32, .Name = "Jade bundle", .Price = 30, .GoodType = 4}}});
  mgr.ShowWindowAsync<HolidayActUI>([tab](HolidayActUI* window) { window->Init(tab); });
}

// The spring festival window over the spring samples, on one tab.
void OpenSpring(UIManager& mgr, SpringActivityPageType tab) {
  testing::FillSpringSamples();
  mgr.ShowWindowAsync<SpringActivityUI>([tab](SpringActivityUI* window) {
    if (window->PageMgr() != nullptr) window->PageMgr()->SwichPage(static_cast<int32_t>(tab));
  });
}

// Snatch treasure's main window in one of its editions; the samples' record reply opened the record window.
void OpenSnatch(UIManager& mgr, int32_t funcType) {
  testing::FillSnatchSamples();
  mgr.CloseWindow<TreasureRecordUI>();
  mgr.ShowWindowAsync<SnatchTreasureUI>([funcType](SnatchTreasureUI* window) { window->Init(funcType); });
}

// The treasure window on one of its tabs, and a treasure window opened with an argument, over the sample treasures.
void OpenTreasures(UIManager& mgr, FaBaoNewMainTab tab) {
  testing::FillTreasureSamples();
  mgr.ShowWindowAsync<FaBaoNewMainUI>([tab](FaBaoNewMainUI* window) {
    if (window != nullptr) window->ShowPage(tab);
  });
}

template <class T, class... A>
void OpenTreasureWindow(UIManager& mgr, A... args) {
  testing::FillTreasureSamples();
  mgr.ShowWindowAsync<T>([args...](T* window) {
    if (window != nullptr) window->Init(args...);
  });
}

void OpenShenJi(UIManager& mgr, ShenJiTabType tab) {
  testing::FillShenJiSamples();
  mgr.ShowWindowAsync<ShenJiMainUI>([tab](ShenJiMainUI* window) {
    if (window != nullptr) window->PageMgr()->SwichPage(static_cast<int32_t>(tab));
  });
}

void OpenSummons(UIManager& mgr, EnumSummonUITabType tab) {
  testing::FillSummonSamples();
  mgr.ShowWindowAsync<SummonUI>([tab](SummonUI* window) { window->Init(tab); });
}

template <class T>
void OpenSect(UIManager& mgr) {
  testing::FillSectSamples();
  mgr.ShowWindowAsync<T>();
}

void OpenHeadSetting(UIManager& mgr, HeadUIType tab) {
  testing::FillHeadSamples();
  mgr.ShowWindowAsync<HeadSettingUI>([tab](HeadSettingUI* window) {
    if (window != nullptr) window->Tabs()->SwichPage(static_cast<int32_t>(tab));
  });
}

// Another player in the detail window: a sect swordswoman with six worn pieces, a signature and a title.
void OpenPlayerDetail(UIManager& mgr) {
  SampleRole();
  testing::FillHeadSamples();
  net::CSPublicRoleData role;
  role.BaseData = {.RoleID = 900002,
                   .RoleNO = 20417,
                   .WorldID = 1,
                   .RoleName = "Jade Lotus",
                   .Head = 1001,
                   .BodyType = 2,
                   .Level = 24,
                   .FightVal = 18250,
                   .Sign = "Wind over the bamboo.",
                   .HeadSex = 2,
                   .HeadFrame = 11,
                   .TitleID = 35};
  uint32_t gid = 61;
  for (uint32_t item : {5201u, 5301u, 5401u, 5501u, 5601u, 5701u}) {
    role.EquipData.EquipList.push_back(lumo::test::Equip(gid++, item, {.Level = 3, .Quality = 3, .Prefix = 1}));
  }
  role.AttrData = {.MaxHP = 5200, .Damage = 420.7f};
  role.FaBaoData.FaBaoList.push_back({.FaBaoType = 9001, .IsWear = 1, .Level = 1});  // floats beside the model
  role.PetData.PetList = {{.PetID = 1, .Quality = 1, .Level = 30}, {.PetID = 2, .Quality = 2, .Level = 12}};
  auto other = std::make_shared<OtherPlayerData>();
  other->ProcessRoleData(role);
  mgr.ShowWindowAsync<PlayerDetailUI>([other](PlayerDetailUI* window) {
    if (window != nullptr) window->Init(other);
  });
}

void OpenChoosePhoto(UIManager& mgr) {
  const std::filesystem::path package =
      std::filesystem::canonical("/proc/self/exe").parent_path().parent_path() / "package";
  ReleaseUtil::SetStreamingAssetsDir(package.generic_string());
  StreamingAssets::SetPath(package.generic_string());
  mgr.ShowWindowAsync<PlayerChooseLocalPhotoUI>([](PlayerChooseLocalPhotoUI* window) {
    if (window != nullptr) window->OnSelect(1);
  });
}

// A role at the third stage of Qi Refining holding breakthrough items; `section` 1 shows the tribulation and 2
// its result lines, 3 the pill tab.
void OpenRealm(UIManager& mgr, uint32_t exp, int section) {
  PlayerData& player = CreateCurPlayerData();
  player.UpdateRoleBaseData({.Level = 20, .Gold = 9000}, false);
  player.roleName = "Lin";
  player.UpdateBagItemData(
      net::CSBagData{.IsAll = 1, .ItemData = {lumo::test::Goods(1, 13301, 10), lumo::test::Goods(2, 13302, 4)}});
  FuncOpenMgr::Instance().OnRoleLogout();
  FuncOpenMgr::Instance().CheckOpenList(net::CSGuideFuncOpenedRes{.FuncOpenedList = {203, 211}});
  RefineSoulDataMgr::Instance().UpdateRefineSoulData({.XiuWei = 350, .Exp = exp, .State = 3, .Level = 3});
  const auto tab = static_cast<RefineSuolPageTable>(section == 3 ? 1 : 0);
  mgr.ShowWindowAsync<RefineSoulUI>([tab, section](RefineSoulUI* window) {
    if (window == nullptr) return;
    window->Init(tab);
    if (section == 1 || section == 2) window->ShowDuJieUI();
    if (section == 1) window->Through()->OnClickAutoAddBtn();
    if (section == 2) window->ShowResultUI(false);
  });
}

// The season pass: ten levels, the role at level 3 with level 1's free award claimed.
void FillPassSamples(bool bought) {
  XiaKeXingDataMgr::Instance().NotifyXiaKeXingCfg(testing::PassLevels(10));
  XiaKeXingDataMgr::Instance().NotifyXiaKeXingData(
      testing::PassData(3, 40, bought, {{1, net::XiaKeXingAwardType::XIAKEXING_AWARD_NORMAL}}));
}

const std::vector<WindowRow>& Rows() {
  static const std::vector<WindowRow> rows = {
      {"commonui-confirm", "ButtonTipTitleConfirmUI",
       [](UIManager&) { GameEvent::Get<IConfirmUI>()->ShowTipTitleConfirmUI(ThreeButtonConfirm()); }},
      {"commonui-not-enough", "NotEnoughConfirmUI",
       [](UIManager&) { GameEvent::Get<IShopUI>()->ShowNotEnoughConfirmUI(GoldPackConfirm()); }},
      {"commonui-message-box", "MessageBoxUI",
       [](UIManager&) {
         MessageBox::Show("Maintenance", "The server restarts for maintenance in ten minutes.", "OK", "Later", {}, {});
       }},
      {"commonui-buy-count", "CommonBuyNumUI",
       [](UIManager&) {
         GameEvent::Get<ICommUI>()->ShowCommonBuyNumUI(ResDef::FuncType::FUNC_TYPE_XIANDAO, 5, 20,
                                                       ResDef::CurrencyType::CURRENCY_DIAMOND);
       }},
      {"commonui-choose", "CommonChooseUI",
       [](UIManager&) { GameEvent::Get<ICommUI>()->ShowCommonChooseUI(PetChoice()); }},
      {"commonui-rule", "CommonRuleUI",
       [](UIManager& mgr) { mgr.ShowWindowAsync<CommonRuleUI>([](CommonRuleUI* rule) { rule->InitWuGuanRule(); }); }},
      {"commonui-top-effect", "TopEffectUI", [](UIManager&) { TopEffectUIMgr::Instance().PlayUIEffect(105); }},
      {"commonui-low-effect", "LowEffectUI",
       [](UIManager&) { LowEffectUIMgr::Instance().PlayUIEffect(102, std::nullopt, 1, false, false, false); }},
      {"commonui-async-waiting-open", "AsyncWaitingUI",
       [](UIManager&) {
         GameEvent::Get<ICommUI>()->ShowAsyncWaitUITip("login", "Connecting to the server");
         engine::World::Current().Step(150);  // the spinner and its text show only after a wait
       }},
      {"commonui-change-name", "ChangeNameUI",
       [](UIManager&) {
         SampleRole();
         GameEvent::Get<ICommUI>()->ShowChangeNameUI();
       }},
      {"commonui-change-sex", "ChangeSexUI",
       [](UIManager&) {
         SampleRole();
         GameEvent::Get<ICommUI>()->ShowChangeSexUI();
       }},
      {"ui-log", "LogUI",
       [](UIManager&) {
         testing::UseDesktopPlatform();
         UIManager::ShowLogUI(LogUI::ErrorText("std::out_of_range: map::at", "tween update of SummonUI/m_goStar"));
       }},
      {"commonui-get-reward", "GetRewardUI",
       [](UIManager&) { GameEvent::Get<ICommUI>()->ShowGetRewardUI(SampleAwards(), false, false, AdType{}); }},
      {"commonui-get-reward-advance", "GetRewardUIYongPanJinJi",
       [](UIManager&) {
         GameEvent::Get<ICommUI>()->ShowGetRewardUIYongPanJinJi(SampleAwards(), false, false, AdType{});
       }},
      {"commonui-big-prize", "GetBigPrizeUI",
       [](UIManager&) { GameEvent::Get<ICommUI>()->ShowGetBigPrizeUI(SampleAwards().AwardItem[0]); }},
      {"commonui-choose-box", "ChooseBoxUI",
       [](UIManager& mgr) {
         mgr.ShowWindowAsync<ChooseBoxUI>([](ChooseBoxUI* window) {
           window->Init(SampleChests(), 9101);
           // Without a session the box's request is refused with a tip, which would cover the rows.
           UISys::Mgr().CloseWindow<TipUI>();
           GameEvent::Get<ICommUI>()->GetBootyCfgInfo(SampleChestRows());
         });
       }},
      {"commonui-prop-select", "PropSelectUI",
       [](UIManager& mgr) {
         mgr.ShowWindowAsync<PropSelectUI>(
             [](PropSelectUI* window) { window->InitUI(9103, SamplePackages(), std::make_shared<PropSelectParam>()); });
       }},
      {"commonui-tip", "TipUI", [](UIManager& mgr) { mgr.ShowTipMsg("Sect funds low: finish a task first"); }},
      {"login-main", "MainLoginUI",
       [](UIManager& mgr) {
         testing::UseDesktopPlatform();
         BaseConfigInfo::AppVer = "1.0.3";  // the package's program version, then the content's
         BaseConfigInfo::AbVersion = "12";
         testing::LoadSampleDirectory(15);
         mgr.ShowWindowAsync<MainLoginUI>([](MainLoginUI*) { GameEvent::Get<ILoginUI>()->OnLoadDirSuccess(); });
       }},
      {"login-notice", "MainLoginUI",
       [](UIManager& mgr) {
         testing::LoadSampleDirectory(15);
         mgr.ShowWindowAsync<MainLoginUI>(
             [](MainLoginUI*) { GameEvent::Get<ILoginUI>()->ShowNotifyUI(testing::SampleNotices()); });
       }},
      {"login-server-list", "ServerSelectorUI",
       [](UIManager& mgr) {
         testing::LoadSampleDirectory(15);
         mgr.ShowWindowAsync<ServerSelectorUI>();
       }},
      // The spinner shows once the wait has lasted a second.
      {"login-wait", "WaitingUI", [](UIManager&) { GameEvent::Get<ICommUI>()->ShowWaitUI(42); }, 75},
      {"login-age-tips", "AgeTipsUI", [](UIManager& mgr) { mgr.ShowWindowAsync<AgeTipsUI>(); }},
      {"login-privacy", "UserPrivacyUI",
       [](UIManager& mgr) {
         mgr.ShowWindowAsync<UserPrivacyUI>(
             [](UserPrivacyUI* privacy) { privacy->Init("User Agreement", "https://privacy.example/user"); });
       }},
      {"login-create-role", "InputRoleNameUI", [](UIManager& mgr) { mgr.ShowWindowAsync<InputRoleNameUI>(); }},
      {"login-loading", "LoadingUI",
       [](UIManager& mgr) {
         mgr.ShowWindowAsync<LoadingUI>([](LoadingUI* loading) {
           loading->Init({});
           GameEvent::Get<ICommUI>()->UpdateLoadingUIProgress(3, 5);
           GameEvent::Get<ICommUI>()->UpdateLoadingUITips("Gathering the sect's records...");
         });
       }},
      // The first page a second in, its line faded in.
      {"plot-opening", "PlotUI", [](UIManager& mgr) { mgr.ShowWindowAsync<PlotUI>(); }, 60},
      {"login-wait-other", "WaitOtherUI", [](UIManager& mgr) { mgr.ShowWindowAsync<WaitOtherUI>(); }},
      {"login-net-disconnect", "Tip_NetDisconn", [](UIManager& mgr) { mgr.ShowWindowAsync<Tip_NetDisconn>(); }},
      {"home-main", "GameMainUI",
       [](UIManager&) {
         SampleHomeRole();
         GameEvent::Get<ICommUI>()->ShowGameMainUI({});
       }},
      {"costume-star-rows", "WidgetShelfUI", [](UIManager& mgr) { OpenWidgetShelf(mgr, FillStarRows); }},
      {"equipment-item-cells", "ItemShelfUI", [](UIManager& mgr) { OpenItemShelf(mgr, FillItemCells); }},
      {"rank-level-board", "PlayerRankUI",
       [](UIManager& mgr) {
         SampleRole();
         CurPlayerData()->SetLevel(39);  // the board's fourth place, as its own row says
         mgr.ShowWindowAsync<PlayerRankUI>([](PlayerRankUI* window) {
           window->Init(101, true);
           PlayerRankDataMgr::Instance().UpdateRankInfo(SampleLevelBoard());
         });
       }},
      {"head-widgets", "ItemShelfUI", [](UIManager& mgr) { OpenItemShelf(mgr, FillHeads); }},
      // The battle result, relive, pause, quit and stage windows.
      {"battleresult-win", "BattleResultUI",
       [](UIManager& mgr) {
         SampleRole();
         CurPlayerData()->roleid = 90001;
         test::LoadChapterTables();
         CurPlayerData()->LastLevel = 1;
         CurPlayerData()->LastExp = 60;
         mgr.ShowWindowAsync<BattleResultUI>([](BattleResultUI* window) { window->InitUI(testing::SampleWin()); });
       },
       140},  // the rewards pop in after the title, the close button after two seconds
      {"battleresult-lose", "BattleResultUI",
       [](UIManager& mgr) {
         SampleRole();
         CurPlayerData()->roleid = 90001;
         test::LoadChapterTables();
         CurPlayerData()->LastLevel = 1;  // the role's level and experience before the battle
         CurPlayerData()->LastExp = 60;
         mgr.ShowWindowAsync<BattleResultUI>([](BattleResultUI* window) { window->InitUI(testing::SampleWin(false)); });
       },
       140},
      {"battleresult-relive", "ReliveUI",
       [](UIManager& mgr) {
         SampleRole();
         mgr.ShowWindowAsync<ReliveUI>([](ReliveUI* window) { window->Init(); });
       }},
      {"battleresult-relive-free", "ReliveUI",
       [](UIManager& mgr) {
         SampleRole();
         CurPlayerData()->FreeReliveCnt = 2;
         mgr.ShowWindowAsync<ReliveUI>([](ReliveUI* window) { window->Init(); });
       }},
      {"battleresult-relive-pvp", "ReliveUIPvp", [](UIManager& mgr) { mgr.ShowWindowAsync<ReliveUIPvp>(); }},
      {"battleresult-pause", "PauseUI", [](UIManager& mgr) { mgr.ShowWindowAsync<PauseUI>(); }},
      {"battleresult-quit", "QuitBattleMakeSureUI",
       [](UIManager& mgr) {
         mgr.ShowWindowAsync<QuitBattleMakeSureUI>(
             [](QuitBattleMakeSureUI* window) { window->InitContent(G::R(ResDef::TextDefine::LabelId21180069)); });
       }},
      {"battleresult-next-stage", "NextStageCountDownUI",
       [](UIManager& mgr) {
         mgr.ShowWindowAsync<NextStageCountDownUI>([](NextStageCountDownUI* window) { window->Init(3, false); });
       }},
      {"battleresult-transition", "LevelTransitionUI",
       [](UIManager& mgr) {
         mgr.ShowWindowAsync<LevelTransitionUI>([](LevelTransitionUI* window) { window->Init({}); });
       }},
      {"battleresult-fight-change", "FightChangeUI",
       [](UIManager& mgr) {
         mgr.ShowWindowAsync<FightChangeUI>([](FightChangeUI* window) { window->ShowFight(1234.7f, 1300.2f); });
       }},
      // The battle's skill offers and the skill catalogue.
      {"skilloffer-level-up", "NewLevelUpRandomSkillUI",
       [](UIManager& mgr) {
         testing::UseBuiltSkillTables();
         SampleRole();
         mgr.ShowWindowAsync<NewLevelUpRandomSkillUI>(
             [](NewLevelUpRandomSkillUI* window) { window->Init(*testing::LevelUpOffer(1)); });
       }},
      {"skilloffer-level-up-quick", "QuickNewLevelUpRandomSkillUI",
       [](UIManager& mgr) {
         testing::UseBuiltSkillTables();
         SampleRole();
         mgr.ShowWindowAsync<QuickNewLevelUpRandomSkillUI>(
             [](QuickNewLevelUpRandomSkillUI* window) { window->Init(*testing::LevelUpOffer(1, {11, 14, 16})); });
       }},
      {"skilloffer-chest-result", "RandomChestSkillUI",
       [](UIManager& mgr) {
         testing::UseBuiltSkillTables();
         mgr.ShowWindowAsync<RandomChestSkillUI>(
             [](RandomChestSkillUI* window) { window->Init(testing::ChestWinnings()); });
       }},
      {"skilloffer-turntable", "BattleTurnTableUI",
       [](UIManager& mgr) {
         testing::UseBuiltSkillTables();
         SampleRole();
         mgr.ShowWindowAsync<BattleTurnTableUI>([](BattleTurnTableUI* window) { window->Init(*testing::BoxOffer(1)); });
       }},
      {"skilloffer-skill-tip", "SkillTipUI",
       [](UIManager& mgr) {
         testing::UseBuiltSkillTables();
         mgr.ShowWindowAsync<SkillTipUI>([](SkillTipUI* window) { window->Init(11); });
       }},
      // Locked sets name the stage that unlocks them, from the sample chapters.
      {"skillmap-catalogue", "SkillMapUI",
       [](UIManager& mgr) {
         test::LoadBuiltLevelTables();
         testing::UseBuiltSkillTables();
         SkillMapDataMgr::Instance().UpdateCSSkillHandbookData(testing::UnlockedSets());
         mgr.ShowWindowAsync<SkillMapUI>();
       }},
      {"skillmap-custom", "SkillMapUI",
       [](UIManager& mgr) {
         test::LoadBuiltLevelTables();
         testing::UseBuiltSkillTables();
         SampleRole();
         SkillMapDataMgr::Instance().UpdateCSSkillHandbookData(testing::UnlockedSets());
         SkillMapDataMgr::Instance().isUnfold = true;
         SkillMapDataMgr::Instance().UnfoldIndex = 0;
         mgr.ShowWindowAsync<SkillMapUI>(
             [](SkillMapUI* window) { window->ShowChooseTapTypeItems(SkillMapTabType::SkillCustom); });
       }},
      {"skillmap-details", "SkillMapDetailsUI",
       [](UIManager& mgr) {
         testing::UseBuiltSkillTables();
         mgr.ShowWindowAsync<SkillMapDetailsUI>([](SkillMapDetailsUI* window) { window->Init(6201, 1); });
       }},
      {"skillmap-rules", "SkillMapTipUI", [](UIManager& mgr) { mgr.ShowWindowAsync<SkillMapTipUI>(); }},
      {"battle-lady-boss-shop", "MysteriousLadyBossUI",
       [](UIManager& mgr) {
         testing::UseBuiltSkillTables();
         SampleRole();
         mgr.ShowWindowAsync<MysteriousLadyBossUI>([](MysteriousLadyBossUI* window) { window->Init(1, 1, {32}); });
       }},
      {"skillmap-unlock", "UnlockSkillUI",
       [](UIManager& mgr) {
         testing::UseBuiltSkillTables();
         mgr.ShowWindowAsync<UnlockSkillUI>([](UnlockSkillUI* window) { window->Init(10101); });
       }},
      {"battle-injury-statistics", "InjuryStatisticsUI",
       [](UIManager& mgr) {
         mgr.ShowWindowAsync<InjuryStatisticsUI>(
             [](InjuryStatisticsUI* window) { window->ShowStatistics(SampleInjuryStatistics()); });
       }},
      {"battle-skill-editor-touch", "SkillEditorTouchCtrlUI",
       [](UIManager& mgr) { mgr.ShowWindowAsync<SkillEditorTouchCtrlUI>(); }},
      {"guide-task", "GuideTaskUI",
       [](UIManager& mgr) {
         SampleGuideTask();
         mgr.ShowWindowAsync<GuideTaskUI>([](GuideTaskUI* window) { window->Init(); });
       }},
      {"tour", "MainTourUI",
       [](UIManager& mgr) {
         SampleRole();
         SampleTour();
         mgr.ShowWindowAsync<MainTourUI>({});
       }},
      {"challenge-page", "MainActivityPage", [](UIManager& mgr) { mgr.ShowWindowAsync<MainActivityPage>({}); }},
      // Chapter choice, level page panels, pop-ups and settings.
      {"chapter-select", "SelectChapterUI",
       [](UIManager& mgr) {
         SampleRoleInChapter102();
         mgr.ShowWindowAsync<SelectChapterUI>([](SelectChapterUI* window) { window->InitUI(1011, 1); });
       }},
      {"home-level-up", "LevelUpUI",
       [](UIManager&) {
         SampleRole();
         GameEvent::Get<ILevelUpUI>()->ShowLevelUpUI(1, 5);
       }},
      {"home-new-chapter", "UnlockNewChapterUI",
       [](UIManager& mgr) {
         test::LoadBuiltLevelTables();
         mgr.ShowWindowAsync<UnlockNewChapterUI>([](UnlockNewChapterUI* window) { window->InitUI(102, 1); });
       }},
      // The feature's card shows half a second in, before the pop-up flies off at two.
      {"home-func-open", "FuncOpenUI",
       [](UIManager&) { GameEvent::Get<IFuncOpenUI>()->ShowFuncOpenUI(ResDef::FuncType::FUNC_TYPE_LV_ELITE); }, 60},
      {"playerinfo-settings", "PersonSettingUI",
       [](UIManager& mgr) {
         SampleRoleInChapter102();
         CurPlayerData()->roleid = 4200017;
         CurPlayerData()->Sign = "Wind over the bamboo, and then the river.";
         mgr.ShowWindowAsync<PersonSettingUI>();
       }},
      {"playerinfo-sign", "JiangHuSignUI", [](UIManager& mgr) { mgr.ShowWindowAsync<JiangHuSignUI>(); }},
      // The arena's windows.
      {"pvp-match-tip", "PvpMatchTipUI", [](UIManager&) { GameEvent::Get<IPvpUI>()->ShowPvpMatchTipUI(true); }},
      {"pvp-match-wait-ready", "PvpMatchWaitReadyUI",
       [](UIManager&) {
         PvpMatchPlayerDataList players;
         for (const auto& member : testing::PvpSampleMatch(SamplePvpRole()).TeamData.PlayerData)
           players.Datas.emplace_back().InitData(member.PlayerData, member.Status);
         IPvpUI_Event::ShowPvpMatchWaitReadyUI.Send(players);
       }},
      {"pvp-battle-result", "PvpBattleResultUI",
       [](UIManager&) {
         const uint64_t self = SamplePvpRole();
         PvpSys::Instance().OnPvpNotifyEnterBattle(testing::PvpSampleEnterBattle(self));
         GameEvent::Get<IPvpUI>()->ShowBattleResultUIPvp(testing::PvpSampleBattleFin(self));
       }},
      {"pvp-division-up", "PvpDivisionUpUI", [](UIManager&) { GameEvent::Get<IPvpUI>()->ShowPvpDivisionUpUI(4); }},
      {"pvp-season-rewards", "PvpAwardUI",
       [](UIManager&) {
         testing::FillPvpSampleStanding();
         IPvpUI_Event::ShowWulinMengZhuAwardUI.Send();
       }},
      {"pvp-daily-rewards", "PvpDailyAwardUI",
       [](UIManager&) {
         testing::FillPvpSampleStanding();
         IPvpUI_Event::ShowWuLinMengZhuDaliyUI.Send();
       }},
      {"pvp-area", "PvpZoneUI",
       [](UIManager&) {
         testing::LoadSampleDirectory(2);
         testing::FillPvpSampleStanding();
         IPvpUI_Event::ShowWulinMengZhuMatchZone.Send();
       }},
      {"pvp-divisions", "PvpDuaWeiUI", [](UIManager&) { IPvpUI_Event::ShowWuLinMengZhuRankHelpUI.Send(); }},
      {"pvp-rules", "CommonRuleUI", [](UIManager&) { IPvpUI_Event::ShowWuLinMengZhuRuleUI.Send(); }},
      // The developer console and its item pickers.
      {"console-gm-panel", "GMPanel",
       [](UIManager& mgr) {
         mgr.ShowWindowAsync<GMPanel>([](GMPanel* panel) {
           panel->ShowText("added 3 of 1001");
           panel->ShowText("server time: 2026-12-29 02:20:00");
         });
       }},
      {"console-goods-picker", "GMGoodsUI", [](UIManager& mgr) { mgr.ShowWindowAsync<GMGoodsUI>(); }},
      {"console-equip-picker", "GMEquipUI", [](UIManager& mgr) { mgr.ShowWindowAsync<GMEquipUI>(); }},
      // The batch-use window in its use and decompose layouts, and the martial arts' rules.
      {"bag-batch-use", "UseGoodsUI",
       [](UIManager&) {
         GameEvent::Get<IEquipUI>()->ShowUseGoodsUI(SampleOreUse(UseGoodsType::BatchUse, "Use several", "Use"));
       }},
      {"bag-batch-decompose", "UseGoodsUI",
       [](UIManager&) {
         GameEvent::Get<IEquipUI>()->ShowUseGoodsUI(
             SampleOreUse(UseGoodsType::DecomposeGoods, "Decompose several", "Decompose"));
       }},
      {"martialarts-rules", "WuXueRuleUI",
       [](UIManager&) {
         GameEvent::Get<IWuXueUI>()->ShowRuleUI(
             "Moves are learnt from martial books and raised with inner force.\n\nTwo move slots go into every "
             "battle: the left slot casts first. A move's level raises its damage and lowers its cost.");
       }},
      {"martialarts-widgets", "WuXueShelfUI", [](UIManager& mgr) { testing::OpenWuXueShelf(mgr); }},
      {"pvp-fight-history", "PvpFightHistoryUI",
       [](UIManager&) {
         testing::FillPvpSampleStanding();
         IPvpUI_Event::ShowPvpFightHistoryUI.Send();
       }},
      // The battle HUD outside a battle, with a three-layer boss bar up.
      {"battle-main-hud", "BattleMainUI",
       [](UIManager& mgr) {
         mgr.ShowWindowAsync<BattleMainUI>([](BattleMainUI* hud) {
           hud->ShowBossOrHeroLvNode(true, true);
           hud->UpdateHpBarShow(3, 3);
         });
       }},
      // The world boss's battle screen before the fight starts, and the totem battle's HUD with a score.
      {"battle-world-boss-hud", "WorldBossBattleMainUI",
       [](UIManager& mgr) {
         FuncOpenMgr::Instance().CheckOpenList(net::CSGuideFuncOpenedRes{.FuncOpenedList = {311}});
         mgr.ShowWindowAsync<WorldBossBattleMainUI>([](WorldBossBattleMainUI* hud) { hud->OnStartLevel(); });
       }},
      {"battle-totem-hud", "BattleMainSpecialUI",
       [](UIManager& mgr) {
         mgr.ShowWindowAsync<BattleMainSpecialUI>([](BattleMainSpecialUI* hud) {
           hud->TuTengPage()->Show(true);
           hud->TuTengPage()->RefreshScore(1250);
         });
       }},
      // Equipment and forge.
      {"equipment-tips", "EquipPropertyTipsUI",
       [](UIManager& mgr) {
         SampleArmedRole();
         mgr.ShowWindowAsync<EquipPropertyTipsUI>([](EquipPropertyTipsUI* tips) {
           tips->Init(CurrentPlayerEquipData()->GetItemDataByGID(21, false), true, false);
           tips->SetPosOnCenter();
         });
       }},
      // Iron ore, with the ways to get it.
      {"equipment-tips-goods", "EquipPropertyTipsUI",
       [](UIManager& mgr) {
         SampleDecomposeBag();
         mgr.ShowWindowAsync<EquipPropertyTipsUI>([](EquipPropertyTipsUI* tips) {
           tips->Init(CurrentPlayerEquipData()->GetItemDataByGID(26, false), true, false);
           tips->SetPosOnCenter();
         });
       }},
      {"equipment-property-detail", "EquipPropertyDetailUI",
       [](UIManager&) {
         SampleArmedRoleAttributes();
         GameEvent::Get<ICommUI>()->ShowPropertyDetailUI(EquipPropertyDetailUIType::player);
       }},
      {"forge-level-up", "EquipForgeUI",
       [](UIManager&) {
         SampleArmedRole();
         EquipForgeUI::Open(EquipForgeType::LevelUp);
       }},
      {"forge-reforge", "EquipForgeUI",
       [](UIManager&) {
         SampleArmedRole();
         EquipForgeUI::Open(EquipForgeType::ReForge);
       }},
      {"forge-star-up", "EquipForgeUI",
       [](UIManager&) {
         SampleArmedRole();
         FuncOpenMgr::Instance().CheckOpenList(net::CSGuideFuncOpenedRes{.FuncOpenedList = {210}});
         EquipForgeUI::Open(EquipForgeType::UpStar);
       }},
      {"forge-inlay", "EquipForgeUI",
       [](UIManager&) {
         SampleForgeRole();
         EquipForgeUI::Open(EquipForgeType::Inlay);
       }},
      {"forge-choose-stone", "EquipChooseStoneUI",
       [](UIManager& mgr) {
         SampleForgeRole();
         mgr.ShowWindowAsync<EquipChooseStoneUI>([](EquipChooseStoneUI* window) { window->Init(1, 2, 31); });
       }},
      {"forge-xilian", "EquipXiLianUI",
       [](UIManager&) {
         SampleForgeRole();
         GameEvent::Get<IEquipUI>()->ShowXiLianUI(32);
       }},
      {"forge-wake-up", "EquipWakeUpUI",
       [](UIManager&) {
         SampleForgeRole();
         WearSixPieces(1, 4);  // the first wake-up suit
         IEquipUI_Event::ShowWakeUpUI.Send();
       }},
      // The suits of six worn pieces: a quality suit with the next quality's gains, a wake-up suit with the next.
      {"equipment-quality-suit", "EquipQualitySuitUI",
       [](UIManager&) {
         SampleRole();
         WearSixPieces(2, 4);
         EquipQualitySuitUI::Open(EnumSuitUITabType::TYPE_PINZHI);
       }},
      {"equipment-wake-up-suit", "EquipQualitySuitUI",
       [](UIManager&) {
         SampleRole();
         WearSixPieces(2, 4);
         EquipQualitySuitUI::Open(EnumSuitUITabType::TYPE_CUILIAN);
       }},
      // The same windows of a role that wears two pieces: no suit applies yet and each strip says what it needs.
      {"equipment-quality-suit-none", "EquipQualitySuitUI",
       [](UIManager&) {
         SampleArmedRole();
         EquipQualitySuitUI::Open(EnumSuitUITabType::TYPE_PINZHI);
       }},
      {"equipment-wake-up-suit-none", "EquipQualitySuitUI",
       [](UIManager&) {
         SampleArmedRole();
         EquipQualitySuitUI::Open(EnumSuitUITabType::TYPE_CUILIAN);
       }},
      {"forge-compound-cells", "ItemShelfUI", [](UIManager& mgr) { OpenItemShelf(mgr, FillCompoundCells); }},
      // Decomposition: the window on its equipment tab and the one-piece pop-up.
      {"equipment-decompose", "EquipDecomposeUI",
       [](UIManager&) {
         SampleDecomposingRole();
         EquipDecomposeUI::Open();
       }},
      {"equipment-decompose-items", "EquipDecomposeUI",
       [](UIManager& mgr) {
         SampleDecomposingRole();
         mgr.ShowWindowAsync<EquipDecomposeUI>([](EquipDecomposeUI* window) {
           if (window != nullptr) window->SwitchTab(DecomposeTabType::Other);
         });
       }},
      {"equipment-decompose-tip", "EquipDecomposeTipUI",
       [](UIManager&) {
         SampleDecomposeBag();
         EquipDecomposeTipUI::Open(CurrentPlayerEquipData()->GetItemDataByGID(24, false), 2);
       }},
      // The summon windows and the role page's "More" list.
      {"summon-base", "SummonUI", [](UIManager& mgr) { OpenSummons(mgr, EnumSummonUITabType::TYPE_BASE_INFO); }},
      {"summon-base-unowned", "SummonUI",
       [](UIManager& mgr) {
         OpenSummons(mgr, EnumSummonUITabType::TYPE_BASE_INFO);
         SummonDataMgr::Instance().UpdateSummonData({.IsAll = 1});
       }},
      {"summon-wake-up", "SummonUI", [](UIManager& mgr) { OpenSummons(mgr, EnumSummonUITabType::TYPE_WAKE_UP); }},
      {"summon-skill", "SummonUI", [](UIManager& mgr) { OpenSummons(mgr, EnumSummonUITabType::TYPE_SKILL); }},
      {"summon-furnace", "SummonUI", [](UIManager& mgr) { OpenSummons(mgr, EnumSummonUITabType::TYPE_FAIRT_FURNACE); }},
      {"summon-skill-up", "SummonSkillUpLvUI",
       [](UIManager& mgr) {
         testing::FillSummonSamples();
         mgr.ShowWindowAsync<SummonSkillUpLvUI>([](SummonSkillUpLvUI* window) { window->Init(1, 2, 1); });
       }},
      {"summon-fight-list", "SummonFightUI",
       [](UIManager& mgr) {
         testing::FillSummonSamples();
         mgr.ShowWindowAsync<SummonFightUI>([](SummonFightUI* window) { window->Init(2); });
       }},
      {"summon-attr-detail", "SummonAttrDetailUI",
       [](UIManager& mgr) {
         testing::FillSummonSamples();
         mgr.ShowWindowAsync<SummonAttrDetailUI>([](SummonAttrDetailUI* window) { window->RefreshCurSummonInfo(1); });
       }},
      {"spirit-attr-detail", "SpiritAttrDetailUI",
       [](UIManager& mgr) {
         testing::FillSpiritSamples();
         mgr.ShowWindowAsync<SpiritAttrDetailUI>([](SpiritAttrDetailUI* window) { window->RefreshCurSpiritInfo(1); });
       }},
      // The mount, the wing and the pill page.
      {"horse-level", "HorseMainUI", [](UIManager&) { OpenHorse(EnumHorseMainUITabType::TYPE_BASE_INFO); }},
      {"horse-souls", "HorseMainUI", [](UIManager&) { OpenHorse(EnumHorseMainUITabType::TYPE_SOUL); }},
      {"horse-skills", "HorseMainUI", [](UIManager&) { OpenHorse(EnumHorseMainUITabType::TYPE_STONE); }},
      {"horse-skins", "HorseMainUI", [](UIManager&) { OpenHorse(EnumHorseMainUITabType::TYPE_CHANGE); }},
      {"horse-awakening", "HorseMainUI", [](UIManager&) { OpenHorse(EnumHorseMainUITabType::TYPE_WAKEUP); }},
      {"horse-skill-select", "HorseSkillSelectItemUI",
       [](UIManager&) {
         testing::FillGrowthSamples();
         GameEvent::Get<IHorseUI>()->ShowSelectHorseSkillUI(true);
       }},
      {"horse-skill-up", "HorseSkillUpLevelPage",
       [](UIManager&) {
         testing::FillGrowthSamples();
         GameEvent::Get<IHorseUI>()->ShowHorseSkillUpLevelPage(1);
       }},
      {"horse-skill-compound", "HorseSkillCompoundResultUI",
       [](UIManager&) {
         testing::FillGrowthSamples();
         GameEvent::Get<IHorseUI>()->ShowComposeResultUI(false, 6223);
       }},
      {"horse-property-detail", "EquipPropertyDetailUI",
       [](UIManager&) {
         testing::FillGrowthSamples();
         GameEvent::Get<ICommUI>()->ShowPropertyDetailUI(EquipPropertyDetailUIType::horse);
       }},
      {"wing-base", "WingMainUI", [](UIManager&) { OpenWing(EnumWingMainUITabType::TYPE_BASE_INFO); }},
      {"wing-souls", "WingMainUI", [](UIManager&) { OpenWing(EnumWingMainUITabType::TYPE_SOUL); }},
      {"wing-skins", "WingMainUI", [](UIManager&) { OpenWing(EnumWingMainUITabType::TYPE_FASHION); }},
      {"wing-awakening", "WingMainUI", [](UIManager&) { OpenWing(EnumWingMainUITabType::TYPE_WAKE_UP); }},
      {"wing-property-detail", "EquipPropertyDetailUI",
       [](UIManager&) {
         testing::FillGrowthSamples();
         GameEvent::Get<ICommUI>()->ShowPropertyDetailUI(EquipPropertyDetailUIType::wing);
       }},
      {"pill-page", "PillPageHostUI", [](UIManager& mgr) { testing::OpenPillPage(mgr); }},
      // The wardrobe with and without its weapon tabs, a new costume's window and the up-star window.
      {"costume-wardrobe", "FashionUI",
       [](UIManager& mgr) {
         testing::FillCostumeSamples(false);
         mgr.ShowWindowAsync<FashionUI>();
       }},
      {"costume-wardrobe-weapons", "FashionUI",
       [](UIManager& mgr) {
         testing::FillCostumeSamples(true);
         mgr.ShowWindowAsync<FashionUI>([](FashionUI* window) {
           if (window != nullptr) window->ShowChooseFashion(FashionType::WeaponFashionBowType);
         });
       }},
      {"costume-active", "FashionActiveUI",
       [](UIManager& mgr) {
         testing::FillCostumeSamples(false);
         mgr.ShowWindowAsync<FashionActiveUI>([](FashionActiveUI* window) { window->Init(805); });
       }},
      {"costume-up-star", "UpStarUI", [](UIManager& mgr) { OpenCostumeUpStar(mgr, 805, 7); }},
      {"costume-up-star-last", "UpStarUI", [](UIManager& mgr) { OpenCostumeUpStar(mgr, 801, 3); }},
      {"costume-yuanfen", "FashionYuanFenUI",
       [](UIManager& mgr) {
         testing::FillCostumeSamples(false);
         mgr.ShowWindowAsync<FashionYuanFenUI>();
       }},
      {"costume-item-tips", "FashionItemTipsUI", [](UIManager& mgr) { OpenLookTips<FashionItemTipsUI>(mgr, 3005); }},
      {"forms-item-tips", "HuaShenItemTipsUI", [](UIManager& mgr) { OpenLookTips<HuaShenItemTipsUI>(mgr, 40101); }},
      // The form window's three pages and its small windows.
      {"forms-base", "BianShenUI", [](UIManager& mgr) { OpenForms(mgr, 0); }},
      {"forms-skill", "BianShenUI", [](UIManager& mgr) { OpenForms(mgr, 1); }},
      {"forms-star", "BianShenUI", [](UIManager& mgr) { OpenForms(mgr, 2); }},
      {"forms-fight-slots", "BianShenFightUI",
       [](UIManager& mgr) {
         testing::FillFormSamples();
         mgr.ShowWindowAsync<BianShenFightUI>([](BianShenFightUI* window) { window->Init(1, true); });
       }},
      {"forms-skill-up", "BianShenSkillUpLvUI",
       [](UIManager& mgr) {
         testing::FillFormSamples();
         mgr.ShowWindowAsync<BianShenSkillUpLvUI>(
             [](BianShenSkillUpLvUI* window) { window->Init(BianShenSkillParam{1, 1, 1}, 1); });
       }},
      {"forms-skill-detail", "BianShenSkillDetailUI",
       [](UIManager& mgr) {
         testing::FillFormSamples();
         mgr.ShowWindowAsync<BianShenSkillDetailUI>([](BianShenSkillDetailUI* window) {
           const BianShenSkillParam param{1, 1, 1};
           window->Init(&param);
         });
       }},
      {"spirit", "SpiritUI",
       [](UIManager& mgr) {
         testing::FillSpiritSamples();
         mgr.ShowWindowAsync<SpiritUI>();
       }},
      {"role-more", "RoleMoreUI", [](UIManager&) { RoleMoreUI::Show(); }},
      // The talent windows.
      {"tianfu-collect", "TianFuUI",
       [](UIManager& mgr) {
         testing::FillTianFuSamples();
         TianFuDataMgr::Instance().UpdateQiYuanBagData({.QiYuanList = {testing::QiYuan(41, 104, 1)}});
         mgr.ShowWindowAsync<TianFuUI>();
       }},
      {"tianfu-page", "TianFuUI",
       [](UIManager& mgr) {
         testing::FillTianFuSamples();
         mgr.ShowWindowAsync<TianFuUI>([](TianFuUI* window) {
           if (window != nullptr) window->PageMgr()->SwichPage(static_cast<int32_t>(TianFuPageType::TianFuType));
         });
       }},
      {"tianfu-picker", "TianFuSelectEquipUI",
       [](UIManager& mgr) {
         testing::FillTianFuSamples();
         mgr.ShowWindowAsync<TianFuSelectEquipUI>([](TianFuSelectEquipUI* window) { window->Init(4); });
       }},
      {"tianfu-tips-qihun", "TianFuTipsUI",
       [](UIManager& mgr) {
         testing::FillTianFuSamples();
         const TianFuInfo piece = *TianFuDataMgr::Instance().GetEquipInfoByPos(1);
         mgr.ShowWindowAsync<TianFuTipsUI>([piece](TianFuTipsUI* window) { window->Init(piece); });
       }},
      {"tianfu-tips-qiyuan", "TianFuTipsUI",
       [](UIManager& mgr) {
         testing::FillTianFuSamples();
         const TianFuInfo piece = *TianFuDataMgr::Instance().GetTianFuInfo(16);
         mgr.ShowWindowAsync<TianFuTipsUI>([piece](TianFuTipsUI* window) { window->Init(piece); });
       }},
      {"tiangong-base", "TianGongUI", [](UIManager& mgr) { OpenTianGong(mgr, 0); }},
      {"tiangong-advance", "TianGongUI", [](UIManager& mgr) { OpenTianGong(mgr, 1); }},
      {"tiangong-links", "TianGongUI", [](UIManager& mgr) { OpenTianGong(mgr, 2); }},
      {"wenzhang-level", "WenZhangUI", [](UIManager& mgr) { OpenSeals(mgr, 1); }},
      {"wenzhang-awaken", "WenZhangUI", [](UIManager& mgr) { OpenSeals(mgr, 2); }},
      {"wenzhang-resonance", "WenZhangUI", [](UIManager& mgr) { OpenSeals(mgr, 3); }},
      {"wenzhang-talent", "WenZhangSkillActiveUI",
       [](UIManager& mgr) {
         OpenSeals(mgr, 0);
         mgr.ShowWindowAsync<WenZhangSkillActiveUI>([](WenZhangSkillActiveUI* window) {
           if (window != nullptr) window->RefreshUI(100112, 1001, 1);
         });
       }},
      {"wuxingling-level", "WuXingLingUI", [](UIManager& mgr) { OpenTokens(mgr, 0); }},
      {"wuxingling-bag", "WuXingLingUI", [](UIManager& mgr) { OpenTokens(mgr, 1); }},
      {"wuxingling-resonance", "WuXingLingGongMingInfoUI",
       [](UIManager& mgr) {
         OpenTokens(mgr, -1);
         mgr.ShowWindowAsync<WuXingLingGongMingInfoUI>();
       }},
      {"wuxingling-compose", "WuXingLingStoneComposeUI",
       [](UIManager& mgr) {
         OpenTokens(mgr, -1);
         mgr.ShowWindowAsync<WuXingLingStoneComposeUI>([](WuXingLingStoneComposeUI* window) {
           if (window != nullptr) window->InitGoods(9702);
         });
       }},
      {"jingmai", "JingMaiUI", [](UIManager& mgr) { OpenMeridians(mgr, "JingMaiUI"); }},
      {"jingmai-detail", "JingMaiTipsUI", [](UIManager& mgr) { OpenMeridians(mgr, "JingMaiTipsUI"); }},
      {"jingmai-rules", "JingMaiRuleUI", [](UIManager& mgr) { OpenMeridians(mgr, "JingMaiRuleUI"); }},
      {"tianfu-attr-detail", "EquipPropertyDetailUI",
       [](UIManager& mgr) {
         testing::FillTianFuSamples();
         mgr.ShowWindowAsync<EquipPropertyDetailUI>([](EquipPropertyDetailUI* window) {
           if (window != nullptr) window->ShowTianFuProperty();
         });
       }},
      // The shop's windows.
      {"shop-buy-stamina", "BuySTMAUI",
       [](UIManager& mgr) {
         testing::FillShopSamples();
         mgr.ShowWindowAsync<BuySTMAUI>();
       }},
      {"shop-gift-code", "ExChangeGiftUI", [](UIManager& mgr) { mgr.ShowWindowAsync<ExChangeGiftUI>(); }},
      {"shop-quick-buy", "QuickBuyUI",
       [](UIManager& mgr) {
         testing::FillShopSamples();
         mgr.ShowWindowAsync<QuickBuyUI>();
         ShopDataMgr::Instance().OnQueryGoodsInfoRes(ShopDataMgr::Instance().GoodsInfo());
       }},
      {"shop-quick-buy-gold", "QuickBuyUIGold",
       [](UIManager& mgr) {
         testing::FillShopSamples();
         mgr.ShowWindowAsync<QuickBuyUIGold>();
       }},
      {"shop-buy-goods", "ShopBuyGoodsUI",
       [](UIManager& mgr) {
         testing::FillShopSamples();
         mgr.ShowWindowAsync<ShopBuyGoodsUI>([](ShopBuyGoodsUI* window) {
           window->InitUI(
               {.ShopID = 102, .ItemID = 6102, .ItemCount = 2, .CurrencyType = 3, .CurrencyNum = 60, .Discount = 8}, 1);
         });
       }},
      {"shop-buy-count", "ShopBuyNewGoodsUI",
       [](UIManager& mgr) {
         testing::FillShopSamples();
         mgr.ShowWindowAsync<ShopBuyNewGoodsUI>([](ShopBuyNewGoodsUI* window) { window->InitUI(1001, 5, 1); });
       }},
      {"shop-open-box", "ShopOpenBoxUI",
       [](UIManager& mgr) {
         testing::FillShopSamples();
         ShopDataMgr::Instance().HuaSuanBaoXiangSkipAnim = true;
         const ResDef::BuyBoxConfig* box = ShopConfigMgr::Instance().GetBuyBoxConfig(301);
         net::CSBootyAwardList awards;
         for (const ResDef::BootyConfig* row : *BootyConfigMgr::Instance().GetBootyConfigByBootyID(3003)) {
           awards.AwardItem.push_back(
               {.AwardItemType = row->ItemType, .AwardItemID = row->ItemID, .AwardItemCnt = row->ItemCnt});
         }
         mgr.ShowWindowAsync<ShopOpenBoxUI>(
             [box, awards](ShopOpenBoxUI* window) { window->RefreshUI(awards, *box, 1); });
       }},
      {"shop-chance", "ShopChanceUI", [](UIManager& mgr) { mgr.ShowWindowAsync<ShopChanceUI>(); }},
      {"shop-spend-ranking", "ConsumptionRankUI",
       [](UIManager& mgr) {
         testing::FillShopSamples();
         mgr.ShowWindowAsync<ConsumptionRankUI>([](ConsumptionRankUI* window) {
           window->InitRankType(ConsumptionRankUIRankType::TYPE_SELF_SVR);
           PlayerRankDataMgr& ranks = PlayerRankDataMgr::Instance();
           ranks.HandConsumeRankActCfg(
               {.RankActBootyCfg = {{.RankHigh = 1, .Ranklow = 1, .MinConsume = 5000},
                                    {.RankHigh = 3, .Ranklow = 2, .MinConsume = 3000},
                                    {.RankHigh = 10, .Ranklow = 4, .MinConsume = 1000}}});
           ranks.UpdateRankInfo(
               {.RankTypeID = 111,
                .RankList = {{.BaseData = {.RoleID = 7, .RoleName = "Bai Lian"}, .SpecParam = {6000}},
                             {.BaseData = {.RoleID = 8, .RoleName = "Qin Feng"}, .SpecParam = {2500}}},
                .SelfData = {.Ranking = 5, .SpecParam = {900}}});
         });
       }},
      {"shop-window", "ShopUI",
       [](UIManager& mgr) {
         testing::FillShopSamples();
         mgr.ShowWindowAsync<ShopUI>();
       }},
      {"shop-exchange", "MenPaiExchangeUI",
       [](UIManager& mgr) {
         testing::FillShopSamples();
         CurPlayerData()->UpdateSuiJiaoYin(60);
         mgr.ShowWindowAsync<MenPaiExchangeUI>([](MenPaiExchangeUI* window) {
           window->Init(4);
           net::CSQueryExchangeShopRes res{.Type = 4};
           auto& rows = res.ExchangeShopData.AllItemData.ExchangeShopItemData;
           rows = {{.ExchangeShopItemNO = 1, .ItemID = 6102, .ItemCnt = 2, .CurrencyType = 9, .CurrencyCount = 30, .BuyCnt = 1, .BuyLimitCnt = 5},
                   {.ExchangeShopItemNO = 2, .ItemID = 6104, .ItemCnt = 1, .CurrencyType = 9, .CurrencyCount = 80, .BuyCnt = 2, .BuyLimitCnt = 2},
                   {.ExchangeShopItemNO = 3, .ItemID = 7001, .ItemCnt = 1, .CurrencyType = 9, .CurrencyCount = 50}};
           window->OnExchangeShopChange(res);
         });
       }},
      // The tips of the cloud robe in the bag, with its base attribute and power, and the forge's level page of a
      // piece at its cap.
      {"equipment-tips-robe", "EquipPropertyTipsUI",
       [](UIManager& mgr) {
         SampleDecomposeBag();
         mgr.ShowWindowAsync<EquipPropertyTipsUI>([](EquipPropertyTipsUI* tips) {
           tips->Init(CurrentPlayerEquipData()->GetItemDataByGID(24, false), true, false);
           tips->SetPosOnCenter();
         });
       }},
      {"home-level-up-plain", "LevelUpUI",
       [](UIManager&) {
         SampleRole();
         GameEvent::Get<ILevelUpUI>()->ShowLevelUpUI(3, 4);  // no rewards between these levels
       }},
      {"forge-level-cap", "EquipForgeUI",
       [](UIManager&) {
         SampleRole();
         net::CSEquipData worn{.IsOpen = 1};
         worn.EquipList.push_back(lumo::test::Equip(31, 5201, {.Level = 2, .Quality = 1, .Prefix = 1}));
         CurPlayerData()->UpdataEquipData(worn);
         EquipForgeUI::Open(EquipForgeType::LevelUp);
       }},
      // The friend windows.
      {"friend-mine", "FriendUI", [](UIManager& mgr) { OpenFriends(mgr, FriendUITabType::MyFriend); }},
      {"friend-stamina", "FriendUI", [](UIManager& mgr) { OpenFriends(mgr, FriendUITabType::GetTili); }},
      {"friend-applications", "FriendUI", [](UIManager& mgr) { OpenFriends(mgr, FriendUITabType::ApplyList); }},
      {"friend-black-list", "FriendUI", [](UIManager& mgr) { OpenFriends(mgr, FriendUITabType::BlankFriend); }},
      {"friend-add", "AddFriendUI",
       [](UIManager& mgr) {
         testing::FillFriendSamples();
         mgr.ShowWindowAsync<AddFriendUI>();
       }},
      // The web edition's world, offered on the desktop: it says that it cannot be reached here.
      {"login-main-web-world", "MainLoginUI",
       [](UIManager& mgr) {
         testing::UseDesktopPlatform();
         testing::LoadWebWorldDirectory();
         mgr.ShowWindowAsync<MainLoginUI>([](MainLoginUI*) { GameEvent::Get<ILoginUI>()->OnLoadDirSuccess(); });
       }},
      // The sect windows.
      {"sect-donate", "MenPaiDonateUI", [](UIManager& mgr) { OpenSect<MenPaiDonateUI>(mgr); }},
      {"sect-salary", "MenPaiFengluUI", [](UIManager& mgr) { OpenSect<MenPaiFengluUI>(mgr); }},
      {"sect-offices", "MenPaiUpOfficeUI", [](UIManager& mgr) { OpenSect<MenPaiUpOfficeUI>(mgr); }},
      {"sect-tasks", "MenPaiTaskUI", [](UIManager& mgr) { OpenSect<MenPaiTaskUI>(mgr); }},
      {"sect-training", "MenPaiXiuLianUI", [](UIManager& mgr) { OpenSect<MenPaiXiuLianUI>(mgr); }},
      {"sect-teaching", "MenPaiNpcTeachUI", [](UIManager& mgr) { OpenSect<MenPaiNpcTeachUI>(mgr); }},
      {"sect-entry", "MenPaiEnterTipsUI", [](UIManager& mgr) { OpenSect<MenPaiEnterTipsUI>(mgr); }},
      {"sect-acquaintances", "MenPaiYourenlu", [](UIManager& mgr) { OpenSect<MenPaiYourenlu>(mgr); }},
      {"sect-encounter", "MenPaiEncouterUI",
       [](UIManager& mgr) {
         testing::FillSectSamples();
         mgr.ShowWindowAsync<MenPaiEncouterUI>([](MenPaiEncouterUI* window) { window->ShowEncouter(); });
       }},
      {"sect-talk", "MenPaiNpcTalkUI",
       [](UIManager& mgr) {
         testing::FillSectSamples();
         mgr.ShowWindowAsync<MenPaiNpcTalkUI>([](MenPaiNpcTalkUI* window) {
           window->InitUI(101);
           window->RunFunc(1);
         });
       }},
      {"sect-gift", "MenPaiNpcGiftUI",
       [](UIManager& mgr) {
         testing::FillSectSamples();
         mgr.ShowWindowAsync<MenPaiNpcGiftUI>([](MenPaiNpcGiftUI* window) { window->InitUI(101); });
       }},
      {"sect-gift-rewards", "MenPaiNpcGiftUI",
       [](UIManager& mgr) {
         testing::FillSectSamples();
         mgr.ShowWindowAsync<MenPaiNpcGiftUI>([](MenPaiNpcGiftUI* window) {
           window->InitUI(101);
           window->ShowRewardPanel();
         });
       }},
      {"sect-favour-ladder", "MenpaiYourenluAttrUI",
       [](UIManager& mgr) {
         testing::FillSectSamples();
         mgr.ShowWindowAsync<MenpaiYourenluAttrUI>([](MenpaiYourenluAttrUI* window) { window->Init(101); });
       }},
      {"sect-arts", "MenPaiGongFaUI",
       [](UIManager& mgr) {
         testing::FillSectSamples();
         mgr.ShowWindowAsync<MenPaiGongFaUI>([](MenPaiGongFaUI* window) {
           window->InitUI(1);
           if (!window->Items().empty()) window->ClickItem(*window->Items()[0]);
         });
       }},
      // The welfare hub on each of its pages, and the questionnaire.
      {"welfare-successive-day", "WelfareUI", [](UIManager& mgr) { OpenWelfare(mgr, WelfareType::Welfare_SuccessiveTotalCharge); }},
      {"welfare-collect-words", "WelfareUI", [](UIManager& mgr) { OpenWelfare(mgr, WelfareType::Welfare_CollectWords); }},
      {"welfare-total-charge", "WelfareUI", [](UIManager& mgr) { OpenWelfare(mgr, WelfareType::Welfare_TotalCharge); }},
      {"welfare-limit-charge", "WelfareUI", [](UIManager& mgr) { OpenWelfare(mgr, WelfareType::Welfare_LimitTimeCharge); }},
      {"welfare-lianxu-charge", "WelfareUI", [](UIManager& mgr) { OpenWelfare(mgr, WelfareType::Welfare_LianXuCharge); }},
      {"welfare-super-gift", "WelfareUI", [](UIManager& mgr) { OpenWelfare(mgr, WelfareType::Welfare_SuperGift); }},
      {"welfare-super-cash-gift", "WelfareUI", [](UIManager& mgr) { OpenWelfare(mgr, WelfareType::Welfare_SuperCashGift); }},
      {"welfare-continue-login", "WelfareUI", [](UIManager& mgr) { OpenWelfare(mgr, WelfareType::Welfare_ContinueLogin); }},
      {"welfare-island", "WelfareUI", [](UIManager& mgr) { OpenWelfare(mgr, WelfareType::Welfare_IslandGift); }},
      {"welfare-merge-server", "WelfareUI", [](UIManager& mgr) { OpenWelfare(mgr, WelfareType::Welfare_MergeServer); }},
      {"welfare-join-group", "WelfareUI", [](UIManager& mgr) { OpenWelfare(mgr, WelfareType::Welfare_JoinQQGroup); }},
      {"welfare-daily-deal", "WelfareUI", [](UIManager& mgr) { OpenWelfare(mgr, WelfareType::Welfare_DailySuperValueGiftGroup); }},
      {"welfare-question", "QuestionUI",
       [](UIManager& mgr) {
         mgr.ShowWindowAsync<QuestionUI>([](QuestionUI* window) { window->Init("Tell us about your journey", "", 0); });
       }},
      // The spirit pages and skill and formation windows, and the pet windows.
      {"spirit-break", "SpiritUI", [](UIManager& mgr) { OpenSpiritPage(mgr, 1); }},
      {"spirit-skills", "SpiritUI", [](UIManager& mgr) { OpenSpiritPage(mgr, 2); }},
      {"spirit-formats", "SpiritUI", [](UIManager& mgr) { OpenSpiritPage(mgr, 3); }},
      {"spirit-skill-choose", "SpiritSkillChooseUI",
       [](UIManager& mgr) {
         testing::FillSpiritSkillSamples();
         mgr.ShowWindowAsync<SpiritSkillChooseUI>([](SpiritSkillChooseUI* window) { window->Init(3); });
       }},
      {"spirit-skill-up", "SpiritSkillUpLvUI",
       [](UIManager& mgr) {
         testing::FillSpiritSkillSamples();
         mgr.ShowWindowAsync<SpiritSkillUpLvUI>([](SpiritSkillUpLvUI* window) { window->Init(1); });
       }},
      {"spirit-skill-unlock", "SpiritSkillUnlockUI",
       [](UIManager& mgr) {
         testing::FillSpiritSkillSamples();
         mgr.ShowWindowAsync<SpiritSkillUnlockUI>([](SpiritSkillUnlockUI* window) { window->Init(2); });
       }},
      {"spirit-format-choose", "SpiritFormatChoseUI",
       [](UIManager& mgr) {
         testing::FillSpiritSamples();
         mgr.ShowWindowAsync<SpiritFormatChoseUI>([](SpiritFormatChoseUI* window) { window->Init(2, 1); });
       }},
      {"pet-fight", "ChongWuPage", [](UIManager& mgr) { OpenPets(mgr, ChongWuPageTapType::Fight); }},
      {"pet-catch", "ChongWuPage", [](UIManager& mgr) { OpenPets(mgr, ChongWuPageTapType::Catch); }},
      {"pet-develop-level", "ChongWuDevelopUI", [](UIManager& mgr) { OpenPetDevelop(mgr, 1, DevelopTypePage::LvUpgrade); }},
      {"pet-develop-activate", "ChongWuDevelopUI",
       [](UIManager& mgr) { OpenPetDevelop(mgr, 2, DevelopTypePage::LvUpgrade); }},
      {"pet-develop-quality", "ChongWuDevelopUI",
       [](UIManager& mgr) { OpenPetDevelop(mgr, 1, DevelopTypePage::LvQuality); }},
      {"pet-select-fight", "SelectChongWuFightUI",
       [](UIManager& mgr) {
         testing::FillPetSamples();
         mgr.ShowWindowAsync<SelectChongWuFightUI>([](SelectChongWuFightUI* window) { window->Init(0); });
       }},
      {"pet-reset", "ResetChongWuLvUI",
       [](UIManager& mgr) {
         testing::FillPetSamples();
         mgr.ShowWindowAsync<ResetChongWuLvUI>([](ResetChongWuLvUI* window) { window->Init(1); });
       }},
      {"pet-catch-result", "ChongWuCatchResultUI",
       [](UIManager& mgr) {
         testing::FillPetSamples();
         mgr.ShowWindowAsync<ChongWuCatchResultUI>([](ChongWuCatchResultUI* window) { window->InitByPetID(3); });
       }},
      // The realm window's four sections.
      {"realm-refining", "RefineSoulUI", [](UIManager& mgr) { OpenRealm(mgr, 120, 0); }},
      {"realm-tribulation", "RefineSoulUI", [](UIManager& mgr) { OpenRealm(mgr, 200, 1); }},
      {"realm-result", "RefineSoulUI", [](UIManager& mgr) { OpenRealm(mgr, 200, 2); }, 90},
      {"realm-pills", "RefineSoulUI", [](UIManager& mgr) { OpenRealm(mgr, 120, 3); }},
      // The martial-arts windows.
      {"wuxue-move-use", "WuXueZhaoShiUseUI",
       [](UIManager& mgr) {
         testing::FillWuXueSamples();
         mgr.ShowWindowAsync<WuXueZhaoShiUseUI>([](WuXueZhaoShiUseUI* window) {
           if (window != nullptr) window->Init(net::WuXueInstallPos::WUXUE_INSTALL_POS_LEFT);
         });
       }},
      {"wuxue-detail", "WuXueDetailUI",
       [](UIManager& mgr) {
         testing::FillWuXueSamples();
         mgr.ShowWindowAsync<WuXueDetailUI>([](WuXueDetailUI* window) {
           if (window != nullptr) window->Init(101);
         });
       }},
      {"wuxue-detail-move", "WuXueDetailUI",
       [](UIManager& mgr) {
         testing::FillWuXueSamples();
         mgr.ShowWindowAsync<WuXueDetailUI>([](WuXueDetailUI* window) {
           if (window != nullptr) window->Init(102);
         });
       }},
      {"wuxue-item-detail", "WuXueItemDetailUI",
       [](UIManager& mgr) {
         testing::FillWuXueSamples();
         mgr.ShowWindowAsync<WuXueItemDetailUI>([](WuXueItemDetailUI* window) {
           if (window != nullptr) window->Init(102);
         });
       }},
      {"pet-develop-skins", "ChongWuDevelopUI",
       [](UIManager& mgr) { OpenPetDevelop(mgr, 1, DevelopTypePage::HuanHua); }},
      {"pet-info-tips", "ChongWuInfoTipsUI",
       [](UIManager& mgr) {
         testing::FillPetSamples();
         auto goods = std::make_shared<GoodsInfo>();
         goods->UpdateData(7221, 0, 0);
         mgr.ShowWindowAsync<ChongWuInfoTipsUI>([goods](ChongWuInfoTipsUI* window) { window->Init(2, goods, true); });
       }},
      {"pet-skill-detail", "ChongWuSkillDetailUI",
       [](UIManager& mgr) {
         testing::FillPetSamples();
         mgr.ShowWindowAsync<ChongWuSkillDetailUI>([](ChongWuSkillDetailUI* window) { window->Init(7001); });
       }},
      // The compound window's tabs and the gem result; the formation windows.
      {"compound-gems", "StoneCompoundUI", [](UIManager& mgr) { testing::OpenCompound(mgr, 1); }},
      {"compound-pills", "StoneCompoundUI", [](UIManager& mgr) { testing::OpenCompound(mgr, 2); }},
      {"compound-books", "StoneCompoundUI", [](UIManager& mgr) { testing::OpenCompound(mgr, 3); }},
      {"compound-result", "StoneCompoundResultUI", [](UIManager& mgr) { testing::OpenCompoundResult(mgr); }, 40},
      {"formation-select", "ZhenFaSelectUI", [](UIManager& mgr) { testing::OpenFormationWindow(mgr, "select"); }},
      {"formation-enhance", "ZhenFaEnhanceUI", [](UIManager& mgr) { testing::OpenFormationWindow(mgr, "enhance"); }},
      {"formation-wakeup", "ZhenFaEnhanceUI", [](UIManager& mgr) { testing::OpenFormationWindow(mgr, "wakeup"); }},
      {"formation-tip", "ZhenFaEnhanceTipUI", [](UIManager& mgr) { testing::OpenFormationWindow(mgr, "tip"); }},
      {"formation-inlay", "ZhenFaInlayAndComposeUI",
       [](UIManager& mgr) { testing::OpenFormationWindow(mgr, "inlay"); }},
      {"formation-compose", "ZhenFaInlayAndComposeUI",
       [](UIManager& mgr) { testing::OpenFormationWindow(mgr, "compose"); }},
      {"formation-decompose", "ZhenFaVolumeDecomposeUI",
       [](UIManager& mgr) { testing::OpenFormationWindow(mgr, "decompose"); }},
      {"formation-property", "ZhenFaPropertyDetailUI",
       [](UIManager& mgr) { testing::OpenFormationWindow(mgr, "property"); }},
      {"formation-rule", "ZhenFaRuleUI", [](UIManager& mgr) { testing::OpenFormationWindow(mgr, "rule"); }},
      // The ShenJi windows over the sample collection.
      {"shenji-main-base", "ShenJiMainUI", [](UIManager& mgr) { OpenShenJi(mgr, ShenJiTabType::Base); }},
      {"shenji-main-stage", "ShenJiMainUI", [](UIManager& mgr) { OpenShenJi(mgr, ShenJiTabType::Stage); }},
      {"shenji-main-refit", "ShenJiMainUI", [](UIManager& mgr) { OpenShenJi(mgr, ShenJiTabType::Refit); }},
      {"shenji-up-star", "ShenJiUpStarUI",
       [](UIManager& mgr) {
         testing::FillShenJiSamples();
         mgr.ShowWindowAsync<ShenJiUpStarUI>([](ShenJiUpStarUI* window) { window->Init(101); });
       }},
      {"shenji-fetters", "ShenJiJiBanUI",
       [](UIManager& mgr) {
         testing::FillShenJiSamples();
         mgr.ShowWindowAsync<ShenJiJiBanUI>();
       }},
      {"shenji-active", "ShenJiActiveUI",
       [](UIManager& mgr) {
         testing::FillShenJiSamples();
         mgr.ShowWindowAsync<ShenJiActiveUI>([](ShenJiActiveUI* window) { window->InitUI(102, 1); });
       }},
      {"shenji-item-tips", "ShenJiItemTipsUI",
       [](UIManager&) {
         testing::FillShenJiSamples();
         auto goods = std::make_shared<GoodsInfo>();
         goods->UpdateData(9163, 0, 1);
         ShenJiItemTipsUI::Open(goods, 1, true);
       }},
      {"welfare-second-charge", "SecondChargeUI",
       [](UIManager& mgr) {
         testing::FillWelfareSamples();
         mgr.ShowWindowAsync<SecondChargeUI>();
       }},
      {"welfare-special-sale", "SpecialSaleGiftUI",
       [](UIManager& mgr) {
         testing::FillWelfareSamples();
         testing::OpenWelfareActivities({68});
         mgr.ShowWindowAsync<SpecialSaleGiftUI>([](SpecialSaleGiftUI* window) { window->Init(); });
       }},
      // The sign-in window on its three pages, the lucky week card and its box choice, the super month card, the
      // seven-day carnival and the first top-up.
      {"welfare-sign-in", "SignInUI",
       [](UIManager& mgr) {
         testing::FillSignInSamples();
         mgr.ShowWindowAsync<SignInUI>([](SignInUI* window) { window->Init(SignInType::SignInWelfare); });
       }},
      {"welfare-sign-in-value-fund", "SignInUI",
       [](UIManager& mgr) {
         testing::FillSignInSamples();
         mgr.ShowWindowAsync<SignInUI>([](SignInUI* window) { window->Init(SignInType::SuperValueFund); });
       }},
      {"welfare-sign-in-growth-fund", "SignInUI",
       [](UIManager& mgr) {
         testing::FillSignInSamples();
         mgr.ShowWindowAsync<SignInUI>([](SignInUI* window) { window->Init(SignInType::GrowFund); });
       }},
      {"welfare-lucky-card", "GoodSignUI",
       [](UIManager& mgr) {
         testing::FillLuckyCardSamples(true, true, 3);
         mgr.ShowWindowAsync<GoodSignUI>();
       }},
      {"welfare-lucky-card-choice", "GoodSignSelectUI",
       [](UIManager& mgr) {
         testing::FillLuckyCardSamples(true, false, 0);
         WelfareDataMgr::Instance().LuckyWeekCardChangeDay = 5;
         mgr.ShowWindowAsync<GoodSignSelectUI>([](GoodSignSelectUI* window) { window->RefreshUI(51, false); });
       }},
      {"welfare-month-card", "SuperMonthCardUI",
       [](UIManager& mgr) {
         testing::FillMonthCardSamples(false, false, false);
         mgr.ShowWindowAsync<SuperMonthCardUI>();
       }},
      {"welfare-month-card-claimed", "SuperMonthCardUI",
       [](UIManager& mgr) {
         testing::FillMonthCardSamples(true, true, true);
         mgr.ShowWindowAsync<SuperMonthCardUI>();
       }},
      {"welfare-carnival", "SevenDayHappyUI",
       [](UIManager& mgr) {
         testing::FillCarnivalSamples(3);
         mgr.ShowWindowAsync<SevenDayHappyUI>();
       }},
      {"welfare-diamond-diy", "DiamondDiyUI",
       [](UIManager& mgr) {
         testing::FillDiySamples();
         mgr.ShowWindowAsync<DiamondDiyUI>();
       }},
      {"welfare-diamond-diy-pick", "DiamondDiySelectUI",
       [](UIManager& mgr) {
         testing::FillDiySamples();
         mgr.ShowWindowAsync<DiamondDiySelectUI>([](DiamondDiySelectUI* window) { window->Init(2, 2); });
       }},
      {"welfare-first-charge", "FirstChargeUI",
       [](UIManager& mgr) {
         testing::FillWelfareSamples();
         WelfareDataMgr::Instance().UpdataFirstChargeData({});
         mgr.ShowWindowAsync<FirstChargeUI>();
       }},
      // The personal DIY gift and its pick dialog, a target gift and the rice-full board.
      {"welfare-personal-diy", "PersonalDiyUI",
       [](UIManager& mgr) {
         testing::FillPersonalDiySamples(true, 0);
         mgr.ShowWindowAsync<PersonalDiyUI>();
       }},
      {"welfare-personal-diy-pick", "PersonalDiySelectUI",
       [](UIManager& mgr) {
         testing::FillPersonalDiySamples(false, 0);
         mgr.ShowWindowAsync<PersonalDiySelectUI>(
             [](PersonalDiySelectUI* window) { window->Init(testing::kPersonalGiftGoods, 2); });
       }},
      {"welfare-target-gift", "TargetGiftUI",
       [](UIManager& mgr) {
         testing::FillTargetGiftSamples(7200, 6, 101);
         mgr.ShowWindowAsync<TargetGiftUI>(
             [](TargetGiftUI* window) { window->UpdateGift(net::TargetGiftType::TARGET_GIFT_TYPE_ROLE_LEVEL); });
       }},
      {"welfare-rice-full", "FullRiceActUI",
       [](UIManager& mgr) {
         testing::FillRiceFullSamples(2, 3);
         mgr.ShowWindowAsync<FullRiceActUI>();
       }},
      {"welfare-super-vip", "SuperVipUI",
       [](UIManager&) {
         SuperVipDataMgr::Instance().HandSurperVipData(
             {.Url = "about:blank",
              .NoticeList = {{.Title = "Hours", .ShowText = "The service team answers from 9 to 23 every day."},
                             {.Title = "Gifts", .ShowText = "Birthday and festival gifts come by mail."}}});
         IWelfareUI_Event::ShowSuperVipUI.Send();
       }},
      {"welfare-official-account", "OfficialWelfareUI",
       [](UIManager&) {
         FillSocialSamples();
         GameEvent::Get<IOfficialWelfareUI>()->ShowOfficialWelfareUI(OfficialWelfareType::Welfare_GZGZH);
       }},
      {"welfare-official-svip", "OfficialWelfareUI",
       [](UIManager&) {
         FillSocialSamples();
         GameEvent::Get<IOfficialWelfareUI>()->ShowOfficialWelfareUI(OfficialWelfareType::Welfare_SVIP);
       }},
      {"welfare-share", "ShareActivityUI",
       [](UIManager&) {
         FillSocialSamples();
         IWelfareUI_Event::ShowShareActivityUI.Send();
       }},
      {"welfare-phone-reward", "MobileBindAwardUI",
       [](UIManager&) {
         FillSocialSamples();
         IMobileBindAwardUI_Event::OnShowMobileBindAwardUI.Send();
       }},
      {"welfare-phone-bind", "MobileBindUI",
       [](UIManager&) {
         FillSocialSamples();
         GameEvent::Get<IMobileBindAwardUI>()->OnShowMobileBindUI();
       }},
      {"welfare-store-review", "PingLunActUI",
       [](UIManager& mgr) {
         testing::FillWelfareSamples();
         testing::FillStoreReviewSamples();
         mgr.ShowWindowAsync<PingLunActUI>();
       }},
      {"welfare-time-limit-booty", "TimeLimitBootyUI",
       [](UIManager&) {
         testing::FillTimeLimitBootySamples();
         ShowTimeLimitBootyUI();
       }},
      {"welfare-group-buy", "WeChatGroupBuyUI",
       [](UIManager&) {
         testing::FillGroupBuySamples();
         GameEvent::Get<IWelfareUI>()->ShowGroupActivityUI();
       }},
      // The chat windows.
      {"chat-world", "ChatUI",
       [](UIManager&) {
         SampleRole();
         testing::FillChatSamples();
         ChatUIController::ShowChat(0, "World chat", 2, 0);
       }},
      {"chat-conversations", "ChatUI",
       [](UIManager& mgr) {
         SampleRole();
         testing::FillChatSamples();
         mgr.ShowWindowAsync<ChatUI>([](ChatUI* window) { window->OnClickListBtn(); });
       }},
      {"chat-private", "ChatUI",
       [](UIManager&) {
         SampleRole();
         testing::FillChatSamples();
         ChatUIController::ShowChat(900002, "Jade Lotus", 3, 0);
       }},
      {"chat-link-emoji", "ChatLinkUI",
       [](UIManager& mgr) {
         SampleRole();
         mgr.ShowWindowAsync<ChatLinkUI>([](ChatLinkUI* window) { window->Init(2); });
       }},
      // The player detail and head windows.
      {"player-detail", "PlayerDetailUI", [](UIManager& mgr) { OpenPlayerDetail(mgr); }},
      {"head-setting-heads", "HeadSettingUI", [](UIManager& mgr) { OpenHeadSetting(mgr, HeadUIType::Head_IconPage); }},
      {"head-setting-frames", "HeadSettingUI",
       [](UIManager& mgr) { OpenHeadSetting(mgr, HeadUIType::head_BorderPage); }},
      {"head-setting-bubbles", "HeadSettingUI",
       [](UIManager& mgr) { OpenHeadSetting(mgr, HeadUIType::Chat_IconPage); }},
      {"head-setting-titles", "HeadSettingUI",
       [](UIManager& mgr) { OpenHeadSetting(mgr, HeadUIType::Title_IconPage); }},
      {"head-item-tips", "HeadItemTipsUI",
       [](UIManager&) {
         testing::FillHeadSamples();
         ShowHeadItemTips(2801, 1, true);
       }},
      {"choose-local-photo", "PlayerChooseLocalPhotoUI", [](UIManager& mgr) { OpenChoosePhoto(mgr); }},
      // The social windows.
      {"mail-list", "MailUI",
       [](UIManager& mgr) {
         mgr.ShowWindowAsync<MailUI>([](MailUI*) { testing::FillMailSamples(); });
       }},
      {"mail-empty", "MailUI",
       [](UIManager& mgr) {
         MailDataMgr::Instance().OnRoleLogout();
         mgr.ShowWindowAsync<MailUI>([](MailUI*) { GameEvent::Get<IMailUI>()->RefreshMailList(); });
       }},
      {"mail-content", "MailContentUI",
       [](UIManager& mgr) {
         mgr.ShowWindowAsync<MailContentUI>([](MailContentUI* window) {
           const net::CSMailData detail = testing::SampleMailDetail();
           window->RefreshData(&detail);
         });
       }},
      {"storecomment-desktop", "StoreCommentUI",
       [](UIManager& mgr) {
         StoreCommentDataMgr::Instance().UpdateStoreCommentConfig(
             {.AndroidRewardTextDesc = "Rate the game in the store and take a gift for your trouble.",
              .BootyAwardList = SampleAwards()});
         StoreCommentDataMgr::Instance().UpdateStoreCommentData({.IsOpen = 1, .IsCommented = 1});
         mgr.ShowWindowAsync<StoreCommentUI>();
       }},
      {"community", "CommunityUI",
       [](UIManager& mgr) {
         CommunityDataMgr::Instance().UpdateCommunityCfg(
             {.ConmunityConfigList = {{.ID = 1, .Name = "Lumo on the forum", .LogoIcon = "icon_community_forum", .Visible = 1},
                                      {.ID = 2, .Name = "Lumo chat server", .LogoIcon = "icon_community_chat", .Visible = 1}}});
         mgr.ShowWindowAsync<CommunityUI>([](CommunityUI* window) { window->Init(); });
       }},
      {"yybact", "YYBActUI",
       [](UIManager& mgr) {
         YYBActNetMgr::Instance().HandleYYBActCfg({.IsOpen = 1, .Booty = SampleAwards(), .ResidenceTime = 10});
         mgr.ShowWindowAsync<YYBActUI>();
       }},
      {"team-invite", "InviteTeammateUI",
       [](UIManager& mgr) {
         SampleRole();
         mgr.ShowWindowAsync<InviteTeammateUI>([](InviteTeammateUI* window) {
           net::CSFriendInviteDataRes res;
           const char* names[] = {"Jade Lotus", "Cloud Walker", "Iron Crane", "Swift Crane"};
           for (uint64_t i = 0; i < 4; ++i) {
             net::CSOneFriendData entry;
             entry.RoleBaseData = {.RoleID = 900001 + i,
                                   .WorldID = 1,
                                   .RoleName = names[i],
                                   .Level = i == 2 ? CurPlayerData()->Level() + 30 : CurPlayerData()->Level(),
                                   .FightVal = 18000 - 1000 * static_cast<uint32_t>(i),
                                   .BodyType = static_cast<uint8_t>(1 + i % 2),
                                   .Stma = 80};
             entry.IsOnline = i == 3 ? 0 : 1;
             entry.IsBattle = i == 1 ? 1 : 0;
             res.InviteData.push_back(entry);
           }
           window->UpdateFriendInviteData(res);
         });
       }},
      // The collection events and the sweep.
      {"achieve", "AchieveUI",
       [](UIManager& mgr) {
         testing::FillAchieveSamples();
         mgr.ShowWindowAsync<AchieveUI>();
       }},
      {"social-tasks", "FBActUI",
       [](UIManager& mgr) {
         testing::FillFbSamples();
         mgr.ShowWindowAsync<FBActUI>();
       }},
      {"bind-account", "BindAccountActUI",
       [](UIManager& mgr) {
         testing::FillBindSamples();
         mgr.ShowWindowAsync<BindAccountActUI>();
       }},
      {"sweep", "SaoDangUI",
       [](UIManager& mgr) {
         testing::FillSaoDangSamples();
         mgr.ShowWindowAsync<SaoDangUI>();
       },
       60},
      {"cave-treasure", "DongFuXunBaoUI",
       [](UIManager& mgr) {
         testing::FillCaveSamples();
         mgr.ShowWindowAsync<DongFuXunBaoUI>();
       }},
      {"cave-treasure-preview", "DongFuXunBaoAwardPreViewUI",
       [](UIManager& mgr) {
         testing::FillCaveSamples();
         mgr.ShowWindowAsync<DongFuXunBaoAwardPreViewUI>();
       }},
      {"cave-treasure-gifts", "DongFuXunBaoBuyGiftUI",
       [](UIManager& mgr) {
         testing::FillCaveSamples();
         mgr.ShowWindowAsync<DongFuXunBaoBuyGiftUI>();
       }},
      {"cave-treasure-tasks", "DongFuXunBaoGetGiftUI",
       [](UIManager& mgr) {
         testing::FillCaveSamples();
         mgr.ShowWindowAsync<DongFuXunBaoGetGiftUI>();
       }},
      {"cave-treasure-final-choice", "DongFuXunBaoFinalAwardChooseUI",
       [](UIManager& mgr) {
         testing::FillCaveSamples();
         mgr.ShowWindowAsync<DongFuXunBaoFinalAwardChooseUI>();
       }},
      {"cave-treasure-milestones", "DongFuXunBaoTimesGiftUI",
       [](UIManager& mgr) {
         testing::FillCaveSamples();
         mgr.ShowWindowAsync<DongFuXunBaoTimesGiftUI>();
       }},
      {"gathering", "QYSHMainUI",
       [](UIManager& mgr) {
         testing::FillGatheringSamples();
         testing::SampleEventsRole(2, 15);
         mgr.ShowWindowAsync<QYSHMainUI>();
       }},
      {"gathering-contribution", "QYSHIndividualContributionUI",
       [](UIManager& mgr) {
         testing::FillGatheringSamples();
         mgr.ShowWindowAsync<QYSHIndividualContributionUI>();
       }},
      {"gathering-recharge", "QYSHCumulativeRechargeUI",
       [](UIManager& mgr) {
         testing::FillGatheringSamples();
         mgr.ShowWindowAsync<QYSHCumulativeRechargeUI>();
       }},
      {"gathering-rules", "QYSHTipsUI",
       [](UIManager& mgr) {
         testing::FillGatheringSamples();
         mgr.ShowWindowAsync<QYSHTipsUI>();
       }},
      // The hero cards on each of their pages, a draw's result, a chapter's bonds, the card tip, resolving and
      // the bonuses of the activated bonds.
      {"herocard-chapters", "QunYingLuUI", [](UIManager& mgr) { OpenHeroCards(mgr, QunYingLuType::eQunYingPage); }},
      {"herocard-draws", "QunYingLuUI", [](UIManager& mgr) { OpenHeroCards(mgr, QunYingLuType::eQunYingWine); }},
      {"herocard-bag", "QunYingLuUI", [](UIManager& mgr) { OpenHeroCards(mgr, QunYingLuType::eQunYingBag); }},
      {"herocard-exchange", "QunYingLuUI", [](UIManager& mgr) { OpenHeroCards(mgr, QunYingLuType::eQunYingChange); }},
      {"herocard-result", "QunYingAwardUI",
       [](UIManager& mgr) {
         testing::FillHeroCardSamples();
         mgr.ShowWindowAsync<QunYingAwardUI>(
             [](QunYingAwardUI* window) { window->Init(testing::HeroCardDrawSample()); });
       }},
      {"herocard-bonds", "QunYingLevelInfoUI",
       [](UIManager& mgr) {
         testing::FillHeroCardSamples();
         mgr.ShowWindowAsync<QunYingLevelInfoUI>([](QunYingLevelInfoUI* window) { window->Init(82401); });
       }},
      {"herocard-tip", "CardInfoTipUI",
       [](UIManager& mgr) {
         testing::FillHeroCardSamples();
         mgr.ShowWindowAsync<CardInfoTipUI>([](CardInfoTipUI* window) {
           window->Init(82202);
           window->IsVisibleBtnResolve(true);
         });
       }},
      {"herocard-resolve", "CardResolveUI",
       [](UIManager& mgr) {
         testing::FillHeroCardSamples();
         mgr.ShowWindowAsync<CardResolveUI>([](CardResolveUI* window) { window->Init(82203); });
       }},
      {"herocard-bonuses", "KaPaiPropertyDetailUI",
       [](UIManager& mgr) {
         testing::FillHeroCardSamples();
         mgr.ShowWindowAsync<KaPaiPropertyDetailUI>();
       }},
      // The dice board on each of its tabs, and its lap awards.
      {"dice-board", "GreatAdventureUI", [](UIManager& mgr) { OpenDiceBoard(mgr, GreatAdventurePageEnum::GreatAdventurePage); }},
      {"dice-shop", "GreatAdventureUI",
       [](UIManager& mgr) { OpenDiceBoard(mgr, GreatAdventurePageEnum::GreatAdventureShopPage); }},
      {"dice-tasks", "GreatAdventureUI",
       [](UIManager& mgr) { OpenDiceBoard(mgr, GreatAdventurePageEnum::GreatAdventureTaskPage); }},
      {"dice-gifts", "GreatAdventureUI",
       [](UIManager& mgr) { OpenDiceBoard(mgr, GreatAdventurePageEnum::GreatAdventureGiftPackPage); }},
      {"dice-laps", "GreatAdventureRoundUI",
       [](UIManager& mgr) {
         testing::FillGreatAdventureSamples();
         mgr.ShowWindowAsync<GreatAdventureRoundUI>();
       }},
      // The immortal celebration on each of its tabs and its retroactive sign.
      {"celebration-sign", "ImmortalCelebrationMainUI",
       [](UIManager& mgr) { OpenCelebration(mgr, ImmortalCelebrationTab::Sign); }},
      {"celebration-task", "ImmortalCelebrationMainUI",
       [](UIManager& mgr) { OpenCelebration(mgr, ImmortalCelebrationTab::Task); }},
      {"celebration-archery", "ImmortalCelebrationMainUI",
       [](UIManager& mgr) { OpenCelebration(mgr, ImmortalCelebrationTab::ShotArrow); }},
      {"celebration-gift", "ImmortalCelebrationMainUI",
       [](UIManager& mgr) { OpenCelebration(mgr, ImmortalCelebrationTab::Gift); }},
      {"celebration-retroactive", "SevenSignRetroActiveUI",
       [](UIManager& mgr) {
         testing::FillCelebrationSamples();
         mgr.ShowWindowAsync<SevenSignRetroActiveUI>([](SevenSignRetroActiveUI* window) { window->Display(2); });
       }},
      // The tribal carnival on each of its tabs, its retroactive sign, prize choice and tasks; the theme shop.
      {"carnival-login", "TribalCarnivalMainUI", [](UIManager& mgr) { OpenCarnival(mgr, TribalCarnivalTab::Login); }},
      {"carnival-exchange", "TribalCarnivalMainUI",
       [](UIManager& mgr) { OpenCarnival(mgr, TribalCarnivalTab::Exchange); }},
      {"carnival-lottery", "TribalCarnivalMainUI",
       [](UIManager& mgr) { OpenCarnival(mgr, TribalCarnivalTab::Lottery); }},
      {"carnival-gift", "TribalCarnivalMainUI", [](UIManager& mgr) { OpenCarnival(mgr, TribalCarnivalTab::Gift); }},
      {"carnival-retroactive", "TribalCarnivalSignRetroActiveUI",
       [](UIManager& mgr) {
         testing::FillCarnivalSamples();
         mgr.ShowWindowAsync<TribalCarnivalSignRetroActiveUI>(
             [](TribalCarnivalSignRetroActiveUI* window) { window->Display(2); });
       }},
      {"carnival-select", "TribalCarnivalSelectUI",
       [](UIManager& mgr) {
         testing::FillCarnivalSamples();
         mgr.ShowWindowAsync<TribalCarnivalSelectUI>([](TribalCarnivalSelectUI* window) {
           const std::vector<uint32_t> boxes{21, 22};
           window->RefreshUI(2, &boxes, 0, 0, 0, 0);
           window->RefreshMultipleForUI(1, 21, 2, 1);
         });
       }},
      {"carnival-tasks", "TribalCarnivalTaskUI",
       [](UIManager& mgr) {
         testing::FillCarnivalSamples();
         mgr.ShowWindowAsync<TribalCarnivalTaskUI>();
       }},
      {"themeshop", "ThemeShopMainUI",
       [](UIManager& mgr) {
         testing::FillThemeShopSamples();
         mgr.ShowWindowAsync<ThemeShopMainUI>();
       }},
      {"themeshop-count", "ShopBuyNewGoodsUI",
       [](UIManager& mgr) {
         testing::FillThemeShopSamples();
         mgr.ShowWindowAsync<ThemeShopMainUI>([](ThemeShopMainUI* window) {
           if (ThemeShopItemGroup* row = window->Row(0)) row->ShopItemLst()[0]->OnPress();
         });
       }},
      {"themeshop-short", "TipUI",
       [](UIManager& mgr) {
         testing::FillThemeShopSamples();
         ThemeShopDataMgr::Instance().DisposeThemeShopData({.Score = 50});
         mgr.ShowWindowAsync<ThemeShopMainUI>([](ThemeShopMainUI* window) {
           if (ThemeShopItemGroup* row = window->Row(0)) row->ShopItemLst()[0]->OnPress();
         });
       }},
      // Choose-your-pool: the start page, the board, the selection, the rules on the odds tab, the winners and the
      // drawn items; the layered wheel, its box tip, its rules on the odds tab and its big winners.
      {"diytreasury-start", "DiyTreasuryUI",
       [](UIManager& mgr) {
         testing::FillTimeLuckSamples(true);
         mgr.ShowWindowAsync<DiyTreasuryUI>();
       }},
      {"diytreasury", "DiyTreasuryUI",
       [](UIManager& mgr) {
         testing::FillTimeLuckSamples();
         mgr.ShowWindowAsync<DiyTreasuryUI>();
       }},
      {"diytreasury-paid", "DiyTreasuryUI",
       [](UIManager& mgr) {
         testing::FillTimeLuckSamples(false, true);
         mgr.ShowWindowAsync<DiyTreasuryUI>();
       }},
      {"diytreasury-select", "DiyTreasurySelectUI",
       [](UIManager& mgr) {
         testing::FillTimeLuckSamples();
         mgr.ShowWindowAsync<DiyTreasurySelectUI>([](DiyTreasurySelectUI* window) { window->SelectGrid(6); });
       }},
      {"diytreasury-rules", "DiyTreasuryRuleUI",
       [](UIManager& mgr) {
         testing::FillTimeLuckSamples();
         mgr.ShowWindowAsync<DiyTreasuryRuleUI>([](DiyTreasuryRuleUI* window) { window->SelectTab(2); });
       }},
      {"diytreasury-record", "DiyTreasuryRecordUI",
       [](UIManager& mgr) {
         testing::FillTimeLuckSamples();
         mgr.ShowWindowAsync<DiyTreasuryRecordUI>();
       }},
      {"diytreasury-drawn", "DiyTreasuryGetAwardUI",
       [](UIManager& mgr) {
         testing::FillTimeLuckSamples();
         TimeLuckDataMgr::Instance().RefreshGetAwardList(
             {.AwardItem = {{1, 84003, 1}, {2, 0, 5000}, {1, 84001, 2}, {3, 0, 20}, {1, 84002, 1}, {1, 84001, 3},
                            {2, 0, 8000}, {1, 84002, 3}, {3, 0, 10}, {2, 0, 3000}}},
             10);
         mgr.ShowWindowAsync<DiyTreasuryGetAwardUI>([](DiyTreasuryGetAwardUI* window) {
           window->RefreshUI(TimeLuckDataMgr::Instance().GetAwardList());
         });
       }},
      {"yongpan", "YongPanUI",
       [](UIManager& mgr) {
         testing::FillYongPanSamples();
         mgr.ShowWindowAsync<YongPanUI>();
       }},
      {"yongpan-boxtip", "YongPanUI",
       [](UIManager& mgr) {
         testing::FillYongPanSamples();
         mgr.ShowWindowAsync<YongPanUI>([](YongPanUI* window) { window->RoundsBoxes().back()->OnClickBox(); });
       }},
      {"yongpan-rules", "YongPanRuleUI",
       [](UIManager& mgr) {
         testing::FillYongPanSamples();
         mgr.ShowWindowAsync<YongPanRuleUI>(
             [](YongPanRuleUI* window) { window->SwitchTo(YongPanRuleUIType::TypeChance); });
       }},
      {"yongpan-winners", "YongPanHuoJiangUI",
       [](UIManager& mgr) {
         testing::FillYongPanSamples();
         mgr.ShowWindowAsync<YongPanHuoJiangUI>([](YongPanHuoJiangUI*) {
           net::CSGetPlayerRankRes ranking{.RankTypeID = YongPanHuoJiangUI::kRankType};
           for (const char* name : {"Mei Lan", "Old Zhao", "Lin Feng"}) {
             net::CSPlayerRankData entry;
             entry.BaseData.RoleName = name;
             entry.SpecParam = {ranking.RankList.empty() ? 26 : 28};
             ranking.RankList.push_back(entry);
           }
           PlayerRankDataMgr::Instance().UpdateRankInfo(ranking);
         });
       }},
      // The three-day event on each of its tabs, its prize choice and its quick completion.
      {"threeday-tasks", "ThreeDayActUI", [](UIManager& mgr) { OpenThreeDay(mgr, ThreeDayActTab::Task); }},
      {"threeday-charge", "ThreeDayActUI", [](UIManager& mgr) { OpenThreeDay(mgr, ThreeDayActTab::Charge); }},
      {"threeday-exchange", "ThreeDayActUI", [](UIManager& mgr) { OpenThreeDay(mgr, ThreeDayActTab::Exchange); }},
      {"threeday-select", "ThreeDayChargeSelectUI",
       [](UIManager& mgr) {
         testing::FillThreeDaySamples();
         mgr.ShowWindowAsync<ThreeDayChargeSelectUI>([](ThreeDayChargeSelectUI* window) {
           window->RefreshUI(ThreeDayDataMgr::Instance().GetBoxConfigByID(21), 2, 2);
         });
       }},
      {"threeday-quick", "ThreeDayTaskQuickReachUI",
       [](UIManager& mgr) {
         testing::FillThreeDaySamples();
         mgr.ShowWindowAsync<ThreeDayTaskQuickReachUI>([](ThreeDayTaskQuickReachUI* window) {
           window->Init(ThreeDayDataMgr::Instance().GetTaskCfgListByType(3)->front());
         });
       }},
      // The festival window on each of its pages, and the fireworks lottery with its two secondary windows.
      {"holiday-charge", "HolidayActUI", [](UIManager& mgr) { OpenHoliday(mgr, HolidayActType::HolidayAct_CHARGE_GIFT); }},
      {"holiday-consume", "HolidayActUI", [](UIManager& mgr) { OpenHoliday(mgr, HolidayActType::HolidayAct_CONSUME_GIFT); }},
      {"holiday-gifts", "HolidayActUI", [](UIManager& mgr) { OpenHoliday(mgr, HolidayActType::HolidayAct_LEVEL_LIMIT_GIFT); }},
      {"holiday-words", "HolidayActUI", [](UIManager& mgr) { OpenHoliday(mgr, HolidayActType::HolidayAct_FESTIVAL_EXCHANGE); }},
      {"fireworks", "FireworksUI",
       [](UIManager& mgr) {
         testing::FillFireworksSamples();
         mgr.ShowWindowAsync<FireworksUI>();
       }},
      {"fireworks-chance", "FireworksChanceUI",
       [](UIManager& mgr) {
         testing::FillFireworksSamples();
         mgr.ShowWindowAsync<FireworksChanceUI>([](FireworksChanceUI* window) {
           window->SwitchTo(FireworksChanceUIType::TypeChance);
         });
       }},
      {"fireworks-tasks", "FireworksGetGoodsUI",
       [](UIManager& mgr) {
         testing::FillFireworksSamples();
         mgr.ShowWindowAsync<FireworksGetGoodsUI>();
       }},
      {"fireworks-offers", "FireworksGetGoodsUI",
       [](UIManager& mgr) {
         testing::FillFireworksSamples();
         mgr.ShowWindowAsync<FireworksGetGoodsUI>([](FireworksGetGoodsUI* window) {
           window->PageMgr()->SwichPage(static_cast<int32_t>(FireworksGetGoodsType::BuyGoodsType));
         });
       }},
      // The magic-treasure window's five tabs and its windows.
      {"treasure-mine", "FaBaoNewMainUI", [](UIManager& mgr) { OpenTreasures(mgr, FaBaoNewMainTab::MyFaBao); }},
      {"treasure-draws", "FaBaoNewMainUI", [](UIManager& mgr) { OpenTreasures(mgr, FaBaoNewMainTab::XunBao); }},
      {"treasure-chips", "FaBaoNewMainUI", [](UIManager& mgr) { OpenTreasures(mgr, FaBaoNewMainTab::SuiPian); }},
      {"treasure-suits", "FaBaoNewMainUI", [](UIManager& mgr) { OpenTreasures(mgr, FaBaoNewMainTab::Suit); }},
      {"treasure-battle", "FaBaoNewMainUI", [](UIManager& mgr) { OpenTreasures(mgr, FaBaoNewMainTab::Battle); }},
      {"treasure-develop", "FaBaoNewDevelopUI",
       [](UIManager& mgr) { OpenTreasureWindow<FaBaoNewDevelopUI>(mgr, 7641u); }},
      {"treasure-develop-stars", "FaBaoNewDevelopUI",
       [](UIManager& mgr) {
         testing::FillTreasureSamples();
         mgr.ShowWindowAsync<FaBaoNewDevelopUI>([](FaBaoNewDevelopUI* window) {
           window->Init(7641);
           window->SelectPage(FaBaoNewDevelopUIPageType::StarUp);
         });
       }},
      {"treasure-develop-resonance", "FaBaoNewDevelopUI",
       [](UIManager& mgr) {
         testing::FillTreasureSamples();
         mgr.ShowWindowAsync<FaBaoNewDevelopUI>([](FaBaoNewDevelopUI* window) {
           window->Init(7641);
           window->SelectPage(FaBaoNewDevelopUIPageType::GongMing);
         });
       }},
      {"treasure-develop-ready", "FaBaoNewDevelopUI",
       [](UIManager& mgr) { OpenTreasureWindow<FaBaoNewDevelopUI>(mgr, 7642u); }},
      {"treasure-active", "FaBaoNewActiveUI", [](UIManager& mgr) { OpenTreasureWindow<FaBaoNewActiveUI>(mgr, 7642u); }},
      {"treasure-battle-select", "FaBaoNewBattleSelectUI",
       [](UIManager& mgr) { OpenTreasureWindow<FaBaoNewBattleSelectUI>(mgr, 1u); }},
      {"treasure-suit-tips", "FaBaoNewSuitTipsUI",
       [](UIManager& mgr) { OpenTreasureWindow<FaBaoNewSuitTipsUI>(mgr, 7641u); }},
      {"treasure-item-tips", "FaBaoNewSuiPianTipsUI",
       [](UIManager& mgr) { OpenTreasureWindow<FaBaoNewSuiPianTipsUI>(mgr, 7643u); }},
      {"treasure-resonance", "FaBaoNewGongMingSelectUI",
       [](UIManager& mgr) { OpenTreasureWindow<FaBaoNewGongMingSelectUI>(mgr, 7641u); }},
      {"treasure-attributes", "FaBaoNewPropertyDetailUI",
       [](UIManager& mgr) {
         testing::FillTreasureSamples();
         mgr.ShowWindowAsync<FaBaoNewPropertyDetailUI>();
       }},
      {"treasure-records", "FaBaoNewRecordUI",
       [](UIManager& mgr) {
         testing::FillTreasureSamples();
         mgr.ShowWindowAsync<FaBaoNewRecordUI>();
       }},
      {"treasure-rates", "FaBaoNewLotteryExplainUI",
       [](UIManager& mgr) {
         testing::FillTreasureSamples();
         mgr.ShowWindowAsync<FaBaoNewLotteryExplainUI>();
       }},
      // The endless waves: the home with two board places taken, the purchase, the sweep and the result.
      {"endless-main", "EndlessMainUI",
       [](UIManager& mgr) {
         SampleRole();
         testing::FillEndlessCounts(1, 3, 0, 4, 9);
         mgr.ShowWindowAsync<EndlessMainUI>([](EndlessMainUI* window) {
           XiangYangTopTreeData top;
           top.UpdateData(testing::EndlessBoard(2), EndlessMainUI::kTopCount);
           window->RefreshTopThree(top);
         });
       },
       30},
      {"endless-buy", "EndlessBuyCountUI",
       [](UIManager& mgr) {
         testing::FillEndlessCounts(3, 3, 1, 4, 9);
         mgr.ShowWindowAsync<EndlessBuyCountUI>();
       }},
      {"endless-sweep", "EndlessSweepHintUI",
       [](UIManager& mgr) {
         testing::FillEndlessCounts(1, 3, 0, 4, 9);
         mgr.ShowWindowAsync<EndlessSweepHintUI>();
       }},
      // The grotto: the main window over the sample run and closed, its skill window, skill choice and notices,
      // the gifts with the shop's two goods, the rewards and the bag of the opened booty cells.
      {"grotto-main", "MysticalGrottoUI",
       [](UIManager& mgr) {
         SampleRole();
         testing::FillGrottoSample();
         mgr.ShowWindowAsync<MysticalGrottoUI>();
       },
       30},
      {"grotto-closed", "MysticalGrottoUI",
       [](UIManager& mgr) {
         testing::FillGrottoSample();
         testing::OpenGrottoActivity(false);
         mgr.ShowWindowAsync<MysticalGrottoUI>();
       }},
      {"grotto-skills", "MysticalGrottoSkillUI",
       [](UIManager& mgr) {
         testing::FillGrottoSample();
         mgr.ShowWindowAsync<MysticalGrottoSkillUI>([](MysticalGrottoSkillUI* window) { window->Init(); });
       }},
      {"grotto-skill-choice", "MysticalGrottoGetSkillUI",
       [](UIManager& mgr) {
         testing::FillGrottoSample();
         mgr.ShowWindowAsync<MysticalGrottoGetSkillUI>();
       }},
      {"grotto-skill-tip", "MysticalGrottoSkillUITip",
       [](UIManager& mgr) {
         testing::FillGrottoSample();
         mgr.ShowWindowAsync<MysticalGrottoSkillUITip>([](MysticalGrottoSkillUITip* window) {
           SkillConfigMgr& skills = SkillConfigMgr::Instance();
           window->Init({skills.GetRandomSkillLibraryConfigById(10, 2), skills.GetRandomSkillLibraryConfigById(13, 1)});
         });
       }},
      {"grotto-buff-tip", "MysticalGrottoBuffTip",
       [](UIManager& mgr) {
         testing::FillGrottoSample();
         mgr.ShowWindowAsync<MysticalGrottoBuffTip>([](MysticalGrottoBuffTip* window) {
           window->Init(MysticalGrottoDataMgr::Instance().GetGridAllBuff());
         });
       },
       40},
      {"grotto-gifts", "MysticalGrottoGiftUI",
       [](UIManager& mgr) {
         testing::FillGrottoSample();
         ShopDataMgr::Instance().OnQueryGoodsInfoRes(net::CSQueryGoodsInfoRes{
             .GoodsList = {{.GoodsID = 91101, .Name = "Digger's pouch", .Price = 0, .GoodType = 6},
                           {.GoodsID = 91102, .Name = "Crystal chest", .Price = 6, .GoodType = 6}}});
         mgr.ShowWindowAsync<MysticalGrottoGiftUI>();
       }},
      {"grotto-rewards", "MysticalGrottoAwardUI",
       [](UIManager& mgr) {
         SampleRole();
         mgr.ShowWindowAsync<MysticalGrottoAwardUI>();
       }},
      {"grotto-bag", "MysticalGrottoPackUI",
       [](UIManager& mgr) {
         SampleRole();
         testing::FillGrottoSample();
         mgr.ShowWindowAsync<MysticalGrottoPackUI>();
       },
       20},
      // The world boss's lobby while the boss is up, with two news lines, and its purchase question.
      {"worldboss-main", "WorldBossMainUI",
       [](UIManager& mgr) {
         testing::FillWorldBoss(2, 1, 0);
         testing::AddBossNews("Swift Crane struck the ogre for 1200.");
         testing::AddBossNews("Iron Lotus broke a bar of the ogre's HP!");
         mgr.ShowWindowAsync<WorldBossMainUI>();
       },
       30},
      {"worldboss-buy", "ButtonTipTitleConfirmUI",
       [](UIManager& mgr) {
         testing::FillWorldBoss(0, 3, 1);
         mgr.ShowWindowAsync<WorldBossMainUI>([](WorldBossMainUI* window) { window->OnClickBuyChallengeCntBtn(); });
       },
       30},
      {"endless-result", "BattleResultEndlessUI",
       [](UIManager& mgr) {
         SampleRole();
         CurPlayerData()->roleid = 90001;
         CurPlayerData()->LastLevel = 1;
         mgr.ShowWindowAsync<BattleResultEndlessUI>([](BattleResultEndlessUI* window) {
           window->InitUI(testing::EndlessResult(90001, 12, 12, true));
         });
       },
       30},
      // The endless board's rewards, the start-skill offer of an endless battle and the in-battle notices.
      {"endless-award", "EndlessAwardUI",
       [](UIManager& mgr) {
         SampleRole();
         mgr.ShowWindowAsync<EndlessAwardUI>();
       },
       20},
      {"endless-start-skill", "EndlessStartSkillUI",
       [](UIManager& mgr) {
         testing::UseBuiltSkillTables();
         testing::FillEndlessCounts(1, 3, 0, 3, 9);
         EndlessDataMgr::Instance().SetCurrentEnterWave(3);
         mgr.ShowWindowAsync<EndlessStartSkillUI>(
             [](EndlessStartSkillUI* window) { window->Init(testing::StartSkillRoll()); });
       },
       20},
      {"endless-rank-passed", "EndlessRankInfoUI",
       [](UIManager& mgr) {
         mgr.ShowWindowAsync<EndlessRankInfoUI>([](EndlessRankInfoUI* window) {
           window->Init(net::CSNotifyXyRankChangeEvent{
               .EventType = 1, .OverRole = {.RoleID = 701, .RoleName = "Iron Lotus", .BodyType = 2}, .Rank = 4});
         });
       }},
      {"endless-rank-first", "EndlessRankInfoUI",
       [](UIManager& mgr) {
         mgr.ShowWindowAsync<EndlessRankInfoUI>(
             [](EndlessRankInfoUI* window) { window->Init(net::CSNotifyXyRankChangeEvent{.EventType = 2, .Rank = 1}); });
       }},
      // The world boss's rewards by rank and by stage, its skill pick and the fight's result.
      {"worldboss-award-rank", "WorldBossAwardUI",
       [](UIManager& mgr) {
         SampleRole();
         testing::FillWorldBoss(2, 1, 0);
         mgr.ShowWindowAsync<WorldBossAwardUI>();
       },
       20},
      {"worldboss-award-stage", "WorldBossAwardUI",
       [](UIManager& mgr) {
         SampleRole();
         testing::FillWorldBoss(2, 1, 0);
         testing::SetBossStage(2);
         mgr.ShowWindowAsync<WorldBossAwardUI>(
             [](WorldBossAwardUI* window) { window->Pages()->SwichPage(WorldBossAwardUI::kStageTab); });
       },
       20},
      {"worldboss-learn-skill", "WorldBossLearnSkillUI",
       [](UIManager& mgr) {
         testing::UseBuiltSkillTables();
         SampleRole();
         testing::FillWorldBoss(2, 1, 0);
         BattleSys::Instance().m_curWorBossLevelTime = static_cast<uint32_t>(TimeUtil::GetServerSeconds() - 5);
         mgr.ShowWindowAsync<WorldBossLearnSkillUI>(
             [](WorldBossLearnSkillUI* window) { window->Init(testing::StartSkillRoll()); });
       },
       20},
      {"worldboss-result", "WorldBossResultUI",
       [](UIManager& mgr) {
         SampleRole();
         testing::FillWorldBoss(2, 1, 0);
         mgr.ShowWindowAsync<WorldBossResultUI>(
             [](WorldBossResultUI* window) { window->InitUI(testing::WorldBossResult(1, 2, 340, 3, 5)); });
       },
       30},
      // The custom boss with a weakened boss and two buffs chosen, its rewards at best 250 with 100 claimed, and
      // its defeat record; the element team's skill choice and rank notice; the cellar before and while exploring,
      // and its gifts.
      {"customboss-main", "CustomBossMainUI",
       [](UIManager&) {
         SampleRole();
         testing::OpenElementModeActivities();
         testing::FillCustomBoss(250, {100});
         CustomBossDataMgr::Instance().SetCurSelectBossID(2);
         CustomBossDataMgr::Instance().AddBossBuff(2, 1201);
         CustomBossDataMgr::Instance().AddBossBuff(2, 1203);
         CustomBossDataMgr::Instance().HandbattleHistory(testing::CustomBossRecords());
         ICustomBossUI_Event::ShowCustomBossUI.Send();
       },
       30},
      {"customboss-award", "CustomBossAwardUI",
       [](UIManager&) {
         testing::FillCustomBoss(250, {100});
         GameEvent::Get<ICustomBossUI>()->ShowCustomBossAwardUI();
       }},
      {"customboss-history", "CustomBossHistoryUI",
       [](UIManager&) {
         CustomBossDataMgr::Instance().HandbattleHistory(testing::CustomBossRecords());
         GameEvent::Get<ICustomBossUI>()->ShowCustomBossHistoyUI();
       }},
      {"elementteam-skill", "ElementTeamQuickSkillUI",
       [](UIManager& mgr) {
         SampleRole();
         mgr.ShowWindowAsync<ElementTeamQuickSkillUI>(
             [](ElementTeamQuickSkillUI* window) { window->Init(7, 3, {1, 2, 3}, 0); });
       }},
      {"elementteam-rank", "ElementTeamBattleInfoUI",
       [](UIManager& mgr) {
         net::CSNotifyElementTeamRankChange record{.Rank = 3};
         record.OverRole.RoleID = 700;
         record.OverRole.RoleName = "Swift Crane";
         mgr.ShowWindowAsync<ElementTeamBattleInfoUI>([record](ElementTeamBattleInfoUI* window) { window->Init(record); });
       }},
      {"cellar-preview", "FiveElementCellarUI",
       [](UIManager&) {
         testing::OpenElementModeActivities();
         testing::FillCellar(false, 5);
         IFiveElementCellarUI_Event::ShowFiveElementCellarUI.Send();
       },
       30},
      {"cellar-exploring", "FiveElementCellarUI",
       [](UIManager&) {
         testing::OpenElementModeActivities();
         testing::FillCellar(true, 2);
         IFiveElementCellarUI_Event::ShowFiveElementCellarUI.Send();
       },
       30},
      {"cellar-gifts", "FiveElementBuyGiftUI",
       [](UIManager& mgr) {
         testing::FillCellar(false, 5);
         // The rows come with the shop's goods, which the window asks for when it opens.
         mgr.ShowWindowAsync<FiveElementBuyGiftUI>([](FiveElementBuyGiftUI*) {
           ShopDataMgr::Instance().OnQueryGoodsInfoRes(net::CSQueryGoodsInfoRes{
               .GoodsList = {{.GoodsID = 87101,
                              .Name = "Cellar supply pack",
                              .Price = 6,
                              .BootyList = {.AwardItem = {{.AwardItemType = 2, .AwardItemCnt = 5000},
                                                          {.AwardItemType = 3, .AwardItemCnt = 60}}}},
                             {.GoodsID = 87102,
                              .Name = "Cellar welcome gift",
                              .BootyList = {.AwardItem = {{.AwardItemType = 2, .AwardItemCnt = 2000}}}}}});
         });
       }},
      // The martial hall: the main window with its podium, the rivals and the quick-battle offer, buying battles,
      // the line-up editor with its dialogs, a unit, a hall, the records, last season's top three, the exchange
      // shop, the season rewards, and the battle's start, pause and result windows.
      {"wuguan-main", "WuGuanMainUI",
       [](UIManager& mgr) {
         SampleRole();
         testing::FillWuGuanSamples();
         mgr.ShowWindowAsync<WuGuanMainUI>([](WuGuanMainUI*) { testing::FillWuGuanBoard(); });
       },
       30},
      {"wuguan-challenge", "WuGuanChallengeUI",
       [](UIManager& mgr) {
         SampleRole();
         testing::FillWuGuanSamples();
         mgr.ShowWindowAsync<WuGuanChallengeUI>([](WuGuanChallengeUI* window) { window->RefreshUI(); });
       }},
      {"wuguan-quick-battle", "WuGuanChallengeTipUI",
       [](UIManager& mgr) { mgr.ShowWindowAsync<WuGuanChallengeTipUI>([](WuGuanChallengeTipUI* w) { w->Init(8); }); }},
      {"wuguan-buy", "WuGuanBuyNumUI",
       [](UIManager& mgr) {
         SampleRole();
         testing::FillWuGuanSamples();
         WuGuanDataMgr::Instance().UpdateWuGuanData(testing::WuGuanPush(12, 0, 3, 2));
         mgr.ShowWindowAsync<WuGuanBuyNumUI>();
       }},
      {"wuguan-lineup-editor", "WuGuanBattleUnitUI",
       [](UIManager& mgr) {
         SampleRole();
         testing::FillWuGuanSamples();
         mgr.ShowWindowAsync<WuGuanBattleUnitUI>();
       }},
      {"wuguan-save-lineup", "WuGuanUnitChangeUI",
       [](UIManager& mgr) {
         testing::FillWuGuanSamples();
         mgr.ShowWindowAsync<WuGuanUnitChangeUI>();
       }},
      {"wuguan-buy-slot", "WuGuanBuySlotUI",
       [](UIManager& mgr) {
         testing::FillWuGuanSamples();
         mgr.ShowWindowAsync<WuGuanBuySlotUI>([](WuGuanBuySlotUI* window) { window->RefreshUI(5); });
       }},
      {"wuguan-unit", "WuGuanUnitInfoUI",
       [](UIManager& mgr) {
         SampleRole();
         testing::FillWuGuanSamples();
         mgr.ShowWindowAsync<WuGuanUnitInfoUI>([](WuGuanUnitInfoUI* window) { window->RefreshUI(9002, false); });
       }},
      {"wuguan-hall", "WuGuanLineupUI",
       [](UIManager& mgr) {
         SampleRole();
         testing::FillWuGuanSamples();
         mgr.ShowWindowAsync<WuGuanLineupUI>([](WuGuanLineupUI* window) {
           window->Init(WuGuanDataMgr::Instance().WuGuanMatchPlayerList()[1]);
           WuGuanDataMgr::Instance().UpdateQueryWuGuanUnitData({.BattleList = {{1, 1, 9001}, {2, 2, 2}, {3, 1, 3}}});
         });
       }},
      {"wuguan-records", "WuGuanRecordUI",
       [](UIManager& mgr) {
         SampleRole();
         testing::FillWuGuanSamples();
         mgr.ShowWindowAsync<WuGuanRecordUI>([](WuGuanRecordUI* window) {
           window->UpDateWuGuanRecordData(testing::WuGuanRecords(static_cast<uint32_t>(TimeUtil::GetServerSeconds())));
         });
       }},
      {"wuguan-top-three", "WuGuanTopShowUI",
       [](UIManager& mgr) {
         testing::FillWuGuanSamples();
         mgr.ShowWindowAsync<WuGuanTopShowUI>();
       },
       90},
      {"wuguan-exchange", "WuGuanExchangeUI",
       [](UIManager& mgr) {
         SampleRole();
         testing::FillWuGuanSamples();
         mgr.ShowWindowAsync<WuGuanExchangeUI>([](WuGuanExchangeUI* window) {
           window->Init(15);
           net::CSQueryExchangeShopRes page{.Type = 15};
           page.ExchangeShopData.AllItemData.ExchangeShopItemData = {
               {.ExchangeShopItemNO = 1, .ItemID = 6102, .ItemCnt = 1, .CurrencyType = 21, .CurrencyCount = 20,
                .BuyCnt = 2, .BuyLimitCnt = 10},
               {.ExchangeShopItemNO = 2, .ItemID = 6104, .ItemCnt = 1, .CurrencyType = 21, .CurrencyCount = 60,
                .BuyCnt = 3, .BuyLimitCnt = 3},
               {.ExchangeShopItemNO = 3, .ItemID = 7001, .ItemCnt = 2, .CurrencyType = 21, .CurrencyCount = 400,
                .BuyLimitCnt = 5}};
           window->OnExchangeShopChange(page);
         });
       }},
      {"wuguan-rewards", "WuGuanAwardUI", [](UIManager& mgr) { mgr.ShowWindowAsync<WuGuanAwardUI>(); }},
      {"wuguan-battle-start", "WuGuanBattleStartUI",
       [](UIManager& mgr) {
         SampleRole();
         testing::FillWuGuanSamples();
         mgr.ShowWindowAsync<WuGuanBattleStartUI>([](WuGuanBattleStartUI* window) {
           BattleCore::BattleRollSkillEventParam roll;
           roll.SkillList = {{10, 1}, {11, 1}, {13, 1}};
           window->RefreshUI(roll);
         });
       }},
      {"wuguan-pause", "WuGuanPauseUI",
       [](UIManager& mgr) {
         testing::FillWuGuanSamples();
         mgr.ShowWindowAsync<WuGuanPauseUI>();
       }},
      {"wuguan-result", "WuGuanBattleResultUI",
       [](UIManager& mgr) {
         SampleRole();
         CurPlayerData()->roleid = 90001;
         testing::FillWuGuanSamples();
         mgr.ShowWindowAsync<WuGuanBattleResultUI>(
             [](WuGuanBattleResultUI* window) { window->InitUI(testing::WuGuanResult(90001)); });
       },
       60},
      // The season pass at level 3 without the token, and the hero-token window.
      {"xiakexing", "XiaKeXingMainUI",
       [](UIManager&) {
         FillPassSamples(false);
         GameEvent::Get<IXiaKeXingUI>()->ShowXiaKeXingMainUI();
       }},
      {"xiakexing-token", "BuyXiaKeLingUI",
       [](UIManager&) {
         FillPassSamples(false);
         ShopDataMgr::Instance().OnQueryGoodsInfoRes(net::CSQueryGoodsInfoRes{
             .GoodsList = {{.GoodsID = 21, .Name = "Hero token", .Price = 68, .GoodType = 3}}});
         GameEvent::Get<IXiaKeXingUI>()->ShowBuyXiaKeLingUI();
       }},
      {"xiakexing-token-bought", "BuyXiaKeLingUI",
       [](UIManager&) {
         FillPassSamples(true);
         GameEvent::Get<IXiaKeXingUI>()->ShowBuyXiaKeLingUI();
       }},
      // The spring festival's four tabs and its two windows, the totem challenge and snatch treasure.
      {"spring-wish", "SpringActivityUI", [](UIManager& mgr) { OpenSpring(mgr, SpringActivityPageType::SpringActivityWish); }},
      {"spring-gifts", "SpringActivityUI", [](UIManager& mgr) { OpenSpring(mgr, SpringActivityPageType::SpringActivityGift); }},
      {"spring-sign", "SpringActivityUI", [](UIManager& mgr) { OpenSpring(mgr, SpringActivityPageType::SpringActivitySign); }},
      {"spring-words", "SpringActivityUI",
       [](UIManager& mgr) { OpenSpring(mgr, SpringActivityPageType::SpringActivityCollect); }},
      {"spring-wish-choose", "SpringWishChooseUI",
       [](UIManager& mgr) {
         testing::FillSpringSamples();
         mgr.ShowWindowAsync<SpringWishChooseUI>([](SpringWishChooseUI* window) {
           for (size_t i = 0; i < 3 && i < window->Cells().size(); ++i) window->OnClickItem(*window->Cells()[i]);
         });
       }},
      {"spring-login-gift", "SpringWishBuyBoxUI",
       [](UIManager& mgr) {
         testing::FillSpringSamples();
         mgr.ShowWindowAsync<SpringWishBuyBoxUI>();
       }},
      {"totem", "PPTuTengUI",
       [](UIManager& mgr) {
         testing::FillTotemSamples();
         mgr.ShowWindowAsync<PPTuTengUI>();
       }},
      {"totem-awards", "PPTuTengAwardUI",
       [](UIManager& mgr) {
         testing::FillTotemSamples();
         mgr.ShowWindowAsync<PPTuTengAwardUI>();
       }},
      {"totem-rules", "PPTuTengRuleUI",
       [](UIManager& mgr) {
         testing::FillTotemSamples();
         mgr.ShowWindowAsync<PPTuTengRuleUI>();
       }},
      {"totem-buy", "PPTuTengBuyUI",
       [](UIManager& mgr) {
         testing::FillTotemSamples();
         mgr.ShowWindowAsync<PPTuTengBuyUI>();
       }},
      {"snatch-charge", "SnatchTreasureUI", [](UIManager& mgr) { OpenSnatch(mgr, 327); }},
      {"snatch-spending", "SnatchTreasureUI", [](UIManager& mgr) { OpenSnatch(mgr, 328); }},
      {"snatch-enter", "TreasureEnterUI",
       [](UIManager& mgr) {
         testing::FillSnatchSamples();
         mgr.CloseWindow<TreasureRecordUI>();
         const net::CSDuoBaoActCellDataEntry cell = SnatchTreasureDataMgr::Instance().GetCurCellDataEntries().front();
         mgr.ShowWindowAsync<TreasureEnterUI>([cell](TreasureEnterUI* window) { window->Init(&cell); });
       }},
      {"snatch-result", "TreasureResultUI",
       [](UIManager& mgr) {
         testing::FillSnatchSamples();
         mgr.CloseWindow<TreasureRecordUI>();
         mgr.ShowWindowAsync<TreasureResultUI>([](TreasureResultUI* window) {
           window->Init({.DuoBaoPoint = 50, .RandNumList = {10000009, 10000010, 10000011, 10000012, 10000013}});
         });
       }},
      {"snatch-records", "TreasureRecordUI",
       [](UIManager& mgr) {
         testing::FillSnatchSamples();
         mgr.ShowWindowAsync<TreasureRecordUI>();
       }},
      {"snatch-numbers", "MyTreasureNumUI",
       [](UIManager& mgr) {
         testing::FillSnatchSamples();
         mgr.CloseWindow<TreasureRecordUI>();
         const net::CsDuoBaoPlayerRecordEntry record = SnatchTreasureDataMgr::Instance().GetPlayerRecordEntries().back();
         mgr.ShowWindowAsync<MyTreasureNumUI>([record](MyTreasureNumUI* window) { window->Init(&record); });
       }},
      // The wheel events: the vault, the money tree, the diamond return, the lucky wheels and the treasure hunt.
      {"vault", "XianJunBaoKuUI",
       [](UIManager& mgr) {
         testing::FillVaultSamples();
         mgr.ShowWindowAsync<XianJunBaoKuUI>();
       }},
      {"vault-rules", "XianJunBaoKuRuleUI",
       [](UIManager& mgr) {
         testing::FillVaultSamples();
         mgr.ShowWindowAsync<XianJunBaoKuRuleUI>(
             [](XianJunBaoKuRuleUI* window) { window->SwitchTab(CellChanceRuleTab::TypeChance); });
       }},
      {"money-tree", "ZhaoCaiUI",
       [](UIManager& mgr) {
         testing::FillMoneyTreeSamples();
         mgr.ShowWindowAsync<ZhaoCaiUI>();
       }},
      {"money-tree-chances", "ZhaoCaiChanceUI",
       [](UIManager& mgr) {
         testing::FillMoneyTreeSamples();
         mgr.ShowWindowAsync<ZhaoCaiChanceUI>();
       }},
      {"diamond-return", "XianYuHuiKuiUI",
       [](UIManager& mgr) {
         testing::FillDiamondReturnSamples();
         mgr.ShowWindowAsync<XianYuHuiKuiUI>();
       }},
      {"lucky-wheel", "LuckWheelUI",
       [](UIManager& mgr) {
         testing::FillLuckWheelSamples();
         mgr.ShowWindowAsync<LuckWheelUI>();
       }},
      {"lucky-wheel-charge", "LuckWheelUI",
       [](UIManager& mgr) {
         testing::FillLuckWheelSamples();
         mgr.ShowWindowAsync<LuckWheelUI>([](LuckWheelUI* window) { window->PageMgr()->SwichPage(3); });
       }},
      {"lucky-wheel-chances", "LuckWheelChanceUI",
       [](UIManager& mgr) {
         testing::FillLuckWheelSamples();
         mgr.ShowWindowAsync<LuckWheelChanceUI>([](LuckWheelChanceUI* window) { window->ShowProperty(1); });
       }},
      {"treasure-hunt", "MysticalTreasureMainUI",
       [](UIManager& mgr) {
         testing::FillTreasureHuntSamples();
         mgr.ShowWindowAsync<MysticalTreasureMainUI>();
       }},
      {"treasure-hunt-rules", "MysticalTreasureRuleUI",
       [](UIManager& mgr) {
         testing::FillTreasureHuntSamples();
         mgr.ShowWindowAsync<MysticalTreasureRuleUI>(
             [](MysticalTreasureRuleUI* window) { window->SwitchTab(CellChanceRuleTab::TypeChance); });
       }},
      // The team-boss chapters on the first chapter with two levels won, its tip, the first-pass awards of its
      // first level, and the invitations received; the ranked boss, its records, gifts and main window.
      {"teamboss-chapters", "ExperienceHellUI",
       [](UIManager&) {
         test::LoadBuiltLevelTables();
         SampleRole();
         testing::FillTeamBossProgress(2, true);
         testing::FillTeamBossAwards({testing::Claims(testing::kWarlordsFirst, false, false)},
                                     {testing::WorldPass(testing::kWarlordsFirst, false)});
         ExperienceHellUI::Show(testing::kWarlordsFirst);
       },
       30},
      {"teamboss-tips", "ExperienceHellTipsUI", [](UIManager& mgr) { mgr.ShowWindowAsync<ExperienceHellTipsUI>(); }},
      {"teamboss-first-pass", "FirstPassLevelUI",
       [](UIManager& mgr) {
         test::LoadBuiltLevelTables();
         SampleRole();
         testing::FillTeamBossProgress(1, false);
         testing::FillTeamBossAwards({testing::Claims(testing::kWarlordsFirst, false, false)},
                                     {testing::WorldPass(testing::kWarlordsFirst, false)});
         mgr.ShowWindowAsync<FirstPassLevelUI>([](FirstPassLevelUI* window) {
           window->Init(testing::kWarlordsFirst);
           window->OnRankAnswer(testing::FirstPassBoard(testing::kWarlordsBoard, {{900001, 1767000000}, {900002, 1767000000}, {900003, 1767090000}}),
                                true, true, true);
         });
       },
       30},
      {"team-invite-info", "TeamInviteInfoUI",
       [](UIManager& mgr) {
         test::LoadBuiltLevelTables();
         SampleRole();
         TeamSys::Instance().ClearData();
         testing::AddInvite(900001, "Jade Lotus", testing::kWarlordsFirst);
         testing::AddInvite(900002, "Iron Crane", 1012);
         mgr.ShowWindowAsync<TeamInviteInfoUI>();
       }},
      {"xianyuan-boss", "XianYuanUI",
       [](UIManager& mgr) {
         SampleRole();
         XianYuanDataMgr::Instance().OnRoleLogout();
         testing::FillXianYuanState(6, 2);
         mgr.ShowWindowAsync<XianYuanUI>([](XianYuanUI* window) {
           window->Init(testing::kPeak);
           XianYuanDataMgr::Instance().UpdateGlobalXianYuanData(testing::PeakHolders());
         });
       },
       30},
      {"xianyuan-records", "XianYuanRecordUI",
       [](UIManager& mgr) {
         mgr.ShowWindowAsync<XianYuanRecordUI>([](XianYuanRecordUI* window) {
           window->Refresh(testing::SampleRecords(static_cast<uint32_t>(std::time(nullptr))));
         });
       }},
      {"xianyuan-gifts", "XianYuanBuyGiftUI",
       [](UIManager& mgr) {
         XianYuanDataMgr::Instance().OnRoleLogout();
         XianYuanDataMgr::Instance().UpdateXianYuanGiftCfg(testing::SampleGifts());
         XianYuanDataMgr::Instance().UpdateXianYuanGiftData({.BuyGiftList = {8801}});
         mgr.ShowWindowAsync<XianYuanBuyGiftUI>();
       }},
      {"xianyuan-main", "XianYuanMainUI", [](UIManager& mgr) { mgr.ShowWindowAsync<XianYuanMainUI>(); }},
      // The rotating levels: the entry, the skill shop of a run with two attack and two defence skills, and the
      // run's attribute detail.
      {"xiandao-main", "XDXDMainUI",
       [](UIManager&) {
         testing::FillXianDaoPush(2, 1);
         GameEvent::Get<IXDXDUI>()->ShowXDXDMainUI();
       }},
      {"xiandao-shop", "XDXDBuySkillShopUI",
       [](UIManager& mgr) {
         testing::FillXianDaoRun({10, 11, 13, 14}, 45);
         mgr.ShowWindowAsync<XDXDBuySkillShopUI>([](XDXDBuySkillShopUI* window) {
           const BattleCore::LevelSkillShopEventParam offer =
               testing::ShopOffer(7, {{10, false}, {13, true}, {18, false}});
           window->InitCfg(&offer, 8901);  // the first stage of the sample rotation's normal level
         });
       }},
      {"xiandao-attributes", "XianDaoPropertyDetailUI",
       [](UIManager&) {
         testing::FillXianDaoRun({10, 13, 14}, 0);
         GameEvent::Get<IXDXDUI>()->ShowPlayerBattleProperty();
       }},
      // The hero road with three levels, the secret realm with its rank awards, and the hell level's skill pick.
      {"xiakeroad", "XiaKeRoadUI",
       [](UIManager&) {
         SampleRole();
         testing::FillHeroRoad(true);
         GameEvent::Get<IXiaKeRoadUI>()->OnShowXiaKeRoadUI();
       }},
      {"mijing-main", "MiJingMainUI",
       [](UIManager&) {
         SampleRole();
         testing::FillRealmSamples();
         GameEvent::Get<IBattleUI>()->ShowMiJingMainUI();
       },
       30},
      {"mijing-awards", "MiJingAwardUI",
       [](UIManager& mgr) {
         SampleRole();
         testing::FillRealmSamples();
         mgr.ShowWindowAsync<MiJingAwardUI>();
       }},
      {"hell-skills", "HellLevelLearnSkillUI",
       [](UIManager&) {
         SampleRole();
         GameEvent::Get<IBattleUI>()->ShowHellLevelLearnSkill(7, 3, {10, 11, 13});
       }},
      // The god tree: the main window over the sample activity and closed, the two buy tips, the ShenJi and skill
      // selections, the achievements, their levels, the difficulty rewards and the pause window.
      {"godtree-main", "GodTreeMainUI",
       [](UIManager&) {
         SampleRole();
         testing::FillGodTreeSample();
         GameEvent::Get<IGodTreeUI>()->ShowGodTreeMainUI();
       },
       30},
      {"godtree-closed", "GodTreeMainUI",
       [](UIManager&) {
         SampleRole();
         GodTreeDataMgr::Instance().OnRoleLogout();
         GameEvent::Get<IGodTreeUI>()->ShowGodTreeMainUI();
       }},
      {"godtree-buy-skill", "GodTreeBuyTipUI",
       [](UIManager&) {
         testing::FillGodTreeSample();
         GameEvent::Get<IGodTreeUI>()->ShowGodTreeBuyTipUI(GodTreeBuyTipEnum::BuySkillTip, 6201);
       }},
      {"godtree-buy-ticket", "GodTreeBuyTipUI",
       [](UIManager&) {
         testing::FillGodTreeSample();
         GameEvent::Get<IGodTreeUI>()->ShowGodTreeBuyTipUI(GodTreeBuyTipEnum::BuyAwardTicketTip, 0);
       }},
      {"godtree-shenji", "GodTreeShenJiSelectUI",
       [](UIManager&) {
         SampleRole();
         testing::FillGodTreeSample();
         GameEvent::Get<IGodTreeUI>()->ShowGodTreeShenJiSelectUI();
       },
       20},
      {"godtree-skills", "GodTreeSkillSelectUI",
       [](UIManager&) {
         testing::FillGodTreeSample();
         GameEvent::Get<IGodTreeUI>()->ShowGodTreeSkillSelectUI();
       }},
      {"godtree-achieve", "GodTreeAchieveUI",
       [](UIManager&) {
         testing::FillGodTreeSample();
         GameEvent::Get<IGodTreeUI>()->ShowGodTreeAchieveUI();
       }},
      {"godtree-levels", "GodTreeAchieveLevelAwardUI",
       [](UIManager&) {
         testing::FillGodTreeSample();
         GameEvent::Get<IGodTreeUI>()->ShowGodTreeAchieveLevelAwardUI();
       }},
      {"godtree-awards", "GodTreeAwardUI",
       [](UIManager&) {
         testing::FillGodTreeSample();
         GameEvent::Get<IGodTreeUI>()->ShowGodTreeAwardUI();
       }},
      {"godtree-pause", "GodTreePauseUI",
       [](UIManager&) { ZEventDispatcher::Send<>(IGodTreeUI_Event::ShowGodTreePauseUI.Id()); }},
      // The battle HUD with the secret realm's page: a wave counting down, the monsters left, a score and a tip.
      {"battle-mijing-page", "BattleMainUI",
       [](UIManager& mgr) {
         mgr.ShowWindowAsync<BattleMainUI>([](BattleMainUI* hud) {
           BattleMiJingPage* page = hud->MiJingPage();
           page->gameObject()->SetActive(true);
           BattleCore::LevelMonsterWaveParam wave;
           wave.curWave = 3;
           wave.refreshTime = BattleCore::FP(20);
           page->ShowMonsterWaveInfo(wave);
           page->ShowRemainMonster(6);
           page->ShowScore(480);
           page->SetMjJingTipst(MiJingTipsType::ShowEliteTipsType);
         });
       }},
  };
  return rows;
}

class WindowTableTest : public testing::UITest, public ::testing::WithParamInterface<WindowRow> {};

TEST_P(WindowTableTest, OpensWithSampleDataAndEveryTextResolved) {
  const WindowRow& row = GetParam();
  DropCurPlayerData();
  row.open(mgr());
  driver.Step(row.frames);
  UIWindow* window = mgr().GetUIWindowByType(row.window);
  ASSERT_NE(window, nullptr) << row.window << " did not open";
  ASSERT_TRUE(window->IsCreated());
  EXPECT_TRUE(window->Visible());
  for (auto* text : window->gameObject()->GetComponentsInChildren<engine::ui::Text>(true)) {
    EXPECT_FALSE(text->GetText().starts_with("id:"))
        << row.window << ": " << text->GetNode().Name() << " shows a missing text: " << text->GetText();
  }
  // Windows that ask the server on opening find none here; its "not connected" tip would cover the window.
  if (row.window != std::string_view("TipUI")) mgr().CloseWindow<TipUI>();
  driver.Step();
  driver.Screenshot(row.screenshot);
  DropCurPlayerData();
  testing::ClearCollectionSamples();
  testing::ClearWheelLotterySamples();
  testing::ClearThreeDaySamples();
  testing::ClearXianDaoRun();
  testing::ClearRoadSamples();
  testing::ClearCelebrationSamples();
  testing::ClearGroupBuySamples();
}

INSTANTIATE_TEST_SUITE_P(Windows, WindowTableTest, ::testing::ValuesIn(Rows()), [](const auto& info) {
  // One row per screenshot: a window may be shown in more than one state.
  std::string name = info.param.screenshot;
  std::replace(name.begin(), name.end(), '-', '_');
  return name;
});

}  // namespace
}  // namespace LumoGame
