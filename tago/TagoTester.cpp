/*
 * Implements the command tester: it turns every line break in a loaded command file into CR LF,
 * sends repeatedly through the shared command buffer, collects the bytes read from the printer,
 * and runs the open and save prompts. MultiSend converts the text to the system code page and
 * hands the bytes to MultiSendBytes. MultiSendBytes refills and wipes the buffer around each pass
 * inside one label-mode wrap, and it stops at the first short or faulty pass. Texts that hold a
 * password line are sent with the byte trace masked. The prompting LoadFile and SaveFile overloads
 * ask for a path, warn on cancel, and hand over to the path overloads.
 */
#include "tago/TagoTester.h"

#include "app/CommonPort.h"
#include "app/CommunicationTool.h"
#include "app/Prompts.h"
#include "app/TrafficWatch.h"
#include "foundation/CommandBuffer.h"
#include "foundation/TraceSecret.h"
#include "platform/Clock.h"
#include "platform/CodePage.h"

#include <memory>

namespace marlinq::tago {

namespace {

std::u16string WithCrLf(std::u16string_view text) {
    std::u16string out;
    out.reserve(text.size() + text.size() / 8);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t c = text[i];
        // A CR LF pair, a lone CR and a lone LF each become one CR LF; for example, "a\rb\nc\r\n"
        // gives "a\r\nb\r\nc\r\n".
        if (c == u'\r' || c == u'\n') {
            out += u"\r\n";
            // Skips the LF of a CR LF pair so it is not doubled; LF followed by CR still counts as
            // two breaks.
            if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
                ++i;
            continue;
        }
        out += c;
    }
    return out;
}

char16_t Upper(char16_t c) {
    // Folds only ASCII letters, so the match with the upper-case marker ignores case for those
    // letters alone.
    return c >= u'a' && c <= u'z' ? static_cast<char16_t>(c - u'a' + u'A') : c;
}

} // namespace

std::u16string CommandTextFromFile(std::span<const std::uint8_t> file) {
    return WithCrLf(DecodeLoadedText(file));
}

LoadedText CommandFileFromBytes(std::span<const std::uint8_t> file) {
    LoadedText loaded = LoadedFromFile(file);
    loaded.text = WithCrLf(loaded.text);
    // With a byte-order mark, the bytes to send are rebuilt from the normalised text in the system
    // code page; without one, LoadedFromFile's bytes are kept as they were read.
    if (HasByteOrderMark(file))
        loaded.bytes = platform::WideToCodePage(loaded.text, platform::SystemCodePage());
    return loaded;
}

std::string JoinLines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines)
        (text += line) += "\r\n";
    return text;
}

bool HoldsPasswordLine(std::u16string_view text) {
    static constexpr std::u16string_view kPassword = u">RFZ";
    // A text shorter than the four-character marker skips the loop and returns false.
    for (std::size_t i = 0; i + kPassword.size() <= text.size(); ++i) {
        std::size_t k = 0;
        while (k < kPassword.size() && Upper(text[i + k]) == kPassword[k])
            ++k;
        if (k == kPassword.size())
            return true;
    }
    return false;
}

bool HoldsPasswordLine(std::string_view bytes) {
    return marlinq::HoldsPasswordLine(bytes);
}

MultiSendOutcome TagoTester::MultiSend(std::u16string_view text, int repeat, const CounterShow& show) {
    std::string bytes = platform::WideToCodePage(text, platform::SystemCodePage());
    MultiSendOutcome outcome = MultiSendBytes(bytes, repeat, show);
    // The converted copy may hold password lines, so it is wiped before the string releases it.
    kvx::SecureWipe(bytes.data(), bytes.size());
    return outcome;
}

MultiSendOutcome TagoTester::MultiSendBytes(std::string_view bytes, int repeat, const CounterShow& show) {
    MultiSendOutcome outcome;
    WaitCursorScope wait;
    TrafficWatch watch;
    // Checked once for the whole run, since every pass sends the same bytes.
    const bool secret = HoldsPasswordLine(bytes);
    // One wrap covers all passes and is closed after the loop, both after the last pass and after
    // a break.
    LabelModeWrap(true);
    // A repeat of 0 or less sends nothing and returns ok with sent at 0.
    for (int pass = 1; pass <= repeat; ++pass) {
        kvx::commandBuffer.Wipe();
        kvx::commandBuffer.Append(bytes.data(), bytes.size());
        const int length = static_cast<int>(kvx::commandBuffer.Count());
        // The pause comes before every pass, the first one included, once the text exceeds
        // kLongText bytes; for example, 1501 bytes.
        if (static_cast<std::size_t>(length) > kLongText)
            platform::SleepMs(kLongTextPauseMs);
        int written = 0;
        {
            // The password lines are sent with the rest of the text; the byte trace keeps only stars.
            std::unique_ptr<kvx::ScopedSecretBytes> hidden;
            // The masking object exists only around SendCommandBuffer, and only when the text
            // holds a password line.
            if (secret)
                hidden = std::make_unique<kvx::ScopedSecretBytes>();
            written = SendCommandBuffer();
        }
        kvx::commandBuffer.Wipe();
        // An empty text fails on the first pass even though nothing is sent. A short write or a
        // link fault ends the run, with sent still holding the last good pass.
        if (length == 0 || written != length || !watch.Ok()) {
            outcome.ok = false;
            outcome.reason = length == 0 ? "the command text is empty" : watch.Reason();
            if (show)
                show(std::string());
            break;
        }
        outcome.sent = pass;
        if (show)
            show(std::to_string(pass));
    }
    LabelModeWrap(false);
    return outcome;
}

int TagoTester::Read() {
    CommunicationTool link;
    const int n = link.Read();
    // Only a positive count appends; a zero or negative return leaves m_received unchanged.
    if (n > 0)
        m_received.insert(m_received.end(), link.Received().begin(), link.Received().end());
    return n;
}

std::string TagoTester::Rendering(bool hex) const {
    return RenderReceived(m_received, hex);
}

bool TagoTester::LoadFile(std::u16string& text) {
    text.clear();
    const std::string path = CurrentPrompts().ChooseOpenFile(kOpenFilter);
    if (path.empty()) {
        CurrentPrompts().ShowMessage(215, Icon::Warning);
        return false;
    }
    return LoadFile(path, text);
}

bool TagoTester::LoadFile(const std::string& path, std::u16string& text) {
    LoadedText loaded;
    const bool ok = LoadFile(path, loaded);
    // The text is moved out even on failure, when it is empty because the path overload reset it.
    text = std::move(loaded.text);
    return ok;
}

bool TagoTester::LoadFile(LoadedText& loaded) {
    // Reset first, so a cancelled or failed load leaves an empty result.
    loaded = {};
    const std::string path = CurrentPrompts().ChooseOpenFile(kOpenFilter);
    if (path.empty()) {
        CurrentPrompts().ShowMessage(215, Icon::Warning);
        return false;
    }
    return LoadFile(path, loaded);
}

bool TagoTester::LoadFile(const std::string& path, LoadedText& loaded) {
    loaded = {};
    std::vector<std::uint8_t> bytes;
    // A failed read returns false with loaded already empty.
    if (!CommunicationTool::ReadFileBytes(path, bytes))
        return false;
    loaded = CommandFileFromBytes(bytes);
    return true;
}

bool TagoTester::SaveFile(std::u16string_view text) {
    const std::string path = CurrentPrompts().ChooseSaveFile(kSaveFilter, kDefaultFileName);
    if (path.empty()) {
        CurrentPrompts().ShowMessage(214, Icon::Warning);
        return false;
    }
    return SaveFile(path, text);
}

bool TagoTester::SaveFile(const std::string& path, std::u16string_view text) {
    return CommunicationTool::SaveFile(path, text);
}

} // namespace marlinq::tago
