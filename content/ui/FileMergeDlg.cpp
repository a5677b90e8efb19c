/*
 * Shows and edits a FileMergeList through two tree views: m_target holds every row and feeds its
 * selection back to the list, while m_found takes its place whenever the search box has text and
 * holds only the matching rows. Remove, Up and Down first copy the view's selection into the list
 * with TakeSelection, let the list change itself, then rebuild the view with ShowRows. ShowRows
 * also reruns the search so the found view follows. Merge asks for a target path, runs the list's
 * merge and reports the outcome through resource messages.
 */
#include "content/ui/FileMergeDlg.h"

#include "app/Prompts.h"
#include "app/ui/ToolRegistry.h"
#include "app/ui/UiPrompts.h"
#include "app/ui/UiText.h"
#include "content/ui/CustomListCtrl.h"

#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using marlinq::ui::MessageIcon;
using marlinq::ui::UiText;

namespace {

// Column 2 carries the full path but stays hidden; column 0 shows the row number.
void SetUpList(QTreeWidget* list) {
    list->setColumnCount(3);
    list->setHeaderLabels({QStringLiteral("#"), marlinq::ui::LoadResourceText(309), QString()});
    list->setColumnHidden(2, true);
    list->setRootIsDecorated(false);
    list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    list->header()->resizeSection(0, 40);
    list->header()->setStretchLastSection(true);
}

// The number is the 1-based display number, so the row at index 0 shows "1".
QTreeWidgetItem* Row(int number, const marlinq::MergeRow& row) {
    return new QTreeWidgetItem(
        {QString::number(number), QString::fromStdString(row.name), QString::fromStdString(row.path)});
}

} // namespace

CFileMerge::CFileMerge(QWidget* parent) : CKVXDialog(214, parent) {
    setWindowTitle(UiText("File Merge"));
    setObjectName(QStringLiteral("CFileMerge"));
    chooseFolder = [this](const QString& start) {
        return QFileDialog::getExistingDirectory(this, QString(), start);
    };
    m_target = new CCustomListCtrl(this);
    SetResourceId(m_target, 1229);
    SetUpList(m_target);
    connect(m_target, &CCustomListCtrl::PathsDropped, this, &CFileMerge::Drop);
    connect(m_target, &QTreeWidget::itemSelectionChanged, this, &CFileMerge::TakeSelection);
    m_found = new QTreeWidget(this);
    SetResourceId(m_found, 1230);
    SetUpList(m_found);
    m_found->hide();
    m_search = new QLineEdit(this);
    SetResourceId(m_search, 1220);
    connect(m_search, &QLineEdit::textChanged, this, &CFileMerge::OnSearch);

    auto* side = new QVBoxLayout;
    const struct {
        int id;
        const char* text;
        void (CFileMerge::*action)();
    } buttons[] = {{1165, "Select\nfolder", &CFileMerge::OnSelectFolder},
                   {1166, "+", &CFileMerge::OnAdd},
                   {1167, "-", &CFileMerge::OnRemove},
                   {1168, "\u2191", &CFileMerge::OnUp},
                   {1169, "\u2193", &CFileMerge::OnDown},
                   {1170, "Initialize", &CFileMerge::OnInitialize},
                   {1171, "Merge", &CFileMerge::OnMerge}};
    for (const auto& b : buttons) {
        auto* button = new QPushButton(UiText(b.text), this);
        SetResourceId(button, b.id);
        button->setAutoDefault(false);
        connect(button, &QPushButton::clicked, this, b.action);
        side->addWidget(button);
    }
    side->addStretch();
    auto* lists = new QVBoxLayout;
    auto* searchRow = new QHBoxLayout;
    searchRow->addWidget(new QLabel(UiText("Search"), this));
    searchRow->addWidget(m_search);
    lists->addLayout(searchRow);
    lists->addWidget(m_target);
    lists->addWidget(m_found);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(lists, 1);
    layout->addLayout(side);
    resize(560, 380);
}

void CFileMerge::ShowRows() {
    // Signals are blocked during the rebuild so clear() and setSelected do not fire
    // itemSelectionChanged, which would run TakeSelection and overwrite the list's selection with
    // a half-built one.
    m_target->blockSignals(true);
    m_target->clear();
    const auto& rows = m_list.Rows();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        QTreeWidgetItem* item = Row(static_cast<int>(i) + 1, rows[i]);
        m_target->addTopLevelItem(item);
        item->setSelected(m_list.Selection().count(static_cast<int>(i)) != 0);
    }
    // A current index of -1 means no current row; NoUpdate moves the focus row without touching
    // the selection just restored.
    if (m_list.Current() >= 0) {
        QTreeWidgetItem* current = m_target->topLevelItem(m_list.Current());
        m_target->setCurrentItem(current, 0, QItemSelectionModel::NoUpdate);
        m_target->scrollToItem(current);
    }
    m_target->blockSignals(false);
    // Rerunning the search keeps the found view in step with the rebuilt rows.
    OnSearch(m_search->text());
}

void CFileMerge::TakeSelection() {
    // Top-level positions in m_target equal list indexes because ShowRows adds the rows in list
    // order.
    std::set<int> selected;
    for (QTreeWidgetItem* item : m_target->selectedItems())
        selected.insert(m_target->indexOfTopLevelItem(item));
    m_list.Select(selected);
}

void CFileMerge::OnSelectFolder() {
    // With no chooseFolder set, the empty result makes this a no-op, like a cancelled dialog.
    const QString folder = chooseFolder ? chooseFolder(m_lastFolder) : QString();
    if (folder.isEmpty())
        return;
    m_lastFolder = folder;
    m_list.AddFolder(folder.toStdString());
    ShowRows();
    m_target->setFocus();
}

void CFileMerge::OnAdd() {
    const std::string path = marlinq::CurrentPrompts().ChooseOpenFile(
        "All files(*.*)|*.*|Text files(*.txt)|*.txt|Binary files(*.bin)|*.bin||");
    if (path.empty())
        return;
    // A nonzero result is shown as a number after resource text 361, followed by the path, and the
    // view is left as it was; zero lets the rows be redrawn.
    if (const int row = m_list.AddFile(path); row != 0) {
        marlinq::ui::CurrentPrompts().ShowText(marlinq::ui::LoadResourceText(361) + QString::number(row) +
                                                   QStringLiteral("\n\n") + QString::fromStdString(path),
                                               MessageIcon::None);
        return;
    }
    ShowRows();
}

void CFileMerge::OnRemove() {
    // The view's selection is read again before acting, so the list works on the rows the user
    // sees.
    TakeSelection();
    m_list.RemoveSelected();
    ShowRows();
}

void CFileMerge::OnUp() {
    TakeSelection();
    m_list.MoveUp();
    ShowRows();
}

void CFileMerge::OnDown() {
    TakeSelection();
    m_list.MoveDown();
    ShowRows();
}

void CFileMerge::OnInitialize() {
    m_list.Initialize();
    // Clearing the text fires textChanged, so OnSearch swaps m_target back in before ShowRows
    // rebuilds it.
    m_search->clear();
    ShowRows();
}

void CFileMerge::OnSearch(const QString& text) {
    m_found->clear();
    if (text.isEmpty()) {
        m_found->hide();
        m_target->show();
        return;
    }
    // Each match is shown with its 1-based number: a match at index 4 appears as row 5 in the
    // found view.
    for (int index : m_list.Search(text.toStdString()))
        m_found->addTopLevelItem(Row(index + 1, m_list.Rows()[static_cast<std::size_t>(index)]));
    m_target->hide();
    m_found->show();
}

void CFileMerge::Drop(const QStringList& paths) {
    std::vector<std::string> list;
    for (const QString& p : paths)
        list.push_back(p.toStdString());
    m_list.Drop(list);
    ShowRows();
    m_target->setFocus();
}

void CFileMerge::OnMerge() {
    auto& prompts = marlinq::ui::CurrentPrompts();
    if (m_list.Rows().empty()) {
        prompts.ShowMessage(362, MessageIcon::None);
        return;
    }
    std::string target = marlinq::CurrentPrompts().ChooseSaveFile(
        "BIN file(*.bin, *.BIN)|*.bin;*.BIN||All Files(*.*)|*.*||", "");
    if (target.empty())
        return;
    // A name with no dot after its last slash gets ".bin": "/tmp/out" becomes "/tmp/out.bin",
    // while "/tmp/out.dat" is kept. With no slash at all, npos + 1 wraps to 0 and the whole name
    // is searched.
    if (target.find('.', target.find_last_of('/') + 1) == std::string::npos)
        target += ".bin";
    const marlinq::MergeOutcome outcome = m_list.Merge(target);
    // Outcome 363 shows resource text 363 with the outcome's detail appended. Outcome 107 is shown
    // as a warning. Any other value ends in message 364.
    if (outcome.message == 363)
        prompts.ShowText(marlinq::ui::LoadResourceText(363) +
                             QString::fromStdString(marlinq::MergeOutcomeDetail(outcome)),
                         MessageIcon::None);
    else if (outcome.message == 107)
        prompts.ShowMessage(107, MessageIcon::Warning);
    else
        prompts.ShowMessage(364, MessageIcon::Information);
}

// Registers the dialog under "CFileMerge" so the registry can create it by name, as the file
// transfer dialog's Merge button does.
static const marlinq::ui::ToolRegistration kRegistration("CFileMerge", [](QWidget* parent) {
    return std::unique_ptr<QDialog>(new CFileMerge(parent));
});
