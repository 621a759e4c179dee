#pragma once

// The player tests read the sample item tables of the built content; they are loaded once, before the first test.

#include <cstdint>

#include "GameProto/net/Bag.h"

namespace lumo::test {

net::CSItemData Goods(uint32_t gid, uint32_t itemId, uint32_t count);
net::CSItemData Equip(uint32_t gid, uint32_t itemId, const net::CSEquipDetail& detail = {});

}  // namespace lumo::test
