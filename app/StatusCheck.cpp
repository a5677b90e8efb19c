#include "app/StatusCheck.h"

#include "app/CommonPort.h"
#include "app/Prompts.h"
#include "foundation/CommandBuffer.h"

#include <string>

namespace marlinq {

namespace {

// Opens the label-mode wrap for one test and closes it on every way out.
class WrapScope {
public:
    WrapScope() { LabelModeWrap(true); }
    ~WrapScope() { LabelModeWrap(false); }
    WrapScope(const WrapScope&) = delete;
    WrapScope& operator=(const WrapScope&) = delete;
};

} // namespace

StatusCheckResult RunStatusCheck(StatusCommand command) {
    StatusCheckResult result;
    if (command == StatusCommand::Ee && CCommonPort::Instance().interfaceKind != kInterfaceSerial) {
        result.outcome = StatusCheckResult::NotSerial;
        CurrentPrompts().ShowMessage(113, Icon::Warning);
        return result;
    }
    WaitCursorScope wait;
    WrapScope wrap;
    kvx::commandBuffer.Wipe();
    const std::string text = std::string(StatusCommandText(command)) + "\r";
    kvx::AppendCommand(kvx::Widen(text.c_str()));
    int stored = 0;
    if (CheckConnection()) {
        ParallelPause();
        // The area is larger than the longest accepted reply, so a longer reply is seen as such
        // and refused instead of being cut to an acceptable size.
        stored = ExchangeReply(kvx::commandBuffer.Data(), static_cast<int>(kvx::commandBuffer.Count()),
                               replyTimeout.load(), 1, nullptr, 0, nullptr, 0, result.reply.data(),
                               static_cast<int>(result.reply.size()));
    }
    result.count = stored < 0 ? 0 : stored;
    if (StatusReplyAccepted(command, result.reply, result.count)) {
        result.outcome = StatusCheckResult::Accepted;
    } else {
        result.outcome = result.count > 0 ? StatusCheckResult::WrongReply : StatusCheckResult::NoReply;
        CurrentPrompts().ShowMessage(112, Icon::Warning);
        // Whatever the printer still sends would otherwise answer the next test.
        kvx::replyQueue.Wipe();
        if (CheckConnection()) {
            ParallelPause();
            ReadReply(kvx::replyQueue);
        }
    }
    result.ticked = DecodeStatus(command, result.reply);
    return result;
}

} // namespace marlinq
