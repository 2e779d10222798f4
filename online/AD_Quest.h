#pragma once
// The daily advert quest: after finishCdt adverts on one day of the month no more adverts are
// shown that day (their rewards come at once). The record lives in the preferences under
// "ADquest" and is renewed when a quest is created on another day of the month.
#include <string>

#include "platform/scene/Component.h"
#include "platform/storage/Json.h"

namespace wf {
class Text;
}

class AD_Quest : public wf::Component {
 public:
  static constexpr const char* kKey = "ADquest";

  struct ADQuestData {
    bool finished = false;
    // Adverts counted on that day; goes on counting after the quest is done.
    int adCount = 0;
    // The day of the month (local clock) the record belongs to; 0 in a new record.
    int day = 0;
    int finishCdt = 7;
    WF_JSON_RECORD(ADQuestData, finished, adCount, day, finishCdt)
  };

  // The first quest created; nullptr when none is.
  static inline AD_Quest* Instance = nullptr;

  ADQuestData questData;
  wf::Text* questTx = nullptr;

  // Puts the quest on the label's parent, which stays active while the label shows or hides.
  static void Attach(wf::Text* label);

  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;

  void AddAdCount();
  void UpdateQuestInfo();

  // The stored record; a new one when the key is absent or empty. A stored text that is not a
  // record with sensible numbers is kept under "ADquest.bad" and a new record is used.
  static ADQuestData ReadRecord();
  // The day of the month on the local clock, 1 to 31.
  static int Today();
  void Store() const;
};
