#pragma once
// Base of every screen of the game, the board included. A screen template carries one PopUpView
// (its viewName is the registry key). UIManager opens a view from its pool: on a fresh copy the
// creation step runs first (once in the object's life), then BindEvent, then Init with the
// opening arguments. While open the view answers UIManager.closePopup with its Close and the
// language manager's redrawText with its DrawText; Close drops both and parks the object in the
// view's pool, where the next opening of the same View finds it with its fields as left.
#include <any>
#include <vector>

#include "platform/event/ScopedSubscription.h"
#include "platform/scene/Component.h"
#include "presentation/View.h"

// The opening arguments: values of whatever type each view expects, in its order.
using ViewArgs = std::vector<std::any>;

class PopUpView : public wf::Component {
 public:
  View viewName = View::GameMenu;

  // Receives the opening arguments; must set everything the view shows, because a reused view
  // keeps the fields of its last use.
  virtual void Init(const ViewArgs& args);
  // Writes the view's texts from the current language pack.
  virtual void DrawText();
  // Stops the view's routines, drops its closePopup and redrawText handlers, parks the object in
  // its view pool and updates the pop-up layer. A view that overrides it cleans up and then
  // calls this.
  virtual void Close();
  // Runs once, when the view's object has just been built from its template.
  virtual void OnCreate();

  // Subscribes Close to UIManager.closePopup and DrawText to the language manager's redrawText.
  void BindEvent();
  // Every button below the view (inactive ones too) plays the click sound on a click, and every
  // toggle when its value changes.
  void AddButtonClickSound();
  void PlaySound();

  // Whether the view is open: between BindEvent and Close.
  bool IsOpen() const { return closeHandler.IsConnected(); }

 private:
  wf::ScopedSubscription closeHandler;
  wf::ScopedSubscription redrawHandler;
};
