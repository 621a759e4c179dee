#ifndef FIX_GUARDED_H
#define FIX_GUARDED_H

// An include guard is no condition.

#include <string>
#include <vector>

namespace fix {
inline std::vector<std::string> Guarded() { return {}; }
}  // namespace fix

#endif
