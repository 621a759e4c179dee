#pragma once

// The bridge to the phone's platform classes: class look-ups, static and instance method calls by name with
// boxed arguments, static fields, and the messages that the platform side sends back to a named object.
//
// A phone build installs the host that makes the real calls. This machine has none, so every class is absent:
// the game's bridges then take the fallbacks that their callers rely on.

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <variant>
#include <vector>

#include "ZavProtoBase/BLogger.h"

namespace LumoGame {

// An object living on the platform side; 0 is none.
struct NativeObject {
  int64_t id = 0;
  explicit operator bool() const { return id != 0; }
  friend bool operator==(const NativeObject&, const NativeObject&) = default;
};

// A boxed argument or result. The platform side resolves a method by its name and the kinds of its arguments.
using NativeValue = std::variant<std::monostate, bool, int32_t, int64_t, float, std::string, std::vector<std::string>,
                                 std::vector<uint8_t>, NativeObject>;
using NativeArgs = std::vector<NativeValue>;

// An error raised by the platform side, or a result of another kind than the one declared.
class NativeError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class INativeHost {
 public:
  virtual ~INativeHost() = default;
  virtual bool HasClass(const std::string& className) = 0;
  virtual bool HasStaticMethod(const std::string& className, const std::string& method) = 0;
  virtual NativeValue CallStatic(const std::string& className, const std::string& method, const NativeArgs& args) = 0;
  virtual NativeValue Call(NativeObject object, const std::string& method, const NativeArgs& args) = 0;
  // The class name of an object, for calls of its class's static methods.
  virtual std::string ClassOf(NativeObject object) = 0;
  virtual NativeValue GetStatic(const std::string& className, const std::string& field) = 0;
  virtual void SetStatic(const std::string& className, const std::string& field, const NativeValue& value) = 0;
};

// The installed host. Without one every class is missing and every call raises a `NativeError`.
class NativeBridge : public BaseClsTemplate<INativeHost> {
 public:
  static bool HasClass(const std::string& className) { return m_imp && m_imp->HasClass(className); }
  static bool HasStaticMethod(const std::string& className, const std::string& method) {
    return m_imp && m_imp->HasStaticMethod(className, method);
  }
  static NativeValue CallStatic(const std::string& className, const std::string& method, const NativeArgs& args = {});
  static NativeValue Call(NativeObject object, const std::string& method, const NativeArgs& args = {});
  static NativeValue GetStatic(const std::string& className, const std::string& field);
  static std::string ClassOf(NativeObject object);
  static void SetStatic(const std::string& className, const std::string& field, const NativeValue& value);

  // The result as the declared kind; none (a void or null answer) gives the kind's default.
  template <class T>
  static T As(const NativeValue& value) {
    if (std::holds_alternative<std::monostate>(value)) return T{};
    if (const T* typed = std::get_if<T>(&value)) return *typed;
    throw NativeError("the platform answered another kind of value");
  }
};

// Messages from the platform side: a method name and one text for the object of a name. They may be posted from
// any thread and are delivered on the main thread, between frames, by `Deliver`.
class NativeMessages {
 public:
  using Receiver = std::function<void(const std::string& method, const std::string& text)>;

  static void Listen(const std::string& objectName, Receiver receiver);
  static void Forget(const std::string& objectName);
  static void Post(const std::string& objectName, const std::string& method, const std::string& text);
  // Hands every queued message to its object; a message for an object that does not listen is dropped.
  static void Deliver();

 private:
  struct Message {
    std::string object, method, text;
  };
  static inline std::mutex s_mutex;
  static inline std::vector<Message> s_queue;
  static inline std::unordered_map<std::string, Receiver> s_receivers;
};

}  // namespace LumoGame
