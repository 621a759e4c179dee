/*
 * Names the numeric keys with which boot code asks StartupTextConfigMgr for a text. The constants
 * carry no wording: the text and its argument count come from the table row with the same ID, so a
 * number changed here must change there too. An id without a row raises no error; the lookup
 * returns an empty string and a bound label goes blank.
 */
#pragma once

// The ids of the start-up texts, rows of the start-up text table.

#include <cstdint>

namespace LumoGame {

// The values run without a gap from 1001 to 1037 and continue at 1044. The last groups are not in
// numeric order, so look for the highest value, not the last line, before adding an id.
struct StartupTextDefine {
  static constexpr uint32_t ID_STARTUP_CHECK_UPDATE_JSON_ERROR = 1001;
  static constexpr uint32_t ID_STARTUP_CHECK_UPDATE_TIMEOUT = 1002;
  static constexpr uint32_t ID_STARTUP_CHECK_UPDATE_WWW_ERROR = 1003;
  static constexpr uint32_t ID_STARTUP_GAME_ETNERING = 1004;
  static constexpr uint32_t ID_STARTUP_UPDATE_ASSET_DOWNLOAD_FAILED = 1005;
  static constexpr uint32_t ID_STARTUP_UPDATE_ASSET_INSTALL_PROGRESS = 1006;
  static constexpr uint32_t ID_STARTUP_UPDATE_ASSET_SUCCESS = 1007;
  static constexpr uint32_t ID_STARTUP_UPDATE_CRC_CHECK_FAILED = 1008;
  static constexpr uint32_t ID_STARTUP_UPDATE_WRITE_FAILED = 1009;
  static constexpr uint32_t ID_STARTUP_UPDATE_EXTRACT_DOWNFILE_FAILED = 1010;
  static constexpr uint32_t ID_STARTUP_UPDATE_READ_LOCAL_FAILED = 1011;
  // Kept apart from 1011 because a row has one fixed argument count: a lookup with a different
  // number of arguments returns an empty text, so a wording with fewer arguments needs its own
  // row.
  static constexpr uint32_t ID_STARTUP_UPDATE_READ_LOCAL_FAILED_NO_ERRORCODE = 1012;
  static constexpr uint32_t ID_STARTUP_ASSETVER_INIT_FAILED = 1013;
  static constexpr uint32_t ID_STARTUP_ASSET_UPDATE = 1014;
  static constexpr uint32_t ID_STARTUP_ASSET_UPDATE_FAILED = 1015;
  static constexpr uint32_t ID_STARTUP_UPDATE_NEED_RESTART = 1016;
  static constexpr uint32_t ID_STARTUP_ASSET_UPDATE_INFO = 1017;
  static constexpr uint32_t ID_STARTUP_VERSION_INFO = 1018;
  static constexpr uint32_t ID_STARTUP_CHECK_UPDATE = 1019;
  static constexpr uint32_t ID_STARTUP_CHECK_UPDATE_CONTENT = 1020;
  static constexpr uint32_t ID_STARTUP_CHECK_UPDATE_CONTENT_FAILED = 1021;
  static constexpr uint32_t ID_STARTUP_CHECK_UPDATE_JSON_DETAIL = 1022;
  static constexpr uint32_t ID_STARTUP_UPDATE_FINISH = 1023;
  static constexpr uint32_t ID_STARTUP_DOWNLOAD_PROG_PAUSE = 1024;
  static constexpr uint32_t ID_STARTUP_DOWNLOAD_PROG_PROGRESS = 1025;
  static constexpr uint32_t ID_STARTUP_DOWNLOAD_PROG_START = 1026;
  static constexpr uint32_t ID_STARTUP_DOWNLOAD_PROG_SUCCESS = 1027;
  static constexpr uint32_t ID_STARTUP_DOWNLOAD_PROG_WAIT = 1028;
  static constexpr uint32_t ID_STARTUP_ENTER_GAME_FAILED = 1029;
  static constexpr uint32_t ID_STARTUP_FIND_SDCARD_FAILD = 1030;
  static constexpr uint32_t ID_STARTUP_DOWNLOAD_PROG_FAILED = 1031;
  static constexpr uint32_t ID_STARTUP_PREPARE_FAILED = 1032;
  static constexpr uint32_t ID_STARTUP_TXT_DOWNINFO = 1033;
  static constexpr uint32_t ID_STARTUP_CHECK_VERSION_FAILED = 1034;
  static constexpr uint32_t ID_STARTUP_DECOMPRESS_FAILED = 1035;
  static constexpr uint32_t ID_STARTUP_CHECKCRC_FAILED = 1036;
  static constexpr uint32_t ID_STARTUP_UNCOMPRESS_RES = 1037;
  // The title while the start-up screen gets ready, and when the start scene's bundles cannot be entered.
  static constexpr uint32_t ID_STARTUP_PREPARING = 1048;
  static constexpr uint32_t ID_STARTUP_ENTER_GAME_LOADER_FAILED = 1049;
  // The highest number in use here, although smaller ones follow.
  static constexpr uint32_t ID_STARTUP_ENTER_GAME_NO_PERSIST_LIST = 1050;
  // The confirm dialogs' labels.
  static constexpr uint32_t ID_STARTUP_CONFIRM_BUTTON = 1044;
  static constexpr uint32_t ID_STARTUP_CANCEL_BUTTON = 1045;
  // Both confirm dialogs bind their title to this row, so a change of its text shows in both.
  static constexpr uint32_t ID_STARTUP_DIALOG_TITLE = 1046;
  // ReleaseConfirmBehaviourIos binds this to its second button, where ReleaseConfirmBehaviour uses
  // 1045.
  static constexpr uint32_t ID_STARTUP_HELP_BUTTON = 1047;
};

}  // namespace LumoGame
