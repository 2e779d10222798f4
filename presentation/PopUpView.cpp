/*
 * Gives a screen its shared life cycle: click sounds are attached at creation, while the closing
 * and redrawing handlers are attached at each opening and dropped at closing. The object itself
 * then goes back to the pool of its viewName. The handlers hold weak references, so an event
 * raised after a view is gone does not reach it.
 */
#include "presentation/PopUpView.h"

#include "core/GameManager.h"
#include "core/LanguageManager.h"
#include "core/SoundPath.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectRef.h"
#include "platform/ui/Button.h"
#include "platform/ui/Toggle.h"
#include "presentation/SoundManager.h"
#include "presentation/UIManager.h"

void PopUpView::Init(const ViewArgs&) {}

void PopUpView::DrawText() {}

// Belongs in the once-only step: the click handlers are not kept for removal, so attaching them
// again on a reopening would play the sound twice per click.
void PopUpView::OnCreate() { AddButtonClickSound(); }

void PopUpView::BindEvent() {
  GameManager* root = GameManager::instance;
  if (root == nullptr) return;
  const wf::ObjectRef<PopUpView> self = this;
  if (root->uIManager != nullptr) {
    closeHandler = root->uIManager->closePopup.Subscribe([self] {
      if (PopUpView* view = self.Get()) view->Close();
    });
  }
  if (root->languageManager != nullptr) {
    redrawHandler = root->languageManager->redrawText.Subscribe([self] {
      if (PopUpView* view = self.Get()) view->DrawText();
    });
  }
}

void PopUpView::Close() {
  StopAllRoutines();
  closeHandler.Unsubscribe();
  redrawHandler.Unsubscribe();
  UIManager* manager = GameManager::instance != nullptr ? GameManager::instance->uIManager : nullptr;
  if (manager == nullptr) {
    GetGameObject()->SetActive(false);
    return;
  }
  manager->viewPoolDic[viewName].Put(GetGameObject());
  // Comes after Put, which has by then moved this view under the pool's parent.
  manager->UpdatePopUpwindowChildren();
}

void PopUpView::AddButtonClickSound() {
  const wf::ObjectRef<PopUpView> self = this;
  for (wf::Button* button : GetGameObject()->GetComponentsInChildren<wf::Button>(true)) {
    button->onClick.Subscribe([self] {
      if (PopUpView* view = self.Get()) view->PlaySound();
    });
  }
  for (wf::Toggle* toggle : GetGameObject()->GetComponentsInChildren<wf::Toggle>(true)) {
    toggle->onValueChanged.Subscribe([self](bool) {
      if (PopUpView* view = self.Get()) view->PlaySound();
    });
  }
}

void PopUpView::PlaySound() {
  if (GameManager::instance != nullptr && GameManager::instance->soundManager != nullptr) {
    GameManager::instance->soundManager->PlayEffect(SoundPath::Click, 1.0f);
  }
}
