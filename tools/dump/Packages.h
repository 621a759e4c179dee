#pragma once

// One line of `lumo-dump packages`: a package in hex (head and body) in, one JSON line out.

#include <string>
#include <string_view>

#include "tables/RecordIndex.h"

namespace lumo::dump {

// {"Record": name, "Fields": {...}, "Repacked": hex}, or {"Error": code or reason}.
std::string DumpPackageLine(const tables::RecordIndex& index, std::string_view hexLine);

}  // namespace lumo::dump
