#include "platform/storage/AtomicFile.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <fstream>
#include <sstream>
#include <vector>

#include "platform/services/Log.h"
#include "tests/platform/storage/TempFolder.h"

namespace {

namespace fs = std::filesystem;

std::vector<std::string> Names(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

std::string Slurp(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

class AtomicFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    wf::Log::SetStderrEnabled(false);
    wf::Log::SetSink([this](wf::LogLevel level, std::string_view line) {
      if (level >= wf::LogLevel::Warning) logged.emplace_back(line);
    });
  }
  void TearDown() override {
    wf::Log::SetSink({});
    wf::Log::SetStderrEnabled(true);
  }

  wf::test::TempFolder temp;
  std::vector<std::string> logged;
};

TEST_F(AtomicFileTest, WriteCreatesFoldersAndReadGivesExactBytesBack) {
  const fs::path path = temp.Path() / "SaveData" / "deep" / "file.bin";
  std::string bytes("a\0b\xff\n", 5);
  bytes += std::string(100000, 'x');

  ASSERT_TRUE(wf::AtomicFile::Write(path, bytes));
  std::string read;
  ASSERT_TRUE(wf::AtomicFile::Read(path, read));
  EXPECT_EQ(read, bytes);
  EXPECT_EQ(Names(path.parent_path()), std::vector<std::string>{"file.bin"});

  ASSERT_TRUE(wf::AtomicFile::Write(path, "short"));
  ASSERT_TRUE(wf::AtomicFile::Read(path, read));
  EXPECT_EQ(read, "short");
  EXPECT_EQ(Names(path.parent_path()), std::vector<std::string>{"file.bin"});
}

TEST_F(AtomicFileTest, FailedWriteKeepsOldContentAndLeavesNoTemporaryFile) {
  const fs::path path = temp.Path() / "prefs.json";
  ASSERT_TRUE(wf::AtomicFile::Write(path, "old content"));

  // A file-size limit makes the write fail part-way, as a full disk would.
  auto* previous = std::signal(SIGXFSZ, SIG_IGN);
  rlimit saved{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
  rlimit small = saved;
  small.rlim_cur = 4096;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  const bool ok = wf::AtomicFile::Write(path, std::string(64 * 1024, 'n'));
  setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, previous);

  EXPECT_FALSE(ok);
  EXPECT_EQ(Slurp(path), "old content");
  EXPECT_EQ(Names(temp.Path()), std::vector<std::string>{"prefs.json"});
  ASSERT_FALSE(logged.empty());
  EXPECT_NE(logged.back().find("prefs.json"), std::string::npos);
}

TEST_F(AtomicFileTest, WriteOntoAFolderOrUnderAFileFails) {
  fs::create_directories(temp.Path() / "taken" / "inner");
  EXPECT_FALSE(wf::AtomicFile::Write(temp.Path() / "taken", "x"));
  EXPECT_TRUE(fs::is_directory(temp.Path() / "taken" / "inner"));

  ASSERT_TRUE(wf::AtomicFile::Write(temp.Path() / "plain", "x"));
  EXPECT_FALSE(wf::AtomicFile::Write(temp.Path() / "plain" / "child", "y"));
  EXPECT_EQ(Names(temp.Path()), (std::vector<std::string>{"plain", "taken"}));
}

TEST_F(AtomicFileTest, ReadFailsForMissingFileAndFolder) {
  std::string out = "stale";
  EXPECT_FALSE(wf::AtomicFile::Read(temp.Path() / "missing", out));
  EXPECT_TRUE(out.empty());
  EXPECT_FALSE(wf::AtomicFile::Read(temp.Path(), out));
}

TEST_F(AtomicFileTest, SetAsideKeepsContentAndNeverOverwritesAnEarlierBadFile) {
  const fs::path path = temp.Path() / "playerData.json";
  for (const char* content : {"first", "second", "third"}) {
    ASSERT_TRUE(wf::AtomicFile::Write(path, content));
    ASSERT_TRUE(wf::AtomicFile::SetAside(path));
  }
  EXPECT_FALSE(fs::exists(path));
  EXPECT_EQ(Slurp(temp.Path() / "playerData.json.bad"), "first");
  EXPECT_EQ(Slurp(temp.Path() / "playerData.json.bad.1"), "second");
  EXPECT_EQ(Slurp(temp.Path() / "playerData.json.bad.2"), "third");
  ASSERT_FALSE(logged.empty());
  EXPECT_NE(logged.back().find("playerData.json.bad.2"), std::string::npos);

  EXPECT_FALSE(wf::AtomicFile::SetAside(temp.Path() / "missing"));
}

}  // namespace
