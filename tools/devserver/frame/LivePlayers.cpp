/*
 * Answers who else is logged in and how a role looks to others, from two sources: the service's
 * live connections and the roles in the account store. The live lookups narrow step by step: the
 * roles on other connections, then those of the same world, then the one with a given id. Shown
 * data is built from a stored role, whose look takes worn costumes before worn equipment.
 * LiveShowData joins both sources by reading the stored role behind a connection. The store
 * searches return roles by value, so a change to one lasts only when it is written back, as
 * ChangeOtherRole does.
 */
#include "devserver/frame/LivePlayers.h"

#include <algorithm>
#include <string>

#include "GameProto/res/Fashion.h"
#include "GameProto/res/Wing.h"
#include "devserver/frame/ClientTables.h"
#include "devserver/rules/RoleFight.h"

namespace devserver {

std::vector<GameConnection*> OtherLiveRolesEverywhere(const GameContext& context) {
  std::vector<GameConnection*> others;
  for (GameConnection* connection : context.connection.Service().RoleConnections()) {
    // The role id is compared as well as the address, so a second connection of the player's own
    // role does not count as another player.
    if (connection != &context.connection && connection->roleId != context.connection.roleId) {
      others.push_back(connection);
    }
  }
  return others;
}

std::vector<GameConnection*> OtherLiveRoles(const GameContext& context) {
  std::vector<GameConnection*> others;
  for (GameConnection* connection : OtherLiveRolesEverywhere(context)) {
    if (connection->worldId == context.connection.worldId) others.push_back(connection);
  }
  return others;
}

GameConnection* LiveRole(const GameContext& context, uint64_t roleId) {
  // Zero is turned away before the search, so it cannot match a connection whose roleId is 0.
  if (roleId == 0) return nullptr;
  for (GameConnection* connection : OtherLiveRoles(context)) {
    if (connection->roleId == roleId) return connection;
  }
  return nullptr;
}

bool PlaysElsewhere(const GameContext& context) {
  const std::vector<GameConnection*> online = context.connection.Service().RoleConnections();
  return std::ranges::any_of(online, [&](const GameConnection* other) {
    // The address test keeps the connection from matching itself; worlds are not compared.
    return other != &context.connection && other->roleId == context.connection.roleId;
  });
}

namespace {

constexpr int32_t kWeaponPosition = 1;
constexpr int32_t kClothPosition = 3;

uint32_t WornPiece(const StoredRole& role, int32_t position) {
  for (const StoredEquip& piece : role.equips) {
    if (piece.position == position) return piece.itemId;
  }
  return 0;
}

// The worn costume whose kind `kind` accepts, or 0.
template <class Kind>
uint32_t WornFashion(const StoredRole& role, Kind kind) {
  // The first match in stored order wins if several worn costumes are of an accepted kind. One
  // without a config row is passed over and the search goes on.
  for (const StoredFashion& fashion : role.fashions) {
    if (!fashion.worn) continue;
    const auto* row =
        FindRow<ResDef::FashionConfig>([&](const ResDef::FashionConfig& r) { return r.FashionID == fashion.id; });
    if (row != nullptr && kind(static_cast<ResDef::FashionType>(row->FashionType))) return fashion.id;
  }
  return 0;
}

bool IsWeaponFashion(ResDef::FashionType kind) {
  // A range test, so it relies on the weapon kinds standing together in the enum between these
  // two.
  return kind >= ResDef::FashionType::WeaponFashionSwordType && kind <= ResDef::FashionType::WeaponFashionFlyCutterType;
}

}  // namespace

uint32_t WornWingFashion(const StoredRole& role) {
  // A wing that is not worn hides its skin too, even when that skin is marked as worn.
  if (!role.wing.worn) return 0;
  const uint32_t skin =
      WornFashion(role, [](ResDef::FashionType kind) { return kind == ResDef::FashionType::WingFashionType; });
  if (skin != 0) return skin;
  // With no skin worn, the wing's stage picks the costume; a stage without a row shows no wing.
  const auto* row = FindRow<ResDef::WingStageConfig>([&](const auto& r) { return r.Stage == role.wing.stage; });
  return row != nullptr ? row->WingFashionID : 0;
}

// The worn costume of each kind, else the worn piece, as the role's own client dresses its hero.
WornLook WornLookOf(const StoredRole& role) {
  const uint32_t cloth =
      WornFashion(role, [](ResDef::FashionType kind) { return kind == ResDef::FashionType::ClothFashionType; });
  const uint32_t weapon = WornFashion(role, IsWeaponFashion);
  // Costume ids and item ids share these fields: with costume 501 over coat piece 20 cloth is 501,
  // without the costume it is 20, and with neither it is 0.
  return WornLook{.cloth = cloth != 0 ? cloth : WornPiece(role, kClothPosition),
                  .weapon = weapon != 0 ? weapon : WornPiece(role, kWeaponPosition),
                  .wing = WornWingFashion(role)};
}

void SetShownLook(net::CSRoleBaseShowData& data, const StoredRole& role) {
  const WornLook look = WornLookOf(role);
  data.ClothID = static_cast<int32_t>(look.cloth);
  data.WeaponID = static_cast<int32_t>(look.weapon);
  data.WingID = look.wing;
}

net::CSRoleBaseShowData RoleShowData(const StoredRole& role) {
  // Uin stays at its default here, and LiveShowData fills it in. RoleNO keeps only the low 32 bits
  // of the role id, so 4294967301 becomes 5.
  net::CSRoleBaseShowData data{.RoleID = role.roleId,
                               .WorldID = static_cast<uint16_t>(role.worldId),
                               .BirthWorldID = static_cast<uint16_t>(role.worldId),
                               .RoleNO = static_cast<uint32_t>(role.roleId),
                               .RoleName = role.name,
                               .Level = role.level,
                               .FightVal = RoleFight(role),
                               .MenPaiID = role.sect.menPaiId,
                               .BodyType = static_cast<uint8_t>(role.bodyType),
                               .Stma = static_cast<int32_t>(role.stamina)};
  SetWornHead(data, role);
  SetShownLook(data, role);
  return data;
}

net::CSRoleBaseShowData LiveShowData(AccountStore& accounts, const GameConnection& connection) {
  // The stored role must have the connection's own role id; otherwise the answer below carries ids
  // only, with no name, level or look.
  if (auto role = accounts.RoleOf(connection.uin, connection.worldId); role && role->roleId == connection.roleId) {
    net::CSRoleBaseShowData data = RoleShowData(*role);
    data.Uin = connection.uin;
    return data;
  }
  return net::CSRoleBaseShowData{.Uin = connection.uin,
                                 .RoleID = connection.roleId,
                                 .WorldID = static_cast<uint16_t>(connection.worldId),
                                 .BirthWorldID = static_cast<uint16_t>(connection.worldId)};
}

std::optional<WorldRole> OtherWorldRole(const GameContext& context, uint64_t roleId) {
  if (roleId == 0 || roleId == context.connection.roleId) return std::nullopt;
  for (auto& [uin, role] : context.accounts.RolesOfWorld(context.connection.worldId)) {
    if (role.roleId == roleId) return WorldRole{.uin = uin, .role = std::move(role)};
  }
  return std::nullopt;
}

std::vector<WorldRole> FindWorldRoles(const GameContext& context, const std::string& text) {
  std::vector<WorldRole> found;
  // An empty text is found in any name, so without this check it would return all the other roles
  // of the world.
  if (text.empty()) return found;
  for (auto& [uin, role] : context.accounts.RolesOfWorld(context.connection.worldId)) {
    if (role.roleId == context.connection.roleId) continue;
    // A name matches on any part, case included, but an id only as a whole: "12" finds the name
    // "Al12" but not the role id 123.
    if (role.name.find(text) != std::string::npos || std::to_string(role.roleId) == text) {
      // The role is moved out last, once the tests above have read it.
      found.push_back(WorldRole{.uin = uin, .role = std::move(role)});
    }
  }
  return found;
}

}  // namespace devserver
