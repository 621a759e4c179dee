#pragma once

// Includes a header that the build makes before the standard headers: the count ends there.

#include "fix/NotMadeYet.h"

#include <string>
#include <vector>
