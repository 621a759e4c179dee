// The test programs' outside headers, precompiled after cmake/StdHeaders.h (see cmake/StdPch.cmake).

#include <gmock/gmock.h>
#include <gtest/gtest.h>
