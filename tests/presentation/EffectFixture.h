#pragma once
// The interface of the pop-up fixture with the effect layer on it and the shipped effect
// templates, their pictures and every shipped sound effect in its catalog (plus two buff icons
// and a chance icon). SetUp loads the templates; every test starts with all 31 registered.
#include <string>
#include <vector>

#include "platform/math/Vec.h"
#include "presentation/VFXType.h"
#include "tests/presentation/PopUpFixture.h"

class EffectManager;

namespace wf::test {

class EffectFixture : public PopUpFixture {
 protected:
  void SetUp() override;

  // Effect objects shown now (active children of the effect layer).
  std::vector<GameObject*> Shown() const;
  // Shown effects built from the template of this type.
  std::vector<GameObject*> Shown(VFXType type) const;
  // How often a clip of this name has played so far.
  int Played(const std::string& clip) const;
  // Steps whole frames until `seconds` have passed since `since` (unscaled time).
  void RunUntil(double since, double seconds);

  EffectManager* effects = nullptr;
};

}  // namespace wf::test
