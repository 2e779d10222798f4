#pragma once
// What the game asks of a game platform: sign-in, the minors' play-time compliance check, cloud
// archives of the profile and achievements. Every task answers through its callback from Poll,
// which the owner calls once a frame, so answers arrive on the main thread and never inside the
// call that started the task.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace wf {

struct PlatformOptions {
  std::string clientId;
  std::string clientToken;
  bool logging = false;
  std::string region = "CN";
  std::string preferredLanguage = "zh-Hans";
  // Compliance.
  bool showSwitchAccount = true;
  bool useAgeRange = false;
  // Achievements.
  bool showToastOnUnlock = true;
};

struct PlatformAccount {
  std::string openId;
  std::string name;
};

struct PlatformArchiveRecord {
  std::string name;
  std::string summary;
  std::string extra;
  std::int64_t playTime = 0;
};

struct PlatformArchive {
  std::string uniqueId;
  std::string fileId;
  PlatformArchiveRecord record;
};

// How a task ended: Ok, the platform's own error, the player's cancellation, or another failure.
struct PlatformResult {
  enum class Kind { Ok, SdkError, Cancelled, Failure };
  Kind kind = Kind::Ok;
  std::string message;
  bool Ok() const { return kind == Kind::Ok; }
};

class GamePlatformSdk {
 public:
  using ComplianceCallback = std::function<void(int code, const std::string& message)>;
  using CloudSaveCallback = std::function<void(int result)>;
  using ArchivesCallback = std::function<void(const PlatformResult&, const std::vector<PlatformArchive>&)>;
  using ArchiveCallback = std::function<void(const PlatformResult&, const PlatformArchive&)>;
  using BytesCallback = std::function<void(const PlatformResult&, const std::string& bytes)>;
  using AccountCallback = std::function<void(const PlatformResult&, const PlatformAccount&)>;

  virtual ~GamePlatformSdk() = default;

  virtual void Init(const PlatformOptions& options) = 0;
  virtual void RegisterComplianceCallback(ComplianceCallback callback) = 0;
  virtual void StartCompliance(const std::string& userId) = 0;
  virtual void RegisterCloudSaveCallback(CloudSaveCallback callback) = 0;
  virtual void ListArchives(ArchivesCallback done) = 0;
  virtual void CreateArchive(const PlatformArchiveRecord& record, const std::string& filePath,
                             const std::string& coverPath, ArchiveCallback done) = 0;
  virtual void UpdateArchive(const std::string& uniqueId, const PlatformArchiveRecord& record,
                             const std::string& filePath, const std::string& coverPath, ArchiveCallback done) = 0;
  virtual void ReadArchiveFile(const std::string& uniqueId, const std::string& fileId, BytesCallback done) = 0;
  // The account signed in on this device, if any; answered at once.
  virtual std::optional<PlatformAccount> CurrentAccount() = 0;
  virtual void SignIn(const std::vector<std::string>& scopes, AccountCallback done) = 0;
  virtual void UnlockAchievement(const std::string& achievementId) = 0;

  // Runs the callbacks of the tasks that have ended.
  virtual void Poll() = 0;
};

}  // namespace wf
