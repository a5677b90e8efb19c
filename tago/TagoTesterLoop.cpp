/*
 * Reopens one builder window until OK closes it or it inserts nothing, appending each batch it
 * inserted.
 */
#include "tago/TagoTesterLoop.h"

namespace marlinq::tago {

int RunInsertionLoop(const InsertionBuilder& builder, const std::function<void(const std::string&)>& append) {
    int insertions = 0;
    while (true) {
        const bool closed = builder.showModal();
        const std::optional<std::string> lines = builder.takeInserted();
        if (!lines)
            return insertions;
        append(*lines);
        ++insertions;
        // Checked after appending, so lines inserted before an OK close still count.
        if (closed)
            return insertions;
    }
}

} // namespace marlinq::tago
