/*
 * Loads every language pack asynchronously and serves the texts of the current one. LoadLanguage
 * first finds the packs' locations, then loads their texts; ReadPack parses each text as it
 * arrives and AddLanguage stores it. The end of the batch decides whether the screens may start.
 * GetLanguageText depends on languageId, which Awake reads from the preferences and SetLanguageId
 * replaces.
 */
#include "core/LanguageManager.h"

#include <stdexcept>
#include <utility>
#include <vector>

#include "core/PPKey.h"
#include "core/ScreenHooks.h"
#include "platform/assets/AssetLoader.h"
#include "platform/scene/ObjectRef.h"
#include "platform/services/Log.h"
#include "platform/services/StartFailure.h"
#include "platform/storage/Prefs.h"

void LanguageManager::Awake() { languageId = wf::Prefs::GetInt(PPKey::gameLang, 0); }

void LanguageManager::LoadLanguage() {
  // The callbacks below can run after this component is gone, so they hold this reference and test
  // it before touching any member.
  wf::ObjectRef<LanguageManager> self = this;
  wf::AssetLoader::Instance().LoadLocations(
      "Language", wf::AssetType::Text,
      [self](const std::vector<wf::AssetEntry>& locations) {
        if (!self) return;
        wf::Log::Info("语言包个数" + std::to_string(locations.size()));
        wf::AssetLoader::Instance().LoadTexts(
            locations,
            [self](const wf::AssetEntry& location, const std::string& text) {
              if (LanguageManager* manager = self.Get()) manager->ReadPack(location, text);
            },
            [self](const wf::AssetLoader::BatchResult& result) {
              LanguageManager* manager = self.Get();
              if (manager == nullptr) return;
              if (!result.succeeded) {
                wf::Log::Error("语言加载失败: " + result.error);
              }
              // Tested apart from the batch result, since a batch can succeed while every text in
              // it fails to parse.
              if (manager->datas.empty()) {
                // No text to show anything with: the screens would never start.
                wf::Log::Error("语言加载失败: no language pack could be read");
                wf::StartFailure::Report("no language pack could be read (see the log)");
              } else if (result.succeeded) {
                manager->StartScreens();
                wf::Log::Info("所有语言完成");
              }
            });
      },
      [](const std::string& error) {
        wf::Log::Error("获取资源定位失败: " + error);
        wf::StartFailure::Report("the language packs could not be found: " + error);
      });
}

void LanguageManager::ReadPack(const wf::AssetEntry& location, const std::string& text) {
  std::string error;
  std::optional<Language> pack = Language::FromJsonText(text, error);
  if (!pack) {
    // One broken pack must not take the other languages down with it; the player's language
    // then falls back to the first pack that arrived.
    wf::Log::Error("语言加载失败: " + location.key + ": " + error);
    return;
  }
  AddLanguage(std::move(*pack));
}

void LanguageManager::AddLanguage(Language pack) {
  datas.push_back(std::move(pack));
  // Must follow the push: the argument has been moved from by then, so both the id and the address
  // come from the stored element.
  langDic[datas.back().id] = &datas.back();
}

const Language& LanguageManager::GetLanguageText() const {
  // The fallback leaves languageId as it is, so a pack with that id is used as soon as it is
  // added.
  if (const auto found = langDic.find(languageId); found != langDic.end()) return *found->second;
  if (datas.empty()) throw std::logic_error("No language pack has arrived yet");
  return datas.front();
}

void LanguageManager::SetLanguageId(int id) {
  languageId = id;
  wf::Prefs::SetInt(PPKey::gameLang, id);
  // Raised last, so views that redraw through GetLanguageText already see the new id.
  redrawText.Raise();
}

void LanguageManager::StartScreens() { ScreenHooks::CallStartScreens(); }
