/*
 * Turns the remembered choice into stored text and back. The type is stored as a number and the
 * grades as a comma-separated string whose key ends in the type's name, so both directions have to
 * settle the type before they can touch the list.
 */
#include <charconv>

#include "GameLogic/framework/commonui/CommonChooseParam.h"

namespace LumoGame {

// These names are part of the storage key: changing one makes lists saved under the old name
// unreachable.
const char* CommonChooseSaveData::TypeName(CommonChooseType type) {
  switch (type) {
    case CommonChooseType::ChoosePet:
      return "ChoosePet";
    case CommonChooseType::ChooseQiYuan:
      return "ChooseQiYuan";
    case CommonChooseType::ChooseFaBaoHunLing:
      return "ChooseFaBaoHunLing";
    default:
      return "NoneType";
  }
}

// Grades 2 and 5 chosen for ChoosePet are written as "2,5" under LastChooseIndexsChoosePet.
void CommonChooseSaveData::Serialize(ClientDataJson& json) const {
  json.SetInt("ChooseType", static_cast<int32_t>(ChooseType));
  std::string joined;
  for (size_t i = 0; i < LastChooseIndexs.size(); ++i) {
    joined += (i == 0 ? "" : ",") + std::to_string(LastChooseIndexs[i]);
  }
  json.SetString(std::string("LastChooseIndexs") + TypeName(ChooseType), joined);
}

void CommonChooseSaveData::Deserialize(const ClientDataJson& json) {
  // Read first because the list's key depends on it; a missing value keeps the current type.
  ChooseType = static_cast<CommonChooseType>(json.GetInt("ChooseType", static_cast<int32_t>(ChooseType)));
  LastChooseIndexs.clear();
  auto text = json.GetString(std::string("LastChooseIndexs") + TypeName(ChooseType));
  if (!text || text->empty()) {
    return;
  }
  size_t start = 0;
  while (start <= text->size()) {
    size_t comma = text->find(',', start);
    std::string_view piece(text->data() + start, (comma == std::string::npos ? text->size() : comma) - start);
    int32_t value = 0;
    auto [end, error] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
    // A piece counts only if it is a number to its last character, so "1,x,3" gives 1 and 3, and
    // empty pieces are dropped as well.
    if (error == std::errc() && end == piece.data() + piece.size()) {
      LastChooseIndexs.push_back(value);
    }
    if (comma == std::string::npos) {
      break;
    }
    start = comma + 1;
  }
}

}  // namespace LumoGame
