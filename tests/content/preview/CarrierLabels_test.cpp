// A corpus of shipping labels in the style of real carrier labels (tests/content/preview/carrier). Each
// file names, in its "#" comment lines, every barcode with the box it must lie in and the data a reader
// must get from it, and the warnings it may give; the label renders with no other warning.

#include "Decoders.h"
#include "RenderFixture.h"

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <sstream>

namespace {

namespace fs = std::filesystem;

// One "# barcode" line: the reader to use, the box as inclusive left, top, right and bottom dots,
// and the rest of the line as the payload.
struct Expected {
    std::string reader;
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    std::string payload;
};

struct LabelFile {
    std::string name;
    std::string bytes;
    std::vector<Expected> barcodes;
    std::vector<std::string> warnings;
};

// Reads every .zpl file in the corpus directory, keeping the raw bytes for rendering and parsing
// its comment lines. A line counts only when its first word is exactly "#"; kinds other than
// barcode and warning are ignored. Sorting by name gives a fixed order, since directory_iterator
// has none.
std::vector<LabelFile> Corpus() {
    std::vector<LabelFile> files;
    for (const auto& entry : fs::directory_iterator(MARLINQ_SOURCE_DIR "/tests/content/preview/carrier")) {
        if (entry.path().extension() != ".zpl") {
            continue;
        }
        LabelFile file;
        file.name = entry.path().filename().string();
        std::ifstream in(entry.path(), std::ios::binary);
        file.bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        std::istringstream lines(file.bytes);
        for (std::string line; std::getline(lines, line);) {
            std::istringstream words(line);
            std::string hash;
            std::string kind;
            words >> hash >> kind;
            if (hash != "#") {
                continue;
            }
            if (kind == "barcode") {
                Expected e;
                words >> e.reader >> e.left >> e.top >> e.right >> e.bottom;
                // Skips the blanks after bottom so the payload keeps its inner spaces but not the
                // leading one.
                words >> std::ws;
                std::getline(words, e.payload);
                file.barcodes.push_back(e);
            } else if (kind == "warning") {
                std::string text;
                std::getline(words >> std::ws, text);
                file.warnings.push_back(text);
            }
        }
        files.push_back(std::move(file));
    }
    std::sort(files.begin(), files.end(),
              [](const LabelFile& a, const LabelFile& b) { return a.name < b.name; });
    return files;
}

TEST(CarrierLabels, EveryBarcodeReadsBackInItsPlaceAndNothingElseIsWarnedAbout) {
    // All three readers are needed; if any one is missing the whole test is skipped rather than
    // run in part.
    for (const char* reader : {"zbarimg", "dmtxread", "ZXingReader"}) {
        if (!previewtest::ReaderInstalled(reader)) {
            GTEST_SKIP() << reader << " is not installed (scripts/setup.sh installs it)";
        }
    }
    const auto corpus = Corpus();
    // Guards against an empty or missing directory passing with nothing checked.
    ASSERT_GE(corpus.size(), 20u);
    std::size_t barcodes = 0;
    std::size_t decoded = 0;
    for (const LabelFile& file : corpus) {
        SCOPED_TRACE(file.name);
        const preview::RenderResult result = preview::RenderLabels(file.bytes);
        ASSERT_EQ(result.labels.size(), 1u) << preview::FormatWarnings(result);
        for (const auto& warning : result.warnings) {
            // Each warning must contain one of the file's expected texts, and the count check
            // below catches an expected warning that never came.
            const bool expected =
                std::any_of(file.warnings.begin(), file.warnings.end(),
                            [&](const std::string& w) { return warning.text.find(w) != std::string::npos; });
            EXPECT_TRUE(expected) << "position " << warning.position << ": " << warning.text;
        }
        EXPECT_EQ(result.warnings.size(), file.warnings.size()) << preview::FormatWarnings(result);
        const platform::MonoImage& label = result.labels[0].image;
        EXPECT_FALSE(file.barcodes.empty());
        for (const Expected& e : file.barcodes) {
            ++barcodes;
            const platform::MonoImage symbol = previewtest::Cropped(label, e.left, e.top, e.right, e.bottom);
            // The symbol lies wholly inside its box: nothing inked on the box's edge.
            const int w = e.right - e.left + 1;
            const int h = e.bottom - e.top + 1;
            // One-dot lines along the box's top, bottom, left and right edges; any ink on them
            // means the symbol reaches or crosses its box.
            const int onEdge = previewtest::CountDots(label, e.left, e.top, w, 1) +
                               previewtest::CountDots(label, e.left, e.bottom, w, 1) +
                               previewtest::CountDots(label, e.left, e.top, 1, h) +
                               previewtest::CountDots(label, e.right, e.top, 1, h);
            EXPECT_EQ(onEdge, 0) << e.payload << " runs over its box";
            // Only the cropped box goes to the reader, so a symbol elsewhere on the label cannot
            // satisfy this entry.
            const auto read = previewtest::ReadSymbol(symbol, e.reader);
            EXPECT_TRUE(read.has_value()) << e.reader << " found nothing for " << e.payload;
            if (read) {
                EXPECT_EQ(*read, e.payload) << e.reader;
                decoded += *read == e.payload ? 1 : 0;
            }
        }
    }
    std::cout << "carrier corpus: " << corpus.size() << " labels, " << decoded << " of " << barcodes
              << " barcodes read back as meant\n";
    // decoded counts only exact matches, so any missed or misread barcode fails here as well as
    // above.
    EXPECT_EQ(decoded, barcodes);
}

} // namespace
