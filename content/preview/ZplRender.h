#pragma once

// The "^XA".."^XZ" command family for the label preview.

#include "content/preview/PreviewBarcode.h"
#include "content/preview/RenderContext.h"

#include <map>
#include <string>
#include <string_view>

namespace preview::detail {

class ZplInterpreter {
public:
    explicit ZplInterpreter(RenderContext& context) : m_ctx(context) {}

    // Runs the command that starts at `pos` (a '^' or '~'); returns where the next one may start.
    std::size_t Command(std::string_view input, std::size_t pos);
    // The input ended: a format still open is drawn as if closed, with a warning.
    void Finish(std::size_t position);

private:
    struct Font {
        char name = '0';
        int height = 0; // 0: the font's own
        int width = 0;
        std::string stored; // "^A@" face path
        int face = 0;       // a downloaded TrueType face (FontKit::AddFace), 0 for the stand-ins
    };
    struct Field {
        int x = 0;
        int y = 0;
        bool set = false;
        Anchor anchor = Anchor::TopLeft;
        int quarters = -1; // -1: the default orientation
        bool reverse = false;
        bool hex = false;
        char hexChar = '_';
        int blockWidth = 0; // "^FB"
        int blockLines = 1;
        int blockSpacing = 0;
        char blockJustify = 'L';
        bool hasBlock = false;
        std::optional<Font> font;
        std::optional<BarcodeSpec> barcode;
        bool barcodeText = false;
        bool barcodeTextAbove = false;
        int fieldNumber = -1;
        std::string data;
        bool hasData = false;
        bool drew = false;          // a shape or graphic of this field is on the label already
        bool graphicSymbol = false; // "^GS": the data letters stand for registered, copyright, ...
    };

    std::size_t RunFormatText(std::string_view text, std::size_t position, int depth);
    std::size_t Execute(std::string_view input, std::size_t pos, int depth);
    void Apply(const std::string& name, std::string_view params, std::size_t position, int depth);
    std::size_t GraphicField(std::string_view input, std::size_t paramsStart, std::size_t position);
    std::size_t DownloadGraphic(std::string_view input, std::size_t paramsStart, std::size_t position,
                                bool dy);
    void Barcode(const std::string& name, std::string_view params, std::size_t position);
    void Shape(const std::string& name, std::string_view params, std::size_t position);
    void Recall(std::string_view params, std::size_t position, bool image);
    void DownloadFont(std::string_view params, std::size_t position);
    void EndField(std::size_t position);
    void DrawText(const Field& field, std::size_t position);
    void DrawBarcode(const Field& field, std::size_t position);
    void Start();
    void End(std::size_t position);
    int Quarters(const Field& field) const;
    int X() const { return m_homeX + m_field.x; }
    int Y() const { return m_homeY + m_field.y; }
    Ink FieldInk() const { return m_field.reverse || m_reverseAll ? Ink::Xor : Ink::Black; }
    TextStyle StyleFor(const Font& font) const;
    // The downloaded TrueType face stored at `path` (in this input or the printer's memory), 0 when none.
    int LoadFace(const std::string& path);
    // A font letter that "^CW" gave a stored face gets that face.
    void ResolveAlias(Font& font);

    RenderContext& m_ctx;
    bool m_inFormat = false;
    bool m_draws = false;
    int m_copies = 1;
    int m_homeX = 0;
    int m_homeY = 0;
    bool m_reverseAll = false;
    bool m_utf8 = false;
    int m_defaultQuarters = 0;
    bool m_inverted = false; // "^POI": the whole label is printed upside down
    // Where the next "^FT" without coordinates goes: after the last text field, on its baseline.
    int m_nextX = 0;
    int m_nextY = 0;
    Font m_defaultFont;
    bool m_defaultFontSet = false; // "^CF" given: interpretation lines use it too
    int m_moduleWidth = 2;
    double m_ratio = 3.0;
    int m_barHeight = 10;
    Field m_field;
    // Stored formats ("^DF") and the one being stored; the field values a recalled one gets ("^FN").
    std::map<std::string, std::string> m_formats;
    std::string m_storing;
    std::size_t m_storeStart = 0;
    std::string m_recall;
    std::size_t m_recallPosition = 0;
    std::map<int, std::string> m_fieldValues;
    std::map<char, std::string> m_fontAliases; // "^CW": font letter -> stored font path
    int m_depth = 0;
};

} // namespace preview::detail
