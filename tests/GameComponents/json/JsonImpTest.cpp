/*
 * Checks the JSON node type and its parser through the ZJson front, which passes the work to a
 * registered implementation. Most tests parse text or build a node by hand, read values by key or
 * index and write the node back. The recurring rule is that a value keeps the kind it was stored
 * with: reading it as another kind throws or yields a default, while absent values read as
 * defaults.
 */
#include <gtest/gtest.h>

#include "GameComponents/json/JsonImp.h"

using LumoGame::JsonImp;
using LumoGame::ZJson;
using LumoGame::ZJsonCastError;
using LumoGame::ZJsonData;
using LumoGame::ZJsonNode;

namespace {

class JsonTest : public ::testing::Test {
 protected:
  // The registration is global, so it is set before each test and removed afterwards.
  void SetUp() override { ZJson::RegistImp(std::make_shared<JsonImp>()); }
  void TearDown() override { ZJson::RegistImp(nullptr); }
  static ZJsonNode Parse(std::string_view text) { return ZJson::Deserialize(text); }
};

}  // namespace

TEST_F(JsonTest, OnlyObjectsAndArraysParse) {
  EXPECT_TRUE(Parse("{\"a\":1}"));
  // A byte order mark is tolerated at both ends of the text.
  EXPECT_TRUE(Parse("\xEF\xBB\xBF[1,2]\xEF\xBB\xBF"));
  // Bare scalars are valid JSON but are refused here, just like empty or broken text.
  for (std::string_view text : {"7", "\"x\"", "true", "null", "", "{", "{\"a\":}"}) {
    EXPECT_FALSE(Parse(text)) << text;
  }
}

TEST_F(JsonTest, NumbersTakeTheirKindFromTheirText) {
  ZJsonNode node = Parse(R"({"n":7,"d":7.0,"e":1e5,"big":4294967297,"huge":99999999999999999999,"s":"x","z":null})");
  ASSERT_TRUE(node);
  EXPECT_EQ(node->GetIntDataByKey("n"), 7);
  EXPECT_EQ(node->GetInt64DataByKey("n"), 7);
  // The point in 7.0 makes it a floating value, which none of these three getters accepts,
  // GetFloatDataByKey included.
  EXPECT_THROW(node->GetIntDataByKey("d"), ZJsonCastError);
  EXPECT_THROW(node->GetInt64DataByKey("d"), ZJsonCastError);
  EXPECT_THROW(node->GetFloatDataByKey("d"), ZJsonCastError);
  EXPECT_EQ(node->GetInt64DataByKey("e"), 0);  // an exponent without a point is no integer
  // 4294967297 is 2^32 + 1, so the low half is 1.
  EXPECT_EQ(node->GetIntDataByKey("big"), 1);  // the low 32 bits
  // Too large for 64 bits: it reads as 0 instead of throwing.
  EXPECT_EQ(node->GetInt64DataByKey("huge"), 0);
  EXPECT_THROW(node->GetStringDataByKey("n"), ZJsonCastError);
  EXPECT_EQ(node->GetStringDataByKey("s"), "x");
  // Absent keys and nulls read as defaults.
  EXPECT_EQ(node->GetIntDataByKey("z"), 0);
  // A null string reads as no value, which stays distinct from an empty string.
  EXPECT_EQ(node->GetStringDataByKey("z"), std::nullopt);
  EXPECT_EQ(node->GetIntDataByKey("absent"), 0);
  EXPECT_EQ(node->GetJsonDataByKey("absent"), nullptr);
}

TEST_F(JsonTest, AddedValuesKeepTheirKindUntilWrittenAndReadAgain) {
  ZJsonData node;
  node.AddDictData("i", int32_t{5});
  node.AddDictData("u", uint32_t{4000000000u});
  node.AddDictData("f", 1.5f);
  node.AddDictData("t", std::string("a\"b"));
  EXPECT_THROW(node.GetIntDataByKey("i"), ZJsonCastError);  // a 32-bit integer, not a 64-bit one
  // Above the 32-bit signed maximum of 2147483647, yet read back unchanged.
  EXPECT_EQ(node.GetInt64DataByKey("u"), 4000000000LL);
  EXPECT_EQ(node.GetFloatDataByKey("f"), 1.5f);
  node.AddDictData("i", int32_t{6});  // replaced in its place
  EXPECT_EQ(node.GetDictKeyList(), (std::vector<std::string>{"i", "u", "f", "t"}));

  auto text = ZJson::Serialize(node);
  ASSERT_TRUE(text);
  EXPECT_EQ(*text, R"({"i":6,"u":4000000000,"f":1.5,"t":"a\"b"})");
  ZJsonNode back = Parse(*text);
  // The same getter threw on the added value; after parsing, the integer has the kind it accepts.
  EXPECT_EQ(back->GetIntDataByKey("i"), 6);
  EXPECT_EQ(back->GetStringDataByKey("t"), "a\"b");
}

TEST_F(JsonTest, ListsAndEmptyNodes) {
  ZJsonData empty;
  empty.AddArrayData(int32_t{1});  // no list to append to
  EXPECT_FALSE(empty.IsArrayType());
  // A node with neither list nor keys has nothing to write, so there is no text at all.
  EXPECT_EQ(ZJson::Serialize(empty), std::nullopt);
  EXPECT_EQ(Parse("{}")->GetDictKeyList(), std::nullopt);

  ZJsonNode list = Parse(R"(["a",{"k":[1,2]},null])");
  ASSERT_EQ(list->ArrayCount(), 3);
  EXPECT_EQ(list->GetDictKeyList(), std::nullopt);
  EXPECT_EQ(list->GetStringDataByIndex(0), "a");
  // Indexes below 0 or at the count read as no value, as does the null at index 2.
  EXPECT_EQ(list->GetStringDataByIndex(-1), std::nullopt);
  EXPECT_EQ(list->GetStringDataByIndex(3), std::nullopt);
  EXPECT_EQ(list->GetStringDataByIndex(2), std::nullopt);
  // Element 1 is the object, its "k" is the list [1,2], and index 1 of that is 2.
  EXPECT_EQ(list->GetJsonDataByIndex(1)->GetJsonDataByKey("k")->GetInt64DataByIndex(1), 2);
  list->AddArrayData(std::string("b"));
  list->AddDictData("ignored", int32_t{1});  // a node with a list is written as its list
  EXPECT_EQ(ZJson::Serialize(*list), R"(["a",{"k":[1,2]},null,"b"])");
}

TEST_F(JsonTest, WithoutImplementation) {
  ZJson::RegistImp(nullptr);
  EXPECT_FALSE(Parse("{}"));
  // With no implementation, writing gives an empty text rather than no value.
  EXPECT_EQ(ZJson::Serialize(ZJsonData()), std::string());
}
