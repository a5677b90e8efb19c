/*
 * Turns builder lines into a test-label text and sends it, or sends bytes that are already
 * converted, through the shared command buffer. Both senders clear the buffer first. Each one
 * reports success only when SendCommandBuffer's count equals the buffer's byte count.
 */
#include "tago/TagoTestPrint.h"

#include "app/CommonPort.h"
#include "foundation/CommandBuffer.h"
#include "foundation/XString.h"
#include "settings/QxSettingExchange.h"

namespace marlinq::tago {

std::string TestPrintText(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines)
        text += line + "\r";
    // With no lines, the text is just P1 followed by CR.
    return text + "P1\r";
}

bool SendTestPrint(const std::vector<std::string>& lines) {
    LabelModeScope wrap;
    kvx::commandBuffer.Clear();
    kvx::AppendCommand(kvx::Widen(TestPrintText(lines)));
    // The count is read after AppendCommand has converted the text, so it is the number of bytes
    // in the buffer, not the length of the UTF-8 string.
    const int count = static_cast<int>(kvx::commandBuffer.Count());
    return SendCommandBuffer() == count;
}

bool SendBufferBytes(const std::vector<std::uint8_t>& bytes) {
    kvx::commandBuffer.Clear();
    kvx::commandBuffer.Append(bytes.data(), bytes.size());
    return SendCommandBuffer() == static_cast<int>(bytes.size());
}

} // namespace marlinq::tago
