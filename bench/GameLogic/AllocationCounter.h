#pragma once

#include <cstdint>

// Allocations through operator new since the program started.
int64_t AllocationCount();
