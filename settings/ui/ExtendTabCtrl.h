#pragma once

#include <QTabWidget>

// The tab control of the User Setting Manager: owns its pages (they are destroyed with it), keeps
// their count and the index of the shown one, and shows exactly one page at a time.
class CExtendTabCtrl : public QTabWidget {
    Q_OBJECT
public:
    explicit CExtendTabCtrl(QWidget* parent = nullptr);

    // Appends a page under its title; the control takes ownership.
    void InsertPage(QWidget* page, const QString& title);
    int PageCount() const { return count(); }
    int ShownIndex() const { return currentIndex(); }
    QWidget* Page(int index) const { return widget(index); }
};
