#pragma once
// The one way outside data is read from JSON: every value is checked for its type and range
// before it reaches a field, and anything that does not fit throws JsonReadError naming the
// record and the field. Rules:
//   - bool: true or false only; string: a JSON string only.
//   - integers: a number whose integral part (truncated toward zero, as a cast) lies within the
//     type or the given range; 3, 3.0 and 3.9 read as 3, while 1e20 into an int, "3" and null
//     are errors.
//   - float and double: any finite number within the type (or the given range); a float
//     field refuses 1e39 instead of reading infinity.
//   - lists: a JSON array, each element by these rules; a fixed-size array needs exactly its size.
//   - records (WF_JSON_RECORD): a JSON object; missing keys keep the record's defaults,
//     unknown keys are ignored.
// Use it for every file, preference, asset and network answer the game reads:
//
//   const Json doc = Json::parse(body);            // syntax errors: Json::parse_error
//   JsonReader::RequireObject(doc, "RankAnswer");
//   JsonReader::Field(doc, "RankAnswer", "rank", answer.rank, 0, 1000000);
//   JsonReader::Field(doc, "RankAnswer", "name", answer.name);
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/storage/JsonReadError.h"

namespace wf {

class JsonReader {
 public:
  // Throws unless `value` is a JSON object.
  template <typename BJ>
  static void RequireObject(const BJ& value, std::string_view record) {
    if (!value.is_object()) {
      throw JsonReadError(std::string(record), {}, "expected an object, found " + Shown(value));
    }
  }

  // Reads object[key] into out; a missing key leaves out as it is. `object` must be an object.
  template <typename BJ, typename T>
  static void Field(const BJ& object, std::string_view record, std::string_view key, T& out) {
    const auto it = object.find(key);
    if (it == object.end()) return;
    T value = out;
    Attributed(record, key, [&] { Convert(*it, value); });
    out = std::move(value);
  }

  // The same for a number that must also lie within [min, max].
  template <typename BJ, typename T, typename = std::enable_if_t<std::is_arithmetic_v<T>>>
  static void Field(const BJ& object, std::string_view record, std::string_view key, T& out,
                    std::type_identity_t<T> min, std::type_identity_t<T> max) {
    const auto it = object.find(key);
    if (it == object.end()) return;
    out = Number<T>(*it, record, key, min, max);
  }

  // One value read as T (record and field name it in errors).
  template <typename T, typename BJ>
  static T Value(const BJ& value, std::string_view record, std::string_view field) {
    T out{};
    Attributed(record, field, [&] { Convert(value, out); });
    return out;
  }

  // A number of type T within [min, max].
  template <typename T, typename BJ>
  static T Number(const BJ& value, std::string_view record, std::string_view field, std::type_identity_t<T> min,
                  std::type_identity_t<T> max) {
    static_assert(std::is_arithmetic_v<T> && !std::is_same_v<T, bool>);
    T out{};
    Attributed(record, field, [&] { out = ToNumber<T>(value, min, max); });
    return out;
  }

 private:
  template <typename F>
  static void Attributed(std::string_view record, std::string_view field, F&& read) {
    try {
      read();
    } catch (const JsonReadError& e) {
      throw JsonReadError(std::string(record), std::string(field) + e.field(), e.problem());
    }
  }

  // Errors below carry no record: the field path relative to the value being converted.
  static JsonReadError Problem(std::string problem) { return JsonReadError({}, {}, std::move(problem)); }

  template <typename BJ>
  static std::string Shown(const BJ& value) {
    std::string text = value.dump();
    constexpr std::size_t kLongest = 40;
    if (text.size() > kLongest) text = text.substr(0, kLongest) + "...";
    return text;
  }

  template <typename BJ>
  static JsonReadError WrongType(const char* expected, const BJ& value) {
    return Problem(std::string("expected ") + expected + ", found " + Shown(value));
  }

  template <typename T, typename BJ>
  static JsonReadError OutOfRange(const BJ& value, T min, T max) {
    return Problem(Shown(value) + " is outside [" + BJ(min).dump() + ", " + BJ(max).dump() + "]");
  }

  template <typename T, typename BJ>
  static T ToNumber(const BJ& value, T min, T max) {
    if constexpr (std::is_integral_v<T>) {
      if (value.is_number_unsigned()) {
        const auto n = value.template get<std::uint64_t>();
        if (std::cmp_less(n, min) || std::cmp_greater(n, max)) throw OutOfRange(value, min, max);
        return static_cast<T>(n);
      }
      if (value.is_number_integer()) {
        const auto n = value.template get<std::int64_t>();
        if (std::cmp_less(n, min) || std::cmp_greater(n, max)) throw OutOfRange(value, min, max);
        return static_cast<T>(n);
      }
      if (value.is_number_float()) {
        const double d = std::trunc(value.template get<double>());
        if (!std::isfinite(d)) throw WrongType("a finite number", value);
        // max + 1 is exact in double for every integer type we read, unlike max itself.
        if (d < static_cast<double>(min) || d >= static_cast<double>(max) + 1.0) throw OutOfRange(value, min, max);
        return static_cast<T>(d);
      }
      throw WrongType("a whole number", value);
    } else {
      if (!value.is_number()) throw WrongType("a number", value);
      const double d = value.template get<double>();
      if (!std::isfinite(d)) throw WrongType("a finite number", value);
      if (d < static_cast<double>(min) || d > static_cast<double>(max)) throw OutOfRange(value, min, max);
      return static_cast<T>(d);
    }
  }

  template <typename T>
  struct IsStdVector : std::false_type {};
  template <typename E, typename A>
  struct IsStdVector<std::vector<E, A>> : std::true_type {};
  template <typename T>
  struct IsStdArray : std::false_type {};
  template <typename E, std::size_t N>
  struct IsStdArray<std::array<E, N>> : std::true_type {};

  template <typename BJ, typename List>
  static void ConvertElements(const BJ& value, List& out) {
    for (std::size_t i = 0; i < value.size(); ++i) {
      try {
        // Through a local: std::vector<bool> hands out proxies, not references.
        typename List::value_type element{};
        Convert(value[i], element);
        out[i] = std::move(element);
      } catch (const JsonReadError& e) {
        throw JsonReadError({}, "[" + std::to_string(i) + "]" + e.field(), e.problem());
      }
    }
  }

  template <typename BJ, typename T>
  static void Convert(const BJ& value, T& out) {
    if constexpr (std::is_same_v<T, bool>) {
      if (!value.is_boolean()) throw WrongType("true or false", value);
      out = value.template get<bool>();
    } else if constexpr (std::is_arithmetic_v<T>) {
      out = ToNumber<T>(value, std::numeric_limits<T>::lowest(), std::numeric_limits<T>::max());
    } else if constexpr (std::is_same_v<T, std::string>) {
      if (!value.is_string()) throw WrongType("a text", value);
      out = value.template get<std::string>();
    } else if constexpr (IsStdVector<T>::value) {
      if (!value.is_array()) throw WrongType("a list", value);
      T list(value.size());
      ConvertElements(value, list);
      out = std::move(list);
    } else if constexpr (IsStdArray<T>::value) {
      if (!value.is_array() || value.size() != std::tuple_size_v<T>) {
        throw WrongType(("a list of " + std::to_string(std::tuple_size_v<T>)).c_str(), value);
      }
      ConvertElements(value, out);
    } else {
      // A record: its own from_json reads its fields through this class.
      try {
        T record{};
        from_json(value, record);
        out = std::move(record);
      } catch (const JsonReadError& e) {
        throw JsonReadError({}, e.field().empty() ? std::string() : "." + e.field(), e.problem());
      } catch (const nlohmann::ordered_json::exception& e) {
        throw Problem(e.what());
      }
    }
  }
};

}  // namespace wf
