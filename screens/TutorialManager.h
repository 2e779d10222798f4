#pragma once
// The board's one-time hints. Once a second, while the board is open and no hint bubble is, the
// unfinished hints are tested in list order; the first whose situation holds opens the bubble
// (TutorialChat) with its text and an arrow at the card or control concerned. Closing the
// bubble finishes the hint. Finished ids are kept in the preferences under "tutorialIds"; a new
// game that replaces a saved run brings the plot hints (type other than 0) back.
#include <optional>
#include <string_view>
#include <vector>

#include "platform/loop/Routine.h"
#include "platform/math/Vec.h"
#include "platform/scene/Component.h"
#include "platform/storage/Json.h"

class MainGame;

class TutorialManager : public wf::Component {
 public:
  struct GameTutorialData {
    // The finished hints, in the order they were finished.
    std::vector<int> tutorialIds;

    WF_JSON_RECORD(GameTutorialData, tutorialIds)
  };

  static constexpr float kPollSeconds = 1.0f;
  // Where an unreadable record is kept for a look.
  static constexpr std::string_view kBadRecordKey = "tutorialIds.bad";

  // The first one created.
  static inline TutorialManager* Instance = nullptr;

  GameTutorialData tutorialData;

  void Awake() override;
  // Reads the record and starts the poll.
  void Start() override;
  void OnDestroy() override;

  // Marks the hint finished and stores the record at once.
  void FinishTutorial(int id);
  // Keeps only the finished hints of type 0, in their order, and stores the record at once.
  void ResetPlotActions();
  bool IsFinished(int id) const;

  // The point the arrow of hint id shows when its situation holds on the board now; nullopt
  // when it does not, and for an id without a situation.
  static std::optional<wf::Vec3> Situation(int id, const MainGame& board);
  // The record under "tutorialIds": a value that does not fit is dropped alone, and the text
  // that held it is set aside under kBadRecordKey.
  static GameTutorialData ReadRecord();

 private:
  wf::Routine CheckConditionsLoop();
  void OpenDueTutorial(const MainGame& board);
  void Store() const;
};
