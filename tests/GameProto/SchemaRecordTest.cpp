#include <gtest/gtest.h>

#include "GameProtoTest/Quirks.h"

TEST(SchemaRecord, Placeholder) {}
