#pragma once

// Settings of one game-server connection, and the states and reasons that its events carry.

#include <string>

struct NetClientConfig {
  int m_sendBuffSize = 102400;  // bytes; the largest frame that can be sent
  int m_recvBuffSize = 102400;  // bytes; a received frame must be shorter
  int connTimeout = 5;          // seconds allowed for one connect try
  int connRetryMaxNum = 3;      // connect tries
  std::string encKey;           // XXTEA key text used until one is set; comes from the platform configuration
};

enum class GameClientConnState {
  StatusInit = 0,
  StatusWaitClose = 1,  // never entered
  StatusClosed = 2,
  StatusConnect = 3,  // connecting
  StatusConnectFail = 4,
  StatusConnected = 5,
};

enum class GameClientDisconnReason {
  ReasonUnknown = 0,
  ReasonSocketErr = 1,
  ReasonSvrClose = 2,
  ReasonInvalidPkg = 3,
  ReasonOther = 4,  // never produced
};
