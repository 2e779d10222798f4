#include "platform/storage/AtomicFile.h"

#include <fcntl.h>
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

// Unique within the process and across processes, so two writers never share a temporary file.
std::filesystem::path TempPathFor(const std::filesystem::path& path) {
  static std::atomic<unsigned> counter{0};
  std::filesystem::path temp = path;
  temp += ".tmp." + std::to_string(::getpid()) + "." + std::to_string(counter++);
  return temp;
}

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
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
void SyncFolder(const std::filesystem::path& folder) {
  const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

bool AtomicFile::Write(const std::filesystem::path& path, std::string_view bytes) {
  const std::filesystem::path folder = path.parent_path();
  if (!Paths::EnsureFolder(folder)) {
    Log::Error("Cannot write " + path.string() + ": its folder cannot be created");
    return false;
  }

  const std::filesystem::path temp = TempPathFor(path);
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd < 0) {
    Log::Error("Cannot write " + path.string() + ": " + ErrnoText());
    return false;
  }
  bool ok = WriteAll(fd, bytes) && ::fsync(fd) == 0;
  std::string reason = ok ? std::string() : ErrnoText();
  if (::close(fd) != 0 && ok) {
    ok = false;
    reason = ErrnoText();
  }
  if (ok && ::rename(temp.c_str(), path.c_str()) != 0) {
    ok = false;
    reason = ErrnoText();
  }
  if (!ok) {
    ::unlink(temp.c_str());
    Log::Error("Cannot write " + path.string() + ": " + reason);
    return false;
  }
  SyncFolder(folder);
  return true;
}

bool AtomicFile::Read(const std::filesystem::path& path, std::string& out) {
  out.clear();
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat info {};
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
