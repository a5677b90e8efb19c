/*
 * Sends RFID command text, or queries with it, through the shared command buffer. The buffer is
 * cleared before it is filled and again after the exchange, so no earlier or later command text
 * travels with it.
 */
#include "tago/RfidExchange.h"

#include "app/CommonPort.h"
#include "foundation/CommandBuffer.h"
#include "foundation/TraceSecret.h"

namespace marlinq::rfid {

namespace {

void Fill(const std::string& text) {
    kvx::commandBuffer.Clear();
    kvx::AppendCommand(kvx::Widen(text));
}

} // namespace

bool SendRfidText(const std::string& text) {
    Fill(text);
    // The count is taken after widening and appending; empty text gives 0 and so returns false.
    const int length = static_cast<int>(kvx::commandBuffer.Count());
    const int written = SendCommandBuffer();
    kvx::commandBuffer.Clear();
    return length > 0 && written == length;
}

bool SendSecretRfidText(const std::string& text) {
    // Holds the scope for the whole send, so the password bytes are masked in the trace.
    const kvx::ScopedSecretBytes secret;
    return SendRfidText(text);
}

std::vector<std::uint8_t> QueryRfidText(const std::string& text, int capacity) {
    Fill(text);
    std::vector<std::uint8_t> reply(static_cast<std::size_t>(capacity), 0);
    const int stored = QueryPrinter(kvx::commandBuffer.Data(), static_cast<int>(kvx::commandBuffer.Count()),
                                    1, reply.data(), capacity);
    kvx::commandBuffer.Clear();
    // A zero or negative result from QueryPrinter gives an empty reply.
    reply.resize(stored > 0 ? static_cast<std::size_t>(stored) : 0);
    return reply;
}

} // namespace marlinq::rfid
