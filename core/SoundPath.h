#pragma once
// Asset keys of the sounds played from many places.
#include <string>

class SoundPath {
 public:
  static inline const std::string Bgm1 = "Sound/BGM_0.mp3";
  static inline const std::string Click = "Sound/Click sound 1.wav";
  static inline const std::string Card1 = "Sound/CardClick.mp3";
  static inline const std::string Card2 = "Sound/CardSpawn.mp3";
};
