#include "settings/ui/ExtendTabCtrl.h"

CExtendTabCtrl::CExtendTabCtrl(QWidget* parent) : QTabWidget(parent) {
    // Every tab stays in sight: the window widens with translated captions instead of scrolling them.
    setUsesScrollButtons(false);
    // A click that moves the focus to another tab shows that page and focuses it.
    connect(this, &QTabWidget::currentChanged, this, [this](int index) {
        if (QWidget* page = widget(index))
            page->setFocus(Qt::TabFocusReason);
    });
}

void CExtendTabCtrl::InsertPage(QWidget* page, const QString& title) {
    addTab(page, title);
}
