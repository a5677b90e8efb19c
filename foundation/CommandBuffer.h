#pragma once

#include "foundation/KVXQueue.h"
#include "foundation/XString.h"

namespace kvx {

// The application's process-wide command buffer and reply queue (user-interface thread only).
extern CKVXQueue commandBuffer;
extern CKVXQueue replyQueue;

// Converts the text to the system ANSI code page and appends its bytes (no terminator).
void AppendCommand(const XStringW& text);
void AppendCommand(const char16_t* text);

} // namespace kvx
