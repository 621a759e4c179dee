#pragma once

// The level's ground: an endless plane tiled with map pieces drawn from the level's map group the first time a
// player comes near their place and kept for the battle, so that a place always shows the same piece. Each frame
// the pieces around each bound player enter its view (with their obstacles and border walls) and the far ones
// leave it.

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "BattleCore/kernel/Entity.h"
#include "BattleCore/kernel/FCollections.h"
#include "BattleCore/kernel/grid/BoundaryBoxData.h"
#include "FixedMath/FP.h"
#include "FixedMath/TSVector2.h"
#include "GameProto/battle/MapPiece.h"

namespace BattleCore {

class LevelData;
class PhyBodyObject;
class PlayerEntity;
struct LevelBaseConfig;

// Builds the items of a piece's obstacles; the level's item manager.
class IMapItemBuilderHandle {
 public:
  virtual ~IMapItemBuilderHandle() = default;
  // The item's uid, 0 when nothing was made.
  virtual uint32_t AddObstacles(const ObstacleData& data, TSVector2 basePos) = 0;
  virtual void RmvObstacles(uint32_t itemId) = 0;
};

// The view window a player last had; nothing writes the stored corners, so every window but (0, 0)-(0, 0) reads as
// changed.
class ViewBoxData {
 public:
  bool CheckCViewBoxChg(TSVector2 min, TSVector2 max) const { return !(min == CViewMinPos && max == CViewMaxPos); }
  bool CheckDViewBoxChg(TSVector2 min, TSVector2 max) const { return !(min == DViewMinPos && max == DViewMaxPos); }

  const TSVector2 CViewMinPos, CViewMaxPos, DViewMinPos, DViewMaxPos;
};

// One map piece.
struct OneMapData {
  // The first index sign-extended into the high half, the second as unsigned 32 bits in the low half.
  static uint64_t Make64Key(int32_t key1, int32_t key2) {
    return (static_cast<uint64_t>(static_cast<int64_t>(key1)) << 32) | static_cast<uint32_t>(key2);
  }
  void AddIndexNum() { ++IndexNum; }
  void RmvIndexNum() { --IndexNum; }
  bool CheckHaveIndexNum() const { return IndexNum != 0; }

  uint64_t Key = 0;
  int32_t GridIdxPosX = 0;
  int32_t GridIdxPosY = 0;
  TSVector2 Pos;  // centre: index × piece size
  uint32_t MapId = 0;
  std::shared_ptr<BattleCore::LevelData> LevelData;
  uint32_t IndexNum = 0;  // bound players that have it in view
};

class LevelMapCtrl : public Entity {
 public:
  static inline const std::string MapBoundaryStr = "mapBoundary";

  explicit LevelMapCtrl(BattleContext& context);
  ~LevelMapCtrl() override;

  std::string name() const override { return "LevelMapCtrl"; }
  int32_t GetTypeId() const override { return static_cast<int32_t>(EntityTypeDefine::EntityLevelMapCtrl); }

  // False when the level row is missing (nothing set) or its map group has no rows (logged, naming the row).
  bool Init(uint32_t levelId);
  void SetMapItemBuilder(IMapItemBuilderHandle* builder) { m_mapItemBuilder = builder; }
  void BindPlayer(PlayerEntity* player);
  void Update();
  void Destroy();

  std::vector<OneMapData*>& GetViewMapDatas(uint32_t actorId) { return m_inViewMapDatas[actorId]; }
  std::vector<uint64_t>& GetInViewIdList(uint32_t actorId) { return m_inViewIds[actorId]; }
  class ViewBoxData& GetViewBox(uint32_t actorId) { return m_viewBox[actorId]; }
  TSVector2 GetMapIdxPos(TSVector2 pos) const;
  OneMapData* GetMapDataByKey(uint64_t key) const;
  OneMapData* GetMapDataByMapIdxPos(int32_t x, int32_t y) const { return GetMapDataByKey(OneMapData::Make64Key(x, y)); }
  TSVector2 GetMapLimitPos(TSVector2 actorPos, uint32_t actorId, bool max) const;
  TSVector2 GetRangeConfig() const;
  // The view border; the battle camera takes it when it starts.
  const BoundaryBoxData& ViewBoxData() const { return m_viewBoxData; }
  const BoundaryBoxData& MapBoxData() const { return m_mapBoxData; }
  const LevelBaseConfig* LevelBaseCfg() const { return m_levelBaseCfg; }
  size_t MapDataCount() const { return m_mapDatas.size(); }

  const TSVector2 CREATE_MAP_DIS = TSVector2(FP(8), FP(12));
  const TSVector2 DELECT_MAP_DIS = CREATE_MAP_DIS + TSVector2(FP(8), FP(8));

 private:
  void ReserveGrid();
  void UpdateMapInfo();
  void RemovePass(uint32_t actorId, TSVector2 p, bool emptyView, bool& changed);
  void CreatePass(uint32_t actorId, TSVector2 p, bool emptyView, bool& changed);
  void CreateMapData(int32_t x, int32_t y);
  void GetNewRandomMapCfg(uint32_t count, std::vector<const MapGroupConfig*>& result);
  std::unique_ptr<OneMapData> GetNewRandomMap();
  void AddMapData(std::unique_ptr<OneMapData> piece, int32_t x, int32_t y);
  void AddToView(std::vector<OneMapData*>& list, OneMapData& piece);
  void RmvFromView(std::vector<OneMapData*>& list, uint64_t key);
  void CreateObstacles(uint64_t key, const std::vector<ObstacleData>& obstacles, TSVector2 basePos);
  void RmvObstacles(uint64_t key);
  void AddMapBoundary(uint64_t key, TSVector2 c);
  void AddWall(uint64_t key, TSVector2 center, TSVector2 size);
  void RmvMapBoundary(uint64_t key);

  const LevelBaseConfig* m_levelBaseCfg = nullptr;
  TSVector2 m_oneMapSize;
  std::vector<const MapGroupConfig*> m_curMapLib;
  std::vector<PlayerEntity*> m_bindActor;
  BoundaryBoxData m_mapBoxData;
  BoundaryBoxData m_viewBoxData;
  std::unordered_map<uint64_t, std::unique_ptr<OneMapData>, UlongGridEqualityComparer> m_mapDatas;
  std::unordered_map<uint32_t, std::vector<OneMapData*>> m_inViewMapDatas;
  std::unordered_map<uint32_t, std::vector<uint64_t>> m_inViewIds;
  std::unordered_map<uint32_t, class ViewBoxData> m_viewBox;
  std::unordered_map<uint64_t, std::vector<uint32_t>, UlongGridEqualityComparer> m_mapKey2ItemKey;
  IMapItemBuilderHandle* m_mapItemBuilder = nullptr;
  std::vector<uint64_t> m_tmpList;
  std::vector<const MapGroupConfig*> m_tmpResultList;
  std::unordered_map<uint64_t, std::vector<uint64_t>, UlongGridEqualityComparer> m_mapBoundaryDic;
  std::unordered_map<uint64_t, std::vector<std::shared_ptr<PhyBodyObject>>, UlongGridEqualityComparer>
      m_mapBoundaryObjDic;
  const FP m_visualOffsetVal = FP::Half;
};

}  // namespace BattleCore
