/*
 * Answers a named function call with an HTTP status and a JSON text. Call checks size, name and
 * syntax, then the record readers check every field before the database is touched. Their
 * complaints travel as JsonReadError back to Call, which makes them a 400. A refusal by the rules,
 * such as a code already used, is an ordinary 200 answer with success false.
 */
#include "server/CloudFunctions.h"

#include <algorithm>
#include <chrono>
#include <exception>
#include <limits>

#include "platform/storage/Json.h"
#include "platform/storage/JsonReadError.h"
#include "platform/storage/JsonReader.h"
#include "server/CloudDatabase.h"

namespace {

// Syntax errors are rethrown as JsonReadError, so Call answers them like any other bad request.
// Valid JSON that is not an object, such as a list, is refused by RequireObject.
wf::Json ParseObject(const std::string& body) {
  wf::Json doc;
  try {
    doc = wf::Json::parse(body);
  } catch (const wf::Json::exception&) {
    throw wf::JsonReadError("request", {}, "the body is not JSON");
  }
  wf::JsonReader::RequireObject(doc, "request");
  return doc;
}

// The request records. Every key is required: a record the game sends always has them all.
struct ScoreUpload {
  std::string id;
  int score = 0;
  std::string nickname;
  int version = 0;
};

// Shared by Redeem and Confirm, which take the same two keys.
struct CodeRequest {
  std::string code;
  std::string userId;
};

// A key every record the game sends has; then read through the typed reader.
template <typename T, typename... Range>
void Required(const wf::Json& doc, std::string_view record, const char* key, T& out, Range... range) {
  if (!doc.contains(key)) throw wf::JsonReadError(std::string(record), key, "is missing");
  // The range is passed on as given: a minimum and maximum for the numbers, nothing for the
  // strings.
  wf::JsonReader::Field(doc, record, key, out, range...);
}

void Length(std::string_view record, const char* key, const std::string& value, std::size_t maxBytes) {
  // The size counts bytes, not characters: in UTF-8 an accented letter takes two, so a nickname
  // can reach the limit with fewer letters than the number suggests.
  if (value.empty() || value.size() > maxBytes) {
    throw wf::JsonReadError(std::string(record), key, "must be 1 to " + std::to_string(maxBytes) + " bytes long");
  }
}

ScoreUpload ReadScoreUpload(const wf::Json& doc) {
  constexpr std::string_view kRecord = "ScoreUpload";
  ScoreUpload upload;
  Required(doc, kRecord, "id", upload.id);
  Length(kRecord, "id", upload.id, CloudFunctions::kMaxIdBytes);
  // The lowest score accepted is 1; an upload of 0 is refused.
  Required(doc, kRecord, "score", upload.score, 1, CloudFunctions::kMaxScore);
  Required(doc, kRecord, "nickname", upload.nickname);
  Length(kRecord, "nickname", upload.nickname, CloudFunctions::kMaxNicknameBytes);
  Required(doc, kRecord, "version", upload.version, 0, std::numeric_limits<int>::max());
  return upload;
}

CodeRequest ReadCodeRequest(const wf::Json& doc) {
  constexpr std::string_view kRecord = "CodeRequest";
  CodeRequest request;
  Required(doc, kRecord, "code", request.code);
  // The add-code command checks against the same limit, so a code it accepts is never too long to
  // be redeemed here.
  Length(kRecord, "code", request.code, CloudFunctions::kMaxCodeBytes);
  Required(doc, kRecord, "userId", request.userId);
  // The same limit as for the id of a score upload.
  Length(kRecord, "userId", request.userId, CloudFunctions::kMaxIdBytes);
  return request;
}

std::string Refusal(std::string_view message) {
  wf::Json answer = wf::Json::object();
  answer["success"] = false;
  answer["message"] = message;
  return answer.dump();
}

std::string Done() {
  wf::Json answer = wf::Json::object();
  answer["success"] = true;
  return answer.dump();
}

std::int64_t SystemMilliseconds() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

}  // namespace

// An empty clock falls back to the system time; a caller that passes its own decides every time
// stored or reported here. The clock is tested before it is moved from.
CloudFunctions::CloudFunctions(CloudDatabase& database, ClockFunction clock)
    : database_(database), clock_(clock ? std::move(clock) : ClockFunction(&SystemMilliseconds)) {}

CloudAnswer CloudFunctions::Call(std::string_view function, std::string_view body) {
  // Tested before the body is copied or parsed, so an oversized one costs neither.
  if (body.size() > kMaxBodyBytes) return {413, Refusal("the body is larger than 64 KiB")};
  const std::string text(body);
  try {
    // The name is checked before the body, so an unknown function gets 404 even when its body is
    // not JSON.
    if (std::find(kNames.begin(), kNames.end(), function) == kNames.end()) return {404, Refusal("no such function")};
    // Every function takes a JSON object, even those that read nothing from it.
    const wf::Json doc = ParseObject(text);
    if (function == kNetTime) return {200, NetTime()};
    if (function == kGetScore) return {200, GetScore()};
    if (function == kSetScore) return {200, SetScore(doc)};
    if (function == kRedeem) return {200, Redeem(doc)};
    // Reached by whatever name in kNames has no test above. A name added to that list needs its
    // own line here, or it would run as Confirm.
    return {200, Confirm(doc)};
  } catch (const wf::JsonReadError& e) {
    // A body that is not its function's record; the message names the field.
    return {400, Refusal(std::string("bad request: ") + e.what())};
  } catch (const std::exception&) {
    // Takes whatever the branch above did not, such as a failed database statement; the answer is
    // a fixed text without the cause. The order matters, as the first handler that fits is used.
    return {500, Refusal("the server could not store the request")};
  }
}

std::string CloudFunctions::NetTime() {
  wf::Json answer = wf::Json::object();
  // In milliseconds when the default clock is in use.
  answer["time"] = clock_();
  return answer.dump();
}

std::string CloudFunctions::GetScore() {
  wf::Json data = wf::Json::array();
  // The rows keep the database's order, best first, and carry no rank of their own: the position
  // in the list is the rank. This answer has no success key.
  for (const ScoreEntry& entry : database_.TopScores(kLeaderboardLength)) {
    wf::Json row = wf::Json::object();
    row["_id"] = entry.id;
    row["score"] = entry.score;
    row["nickname"] = entry.nickname;
    data.push_back(std::move(row));
  }
  wf::Json answer = wf::Json::object();
  answer["data"] = std::move(data);
  return answer.dump();
}

std::string CloudFunctions::SetScore(const wf::Json& doc) {
  // Throws before anything is stored, so an upload with one bad field changes nothing.
  const ScoreUpload upload = ReadScoreUpload(doc);
  database_.UpsertScore(upload.id, upload.score, upload.nickname, upload.version, clock_());
  return Done();
}

std::string CloudFunctions::Redeem(const wf::Json& doc) {
  const CodeRequest request = ReadCodeRequest(doc);
  const Redemption redemption = database_.Redeem(request.code, request.userId, clock_());
  if (redemption.outcome == RedeemOutcome::UnknownCode) return Refusal(kUnknownCode);
  // The reward found for a used code is left out of the answer; only the message goes back.
  if (redemption.outcome == RedeemOutcome::AlreadyRedeemed) return Refusal(kAlreadyRedeemed);
  // By now the redemption is stored, so sending the same request again answers that the code is
  // already redeemed.
  wf::Json data = wf::Json::object();
  data["rewardType"] = redemption.reward.rewardType;
  data["itemId"] = redemption.reward.itemId;
  data["amount"] = redemption.reward.amount;
  wf::Json answer = wf::Json::object();
  answer["success"] = true;
  answer["message"] = "";
  answer["data"] = std::move(data);
  return answer.dump();
}

std::string CloudFunctions::Confirm(const wf::Json& doc) {
  const CodeRequest request = ReadCodeRequest(doc);
  // Repeating a confirmation succeeds again; the refusal is for a pair of code and user with no
  // redemption.
  if (!database_.Confirm(request.code, request.userId, clock_())) return Refusal("no redemption of this code by this user");
  return Done();
}
