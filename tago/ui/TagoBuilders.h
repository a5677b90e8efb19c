/*
 * Declares the command builders. Each one pairs a fields struct from the tago line library with
 * the form controls that edit it, on top of CTagoBuilderBase. The base drives each builder through
 * LoadDefaults, ToControls, FromControls and BuildLine. Every builder's BuildLine returns its
 * fields' Line(), so inserted text always comes from the struct and never straight from the
 * controls. Fields() gives read-only access to that struct; CPrinterCopies offers no such
 * accessor.
 */
#pragma once

#include "tago/TagoLines.h"
#include "tago/ui/TagoBuilderDlg.h"

// The builders declare no signals or slots of their own (they connect to lambdas and member
// functions), so they carry no meta-object beyond their base's.

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QSpinBox;

class C1D_BarcodeCommand : public CTagoBuilderBase {
public:
    explicit C1D_BarcodeCommand(QWidget* parent = nullptr);
    const marlinq::tago::Barcode1DFields& Fields() const { return m_f; }

protected:
    // Resets to a value-initialised struct, so the defaults are whatever the fields type's own
    // member initialisers give. Every builder below uses the same pattern.
    void LoadDefaults() override { m_f = {}; }
    void ToControls() override;
    bool FromControls() override;
    // Const and reads only m_f, so the controls' current values reach the line only after
    // FromControls has copied them in.
    std::string BuildLine() const override { return m_f.Line(); }

private:
    marlinq::tago::Barcode1DFields m_f;
    QDoubleSpinBox* m_x;
    QDoubleSpinBox* m_y;
    QComboBox* m_symbology;
    QSpinBox* m_narrow;
    QSpinBox* m_wide;
    QSpinBox* m_height;
    QComboBox* m_rotation;
    QComboBox* m_hri;
    QCheckBox* m_quietZone;
    QSpinBox* m_quiet;
    QLineEdit* m_data;
};

class C2D_BarcodeCommand : public CTagoBuilderBase {
public:
    explicit C2D_BarcodeCommand(QWidget* parent = nullptr);
    const marlinq::tago::Barcode2DFields& Fields() const { return m_f; }

protected:
    void LoadDefaults() override { m_f = {}; }
    void ToControls() override;
    bool FromControls() override;
    std::string BuildLine() const override { return m_f.Line(); }

private:
    void ApplyType();
    void OnType(int index);
    void OnMode(int index);

    marlinq::tago::Barcode2DFields m_f;
    QComboBox* m_type;
    QLabel* m_typeLetter;
    QDoubleSpinBox* m_x;
    QDoubleSpinBox* m_y;
    QLabel* m_modeLabel;
    QComboBox* m_mode;
    QSpinBox* m_rows;
    QSpinBox* m_columns;
    QLabel* m_levelLabel;
    QComboBox* m_level;
    QComboBox* m_compression;
    QComboBox* m_hri;
    QComboBox* m_origin;
    QSpinBox* m_module;
    QLabel* m_heightLabel;
    QSpinBox* m_barHeight;
    QComboBox* m_rotation;
    QLineEdit* m_data;
};

class CBlockDrawCommand : public CTagoBuilderBase {
public:
    explicit CBlockDrawCommand(QWidget* parent = nullptr);
    const marlinq::tago::BlockDrawFields& Fields() const { return m_f; }

protected:
    void LoadDefaults() override { m_f = {}; }
    void ToControls() override;
    bool FromControls() override;
    std::string BuildLine() const override { return m_f.Line(); }

private:
    // Handles a type the user picks. It reads the other controls first, so their unsaved edits
    // survive the type change.
    void OnType(int index);

    marlinq::tago::BlockDrawFields m_f;
    QDoubleSpinBox* m_startX;
    QDoubleSpinBox* m_startY;
    QDoubleSpinBox* m_endX;
    QDoubleSpinBox* m_endY;
    QComboBox* m_type;
    // Enabled only when the fields report that the chosen type takes this value; ToControls sets
    // this each time.
    QSpinBox* m_optional;
};

class CTextCommand : public CTagoBuilderBase {
public:
    explicit CTextCommand(QWidget* parent = nullptr);
    const marlinq::tago::BitmapTextFields& Fields() const { return m_f; }

protected:
    void LoadDefaults() override { m_f = {}; }
    void ToControls() override;
    bool FromControls() override;
    std::string BuildLine() const override { return m_f.Line(); }

private:
    // Opens the registered "CFontFinder" window modally when one exists. Nothing chosen there is
    // copied back into m_font.
    void OnFindFont();

    marlinq::tago::BitmapTextFields m_f;
    QDoubleSpinBox* m_x;
    QDoubleSpinBox* m_y;
    QComboBox* m_font;
    QSpinBox* m_hMulti;
    QSpinBox* m_vMulti;
    QSpinBox* m_space;
    QComboBox* m_rotation;
    QComboBox* m_reverse;
    QComboBox* m_bold;
    QLineEdit* m_data;
};

class CVectorTextCommand : public CTagoBuilderBase {
public:
    explicit CVectorTextCommand(QWidget* parent = nullptr);
    const marlinq::tago::VectorTextFields& Fields() const { return m_f; }

protected:
    void LoadDefaults() override { m_f = {}; }
    void ToControls() override;
    bool FromControls() override;
    std::string BuildLine() const override { return m_f.Line(); }

private:
    marlinq::tago::VectorTextFields m_f;
    QDoubleSpinBox* m_x;
    QDoubleSpinBox* m_y;
    QSpinBox* m_width;
    QSpinBox* m_height;
    QSpinBox* m_space;
    QComboBox* m_bold;
    QComboBox* m_reverse;
    QComboBox* m_italic;
    QComboBox* m_rotation;
    QComboBox* m_justification;
    QComboBox* m_direction;
    QLineEdit* m_data;
};

// Built with only the Insert button, and has no Fields() accessor, unlike the builders above.
class CPrinterCopies : public CTagoBuilderBase {
public:
    explicit CPrinterCopies(QWidget* parent = nullptr);

protected:
    void LoadDefaults() override { m_f = {}; }
    void ToControls() override;
    bool FromControls() override;
    std::string BuildLine() const override { return m_f.Line(); }

private:
    marlinq::tago::CopiesFields m_f;
    QSpinBox* m_first;
    QSpinBox* m_second;
};
