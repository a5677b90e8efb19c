// What the converter window sends: the download and the PRN file, the printer's font list, test
// print, character chart and removal.
#include "app/PrinterModel.h"
#include "app/Prompts.h"
#include "app/TrafficWatch.h"
#include "app/ui/UiPrompts.h"
#include "app/ui/UiText.h"
#include "content/BitmapFont.h"
#include "content/BitmapFontSend.h"
#include "content/CharMaps.h"
#include "content/ui/TestStringEditorDlg.h"
#include "content/ui/TtfBmpConverterDlg.h"
#include "platform/CodePage.h"

#include <QComboBox>
#include <QLineEdit>
#include <QProgressBar>
#include <QTimer>

using marlinq::ui::MessageIcon;
using marlinq::ui::UiText;

namespace {

// Copies the QString's UTF-16 code units into a std::u16string of the same length without
// conversion, so surrogate pairs pass through as two units.
std::u16string Utf16(const QString& text) {
    return std::u16string(reinterpret_cast<const char16_t*>(text.utf16()),
                          static_cast<std::size_t>(text.size()));
}

// The save name or font name as printer bytes; the refusal's message is shown.
bool NameBytes(const QString& name, std::string& bytes) {
    // CheckBitmapFontName converts the name to printer bytes in the system code page, and a
    // nonzero message means refusal. Message 321 is shown as an error and any other refusal as a
    // warning. On refusal `bytes` is left untouched.
    const marlinq::PrinterName checked =
        marlinq::CheckBitmapFontName(Utf16(name), platform::SystemCodePage());
    if (checked.message != 0) {
        marlinq::ui::CurrentPrompts().ShowMessage(
            checked.message, checked.message == 321 ? MessageIcon::Error : MessageIcon::Warning);
        return false;
    }
    bytes = checked.bytes;
    return true;
}

} // namespace

// Assigning a new thread to a joinable std::thread calls std::terminate, so every reassignment and
// the destructor go through this join first.
void CTTFBmpConverterDlg::JoinWorker() {
    if (m_worker.joinable())
        m_worker.join();
}

// m_sending feeds UpdateEnabled, which disables every push button while a download runs, Close
// included.
void CTTFBmpConverterDlg::SetBusy(bool busy) {
    m_sending = busy;
    UpdateEnabled();
    marlinq::ui::CurrentPrompts().SetWaitCursor(busy);
}

void CTTFBmpConverterDlg::OnDownload() {
    std::string name;
    // Nothing is sent unless a font has been built and the save name converts. The stream is built
    // here on the GUI thread, so the worker only works on copies.
    if (!m_builder.Built() || !NameBytes(SaveName(), name))
        return;
    const std::vector<std::uint8_t> stream = m_builder.Stream(name);
    const int family = marlinq::CurrentBitmapFontPrinter().family;
    const QString shownName = SaveName();
    SetBusy(true);
    // Any earlier worker has already posted its result, but its thread object must be joined
    // before being replaced.
    JoinWorker();
    // The worker does the blocking send. Progress and the final result are posted back with queued
    // invocations, because the widgets may only be touched on the GUI thread.
    m_worker = std::thread([this, stream, family, shownName] {
        const marlinq::SendResult result =
            marlinq::SendBitmapFontStream(stream, family, [this](int position, int steps) {
                QMetaObject::invokeMethod(
                    this,
                    [this, position, steps] {
                        m_progress->setRange(0, steps);
                        m_progress->setValue(position);
                    },
                    Qt::QueuedConnection);
            });
        QMetaObject::invokeMethod(
            this,
            [this, result, shownName] {
                // Finished runs 650 ms after the send returns, through a single-shot timer owned
                // by this dialog.
                QTimer::singleShot(650, this, [this, result, shownName] { Finished(result, shownName); });
            },
            Qt::QueuedConnection);
    });
}

void CTTFBmpConverterDlg::Finished(marlinq::SendResult result, const QString& name) {
    // The worker has posted its last event before this runs, so the join only waits for the thread
    // to exit.
    JoinWorker();
    SetBusy(false);
    if (result != marlinq::SendResult::Done) {
        marlinq::ReportLinkFailure();
        return;
    }
    // On success the save name just used is copied into Font Name, so test print, chart and
    // removal then address the downloaded font.
    m_fontName->setText(name);
    marlinq::ui::CurrentPrompts().ShowMessage(237, MessageIcon::Information);
}

void CTTFBmpConverterDlg::OnSaveAsFile() {
    std::string name;
    if (!m_builder.Built() || !NameBytes(SaveName(), name))
        return;
    // An empty path means the save dialog was cancelled. The stream is rebuilt with the checked
    // name bytes, and a failed write shows message 107.
    const std::string path = marlinq::CurrentPrompts().ChooseSaveFile("PRN file(*.prn, *.PRN)|*.prn;*.PRN||",
                                                                      SaveName().toStdString() + ".prn");
    if (path.empty())
        return;
    if (!marlinq::WriteBitmapFontFile(path, m_builder.Stream(name)))
        marlinq::ui::CurrentPrompts().ShowMessage(107, MessageIcon::Warning);
}

void CTTFBmpConverterDlg::OnPrintList() {
    // The wait cursor is a scoped guard and stays until the function returns on either path.
    marlinq::ui::WaitCursor wait;
    if (!marlinq::PrintBitmapFontList())
        marlinq::ReportLinkFailure();
}

void CTTFBmpConverterDlg::OnEditTestString() {
    CTestStringEditorDlg editor(m_testString, this);
    // The test string changes only on Apply; Cancel keeps the old one.
    if (editor.exec() == QDialog::Accepted)
        m_testString = editor.Text();
}

bool CTTFBmpConverterDlg::FontNameBytes(std::string& bytes) {
    // An empty Font Name gets message 357 before the name conversion runs.
    if (m_fontName->text().isEmpty()) {
        marlinq::ui::CurrentPrompts().ShowMessage(357, MessageIcon::Warning);
        return false;
    }
    return NameBytes(m_fontName->text(), bytes);
}

void CTTFBmpConverterDlg::OnTestPrint() {
    std::string name;
    if (!FontNameBytes(name))
        return;
    // The test string is encoded for the selected code page. currentIndex() is -1 when the combo
    // has no selection, so it is clamped to 0.
    const std::string text =
        marlinq::TextToPrinterCodes(Utf16(m_testString), std::max(0, m_codePage->currentIndex()));
    const marlinq::BitmapFontPrinter printer = marlinq::CurrentBitmapFontPrinter();
    marlinq::ui::WaitCursor wait;
    if (!marlinq::SendBitmapFontTestPrint(printer,
                                          marlinq::BitmapFontTestPrint(printer, m_builder.FontChosen(), name,
                                                                       text, m_builder.PixelHeight())))
        marlinq::ReportLinkFailure();
}

void CTTFBmpConverterDlg::OnPrintChart() {
    std::string name;
    if (!FontNameBytes(name))
        return;
    // The same clamp as in the test print. row->first is the chart's first code and is used both
    // in the question and in the chart itself.
    const marlinq::CodePageRow* row = marlinq::CodePageRowAt(std::max(0, m_codePage->currentIndex()));
    QString unit = marlinq::ui::LoadResourceText(360);
    // Text 360 appears twice: raw after the font name, and again, stripped of newlines and " :"
    // and trimmed, as the unit after the range.
    unit.remove(QLatin1Char('\n')).remove(QStringLiteral(" :"));
    const QString question = marlinq::ui::LoadResourceText(358) + marlinq::ui::LoadResourceText(359) +
                             m_fontName->text() + marlinq::ui::LoadResourceText(360) +
                             QString::fromStdString(marlinq::ChartRangeText(row->first)) + unit.trimmed();
    if (!marlinq::ui::CurrentPrompts().AskYesNo(question, windowTitle()))
        return;
    marlinq::ui::WaitCursor wait;
    if (!marlinq::SendBitmapFontChart(marlinq::BitmapFontChart(marlinq::CurrentBitmapFontPrinter(),
                                                               row->first, name, m_builder.PixelHeight())))
        marlinq::ReportLinkFailure();
}

void CTTFBmpConverterDlg::OnRemove() {
    std::string name;
    if (!FontNameBytes(name))
        return;
    marlinq::ui::WaitCursor wait;
    // Removal asks no confirmation; only a failed link is reported.
    if (!marlinq::RemoveBitmapFont(name))
        marlinq::ReportLinkFailure();
}
