#include "app/ui/UiText.h"

#include "app/StringTable.h"

#include <QCoreApplication>
#include <QStringList>

namespace marlinq::ui {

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
