/*
 * Implements a four-field dotted address editor whose fields take up to three digits in 0-255. One
 * event filter on every field moves the focus on separators, Backspace, arrows and full fields,
 * and spreads a pasted dotted address over all four fields. ValidAddress fails on any empty or
 * out-of-range field, while Address clamps instead.
 */
#include "app/ui/IpAddressEdit.h"

#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QStringList>

IpAddressEdit::IpAddressEdit(QWidget* parent) : QWidget(parent) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    for (std::size_t i = 0; i < m_fields.size(); ++i) {
        if (i > 0)
            layout->addWidget(new QLabel(QStringLiteral("."), this));
        m_fields[i] = new QLineEdit(this);
        m_fields[i]->setObjectName(QStringLiteral("ipPart%1").arg(i));
        m_fields[i]->setValidator(new QIntValidator(0, 255, m_fields[i]));
        m_fields[i]->setMaxLength(3);
        m_fields[i]->setAlignment(Qt::AlignCenter);
        m_fields[i]->installEventFilter(this);
        layout->addWidget(m_fields[i]);
        // A field that holds three digits is complete: typing goes on in the next one.
        connect(m_fields[i], &QLineEdit::textEdited, this, [this, i](const QString& text) {
            // The focus jumps only when the third digit was just typed at the end, so editing
            // inside a full field keeps the focus; the last field never jumps.
            if (text.size() == 3 && m_fields[i]->cursorPosition() == 3 && i + 1 < m_fields.size())
                FocusField(static_cast<int>(i) + 1, true);
        });
    }
}

std::optional<std::array<int, 4>> IpAddressEdit::ParseDotted(const QString& text) {
    const QStringList parts = text.trimmed().split(QLatin1Char('.'));
    if (parts.size() != 4)
        return std::nullopt;
    std::array<int, 4> bytes{};
    for (std::size_t i = 0; i < 4; ++i) {
        const QString& part = parts[static_cast<int>(i)];
        if (part.isEmpty() || part.size() > 3)
            return std::nullopt;
        for (QChar c : part)
            if (c < QLatin1Char('0') || c > QLatin1Char('9'))
                return std::nullopt;
        bytes[i] = part.toInt();
        if (bytes[i] > 255)
            return std::nullopt;
    }
    return bytes;
}

int IpAddressEdit::IndexOf(QObject* field) const {
    for (std::size_t i = 0; i < m_fields.size(); ++i)
        if (m_fields[i] == field)
            return static_cast<int>(i);
    return -1;
}

void IpAddressEdit::FocusField(int index, bool selectAll) {
    // No bounds check: callers pass an index from 0 to 3.
    QLineEdit* field = m_fields[static_cast<std::size_t>(index)];
    field->setFocus(Qt::OtherFocusReason);
    if (selectAll)
        field->selectAll();
    else
        field->end(false);
}

bool IpAddressEdit::eventFilter(QObject* watched, QEvent* event) {
    const int index = IndexOf(watched);
    if (index < 0 || event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    QLineEdit* field = m_fields[static_cast<std::size_t>(index)];
    if (key->matches(QKeySequence::Paste)) {
        // A whole address fills every field; anything else goes to the field's own paste (and its
        // validator).
        if (const auto bytes = ParseDotted(QApplication::clipboard()->text())) {
            SetAddress(*bytes);
            FocusField(3, false);
            return true;
        }
        return false;
    }
    const QString text = key->text();
    // Both '.' and ',' act as the separator and are never typed into a field, not even the last
    // one.
    if (text == QLatin1String(".") || text == QLatin1String(",")) {
        // The separator completes a field that holds something; an empty field keeps the focus.
        if (!field->text().isEmpty() && !field->hasSelectedText() && index + 1 < 4)
            FocusField(index + 1, true);
        return true;
    }
    // Backspace in an empty field moves to the end of the previous field without deleting anything
    // there.
    if (key->key() == Qt::Key_Backspace && field->text().isEmpty() && index > 0) {
        FocusField(index - 1, false);
        return true;
    }
    if (key->key() == Qt::Key_Left && field->cursorPosition() == 0 && index > 0) {
        FocusField(index - 1, false);
        return true;
    }
    if (key->key() == Qt::Key_Right && field->cursorPosition() == field->text().size() && index + 1 < 4) {
        FocusField(index + 1, false);
        // FocusField left the cursor at the end, so it is moved back to the start for Right to
        // keep moving left to right.
        m_fields[static_cast<std::size_t>(index) + 1]->setCursorPosition(0);
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void IpAddressEdit::SetAddress(const std::array<int, 4>& bytes) {
    for (std::size_t i = 0; i < m_fields.size(); ++i)
        m_fields[i]->setText(QString::number(bytes[i] & 0xFF));
}

std::optional<std::array<int, 4>> IpAddressEdit::ValidAddress() const {
    QStringList parts;
    for (const QLineEdit* field : m_fields)
        parts << field->text();
    // Joining the fields and parsing the result applies the same rules as a pasted address: an
    // empty field or a value over 255 gives no address.
    return ParseDotted(parts.join(QLatin1Char('.')));
}

std::array<int, 4> IpAddressEdit::Address() const {
    std::array<int, 4> bytes{};
    for (std::size_t i = 0; i < m_fields.size(); ++i)
        bytes[i] = qBound(0, m_fields[i]->text().toInt(), 255);
    return bytes;
}
