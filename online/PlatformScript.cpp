/*
 * Connects the game to its platform: sign-in, the compliance result, achievements and the cloud
 * copy of the profile. Awake supplies the SDK, OnEnable initialises it, and Start launches
 * StartUp, which registers the callbacks, signs in and then begins the save loop. Update polls the
 * SDK on every frame. Restoring and saving both work on the first archive in the platform's list,
 * so the game keeps reusing one archive. Callbacks that touch this component go through an
 * ObjectRef, since they may arrive after it is gone.
 */
#include "online/PlatformScript.h"

#include <filesystem>
#include <stdexcept>
#include <system_error>

#include "core/GameManager.h"
#include "online/AchievementManager.h"
#include "core/PPKey.h"
#include "core/PlayerData.h"
#include "platform/scene/ObjectRef.h"
#include "platform/services/LocalGamePlatform.h"
#include "platform/services/Log.h"
#include "platform/services/Settings.h"
#include "platform/storage/AtomicFile.h"
#include "platform/storage/Paths.h"
#include "platform/storage/Prefs.h"
#include "presentation/MenuButtons.h"
#include "presentation/TextFormat.h"
#include "presentation/UIManager.h"

namespace {

// Restore reports through this as well, so the message in the log can also mean that signing in
// worked but the archive could not be read.
void LoginFailed(const std::string& error) { wf::Log::Warning(TextFormat::Format("登录失败，出现异常：{0}", {error})); }

}  // namespace

void PlatformScript::Awake() {
  if (!sdk) sdk = std::make_shared<wf::LocalGamePlatform>(wf::Paths::DataFolder() / "platform");
}

void PlatformScript::OnEnable() {
  // OnEnable can run again whenever the component is switched back on; the SDK is initialised only
  // the first time.
  if (initialised) return;
  initialised = true;
  sdk->Init(Options());
}

void PlatformScript::Start() {
  // The achievements on this object reach the platform through this script.
  if (auto* achievements = GetGameObject()->GetComponent<AchievementManager>()) {
    const wf::ObjectRef<PlatformScript> self = this;
    achievements->onUnlockAchievement = [self](const std::string& name) {
      if (PlatformScript* script = self.Get()) script->UnlockAchievement(name);
    };
  }
  StartRoutine(StartUp());
}

void PlatformScript::Update() { sdk->Poll(); }

wf::PlatformOptions PlatformScript::Options() {
  wf::PlatformOptions options;
  options.clientId = wf::Settings::GetString(wf::Settings::kPlatformClientId);
  options.clientToken = wf::Settings::GetString(wf::Settings::kPlatformClientToken);
  options.logging = false;
  options.region = "CN";
  options.preferredLanguage = "zh-Hans";
  options.showSwitchAccount = true;
  options.useAgeRange = false;
  options.showToastOnUnlock = true;
  return options;
}

wf::PlatformArchiveRecord PlatformScript::ArchiveRecord() {
  return {"gameData", "存档描述", "额外信息", 0};
}

wf::Routine PlatformScript::StartUp() {
  const wf::ObjectRef<PlatformScript> self = this;
  // Registered before signing in, because signing in starts the compliance check whose result
  // arrives here.
  sdk->RegisterComplianceCallback([self](int code, const std::string&) {
    if (PlatformScript* script = self.Get()) script->OnCompliance(code);
  });
  sdk->RegisterCloudSaveCallback([](int) {});
  PlatformLoginFuncAsync();
  co_await wf::NextFrame();
  StartRoutine(CheckConditionsLoop());
}

void PlatformScript::UnlockAchievement(const std::string& achievementId) { sdk->UnlockAchievement(achievementId); }

void PlatformScript::PlatformLoginFuncAsync() {
  // An account that is already signed in goes straight to the compliance check. Nothing is
  // restored on this path, so the profile on the device stays in use.
  if (const std::optional<wf::PlatformAccount> account = sdk->CurrentAccount()) {
    sdk->StartCompliance(account->openId);
    return;
  }
  const wf::ObjectRef<PlatformScript> self = this;
  sdk->SignIn({"public_profile", "basic_info"}, [self](const wf::PlatformResult& result, const wf::PlatformAccount& account) {
    PlatformScript* script = self.Get();
    if (script == nullptr) return;
    // Tested before the general failure, so that a player's own choice is logged as information
    // and not as a warning.
    if (result.kind == wf::PlatformResult::Kind::Cancelled) {
      wf::Log::Info("用户取消登录");
      return;
    }
    if (!result.Ok()) {
      LoginFailed(result.message);
      return;
    }
    wf::Prefs::SetString(PPKey::gamerID, account.openId);
    wf::Prefs::SetString(PPKey::userName, account.name);
    script->sdk->StartCompliance(account.openId);
    script->RestoreFirstArchive();
  });
}

void PlatformScript::RestoreFirstArchive() {
  const wf::ObjectRef<PlatformScript> self = this;
  sdk->ListArchives([self](const wf::PlatformResult& listed, const std::vector<wf::PlatformArchive>& archives) {
    PlatformScript* script = self.Get();
    // A platform error leaves the local profile as it is, without a word.
    if (script == nullptr || !listed.Ok() || archives.empty()) return;
    const wf::PlatformArchive& first = archives.front();
    script->sdk->ReadArchiveFile(first.uniqueId, first.fileId, [self](const wf::PlatformResult& read, const std::string& bytes) {
      PlatformScript* again = self.Get();
      if (again == nullptr || !read.Ok()) return;
      again->Restore(bytes);
    });
  });
}

void PlatformScript::Restore(const std::string& bytes) {
  std::optional<PlayerData> restored;
  try {
    // The bytes are decrypted and parsed into a separate value first. Bad data, reported by an
    // exception or by an empty result, therefore leaves both the profile in memory and its file
    // untouched.
    restored = PlayerData::FromJsonText(GameManager::SimpleDecrypt(bytes));
  } catch (const std::invalid_argument& e) {
    LoginFailed(e.what());
    return;
  }
  if (!restored) {
    LoginFailed("the cloud archive is not a profile");
    return;
  }
  // The profile of this device is kept beside the restored one rather than overwritten.
  const std::filesystem::path local = PlayerData::FilePath();
  std::string previous;
  // Has to come before SaveDate, which stores the restored profile. Without a readable local file
  // there is nothing to keep and the restore simply goes on.
  if (wf::AtomicFile::Read(local, previous)) {
    std::filesystem::path kept = local;
    // Appends to the whole file name: "a.dat" would become "a.dat.before-restore". The name is
    // fixed, so a later restore writes to the same file.
    kept += ".before-restore";
    wf::AtomicFile::Write(kept, previous);
  }
  GameManager::instance->playerData = *restored;
  GameManager::instance->playerData.SaveDate();
  wf::Log::Info("The profile was restored from the cloud archive");
}

void PlatformScript::OnCompliance(int code) {
  // Without a GameManager, a UIManager or an open main menu there are no buttons to change, and
  // the result is dropped.
  UIManager* ui = GameManager::instance != nullptr ? GameManager::instance->uIManager : nullptr;
  auto* menu = ui != nullptr ? dynamic_cast<MenuButtons*>(ui->FindOpenView(View::GameMenu)) : nullptr;
  if (menu == nullptr) return;
  // Only this code shows the buttons; any other one hides them.
  if (code == kComplianceAllowed) {
    if (!menu->ButtonsActive()) menu->ButtonsShow();
  } else {
    menu->ButtonsHide();
  }
}

wf::Routine PlatformScript::CheckConditionsLoop() {
  while (true) {
    // The wait comes first, so the first save happens a full interval after the loop starts, not
    // during sign-in.
    co_await wf::WaitSeconds(timeScale);
    std::error_code ec;
    // The error_code overload does not throw: a failed check counts as no file, and the loop tries
    // again after the next interval. What is uploaded is the saved file, so changes not yet
    // written to it are left out.
    if (std::filesystem::exists(PlayerData::FilePath(), ec)) {
      CloudSaveAsync(ArchiveRecord(), PlayerData::FilePath().string());
      co_await wf::NextFrame();
    }
  }
}

void PlatformScript::CloudSaveAsync(const wf::PlatformArchiveRecord& metadata, const std::string& archiveFilePath) {
  // The callbacks hold the SDK itself and use no member, so a save already begun can finish after
  // this component is gone. The record and path are captured by value because the caller passes
  // temporaries.
  const std::shared_ptr<wf::GamePlatformSdk> platform = sdk;
  platform->ListArchives([platform, metadata, archiveFilePath](const wf::PlatformResult& listed,
                                                               const std::vector<wf::PlatformArchive>& archives) {
    // A failed listing must not be taken for an empty one, or a second archive would be created
    // beside the existing one.
    if (!listed.Ok()) {
      wf::Log::Warning(listed.message);
      return;
    }
    // The first archive is overwritten if there is one; otherwise one is created, and later saves
    // then find and update it.
    if (!archives.empty()) {
      platform->UpdateArchive(archives.front().uniqueId, metadata, archiveFilePath, "",
                              [](const wf::PlatformResult& updated, const wf::PlatformArchive&) {
                                if (updated.Ok()) {
                                  wf::Log::Info("更新云存档成功");
                                } else {
                                  wf::Log::Warning(updated.message);
                                }
                              });
      return;
    }
    platform->CreateArchive(metadata, archiveFilePath, "", [](const wf::PlatformResult& created, const wf::PlatformArchive&) {
      if (!created.Ok()) wf::Log::Warning(created.message);
    });
  });
}
