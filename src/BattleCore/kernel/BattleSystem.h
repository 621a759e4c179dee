#pragma once

// The base of every per-battle manager. The battle creates its systems in a fixed order, and that order is the
// order of init, of every fixed update, of every job and of destruction.

namespace BattleCore {

class Battle;
class BattleContext;

class BattleSystem {
 public:
  virtual ~BattleSystem() = default;

  virtual BattleContext& Context() const;
  virtual bool OnInit() { return true; }
  virtual void FixedUpdate() {}
  virtual void OnDestroy() {}
  // Runs after a frame, possibly on a worker task: it may touch only what no other code reads or writes until
  // the next frame starts.
  virtual void JobUpdate() {}

  bool Init(Battle& battle) {
    m_ownBattle = &battle;
    return OnInit();
  }
  void CallFixedUpdate() { FixedUpdate(); }
  void CallJobUpdate() { JobUpdate(); }
  void Destroy() { OnDestroy(); }

  Battle& OwnBattle() const { return *m_ownBattle; }

 protected:
  Battle* m_ownBattle = nullptr;
};

}  // namespace BattleCore
