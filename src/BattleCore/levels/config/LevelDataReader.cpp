#include "BattleCore/levels/config/LevelDataReader.h"

#include "BattleCore/levels/config/LevelCfgMgr.h"
#include "BattleCore/skills/SkillDataReader.h"

namespace BattleCore {

namespace {

// The field lists of the level-data records, by their file names.
struct MonsterFields {
  MonsterData& d;
  template <class V>
  void Fields(V& v) {
    v("m_Id", d.m_Id);
    v("m_Position", d.m_Position);
    v("m_Wave", d.m_Wave);
  }
};

struct ObstacleFields {
  ObstacleData& d;
  template <class V>
  void Fields(V& v) {
    v("m_Id", d.m_Id);
    v("m_Position", d.m_Position);
    v("m_Params", d.m_Params);
  }
};

struct LevelFields {
  LevelData& d;
  template <class V>
  void Fields(V& v) {
    v("m_LevelId", d.m_LevelId);
    v("m_Monsters", d.m_Monsters);
    v("m_Obstacles", d.m_Obstacles);
  }
};

}  // namespace

// Found by the reader's array reads through the records' namespace.
void Read(const JsonNode& node, MonsterData& out, const std::string& path) {
  MonsterFields fields{out};
  skill_data::ReadRecord(node, fields, path);
}

void Read(const JsonNode& node, ObstacleData& out, const std::string& path) {
  ObstacleFields fields{out};
  skill_data::ReadRecord(node, fields, path);
  // Every item kind reads three parameters; a shorter list would be read past its end.
  if (out.m_Params.size() != 3) skill_data::Fail(path + ".m_Params", "expected 3 entries");
}

std::shared_ptr<LevelData> ReadLevelData(std::string_view json, const std::string& fileName) {
  JsonNode node;
  try {
    node = JsonNode::Parse(json);
  } catch (const SkillDataError& error) {
    throw SkillDataError(fileName + ": " + error.what());
  }
  auto data = std::make_shared<LevelData>();
  LevelFields fields{*data};
  skill_data::ReadRecord(node, fields, fileName);
  return data;
}

}  // namespace BattleCore
