// Filling skill descriptions as a card list does when it opens: 10,000 templates, each with
// placeholders (plain, signed, percentage) and tokens of every table kind, nested ones and buff
// links included. ConvertRealDes fills the values and then expands the tokens; the counter
// per_description is the time of one description.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/GameManager.h"
#include "core/Language.h"
#include "core/LanguageManager.h"
#include "platform/loop/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/storage/Paths.h"
#include "platform/storage/Prefs.h"

namespace {

constexpr int kDescriptions = 10000;

// Some entries hold tokens themselves: condition_0 brings in chance_0 and param_0, and param_0
// brings in property_1, so one token can need several rounds of expansion. The table sizes must
// cover the moduli used in SkillTemplates, such as 40 buffs for i % 40.
Language BenchPack() {
  Language pack;
  pack.name = "简体中文";
  for (int n = 0; n < 40; ++n) pack.buffName.push_back("增益效果" + std::to_string(n));
  for (int n = 0; n < 12; ++n) pack.property.push_back("属性" + std::to_string(n));
  pack.targetGuide = {"自身", "敌方单体", "敌方全体", "友方单体"};
  pack.dmgType = {"物理", "魔法", "真实"};
  pack.chance = {"暴击率", "闪避率", "连击率"};
  pack.param = {"最大生命值的property_1", "已损失生命值"};
  pack.condition = {"当chance_0高于param_0时", "生命低于一半时"};
  pack.stat = {"造成dmgType_1伤害"};
  return pack;
}

std::vector<std::string> SkillTemplates() {
  std::vector<std::string> templates;
  templates.reserve(kDescriptions);
  for (int i = 0; i < kDescriptions; ++i) {
    const std::string n = std::to_string(i);
    // For i = 5 the tokens are target_1, dmgType_2, chance_2, buff_5, condition_1, property_5 and
    // stat_0. The running number at the end makes each text unique.
    templates.push_back("对target_" + std::to_string(i % 4) + "造成{000}点dmgType_" + std::to_string(i % 3) +
                        "伤害，chance_" + std::to_string(i % 3) + "{011}，并施加buff_" + std::to_string(i % 40) +
                        "，持续{001}回合；condition_" + std::to_string(i % 2) + "，额外提高property_" +
                        std::to_string(i % 12) + " {010}，stat_0（技能" + n + "）");
  }
  return templates;
}

void BM_DescriptionTemplates(benchmark::State& state) {
  const std::filesystem::path data = std::filesystem::temp_directory_path() / "wrenfold_bench_descriptions";
  wf::Paths::SetDataFolder(data);
  wf::Prefs::Load(data / "prefs.json");
  wf::Engine::Instance().Reset();
  wf::GameObject* object = wf::GameObject::Create("GameManager");
  GameManager* root = object->AddComponent<GameManager>();
  root->languageManager = object->AddComponent<LanguageManager>();
  root->languageManager->AddLanguage(BenchPack());

  // Built before the timed loop, so only the conversion is measured.
  const std::vector<std::string> templates = SkillTemplates();
  const std::vector<float> values = {12.0f, 0.05f, 2.0f, 0.15f};
  std::size_t characters = 0;
  for (auto _ : state) {
    for (const std::string& text : templates) {
      std::string description = root->ConvertRealDes(text, values);
      // Counts bytes, not characters: a Chinese character takes three in UTF-8.
      characters += description.size();
      benchmark::DoNotOptimize(description);
    }
  }
  // The flags multiply the count by the iterations, divide by the elapsed time and invert the
  // result, which leaves seconds per description: an iteration of 50 ms reports 5 microseconds.
  state.counters["per_description"] =
      benchmark::Counter(kDescriptions, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  // The sum runs over all iterations, so it is divided by iterations times templates.
  state.counters["bytes_per_description"] =
      static_cast<double>(characters) / static_cast<double>(state.iterations() * kDescriptions);
  wf::Engine::Instance().Reset();
}

}  // namespace

BENCHMARK(BM_DescriptionTemplates)->Unit(benchmark::kMillisecond);
