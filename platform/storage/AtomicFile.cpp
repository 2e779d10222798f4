/*
 * Replaces and reads whole files with plain POSIX calls. Each write fills a temporary file of its
 * own whose name carries the writer's process id; RemoveStaleTemporaries parses that id back out
 * to tell leftovers of ended processes from files still being written. The first failing step of a
 * write fixes the logged reason and skips the steps after it. Writers share just the name counter
 * and the observer pointer, both atomic.
 */
#include "platform/storage/AtomicFile.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <system_error>

#include "platform/services/Log.h"
#include "platform/storage/Paths.h"

namespace wf {
namespace {

std::string ErrnoText() { return std::strerror(errno); }

std::atomic<void (*)(AtomicFile::Step)> stepObserver{nullptr};

void Reached(AtomicFile::Step step) {
  // One load serves both the test and the call, so clearing the observer from another thread in
  // between cannot lead to a call through null.
  if (auto observer = stepObserver.load()) observer(step);
}

constexpr std::string_view kTempMark = ".tmp.";

// Unique within the process and across processes, so two writers never share a temporary file:
// target name, ".tmp.", the writer's process id, ".", a counter.
std::filesystem::path TempPathFor(const std::filesystem::path& path) {
  static std::atomic<unsigned> counter{0};
  std::filesystem::path temp = path;
  // Appending to the full path keeps the temporary file in the target's folder, hence normally on
  // the same file system, which rename requires. For prefs.json in process 4321 the first name is
  // prefs.json.tmp.4321.0.
  temp += std::string(kTempMark) + std::to_string(::getpid()) + "." + std::to_string(counter++);
  return temp;
}

bool AllDigits(std::string_view text) {
  return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

// The writer's process id when `name` is a temporary file of `target`, otherwise 0.
pid_t TempWriter(std::string_view name, std::string_view target) {
  // The size test comes first so that the substr calls below stay in range and something is left
  // after the mark.
  if (name.size() <= target.size() + kTempMark.size() || name.substr(0, target.size()) != target ||
      name.substr(target.size(), kTempMark.size()) != kTempMark) {
    return 0;
  }
  const std::string_view rest = name.substr(target.size() + kTempMark.size());
  const std::size_t dot = rest.find('.');
  // At most nine digits are taken, so the id fits a 32-bit pid_t and stol cannot overflow. With
  // target prefs.json, prefs.json.tmp.4321.0 leaves "4321.0" and gives 4321; "4321." and
  // "4321.0.1" give 0.
  if (dot == std::string_view::npos || dot > 9 || !AllDigits(rest.substr(0, dot)) || !AllDigits(rest.substr(dot + 1))) {
    return 0;
  }
  return static_cast<pid_t>(std::stol(std::string(rest.substr(0, dot))));
}

// Signal 0 delivers nothing and just tests for the process. Only ESRCH proves it is gone; a
// refusal such as EPERM means it exists under another user.
bool IsRunning(pid_t pid) { return pid == ::getpid() || ::kill(pid, 0) == 0 || errno != ESRCH; }

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    // write may take fewer bytes than offered, so the loop drops what was taken and offers the
    // rest. Empty input succeeds at once and yields an empty file.
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

// Makes the rename itself durable; without this a power cut can bring back the old name.
bool SyncFolder(const std::filesystem::path& folder, std::string& reason) {
  const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) {
    reason = ErrnoText();
    return false;
  }
  const bool synced = ::fsync(fd) == 0;
  // Taken before close, which may change errno.
  if (!synced) reason = ErrnoText();
  ::close(fd);
  return synced;
}

}  // namespace

bool AtomicFile::Write(const std::filesystem::path& path, std::string_view bytes) {
  const std::filesystem::path folder = path.parent_path();
  if (!Paths::EnsureFolder(folder)) {
    Log::Error("Cannot write " + path.string() + ": its folder cannot be created");
    return false;
  }

  const std::filesystem::path temp = TempPathFor(path);
  // O_EXCL refuses a name that already exists, such as a leftover from an earlier process with the
  // same id. This failure returns without unlinking, since that file was not created here.
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd < 0) {
    Log::Error("Cannot write " + path.string() + ": " + ErrnoText());
    return false;
  }
  bool ok = WriteAll(fd, bytes);
  if (ok) Reached(Step::TemporaryWritten);
  // The content must be on disk before the rename; otherwise a power cut could leave the target's
  // name on incomplete data.
  ok = ok && ::fsync(fd) == 0;
  std::string reason = ok ? std::string() : ErrnoText();
  // close can report a late write error, so it counts as a failure too, but it does not replace an
  // earlier reason. It runs in either case, to release the descriptor.
  if (::close(fd) != 0 && ok) {
    ok = false;
    reason = ErrnoText();
  }
  if (ok) Reached(Step::TemporarySynced);
  if (ok && ::rename(temp.c_str(), path.c_str()) != 0) {
    ok = false;
    reason = ErrnoText();
  }
  if (!ok) {
    ::unlink(temp.c_str());
    Log::Error("Cannot write " + path.string() + ": " + reason);
    return false;
  }
  Reached(Step::Renamed);
  if (!SyncFolder(folder, reason)) {
    Log::Error("Wrote " + path.string() + " but could not sync its folder (" + reason +
               "); a power cut could still bring back the old content");
    return false;
  }
  Reached(Step::FolderSynced);
  return true;
}

int AtomicFile::RemoveStaleTemporaries(const std::filesystem::path& path) {
  const std::filesystem::path folder = path.parent_path().empty() ? std::filesystem::path(".") : path.parent_path();
  const std::string target = path.filename().string();
  std::error_code ec;
  std::filesystem::directory_iterator it(folder, ec);
  if (ec) return 0;
  int removed = 0;
  for (const std::filesystem::directory_iterator end; it != end; it.increment(ec)) {
    if (ec) break;
    const std::string name = it->path().filename().string();
    const pid_t writer = TempWriter(name, target);
    // Zero must be filtered out before IsRunning, because kill with id 0 addresses the caller's
    // whole process group. Files of this process are kept as well, as another thread may be
    // writing them.
    if (writer <= 0 || IsRunning(writer)) continue;
    std::error_code removeError;
    if (std::filesystem::remove(it->path(), removeError)) {
      ++removed;
      Log::Info("Removed " + it->path().string() + ", left by an interrupted write");
    }
  }
  return removed;
}

void AtomicFile::SetStepObserver(void (*observer)(Step)) { stepObserver = observer; }

bool AtomicFile::Read(const std::filesystem::path& path, std::string& out) {
  out.clear();
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat info {};
  // Opening a folder read-only succeeds, so the type is checked here. Like a missing file, this
  // returns false without a log line.
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    return false;
  }
  char buffer[16384];
  std::string reason;
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0) {
      if (errno == EINTR) continue;
      reason = ErrnoText();
      break;
    }
    if (n == 0) break;
    out.append(buffer, static_cast<std::size_t>(n));
  }
  ::close(fd);
  // A non-empty reason marks a failed read; the part already read is dropped so that callers never
  // see half a file.
  if (!reason.empty()) {
    Log::Error("Cannot read " + path.string() + ": " + reason);
    out.clear();
    return false;
  }
  return true;
}

bool AtomicFile::SetAside(const std::filesystem::path& path) {
  std::error_code ec;
  std::filesystem::path target = path;
  target += ".bad";
  // rename would silently replace an earlier copy, so a free name is looked for first: .bad, then
  // .bad.1, .bad.2 and so on.
  for (int n = 1; std::filesystem::exists(target, ec); ++n) {
    target = path;
    target += ".bad." + std::to_string(n);
  }
  std::filesystem::rename(path, target, ec);
  if (ec) {
    Log::Error("Cannot set aside " + path.string() + ": " + ec.message());
    return false;
  }
  Log::Warning("Set aside unreadable file " + path.string() + " as " + target.string());
  return true;
}

}  // namespace wf
