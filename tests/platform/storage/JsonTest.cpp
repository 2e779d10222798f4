/*
 * Checks how records declared with the JSON macros are written to text and read back. The first
 * half covers field order, base and derived records, defaults and round trips; the second covers
 * the reader's strictness about types and ranges and the path it puts in its errors. Throughout, a
 * missing key keeps the field's default, while a key that is present with an unsuitable value
 * throws. The records exist only for these tests, and their defaults are mostly non-zero so that a
 * kept default can be told from a cleared field.
 */
#include "platform/storage/Json.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <limits>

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

// The derived macro names the base as well, so the fields of Card come first in the text and are
// read along with those of Shop.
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
  // The unknown key is ignored, and the absent ones keep their defaults, whether they belong to
  // Card or to Shop.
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
  // The default of mid is [1,2], so an empty list has to be written and read as empty, not treated
  // as missing.
  board.shops[1].mid = {};
  board.paths = {{Point{0.25f, 4.0f}}, {}, {Point{}, Point{-1.0f, 0.0f}}};

  const std::string text = wf::ToJson(board);
  const Board back = wf::FromJson<Board>(text);
  // Comparing the text of both boards covers every field without needing an equality operator on
  // the records.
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
  // A null value is an error and does not count as a missing key, and 1 does not pass for true.
  // The last two entries fail in parsing and not in reading a field, yet one catch of the
  // library's base exception covers both kinds.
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

namespace {

// Each field kind has its own reading rule: whole numbers of two widths, a float, a list of fixed
// length, and lists of free length.
struct Gauge {
  int count = 0;
  std::int64_t guid = 0;
  float level = 0;
  std::array<float, 2> pos{0, 0};
  std::vector<float> marks;
  std::vector<bool> flags;
  WF_JSON_RECORD(Gauge, count, guid, level, pos, marks, flags)
};

struct Panel {
  std::vector<Gauge> gauges;
  WF_JSON_RECORD(Panel, gauges)
};

// Returns the message of a reading error, or "read" if the text was accepted. Other exceptions
// pass through and fail the test.
std::string ReadError(std::string_view text) {
  try {
    wf::FromJson<Panel>(text);
  } catch (const wf::JsonReadError& e) {
    return e.what();
  }
  return "read";
}

TEST(JsonReader, NumbersAreReadOnlyWhenTheyFitTheirField) {
  const Panel panel = wf::FromJson<Panel>(
      R"({"gauges":[{"count":3.9,"guid":-9007199254740993,"level":1e38,"pos":[1,-2.5],"marks":[0,1e-3],"flags":[true,false]}]})");
  ASSERT_EQ(panel.gauges.size(), 1u);
  // A fraction is cut off toward zero, so 3.9 becomes 3.
  EXPECT_EQ(panel.gauges[0].count, 3);
  // This is -(2^53 + 1), which a double cannot hold; it survives only if whole numbers are not
  // read by way of floating point.
  EXPECT_EQ(panel.gauges[0].guid, -9007199254740993LL);
  EXPECT_EQ(panel.gauges[0].level, 1e38f);
  EXPECT_EQ(panel.gauges[0].pos[1], -2.5f);
  EXPECT_EQ(panel.gauges[0].flags, (std::vector<bool>{true, false}));

  // Each error names the record path and the value that did not fit.
  const struct {
    const char* text;
    const char* error;
  } cases[] = {
      {R"({"gauges":[{"count":-2147483649.5}]})", "Panel.gauges[0].count: -2147483649.5 is outside"},
      {R"({"gauges":[{"count":1e20}]})", "Panel.gauges[0].count: 1e+20 is outside [-2147483648, 2147483647]"},
      {R"({"gauges":[{"count":2147483648}]})", "Panel.gauges[0].count: 2147483648 is outside"},
      {R"({"gauges":[{"count":"3"}]})", "Panel.gauges[0].count: expected a whole number, found \"3\""},
      {R"({"gauges":[{"count":null}]})", "Panel.gauges[0].count: expected a whole number, found null"},
      {R"({"gauges":[{"guid":18446744073709551615}]})", "Panel.gauges[0].guid: 18446744073709551615 is outside"},
      {R"({"gauges":[{"guid":9.3e18}]})", "Panel.gauges[0].guid: 9.3e+18 is outside"},
      {R"({"gauges":[{},{"level":1e39}]})", "Panel.gauges[1].level: 1e+39 is outside"},
      {R"({"gauges":[{"level":true}]})", "Panel.gauges[0].level: expected a number, found true"},
      {R"({"gauges":[{"pos":[1]}]})", "Panel.gauges[0].pos: expected a list of 2, found [1]"},
      {R"({"gauges":[{"marks":[0,-1e300]}]})", "Panel.gauges[0].marks[1]: -1e+300 is outside"},
      {R"({"gauges":[{"flags":[true,1]}]})", "Panel.gauges[0].flags[1]: expected true or false, found 1"},
      {R"({"gauges":[7]})", "Panel.gauges[0]: expected an object, found 7"},
      {R"({"gauges":{}})", "Panel.gauges: expected a list, found {}"},
      {R"([])", "Panel: expected an object, found []"},
  };
  for (const auto& c : cases) {
    EXPECT_THAT(ReadError(c.text), ::testing::StartsWith(c.error)) << c.text;
  }
}

TEST(JsonReader, AFieldWithItsOwnRangeRejectsValuesOutsideIt) {
  const wf::Json doc = wf::Json::parse(R"({"day":100001,"time":-0.5,"rank":12})");
  int day = 4;
  float time = 1;
  int rank = 0;
  EXPECT_THROW(wf::JsonReader::Field(doc, "Run", "day", day, 0, 100000), wf::JsonReadError);
  // A rejected value leaves the field as it was.
  EXPECT_EQ(day, 4);
  EXPECT_THROW(wf::JsonReader::Field(doc, "Run", "time", time, 0.0f, 240.0f), wf::JsonReadError);
  wf::JsonReader::Field(doc, "Run", "rank", rank, 1, 100);
  EXPECT_EQ(rank, 12);
  // The range applies to values found in the document only: 9 lies outside 0 to 1 but stays,
  // because the key is absent.
  int absent = 9;
  wf::JsonReader::Field(doc, "Run", "absent", absent, 0, 1);
  EXPECT_EQ(absent, 9);
  // The upper bound is inclusive: 12 passes with a maximum of 12.
  EXPECT_EQ(wf::JsonReader::Number<int>(doc["rank"], "Run", "rank", 0, 12), 12);
}

TEST(JsonReader, NonFiniteFloatsAreWrittenAsFiniteValuesThatReadBackTheSame) {
  Gauge gauge;
  gauge.level = std::numeric_limits<float>::infinity();
  gauge.pos = {std::numeric_limits<float>::quiet_NaN(), -std::numeric_limits<float>::infinity()};
  gauge.marks = {std::numeric_limits<float>::infinity(), 0.35f};
  const std::string text = wf::ToJson(gauge);
  // JSON has no infinity or NaN, and the library writes them as null, which the reader rejects for
  // a number. The writer therefore puts the largest or lowest float for an infinity and 0 for NaN.
  EXPECT_EQ(text.find("null"), std::string::npos) << text;
  const Gauge back = wf::FromJson<Gauge>(text);
  EXPECT_EQ(back.level, std::numeric_limits<float>::max());
  EXPECT_EQ(back.pos[0], 0.0f);
  EXPECT_EQ(back.pos[1], std::numeric_limits<float>::lowest());
  EXPECT_EQ(back.marks[1], 0.35f);
  // Writing the result again gives the same text, so the replacement happens once and the values
  // do not drift.
  EXPECT_EQ(wf::ToJson(back), text);
}

}  // namespace
