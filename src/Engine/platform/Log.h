#pragma once

// Where the engine's services report what they recover from (a corrupt store that starts afresh, a secret service
// that fails). Until the engine's log takes these lines, they go to one replaceable sink: a plain function that a
// host or a test may set. The default writes to standard error.

#include <functional>
#include <string_view>

namespace engine::platform {

enum class ReportLevel { Info, Warning, Error };

using ReportSink = std::function<void(ReportLevel level, std::string_view message)>;

// Replaces the sink; an empty function restores the default. Returns the previous sink.
ReportSink SetReportSink(ReportSink sink);

void Report(ReportLevel level, std::string_view message);
inline void ReportWarning(std::string_view message) { Report(ReportLevel::Warning, message); }
inline void ReportError(std::string_view message) { Report(ReportLevel::Error, message); }

}  // namespace engine::platform
