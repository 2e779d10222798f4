#include "server/CloudFunctions.h"

#include <algorithm>
#include <chrono>
#include <exception>
#include <stdexcept>

#include "platform/storage/Json.h"
#include "server/CloudDatabase.h"

namespace {

// A request that is not its function's record; the message names the field.
class BadRequest : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

wf::Json ParseObject(const std::string& body) {
  wf::Json doc;
  try {
    doc = wf::Json::parse(body);
  } catch (const wf::Json::exception&) {
    throw BadRequest("the body is not JSON");
  }
  if (!doc.is_object()) throw BadRequest("the body is not a JSON object");
  return doc;
}

std::string Text(const wf::Json& doc, const char* key, std::size_t minBytes, std::size_t maxBytes) {
  const auto it = doc.find(key);
  if (it == doc.end()) throw BadRequest(std::string("\"") + key + "\" is missing");
  if (!it->is_string()) throw BadRequest(std::string("\"") + key + "\" is not a text");
  std::string value = it->get<std::string>();
  if (value.size() < minBytes || value.size() > maxBytes) {
    throw BadRequest(std::string("\"") + key + "\" must be " + std::to_string(minBytes) + " to " +
                     std::to_string(maxBytes) + " bytes long");
  }
  return value;
}

int Integer(const wf::Json& doc, const char* key, std::int64_t min, std::int64_t max) {
  const auto it = doc.find(key);
  if (it == doc.end()) throw BadRequest(std::string("\"") + key + "\" is missing");
  if (!it->is_number_integer()) throw BadRequest(std::string("\"") + key + "\" is not an integer");
  const bool tooLarge = it->is_number_unsigned() && it->get<std::uint64_t>() > static_cast<std::uint64_t>(max);
  const std::int64_t value = tooLarge ? max : it->get<std::int64_t>();
  if (tooLarge || value < min || value > max) {
    throw BadRequest(std::string("\"") + key + "\" must be from " + std::to_string(min) + " to " + std::to_string(max));
  }
  return static_cast<int>(value);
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

CloudFunctions::CloudFunctions(CloudDatabase& database, ClockFunction clock)
    : database_(database), clock_(clock ? std::move(clock) : ClockFunction(&SystemMilliseconds)) {}

CloudAnswer CloudFunctions::Call(std::string_view function, std::string_view body) {
  if (body.size() > kMaxBodyBytes) return {413, Refusal("the body is larger than 64 KiB")};
  const std::string text(body);
  try {
    if (std::find(kNames.begin(), kNames.end(), function) == kNames.end()) return {404, Refusal("no such function")};
    // Every function takes a JSON object, even those that read nothing from it.
    const wf::Json doc = ParseObject(text);
    if (function == kNetTime) return {200, NetTime()};
    if (function == kGetScore) return {200, GetScore()};
    if (function == kSetScore) return {200, SetScore(doc)};
    if (function == kRedeem) return {200, Redeem(doc)};
    return {200, Confirm(doc)};
  } catch (const BadRequest& e) {
    return {400, Refusal(std::string("bad request: ") + e.what())};
  } catch (const std::exception&) {
    return {500, Refusal("the server could not store the request")};
  }
}

std::string CloudFunctions::NetTime() {
  wf::Json answer = wf::Json::object();
  answer["time"] = clock_();
  return answer.dump();
}

std::string CloudFunctions::GetScore() {
  wf::Json data = wf::Json::array();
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
  const std::string id = Text(doc, "id", 1, kMaxIdBytes);
  const int score = Integer(doc, "score", 1, kMaxScore);
  const std::string nickname = Text(doc, "nickname", 1, kMaxNicknameBytes);
  const int version = Integer(doc, "version", 0, 2147483647);
  database_.UpsertScore(id, score, nickname, version, clock_());
  return Done();
}

std::string CloudFunctions::Redeem(const wf::Json& doc) {
  const std::string code = Text(doc, "code", 1, kMaxCodeBytes);
  const std::string userId = Text(doc, "userId", 1, kMaxIdBytes);
  const Redemption redemption = database_.Redeem(code, userId, clock_());
  if (redemption.outcome == RedeemOutcome::UnknownCode) return Refusal(kUnknownCode);
  if (redemption.outcome == RedeemOutcome::AlreadyRedeemed) return Refusal(kAlreadyRedeemed);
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
  const std::string code = Text(doc, "code", 1, kMaxCodeBytes);
  const std::string userId = Text(doc, "userId", 1, kMaxIdBytes);
  if (!database_.Confirm(code, userId, clock_())) return Refusal("no redemption of this code by this user");
  return Done();
}
