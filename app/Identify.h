#pragma once

#include "app/ModelLists.h"
#include "device/KVXDeviceList.h"
#include "foundation/XString.h"

#include <atomic>
#include <thread>

namespace marlinq {

// Finds out which printer is attached and builds `currentPrinter` from the catalogue and the model
// lists. The main window owns one; the command-line tool too.
class CPrinterIdentifier {
public:
    CPrinterIdentifier();
    CPrinterIdentifier(const kvx::CKVXDeviceList& catalogue, const ModelLists& lists);
    ~CPrinterIdentifier();
    CPrinterIdentifier(const CPrinterIdentifier&) = delete;
    CPrinterIdentifier& operator=(const CPrinterIdentifier&) = delete;

    bool IdentifyPrinter();
    bool BuildPrinterModel(const kvx::XStringW& name);
    kvx::XStringW BuildSpeedList(int first, int last) const;
    bool IsSupportedModel(const kvx::XStringW& name) const;
    bool QueryPosEmulation();
    void StartBasicQuery();
    void EndBasicQuery();

    const kvx::XStringW& IdentReply() const { return m_identReply; }
    bool BasicQueryBusy() const { return m_basicBusy.load(); }

private:
    void RunBasicQuery();

    const kvx::CKVXDeviceList& m_catalogue;
    const ModelLists& m_lists;
    kvx::XStringW m_identReply;
    std::thread m_basicThread;
    std::atomic<bool> m_basicBusy{false};
    std::atomic<bool> m_basicStop{false};
};

} // namespace marlinq
