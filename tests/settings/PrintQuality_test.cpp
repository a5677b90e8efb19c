/*
 * Checks the print-quality samples. SampleGrid spreads labels over the printer's speed list,
 * stepping the darkness by count position, and LabelIdentifier names each label with two letters.
 * The text builders produce the commands for one sample label and for a chosen darkness and speed.
 * The fixture tests drive PrintQuality against a scripted connection: PrintSamples reads the
 * current darkness and speed, prints every label and then restores those values. SetToPrinter
 * sends, or also saves, the settings of the chosen label or of manual values.
 */
#include "SettingsFixture.h"
#include "settings/PrintQuality.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <unistd.h>

namespace marlinq::test {
namespace {

using PrintQualityTest = SettingsFixture;

const std::vector<std::string> kSixSpeeds = {"2.0", "3.0", "4.0", "5.0", "6.0", "7.0"};

TEST(PrintQualityGrid, TwentyFourLabelsOverSixSpeeds) {
    const auto grid = SampleGrid(2, kSixSpeeds);
    ASSERT_EQ(grid.size(), 24u);
    for (std::size_t a = 0; a < kSixSpeeds.size(); ++a)
        for (std::size_t i = 0; i < 4; ++i) {
            // Labels run speed by speed. Label i of speed a therefore sits at index a*4+i and has
            // darkness 7 + 4*i, the start and step of position 2.
            const SampleLabel& l = grid[a * 4 + i];
            EXPECT_EQ(l.speed, kSixSpeeds[a]);
            EXPECT_EQ(l.darkness, 7 + 4 * static_cast<int>(i));
        }
    // Identifier 5 is the second label of the second speed: index 1*4+1, with darkness 7+4 = 11.
    const SampleLabel* af = LabelWithIdentifier(grid, 5);
    ASSERT_TRUE(af);
    EXPECT_EQ(LabelIdentifier(5), "AF");
    EXPECT_EQ(af->speed, "3.0");
    EXPECT_EQ(af->darkness, 11);
}

TEST(PrintQualityGrid, TwelveLabelsOverFiveSpeedsSkipTwoIdentifiers) {
    const std::vector<std::string> speeds = {"2.0", "3.0", "4.0", "5.0", "6.0"};
    const auto grid = SampleGrid(0, speeds);
    // Five speeds get two labels each, ten in all. Their darkness is 8 or 8+9 = 17, the start and
    // step of position 0.
    ASSERT_EQ(grid.size(), 10u);
    std::vector<std::string> printed;
    for (const SampleLabel& l : grid) {
        printed.push_back(LabelIdentifier(l.identifier));
        EXPECT_TRUE(l.darkness == 8 || l.darkness == 17);
    }
    EXPECT_EQ(printed,
              (std::vector<std::string>{"AA", "AB", "AC", "AD", "AE", "AF", "AH", "AI", "AJ", "AK"}));
    EXPECT_FALSE(LabelWithIdentifier(grid, 6));  // "AG"
    EXPECT_FALSE(LabelWithIdentifier(grid, 11)); // "AL"
}

TEST(PrintQualityGrid, IdentifiersAndSteps) {
    // Identifiers are two letters counting in base 26 from AA. For example, 35 is 1*26 + 9, giving
    // B then J. A negative number gives an empty text.
    const std::pair<int, const char*> ids[] = {{0, "AA"}, {25, "AZ"}, {26, "BA"}, {35, "BJ"}, {-1, ""}};
    for (const auto& [j, text] : ids)
        EXPECT_EQ(LabelIdentifier(j), text);
    const int expected[][2] = {{8, 9}, {9, 5}, {7, 4}, {8, 3}, {7, 2}};
    for (int p = 0; p < 5; ++p)
        EXPECT_EQ((std::array{DarknessStepsFor(p).start, DarknessStepsFor(p).step}),
                  (std::array{expected[p][0], expected[p][1]}));
    EXPECT_TRUE(SampleGrid(0, {}).empty());
    // More speeds than labels: none per speed, so nothing is printed rather than a wrong grid.
    EXPECT_TRUE(SampleGrid(0, std::vector<std::string>(13, "2.0")).empty());
}

TEST(PrintQualityGrid, SampleLabelHasItsFourteenLines) {
    // The label's darkness leads the text as ~SD11, and speed "3.0" is sent as ^PR3. The
    // identifier, darkness and speed are also printed as fields on the label.
    const std::string text = SampleLabelText({5, "3.0", 11});
    EXPECT_EQ(text, "~SD11\r\n^XA\r\n^LH0,0\r\n^PR3\r\n^FO36,36^BY3^BCN,120,Y,N,N^FDABCDEFG^FS\r\n"
                    "^FO500,36,^BY3^BCR,120,Y,N,N^FDABCDEFGHI^FS\r\n^FO36,240^A0N,60,60^FDIdentifier:^FS\r\n"
                    "^FO330,240^A0N,90,90^FDAF^FS\r\n^FO36,345^A0N,60,60^FDDarkness:^FS\r\n"
                    "^FO330,345^A0N,90,90^FD11^FS\r\n^FO36,450^A0N,60,60^FDSpeed:^FS\r\n"
                    "^FO330,450^A0N,90,90^FD3.0^FS\r\n^PQ1,0,1,Y\r\n^XZ\r\n");
    // Manual mode: no identifier text.
    EXPECT_NE(SampleLabelText({-1, "4.0", 3}).find("^FO330,240^A0N,90,90^FD^FS\r\n"), std::string::npos);
    // The batch names the speed twice in ^PR and ends with a separate ^XA^JUS^XZ block.
    EXPECT_EQ(QualityBatchText("3.0", 11), "~SD11\r\n^XA\r\n^PR3,3\r\n^XZ\r\n^XA^JUS^XZ\r\n");
    // The printer reads exactly two digits: darkness below 10 keeps its leading zero.
    EXPECT_EQ(QualityBatchText("2.0", 8), "~SD08\r\n^XA\r\n^PR2,2\r\n^XZ\r\n^XA^JUS^XZ\r\n");
    EXPECT_EQ(QualityBatchText("2.0", 0).substr(0, 7), "~SD00\r\n");
    EXPECT_EQ(SampleLabelText({0, "2.0", 5}).substr(0, 7), "~SD05\r\n");
    // The saved file starts with bytes FF FE and stores each character as two little-endian bytes,
    // so "~S" takes six bytes.
    EXPECT_EQ(Utf16FileBytes("~S"), std::string("\xFF\xFE~\0S\0", 6));
}

TEST_F(PrintQualityTest, AutomaticModePrintsEveryLabelOnItsOwn) {
    currentPrinter->speedList = u"2.0,3.0,4.0,5.0,6.0,7.0";
    PrintQuality q;
    q.countPosition = 2;
    // The printer's own darkness and speed are read first and put back after the last sample.
    ExpectText(6, "17");
    ExpectText(5, "4");
    for (const SampleLabel& l : SampleGrid(2, kSixSpeeds))
        fake.ExpectWrite(SampleLabelText(l));
    // The restore lacks the trailing ^JUS block that SetToPrinter adds.
    fake.ExpectWrite("~SD17\r\n^XA\r\n^PR4,4\r\n^XZ\r\n");
    EXPECT_TRUE(q.PrintSamples());
    EXPECT_TRUE(fake.ScriptDone());
    // 27 writes: the two queries, the 24 labels and the restore.
    EXPECT_EQ(fake.Writes().size(), 27u);
    EXPECT_EQ(q.restoredDarkness, 17);
    EXPECT_EQ(q.restoredSpeed, 4);

    q.identifier = 5;
    fake.ExpectWrite("~SD11\r\n^XA\r\n^PR3,3\r\n^XZ\r\n^XA^JUS^XZ\r\n");
    EXPECT_EQ(q.SetToPrinter(), PageOutcome::Done);
    q.identifier = 30; // beyond the 24 labels
    EXPECT_EQ(q.SetToPrinter(), PageOutcome::Refused);
    EXPECT_TRUE(fake.ScriptDone());
}

// Five speeds share twelve labels two by two: the choice offers only the ten identifiers printed.
TEST_F(PrintQualityTest, ChoiceOffersOnlyPrintedIdentifiers) {
    currentPrinter->speedList = u"2.0,3.0,4.0,5.0,6.0";
    PrintQuality q;
    q.countPosition = 0;
    // Identifiers lists only the names of printed labels. Chosen finds a label for every entry of
    // PrintedIdentifiers.
    const auto ids = q.Identifiers();
    EXPECT_EQ(ids.size(), 10u);
    EXPECT_EQ(std::count(ids.begin(), ids.end(), "AG"), 0);
    EXPECT_EQ(std::count(ids.begin(), ids.end(), "AL"), 0);
    for (int id : q.PrintedIdentifiers()) {
        q.identifier = id;
        SampleLabel label;
        EXPECT_TRUE(q.Chosen(label)) << LabelIdentifier(id);
    }
}

// A printer that does not tell its darkness gets no samples: they could not be undone.
TEST_F(PrintQualityTest, UnreadValuesPrintNothing) {
    PrintQuality q;
    // An empty darkness reply stops PrintSamples after that single query, so neither samples nor a
    // restore are written.
    ExpectText(6, "");
    EXPECT_FALSE(q.PrintSamples());
    EXPECT_TRUE(fake.ScriptDone());
    EXPECT_EQ(fake.Writes().size(), 1u);
}

TEST_F(PrintQualityTest, SavedFileIsUtf16AndACancelSendsNothing) {
    PrintQuality q;
    q.manual = true;
    // speed is an index into the printer's speed list, not a speed value.
    q.speed = 3; // "4.0"
    q.darkness = 20;
    q.saveToFile = true;
    // An empty file answer counts as a cancel: SetToPrinter refuses, shows message 214 and writes
    // nothing to the printer.
    prompts.fileAnswers.push_back(""); // cancelled
    EXPECT_EQ(q.SetToPrinter(), PageOutcome::Refused);
    EXPECT_EQ(prompts.MessageNumbers(), std::vector<int>{214});
    EXPECT_TRUE(fake.Writes().empty());

    // The process id keeps the temporary file name apart between test runs that happen at the same
    // time.
    const auto path =
        std::filesystem::temp_directory_path() / ("quality_" + std::to_string(::getpid()) + ".zpl");
    prompts.fileAnswers.push_back(path.string());
    const std::string batch = "~SD20\r\n^XA\r\n^PR4,4\r\n^XZ\r\n^XA^JUS^XZ\r\n";
    fake.ExpectWrite(batch);
    // With a path chosen, the batch goes to the printer and the same text is saved as UTF-16: two
    // bytes per character plus the two-byte mark.
    EXPECT_EQ(q.SetToPrinter(), PageOutcome::Done);
    std::ifstream in(path, std::ios::binary);
    const std::string saved((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(saved, Utf16FileBytes(batch));
    EXPECT_EQ(saved.size(), 2 + 2 * batch.size());
    std::filesystem::remove(path);
}

} // namespace
} // namespace marlinq::test
