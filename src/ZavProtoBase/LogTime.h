#pragma once

// The time stamp of both levelled logs' lines: "yy-MM-dd HH:mm:ss", on the 24-hour clock.

#include <ctime>
#include <string>

std::string LogTimeText(const std::tm& time);
// The local time now.
std::string LogTimeNow();
