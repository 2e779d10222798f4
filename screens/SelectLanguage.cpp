/*
 * Fills a row of pooled flag buttons from a list of ids and passes the id of the pressed one to
 * the caller's callback, then closes and returns the flags to the pool.
 */
#include "screens/SelectLanguage.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectRef.h"
#include "platform/ui/Text.h"
#include "presentation/UIManager.h"
#include "screens/IconFlag.h"

void SelectLanguage::Init(const ViewArgs& args) {
  clickAction = args.size() > 0 && args[0].has_value() ? std::any_cast<std::function<void(int)>>(args[0])
                                                        : std::function<void(int)>();
  ids = args.size() > 1 ? std::any_cast<std::vector<float>>(args[1]) : std::vector<float>();
  title->SetText(args.size() > 2 ? std::any_cast<std::string>(args[2]) : std::string());
  RecoverFlags();
  const wf::ObjectRef<SelectLanguage> self = this;
  for (const float id : ids) {
    wf::GameObject* object = UIManager::TakeWidget(iconFlagPool, iconFlagObj, content);
    IconFlag* flag = object != nullptr ? object->GetComponent<IconFlag>() : nullptr;
    if (flag == nullptr) continue;
    // A pooled flag may return at another position, so moving it last keeps the flags in the order
    // of ids.
    object->SetAsLastSibling();
    flag->Init(static_cast<int>(id));
    flag->clickAction = [self](IconFlag* chosen) {
      if (SelectLanguage* picker = self.Get()) picker->Choose(chosen);
    };
  }
}

void SelectLanguage::Choose(IconFlag* flag) {
  // The id is read before Close puts this flag back in the pool.
  if (clickAction) clickAction(flag->fId);
  Close();
}

void SelectLanguage::RecoverFlags() {
  // Works on a copy of the list, since pooling a flag may change content's children during the
  // loop.
  const std::vector<wf::GameObject*> flags = content->GetChildren();
  for (wf::GameObject* flag : flags) iconFlagPool.Put(flag);
}

void SelectLanguage::Close() {
  RecoverFlags();
  PopUpView::Close();
}
