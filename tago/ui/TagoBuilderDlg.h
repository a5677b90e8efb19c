#pragma once

#include "app/ui/KVXDialog.h"
#include "app/ui/LineInserter.h"

#include <QStringList>
#include <cstddef>
#include <string>

class QComboBox;
class QDoubleSpinBox;
class QFormLayout;
class QPushButton;
class QSpinBox;
class QVBoxLayout;
class LabelPreviewPane;

// The frame every command builder shares: the fields in a form, and "Test Print", "Insert to label",
// "Convert" and "Close". The values live in the builder's field struct, which outlives each opening:
// until the first "Insert to label" an opening starts from the defaults, afterwards it shows the
// values of the previous opening.
class CTagoBuilderBase : public CKVXDialog, public marlinq::ui::LineInserter {
    Q_OBJECT
public:
    enum Buttons { kTestPrint = 1, kInsert = 2, kConvert = 4, kAll = 7 };

    CTagoBuilderBase(const char* objectName, const char* caption, int buttons, QWidget* parent);

    bool Inserted() const override { return m_inserted; }
    std::string TakeLine() override;
    bool Initialised() const { return m_initialised; }

protected:
    QFormLayout* Form() const { return m_form; }
    QVBoxLayout* Body() const { return m_body; }

    virtual void LoadDefaults() = 0;
    virtual void ToControls() = 0;
    // Reads the controls into the fields; false when a value is refused (the builder said why).
    virtual bool FromControls() = 0;
    // The line or lines of the current fields, without the last line end.
    virtual std::string BuildLine() const = 0;

    // Field factories: each control carries its resource number and an object name for tests.
    QDoubleSpinBox* Position(int id, const char* name);
    QSpinBox* Number(int id, const char* name, int min, int max);
    QComboBox* Choice(int id, const char* name, const QStringList& items);
    void AddRow(const char* label, QWidget* field);

    void showEvent(QShowEvent* event) override;

private:
    // FromControls, then refuses (with a message) a line that holds a control character.
    bool ReadSendableFields();
    void OnTestPrint();
    void OnPreview();
    void OnInsert();
    void OnConvert();
    void OnClose();

    QVBoxLayout* m_body;
    QFormLayout* m_form;
    LabelPreviewPane* m_preview = nullptr;
    bool m_initialised = false;
    bool m_inserted = false;
    std::string m_line;
};

// Items of a fixed list of texts.
QStringList Items(const char* const* texts, std::size_t count);
template <typename Array> QStringList Items(const Array& texts) {
    return Items(texts.data(), texts.size());
}
