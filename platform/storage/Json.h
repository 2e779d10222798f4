#pragma once
// Plain-record JSON over nlohmann::ordered_json: fields are written in declaration order,
// missing keys keep the record's defaults, a derived record writes its base's fields first.
//
//   struct CardData { int id = 0; std::string guid; WF_JSON_RECORD(CardData, id, guid) };
//   struct BusinessData : CardData { int debt = 0; WF_JSON_RECORD_DERIVED(BusinessData, CardData, debt) };
//
// A wrong-typed key or a document that is not an object throws nlohmann::json::exception;
// callers that read player files catch it there.
#include <nlohmann/json.hpp>

#include <string>
#include <string_view>
#include <type_traits>

namespace wf {

using Json = nlohmann::ordered_json;

template <typename BJ>
using EnableIfJson = std::enable_if_t<nlohmann::detail::is_basic_json<BJ>::value, int>;

// Compact text, keys in insertion order.
template <typename T>
std::string ToJson(const T& value) {
  Json j = value;
  return j.dump();
}

// Throws nlohmann::json::exception when the text is not valid or does not fit T.
template <typename T>
T FromJson(std::string_view text) {
  return Json::parse(text).get<T>();
}

}  // namespace wf

#define WF_JSON_DETAIL_TO(Type, ...)                                                   \
  template <typename BJ, ::wf::EnableIfJson<BJ> = 0>                                   \
  friend void to_json(BJ& nlohmann_json_j, const Type& nlohmann_json_t) {             \
    if (!nlohmann_json_j.is_object()) nlohmann_json_j = BJ::object();                  \
    NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(NLOHMANN_JSON_TO, __VA_ARGS__))           \
  }

#define WF_JSON_DETAIL_FROM(Type, ...)                                                 \
  template <typename BJ, ::wf::EnableIfJson<BJ> = 0>                                   \
  friend void from_json(const BJ& nlohmann_json_j, Type& nlohmann_json_t) {           \
    const Type nlohmann_json_default_obj{};                                            \
    NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(NLOHMANN_JSON_FROM_WITH_DEFAULT, __VA_ARGS__)) \
  }

#define WF_JSON_RECORD(Type, ...)        \
  WF_JSON_DETAIL_TO(Type, __VA_ARGS__)   \
  WF_JSON_DETAIL_FROM(Type, __VA_ARGS__)

#define WF_JSON_RECORD_DERIVED(Type, Base, ...)                                        \
  template <typename BJ, ::wf::EnableIfJson<BJ> = 0>                                   \
  friend void to_json(BJ& nlohmann_json_j, const Type& nlohmann_json_t) {             \
    to_json(nlohmann_json_j, static_cast<const Base&>(nlohmann_json_t));               \
    NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(NLOHMANN_JSON_TO, __VA_ARGS__))           \
  }                                                                                    \
  template <typename BJ, ::wf::EnableIfJson<BJ> = 0>                                   \
  friend void from_json(const BJ& nlohmann_json_j, Type& nlohmann_json_t) {           \
    from_json(nlohmann_json_j, static_cast<Base&>(nlohmann_json_t));                   \
    const Type nlohmann_json_default_obj{};                                            \
    NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(NLOHMANN_JSON_FROM_WITH_DEFAULT, __VA_ARGS__)) \
  }
