/*
 * Sets up a scene with a working effect manager on the shipped effect and sound assets, and gives
 * tests ways to see which effects are showing, count played clips and let time pass. SetUp picks
 * the assets from the catalogue, makes them available, and only then creates and initialises the
 * manager.
 */
#include "tests/presentation/EffectFixture.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/loop/Engine.h"
#include "platform/loop/Time.h"
#include "platform/scene/GameObject.h"
#include "platform/storage/Json.h"
#include "presentation/EffectManager.h"
#include "presentation/ParticleCallBack.h"
#include "presentation/UIManager.h"

namespace wf::test {

void EffectFixture::SetUp() {
  // Cleared before the base set-up runs, so that it already sees the value.
  withFixtureScreens = false;
  PopUpFixture::SetUp();
  std::ifstream in(std::filesystem::path(WF_SOURCE_DIR) / "assets/catalog.json");
  std::stringstream text;
  text << in.rdbuf();
  std::vector<std::string> keys = {"BuffIcon/Buff_1.png", "BuffIcon/Buff_2.png", "Chance/Chance_0.png"};
  const Json catalog = Json::parse(text.str());
  for (const Json& entry : catalog.at("assets")) {
    const std::string key = entry.value("key", "");
    // A search from position 0 tests for a prefix. Sounds are taken except those starting with
    // Sound/BGM, and an entry without a key matches nothing.
    if (key.rfind("VFX/", 0) == 0 || (key.rfind("Sound/", 0) == 0 && key.rfind("Sound/BGM", 0) != 0)) {
      keys.push_back(key);
    }
  }
  UseShippedAssets(keys);
  effects = EffectManager::CreateInScene(*ui, false);
  effects->Init();
  // Waits at most five frames for the effect prefabs and stops early once all are there; the
  // assertion below catches a shortfall.
  for (int i = 0; i < 5 && effects->vfxPfbDic.size() < static_cast<std::size_t>(kVFXTypeCount); ++i) StepFrames(1);
  ASSERT_EQ(effects->vfxPfbDic.size(), static_cast<std::size_t>(kVFXTypeCount));
}

std::vector<GameObject*> EffectFixture::Shown() const {
  std::vector<GameObject*> shown;
  for (GameObject* child : effects->GetGameObject()->GetChildren()) {
    // A destroyed object can still be in the child list, so being active is not enough.
    if (child->IsActiveSelf() && !child->IsDestroyed()) shown.push_back(child);
  }
  return shown;
}

std::vector<GameObject*> EffectFixture::Shown(VFXType type) const {
  std::vector<GameObject*> shown = Shown();
  // Objects without the callback component are dropped too, though the untyped list includes them.
  std::erase_if(shown, [type](GameObject* object) {
    const ParticleCallBack* callBack = object->GetComponent<ParticleCallBack>();
    return callBack == nullptr || callBack->vfxType != type;
  });
  return shown;
}

int EffectFixture::Played(const std::string& clip) const {
  const std::vector<std::string> clips = PlayedClips();
  return static_cast<int>(std::count(clips.begin(), clips.end(), clip));
}

// The start is a reading of the same realtime clock. The small tolerance keeps rounding in the
// summed frame times from adding a frame.
void EffectFixture::RunUntil(double since, double seconds) {
  while (Time::RealtimeSinceStart() - since < seconds - 1e-6) Engine::Instance().StepFrame(kFrameStep);
}

}  // namespace wf::test
