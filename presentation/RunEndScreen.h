#pragma once
// The game-over screen as the advert buttons and the achievements see it.
namespace wf {
class Text;
}

class RunEndScreen {
 public:
  virtual ~RunEndScreen() = default;
  // The gems the finished run paid.
  virtual int RunGems() const = 0;
  // 1 for a won run, 0 for a lost one.
  virtual int OverType() const = 0;
  virtual void StartEndlessChallenge() = 0;
  // The endless-mode button's caption.
  virtual wf::Text* EndlessLabel() const = 0;
};
