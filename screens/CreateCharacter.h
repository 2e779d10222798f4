#pragma once
// The passive offer between the main menu and a new run: four passive skills, at most one of
// which the player takes into the run, and rerolls of the offer sold for gems. The offer and
// the number of rerolls bought live in the profile, so leaving and coming back shows the same
// offer at the same price; only the end of a run resets them.
#include <array>
#include <vector>

#include "platform/loop/Routine.h"
#include "presentation/PopUpView.h"

class Language;
class PlayerData;

namespace wf {
class CanvasGroup;
class GameObject;
class Text;
class Toggle;
}  // namespace wf

class CreateCharacter : public PopUpView {
 public:
  static constexpr int kSlots = 4;
  static constexpr int kRerollBase = 100;
  static constexpr int kRerollStep = 50;
  static constexpr int kNotEnoughGemsRemind = 0;
  static inline const std::vector<float> kQualityOdds{0.6f, 0.28f, 0.1f, 0.02f};

  wf::Text* tip = nullptr;
  wf::Text* ownGem = nullptr;
  wf::Text* gemAmount = nullptr;
  wf::Text* reRnd = nullptr;
  wf::Text* startGame = nullptr;
  // Child i carries the PassiveBoard of slot i.
  wf::GameObject* passiveBoards = nullptr;
  std::vector<wf::Toggle*> toggles;
  wf::CanvasGroup* group = nullptr;
  PlayerData* playerData = nullptr;
  // The profile's own offer: a change here is a change to the profile. Negative: empty slot.
  std::array<int, kSlots>* passiveIds = nullptr;
  std::array<int, kSlots> lockIdxs{};
  bool _isCodeChanging = false;
  const Language* lang = nullptr;

  void Init(const ViewArgs& args) override;
  void DrawText() override;

  void Reroll();
  // Bound to toggle idx's value change.
  void LockPasssive(int idx);
  void StartGame();
  void BackGameMenu();

  // Draws a passive for every slot that is not chosen: all of them on a reroll, only the empty
  // ones otherwise; then shows the slots.
  void SetPassives(bool reroll);
  std::vector<int> GetSelectPassiveIds() const;
  void ChangeToggleByCode(wf::Toggle* toggle, bool newState);
  int GetRerollCost() const;

 private:
  wf::Routine FadeIn();
  int DrawPassive() const;
  void DrawGems();
};
