#include "core/GameManager.h"

#include <cmath>
#include <stdexcept>

#include "core/PPKey.h"
#include "core/SeedRandom.h"
#include "platform/assets/AssetLoader.h"
#include "platform/loop/Engine.h"
#include "platform/scene/ObjectRef.h"
#include "platform/services/Base64.h"
#include "platform/services/Clock.h"
#include "platform/services/Guid.h"
#include "platform/services/Log.h"
#include "platform/services/Random.h"
#include "platform/services/Utf8.h"
#include "platform/storage/AtomicFile.h"
#include "platform/storage/Prefs.h"

void GameManager::Awake() {
  instance = this;
  wf::Engine::Instance().SetTargetFrameRate(60);
}

void GameManager::Start() {
  if (!applicationVersion.empty()) version = applicationVersion;
  LoadConfiguration();
  // The language packs (and through them the screens and the main menu) and the effect templates
  // start loading here once those managers exist; none of the three loads waits for another.
  playerData = ReadProfile();
}

void GameManager::OnDestroy() {
  if (instance == this) instance = nullptr;
}

const ConfigManager& GameManager::Config() {
  if (instance == nullptr || !instance->configManager) {
    throw std::logic_error("The configuration has not been loaded");
  }
  return *instance->configManager;
}

std::int64_t GameManager::GetTime() {
  return wf::Clock::UnixMillisFromTicks(wf::Clock::UtcTicks());
}

std::int64_t GameManager::CreateGuid() {
  return GetTime() + wf::Random::Range(0, 2147483647);
}

std::string GameManager::GetGamerID() {
  std::string id = wf::Prefs::GetString(PPKey::gamerID);
  if (!id.empty()) return id;
  id = wf::Guid::NewGuid();
  wf::Prefs::SetString(PPKey::gamerID, id);
  return id;
}

std::string GameManager::SimpleDecrypt(std::string_view data) {
  if (!wf::Utf8::IsValid(data)) throw std::invalid_argument("profile text is not UTF-8");
  std::string decoded;
  if (!wf::Base64::Decode(data, decoded)) throw std::invalid_argument("profile text is not Base64");
  if (!wf::Utf8::IsValid(decoded)) throw std::invalid_argument("profile content is not UTF-8");
  return decoded;
}

float GameManager::GetStrengthenValue(int lv, float value) {
  const float divisor = 1.0f - 1.08f;
  const auto growth = static_cast<float>(std::pow(static_cast<double>(1.08f), lv));
  return value * 0.2f * (1.0f - growth) / divisor;
}

int GameManager::GetRandomQuality(const std::vector<float>& qualityArr, SeedRandom* seed) {
  float v = 0;
  if (seed != nullptr) {
    seed->count += 1;
    v = seed->Rand();
  } else {
    v = wf::Random::Value();
  }
  float sum = 0;
  for (std::size_t i = 0; i < qualityArr.size(); ++i) {
    sum += qualityArr[i];
    if (sum >= v) return static_cast<int>(i);
  }
  return wf::Random::Range(0, static_cast<int>(qualityArr.size()));
}

void GameManager::LoadConfiguration() {
  wf::ObjectRef<GameManager> self = this;
  wf::AssetLoader::Instance().LoadText(
      configJson,
      [self](const std::string& text) {
        GameManager* manager = self.Get();
        if (manager == nullptr) return;
        std::optional<ConfigManager> config = ConfigManager::Parse(text);
        if (!config) return;
        for (const std::string& problem : config->FindMisplacedIds()) {
          wf::Log::Warning("Configuration record out of place: " + problem);
        }
        manager->configManager = std::make_unique<ConfigManager>(std::move(*config));
      },
      [key = configJson](const std::string& error) {
        wf::Log::Error("Configuration asset " + key + " could not be loaded: " + error);
      });
}

PlayerData GameManager::ReadProfile() {
  const std::filesystem::path path = PlayerData::FilePath();
  std::error_code error;
  if (!std::filesystem::exists(path, error)) return PlayerData();

  std::string bytes;
  std::string problem;
  if (!wf::AtomicFile::Read(path, bytes)) {
    problem = "it cannot be read";
  } else {
    try {
      if (auto profile = PlayerData::FromJsonText(SimpleDecrypt(bytes))) return *profile;
      problem = "it is not a profile";
    } catch (const std::invalid_argument& e) {
      problem = e.what();
    }
  }
  wf::Log::Error("Profile " + path.string() + " is unreadable (" + problem + "); starting with a new profile");
  if (!wf::AtomicFile::SetAside(path)) {
    wf::Log::Error("Profile " + path.string() + " could not be set aside; it will be replaced at the next save");
  }
  return PlayerData();
}
