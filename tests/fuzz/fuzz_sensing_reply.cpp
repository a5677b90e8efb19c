// Any printer reply as a media-sensor scan: decoded only when it has the scan's size, and the analysis
// of any counts, as gaps and as black marks, names bins that exist and enables only levels between them.
#include "settings/CalibrationAnalysis.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

namespace {

void Check(const marlinq::SensingHistogram& counts, marlinq::SensingType type) {
    const marlinq::SensingAnalysis r = marlinq::AnalyseSensing(counts, type);
    for (int v : {r.L, r.H, r.b, r.m})
        if (v < 0 || v >= marlinq::kSensingBins)
            std::abort();
    if (r.Distance() > 0 && (r.firstEnabled < 0 || r.lastEnabled >= marlinq::kSensingBins))
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> reply(data, size);
    const auto decoded = marlinq::DecodeSensingReply(reply);
    if (decoded.has_value() != (size == static_cast<std::size_t>(marlinq::kSensingReplyBytes)))
        std::abort();
    // Every input also serves as counts: the analysis must hold for any shape, not only 64-byte ones.
    marlinq::SensingHistogram counts{};
    for (std::size_t i = 0; i < counts.size() && 2 * i + 1 < size; ++i)
        counts[i] = static_cast<std::uint16_t>(data[2 * i] | (data[2 * i + 1] << 8));
    Check(counts, marlinq::SensingType::Gap);
    Check(counts, marlinq::SensingType::BlackMark);
    return 0;
}
