/*
 * Runs real file operations in a temporary folder to check that a write replaces its target whole
 * or leaves it as it was. A write goes through a temporary file next to the target, syncs it,
 * renames it over the target and syncs the folder. The tests make this fail or stop part-way, then
 * look at the content, the names left in the folder and the logged warnings. Some of them change
 * process-wide state (log sink, file-size limit, step observer), which has to be put back or kept
 * inside a forked child.
 */
#include "platform/storage/AtomicFile.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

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
  // Directory iteration has no fixed order, so the names are sorted to make comparisons stable.
  std::sort(names.begin(), names.end());
  return names;
}

std::string Slurp(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// Keeps warnings and errors in memory and off stderr. The sink captures this fixture, so TearDown
// must remove it before the fixture is destroyed, or a later log line would write to a dead
// object.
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
  // The explicit length 5 keeps the bytes after the embedded NUL. The NUL, FF and newline would
  // show any text conversion or early stop.
  std::string bytes("a\0b\xff\n", 5);
  bytes += std::string(100000, 'x');

  ASSERT_TRUE(wf::AtomicFile::Write(path, bytes));
  std::string read;
  ASSERT_TRUE(wf::AtomicFile::Read(path, read));
  EXPECT_EQ(read, bytes);
  EXPECT_EQ(Names(path.parent_path()), std::vector<std::string>{"file.bin"});

  // Writing fewer bytes than before shows that nothing of the longer content remains behind the
  // new one.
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
  // The 64 KiB write passes this 4 KiB limit. Only the soft limit is lowered, so it can be raised
  // again afterwards. SIGXFSZ is ignored meanwhile because its default action ends the process;
  // ignored, the system call returns an error instead.
  small.rlim_cur = 4096;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  const bool ok = wf::AtomicFile::Write(path, std::string(64 * 1024, 'n'));
  // The limit is process-wide, so it is lifted before the checks, which would otherwise run under
  // it.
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
  // Neither failed write may leave a temporary file next to the two entries.
  EXPECT_EQ(Names(temp.Path()), (std::vector<std::string>{"plain", "taken"}));
}

TEST_F(AtomicFileTest, ReadFailsForMissingFileAndFolder) {
  std::string out = "stale";
  EXPECT_FALSE(wf::AtomicFile::Read(temp.Path() / "missing", out));
  // A failed read empties the output, so a caller cannot mistake earlier content for the file's.
  EXPECT_TRUE(out.empty());
  EXPECT_FALSE(wf::AtomicFile::Read(temp.Path(), out));
}

TEST_F(AtomicFileTest, SetAsideKeepsContentAndNeverOverwritesAnEarlierBadFile) {
  const fs::path path = temp.Path() / "playerData.json";
  // Each round puts a new file at the same path and moves it away, so the names run .bad, .bad.1,
  // .bad.2 and the oldest copy keeps the plain name.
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

// A crash after each step of a write: the process stops dead there (no clean-up, no flush),
// as a kill -9 would stop it. The target must hold the old or the new content whole, and the
// next start removes what the dead writer left.
wf::AtomicFile::Step crashAfter;

// Exit status 0 tells the parent that the wanted step was reached; the child ends with 1 if the
// write returns instead.
void CrashAt(wf::AtomicFile::Step step) {
  if (step == crashAfter) ::_exit(0);
}

TEST_F(AtomicFileTest, AWriteStoppedAfterAnyStepLeavesTheOldOrTheNewFileWhole) {
  using Step = wf::AtomicFile::Step;
  // The rename is the turning point: before it the target has the old bytes and a temporary file
  // is left over, after it the target has the new bytes and nothing is left over.
  const struct {
    Step step;
    const char* name;
    bool newContent;
  } cases[] = {
      {Step::TemporaryWritten, "temporary written", false},
      {Step::TemporarySynced, "temporary synced", false},
      {Step::Renamed, "renamed", true},
      {Step::FolderSynced, "folder synced", true},
  };
  const std::string oldBytes = "old " + std::string(5000, 'o');
  const std::string newBytes = "new " + std::string(9000, 'n');
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path path = temp.Path() / c.name / "playerData.json";
    ASSERT_TRUE(wf::AtomicFile::Write(path, oldBytes));

    // The observer and crashAfter are set in the child only, so the parent's own writes are never
    // stopped.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      crashAfter = c.step;
      wf::AtomicFile::SetStepObserver(CrashAt);
      wf::AtomicFile::Write(path, newBytes);
      ::_exit(1);  // not reached: the observer stops the write
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), 0) << "the write never reached this step";

    EXPECT_EQ(Slurp(path), c.newContent ? newBytes : oldBytes);
    // The target itself is taken off the count, which leaves the temporaries.
    const std::size_t leftOver = Names(path.parent_path()).size() - 1;
    EXPECT_EQ(leftOver, c.newContent ? 0u : 1u);
    // waitpid has reaped the child, so the process id in the temporary's name no longer belongs to
    // a running writer.
    EXPECT_EQ(wf::AtomicFile::RemoveStaleTemporaries(path), static_cast<int>(leftOver));
    EXPECT_EQ(Names(path.parent_path()), std::vector<std::string>{"playerData.json"});
    EXPECT_EQ(Slurp(path), c.newContent ? newBytes : oldBytes);
  }
}

TEST_F(AtomicFileTest, OnlyTemporariesOfWritersNoLongerRunningAreRemoved) {
  const fs::path path = temp.Path() / "prefs.json";
  ASSERT_TRUE(wf::AtomicFile::Write(path, "{}"));
  // A child that exits at once and is waited for supplies a process id that is no longer running.
  const pid_t gone = ::fork();
  ASSERT_GE(gone, 0);
  if (gone == 0) ::_exit(0);
  ASSERT_EQ(::waitpid(gone, nullptr, 0), gone);

  const std::string dead = "prefs.json.tmp." + std::to_string(gone) + ".3";
  const std::string live = "prefs.json.tmp." + std::to_string(::getpid()) + ".0";
  // Each name misses one condition for removal: it belongs to another target, is the target, is a
  // set-aside file, has no numeric process id, or has the id of this running process.
  const std::vector<std::string> kept = {"other.json.tmp." + std::to_string(gone) + ".1", "prefs.json",
                                         "prefs.json.bad", "prefs.json.tmp.x.1", live};
  for (const std::string& name : kept) {
    if (name != "prefs.json") std::ofstream(temp.Path() / name) << "keep";
  }
  std::ofstream(temp.Path() / dead) << "half";

  EXPECT_EQ(wf::AtomicFile::RemoveStaleTemporaries(path), 1);
  std::vector<std::string> expected = kept;
  // The live name has digits where another has x, so the list must be sorted to match the order
  // Names returns.
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(Names(temp.Path()), expected);
}

}  // namespace
