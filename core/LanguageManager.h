#pragma once
// The language packs and the current language. Every pack carrying the label "Language" is
// loaded once at start-up (LoadLanguage, called by GameManager before the first frame); the
// packs arrive on later frames and never change afterwards. When the last one has arrived the
// screens start. SetLanguageId raises redrawText, to which every open view subscribes its
// DrawText while it is open.
#include <deque>
#include <map>
#include <string>

#include "core/Language.h"
#include "platform/event/Event.h"
#include "platform/scene/Component.h"

namespace wf {
struct AssetEntry;
}

class LanguageManager : public wf::Component {
 public:
  using RedrawText = wf::Event<>;

  RedrawText redrawText;
  // Read from "gameLang" at creation; it may name a language that has no pack.
  int languageId = 0;
  // In order of arrival; stable addresses, so langDic can point into it.
  std::deque<Language> datas;
  std::map<int, const Language*> langDic;

  void Awake() override;

  void LoadLanguage();
  // The pack of languageId when one arrived, else the first pack that arrived. Throws
  // std::logic_error while no pack has arrived (nothing visible asks before the screens start).
  const Language& GetLanguageText() const;
  // Stores the id under "gameLang" and has every open view redraw its texts at once.
  void SetLanguageId(int id);
  // Takes a pack that has arrived: appended to datas; a later pack with the same id takes the
  // id over in langDic while the earlier one stays in datas.
  void AddLanguage(Language pack);

 private:
  void ReadPack(const wf::AssetEntry& location, const std::string& text);
  void StartScreens();
};
