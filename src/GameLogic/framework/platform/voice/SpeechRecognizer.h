#pragma once

// Offline speech-to-text for the desktop voice service: the English recogniser program of the system's packages,
// run on a WAV file. Runs on a worker thread; blocking.

#include <string>

namespace LumoGame {

class SpeechRecognizer {
 public:
  static constexpr const char* kProgram = "pocketsphinx_continuous";
  // The recognised text, or empty when the recogniser or its model is missing or heard nothing.
  static std::string Recognize(const std::string& wavPath);
};

}  // namespace LumoGame
