/*
 * Answers what a pet is and what it can do next by joining the table rows taken at construction
 * with the latest server entry. Until Update stores an entry, the pet counts as not owned and the
 * getters fall back to its base row or to fixed defaults. The checks build on those getters and on
 * the player's item and currency counts, which are read afresh at each call, and CheckCanDevelop
 * joins them into one answer for the pet. Nothing here spends materials or sends a request.
 */
#include "GameLogic/growth/pet/ChongWuInfo.h"

#include <algorithm>

#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/player/ActorHelper.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/FuncOpenMgr.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/framework/ui/UICommonCfg.h"
#include "GameLogic/framework/ui/UIManager.h"
#include "GameLogic/growth/pet/ChongWuConfigMgr.h"
#include "GameProto/res/Currency.h"
#include "GameProto/res/FuncOpen.h"

namespace LumoGame {

using ResDef::TextDefine;

namespace {

// Copies the list of row pointers, not the rows, which stay with the config manager. A missing
// list becomes an empty one, so the loops over these members need no null check.
template <class Row>
std::vector<const Row*> ChongWuRows(const std::vector<const Row*>* rows) {
  return rows == nullptr ? std::vector<const Row*>{} : *rows;
}

// A count of 0 passes whatever the player holds, so a row that asks for no item does not block its
// check.
bool ChongWuHolds(uint32_t itemId, uint32_t count) { return ActorHelper::GetItemNum(itemId) >= count; }

bool ChongWuHoldsCurrency(uint32_t type, uint32_t count) {
  return ActorHelper::CheckCurrencyEnough(static_cast<ResDef::CurrencyType>(type), count, false);
}

}  // namespace

// The skin rows stay a borrowed pointer that may be null, unlike the three copied lists, so code
// that walks m_huanHuaConfig must test it first.
ChongWuInfo::ChongWuInfo(uint32_t petId) {
  ChongWuConfigMgr& cfg = ChongWuConfigMgr::Instance();
  m_baseConfig = cfg.GetPetBaseConfig(petId);
  m_upgradeConfigs = ChongWuRows(cfg.GetPetUpgradeConfigs(petId));
  m_huanHuaConfig = cfg.GetPetHuanHuaConfigs(petId);
  m_upQualityConfigs = ChongWuRows(cfg.GetPetLvQualityConfigs(petId));
  m_skillConfigs = ChongWuRows(cfg.GetSkillUnLockConfigs(petId));
}

// A worn skin without a row of this pet leaves the model and the worn skin as they were.
void ChongWuInfo::Update(const net::CSPetEntry& entry) {
  // Storing the entry is what makes IsActive true. It and the skin list are replaced before the
  // worn skin is looked up, so they are current even when the lookup returns early.
  m_petEntry = entry;
  m_huanHuaList.assign(entry.HuanHuaList.begin(), entry.HuanHuaList.end());
  if (entry.HuanHuaID != 0) {
    const ResDef::PetHuanHuaConfig* skin = ChongWuConfigMgr::Instance().GetPetHuanHuaConfig(PetID(), entry.HuanHuaID);
    if (skin == nullptr) return;
    SetModelID(skin->ModelID, entry.HuanHuaID);
    return;
  }
  SetModelID(m_baseConfig == nullptr ? 0 : m_baseConfig->ModelID, 0);
}

// The model and the worn skin change together: the icon follows the skin id and the shown model
// follows the model id, so setting one alone would make them disagree.
void ChongWuInfo::SetModelID(uint32_t modelId, uint32_t huanHuaId) {
  m_ModelID = modelId;
  m_huanHuaID = huanHuaId;
}

// The fragments the player holds now; the base row's field of the same name is the number that
// activation needs.
uint32_t ChongWuInfo::ActiveDebrisCnt() const {
  return m_baseConfig == nullptr ? 0 : ActorHelper::GetItemNum(m_baseConfig->ActiveDebrisID);
}

uint32_t ChongWuInfo::PetID() const { return m_baseConfig == nullptr ? 0 : m_baseConfig->PetID; }

// A pet not yet owned reports the step it would start at, so its frame and grade can be shown
// before activation.
uint32_t ChongWuInfo::QualityLevel() const {
  if (m_petEntry) return m_petEntry->Quality;
  return m_baseConfig == nullptr ? 1 : m_baseConfig->InitActiveQualityLevel;
}

// Turns the step into its grade. Several steps may share one grade, so compare steps with
// QualityLevel and skill needs with this.
uint32_t ChongWuInfo::Quality() const {
  const ResDef::PetUpQualityConfig* row = GetPetUpQualityConfig(QualityLevel());
  return row == nullptr ? 1 : row->Quality;
}

// A pet may not pass the player's level: at player level 30, a pet at 29 can rise and one at 30
// cannot. An unowned pet or missing player data counts as limited, which is also what makes
// CheckCanLvUp refuse an unowned pet.
bool ChongWuInfo::IsLevelLimit() const {
  if (!m_petEntry) return true;
  const PlayerData* player = CurPlayerData();
  return player == nullptr || m_petEntry->Level >= player->Level();
}

// A model id of 0 means that none has been set, as before the first Update, and the base row's
// model stands in.
uint32_t ChongWuInfo::ModelId() const {
  if (m_ModelID != 0) return m_ModelID;
  return m_baseConfig == nullptr ? 0 : m_baseConfig->ModelID;
}

const ResDef::PetUpQualityConfig* ChongWuInfo::GetPetUpQualityConfig(uint32_t step) const {
  for (const ResDef::PetUpQualityConfig* row : m_upQualityConfigs) {
    if (row->QualityLevel == step) return row;
  }
  return nullptr;
}

std::string ChongWuInfo::GetPetQualityName(uint32_t step) const {
  const ResDef::PetUpQualityConfig* row = GetPetUpQualityConfig(step);
  return row == nullptr ? std::string() : row->QualityName;
}

const ResDef::PetUpgradeConfig* ChongWuInfo::GetCurLvUpgradeCfg() const {
  const uint32_t level = Level();
  for (const ResDef::PetUpgradeConfig* row : m_upgradeConfigs) {
    if (row->Level == level) return row;
  }
  return nullptr;
}

// Takes the first row above the current level, so the rows must be in ascending order. Gaps are
// allowed: with rows 1, 5 and 10, a pet at level 5 gets row 10. Null means there is no higher
// level.
const ResDef::PetUpgradeConfig* ChongWuInfo::GetNextLvUpgradeCfg() const {
  const uint32_t level = Level();
  for (const ResDef::PetUpgradeConfig* row : m_upgradeConfigs) {
    if (row->Level > level) return row;
  }
  return nullptr;
}

uint32_t ChongWuInfo::GetSkillUnlockQuality(uint32_t skillId) const {
  for (const ResDef::PetSkillUnlockConfig* row : m_skillConfigs) {
    if (row->SkillID == skillId) return row->NeedQuality;
  }
  return 1;
}

// A skill without an unlock row counts as locked here, though GetSkillUnlockQuality answers grade
// 1 for it.
bool ChongWuInfo::CheckSkillIsUnlock(uint32_t skillId) const {
  for (const ResDef::PetSkillUnlockConfig* row : m_skillConfigs) {
    if (row->SkillID == skillId) return Quality() >= row->NeedQuality;
  }
  return false;
}

bool ChongWuInfo::CheckIsActiveHuanHua(uint32_t huanHuaId) const {
  return std::find(m_huanHuaList.begin(), m_huanHuaList.end(), huanHuaId) != m_huanHuaList.end();
}

// Stars come from the entry's data list, while ownership comes from the id list, so 0 may mean a
// skin without a star or one not owned. Ask CheckIsActiveHuanHua to tell them apart.
int32_t ChongWuInfo::GetHuanHuaStarLv(uint32_t huanHuaId) const {
  if (!m_petEntry) return 0;
  for (const net::CSPetHuanHuaEntry& skin : m_petEntry->HuanHuaDataList) {
    if (skin.HuanHuaID == huanHuaId) return skin.Level;
  }
  return 0;
}

const ResDef::PetHuanHuaConfig* ChongWuInfo::GetCurHuanHuaCfg() const {
  if (m_huanHuaConfig == nullptr) return nullptr;
  for (const ResDef::PetHuanHuaConfig* row : *m_huanHuaConfig) {
    if (row->HuanHuaID == m_huanHuaID) return row;
  }
  return nullptr;
}

// With no skin worn, or with one that has no row for this pet, the lookup finds nothing and the
// base icon is used.
std::string ChongWuInfo::GetCurPetIcon() const {
  if (const auto* skin = ChongWuConfigMgr::Instance().GetPetHuanHuaConfig(PetID(), m_huanHuaID)) return skin->HeadIcon;
  return m_baseConfig == nullptr ? std::string() : m_baseConfig->Icon;
}

bool ChongWuInfo::CheckCanActive() const {
  return !IsActive() && m_baseConfig != nullptr && ActiveDebrisCnt() >= m_baseConfig->ActiveDebrisCnt;
}

// A level's cost stands on the row of the level being reached.
bool ChongWuInfo::CheckCanLvUp() const {
  const ResDef::PetUpgradeConfig* next = GetNextLvUpgradeCfg();
  if (next == nullptr) return false;
  return ChongWuHolds(next->CostItemID, next->CostItemCnt) &&
         ChongWuHoldsCurrency(next->CostCurrencyType, next->CostCurrencyCnt) && !IsLevelLimit();
}

// A step's cost stands on the row of the step being left.
bool ChongWuInfo::CheckCanLvQuality() const {
  // At step 3 this needs row 4 to exist but takes the cost from row 3. The last step has no row
  // after it, so it is refused before any cost is read.
  const uint32_t step = QualityLevel();
  if (!IsActive() || GetPetUpQualityConfig(step + 1) == nullptr) return false;
  const ResDef::PetUpQualityConfig* now = GetPetUpQualityConfig(step);
  return now != nullptr && ChongWuHoldsCurrency(now->CostCurrencyType, now->CostCurrencyCnt) &&
         ChongWuHolds(now->CostItemID, now->CostItemCnt);
}

// True for a skin that is not owned yet and whose item cost is in hand. It does not ask whether
// the pet itself is owned; CheckCanActiveHuanHua does that before calling it.
bool ChongWuInfo::HuanHuaRowAffordable(const ResDef::PetHuanHuaConfig& row) const {
  return ChongWuHolds(row.CostItemID, row.CostItemCnt) && !CheckIsActiveHuanHua(row.HuanHuaID);
}

bool ChongWuInfo::CheckCanActiveHuanHua() const {
  if (!IsActive() || m_huanHuaConfig == nullptr) return false;
  return std::any_of(m_huanHuaConfig->begin(), m_huanHuaConfig->end(),
                     [this](const ResDef::PetHuanHuaConfig* row) { return HuanHuaRowAffordable(*row); });
}

bool ChongWuInfo::CheckCanHuanHua(uint32_t huanHuaId) const {
  if (m_huanHuaConfig == nullptr) return false;
  return std::any_of(m_huanHuaConfig->begin(), m_huanHuaConfig->end(), [&](const ResDef::PetHuanHuaConfig* row) {
    return row->HuanHuaID == huanHuaId && HuanHuaRowAffordable(*row);
  });
}

// Looks at ownership and the star cap only, not at materials, so it tells whether a star is left
// to gain rather than whether it can be paid for.
bool ChongWuInfo::CheckCanUpStarLvAboutStarLv(uint32_t huanHuaId) const {
  return CheckIsActiveHuanHua(huanHuaId) &&
         GetHuanHuaStarLv(huanHuaId) < ChongWuConfigMgr::Instance().GetPetHuanHuaMaxStarLv(huanHuaId);
}

// The first failing step answers; a skin without a row at its star cannot rise, and says nothing.
bool ChongWuInfo::CheckCanUpStarLv(uint32_t huanHuaId, bool showTips) const {
  // Returns false in both modes, so a failing step can return it directly. Callers that only poll,
  // such as the red point check, pass showTips as false to keep messages off the screen.
  auto refuse = [showTips](const std::string& tip) {
    if (showTips) UIManager::ShowTipMsg(tip);
    return false;
  };
  if (!CheckIsActiveHuanHua(huanHuaId)) return refuse(G::R(TextDefine::ID_LABEL_PET_HUANHUA_NOT_ACTIVE));
  ChongWuConfigMgr& cfg = ChongWuConfigMgr::Instance();
  const int32_t star = GetHuanHuaStarLv(huanHuaId);
  if (star >= cfg.GetPetHuanHuaMaxStarLv(huanHuaId)) {
    return refuse(G::R(TextDefine::ID_LABEL_PET_HUANHUASTARUP_MAX_LEVEL));
  }
  const ResDef::PetHuanHuaUpStarConfig* row = cfg.GetPetHuanHuaUpStarConfig(huanHuaId, star);
  if (row == nullptr) return false;
  if (!ChongWuHolds(row->CostItemID, row->CostItemCnt)) {
    return refuse(G::R(TextDefine::ID_LABEL_PET_HUANHUASTARUP_MATERIAL_NOT_ENOUGH));
  }
  // The count is tested as a signed number before the cast, because a negative one would turn into
  // a huge unsigned cost. A row with 0 asks for no currency.
  if (row->CurrencyCnt > 0 &&
      !ChongWuHoldsCurrency(static_cast<uint32_t>(row->CurrencyType), static_cast<uint32_t>(row->CurrencyCnt))) {
    return refuse(G::R(TextDefine::ID_LABEL_CURRENCY_NOT_ENOUGH, UICommonCfg::GetCurrencyName(row->CurrencyType)));
  }
  return true;
}

// While the skin feature is closed to the player, this stays false whatever the materials allow.
bool ChongWuInfo::CheckDevelopUITapRedPoint() const {
  if (!FuncOpenMgr::IsOpen(ResDef::FuncType::FUNC_TYPE_PET_HUANHUA)) return false;
  if (CheckCanActiveHuanHua()) return true;
  if (!IsActive() || m_huanHuaConfig == nullptr) return false;
  return std::any_of(m_huanHuaConfig->begin(), m_huanHuaConfig->end(), [this](const ResDef::PetHuanHuaConfig* row) {
    return CheckCanHuanHua(row->HuanHuaID) || CheckCanUpStarLv(row->HuanHuaID, false);
  });
}

// An unowned pet can only be activated, so only its fragments count; an owned one is judged by its
// level, step and skins.
bool ChongWuInfo::CheckCanDevelop() const { return IsActive() ? CheckCanShowArr() : CheckCanActive(); }

bool ChongWuInfo::CheckCanShowArr() const {
  return CheckCanLvUp() || CheckCanLvQuality() || CheckCanActiveHuanHua() || CheckDevelopUITapRedPoint();
}

}  // namespace LumoGame
