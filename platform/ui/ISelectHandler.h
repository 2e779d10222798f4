#pragma once
// An object that can hold the keyboard focus (the event system's selected object). A press on
// anything that is not the selected object, or on nothing, takes the focus away.
namespace wf {

class ISelectHandler {
 public:
  virtual ~ISelectHandler() = default;
  virtual void OnSelect() = 0;
  virtual void OnDeselect() = 0;
};

}  // namespace wf
