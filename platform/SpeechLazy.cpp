// The speech engine, opened on first use: it brings the sound system's libraries with it, which no
// run that does not speak should load.
#include "platform/LazyLibrary.h"

#include <espeak-ng/espeak_ng.h>
#include <espeak-ng/speak_lib.h>

// Declares a function-local static named real, so each wrapper looks its symbol up in the speech
// library once, on its own first call, and keeps the result. decltype(&name) takes the pointer
// type from the espeak-ng header's declaration of that function.
#define MARLINQ_SPEECH(name)                                                                                 \
    static const auto real = platform::LazySymbol<decltype(&name)>(platform::SpeechLibrary(), #name)

extern "C" {

// These definitions carry the espeak-ng API names with C linkage, so the rest of the program calls
// them as it would the library. Each one forwards to the looked-up symbol, or does nothing when
// real tests false.
void espeak_ng_InitializePath(const char* path) {
    MARLINQ_SPEECH(espeak_ng_InitializePath);
    if (real)
        real(path);
}

// ENS_NOT_SUPPORTED is not ENS_OK, so EngineSession's one-time load counts as failed and every
// later session stays not ready.
espeak_ng_STATUS espeak_ng_Initialize(espeak_ng_ERROR_CONTEXT* context) {
    MARLINQ_SPEECH(espeak_ng_Initialize);
    return real ? real(context) : ENS_NOT_SUPPORTED;
}

espeak_ng_STATUS espeak_ng_InitializeOutput(espeak_ng_OUTPUT_MODE mode, int bufferLength,
                                            const char* device) {
    MARLINQ_SPEECH(espeak_ng_InitializeOutput);
    return real ? real(mode, bufferLength, device) : ENS_NOT_SUPPORTED;
}

void espeak_ng_ClearErrorContext(espeak_ng_ERROR_CONTEXT* context) {
    MARLINQ_SPEECH(espeak_ng_ClearErrorContext);
    if (real)
        real(context);
}

// Returning 0 makes RenderSpeech and PlaySpeech end with EngineFailed, because they refuse a rate
// of 0 or less.
int espeak_ng_GetSampleRate(void) {
    MARLINQ_SPEECH(espeak_ng_GetSampleRate);
    return real ? real() : 0;
}

espeak_ERROR espeak_SetParameter(espeak_PARAMETER parameter, int value, int relative) {
    MARLINQ_SPEECH(espeak_SetParameter);
    return real ? real(parameter, value, relative) : EE_INTERNAL_ERROR;
}

void espeak_SetSynthCallback(t_espeak_callback* callback) {
    MARLINQ_SPEECH(espeak_SetSynthCallback);
    if (real)
        real(callback);
}

// EE_INTERNAL_ERROR is not EE_OK, so SetVoice's retry with "en" fails as well.
espeak_ERROR espeak_SetVoiceByName(const char* name) {
    MARLINQ_SPEECH(espeak_SetVoiceByName);
    return real ? real(name) : EE_INTERNAL_ERROR;
}

espeak_ERROR espeak_Synth(const void* text, size_t size, unsigned int position,
                          espeak_POSITION_TYPE positionType, unsigned int endPosition, unsigned int flags,
                          unsigned int* uniqueIdentifier, void* userData) {
    MARLINQ_SPEECH(espeak_Synth);
    return real ? real(text, size, position, positionType, endPosition, flags, uniqueIdentifier, userData)
                : EE_INTERNAL_ERROR;
}

} // extern "C"
