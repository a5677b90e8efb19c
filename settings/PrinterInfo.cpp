/*
 * Queries a printer's identity, firmware and usage counters with ^PI commands, and writes counter
 * resets and a USB serial number. InfoQuery is the shared exchange: it checks the connection,
 * sends one query and turns the reply into display text. The firmware helpers parse its ^PI2 reply
 * into a version number or a date. CPrinterInfoLogic fills the counter texts and progress inside a
 * LabelModeScope and judges success by the last counter query. CTagoPrinterInfoLogic sends four
 * queries through the command buffer and judges success by the last one.
 */
#include "settings/PrinterInfo.h"

#include "app/CommonPort.h"
#include "app/Identify.h"
#include "app/PrinterModel.h"
#include "app/Prompts.h"
#include "app/TrafficWatch.h"
#include "foundation/CommandBuffer.h"
#include "platform/Clock.h"
#include "settings/QxSettingCommands.h"
#include "settings/QxSettingExchange.h"
#include "settings/SettingTexts.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <span>
#include <vector>

namespace marlinq {

namespace {

constexpr int kInfoCapacity = 256;
constexpr std::uint8_t kCrLf[] = {'\r', '\n'};

int Digits(std::string_view text) {
    return ReplyNumber(std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

std::string WithoutCrLf(std::string text) {
    std::erase_if(text, [](char c) { return c == '\r' || c == '\n'; });
    return text;
}

std::string Lower(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return text;
}

} // namespace

std::string InfoQuery(const char* command) {
    // An unusable connection gives an empty text, the same as a query that gets no reply.
    if (!CheckConnection())
        return {};
    ParallelPause();
    std::vector<std::uint8_t> reply(kInfoCapacity, 0);
    // This query hands ExchangeReply CR LF and -1 where CTagoPrinterInfoLogic::Get passes none and
    // 1; at most 256 bytes of the reply are kept.
    const int stored =
        ExchangeReply(reinterpret_cast<const std::uint8_t*>(command), static_cast<int>(std::strlen(command)),
                      replyTimeout.load(), -1, nullptr, 0, kCrLf, 2, reply.data(), kInfoCapacity);
    if (stored <= 0)
        return {};
    reply.resize(static_cast<std::size_t>(std::min(stored, kInfoCapacity)));
    // The printer's code page becomes UTF-8 here, once: the page adds texts of its own to these.
    return ReplyForDisplay(ReplyText(reply));
}

double FirmwareVersionOf(const std::string& reply) {
    // An empty or blank reply makes start equal to the reply's size, so word is empty, from_chars
    // fails and the version is 0.
    const std::size_t start = std::min(reply.find_first_not_of(" \t"), reply.size());
    std::string word = reply.substr(start, reply.find_first_of(" \t", start) - start);
    // Every 'V' is removed, not only a leading one, and leading CR and LF are skipped, so " V1.23
    // ..." reads 1.23. Parsing stops at the first character that cannot belong to the number.
    std::erase(word, 'V');
    double value = 0;
    const char* begin = word.data();
    const char* end = begin + word.size();
    while (begin < end && (*begin == '\r' || *begin == '\n'))
        ++begin;
    if (std::from_chars(begin, end, value).ec != std::errc())
        return 0;
    return value;
}

FirmwareDate FirmwareDateOf(const std::string& reply) {
    if (reply.size() < 8)
        return {};
    // The last eight characters are read as month (two digits), day (two) and year (four). A reply
    // shorter than eight characters gives a default date.
    const std::string_view last = std::string_view(reply).substr(reply.size() - 8);
    return {Digits(last.substr(4, 4)), Digits(last.substr(0, 2)), Digits(last.substr(2, 2))};
}

bool FirmwareAtLeast(double version) {
    // Each call sends its own ^PI2 query; nothing is cached between calls.
    return FirmwareVersionOf(InfoQuery("^PI2\r\n")) >= version;
}

bool FirmwareDateAtLeast(int year, int month, int day) {
    const FirmwareDate d = FirmwareDateOf(InfoQuery("^PI2\r\n"));
    // std::tie compares the year first, then the month, then the day.
    return std::tie(d.year, d.month, d.day) >= std::tie(year, month, day);
}

int ExpectedUsbSerialLength(int productId, const std::string& firmwareReply, const std::string& model) {
    const FirmwareDate d = FirmwareDateOf(firmwareReply);
    const bool newFirmware = d.year > 19 || (d.year == 19 && (d.month > 5 || (d.month == 5 && d.day >= 30)));
    const std::string m = Lower(model);
    const bool oldModel = m == "kr-e773" || m == "kr-r773";
    // The two listed models, compared lower-cased, always expect 13 digits. Other models expect 16
    // when the product id is at least 0x8E or the firmware date passes the test above, and 13
    // otherwise.
    return !oldModel && (productId >= 0x8E || newFirmware) ? 16 : 13;
}

// mobile is true only for a current printer of family 201; it switches the cutter captions and
// adds the emulation query.
CPrinterInfoLogic::CPrinterInfoLogic() : mobile(currentPrinter && currentPrinter->family == 201) {}

std::string CPrinterInfoLogic::CounterCaption(Counter counter) const {
    static const char* const kCaptions[] = {
        "Motor Feeding History :", "Permanent Motor History :", "TPH Energizing History :",
        "Permanent TPH History :", "Auto-Cutter History :",     "Permanent Cutter History :"};
    if (mobile && counter == Cutter)
        return SettingText(295) + " :";
    if (mobile && counter == PermanentCutter)
        return SettingText(296) + " :";
    // A counter's value indexes kCaptions directly, so the Counter order must match the caption
    // order.
    return kCaptions[counter];
}

std::string CPrinterInfoLogic::CutterResetCaption() const {
    return mobile ? SettingText(297) : "Init Cutter Stat";
}

bool CPrinterInfoLogic::Get() {
    static const char* const kCounterQueries[] = {"^PI3,0,0\r\n", "^PI3,0,1\r\n", "^PI3,1,0\r\n",
                                                  "^PI3,1,1\r\n", "^PI3,2,0\r\n", "^PI3,2,1\r\n"};
    WaitCursorScope wait;
    // Progress starts at 10 and rises by 10 for each counter query, reaching 70; only a full
    // success sets it to 100.
    progress = 10;
    modelName.clear();
    firmware.clear();
    emulation.clear();
    for (std::string& c : counters)
        c.clear();
    bool lastAnswered = false;
    {
        if (mobile) {
            CPrinterIdentifier identifier;
            // The emulation is asked before the wrap opens, and the result is then read from the
            // current printer.
            identifier.QueryPosEmulation();
            emulation = currentPrinter && currentPrinter->posEmulation ? kEmulationReceipt : kEmulationLabel;
        }
        LabelModeScope wrap;
        modelName = InfoQuery("^PI0\r\n");
        firmware = InfoQuery("^PI2\r\n");
        const std::string meter = " " + SettingText(298);
        const std::string times = " " + SettingText(299);
        // Order matters: query i fills counters[i], and the captions use the same index.
        for (int i = 0; i < 6; ++i) {
            progress = std::min(progress + 10, 100);
            const std::string reply = InfoQuery(kCounterQueries[i]);
            // Counter replies keep their CR LF from the exchange, so it is removed before a unit
            // text is appended.
            std::string value = WithoutCrLf(reply);
            // Cutter counters show "0" when unanswered and get the text held in times; the others
            // get the text held in meter.
            if (i >= Cutter && value.empty())
                value = "0";
            counters[static_cast<std::size_t>(i)] = value + (i >= Cutter ? times : meter);
            // Only the permanent cutter query decides success. Earlier silent queries leave empty
            // or "0" values but do not fail the read.
            if (i == PermanentCutter)
                lastAnswered = !reply.empty();
        }
    }
    if (lastAnswered) {
        progress = 100;
        CurrentPrompts().ShowMessage(151, Icon::Information);
    } else {
        CurrentPrompts().ShowMessage(152, Icon::Warning);
    }
    return lastAnswered;
}

bool CPrinterInfoLogic::Reset(ResetKind kind) {
    // kind is added to the last byte, so each ResetKind value sends a different final byte after
    // the fixed lead bytes.
    const std::uint8_t command[6] = {'*', 'M', 'B', 'Y', 0x0F, static_cast<std::uint8_t>(0x0C + kind)};
    TrafficWatch watch;
    LabelModeScope wrap;
    SendBytes(command, 6);
    // Asked inside the wrap, where a printer in its receipt emulation answers it.
    return watch.Ok() && ConfirmPrinterAnswers();
}

bool CPrinterInfoLogic::SetUsbSerial(const std::string& digits) {
    // The wrap is opened by hand here, so each return path below closes it with
    // LabelModeWrap(false).
    LabelModeWrap(true);
    std::string firmwareText = firmware;
    // Uses the firmware text from the last Get. Without one it queries ^PI2 and waits 500 ms
    // before the next traffic.
    if (firmwareText.empty()) {
        firmwareText = InfoQuery("^PI2\r\n");
        platform::SleepMs(500);
    }
    int productId = 0;
    if (currentPrinter) {
        const std::string pid = kvx::Narrow(currentPrinter->productId);
        // The product id is read as hexadecimal; text that does not parse leaves 0, which never
        // reaches 0x8E.
        std::from_chars(pid.data(), pid.data() + pid.size(), productId, 16);
    }
    const std::string model = currentPrinter ? kvx::Narrow(currentPrinter->modelName) : std::string();
    const int expected = ExpectedUsbSerialLength(productId, firmwareText, model);
    // Only digits: the number is written straight into a command line.
    const bool digitsOnly =
        std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; });
    if (static_cast<int>(digits.size()) != expected || !digitsOnly) {
        LabelModeWrap(false);
        // The warning depends on the expected length: message 270 for 13 digits, 277 for 16.
        CurrentPrompts().ShowMessage(expected == 13 ? 270 : 277, Icon::Warning);
        return false;
    }
    // The buffer is cleared first so that only this command is sent.
    kvx::commandBuffer.Clear();
    std::u16string text = u"\x1B\x1C\x1D";
    text.append(digits.begin(), digits.end());
    text += u"\r\n";
    kvx::AppendCommand(kvx::XStringW(std::u16string_view(text)));
    const int sent = SendCommandBuffer();
    LabelModeWrap(false);
    // Only bytes actually written count as success; a failed connection check reports -1.
    if (sent > 0)
        CurrentPrompts().ShowMessage(276, Icon::Information);
    return sent > 0;
}

bool CTagoPrinterInfoLogic::Get() {
    static const char* const kQueries[] = {"^PI0\r\n", "^PI1\r\n", "^PI2\r\n", "^PI4,0\r\n"};
    std::string* const targets[] = {&modelName, &modelType, &firmware, &temperature};
    WaitCursorScope wait;
    int lastStored = 0;
    for (int i = 0; i < 4; ++i) {
        // Each query goes through a freshly cleared command buffer, so only that query is sent.
        kvx::commandBuffer.Clear();
        kvx::AppendCommand(kvx::Widen(kQueries[i]));
        std::vector<std::uint8_t> reply(260, 0);
        int stored = 0;
        if (CheckConnection()) {
            ParallelPause();
            stored = ExchangeReply(kvx::commandBuffer.Data(), static_cast<int>(kvx::commandBuffer.Count()),
                                   replyTimeout.load(), 1, nullptr, 0, nullptr, 0, reply.data(), 260);
        }
        // A negative or zero result gives an empty text; at most 260 bytes are kept.
        reply.resize(static_cast<std::size_t>(std::clamp(stored, 0, 260)));
        *targets[i] = ReplyForDisplay(ReplyText(reply));
        // Only the last query, the temperature, decides success and which message is shown.
        lastStored = stored;
    }
    // Trailing CR and LF are stripped before setting text 341 is appended, which happens even when
    // the reply was empty.
    while (!temperature.empty() && (temperature.back() == '\r' || temperature.back() == '\n'))
        temperature.pop_back();
    temperature += SettingText(341);
    CurrentPrompts().ShowMessage(lastStored > 0 ? 151 : 152,
                                 lastStored > 0 ? Icon::Information : Icon::Warning);
    return lastStored > 0;
}

} // namespace marlinq
