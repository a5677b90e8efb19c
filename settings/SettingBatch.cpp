/*
 * Collects setting commands into two ordered lists and renders them as one command text, which is
 * sent through the shared command buffer.
 */
#include "settings/SettingBatch.h"

#include "app/CommonPort.h"
#include "foundation/CommandBuffer.h"

namespace marlinq {

void SettingBatch::Add(std::string command) {
    // An empty command goes to the caret list and becomes an empty line inside "^XA" and "^XZ".
    if (!command.empty() && command.front() == '~')
        m_tilde.push_back(std::move(command));
    else
        m_caret.push_back(std::move(command));
}

std::string SettingBatch::Text() const {
    std::string text;
    for (const std::string& c : m_tilde)
        text += c + "\r\n";
    text += "^XA\r\n";
    for (const std::string& c : m_caret)
        text += c + "\r\n";
    text += "^XZ\r\n";
    text += "^XA^JUS^XZ\r\n";
    return text;
}

int SettingBatch::Send() const {
    return SendText(Text());
}

int SettingBatch::SendText(const std::string& text) {
    // Each char becomes one UTF-16 code unit with no code-page decoding.
    std::u16string wide(text.begin(), text.end());
    kvx::commandBuffer.Clear();
    kvx::AppendCommand(kvx::XStringW(std::u16string_view(wide)));
    return SendCommandBuffer();
}

} // namespace marlinq
