#pragma once
// Length of a sound file read from its headers, without an audio device.
#include <cstddef>
#include <cstdint>
#include <string>

namespace rt {

class AudioLength {
 public:
  // RIFF WAVE: data bytes / byte rate. 0 when not a readable WAV.
  static double wav(const std::uint8_t* data, std::size_t size);
  // MPEG audio: the frame count of a Xing/Info or VBRI header, else every
  // frame's samples summed; ID3v2 (and ID3v1) tags skipped. 0 when no frames.
  static double mp3(const std::uint8_t* data, std::size_t size);
  // Ogg Vorbis or Opus: the last page's granule position / sample rate.
  static double ogg(const std::uint8_t* data, std::size_t size);
  // By content: WAV, MP3 or OGG; 0 for anything else.
  static double ofFile(const std::string& path);
};

}  // namespace rt
