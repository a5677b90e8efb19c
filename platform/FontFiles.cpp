/*
 * Answers font questions through fontconfig, loading a fresh configuration for every query and
 * freeing each fontconfig object through the unique_ptr deleters when the query ends.
 * ScalableFaces lists the installed faces. MatchFace and MatchFaceOrSubstitute both go through
 * Match and differ only in whether fontconfig's best match must carry the family that was asked
 * for. In every path FaceOf is the filter: it keeps scalable TrueType and CFF faces and turns each
 * pattern into a FontFileFace.
 */
#include "platform/FontFiles.h"

#include <algorithm>
#include <fontconfig/fontconfig.h>
#include <memory>
#include <strings.h>
#include <tuple>

namespace platform {

namespace {

struct ConfigDeleter {
    void operator()(FcConfig* config) const { FcConfigDestroy(config); }
};
struct PatternDeleter {
    void operator()(FcPattern* pattern) const { FcPatternDestroy(pattern); }
};
struct FontSetDeleter {
    void operator()(FcFontSet* set) const { FcFontSetDestroy(set); }
};
struct ObjectSetDeleter {
    void operator()(FcObjectSet* set) const { FcObjectSetDestroy(set); }
};
using Config = std::unique_ptr<FcConfig, ConfigDeleter>;
using Pattern = std::unique_ptr<FcPattern, PatternDeleter>;

// Each call loads its own configuration, so no fontconfig state outlives it and threads do not share
// one.
Config LoadConfig() {
    return Config(FcInitLoadConfigAndFonts());
}

std::string Text(FcPattern* pattern, const char* object) {
    FcChar8* value = nullptr;
    if (FcPatternGetString(pattern, object, 0, &value) != FcResultMatch || value == nullptr)
        return {};
    return reinterpret_cast<const char*>(value);
}

// The call's result is not checked, so the fallback stands when the object is absent from the
// pattern.
int Integer(FcPattern* pattern, const char* object, int fallback) {
    int value = fallback;
    FcPatternGetInteger(pattern, object, 0, &value);
    return value;
}

bool IsTrueTypeOrOpenType(FcPattern* pattern) {
    const std::string format = Text(pattern, FC_FONTFORMAT);
    FcBool scalable = FcFalse;
    FcPatternGetBool(pattern, FC_SCALABLE, 0, &scalable);
    // fontconfig reports OpenType faces with PostScript outlines as "CFF", so the two names cover
    // TrueType and OpenType.
    return scalable == FcTrue && (format == "TrueType" || format == "CFF");
}

std::optional<FontFileFace> FaceOf(FcPattern* pattern) {
    if (!IsTrueTypeOrOpenType(pattern))
        return std::nullopt;
    FontFileFace face;
    face.family = Text(pattern, FC_FAMILY);
    face.style = Text(pattern, FC_STYLE);
    face.file = Text(pattern, FC_FILE);
    face.index = Integer(pattern, FC_INDEX, 0);
    // Weights from FC_WEIGHT_BOLD up count as bold. Any slant other than roman, oblique included,
    // counts as italic.
    face.bold = Integer(pattern, FC_WEIGHT, FC_WEIGHT_REGULAR) >= FC_WEIGHT_BOLD;
    face.italic = Integer(pattern, FC_SLANT, FC_SLANT_ROMAN) != FC_SLANT_ROMAN;
    // A face with no family or file cannot be named or opened, so it is dropped.
    if (face.family.empty() || face.file.empty())
        return std::nullopt;
    return face;
}

std::optional<FontFileFace> Match(std::string_view family, bool bold, bool italic, bool exactFamily) {
    Config config = LoadConfig();
    if (!config)
        return std::nullopt;
    Pattern pattern(FcPatternCreate());
    const std::string name(family);
    FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(name.c_str()));
    FcPatternAddInteger(pattern.get(), FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pattern.get(), FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    FcPatternAddBool(pattern.get(), FC_SCALABLE, FcTrue);
    // Configuration substitutions, then the defaults, fill in the pattern before matching, in the
    // order fontconfig requires.
    FcConfigSubstitute(config.get(), pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());
    FcResult result = FcResultNoMatch;
    // fontconfig returns its nearest face even for an unknown family, so a null result means it
    // found nothing at all.
    Pattern found(FcFontMatch(config.get(), pattern.get(), &result));
    if (!found)
        return std::nullopt;
    std::optional<FontFileFace> face = FaceOf(found.get());
    // With exactFamily, a request for "sans" accepts a match named "Sans" but rejects any other
    // family. A match FaceOf refuses gives nullopt in either mode.
    if (face && exactFamily && strcasecmp(face->family.c_str(), name.c_str()) != 0)
        return std::nullopt;
    return face;
}

} // namespace

std::vector<FontFileFace> ScalableFaces() {
    std::vector<FontFileFace> faces;
    Config config = LoadConfig();
    if (!config)
        return faces;
    Pattern pattern(FcPatternCreate());
    FcPatternAddBool(pattern.get(), FC_SCALABLE, FcTrue);
    // The object set names exactly the properties FaceOf reads, so the listed patterns carry
    // nothing more.
    std::unique_ptr<FcObjectSet, ObjectSetDeleter> objects(FcObjectSetBuild(
        FC_FAMILY, FC_STYLE, FC_FILE, FC_INDEX, FC_WEIGHT, FC_SLANT, FC_FONTFORMAT, FC_SCALABLE, nullptr));
    std::unique_ptr<FcFontSet, FontSetDeleter> set(FcFontList(config.get(), pattern.get(), objects.get()));
    if (!set)
        return faces;
    for (int i = 0; i < set->nfont; ++i)
        if (std::optional<FontFileFace> face = FaceOf(set->fonts[i]))
            faces.push_back(std::move(*face));
    // Sorting by family, style, file and index makes the order independent of fontconfig's
    // listing. Faces listed twice are kept.
    std::sort(faces.begin(), faces.end(), [](const FontFileFace& a, const FontFileFace& b) {
        return std::tie(a.family, a.style, a.file, a.index) < std::tie(b.family, b.style, b.file, b.index);
    });
    return faces;
}

std::optional<FontFileFace> MatchFace(std::string_view family, bool bold, bool italic) {
    return Match(family, bold, italic, true);
}

std::optional<FontFileFace> MatchFaceOrSubstitute(std::string_view family, bool bold, bool italic) {
    return Match(family, bold, italic, false);
}

} // namespace platform
