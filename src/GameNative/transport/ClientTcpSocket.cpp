/*
 * Passes each event of the wrapped TCP socket on to the transport's own handlers, matching both
 * event enums by number.
 */
#include "GameNative/transport/ClientTcpSocket.h"

ClientTcpSocket::ClientTcpSocket(int sendRingSize, int recvRingSize) : m_socket(sendRingSize, recvRingSize, false) {
  m_socket.RegEventHandle(SockEventDelegate(this, &ClientTcpSocket::OnSocketEvent));
}

void ClientTcpSocket::OnSocketEvent(TcpSocket&, const CSocketEventParam& param) {
  m_handlers.Raise(static_cast<ZavGame::ClientSocketEventType>(param.type));
}
