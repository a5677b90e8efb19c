#pragma once

#include <QWidget>
#include <array>

class QLineEdit;

// Four byte fields of an IPv4 address.
class IpAddressEdit : public QWidget {
    Q_OBJECT
public:
    explicit IpAddressEdit(QWidget* parent = nullptr);
    void SetAddress(const std::array<int, 4>& bytes);
    std::array<int, 4> Address() const;
    QLineEdit* Field(int index) const { return m_fields[static_cast<std::size_t>(index)]; }

private:
    std::array<QLineEdit*, 4> m_fields{};
};
