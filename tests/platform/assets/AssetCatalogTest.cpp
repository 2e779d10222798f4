/*
 * Checks how a JSON catalog is parsed and searched, working on text alone, so the "/base" folder
 * need not exist. A bad entry costs one error and only itself, while a document without a usable
 * list costs one error and gives an empty catalog. Lookups then go by key, by file path or by
 * label.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/assets/AssetCatalog.h"

namespace wf {
namespace {

TEST(AssetCatalogTest, SkipsBadEntriesWithAReasonAndKeepsTheRest) {
  struct Case {
    const char* entry;
    const char* reason;
  };
  const Case cases[] = {
      {R"({"type": "text", "file": "a.txt"})", "has no \"key\""},
      {R"({"key": "", "type": "text", "file": "a.txt"})", "has no \"key\""},
      {R"({"key": "k", "type": "picture", "file": "a.png"})", "no known \"type\""},
      {R"({"key": "k", "file": "a.png"})", "no known \"type\""},
      {R"({"key": "k", "type": "text"})", "has no file"},
      {R"({"key": "k", "type": "text", "file": "../secret.txt"})", "outside the assets folder"},
      {R"({"key": "k", "type": "text", "file": "/etc/passwd"})", "outside the assets folder"},
      {R"({"key": "k", "type": "text", "file": "a\\b.txt"})", "outside the assets folder"},
      {R"({"key": "k", "type": "text", "file": 3})", "\"file\" that is not text"},
      {R"({"key": "k", "type": "text", "file": "a.txt", "labels": "Language"})", "\"labels\" that are not an array"},
      {R"({"key": "k", "type": "text", "file": "a.txt", "labels": [1]})", "label that is not text"},
      {R"({"key": "k", "type": "text", "file": "a.txt", "template": "T"})", "is not a template"},
      {R"({"key": "k", "type": "sprite", "file": "a.png", "border": [1, 2]})", "four numbers"},
      {R"({"key": "k", "type": "sprite", "file": "a.png", "pivot": "centre"})", "two numbers"},
      {R"({"key": "good", "type": "text", "file": "b.txt"})", "repeats the key \"good\""},
      {R"("just text")", "is not an object"},
  };
  for (const Case& c : cases) {
    // The good entry comes first, so the bad one has the zero-based index 1 that the message must
    // name. It also gives the repeated-key case something to collide with; there the first entry
    // stays and the size remains 1.
    const std::string text = std::string(R"({"assets": [{"key": "good", "type": "text", "file": "g.txt"}, )") +
                             c.entry + "]}";
    std::vector<std::string> errors;
    const AssetCatalog catalog = AssetCatalog::Parse(text, "/base", errors);
    // One error exactly: a bad entry must not be reported twice, nor the good one complained
    // about. ASSERT guards the errors[0] reads below.
    ASSERT_EQ(errors.size(), 1u) << c.entry;
    EXPECT_NE(errors[0].find(c.reason), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find("asset 1 "), std::string::npos) << errors[0];
    EXPECT_EQ(catalog.Size(), 1u) << c.entry;
    EXPECT_NE(catalog.Find("good"), nullptr);
  }
}

TEST(AssetCatalogTest, RefusesDocumentsWithoutAnAssetList) {
  for (const char* text : {"", "{", "[]", "null", R"({"assets": {}})", R"({"items": []})"}) {
    std::vector<std::string> errors;
    EXPECT_EQ(AssetCatalog::Parse(text, "/base", errors).Size(), 0u) << text;
    EXPECT_EQ(errors.size(), 1u) << text;
  }
  // An empty list is a valid catalog, unlike a missing list or one of the wrong type, so it leaves
  // no error.
  std::vector<std::string> errors;
  EXPECT_EQ(AssetCatalog::Parse(R"({"assets": []})", "/base", errors).Size(), 0u);
  EXPECT_TRUE(errors.empty());
}

TEST(AssetCatalogTest, FindsByKeyFileAndLabelInCatalogOrder) {
  const char* text = R"({"assets": [
    {"key": "lang/zh", "type": "text", "file": "lang/zh.json", "labels": ["Language"]},
    {"key": "CardIcon/Card_12.png", "type": "sprite", "file": "sprites/Card_12.png", "labels": ["Language"],
     "border": [1, 2, 3, 4], "pivot": [0.5, 0]},
    {"key": "lang/en", "type": "text", "file": "lang/en.json", "labels": ["Other", "Language"]},
    {"key": "GameMenu", "type": "template", "labels": ["PopUpView"]}
  ]})";
  std::vector<std::string> errors;
  const AssetCatalog catalog = AssetCatalog::Parse(text, "/base", errors);
  ASSERT_TRUE(errors.empty());

  const AssetEntry* sprite = catalog.Find("CardIcon/Card_12.png");
  ASSERT_NE(sprite, nullptr);
  // Key and file path lead to the same entry object, not to two equal ones; the bare file name
  // tried below matches neither.
  EXPECT_EQ(catalog.Find("sprites/Card_12.png"), sprite);
  EXPECT_EQ(sprite->border, (SpriteBorder{1, 2, 3, 4}));
  EXPECT_FLOAT_EQ(sprite->pivot.y, 0.0f);
  EXPECT_EQ(catalog.Resolve(*sprite), std::filesystem::path("/base/sprites/Card_12.png"));
  EXPECT_EQ(catalog.Find("Card_12.png"), nullptr);
  // The entry names no template of its own, so its key serves as the template key.
  EXPECT_EQ(catalog.Find("GameMenu")->templateKey, "GameMenu");

  std::vector<std::string> keys;
  // Three entries carry "Language", and the type filter drops the sprite, leaving two. "lang/en"
  // has it as its second label, so the whole label list is searched, and case matters.
  for (const AssetEntry& entry : catalog.FindByLabel("Language", AssetType::Text)) keys.push_back(entry.key);
  EXPECT_EQ(keys, (std::vector<std::string>{"lang/zh", "lang/en"}));
  EXPECT_EQ(catalog.FindByLabel("Language").size(), 3u);
  EXPECT_TRUE(catalog.FindByLabel("language").empty());
}

}  // namespace
}  // namespace wf
