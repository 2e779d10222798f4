/*
 * Calls the cloud functions by name without any network and checks their JSON answers against the
 * rows the database then holds. The fixture supplies a fresh database and a clock that stands
 * still until a test moves it, so times and tie-breaks are exact. Requests go through CallJson
 * where a 200 is expected and straight to functions->Call where the status itself is under test.
 * Codes are put in through the database, because the functions exercised here only redeem and
 * confirm them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/server/ServerFixture.h"

namespace {

wf::Json Score(const std::string& id, int score, const std::string& nickname, int version = 117) {
  return {{"id", id}, {"score", score}, {"nickname", nickname}, {"version", version}};
}

wf::Json Code(const std::string& code, const std::string& user) { return {{"code", code}, {"userId", user}}; }

using ServerFunctions = ServerFixture;

TEST_F(ServerFunctions, NetTimeIsTheServerClockInMilliseconds) {
  // The comparison can be exact because the functions read the fixture's now instead of the system
  // clock.
  EXPECT_EQ(CallJson("lowcode-datasource", wf::Json::object()), wf::Json({{"time", now}}));
}

TEST_F(ServerFunctions, LeaderboardKeepsEachPlayersBestScoreBestFirstAndTiesByWhoReachedItFirst) {
  CallJson("SetScore_Wrenfold", Score("a", 5, "Ann"));
  // Moving the clock between uploads gives each its own time, which is what orders equal scores: a
  // reaches 5 at the start, c reaches 5 two ticks later.
  ++now;
  CallJson("SetScore_Wrenfold", Score("b", 7, "Bo"));
  ++now;
  CallJson("SetScore_Wrenfold", Score("c", 5, "Cy"));
  ++now;
  // A lower score later does not lower the entry, but the new nickname is kept.
  CallJson("SetScore_Wrenfold", Score("b", 3, "Bob"));
  ++now;
  // Reaching 5 again does not move Ann behind Cy.
  CallJson("SetScore_Wrenfold", Score("a", 5, "Ann"));

  // b leads with 7 although its last upload was 3, and carries the nickname of that last upload. a
  // and c tie at 5 and stay in the order in which they first got there, so a's repeated 5 on the
  // fifth upload must not refresh its time.
  const wf::Json board = CallJson("GetScore_Wrenfold", wf::Json::object());
  const wf::Json expected = {{"data",
                              {{{"_id", "b"}, {"score", 7}, {"nickname", "Bob"}},
                               {{"_id", "a"}, {"score", 5}, {"nickname", "Ann"}},
                               {{"_id", "c"}, {"score", 5}, {"nickname", "Cy"}}}}};
  EXPECT_EQ(board, expected);
}

TEST_F(ServerFunctions, LeaderboardIsTheTopHundred) {
  // Scores 1 to 120 are uploaded in rising order, so insertion order cannot pass for ranking. The
  // best hundred are 120 down to 21: index 99 holds 120 - 99 = 21, and the scores 1 to 20 fall
  // off.
  for (int i = 1; i <= 120; ++i) CallJson("SetScore_Wrenfold", Score("p" + std::to_string(i), i, "n"));
  const wf::Json board = CallJson("GetScore_Wrenfold", wf::Json::object());
  ASSERT_EQ(board["data"].size(), 100u);
  EXPECT_EQ(board["data"][0]["score"], 120);
  EXPECT_EQ(board["data"][99]["score"], 21);
}

TEST_F(ServerFunctions, ACodeIsGrantedOncePerUserAndTheConfirmationIsRecorded) {
  // The braces hold reward type, item id and amount, in the order in which the answer below spells
  // them out.
  ASSERT_TRUE(database->AddCode("GEMS500", {0, "", 500}, now));
  ASSERT_TRUE(database->AddCode("NOADS", {1, "", 0}, now));
  // Adding a code that exists returns false and leaves the stored reward alone: the redemption
  // below still gets type 0 with 500, not type 1.
  EXPECT_FALSE(database->AddCode("GEMS500", {1, "", 0}, now));

  const wf::Json gems = CallJson("GetRewardByCode_WF", Code("GEMS500", "u1"));
  EXPECT_EQ(gems, wf::Json({{"success", true},
                            {"message", ""},
                            {"data", {{"rewardType", 0}, {"itemId", ""}, {"amount", 500}}}}));
  // A repeat by the same user is still answered with status 200; only success and message tell the
  // refusal, and there is no data member at all. u2 is granted afterwards, so the limit is per
  // user and not per code.
  const wf::Json again = CallJson("GetRewardByCode_WF", Code("GEMS500", "u1"));
  EXPECT_EQ(again, wf::Json({{"success", false}, {"message", CloudFunctions::kAlreadyRedeemed}}));
  EXPECT_EQ(CallJson("GetRewardByCode_WF", Code("GEMS500", "u2"))["success"], true);
  EXPECT_EQ(CallJson("GetRewardByCode_WF", Code("NOADS", "u1"))["data"]["rewardType"], 1);
  // Codes are matched with their case, so the lower-case spelling counts as unknown.
  EXPECT_EQ(CallJson("GetRewardByCode_WF", Code("gems500", "u3")),
            wf::Json({{"success", false}, {"message", CloudFunctions::kUnknownCode}}));

  // The two redemptions are those of u1 and u2; the refused repeat adds none. Redeeming alone
  // confirms nothing.
  EXPECT_EQ(database->RedemptionCount("GEMS500"), 2);
  EXPECT_EQ(database->ConfirmedCount("GEMS500"), 0);
  // Confirming may be repeated: both calls by u1 succeed, yet the count ends at 1. u9 never
  // redeemed the code, so there is nothing to confirm.
  EXPECT_EQ(CallJson("GetRewardFinish_WF", Code("GEMS500", "u1"))["success"], true);
  EXPECT_EQ(CallJson("GetRewardFinish_WF", Code("GEMS500", "u1"))["success"], true);
  EXPECT_EQ(CallJson("GetRewardFinish_WF", Code("GEMS500", "u9"))["success"], false);
  EXPECT_EQ(database->ConfirmedCount("GEMS500"), 1);
}

TEST_F(ServerFunctions, ABodyThatIsNotTheRecordIsRefusedWithAMessage) {
  struct Case {
    const char* function;
    std::string body;
    const char* messagePart;
  };
  const std::string longId(65, 'x');
  // Each row is a function, a raw body and a part of the message it must give. The bodies are raw
  // text because many could not be built as a valid record. Range edges sit just outside what is
  // accepted, such as score 0 and a 65 character id, while 1e300 and 18446744073709551615 do not
  // fit a signed 64 bit integer and must be reported as out of range rather than wrapped or cut.
  const std::vector<Case> cases = {
      {"lowcode-datasource", "", "not JSON"},
      {"GetScore_Wrenfold", "[]", "request: expected an object"},
      {"GetScore_Wrenfold", "{\"a\":", "not JSON"},
      {"SetScore_Wrenfold", "null", "request: expected an object"},
      {"SetScore_Wrenfold", R"({"score":3,"nickname":"n","version":1})", "ScoreUpload.id: is missing"},
      {"SetScore_Wrenfold", R"({"id":7,"score":3,"nickname":"n","version":1})", "ScoreUpload.id: expected a text"},
      {"SetScore_Wrenfold", R"({"id":"","score":3,"nickname":"n","version":1})", "ScoreUpload.id: must be 1 to 64"},
      {"SetScore_Wrenfold", R"({"id":")" + longId + R"(","score":3,"nickname":"n","version":1})", "ScoreUpload.id: must be"},
      {"SetScore_Wrenfold", R"({"id":"a","score":"3","nickname":"n","version":1})", "ScoreUpload.score: expected a whole number"},
      {"SetScore_Wrenfold", R"({"id":"a","score":1e300,"nickname":"n","version":1})", "ScoreUpload.score: 1e+300 is outside [1, 1000000]"},
      {"SetScore_Wrenfold", R"({"id":"a","score":0,"nickname":"n","version":1})", "ScoreUpload.score: 0 is outside [1, 1000000]"},
      {"SetScore_Wrenfold", R"({"id":"a","score":18446744073709551615,"nickname":"n","version":1})",
       "ScoreUpload.score: 18446744073709551615 is outside"},
      {"SetScore_Wrenfold", R"({"id":"a","score":true,"nickname":"n","version":1})", "ScoreUpload.score: expected a whole number"},
      {"SetScore_Wrenfold", R"({"id":"a","score":3,"version":1})", "ScoreUpload.nickname: is missing"},
      {"SetScore_Wrenfold", R"({"id":"a","score":3,"nickname":"n","version":-1})", "ScoreUpload.version: -1 is outside"},
      {"GetRewardByCode_WF", R"({"userId":"u"})", "CodeRequest.code: is missing"},
      {"GetRewardByCode_WF", R"({"code":"","userId":"u"})", "CodeRequest.code: must be 1 to 64"},
      {"GetRewardByCode_WF", R"({"code":["A"],"userId":"u"})", "CodeRequest.code: expected a text"},
      {"GetRewardFinish_WF", R"({"code":"A"})", "CodeRequest.userId: is missing"},
      // Not UTF-8.
      {"GetRewardByCode_WF", "{\"code\":\"\xff\",\"userId\":\"u\"}", "not JSON"},
  };
  for (const Case& c : cases) {
    // CallJson is not used here, since the raw body has to arrive unchanged. Even a refusal must
    // be a JSON object with success and message.
    const CloudAnswer answer = functions->Call(c.function, c.body);
    EXPECT_EQ(answer.status, 400) << c.function << " " << c.body;
    const wf::Json doc = wf::Json::parse(answer.body);
    EXPECT_EQ(doc["success"], false);
    EXPECT_NE(doc["message"].get<std::string>().find(c.messagePart), std::string::npos)
        << c.body << " gave " << doc["message"];
  }
  // Several refused uploads carried the id a, so a row for it would mean that something was stored
  // before the whole record had been checked.
  EXPECT_FALSE(database->Score("a").has_value());
}

TEST_F(ServerFunctions, UnknownFunctionsAndOversizedBodiesAreRefused) {
  EXPECT_EQ(functions->Call("DropTables", "{}").status, 404);
  // The text around the id adds 9 bytes to the limit. The body is well-formed JSON with a far too
  // long id, so 413 instead of 400 shows that the size is judged before the record.
  const std::string big = "{\"id\":\"" + std::string(CloudFunctions::kMaxBodyBytes, 'a') + "\"}";
  EXPECT_EQ(functions->Call("SetScore_Wrenfold", big).status, 413);
}

TEST_F(ServerFunctions, TextReachesTheDatabaseAsDataOnly) {
  // The quote in this id would end a text literal if it were pasted into a statement. The id must
  // be found again whole, and the table must still answer with exactly one row.
  const std::string sly = "x'); DROP TABLE scores; --";
  CallJson("SetScore_Wrenfold", Score(sly, 4, "名字 \"quoted\""));
  const auto entry = database->Score(sly);
  ASSERT_TRUE(entry.has_value());
  EXPECT_EQ(entry->nickname, "名字 \"quoted\"");
  EXPECT_EQ(CallJson("GetScore_Wrenfold", wf::Json::object())["data"].size(), 1u);
}

TEST_F(ServerFunctions, TheDatabaseKeepsItsDataAcrossRestarts) {
  CallJson("SetScore_Wrenfold", Score("a", 9, "Ann"));
  database->AddCode("KEEP", {0, "", 10}, now);
  CallJson("GetRewardByCode_WF", Code("KEEP", "a"));
  // The functions were built on a reference to the database, so they go first. The new database is
  // constructed before the assignment destroys the old one, so for a moment both have the file
  // open.
  functions.reset();
  database = std::make_unique<CloudDatabase>(dbFile);
  functions = std::make_unique<CloudFunctions>(*database, [this] { return now; });
  EXPECT_EQ(database->Score("a")->score, 9);
  // The redemption has to survive as well as the code, or a restart would let the same user redeem
  // again.
  EXPECT_EQ(CallJson("GetRewardByCode_WF", Code("KEEP", "a"))["success"], false);
}

}  // namespace
