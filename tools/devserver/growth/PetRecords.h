#pragma once

// A role's pets as the client receives them.

#include "GameProto/net/Pet.h"
#include "devserver/store/AccountStore.h"

namespace devserver {

// All of a role's pets with its battle cards, as the login push and another role's detail carry them.
net::CSNotifyPetData PetsData(const StoredRole& role);

}  // namespace devserver
