#pragma once
// A screen that shows every widget and rich-text feature of the toolkit working together:
// buttons, toggles and tabs, sliders, an input field, a scrolling list built by layout groups,
// sliced, filled and shadowed images, a grid, animated decorations and rich text in Chinese and
// English with colours, sizes, underline, links and inline sprites. The program opens it with
// --gallery; tests render it to check the drawing end to end.
namespace wf {

class GameObject;

class WidgetGallery {
 public:
  // Builds the gallery on a new top-level canvas and returns the canvas object. Its inline
  // sprites ("coin", "gem", "heart") are drawn by code, so it needs no assets.
  static GameObject* Build();
};

}  // namespace wf
