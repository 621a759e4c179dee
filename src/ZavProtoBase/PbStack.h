#pragma once

// The path of fields that a failed pack or unpack went through, for the codec's error reports
// ("Body.RoleCreateReq.RoleName", "Items[2].Name"). A caller that wants the path opens a `PbTraceScope` over its
// stack; records then note their fields only while a failure unwinds, so a call that succeeds costs nothing
// and leaves the stack as it was.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

class PbStack {
 public:
  void clear() { m_stack.clear(); }
  bool empty() const { return m_stack.empty(); }
  // Notes the field a failure is leaving; the record outside it adds its own field next.
  void push(std::string_view field) { m_stack.emplace_back(field); }
  void push(std::string_view field, size_t index);
  // The parts joined with ".", outermost first; the empty text when nothing failed.
  std::string TrackStack() const;

 private:
  std::vector<std::string> m_stack;  // innermost first, in the order the failure unwound
};

// The stack that failures on this thread note their fields on, for the life of the scope.
class PbTraceScope {
 public:
  explicit PbTraceScope(PbStack& stack);
  ~PbTraceScope();
  PbTraceScope(const PbTraceScope&) = delete;
  PbTraceScope& operator=(const PbTraceScope&) = delete;

 private:
  PbStack* m_outer;
};

// What a record returns for a failed field: notes the field on the open scope's stack, if any, and passes the
// code on.
int PbTrace(std::string_view field, int code);
int PbTrace(std::string_view field, size_t index, int code);
