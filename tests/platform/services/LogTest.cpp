/*
 * Checks where log lines go: the sink receives every level, while the file keeps only lines at or
 * above the minimum level between open and close. The logger's state is global, so the fixture
 * silences stderr first and restores file, sink, level and stderr after each test.
 */
#include "platform/services/Log.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <vector>

#include "tests/platform/storage/TempFolder.h"

namespace {

std::string Slurp(const std::filesystem::path& path) {
  std::ifstream in(path);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

class LogTest : public ::testing::Test {
 protected:
  void SetUp() override { wf::Log::SetStderrEnabled(false); }
  void TearDown() override {
    wf::Log::CloseFile();
    wf::Log::SetSink({});
    wf::Log::SetMinLevel(wf::LogLevel::Info);
    wf::Log::SetStderrEnabled(true);
  }
};

TEST_F(LogTest, SinkSeesEveryLevelInOrder) {
  std::vector<std::pair<wf::LogLevel, std::string>> lines;
  wf::Log::SetSink([&](wf::LogLevel level, std::string_view text) { lines.emplace_back(level, text); });
  // The minimum level does not filter the sink, so Debug must still arrive.
  wf::Log::SetMinLevel(wf::LogLevel::Error);
  wf::Log::Debug("d");
  wf::Log::Info("i");
  wf::Log::Warning("w");
  wf::Log::Error("语言加载失败: en");
  const std::vector<std::pair<wf::LogLevel, std::string>> expected = {
      {wf::LogLevel::Debug, "d"}, {wf::LogLevel::Info, "i"}, {wf::LogLevel::Warning, "w"},
      {wf::LogLevel::Error, "语言加载失败: en"}};
  EXPECT_EQ(lines, expected);

  // The sink refers to a local vector and has to go before that vector does.
  wf::Log::SetSink({});
  wf::Log::Error("after");
  EXPECT_EQ(lines.size(), 4u);
}

TEST_F(LogTest, FileGetsLinesAtOrAboveTheMinimumLevelUntilClosed) {
  wf::test::TempFolder temp;
  const auto path = temp.Path() / "wrenfold.log";
  ASSERT_TRUE(wf::Log::OpenFile(path.string()));
  wf::Log::Debug("hidden detail");
  wf::Log::Info("started");
  wf::Log::Warning("prefs set aside");
  // Closing comes before reading so that buffered lines are on disk.
  wf::Log::CloseFile();
  wf::Log::Error("not in the file");

  const std::string text = Slurp(path);
  EXPECT_EQ(text.find("hidden detail"), std::string::npos);
  EXPECT_EQ(text.find("not in the file"), std::string::npos);
  const auto started = text.find("[info] started\n");
  const auto aside = text.find("[warning] prefs set aside\n");
  // npos is the largest value of its type, so without these checks a missing second line would
  // pass the order test.
  ASSERT_NE(started, std::string::npos);
  ASSERT_NE(aside, std::string::npos);
  EXPECT_LT(started, aside);

  ASSERT_TRUE(wf::Log::OpenFile(path.string()));
  wf::Log::Info("again");
  wf::Log::CloseFile();
  // An unchanged offset shows that the earlier text was kept.
  EXPECT_EQ(Slurp(path).find("[info] started\n"), started) << "opening appends";
  EXPECT_NE(Slurp(path).find("[info] again"), std::string::npos);

  // Opening fails when the parent folder is absent.
  EXPECT_FALSE(wf::Log::OpenFile((temp.Path() / "missing" / "x.log").string()));
}

}  // namespace
