#include "platform/ui/TextStats.h"

namespace wf {

void TextStats::Reset() {
  layouts_ = 0;
  rasters_ = 0;
  layoutTime_ = std::chrono::nanoseconds{0};
  rasterTime_ = std::chrono::nanoseconds{0};
}

void TextStats::AddLayout(std::chrono::nanoseconds spent) {
  ++layouts_;
  layoutTime_ += spent;
}

void TextStats::AddRaster(std::chrono::nanoseconds spent) {
  ++rasters_;
  rasterTime_ += spent;
}

}  // namespace wf
