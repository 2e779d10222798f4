#include "platform/storage/Json.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct Point {
  float x = 1.5f;
  float y = -2.0f;
  WF_JSON_RECORD(Point, x, y)
};

// Field order deliberately not alphabetical: the writer must keep declaration order.
struct Card {
  int zeta = 7;
  std::string alpha = "none";
  std::vector<int> mid{1, 2};
  WF_JSON_RECORD(Card, zeta, alpha, mid)
};

struct Shop : Card {
  int debt = 3;
  bool open = true;
  WF_JSON_RECORD_DERIVED(Shop, Card, debt, open)
};

struct Board {
  std::string name;
  std::vector<Shop> shops;
  std::vector<std::vector<Point>> paths;
  WF_JSON_RECORD(Board, name, shops, paths)
};

TEST(Json, WritesFieldsInDeclarationOrderCompact) {
  EXPECT_EQ(wf::ToJson(Card{}), R"({"zeta":7,"alpha":"none","mid":[1,2]})");
}

TEST(Json, DerivedRecordWritesBaseFieldsFirstAndReadsBoth) {
  Shop shop;
  shop.zeta = 11;
  shop.debt = 9;
  shop.open = false;
  const std::string text = wf::ToJson(shop);
  EXPECT_EQ(text, R"({"zeta":11,"alpha":"none","mid":[1,2],"debt":9,"open":false})");

  const Shop back = wf::FromJson<Shop>(text);
  EXPECT_EQ(back.zeta, 11);
  EXPECT_EQ(back.debt, 9);
  EXPECT_FALSE(back.open);
}

TEST(Json, MissingKeysKeepDefaultsForBaseAndDerivedFields) {
  const Shop shop = wf::FromJson<Shop>(R"({"alpha":"given","open":false,"unknown":5})");
  EXPECT_EQ(shop.alpha, "given");
  EXPECT_FALSE(shop.open);
  EXPECT_EQ(shop.zeta, 7);
  EXPECT_EQ(shop.mid, (std::vector<int>{1, 2}));
  EXPECT_EQ(shop.debt, 3);

  const Point empty = wf::FromJson<Point>("{}");
  EXPECT_EQ(empty.x, 1.5f);
  EXPECT_EQ(empty.y, -2.0f);
}

TEST(Json, NestedVectorsOfRecordsRoundTrip) {
  Board board;
  board.name = "木板";
  board.shops.resize(2);
  board.shops[1].debt = 40;
  board.shops[1].mid = {};
  board.paths = {{Point{0.25f, 4.0f}}, {}, {Point{}, Point{-1.0f, 0.0f}}};

  const std::string text = wf::ToJson(board);
  const Board back = wf::FromJson<Board>(text);
  EXPECT_EQ(wf::ToJson(back), text);
  ASSERT_EQ(back.shops.size(), 2u);
  EXPECT_EQ(back.shops[1].debt, 40);
  EXPECT_TRUE(back.shops[1].mid.empty());
  ASSERT_EQ(back.paths.size(), 3u);
  EXPECT_EQ(back.paths[0][0].x, 0.25f);
  EXPECT_EQ(back.paths[2][1].x, -1.0f);
  EXPECT_EQ(back.name, "木板");
}

TEST(Json, WrongTypesAndNonObjectsThrow) {
  const char* cases[] = {
      R"({"zeta":"seven"})", R"({"alpha":3})",  R"({"mid":[1,"x"]})", R"({"mid":{}})",
      R"({"zeta":null})",    "null",            "[1,2]",               "42",
      R"({"open":1})",      "{\"zeta\":1",     "",
  };
  for (const char* text : cases) {
    EXPECT_THROW(wf::FromJson<Shop>(text), nlohmann::json::exception) << text;
  }
}

}  // namespace
