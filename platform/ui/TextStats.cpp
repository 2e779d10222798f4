/*
 * Adds each reported layout or raster to running totals, a count and a duration per kind, until
 * Reset zeroes them.
 */
#include "platform/ui/TextStats.h"

namespace wf {

void TextStats::Reset() {
  layouts = 0;
  rasters = 0;
  layoutTime = std::chrono::nanoseconds{0};
  rasterTime = std::chrono::nanoseconds{0};
}

void TextStats::AddLayout(std::chrono::nanoseconds spent) {
  ++layouts;
  layoutTime += spent;
}

void TextStats::AddRaster(std::chrono::nanoseconds spent) {
  ++rasters;
  rasterTime += spent;
}

}  // namespace wf
