#pragma once
// The server clock's answer, in milliseconds since 1970.
#include <cstdint>

#include "platform/storage/Json.h"

struct NetTime {
  std::int64_t time = 0;
  WF_JSON_RECORD(NetTime, time)
};
