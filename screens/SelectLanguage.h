#pragma once
// A picker of flags, one per loaded language pack, that hands the chosen id to its caller and
// closes.
#include <functional>
#include <string>
#include <vector>

#include "presentation/GameObjPool.h"
#include "presentation/PopUpView.h"

class IconFlag;

namespace wf {
class GameObject;
class Text;
}  // namespace wf

class SelectLanguage : public PopUpView {
 public:
  wf::Text* title = nullptr;
  wf::GameObject* content = nullptr;
  std::function<void(int)> clickAction;
  std::vector<float> ids;
  // TemplateRegistry key of the flag.
  std::string iconFlagObj;
  GameObjPool iconFlagPool;

  // args: [callback of a language id or none, float ids, title text].
  void Init(const ViewArgs& args) override;
  void Close() override;
  void Choose(IconFlag* flag);

 private:
  void RecoverFlags();
};
