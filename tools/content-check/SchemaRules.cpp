/*
 * Compares parsed JSON key by key with two models: a hand-written table of lists and fields for
 * the configuration, and a default-built Language object turned into JSON for the packs. Expected
 * values go through CheckValue or CheckArray, which take arrays and affixes apart until a scalar
 * is reached. A problem becomes an entry in the caller's ViolationList and the walk goes on, so
 * one run can report many. The two name queries read the same table, which keeps them in step with
 * what is checked.
 */
#include "tools/content-check/SchemaRules.h"

#include <limits>
#include <set>

#include "tools/content-check/Place.h"

namespace {

// Int to String are scalars judged by ScalarProblem; the others are containers that CheckValue
// takes apart. A new container kind needs its own case there, because ScalarProblem accepts kinds
// it does not know.
enum class Kind { Int, Float, Bool, String, IntArray, FloatArray, BoolArray, Affix, AffixArray };

struct FieldSpec {
  const char* name;
  Kind kind;
};

// name is the key looked up in the configuration; record appears only in messages, as in "must be
// a Card object".
struct ListSpec {
  const char* name;
  const char* record;
  std::vector<FieldSpec> fields;
};

// Built on first use and shared by later calls. The order of entries is also the order in which
// ListNames and FieldNames return them.
const std::vector<ListSpec>& ConfigSchema() {
  static const std::vector<ListSpec> schema = {
      {"cards",
       "Card",
       {{"id", Kind::Int},
        {"type", Kind::Int},
        {"description", Kind::Int},
        {"lifetime", Kind::Float},
        {"values", Kind::FloatArray},
        {"values2", Kind::FloatArray},
        {"values3", Kind::FloatArray},
        {"precious", Kind::Bool}}},
      {"skills",
       "Skill",
       {{"id", Kind::Int},
        {"cardId", Kind::Int},
        {"targetType", Kind::Int},
        {"costTime", Kind::Int},
        {"logic", Kind::Int},
        {"values", Kind::FloatArray},
        {"upValues", Kind::FloatArray},
        {"maxLv", Kind::Int},
        {"vfx", Kind::Int},
        {"priorityValue", Kind::Int},
        {"type", Kind::Int}}},
      {"recipes",
       "CraftingRecipe",
       {{"id", Kind::Int},
        {"mainCardType", Kind::Int},
        {"mainCards", Kind::IntArray},
        {"logic", Kind::Int},
        {"costTime", Kind::Float},
        {"requireType", Kind::Int},
        {"requiredItems", Kind::IntArray},
        {"resultItems", Kind::IntArray},
        {"resultChance", Kind::FloatArray},
        {"isTheGuide", Kind::Bool}}},
      {"buffs",
       "Buff",
       {{"id", Kind::Int},
        {"isDebuff", Kind::Bool},
        {"isAttribute", Kind::Bool},
        {"duration", Kind::Int},
        {"perRoundReduction", Kind::Bool},
        {"autoSynthesize", Kind::IntArray}}},
      {"attributes",
       "Attribute",
       {{"id", Kind::Int},
        {"growthValues", Kind::AffixArray},
        {"passiveSkills", Kind::IntArray},
        {"skillIds", Kind::IntArray},
        {"skillLvs", Kind::IntArray},
        {"lv", Kind::Int}}},
      {"fetters",
       "Fetter",
       {{"id", Kind::Int},
        {"maxLv", Kind::Int},
        {"startQuantity", Kind::Int},
        {"affix", Kind::Affix},
        {"upValues", Kind::FloatArray}}},
      {"passiveSkills",
       "PassiveSkill",
       {{"id", Kind::Int}, {"quality", Kind::Int}, {"isGood", Kind::Bool}, {"affixes", Kind::AffixArray}}},
      {"quests", "Quest", {{"type", Kind::Int}, {"values", Kind::IntArray}, {"rewards", Kind::IntArray}}},
      {"tutorials",
       "Tutorial",
       {{"id", Kind::Int}, {"type", Kind::Int}, {"chat", Kind::Int}, {"values", Kind::IntArray}}},
      {"gameScenes",
       "GameScene",
       {{"id", Kind::Int},
        {"color", Kind::String},
        {"objIds", Kind::IntArray},
        {"spawnCounts", Kind::IntArray},
        {"staticImgs", Kind::BoolArray}}},
      {"gameLevels",
       "GameLevel",
       {{"enemies", Kind::IntArray},
        {"bosses", Kind::IntArray},
        {"amount", Kind::Int},
        {"bossAmount", Kind::Int},
        {"enemyLv", Kind::Int},
        {"bossLv", Kind::Int},
        {"enemyLoot", Kind::IntArray},
        {"bossLoot", Kind::IntArray}}},
  };
  return schema;
}

// The integer test must come first, since is_number also holds for integers. A value written as
// 3.0 is stored as floating point and so counts as a fraction.
std::string TypeName(const wf::Json& value) {
  if (value.is_number_integer()) return "a whole number";
  if (value.is_number()) return "a fraction";
  return value.type_name();
}

// is_number_integer also holds for unsigned values, so those are taken first and compared in 64
// bits before any narrowing. 2147483647 passes, 2147483648 fails, and -2147483648 passes through
// the signed branch.
bool IsInt(const wf::Json& value) {
  if (value.is_number_unsigned())
    return value.get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<int>::max());
  if (value.is_number_integer()) {
    const auto n = value.get<std::int64_t>();
    return n >= std::numeric_limits<int>::min() && n <= std::numeric_limits<int>::max();
  }
  return false;
}

// Empty when the value is of the scalar kind; otherwise what it should be.
std::string ScalarProblem(const wf::Json& value, Kind kind) {
  switch (kind) {
    case Kind::Int:
      if (IsInt(value)) return {};
      return "must be a whole number (an int), is " + TypeName(value);
    // Whole numbers are accepted too: 2 is as good as 2.5 in a float field.
    case Kind::Float:
      if (value.is_number()) return {};
      return "must be a number, is " + TypeName(value);
    case Kind::Bool:
      if (value.is_boolean()) return {};
      return "must be true or false, is " + TypeName(value);
    case Kind::String:
      if (value.is_string()) return {};
      return "must be text, is " + TypeName(value);
    default:
      return {};
  }
}

// Declared ahead because CheckArray and CheckAffix call it while it calls both of them.
void CheckValue(const std::string& where, const wf::Json& value, Kind kind, ViolationList& out);

// An empty array passes, as no length is demanded here. With element Affix each entry goes on
// through CheckValue to CheckAffix, so a place can read growthValues[1].values[0].
void CheckArray(const std::string& where, const wf::Json& value, Kind element, ViolationList& out) {
  if (!value.is_array()) {
    out.Add(where, "must be an array, is " + TypeName(value));
    return;
  }
  for (std::size_t i = 0; i < value.size(); ++i)
    CheckValue(where + "[" + std::to_string(i) + "]", value[i], element, out);
}

void CheckAffix(const std::string& where, const wf::Json& value, ViolationList& out) {
  if (!value.is_object()) {
    out.Add(where, "must be an affix object {\"id\", \"values\"}, is " + TypeName(value));
    return;
  }
  // Strange keys and missing fields are looked for separately, so an affix with "id" misspelt
  // gives two entries: one for the odd key and one for the missing id.
  for (const auto& [key, item] : value.items()) {
    if (key != "id" && key != "values") out.Add(where + "." + key, "not a field of an affix; the game ignores it");
  }
  const auto id = value.find("id");
  if (id == value.end()) {
    out.Add(where + ".id", "missing");
  } else {
    CheckValue(where + ".id", *id, Kind::Int, out);
  }
  const auto values = value.find("values");
  if (values == value.end()) {
    out.Add(where + ".values", "missing");
  } else {
    CheckArray(where + ".values", *values, Kind::Float, out);
  }
}

void CheckValue(const std::string& where, const wf::Json& value, Kind kind, ViolationList& out) {
  switch (kind) {
    case Kind::IntArray:
      CheckArray(where, value, Kind::Int, out);
      return;
    case Kind::FloatArray:
      CheckArray(where, value, Kind::Float, out);
      return;
    case Kind::BoolArray:
      CheckArray(where, value, Kind::Bool, out);
      return;
    case Kind::AffixArray:
      CheckArray(where, value, Kind::Affix, out);
      return;
    case Kind::Affix:
      CheckAffix(where, value, out);
      return;
    default:
      break;
  }
  const std::string problem = ScalarProblem(value, kind);
  if (!problem.empty()) out.Add(where, problem);
}

// Works in both directions: from the schema to the data to find what is missing or of the wrong
// type, then from the data back to the schema to find extra keys, for each record and for the
// whole configuration.
void CheckConfig(const wf::Json& config, ViolationList& out) {
  if (!config.is_object()) return;  // already reported while loading
  std::set<std::string> known;
  for (const ListSpec& list : ConfigSchema()) {
    // Recorded before any check can skip the list, so a list of the wrong type is not reported
    // again as an unknown key at the end.
    known.insert(list.name);
    const auto found = config.find(list.name);
    if (found == config.end()) {
      out.Add(list.name, "missing: the game would have an empty list");
      continue;
    }
    if (!found->is_array()) {
      out.Add(list.name, "must be an array of records, is " + TypeName(*found));
      continue;
    }
    for (std::size_t i = 0; i < found->size(); ++i) {
      const wf::Json& record = (*found)[i];
      const std::string at = Place::Item(list.name, i);
      if (!record.is_object()) {
        out.Add(at, std::string("must be a ") + list.record + " object, is " + TypeName(record));
        continue;
      }
      std::set<std::string> fields;
      for (const FieldSpec& field : list.fields) {
        fields.insert(field.name);
        const auto value = record.find(field.name);
        if (value == record.end()) {
          out.Add(at + "." + field.name, "missing: the game would use its default");
        } else {
          CheckValue(at + "." + field.name, *value, field.kind, out);
        }
      }
      for (const auto& [key, value] : record.items()) {
        if (fields.count(key) == 0)
          out.Add(at + "." + key, std::string("not a field of ") + list.record + "; the game ignores it");
      }
    }
  }
  for (const auto& [key, value] : config.items()) {
    if (known.count(key) == 0) out.Add(key, "not a list of the configuration; the game ignores it");
  }
}

// The expected kinds come from the default values of a Language object: an array means a table of
// strings, a string means text, and anything else is checked as a whole number. A member added to
// its JSON form is thereby expected of each pack without a change here.
void CheckPack(const Content::Pack& pack, ViolationList& out) {
  if (!pack.json.is_object()) return;  // already reported while loading
  // The keys of a pack are the fields of the game's Language class, in order.
  const wf::Json expected = Language{};
  std::set<std::string> known;
  for (const auto& [key, model] : expected.items()) {
    known.insert(key);
    const std::string at = pack.file + " " + key;
    const auto value = pack.json.find(key);
    if (value == pack.json.end()) {
      out.Add(at, model.is_array() ? "missing: the game would have an empty table" : "missing");
    } else if (model.is_array()) {
      CheckArray(at, *value, Kind::String, out);
    } else {
      CheckValue(at, *value, model.is_string() ? Kind::String : Kind::Int, out);
    }
  }
  for (const auto& [key, value] : pack.json.items()) {
    if (known.count(key) == 0) out.Add(pack.file + " " + key, "not a table of a language pack; the game ignores it");
  }
}

}  // namespace

// Without a parsed configuration the packs are still checked; each pack is judged by itself, and
// its messages start with its file name.
void SchemaRules::Check(const Content& content, ViolationList& out) {
  if (content.configJson) CheckConfig(*content.configJson, out);
  for (const Content::Pack& pack : content.packs) CheckPack(pack, out);
}

std::vector<std::string> SchemaRules::ListNames() {
  std::vector<std::string> names;
  for (const ListSpec& list : ConfigSchema()) names.emplace_back(list.name);
  return names;
}

// Names are compared by content. An unknown list gives an empty result, not an error.
std::vector<std::string> SchemaRules::FieldNames(std::string_view list) {
  std::vector<std::string> names;
  for (const ListSpec& entry : ConfigSchema()) {
    if (list != entry.name) continue;
    for (const FieldSpec& field : entry.fields) names.emplace_back(field.name);
  }
  return names;
}
