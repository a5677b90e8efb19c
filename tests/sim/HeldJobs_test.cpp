// A printer that cannot print (paper out, head open, paused) keeps the labels it is sent and prints
// them once the condition clears; the control socket changes the running emulator.

#include "SimClient.h"
#include "platform/Image.h"
#include "sim/ControlSocket.h"
#include "sim/Printer.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using simtest::ControlClient;
using simtest::SimClient;

// One complete format with a single text field; it is the label that is held and later printed.
constexpr const char* kLabel = "^XA^FO20,20^A0N,30,30^FDHELD^FS^XZ";

// mkdtemp creates a fresh directory with a unique name in place of the Xs. On failure an empty
// path is returned, which SetUp rejects.
fs::path PrivateFolder() {
    char pattern[] = "/tmp/marlinq-held-XXXXXX";
    const char* made = ::mkdtemp(pattern);
    return made == nullptr ? fs::path() : fs::path(made);
}

class HeldJobsTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = PrivateFolder();
        ASSERT_FALSE(folder.empty());
    }
    // The control socket was built on *printer, so it is released before the printer stops. The
    // folder is removed last, taking the socket file and pictures with it.
    void TearDown() override {
        control.reset();
        if (printer) {
            printer->Stop();
        }
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    }

    // An empty field starts a ready printer. Otherwise that condition is set to 1 before any
    // client connects, and the control socket is opened only after it.
    void Start(const std::string& field) {
        sim::PrinterOptions options;
        options.state = sim::DefaultState(101);
        options.renderLabelsDir = (folder / "pictures").string();
        printer = std::make_unique<sim::Printer>(options);
        std::string error;
        ASSERT_TRUE(printer->Start(&error)) << error;
        if (!field.empty()) {
            ASSERT_TRUE(printer->SetField(field, "1", &error)) << error;
        }
        control = std::make_unique<sim::ControlSocket>(*printer);
        ASSERT_TRUE(control->Start(SocketPath().string(), error)) << error;
    }

    fs::path SocketPath() const { return folder / "control.sock"; }
    // The error_code form makes a missing pictures folder count as zero instead of throwing; only
    // .png files are counted.
    std::size_t Pictures() const {
        std::error_code ec;
        std::size_t count = 0;
        for (const auto& entry : fs::directory_iterator(folder / "pictures", ec)) {
            count += entry.path().extension() == ".png" ? 1 : 0;
        }
        return count;
    }
    // Polls every 20 ms for up to 10 seconds, then checks one last time so a condition met at the
    // limit still counts.
    bool WaitFor(const std::function<bool()>& condition) const {
        for (int waited = 0; waited < 10000; waited += 20) {
            if (condition()) {
                return true;
            }
            std::this_thread::sleep_for(20ms);
        }
        return condition();
    }

    fs::path folder;
    std::unique_ptr<sim::Printer> printer;
    std::unique_ptr<sim::ControlSocket> control;
};

// Each case starts a new printer and control socket. The end of the loop stops them and empties
// the pictures folder, so every case counts labels and pictures from zero.
TEST_F(HeldJobsTest, EachConditionHoldsTheLabelsUntilTheControlSocketClearsIt) {
    const struct {
        const char* field;
        const char* statusWord;
    } cases[] = {{"paper-out", "paper-out=1"}, {"head-open", "head-open=1"}, {"pause", "pause=1"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field);
        Start(c.field);
        SimClient client(printer->Port());
        ASSERT_TRUE(client.Connected());
        ASSERT_TRUE(client.Send(std::string(kLabel) + kLabel));
        ASSERT_TRUE(WaitFor([&] { return printer->HeldLabelCount() == 2; }));
        // The host still gets its status at once, and the buffer tells two formats wait.
        ASSERT_TRUE(client.Send("~HS"));
        // ",002," in the ~HS reply is the two held formats; it shows status is answered while
        // printing is held.
        EXPECT_NE(client.ReadUntil("\x03\r\n").find(",002,"), std::string::npos);
        EXPECT_EQ(printer->LabelCount(), 0);
        EXPECT_EQ(Pictures(), 0u);
        ControlClient controller(SocketPath());
        ASSERT_TRUE(controller.Connected());
        const std::string status = controller.Ask("status");
        // rfind(text, 0) == 0 tests that the answer starts with the text.
        EXPECT_EQ(status.rfind("ok ready=0 ", 0), 0u) << status;
        EXPECT_NE(status.find(c.statusWord), std::string::npos) << status;
        EXPECT_NE(status.find(" held=2 labels=0 "), std::string::npos) << status;

        // The counts are checked with no wait. Clearing the condition must print the held labels
        // before "ok" comes back.
        EXPECT_EQ(controller.Ask(std::string("set ") + c.field + "=0"), "ok");
        EXPECT_EQ(printer->HeldLabelCount(), 0u);
        EXPECT_EQ(printer->LabelCount(), 2);
        EXPECT_EQ(Pictures(), 2u);
        EXPECT_EQ(controller.Ask("status").rfind("ok ready=1 ", 0), 0u);
        // Once ready, a label prints at once again.
        ASSERT_TRUE(client.Send(kLabel));
        ASSERT_TRUE(WaitFor([&] { return printer->LabelCount() == 3; }));
        EXPECT_EQ(Pictures(), 3u);
        control.reset();
        printer->Stop();
        fs::remove_all(folder / "pictures");
    }
}

// ~PP pauses the printer itself with no condition set, and ~PS resumes it; the held label then
// prints.
TEST_F(HeldJobsTest, ThePrinterResumesByItsOwnCommandAndCancelAllDropsWhatWaits) {
    Start("");
    SimClient client(printer->Port());
    ASSERT_TRUE(client.Send(std::string("~PP") + kLabel));
    ASSERT_TRUE(WaitFor([&] { return printer->HeldLabelCount() == 1; }));
    ASSERT_TRUE(client.Send("~PS"));
    ASSERT_TRUE(WaitFor([&] { return printer->LabelCount() == 1; }));
    EXPECT_EQ(Pictures(), 1u);

    const std::size_t before = printer->Commands().size();
    ASSERT_TRUE(client.Send(std::string("~PP") + kLabel + kLabel));
    ASSERT_TRUE(WaitFor([&] { return printer->HeldLabelCount() == 2; }));
    ASSERT_TRUE(client.Send("~JA"));
    // Each label is six commands (^XA ^FO ^A0 ^FD ^FS ^XZ). So ~PP, two labels and ~JA make 1 + 12
    // + 1 = 14 more commands, and the later ~PS is the 15th.
    ASSERT_TRUE(printer->WaitForCommands(before + 14, 10s));
    EXPECT_EQ(printer->HeldLabelCount(), 0u);
    ASSERT_TRUE(client.Send("~PS"));
    ASSERT_TRUE(printer->WaitForCommands(before + 15, 10s));
    // Still one label after resuming, because ~JA dropped both held labels instead of printing
    // them.
    EXPECT_EQ(printer->LabelCount(), 1);
    EXPECT_EQ(Pictures(), 1u);
}

TEST_F(HeldJobsTest, TheControlSocketIsTheOwnersAndAnswersEveryRequest) {
    Start("");
    struct stat info {};
    ASSERT_EQ(::stat(SocketPath().c_str(), &info), 0);
    EXPECT_TRUE(S_ISSOCK(info.st_mode));
    // Mode 0600 limits the socket to its owner.
    EXPECT_EQ(info.st_mode & 0777, 0600u);

    ControlClient controller(SocketPath());
    ASSERT_TRUE(controller.Connected());
    const struct {
        const char* request;
        const char* answerStart;
    } cases[] = {
        {"help", "ok status"},
        {"set paper-out=1", "ok"},
        {"set nonsense=1", "error "},
        {"set paper-out", "error set wants FIELD=VALUE"},
        {"fault delay:10", "ok"},
        {"fault sideways", "error "},
        {"fault clear", "ok"},
        {"print everything", "error unknown request"},
        {"  status  ", "ok ready=0 paper-out=1"},
    };
    // Every request gets an answer, even a bad one. The padded "  status  " shows surrounding
    // spaces are ignored, and it also reports the paper-out set earlier in this list.
    for (const auto& c : cases) {
        EXPECT_EQ(controller.Ask(c.request).rfind(c.answerStart, 0), 0u) << c.request;
    }
    EXPECT_TRUE(printer->State().paperOut);
    EXPECT_FALSE(printer->Fault().Any());
    // A line with no end in sight is refused and the link closed; the printer goes on.
    ControlClient flood(SocketPath());
    // The flood uses its own connection. The controller's link still answers afterwards, so one
    // refused client does not stop the socket.
    EXPECT_EQ(flood.Ask(std::string(5000, 'x')).rfind("error line longer", 0), 0u);
    EXPECT_EQ(controller.Ask("set paper-out=0"), "ok");
}

TEST_F(HeldJobsTest, AnExistingFileIsNeverReplacedButAStaleSocketIs) {
    const fs::path path = folder / "taken";
    std::ofstream(path) << "keep me";
    sim::Printer idle;
    sim::ControlSocket socket(idle);
    std::string error;
    // A regular file at the path makes Start fail with "not a socket"; the next lines confirm its
    // contents are left untouched.
    EXPECT_FALSE(socket.Start(path.string(), error));
    EXPECT_NE(error.find("not a socket"), std::string::npos) << error;
    std::ifstream in(path);
    std::string kept;
    std::getline(in, kept);
    EXPECT_EQ(kept, "keep me");

    // Another live control socket stays; a dead one is replaced.
    const fs::path live = folder / "live.sock";
    sim::ControlSocket first(idle);
    ASSERT_TRUE(first.Start(live.string(), error)) << error;
    sim::ControlSocket second(idle);
    EXPECT_FALSE(second.Start(live.string(), error));
    EXPECT_NE(error.find("in use"), std::string::npos) << error;

    const fs::path stale = folder / "stale.sock";
    // Binding and then closing without unlinking leaves a socket file that nobody listens on,
    // which is the stale case.
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::snprintf(address.sun_path, sizeof address.sun_path, "%s", stale.c_str());
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ::close(fd);
    sim::ControlSocket third(idle);
    EXPECT_TRUE(third.Start(stale.string(), error)) << error;
}

TEST_F(HeldJobsTest, ALabelWithAQuantityOfZeroOrOnlyASerialNumberStillPrintsOnce) {
    Start("");
    SimClient client(printer->Port());
    // ^PQ0 and a ^SN field must still give exactly one picture and no warnings.
    ASSERT_TRUE(client.Send("^XA^FO20,20^A0N,30,30^SN0001,1,Y^FS^PQ0^XZ"));
    ASSERT_TRUE(WaitFor([&] { return printer->LabelCount() == 1; }));
    EXPECT_EQ(Pictures(), 1u);
    EXPECT_TRUE(printer->Labels().front().warnings.empty());
}

TEST_F(HeldJobsTest, PrintingUpsideDownAndFontLettersSetInAnEarlierFormatHoldForTheNextLabels) {
    std::ifstream in("/usr/share/fonts/truetype/dejavu/DejaVuSans-ExtraLight.ttf", std::ios::binary);
    if (!in) {
        GTEST_SKIP() << "fonts-dejavu-core is not installed (scripts/setup.sh installs it)";
    }
    // The font is sent hex-encoded through ~DU, two digits per byte, with its byte size as the
    // length.
    const std::string font((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::string hex;
    for (const char c : font) {
        static const char* const kDigits = "0123456789ABCDEF";
        hex += kDigits[static_cast<unsigned char>(c) >> 4];
        hex += kDigits[static_cast<unsigned char>(c) & 15];
    }
    Start("");
    SimClient client(printer->Port());
    ASSERT_TRUE(client.Send("~DUR:LIGHT.TTF," + std::to_string(font.size()) + "," + hex + "\r\n"));
    // This format only sets width 400, length 300, upside-down printing and font letter Z; the
    // next format relies on these settings carrying over.
    ASSERT_TRUE(client.Send("^XA^PW400^LL300^POI^CWZ,R:LIGHT.TTF^XZ"));
    ASSERT_TRUE(client.Send("^XA^FO20,20^GB100,50,50^FS^FO20,100^AZN,40,40^FDLight^FS^XZ"));
    ASSERT_TRUE(WaitFor([&] { return printer->LabelCount() == 1; }));
    const auto labels = printer->Labels();
    EXPECT_TRUE(labels.back().warnings.empty()) << labels.back().warnings.front();
    std::ifstream png(folder / "pictures" / "label-0001.png", std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(png)), std::istreambuf_iterator<char>());
    const auto image =
        platform::DecodePng(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
    ASSERT_TRUE(image.has_value());
    ASSERT_EQ(image->width, 400);
    // Reads the red channel of the RGB pixel at (y * width + x) * 3; below 128 counts as dark.
    const auto dark = [&](int x, int y) {
        return image->rgb[(static_cast<std::size_t>(y) * image->width + x) * 3] < 128;
    };
    // The box drawn at the top left comes out at the bottom right.
    EXPECT_FALSE(dark(40, 40));
    // The filled box spans x 20..120 and y 20..70. Turned half a circle on 400 by 300, it spans x
    // 280..380 and y 230..280, so (360, 260) is inside it.
    EXPECT_TRUE(dark(400 - 40, 300 - 40));
}

} // namespace
