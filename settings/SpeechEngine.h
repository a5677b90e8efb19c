#pragma once

namespace marlinq {

// Whether a speech engine is installed that the speech-clip window can use: the shared library of
// espeak-ng can be loaded. Probed once.
bool SpeechEngineAvailable();

} // namespace marlinq
