#include "app/ui/IpAddressEdit.h"

#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>

IpAddressEdit::IpAddressEdit(QWidget* parent) : QWidget(parent) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    for (std::size_t i = 0; i < m_fields.size(); ++i) {
        if (i > 0)
            layout->addWidget(new QLabel(QStringLiteral("."), this));
        m_fields[i] = new QLineEdit(this);
        m_fields[i]->setValidator(new QIntValidator(0, 255, m_fields[i]));
        m_fields[i]->setMaxLength(3);
        m_fields[i]->setAlignment(Qt::AlignCenter);
        layout->addWidget(m_fields[i]);
    }
}

void IpAddressEdit::SetAddress(const std::array<int, 4>& bytes) {
    for (std::size_t i = 0; i < m_fields.size(); ++i)
        m_fields[i]->setText(QString::number(bytes[i] & 0xFF));
}

std::array<int, 4> IpAddressEdit::Address() const {
    std::array<int, 4> bytes{};
    for (std::size_t i = 0; i < m_fields.size(); ++i)
        bytes[i] = qBound(0, m_fields[i]->text().toInt(), 255);
    return bytes;
}
