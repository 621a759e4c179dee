/*
 * Passes calls to the platform implementation and queues messages coming back from it. Calls
 * without an implementation throw a NativeError. Messages wait in a locked queue until Deliver
 * hands them to the receiver registered under the object's name.
 */
#include "GameNative/platform/NativeBridge.h"

#include "Engine/core/Log.h"

namespace LumoGame {

namespace {

NativeError Missing(const std::string& what) { return NativeError("no platform class: " + what); }

}  // namespace

NativeValue NativeBridge::CallStatic(const std::string& className, const std::string& method, const NativeArgs& args) {
  if (!m_imp) throw Missing(className);
  return m_imp->CallStatic(className, method, args);
}

// A null object fails in the same way as a missing implementation, and the error names the method.
NativeValue NativeBridge::Call(NativeObject object, const std::string& method, const NativeArgs& args) {
  if (!m_imp || !object) throw NativeError("no platform object for " + method);
  return m_imp->Call(object, method, args);
}

NativeValue NativeBridge::GetStatic(const std::string& className, const std::string& field) {
  if (!m_imp) throw Missing(className);
  return m_imp->GetStatic(className, field);
}

std::string NativeBridge::ClassOf(NativeObject object) {
  if (!m_imp || !object) throw NativeError("no platform object");
  return m_imp->ClassOf(object);
}

void NativeBridge::SetStatic(const std::string& className, const std::string& field, const NativeValue& value) {
  if (!m_imp) throw Missing(className);
  m_imp->SetStatic(className, field, value);
}

void NativeMessages::Listen(const std::string& objectName, Receiver receiver) {
  // A second registration under the same name replaces the first. The mutex does not cover this
  // map, so Listen, Forget and Deliver belong on one thread; Post touches just the queue.
  s_receivers[objectName] = std::move(receiver);
}

void NativeMessages::Forget(const std::string& objectName) { s_receivers.erase(objectName); }

void NativeMessages::Post(const std::string& objectName, const std::string& method, const std::string& text) {
  std::lock_guard lock(s_mutex);
  s_queue.push_back({objectName, method, text});
}

void NativeMessages::Deliver() {
  std::vector<Message> batch;
  {
    std::lock_guard lock(s_mutex);
    // The queue is emptied under the lock but delivered outside it, so a receiver may call Post
    // without blocking itself. What it posts waits for the next Deliver.
    batch.swap(s_queue);
  }
  for (const Message& message : batch) {
    // Looked up anew for each message: once a receiver is forgotten, the rest of its messages in
    // this batch are dropped.
    auto it = s_receivers.find(message.object);
    if (it == s_receivers.end()) continue;
    // Copied: a receiver may stop listening from inside its own message.
    Receiver receiver = it->second;
    engine::Guarded(message.method, [&] { receiver(message.method, message.text); });
  }
}

}  // namespace LumoGame
