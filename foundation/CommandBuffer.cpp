#include "foundation/CommandBuffer.h"

#include "platform/CodePage.h"

#include <string>

namespace kvx {

CKVXQueue commandBuffer;
CKVXQueue replyQueue;

void AppendCommand(const XStringW& text) {
    if (text.IsEmpty())
        return;
    std::string bytes = platform::WideToCodePage(text.view(), platform::SystemCodePage());
    commandBuffer.Append(bytes.data(), bytes.size());
    // Commands can carry passwords (Wi-Fi keys, RFID access codes); leave no copy behind.
    SecureWipe(bytes.data(), bytes.size());
}

void AppendCommand(const char16_t* text) {
    if (!text)
        return;
    AppendCommand(XStringW(text));
}

} // namespace kvx
