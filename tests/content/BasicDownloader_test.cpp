/*
 * Drives program upload, listing, deletion and start against the fixture's scripted connection,
 * checking each write the printer receives, the pauses recorded on the virtual clock, progress
 * callbacks and prompt message numbers. Upload places the bytes in the temporary folder and
 * records every progress pair in call order. ExpectListing scripts the two listing queries, E:
 * before A:, each with its reply. Tests that loop over cases install a local ScriptedConnection
 * through ScopedConnection so every case starts with an empty script.
 */
#include "ContentFixture.h"
#include "content/BasicDownloader.h"

#include <thread>

namespace marlinq::test {
namespace {

using Progress = std::vector<std::pair<int, int>>;

class BasicDownloaderTest : public ContentFixture {
protected:
    // Always uploads under the name PROG.BAS; storage defaults to E:.
    SendResult Upload(const std::string& bytes, const char* storage = "E:") {
        const std::string path = folder.Write("prog.bas", bytes);
        return UploadProgram(path, storage, "PROG.BAS",
                             [this](int p, int s) { progress.emplace_back(p, s); });
    }
    void ExpectListing(std::string_view e, std::string_view a) {
        fake.ExpectWrite("XN'E:'\r\n").Reply(e);
        fake.ExpectWrite("XN'A:'\r\n").Reply(a);
    }
    Progress progress;
};

TEST_F(BasicDownloaderTest, UploadPiecesFollowTheInterface) {
    const struct {
        const char* what;
        int kind;
        std::size_t length;
        std::vector<std::size_t> writes; // data writes between begin and end
        Progress progress;
    } cases[] = {
        {"empty file", kInterfaceSerial, 0, {}, {{0, 1}, {1, 1}}},
        {"two full pieces", kInterfaceSerial, 8192, {4096, 4096}, {{0, 2}, {1, 2}, {2, 2}, {2, 2}}},
        {"a piece and the rest", kInterfaceUsb, 5000, {4096, 904}, {{0, 1}, {1, 1}, {1, 1}}},
        {"one write on Ethernet", kInterfaceEthernet, 5000, {5000}, {{0, 1}, {1, 1}}},
        {"one write of 8192 on Ethernet", kInterfaceEthernet, 8192, {8192}, {{0, 2}, {2, 2}}},
    };
    // Serial and USB send the body in 4096-byte pieces, while Ethernet sends it in one write.
    // Progress opens with (0, steps) and ends with (steps, steps). A 904-byte remainder still
    // counts as only one step, so its entry repeats (1, 1).
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ScriptedConnection local;
        ScopedConnection scope(local);
        // The interface kind is set before the upload because it chooses the piece size.
        CCommonPort::Instance().interfaceKind = c.kind;
        progress.clear();
        std::string body(c.length, '\0');
        // Repeating digits make a piece cut at the wrong offset differ from the expected
        // substring.
        for (std::size_t i = 0; i < body.size(); ++i)
            body[i] = static_cast<char>('0' + i % 10);
        local.ExpectWrite("XS'E:PROG.BAS'\r\n");
        std::size_t at = 0;
        for (std::size_t n : c.writes) {
            local.ExpectWrite(body.substr(at, n));
            at += n;
        }
        // The end command starts with CRLF, which closes the program's last line before XE.
        local.ExpectWrite("\r\nXE\r\n");
        EXPECT_EQ(Upload(body), SendResult::Done);
        EXPECT_TRUE(local.ScriptDone());
        EXPECT_EQ(progress, c.progress);
    }
}

TEST_F(BasicDownloaderTest, TheSecondStorageWaitsFiveSecondsLonger) {
    for (const char* storage : {"E:", "A:"}) {
        fake.ExpectWrite(std::string("XS'") + storage + "PROG.BAS'\r\n");
        fake.ExpectWrite("10 END\r\n");
        fake.ExpectWrite("\r\nXE\r\n");
        // Pauses are cleared each round so the check sees only this upload's waits: 5000 ms for
        // A:, none for E:.
        clock.ClearPauses();
        EXPECT_EQ(Upload("10 END\r\n", storage), SendResult::Done);
        EXPECT_EQ(clock.Pauses(), std::string(storage) == "A:" ? std::vector<int>{5000} : std::vector<int>{})
            << storage;
    }
}

TEST_F(BasicDownloaderTest, AMobilePrinterInReceiptModeIsSwitchedAroundTheUpload) {
    // A family-201 printer with receipt emulation on is scripted to take ExpectSwitch(0) before
    // the begin command and ExpectSwitch(1) after the end command.
    UsePrinter(201, u"KR-M420").posEmulation = 1;
    ExpectSwitch(0);
    fake.ExpectWrite("XS'E:PROG.BAS'\r\n");
    fake.ExpectWrite("1");
    fake.ExpectWrite("\r\nXE\r\n");
    ExpectSwitch(1);
    EXPECT_EQ(Upload("1"), SendResult::Done);
}

TEST_F(BasicDownloaderTest, TheConnectionLockIsHeldWhileTheProgramGoesOut) {
    // Another thread that wants the lock gets it only once the end command has gone.
    fake.ExpectWrite("XS'E:PROG.BAS'\r\n");
    fake.ExpectWrite("1");
    fake.ExpectWrite("\r\nXE\r\n");
    std::unique_lock held(connectionLock());
    std::thread upload([&] { EXPECT_EQ(Upload("1"), SendResult::Done); });
    // Spins until the upload thread's first write shows up, so the count below is taken while the
    // lock is still held.
    while (fake.Writes().empty())
        std::this_thread::yield();
    EXPECT_EQ(fake.Writes().size(), 1u); // the begin command goes before the lock is taken
    held.unlock();
    upload.join();
    // Once the lock is released, the data and the end command follow.
    EXPECT_EQ(fake.Writes().size(), 3u);
}

TEST_F(BasicDownloaderTest, AFileThatVanishedSendsNothing) {
    // A missing file is found before anything is sent, so not even the begin command goes out.
    EXPECT_EQ(UploadProgram(folder.Path("gone.bas"), "E:", "GONE.BAS", {}), SendResult::CannotOpen);
    EXPECT_TRUE(fake.Writes().empty());
}

TEST_F(BasicDownloaderTest, ALinkLostInTheMiddleFailsTheUpload) {
    CCommonPort::Instance().interfaceKind = kInterfaceSerial;
    fake.ExpectWrite("XS'E:PROG.BAS'\r\n");
    fake.ExpectWrite(std::string(4096, 'x')).ThenDisconnect();
    // After the first 4096-byte piece the link drops. No further piece and no end command is sent,
    // and prompt 111 is shown.
    EXPECT_EQ(Upload(std::string(9000, 'x')), SendResult::LinkFailed);
    EXPECT_EQ(fake.Writes().size(), 2u);
    EXPECT_EQ(prompts.MessageNumbers(), std::vector<int>{111});
}

TEST_F(BasicDownloaderTest, ListingShowsTheChosenStorageWithoutEmptyNames) {
    BasicDownloader basic;
    ExpectListing("A.BAS,,B.BAS\r\n", "C.BAS\r\n");
    // RefreshListing reads both storages, but Rows shows only the chosen one: storage 0 is E:, 1
    // is A:. SelectRow copies the row's name into all three name fields.
    ASSERT_TRUE(basic.RefreshListing());
    using Rows = std::vector<std::pair<std::string, std::string>>;
    EXPECT_EQ(basic.Rows(), (Rows{{"E:", "A.BAS"}, {"E:", "B.BAS"}}));
    basic.storage = 1;
    EXPECT_EQ(basic.Rows(), (Rows{{"A:", "C.BAS"}}));
    basic.SelectRow(0);
    EXPECT_EQ(basic.deleteName, "C.BAS");
    EXPECT_EQ(basic.runName, "C.BAS");
    EXPECT_EQ(basic.basName, "C.BAS");
}

TEST_F(BasicDownloaderTest, ListingWaitsLongerOnTheParallelPort) {
    CCommonPort::Instance().interfaceKind = kInterfaceParallel;
    BasicDownloader basic;
    ExpectListing("\r\n", "\r\n");
    ASSERT_TRUE(basic.RefreshListing());
    // The write pause, then the pauses after each storage.
    EXPECT_EQ(clock.Pauses(), (std::vector<int>{200, 50, 2000, 200, 50, 2000}));
    EXPECT_TRUE(basic.Rows().empty());
}

TEST_F(BasicDownloaderTest, AnUnansweredListingShowsNothing) {
    BasicDownloader basic;
    // An old listing is preset to show that a query left unanswered clears it. The A: query is
    // never scripted because the refresh stops at E:.
    basic.storageListings = {"OLD.BAS", ""};
    fake.ExpectWrite("XN'E:'\r\n");
    EXPECT_FALSE(basic.RefreshListing());
    EXPECT_TRUE(basic.LinkFailed());
    EXPECT_TRUE(basic.Rows().empty());
}

TEST_F(BasicDownloaderTest, DeleteAllSendsOnePatternOnEAndBothSpellingsOnA) {
    BasicDownloader basic;
    fake.ExpectWrite("XD'E:*.BAS'\r\n");
    ExpectListing("\r\n", "X.BAS\r\n");
    // DeleteAllConfirmed skips the question and refreshes the listing afterwards, which is why
    // both queries follow each delete.
    EXPECT_TRUE(basic.DeleteAllConfirmed());
    basic.storage = 1;
    fake.ExpectWrite("XD'A:*.BAS'\r\n");
    fake.ExpectWrite("XD'A:*.bas'\r\n");
    ExpectListing("\r\n", "\r\n");
    EXPECT_TRUE(basic.DeleteAllConfirmed());
    EXPECT_TRUE(fake.ScriptDone());
}

TEST_F(BasicDownloaderTest, DeleteAllAnsweredNoSendsNothing) {
    BasicDownloader basic;
    prompts.yesNoAnswers = {false};
    // DeleteAll asks first with prompt 347; a No answer sends nothing and returns false.
    EXPECT_FALSE(basic.DeleteAll());
    EXPECT_TRUE(fake.Writes().empty());
    EXPECT_EQ(prompts.MessageNumbers(), std::vector<int>{347});
}

TEST_F(BasicDownloaderTest, DeleteOneSendsTheNameAsTypedThenRefreshes) {
    BasicDownloader basic;
    basic.deleteName = "mixed.bas";
    fake.ExpectWrite("XD'E:mixed.bas'\r\n");
    ExpectListing("\r\n", "\r\n");
    EXPECT_TRUE(basic.DeleteOne());
    // The delete keeps the name's lower case. The first recorded pause, 500 ms, comes before the
    // refresh.
    EXPECT_EQ(clock.Pauses().front(), 500);
}

TEST_F(BasicDownloaderTest, StartAlwaysStopsFirst) {
    BasicDownloader basic;
    basic.runName = "RUN.BAS";
    basic.storage = 1;
    // Start sends the stop command XQ first, waits 1000 ms, then sends the run command.
    fake.ExpectWrite("XQ\r\n");
    fake.ExpectWrite("ZB'A:RUN.BAS'\r\n");
    EXPECT_TRUE(basic.Start());
    EXPECT_EQ(clock.Pauses(), std::vector<int>{1000});
}

TEST_F(BasicDownloaderTest, NamesThatCannotBeSentAreRefusedBeforeAnythingGoes) {
    const struct {
        const char* name;
        int message;
    } cases[] = {{"", 288}, {"A'B", 357}, {"*.BAS", 357}};
    for (const auto& c : cases) {
        BasicDownloader basic;
        basic.deleteName = c.name;
        EXPECT_FALSE(basic.DeleteOne()) << c.name;
        EXPECT_FALSE(basic.LinkFailed());
        EXPECT_EQ(prompts.MessageNumbers().back(), c.message) << c.name;
    }
    EXPECT_TRUE(fake.Writes().empty());
    // Start stops the running program before it looks at the name.
    BasicDownloader basic;
    fake.ExpectWrite("XQ\r\n");
    EXPECT_FALSE(basic.Start());
    EXPECT_EQ(prompts.MessageNumbers().back(), 288);
}

TEST_F(BasicDownloaderTest, AChosenFileNamesTheProgram) {
    ChosenFile file;
    // InspectProgramFile upper-cases the file's name and reports its size in bytes; a missing path
    // or a folder returns false.
    EXPECT_TRUE(InspectProgramFile(folder.Write("hello.bas", "12345"), file));
    EXPECT_EQ(file.name, "HELLO.BAS");
    EXPECT_EQ(file.size, 5u);
    EXPECT_FALSE(InspectProgramFile(folder.Path("none.bas"), file));
    EXPECT_FALSE(InspectProgramFile(folder.Root(), file)); // a folder is no program
}

} // namespace
} // namespace marlinq::test
