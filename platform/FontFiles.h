#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// An installed scalable face as fontconfig knows it: the file holds the whole font data, `index`
// picks the face inside a collection.
struct FontFileFace {
    std::string family;
    std::string style;
    std::string file;
    int index = 0;
    bool bold = false;
    bool italic = false;
};

// The installed TrueType and OpenType faces (Type 1 and bitmap faces left out), sorted by family and
// style. Empty when fontconfig cannot be initialised.
std::vector<FontFileFace> ScalableFaces();

// The scalable face fontconfig picks for a family and style. fontconfig always substitutes something,
// so the answer is only taken when its family is the one asked for (case-insensitive); nullopt
// otherwise.
std::optional<FontFileFace> MatchFace(std::string_view family, bool bold = false, bool italic = false);

// Like MatchFace, but takes fontconfig's substitute when the family itself is not installed; nullopt
// only when there is no scalable face at all. For previews that must show some text.
std::optional<FontFileFace> MatchFaceOrSubstitute(std::string_view family, bool bold = false,
                                                  bool italic = false);

} // namespace platform
