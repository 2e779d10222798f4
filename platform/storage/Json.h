#pragma once
// Plain-record JSON over nlohmann::ordered_json: fields are written in declaration order,
// missing keys keep the record's defaults, a derived record writes its base's fields first.
// Reading goes through JsonReader, so every field is checked for its type and range.
//
//   struct CardData { int id = 0; std::string guid; WF_JSON_RECORD(CardData, id, guid) };
//   struct BusinessData : CardData { int debt = 0; WF_JSON_RECORD_DERIVED(BusinessData, CardData, debt) };
//
// A wrong-typed or out-of-range key, or a document that is not an object, throws a
// Json::exception (JsonReadError for a field); callers that read player files catch it there.
#include <nlohmann/json.hpp>

#include <array>
#include <cmath>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/storage/JsonReader.h"

namespace wf {

using Json = nlohmann::ordered_json;

template <typename BJ>
using EnableIfJson = std::enable_if_t<nlohmann::detail::is_basic_json<BJ>::value, int>;

// What a field writes. JSON has no NaN or infinity (the library writes null, which no reader
// takes back), so floats are held to their type's finite range: NaN as 0, infinities as the
// largest finite value of their sign.
template <typename T>
const T& JsonWritable(const T& value) {
  return value;
}
template <typename F, typename = std::enable_if_t<std::is_floating_point_v<F>>>
F JsonWritableFloat(F value) {
  if (std::isnan(value)) return 0;
  if (std::isinf(value)) return value > 0 ? std::numeric_limits<F>::max() : std::numeric_limits<F>::lowest();
  return value;
}
inline float JsonWritable(const float& value) { return JsonWritableFloat(value); }
inline double JsonWritable(const double& value) { return JsonWritableFloat(value); }
inline std::vector<float> JsonWritable(const std::vector<float>& values) {
  std::vector<float> out(values.size());
  for (std::size_t i = 0; i < values.size(); ++i) out[i] = JsonWritableFloat(values[i]);
  return out;
}
template <std::size_t N>
std::array<float, N> JsonWritable(const std::array<float, N>& values) {
  std::array<float, N> out{};
  for (std::size_t i = 0; i < N; ++i) out[i] = JsonWritableFloat(values[i]);
  return out;
}

// Compact text, keys in insertion order.
template <typename T>
std::string ToJson(const T& value) {
  Json j = value;
  return j.dump();
}

// Throws Json::exception when the text is not valid JSON or does not fit T.
template <typename T>
T FromJson(std::string_view text) {
  T out{};
  from_json(Json::parse(text), out);
  return out;
}

}  // namespace wf

#define WF_JSON_DETAIL_WRITE(v1) nlohmann_json_j[#v1] = ::wf::JsonWritable(nlohmann_json_t.v1);
#define WF_JSON_DETAIL_READ(v1) \
  ::wf::JsonReader::Field(nlohmann_json_j, nlohmann_json_record, #v1, nlohmann_json_t.v1);

#define WF_JSON_DETAIL_TO(Type, ...)                                                   \
  template <typename BJ, ::wf::EnableIfJson<BJ> = 0>                                   \
  friend void to_json(BJ& nlohmann_json_j, const Type& nlohmann_json_t) {             \
    if (!nlohmann_json_j.is_object()) nlohmann_json_j = BJ::object();                  \
    NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(WF_JSON_DETAIL_WRITE, __VA_ARGS__))       \
  }

#define WF_JSON_DETAIL_FROM(Type, ...)                                                 \
  template <typename BJ, ::wf::EnableIfJson<BJ> = 0>                                   \
  friend void from_json(const BJ& nlohmann_json_j, Type& nlohmann_json_t) {           \
    constexpr std::string_view nlohmann_json_record = #Type;                           \
    ::wf::JsonReader::RequireObject(nlohmann_json_j, nlohmann_json_record);            \
    NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(WF_JSON_DETAIL_READ, __VA_ARGS__))        \
  }

#define WF_JSON_RECORD(Type, ...)        \
  WF_JSON_DETAIL_TO(Type, __VA_ARGS__)   \
  WF_JSON_DETAIL_FROM(Type, __VA_ARGS__)

#define WF_JSON_RECORD_DERIVED(Type, Base, ...)                                        \
  template <typename BJ, ::wf::EnableIfJson<BJ> = 0>                                   \
  friend void to_json(BJ& nlohmann_json_j, const Type& nlohmann_json_t) {             \
    to_json(nlohmann_json_j, static_cast<const Base&>(nlohmann_json_t));               \
    NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(WF_JSON_DETAIL_WRITE, __VA_ARGS__))       \
  }                                                                                    \
  template <typename BJ, ::wf::EnableIfJson<BJ> = 0>                                   \
  friend void from_json(const BJ& nlohmann_json_j, Type& nlohmann_json_t) {           \
    from_json(nlohmann_json_j, static_cast<Base&>(nlohmann_json_t));                   \
    constexpr std::string_view nlohmann_json_record = #Type;                           \
    NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(WF_JSON_DETAIL_READ, __VA_ARGS__))        \
  }
