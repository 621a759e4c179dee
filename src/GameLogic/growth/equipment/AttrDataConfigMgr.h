#pragma once

// The attribute definitions by attribute id, and the role's default attributes.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "GameLogic/framework/core/Singleton.h"
#include "GameLogic/framework/tables/Attr.h"

namespace LumoGame {

class AttrDataConfigMgr : public Singleton<AttrDataConfigMgr> {
 public:
  AttrDataConfigMgr();

  const ResDef::AttrDataConfig* GetAttrDataConfigByAttrID(int32_t attrId);
  template <class E>
    requires std::is_enum_v<E>
  const ResDef::AttrDataConfig* GetAttrDataConfigByAttrID(E attrId) {
    return GetAttrDataConfigByAttrID(static_cast<int32_t>(attrId));
  }
  // The attribute's name, empty without a row.
  std::string GetAttributeNameByAttrId(int32_t attrid);
  // The rows listed in attribute lists, in table order.
  std::vector<const ResDef::AttrDataConfig*> GetShowAttrCfg();
  // The first default attribute row, or null when the table has none.
  const ResDef::DefaultAttConfig* DefaultAttrConfig() const { return m_defaultAttrCfg ? &*m_defaultAttrCfg : nullptr; }

 private:
  ResDictionary<int32_t, ResDef::AttrDataConfig> m_attrDataConfigDic;
  std::optional<ResDef::DefaultAttConfig> m_defaultAttrCfg;
};

}  // namespace LumoGame
