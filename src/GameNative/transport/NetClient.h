#pragma once

// The frame layer of one game-server connection. It turns each packed package into one secure frame on its
// transport, opens the whole frames that have arrived (at most 100 an update), checks them and hands each package
// to the session, and turns transport events into the four connection events.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "GameBase/transport/NetClientConfig.h"
#include "GameNative/transport/IClientSocket.h"
#include "Support/Ref.h"
#include "ZavProtoBase/PbBuf.h"
#include "ZavProtoBase/SecureFrame.h"

class IGameClientEventHandle {
 public:
  virtual ~IGameClientEventHandle() = default;
  virtual void OnConnectFail(int errCode, const std::string& err) = 0;
  virtual void OnConnected() = 0;
  virtual void OnClosed(int errCode, const std::string& err) = 0;
  virtual void OnRecvData(PbReadBuf& data) = 0;
};

class NetClient : public lumo::Tracked {
 public:
  static constexpr int SecHeadLen = 6;
  static constexpr int SecBodyLen = 6;
  static constexpr int SecPkgPartLen = 12;
  static constexpr int kPeekMsgCntPerFrame = 100;

  NetClient(IGameClientEventHandle* eventHandle, std::unique_ptr<IClientSocket> socket, const NetClientConfig& config);

  GameClientConnState ClientState() const { return m_eConnState; }
  GameClientDisconnReason LastDisconnReason() const { return m_lastDisconnReason; }
  IClientSocket& Socket() { return *m_socket; }

  bool Connect(const std::string& serverHost, int serevrPort);
  void CloseClient();
  void CloseConnect();
  void ResetSocketParam();

  void SetEncryptKey(const std::string& key);
  void SetSimpleEncKey(uint32_t key) { m_simpleEncKey = key; }
  const FastXXTEA::Key& GetEncodeKey();

  // Frames the writer's bytes: an XOR frame when simpleEnc, else an XXTEA frame. False when the transport
  // refuses the frame or it does not fit the send buffer.
  bool SendMsg(const PbWriteBuf& buff, bool simpleEnc);

  void Update();
  void LateUpdate() { m_socket->LateUpdate(); }

 private:
  enum class Step { Stop, Next };

  void ReceiveFrames(int limit);
  Step OpenOneFrame();
  void OnInvalidFrame(const SecureFrame::Opened& opened);
  void RemoveFront(int32_t length);
  void OnSocketEvent(ZavGame::ClientSocketEventType type);
  void OnConnectSucc();
  void OnConnectFailed(GameClientDisconnReason reason);
  void OnDisconnect(GameClientDisconnReason reason);
  void ChangeStateOnEnterFail();

  std::string m_serevrHost;
  int m_serverPort = 0;
  GameClientConnState m_eConnState = GameClientConnState::StatusInit;
  std::unique_ptr<IClientSocket> m_socket;
  NetClientConfig m_config;
  std::vector<uint8_t> m_recvBuff;
  int32_t m_iRecvBuffTail = 0;
  GameClientDisconnReason m_lastDisconnReason = GameClientDisconnReason::ReasonUnknown;
  PbReadBuf m_readPbBuff;
  std::optional<FastXXTEA::Key> m_encKey;
  uint32_t m_simpleEncKey = 0;  // its bytes, most significant first, are the XOR key
  int16_t m_encSeq = 0;
  IGameClientEventHandle* m_eventHandle;
  int m_lastPrevCmdId = 0;
  // Grows whenever the buffered bytes are dropped, so a frame whose handler closed or reconnected is not removed
  // from the bytes of the next connection.
  uint64_t m_connection = 0;
};
