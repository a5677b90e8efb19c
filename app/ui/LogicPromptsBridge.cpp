/*
 * Carries prompts from the logic to the window thread. Messages and the wait cursor are posted
 * without waiting. Questions and file choices block the calling thread until the window thread has
 * the answer. ToQtFileFilter turns a bar-separated filter into the form Qt's file dialogs use.
 */
#include "app/ui/LogicPromptsBridge.h"

#include "app/ui/UiPrompts.h"
#include "app/ui/UiText.h"

#include <QApplication>
#include <QFileDialog>
#include <QStringList>
#include <QThread>

namespace marlinq::ui {

namespace {

MessageIcon ToIcon(marlinq::Icon icon) {
    switch (icon) {
    case marlinq::Icon::Information:
        return MessageIcon::Information;
    case marlinq::Icon::Warning:
        return MessageIcon::Warning;
    case marlinq::Icon::Error:
        return MessageIcon::Error;
    case marlinq::Icon::Question:
        return MessageIcon::Question;
    case marlinq::Icon::None:
        break;
    }
    // None maps to no icon, and so does any value the switch does not list.
    return MessageIcon::None;
}

// Runs fn on the window thread and waits for it.
template <typename Fn> void OnWindowThread(Fn fn) {
    QCoreApplication* app = QCoreApplication::instance();
    // On the window thread, or with no application, fn runs at once. A blocking queued call from
    // the window thread to itself would never return.
    if (!app || QThread::currentThread() == app->thread()) {
        fn();
        return;
    }
    QMetaObject::invokeMethod(app, fn, Qt::BlockingQueuedConnection);
}

// Runs fn on the window thread without waiting: a worker thread must never wait for the window
// thread, which may itself be waiting for that worker to end.
template <typename Fn> void PostToWindowThread(Fn fn) {
    QCoreApplication* app = QCoreApplication::instance();
    if (!app || QThread::currentThread() == app->thread()) {
        fn();
        return;
    }
    QMetaObject::invokeMethod(app, fn, Qt::QueuedConnection);
}

} // namespace

QString ToQtFileFilter(const std::string& filter) {
    const QStringList parts = QString::fromStdString(filter).split(QLatin1Char('|'));
    QStringList filters;
    // Parts are read in pairs of name and patterns, and an empty name or a lone last part ends the
    // list. For example, "Text files(*.txt)|*.txt|All files(*.*)|*.*||" gives "Text files(*.txt)
    // (*.txt);;All files(*.*) (*.*)".
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        if (parts[i].isEmpty())
            break;
        QString patterns = parts[i + 1];
        // A list such as "*.bmp;*.jpg" becomes "*.bmp *.jpg", with the space separator Qt expects
        // inside the parentheses.
        patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
        filters << QStringLiteral("%1 (%2)").arg(parts[i], patterns);
    }
    return filters.join(QStringLiteral(";;"));
}

void LogicPromptsBridge::ShowMessage(int number, marlinq::Icon icon) {
    PostToWindowThread([number, icon] { CurrentPrompts().ShowMessage(number, ToIcon(icon)); });
}

bool LogicPromptsBridge::AskYesNo(int number) {
    bool yes = false;
    // Capturing yes by reference works because OnWindowThread waits until the lambda has run.
    OnWindowThread([&] { yes = CurrentPrompts().AskYesNo(LoadResourceText(number), QString()); });
    return yes;
}

std::string LogicPromptsBridge::ChooseOpenFile(const std::string& filter) {
    QString path;
    OnWindowThread([&] {
        path = QFileDialog::getOpenFileName(QApplication::activeWindow(), QString(), QString(),
                                            ToQtFileFilter(filter));
    });
    // A cancelled dialog gives an empty path, and the path is returned as UTF-8.
    return path.toStdString();
}

std::string LogicPromptsBridge::ChooseSaveFile(const std::string& filter, const std::string& suggestedName) {
    QString path;
    OnWindowThread([&] {
        path = QFileDialog::getSaveFileName(QApplication::activeWindow(), QString(),
                                            QString::fromStdString(suggestedName), ToQtFileFilter(filter));
    });
    return path.toStdString();
}

void LogicPromptsBridge::WaitCursor(bool on) {
    PostToWindowThread([on] { CurrentPrompts().SetWaitCursor(on); });
}

} // namespace marlinq::ui
