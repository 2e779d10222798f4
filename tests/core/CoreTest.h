/*
 * Gives each derived test a working GameManager, access to its configuration and a searchable
 * record of log lines. SetUp first resets the engine and redirects storage and logging, then
 * creates the root and attaches the parsed configuration, so nothing created later touches real
 * player data. TearDown resets the shared services it replaced, since they outlive the single
 * test.
 */
#pragma once
// Fixture of the game-data tests: a fresh engine with the root object, the small test
// configuration of tests/core/data, a seeded platform generator, a temporary data folder and
// a log capture.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/ConfigManager.h"
#include "core/GameManager.h"
#include "platform/loop/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/services/Log.h"
#include "platform/services/Random.h"
#include "platform/storage/Paths.h"
#include "platform/storage/Prefs.h"

// Binary mode keeps line ends as they are. A file that cannot be opened yields empty text, which
// Parse refuses, so SetUp then fails at its assertion.
inline std::string ReadTextFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

inline std::string FixtureConfigText() {
  return ReadTextFile(std::filesystem::path(WF_SOURCE_DIR) / "tests/core/data/config.json");
}

class CoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    wf::Engine::Instance().Reset();
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // A folder named after the test keeps tests that run in parallel processes apart.
    // Parameterised names contain slashes, which would otherwise create subfolders.
    std::string folderName = std::string("wf_core_") + info->test_suite_name() + "_" + info->name();
    std::replace(folderName.begin(), folderName.end(), '/', '_');
    dataFolder = std::filesystem::temp_directory_path() / folderName;
    // Clears what a run that ended before TearDown may have left.
    std::filesystem::remove_all(dataFolder);
    wf::Paths::SetDataFolder(dataFolder);
    wf::Prefs::Load(dataFolder / "prefs.json");
    wf::Random::Seed(20240601);
    wf::Log::SetStderrEnabled(false);
    wf::Log::SetSink([this](wf::LogLevel, std::string_view line) { logged.emplace_back(line); });

    root = wf::GameObject::Create("GameManager");
    manager = root->AddComponent<GameManager>();
    auto config = ConfigManager::Parse(FixtureConfigText());
    // A failure here ends SetUp, and the test body is then skipped.
    ASSERT_TRUE(config.has_value());
    manager->configManager = std::make_unique<ConfigManager>(std::move(*config));
  }

  void TearDown() override {
    wf::Engine::Instance().Reset();
    // The sink captures this fixture, so it must be removed before the fixture is destroyed. It
    // goes after the engine reset, whose log lines can still be stored.
    wf::Log::SetSink({});
    wf::Log::SetStderrEnabled(true);
    std::filesystem::remove_all(dataFolder);
  }

  bool Logged(std::string_view text) const {
    for (const std::string& line : logged) {
      if (line.find(text) != std::string::npos) return true;
    }
    return false;
  }

  const ConfigManager& Config() const { return *manager->configManager; }

  std::filesystem::path dataFolder;
  std::vector<std::string> logged;
  wf::GameObject* root = nullptr;
  GameManager* manager = nullptr;
};
