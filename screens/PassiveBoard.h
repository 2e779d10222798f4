#pragma once
// One passive skill as a row: a frame tinted by quality (good ones by quality, bad ones pink)
// and its name over the description of its affixes.
#include "platform/math/Vec.h"
#include "platform/scene/Component.h"

namespace wf {
class Image;
class Text;
}  // namespace wf

class PassiveBoard : public wf::Component {
 public:
  wf::Image* boardFrame = nullptr;
  wf::Text* des = nullptr;
  wf::Image* icon = nullptr;

  // Shows passive skill id of the configuration; throws std::out_of_range for an unknown id.
  void Init(int id);

  // The frame colour of a passive of this quality, good or bad.
  static wf::Color FrameColor(bool isGood, int quality);
};
