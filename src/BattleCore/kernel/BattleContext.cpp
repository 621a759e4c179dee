/*
 * Sets up and tears down what one battle shares, creates some of its services on first use, and
 * keeps the timed modifiers that apply to the whole battle. Init must run before anything reads
 * the random source, the physics world or the frame step. The modifiers live in a list, and
 * Refresh folds that list into the totals in m_attrData whenever an entry is added or expires.
 */
#include "BattleCore/kernel/BattleContext.h"

#include "BattleCore/kernel/Battle.h"
#include "BattleCore/kernel/BattleJobExecutor.h"
#include "BattleCore/kernel/KernelSystems.h"
#include "BattleCore/skills/SkillServices.h"
#include "BattleCore/skills/repeat/SkillRepeatMgr.h"
#include "ZavProtoBase/BLogger.h"

namespace BattleCore {

BattleContext::BattleContext() = default;

// Members are destroyed in reverse order of declaration, which would end m_pools before battle;
// the explicit resets turn that round.
BattleContext::~BattleContext() {
  // The battle's objects return what they hold to this context's pools, so they go first.
  battle.reset();
  damageHelper.reset();
  shootUtil.reset();
  world.reset();
}

void BattleContext::Init(int32_t framesPerSecond, int32_t randSeed) {
  randomSeed = randSeed;
  random = TSRandom(static_cast<uint32_t>(randSeed));
  world = std::make_unique<PhyWorld>(BattleLayer::WalkerLayer());
  deltaTime = FP::One / FP(framesPerSecond);
  IsSkillEditor = false;
  fps = framesPerSecond;
  BLogger::Info("create battle context, fps:{0}", framesPerSecond);
}

SkillRepeatMgrList& BattleContext::RepeatMgrs() {
  if (!m_repeatMgrs) m_repeatMgrs = std::make_unique<SkillRepeatMgrList>();
  return *m_repeatMgrs;
}

IBattleJobExecutor& BattleContext::JobExecutor() {
  if (!m_jobExecutor) m_jobExecutor = std::make_shared<InlineJobExecutor>();
  return *m_jobExecutor;
}

void BattleContextGlobalAttr::AddAttrData(BattleContextAttrType attrType, FP val, FP durTime) {
  const FP now = Context().time;
  // A duration of zero or less is stored as expiry 0, which lasts for good. Added at time 12 with
  // duration 3, an entry expires at 15 and goes in the first FixedUpdate whose time is 15 or
  // later.
  m_listAttr.push_back(ContextAttrData{.m_type = attrType,
                                       .m_val = val,
                                       .m_expireTime = durTime > FP::Zero ? now + durTime : FP::Zero,
                                       .CreateTime = now});
  Refresh();
}

void BattleContextGlobalAttr::FixedUpdate() {
  const FP now = Context().time;
  const size_t before = m_listAttr.size();
  std::erase_if(m_listAttr,
                [&](const ContextAttrData& d) { return d.m_expireTime > FP::Zero && d.m_expireTime <= now; });
  if (m_listAttr.size() != before) Refresh();
}

void BattleContextGlobalAttr::Refresh() {
  // The sum is rebuilt from zero, so an expired entry leaves nothing behind.
  m_attrData.m_bulletDecSpeed = FP::Zero;
  for (const auto& entry : m_listAttr) {
    if (entry.m_type == BattleContextAttrType::ContextAttrBulletSpeed) {
      m_attrData.m_bulletDecSpeed += entry.m_val;
    } else {
      BLogger::EditorFatal("ïnvalid context attr type: {0}", static_cast<int32_t>(entry.m_type));
    }
  }
}

}  // namespace BattleCore
