/*
 * Answers native calls from tables that a test fills, and logs them under keys of the form
 * "Class.method". Object handles are first turned into class names, so static and instance calls
 * end in the same lookup, which records the call, then raises or answers. WithLibrary and WithSdk
 * fill the tables for the two usual paths, and a test can add or replace entries afterwards.
 * Installing and removing a host also reset the bridges, so that nothing found through one host is
 * used with another.
 */
#pragma once

// A scripted stand-in for the phone's platform classes: it knows the classes and answers it was given, raises on
// the calls marked failing, and records every call as "Class.method".

#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "GameLogic/framework/platform/SDKLib.h"
#include "GameLogic/framework/platform/ZavLib.h"
#include "GameNative/platform/NativeBridge.h"

namespace LumoGame::testing {

class RecordingNativeHost : public INativeHost {
 public:
  // The ids are distinct because they are the keys of objectClass. kService gets no class name
  // from the helpers below; a test that hands it out must add one.
  static constexpr NativeObject kActivity{1}, kLib{2}, kDevice{3}, kPlatformObj{4}, kService{5};

  // The library object with its device manager, reached from the current activity.
  void WithLibrary() {
    // The entries form a chain: the static currentActivity gives object 1, its GetZavLib gives
    // object 2, and that object's GetDeviceMgr gives object 3.
    classes.insert(ZavLib::kPlayerClass);
    objectClass[kActivity.id] = "Activity";
    objectClass[kLib.id] = "ZavLibObj";
    objectClass[kDevice.id] = "DeviceMgr";
    statics[std::string(ZavLib::kPlayerClass) + ".currentActivity"] = kActivity;
    answers["Activity.GetZavLib"] = kLib;
    answers["ZavLibObj.GetDeviceMgr"] = kDevice;
  }
  // The platform SDK class with its platform object.
  void WithSdk() {
    classes.insert(SDKLib::kSdkClass);
    objectClass[kPlatformObj.id] = "PlatformObj";
    answers[std::string(SDKLib::kSdkClass) + ".GetPlatformObj"] = kPlatformObj;
  }

  bool HasClass(const std::string& className) override { return classes.contains(className); }
  bool HasStaticMethod(const std::string& className, const std::string& method) override {
    // A static method exists here when an answer is stored for it. One without an answer can still
    // be called, but is reported as absent.
    return answers.contains(className + "." + method);
  }
  NativeValue CallStatic(const std::string& className, const std::string& method, const NativeArgs& args) override {
    // Names of known objects pass as well as registered classes. A refused call throws before Run
    // and so leaves no record.
    if (!classes.contains(className) && !objectClassNames().contains(className)) throw NativeError("no class");
    return Run(className + "." + method, args);
  }
  NativeValue Call(NativeObject object, const std::string& method, const NativeArgs& args) override {
    // The handle must have an entry in objectClass; at() throws std::out_of_range otherwise.
    return Run(objectClass.at(object.id) + "." + method, args);
  }
  std::string ClassOf(NativeObject object) override { return objectClass.at(object.id); }
  NativeValue GetStatic(const std::string& className, const std::string& field) override {
    auto found = statics.find(className + "." + field);
    // An unset field reads as an empty value, even for an unknown class, whereas writing to an
    // unknown class raises.
    return found == statics.end() ? NativeValue{} : found->second;
  }
  void SetStatic(const std::string& className, const std::string& field, const NativeValue& value) override {
    if (!classes.contains(className)) throw NativeError("no class");
    statics[className + "." + field] = value;
  }

  int Count(const std::string& key) const {
    int count = 0;
    for (const std::string& call : calls) count += call == key;
    return count;
  }
  // Throws when the key was never called, so check Count first where the call is in doubt.
  const NativeArgs& LastArgs(const std::string& key) const { return lastArgs.at(key); }

  std::set<std::string> classes;
  std::map<int64_t, std::string> objectClass;
  std::map<std::string, NativeValue> answers, statics;
  // Holds full "Class.method" keys.
  std::set<std::string> failing;
  std::vector<std::string> calls;
  std::map<std::string, NativeArgs> lastArgs;
  // Every call with its arguments, in order.
  std::vector<std::pair<std::string, NativeArgs>> history;

 private:
  std::set<std::string> objectClassNames() const {
    std::set<std::string> names;
    for (const auto& [id, name] : objectClass) names.insert(name);
    return names;
  }
  NativeValue Run(const std::string& key, const NativeArgs& args) {
    // Recorded before the failure check, so a call that raises still shows up in the counts and
    // arguments.
    calls.push_back(key);
    lastArgs[key] = args;
    history.emplace_back(key, args);
    if (failing.contains(key)) throw NativeError(key + " failed");
    auto found = answers.find(key);
    return found == answers.end() ? NativeValue{} : found->second;
  }
};

// Installs a fresh host and forgets what the bridges kept from an earlier one.
inline std::shared_ptr<RecordingNativeHost> InstallNativeHost() {
  auto host = std::make_shared<RecordingNativeHost>();
  NativeBridge::RegistImp(host);
  ZavLib::ResetForTest();
  SDKLib::ResetForTest();
  return host;
}

inline void RemoveNativeHost() {
  NativeBridge::RegistImp(nullptr);
  ZavLib::ResetForTest();
  SDKLib::ResetForTest();
}

}  // namespace LumoGame::testing
