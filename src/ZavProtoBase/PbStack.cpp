#include "ZavProtoBase/PbStack.h"

namespace {

// Each thread codes on its own buffers, so each has its own open scope.
thread_local PbStack* t_current = nullptr;

}  // namespace

void PbStack::push(std::string_view field, size_t index) {
  m_stack.push_back(std::string(field) + "[" + std::to_string(index) + "]");
}

std::string PbStack::TrackStack() const {
  std::string out;
  for (auto it = m_stack.rbegin(); it != m_stack.rend(); ++it) {
    if (!out.empty()) out += '.';
    out += *it;
  }
  return out;
}

PbTraceScope::PbTraceScope(PbStack& stack) : m_outer(t_current) { t_current = &stack; }

PbTraceScope::~PbTraceScope() { t_current = m_outer; }

int PbTrace(std::string_view field, int code) {
  if (t_current) t_current->push(field);
  return code;
}

int PbTrace(std::string_view field, size_t index, int code) {
  if (t_current) t_current->push(field, index);
  return code;
}
