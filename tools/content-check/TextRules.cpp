/*
 * Scans the texts of each loaded pack for braces and key_number tokens and reports those that
 * would not show properly. One Scope per pack carries the tables and the shared output through
 * four passes: value templates, tokens in the tables, cycles between the recursive tables, and
 * texts with fixed arguments. ScanBraces serves the first and last, FindTokens the other two. A
 * template token such as property_{000} has no digit right after its underscore, so FindTokens
 * passes over it and CheckTemplate judges it instead.
 */
#include "tools/content-check/TextRules.h"

#include <algorithm>
#include <cctype>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "tools/content-check/EnumSizes.h"
#include "tools/content-check/PackTables.h"
#include "tools/content-check/ValueLayout.h"

namespace {

// pos is the byte offset of the opening brace. digits stays text because its length and single
// digits carry meaning: {010} is not {10}.
struct Placeholder {
  std::size_t pos;
  std::string digits;
};

struct Braces {
  std::vector<Placeholder> placeholders;
  std::vector<std::size_t> stray;
};

// "{digits}" placeholders in order, and every brace that belongs to none.
Braces ScanBraces(const std::string& text) {
  Braces found;
  std::size_t i = 0;
  while (i < text.size()) {
    if (text[i] == '{') {
      std::size_t j = i + 1;
      while (j < text.size() && std::isdigit(static_cast<unsigned char>(text[j]))) ++j;
      // At least one digit and a closing brace are required. Otherwise only the opening brace is
      // consumed and the scan resumes right after it: "{{000}" gives a stray at 0 and a
      // placeholder at 1, "{x}" gives strays at 0 and 2.
      if (j > i + 1 && j < text.size() && text[j] == '}') {
        found.placeholders.push_back({i, text.substr(i + 1, j - i - 1)});
        i = j + 1;
        continue;
      }
      found.stray.push_back(i);
    } else if (text[i] == '}') {
      found.stray.push_back(i);
    }
    ++i;
  }
  return found;
}

// The letters of "key_" right before pos, or empty.
std::string TokenKeyBefore(const std::string& text, std::size_t pos) {
  if (pos == 0 || text[pos - 1] != '_') return {};
  // For "property_{000}" pos is 9, start moves from 8 back to 0, and the result is "property". A
  // digit or space ends the walk, so "a1_{000}" has no key.
  std::size_t start = pos - 1;
  while (start > 0 && std::isalpha(static_cast<unsigned char>(text[start - 1]))) --start;
  return text.substr(start, pos - 1 - start);
}

// Which table a token key expands from.
const std::map<std::string, std::string>& TokenTables() {
  // A key can differ from its table: character_5 names cards[5]. CheckRecursion uses the key
  // itself as the table name, so param, condition and stat must keep mapping to themselves.
  static const std::map<std::string, std::string> tables = {
      {"target", "targetGuide"}, {"buff", "buffName"},     {"param", "param"},   {"dmgType", "dmgType"},
      {"callback", "callback"},  {"character", "cards"},   {"chance", "chance"}, {"condition", "condition"},
      {"stat", "stat"},          {"property", "property"},
  };
  return tables;
}

// Tables that the token replacement runs over; every other table is shown as written.
const std::set<std::string>& ExpandedTables() {
  static const std::set<std::string> tables = {"affixInfo", "skillLogic", "param", "condition", "stat"};
  return tables;
}

// The tables whose entries are expanded again when a token inserts them.
const std::set<std::string>& RecursiveKeys() {
  static const std::set<std::string> keys = {"param", "condition", "stat"};
  return keys;
}

struct Token {
  std::string text;
  std::string key;
  std::string digits;
};

std::vector<Token> FindTokens(const std::string& text) {
  static const std::regex pattern("([a-zA-Z]+)_(\\d+)");
  std::vector<Token> tokens;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), pattern); it != std::sregex_iterator(); ++it) {
    tokens.push_back({(*it)[0].str(), (*it)[1].str(), (*it)[2].str()});
  }
  return tokens;
}

// The entry number of a token, or none when it is too long to be an index.
std::optional<std::size_t> TokenNumber(const Token& token) {
  // Nine digits give at most 999999999, which fits a 32-bit unsigned long, so stoul cannot throw
  // for overflow. CheckTokens reports a longer number as a missing entry; CheckRecursion does not
  // follow it.
  if (token.digits.size() > 9) return std::nullopt;
  return static_cast<std::size_t>(std::stoul(token.digits));
}

std::string Entry(const Content::Pack& pack, const std::string& table, std::size_t index) {
  return pack.file + " " + table + "[" + std::to_string(index) + "]";
}

// What every check of one pack works with.
struct Scope {
  // The references tie a Scope to the pass over its pack, while tables is its own member, built
  // once for all checks of that pack.
  const Content& content;
  const Content::Pack& pack;
  const PackTables tables;
  ViolationList& out;
};

using LayoutOf = const std::vector<SlotRole>* (*)(int);

void CheckTemplate(const Scope& s, const std::string& at, const std::string& text, const std::vector<SlotRole>& layout,
                   const std::string& owner) {
  const Braces braces = ScanBraces(text);
  for (std::size_t pos : braces.stray) {
    s.out.Add(
        at, "stray \"" + std::string(1, text[pos]) + "\" at byte " + std::to_string(pos) + "; placeholders are {abc}");
  }
  std::set<std::string> seen;
  // i counts repeated placeholders too, and is also the index of the value taken. In "{000} {000}
  // {100}" the third takes value 2, which is out of range for a layout of two values.
  for (std::size_t i = 0; i < braces.placeholders.size(); ++i) {
    const Placeholder& placeholder = braces.placeholders[i];
    const std::string name = "placeholder {" + placeholder.digits + "}";
    // Every copy of a placeholder's text takes the value of the first, and the copy still uses up a value.
    if (!seen.insert(placeholder.digits).second) {
      s.out.Add(at, name + " appears twice: the second shows the first's value and value " + std::to_string(i) +
                        " is never shown; vary its first digit");
      continue;
    }
    // Guards the layout[i] reads below, just as the length test after it guards the reads of the
    // second and third digit.
    if (i >= layout.size()) {
      s.out.Add(at, name + " is number " + std::to_string(i + 1) + ", but " + owner + " has " +
                        std::to_string(layout.size()) + " values: it would show \"null\"");
      continue;
    }
    if (placeholder.digits.size() != 3) {
      s.out.Add(at, name + " must have three digits {abc} (b: percentage, c: plus sign)");
      continue;
    }
    const char percent = placeholder.digits[1];
    const char sign = placeholder.digits[2];
    if ((percent != '0' && percent != '1') || (sign != '0' && sign != '1')) {
      s.out.Add(at, name + ": its second digit (percentage) and third (plus sign) must each be 0 or 1");
      continue;
    }
    const std::string key = TokenKeyBefore(text, placeholder.pos);
    // With no key before it the placeholder is a plain number, and any slot may supply it.
    if (key.empty()) continue;
    const std::string token = "token " + key + "_{" + placeholder.digits + "} is placeholder " + std::to_string(i + 1) +
                              " and so takes value " + std::to_string(i);
    const std::string order = " (placeholders take the values in the order they stand, whatever their digits)";
    // The slot decides which key may stand here: where it wants property, "buff_{000}" is reported
    // as a mismatch. The marks are looked at only once the key agrees.
    const std::string wanted = ValueLayout::TokenKey(layout[i]);
    if (wanted.empty()) {
      s.out.Add(at, token + ", an amount, not an id or an enumeration" + order);
    } else if (wanted != key) {
      s.out.Add(at, token + ", which holds " + ValueLayout::Name(layout[i]) + " (token " + wanted + "_)" + order);
    } else if (percent == '1' || sign == '1') {
      s.out.Add(at, token + "; a token's number must not be marked as a percentage or signed");
    }
  }
}

// Entries from count on have no layout and are left out; a shorter table just ends the loop.
// layoutOf must return a layout for each index below count, since its result is dereferenced
// directly.
void CheckTemplates(const Scope& s, const std::string& table, const std::string& what, int count, LayoutOf layoutOf) {
  const std::vector<std::string>& texts = s.tables.Get(table);
  for (std::size_t i = 0; i < texts.size() && i < static_cast<std::size_t>(count); ++i) {
    const std::vector<SlotRole>& layout = *layoutOf(static_cast<int>(i));
    CheckTemplate(s, Entry(s.pack, table, i), texts[i], layout, what + " " + std::to_string(i));
  }
}

void CheckTokens(const Scope& s, const std::string& table, std::size_t index, const std::string& text, bool expanded) {
  for (const Token& token : FindTokens(text)) {
    const auto source = TokenTables().find(token.key);
    if (!expanded) {
      // Only known keys are reported in a table that is not expanded; another word of this shape,
      // say abc_1, passes as ordinary text. In an expanded table it is reported below.
      if (source != TokenTables().end()) {
        s.out.Add(Entry(s.pack, table, index),
                  "token " + token.text + " is shown as written: " + table + " texts are not expanded");
      }
      continue;
    }
    if (source == TokenTables().end()) {
      s.out.Add(Entry(s.pack, table, index), "token " + token.text + " has no known key; it expands to \"null\"");
      continue;
    }
    std::vector<std::string> needed = {source->second};
    if (token.key == "buff") needed.push_back("buffDes");  // the tooltip adds the buff's description
    const std::optional<std::size_t> number = TokenNumber(token);
    for (const std::string& name : needed) {
      const std::size_t size = s.tables.Get(name).size();
      // Valid entries run from 0 to size - 1, so buff_12 needs 13 entries in both buffName and
      // buffDes, and gives two messages if both are shorter.
      if (!number || *number >= size) {
        s.out.Add(Entry(s.pack, table, index), "token " + token.text + " names entry " + token.digits + " of " + name +
                                                   ", which has " + std::to_string(size));
      }
    }
  }
}

// param, condition and stat texts are expanded again when inserted: no chain may come back.
void CheckRecursion(const Scope& s) {
  std::map<std::pair<std::string, std::size_t>, int> state;  // 1 visiting, 2 done
  std::vector<std::string> chain;
  // Depth-first walk: an entry is visiting while it stands on chain and done once its tokens have
  // been followed. Meeting a visiting entry means a cycle; a done one is not walked again. A
  // std::function is used so that the lambda can call itself by name.
  std::function<void(const std::string&, std::size_t)> visit = [&](const std::string& table, std::size_t index) {
    const auto node = std::make_pair(table, index);
    const std::string label = table + "_" + std::to_string(index);
    if (state[node] == 2) return;
    if (state[node] == 1) {
      // If param_1 holds stat_2 and stat_2 holds param_1, the message shows param_1 -> stat_2 ->
      // param_1. Starting at the repeated label drops entries that merely lead into the cycle.
      const auto start = std::find(chain.begin(), chain.end(), label);
      std::string path;
      for (auto it = start; it != chain.end(); ++it) path += *it + " -> ";
      s.out.Add(Entry(s.pack, table, index), "expands into itself (" + path + label + "); the expansion never ends");
      return;
    }
    state[node] = 1;
    chain.push_back(label);
    const std::vector<std::string>& texts = s.tables.Get(table);
    if (index < texts.size()) {
      for (const Token& token : FindTokens(texts[index])) {
        const std::optional<std::size_t> number = TokenNumber(token);
        if (RecursiveKeys().count(token.key) != 0 && number) visit(token.key, *number);
      }
    }
    chain.pop_back();
    state[node] = 2;
  };
  for (const std::string& table : RecursiveKeys()) {
    for (std::size_t i = 0; i < s.tables.Get(table).size(); ++i) visit(table, i);
  }
}

// A text formatted with the given arguments: each shown, none beyond them, no stray brace.
void CheckFormat(const Scope& s, const std::string& table, std::size_t index,
                 const std::vector<std::string>& arguments) {
  const std::vector<std::string>& texts = s.tables.Get(table);
  if (index >= texts.size()) return;  // coverage reports it
  const std::string& text = texts[index];
  const std::string at = Entry(s.pack, table, index);
  const Braces braces = ScanBraces(text);
  for (std::size_t pos : braces.stray) {
    s.out.Add(at,
              "stray \"" + std::string(1, text[pos]) + "\" at byte " + std::to_string(pos) + "; formatting would fail");
  }
  std::set<std::size_t> shown;
  for (const Placeholder& placeholder : braces.placeholders) {
    // Here the number picks the argument, not the position as in a template, so {0} may appear
    // twice. A number of more than nine digits becomes arguments.size(), the first index out of
    // range, without going through stoul.
    const std::size_t n = placeholder.digits.size() > 9 ? arguments.size() : std::stoul(placeholder.digits);
    if (arguments.empty()) {
      s.out.Add(at, "{" + placeholder.digits + "} would show as written: this text is used without arguments");
    } else if (n >= arguments.size()) {
      s.out.Add(at, "{" + placeholder.digits + "} has no argument: the text is formatted with " +
                        std::to_string(arguments.size()));
    } else {
      shown.insert(n);
    }
  }
  // With two arguments, a text holding just {1} is reported for not showing {0}. The argument
  // strings are descriptions for this message, not values to insert.
  for (std::size_t k = 0; k < arguments.size(); ++k) {
    if (shown.count(k) == 0) s.out.Add(at, "does not show {" + std::to_string(k) + "}, " + arguments[k]);
  }
}

void CheckFormats(const Scope& s) {
  CheckFormat(s, "remind", 3, {"the new debt"});
  CheckFormat(s, "common", 10, {"the day number"});
  CheckFormat(s, "nameChange", 1, {"the player id", "the copy link"});
  CheckFormat(s, "rewardCode", 1, {"the player id", "the copy link"});
  // The row number is the quest type and the index into the quest table. The empty rows, 4 and 8,
  // mean that those texts must hold no placeholder.
  static const std::vector<std::vector<std::string>> questArguments = {
      {"the name of card A", "the name of card B"},
      {"the name of card type A"},
      {"the name of card A", "the name of card type B"},
      {"the name of card type A", "the name of card B"},
      {},
      {"the level A"},
      {"the name of card A"},
      {"the name of card A"},
      {},
      {"the number of defeated enemies A"},
  };
  for (std::size_t type = 0; type < questArguments.size(); ++type) CheckFormat(s, "quest", type, questArguments[type]);
  if (!s.content.config) return;
  // Attribute items describe their bonus through their description, formatted with it.
  for (std::size_t id = 101; id <= 113 && id < s.content.config->cards.size(); ++id) {
    const int d = s.content.config->cards[id].description;
    // A negative description is skipped, since the cast would turn it into a huge index; one past
    // the end returns early in CheckFormat.
    if (d >= 0)
      CheckFormat(s, "cardDescription", static_cast<std::size_t>(d),
                  {"the attribute bonus of card " + std::to_string(id)});
  }
}

void CheckPack(const Scope& s) {
  CheckTemplates(s, "affixInfo", "affix kind", EnumSizes::affixKind, ValueLayout::OfAffix);
  CheckTemplates(s, "skillLogic", "logic", EnumSizes::skillLogic, ValueLayout::OfSkillLogic);
  for (const std::string& table : s.tables.Names()) {
    const bool expanded = ExpandedTables().count(table) != 0;
    const std::vector<std::string>& texts = s.tables.Get(table);
    for (std::size_t i = 0; i < texts.size(); ++i) CheckTokens(s, table, i, texts[i], expanded);
  }
  CheckRecursion(s);
  CheckFormats(s);
}

}  // namespace

// A pack without a language object is skipped. The temporary Scope lives until CheckPack returns,
// so its references hold throughout.
void TextRules::Check(const Content& content, ViolationList& out) {
  for (const Content::Pack& pack : content.packs) {
    if (pack.language) CheckPack(Scope{content, pack, PackTables(*pack.language), out});
  }
}
