#pragma once
// The game platform on this machine, for playing without one and for tests. In its folder:
// account.json holds the signed-in account (none until the first sign-in), archives/ holds one
// folder per cloud archive (its record and a copy of its file, listed oldest first), and
// achievements.json the ids unlocked. Settings choose what a sign-in does (platformSignIn:
// "cancel" by default, as when the player closes the platform's dialog, since this machine has
// no platform account to offer; "accept" signs in a new account named platformAccountName;
// "fail" fails) and the compliance code (platformComplianceCode, 500 by default: play allowed).
#include <deque>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/services/GamePlatformSdk.h"

namespace wf {

class LocalGamePlatform : public GamePlatformSdk {
 public:
  explicit LocalGamePlatform(std::filesystem::path folder);

  void Init(const PlatformOptions& options) override;
  void RegisterComplianceCallback(ComplianceCallback callback) override;
  void StartCompliance(const std::string& userId) override;
  void RegisterCloudSaveCallback(CloudSaveCallback callback) override;
  void ListArchives(ArchivesCallback done) override;
  void CreateArchive(const PlatformArchiveRecord& record, const std::string& filePath, const std::string& coverPath,
                     ArchiveCallback done) override;
  void UpdateArchive(const std::string& uniqueId, const PlatformArchiveRecord& record, const std::string& filePath,
                     const std::string& coverPath, ArchiveCallback done) override;
  void ReadArchiveFile(const std::string& uniqueId, const std::string& fileId, BytesCallback done) override;
  std::optional<PlatformAccount> CurrentAccount() override;
  void SignIn(const std::vector<std::string>& scopes, AccountCallback done) override;
  void UnlockAchievement(const std::string& achievementId) override;
  void Poll() override;

  const PlatformOptions& Options() const { return options; }
  bool Initialised() const { return initialised; }
  std::vector<std::string> UnlockedAchievements() const;
  std::vector<std::string> ComplianceChecks() const { return complianceChecks; }

 private:
  std::filesystem::path ArchivesFolder() const { return folder / "archives"; }
  std::vector<PlatformArchive> ReadArchives(PlatformResult& result) const;
  PlatformResult WriteArchive(const PlatformArchive& archive, const std::string& filePath) const;
  void Later(std::function<void()> task) { pending.push_back(std::move(task)); }

  std::filesystem::path folder;
  PlatformOptions options;
  bool initialised = false;
  ComplianceCallback compliance;
  CloudSaveCallback cloudSave;
  std::vector<std::string> complianceChecks;
  std::deque<std::function<void()>> pending;
};

}  // namespace wf
