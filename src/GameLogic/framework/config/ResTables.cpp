// The row maps of the tables' common key types, made once here (ResTables.h declares them).

#include "GameLogic/framework/config/ResTables.h"

template class lumo::OrderedMap<uint32_t, const void*, LumoGame::KeyHash<uint32_t>>;
template class lumo::OrderedMap<int32_t, const void*, LumoGame::KeyHash<int32_t>>;
template class lumo::OrderedMap<uint64_t, const void*, LumoGame::KeyHash<uint64_t>>;
