#include "app/ui/UiText.h"

#include "app/StringTable.h"

#include <QCoreApplication>
#include <QStringList>
#include <string>

namespace marlinq::ui {

namespace {

std::string PackText(int number) {
    return LoadResourceText(number).toStdString();
}

// Every program with windows shows the logic's numbered texts (units, choice lists, captions) in the
// language of its pack, like its own.
[[maybe_unused]] const bool kRouted = [] {
    marlinq::SetActiveTextLookup(&PackText);
    return true;
}();

} // namespace

QString LoadResourceText(int number) {
    const char* english = marlinq::EnglishText(number);
    if (!english)
        return {};
    const QByteArray key = QByteArray::number(number);
    return QCoreApplication::translate("StringTable", english, key.constData());
}

QString UiText(const char* english) {
    return QCoreApplication::translate("Dialog", english);
}

QStringList LoadResourceList(int number) {
    QStringList items = LoadResourceText(number).split(QLatin1Char(';'));
    if (!items.isEmpty() && items.last().isEmpty())
        items.removeLast();
    return items;
}

} // namespace marlinq::ui
