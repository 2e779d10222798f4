#pragma once
// The game platform's side of the game: sign-in at start-up (restoring the profile from the
// first cloud archive at a first sign-in on this device), the compliance check that lets the
// main menu's buttons be used, a cloud save of the profile every timeScale seconds and the
// platform's achievements. It talks to the platform through a GamePlatformSdk; without another
// one it uses the local platform in the data folder.
#include <memory>
#include <string>

#include "platform/loop/Routine.h"
#include "platform/scene/Component.h"
#include "platform/services/GamePlatformSdk.h"

class PlatformScript : public wf::Component {
 public:
  static constexpr int kComplianceAllowed = 500;

  // Seconds between two cloud saves.
  float timeScale = 70.0f;
  std::shared_ptr<wf::GamePlatformSdk> sdk;

  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void Update() override;

  void UnlockAchievement(const std::string& achievementId);
  void PlatformLoginFuncAsync();
  void CloudSaveAsync(const wf::PlatformArchiveRecord& metadata, const std::string& archiveFilePath);

  static wf::PlatformOptions Options();
  static wf::PlatformArchiveRecord ArchiveRecord();

 private:
  wf::Routine StartUp();
  wf::Routine CheckConditionsLoop();
  void OnCompliance(int code);
  void RestoreFirstArchive();
  void Restore(const std::string& bytes);

  bool initialised = false;
};
