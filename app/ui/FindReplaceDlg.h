#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;

// The modeless Find and Replace window of the communication tool: no direction, case or whole-word
// choices; it only tells its owner what was asked for.
class CFindReplaceDlg : public QDialog {
    Q_OBJECT
public:
    explicit CFindReplaceDlg(QWidget* parent = nullptr);

    QString FindText() const;
    QString ReplaceText() const;

signals:
    void FindNext();
    void Replace();
    void ReplaceAll();

private:
    void UpdateButtons();

    QLineEdit* m_find;
    QLineEdit* m_replace;
    QPushButton* m_findNext;
    QPushButton* m_replaceOne;
    QPushButton* m_replaceAll;
};
