/*
 * Subscribes to the engine's quit request in Awake and, when it is raised, saves the run if
 * RunIsInPlay finds the board open and no game-over popup open.
 */
#include "app/SaveRunOnQuit.h"

#include "board/MainGame.h"
#include "core/GameManager.h"
#include "platform/loop/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/services/Log.h"
#include "presentation/PopUpView.h"
#include "presentation/UIManager.h"

void SaveRunOnQuit::Awake() {
  quitHandler = wf::Engine::Instance().onQuitRequested.Subscribe([] {
    const UIManager* ui = GameManager::instance != nullptr ? GameManager::instance->uIManager : nullptr;
    if (!RunIsInPlay(ui)) return;
    MainGame::Instance->SaveGameData();
    wf::Log::Info("The run was saved on closing the window");
  });
}

bool SaveRunOnQuit::RunIsInPlay(const UIManager* ui) {
  if (MainGame::Instance == nullptr || !MainGame::Instance->IsOpen()) return false;
  // Without a popup parent there is no game-over screen to look for, so an open board decides.
  if (ui == nullptr || ui->popupWindowParent == nullptr) return true;
  for (const wf::GameObject* child : ui->popupWindowParent->GetChildren()) {
    const PopUpView* view = child->IsActiveSelf() ? child->GetComponent<PopUpView>() : nullptr;
    if (view != nullptr && view->viewName == View::GameOver && view->IsOpen()) return false;
  }
  return true;
}
