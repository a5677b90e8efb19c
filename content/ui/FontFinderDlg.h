#pragma once

#include "app/ui/KVXDialog.h"
#include "content/FontFinder.h"

#include <array>
#include <optional>

class QDoubleSpinBox;
class QLineEdit;

// Proposes a built-in bitmap font and magnification for a character size in millimetres and prints
// the two proposals side by side. A row with no proposal shows "-" and is left off the print.
class CFontFinder : public CKVXDialog {
    Q_OBJECT
public:
    explicit CFontFinder(QWidget* parent = nullptr);

    const std::optional<marlinq::FontProposal>& MostSimilarShown() const { return m_most; }
    const std::optional<marlinq::FontProposal>& SimilarRoundShown() const { return m_round; }

private:
    void OnFindMost();
    void OnFindRound();
    void OnPrint();
    static void Show(const std::array<QLineEdit*, 3>& fields, const std::optional<marlinq::FontProposal>& p);

    QDoubleSpinBox* m_width;
    QDoubleSpinBox* m_height;
    std::array<QLineEdit*, 3> m_mostFields{};
    std::array<QLineEdit*, 3> m_roundFields{};
    // What the fields show; the print takes these. Both start as font 3 at 1 x 1.
    std::optional<marlinq::FontProposal> m_most = marlinq::FontProposal{3, 1, 1, 0};
    std::optional<marlinq::FontProposal> m_round = marlinq::FontProposal{3, 1, 1, 0};
};
