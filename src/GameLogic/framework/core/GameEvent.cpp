/*
 * Keeps one proxy per event interface in a map keyed by type name, filled by Init from the logic
 * list first and then the UI list.
 */
#include "GameLogic/framework/core/GameEvent.h"

namespace LumoGame {

void ZEventMgr::Register(const std::string& key, std::shared_ptr<ZEventInterface> wrap) {
  bool known = m_entry.contains(key);
  ZLogger::Assert(!known);
  // On a duplicate key emplace would silently keep the first entry, so the throw reports it
  // instead.
  if (known) {
    throw std::logic_error("event interface registered twice: " + key);
  }
  m_entry.emplace(key, ZEventEntryData{std::move(wrap)});
}

ZEventInterface* ZEventMgr::Find(const std::string& key) const {
  auto found = m_entry.find(key);
  return found == m_entry.end() ? nullptr : found->second.m_interfaceWrap.get();
}

ZEventMgr& GameEvent::Mgr() {
  static ZEventMgr* mgr = new ZEventMgr();  // owned for the life of the process
  return *mgr;
}

void GameEvent::Init() {
  RegisterEventInterface_Logic::Register(Mgr());
  RegisterEventInterface_UI::Register(Mgr());
}

}  // namespace LumoGame
