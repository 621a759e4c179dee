/*
 * Checks how display JSON becomes a SkillDispData: which values are read, which defaults remain,
 * and which message a bad text gives. Read returns the data directly, while TryRead returns null
 * and fills an error string. Errors in content name the path to the field, and errors in the JSON
 * text itself give an offset.
 */
#include <gtest/gtest.h>

#include "BattleCore/skills/SkillDispReader.h"

namespace BattleCore {
namespace {

TEST(SkillDispReader, ReadsFieldsAndKeepsDefaultsOfAbsentOnes) {
  auto data = SkillDispReader::Read(R"({
    "m_allElemAnimation": [{
      "m_triggleStart": {"m_eventType": "TimeEvent", "m_eventTime": 0.1},
      "m_prepareAnim": true, "m_animatorId": 100,
      "m_animatorTime": {"m_durTime": 1.25, "m_animationClipPath": "Skill/Prepare"}
    }],
    "m_allElemTranslate": [{"m_transParam": {"m_range": -2.5}}],
    "m_allElemLineEffect": [{"m_dummyParam": {"m_pos": "DM_ACTOR_R_WEAPON", "m_posOffset": {"y": 0.5}}}]
  })");
  ASSERT_EQ(data->m_allElemAnimation.size(), 1u);
  const auto& anim = *data->m_allElemAnimation[0];
  EXPECT_EQ(anim.m_triggleStart->m_eventType, SkillTriggleEvent::TimeEvent);
  // Decimals are exact: floor(0.1 × 2^32), not the nearest float.
  EXPECT_EQ(anim.m_triggleStart->m_eventTime.RawValue(), 429496729);
  // The stop trigger is absent from the text but still exists as a record with its default event,
  // so it can be read without a null check.
  EXPECT_EQ(anim.m_triggleStop->m_eventType, SkillTriggleEvent::NoneEvent);
  EXPECT_TRUE(anim.m_prepareAnim);
  EXPECT_TRUE(anim.m_needAimToTargetDir);
  EXPECT_EQ(anim.m_elemIndex, -1);
  // 1.25 × 2^32 = 5368709120, exact because the fraction is a sum of powers of two.
  EXPECT_EQ(anim.m_animatorTime->m_durTime.RawValue(), 5368709120);
  EXPECT_EQ(anim.m_animatorTime->m_animationClipPath, "Skill/Prepare");

  const auto& move = *data->m_allElemTranslate[0]->m_transParam;
  EXPECT_EQ(move.m_range.RawValue(), -10737418240);
  // Writing one field of a nested record leaves its neighbours at their defaults: only the range
  // was given, and gravity is still 100.
  EXPECT_EQ(move.m_gravity, FP(100));
  EXPECT_TRUE(move.m_triggerSkillFinish);

  const auto& dummy = *data->m_allElemLineEffect[0]->m_dummyParam;
  EXPECT_EQ(dummy.m_pos, DummyPoint::DM_ACTOR_R_WEAPON);
  EXPECT_EQ(dummy.m_posOffset.y, FP::Half);
  EXPECT_EQ(dummy.m_posOffset.x, FP(0));
  EXPECT_TRUE(data->m_allRuleEvent.empty());
}

TEST(SkillDispReader, ImpactDefaultsMatchAnUnauthoredRecord) {
  SkillImpactData impact;
  EXPECT_EQ(impact.m_ImpactType, SkillImpactType::HIT_RECOVERY);
  // 2 × 429496729 = 858993458, whereas flooring 0.2 × 2^32 directly would give 858993459. The raw
  // values are compared to catch that last unit.
  EXPECT_EQ(impact.m_backOffTime.RawValue(), 858993458);  // 2 × EN1, not 0.2 rounded
  EXPECT_EQ(impact.m_impcatMinInteravl.RawValue(), 429496729);
  EXPECT_EQ(impact.m_moveData->m_moveTime.RawValue(), 858993458);
}

TEST(SkillDispReader, ErrorsNameTheFieldAtFault) {
  struct Case {
    const char* json;
    const char* message;
  };
  // Messages are compared whole, so their wording and paths are fixed here. Offsets count from 0:
  // 23 is the opening quote of the repeated name, 20 is one past the last character of the cut-off
  // text, and 43 is the "e" of 1e3. The limits follow the field's type: shoot id refuses 256, the
  // npc id refuses -1, and a fixed-point number with 32 fraction bits in 64 cannot hold
  // 3000000000.
  const Case cases[] = {
      {R"({"m_allElemBuff": [{"m_buffId": 3, "m_buffid": 4}]})",
       "SkillDispData.m_allElemBuff[0]: unknown field \"m_buffid\""},
      {R"({"m_allElemBuff": [{"m_objectType": "SKILL_BUFF_OBJECT_NOBODY"}]})",
       "SkillDispData.m_allElemBuff[0].m_objectType: unknown BattleCore::SkillBufferObjetType value "
       "\"SKILL_BUFF_OBJECT_NOBODY\""},
      {R"({"m_allElemBuff": [{"m_buffId": 1.5}]})",
       "SkillDispData.m_allElemBuff[0].m_buffId: expected a whole number, found 1.5"},
      {R"({"m_allRuleEvent": [{"m_triggerShootEvent": {"m_shootId": 256}}]})",
       "SkillDispData.m_allRuleEvent[0].m_triggerShootEvent.m_shootId: 256 is out of range"},
      {R"({"m_allElemSummonNpc": [{"m_npcResID": -1}]})",
       "SkillDispData.m_allElemSummonNpc[0].m_npcResID: -1 is out of range"},
      {R"({"m_allElemSound": [{"m_isStopWhenSkillEnd": 1}]})",
       "SkillDispData.m_allElemSound[0].m_isStopWhenSkillEnd: expected a boolean, found a number"},
      {R"({"m_allElemRotate": [{"m_rotateAimSpeed": 3000000000}]})",
       "SkillDispData.m_allElemRotate[0].m_rotateAimSpeed: 3000000000 is out of range for a fixed-point number"},
      {R"({"m_allElemClear": {}})", "SkillDispData.m_allElemClear: expected an array, found an object"},
      {R"({"m_allElemClear": [], "m_allElemClear": []})", "JSON offset 23: duplicate field \"m_allElemClear\""},
      {R"({"m_allElemClear": [)", "JSON offset 20: unexpected end of text"},
      {R"({"m_allElemEffect": [{"m_position": {"m_dummyParam": {"m_posOffset": {"w": 1}}}}]})",
       "SkillDispData.m_allElemEffect[0].m_position.m_dummyParam.m_posOffset: unknown field \"w\""},
      {R"({"m_allElemRotate": [{"m_rotateAimSpeed": 1e3}]})",
       "JSON offset 43: exponents are not supported; write the decimal out"},
  };
  for (const auto& c : cases) {
    // A fresh string for each case keeps an earlier message from passing for this one.
    std::string error;
    EXPECT_EQ(SkillDispReader::TryRead(c.json, error), nullptr) << c.json;
    EXPECT_EQ(error, c.message) << c.json;
  }
}

TEST(SkillDispReader, DeepNestingIsRefused) {
  // The brackets are never closed, so the depth limit has to strike before the end of the text is
  // reached, or the message would be a different one.
  std::string json(200, '[');
  std::string error;
  EXPECT_EQ(SkillDispReader::TryRead(json, error), nullptr);
  EXPECT_NE(error.find("nesting too deep"), std::string::npos);
}

}  // namespace
}  // namespace BattleCore
