/*
 * Reads and writes the QX Advanced page. Read runs ReadValues under a wait cursor and a
 * TrafficWatch. ReadValues maps the printer's one-letter replies for media handling and feed
 * action onto choice indexes. When the watch reports a failure, Read resets both to tear-off and
 * no feed. BatchText turns the ticked items into ^MM, ^MF and ^PM commands, and Write sends that
 * batch inside a LabelModeScope and then requires ConfirmPrinterAnswers.
 */
#include "settings/QxAdvancedPage.h"

#include "app/PrinterModel.h"
#include "app/Prompts.h"
#include "app/TrafficWatch.h"
#include "platform/Clock.h"
#include "settings/QxSettingCommands.h"
#include "settings/QxSettingExchange.h"
#include "settings/SettingBatch.h"

namespace marlinq {

// This is fixed at construction; without a current printer it is false, so a later "P" reply reads
// as tear-off.
QxAdvancedPage::QxAdvancedPage() : peelOffOffered(currentPrinter && currentPrinter->hasPeelOff == 1) {}

bool QxAdvancedPage::Read() {
    WaitCursorScope wait;
    TrafficWatch watch;
    ReadValues();
    if (watch.Ok())
        return true;
    mediaHandling = kTearOff;
    mediaFeed = kNoFeed;
    return false;
}

void QxAdvancedPage::ReadValues() {
    LabelModeScope wrap;
    const std::string handling = QxTextQuery(kTextMediaHandling);
    if (handling == "C")
        mediaHandling = kCutter;
    else if (handling == "P" && peelOffOffered)
        mediaHandling = kPeelOff;
    else
        mediaHandling = kTearOff;

    const std::string feed = QxTextQuery(kTextFeedAction);
    platform::SleepMs(50);
    // An unknown feed reply keeps the previous mediaFeed, while an unknown handling reply falls
    // back to tear-off.
    if (feed == "F")
        mediaFeed = kFeedNext;
    else if (feed == "C")
        mediaFeed = kCalibrate;
    else if (feed == "L")
        mediaFeed = kSetLength;
    else if (feed == "N")
        mediaFeed = kNoFeed;
    // Both boxes are ticked even when a query failed; Read then resets only the two choices.
    apply[MediaHandling] = true;
    apply[MediaFeed] = true;
}

std::string QxAdvancedPage::BatchText() const {
    SettingBatch batch;
    if (apply[MediaHandling]) {
        static const char* const kHandling[] = {"^MMT,N", "^MMC,N", "^MMP,N"};
        // Indexes 0 to 2 are kTearOff, kCutter and kPeelOff; any other value sends "^MMA,N".
        batch.Add(mediaHandling >= 0 && mediaHandling <= 2 ? kHandling[mediaHandling] : "^MMA,N");
    }
    if (apply[MediaFeed]) {
        static const char* const kFeed[] = {"^MFF,F", "^MFC,C", "^MFL,L"};
        batch.Add(mediaFeed >= 0 && mediaFeed <= 2 ? kFeed[mediaFeed] : "^MFN,N");
    }
    if (apply[Mirror])
        batch.Add(mirror ? "^PMY" : "^PMN");
    return batch.Text();
}

bool QxAdvancedPage::Write() {
    TrafficWatch watch;
    LabelModeScope wrap;
    SettingBatch::SendText(BatchText());
    // Asked inside the wrap, where a printer in its receipt emulation answers it.
    return watch.Ok() && ConfirmPrinterAnswers();
}

} // namespace marlinq
