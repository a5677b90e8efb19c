#pragma once

#include <QWidget>
#include <array>
#include <optional>

class QLineEdit;

// Four byte fields of an IPv4 address. Typing "." (or filling three digits) moves on to the next
// field, Backspace in an empty field goes back, and a dotted address typed or pasted into any field
// fills all four.
class IpAddressEdit : public QWidget {
    Q_OBJECT
public:
    explicit IpAddressEdit(QWidget* parent = nullptr);
    void SetAddress(const std::array<int, 4>& bytes);
    std::array<int, 4> Address() const;
    // The address when every field holds a number of 0 to 255; none when one is empty or larger.
    std::optional<std::array<int, 4>> ValidAddress() const;
    QLineEdit* Field(int index) const { return m_fields[static_cast<std::size_t>(index)]; }

    // "a.b.c.d" with four decimal parts of at most three digits, each 0 to 255; surrounding blanks
    // are ignored.
    static std::optional<std::array<int, 4>> ParseDotted(const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int IndexOf(QObject* field) const;
    void FocusField(int index, bool selectAll);

    std::array<QLineEdit*, 4> m_fields{};
};
