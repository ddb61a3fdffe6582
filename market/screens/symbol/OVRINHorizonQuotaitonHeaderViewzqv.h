#pragma once

// The older, compact quote header of a landscape page: the symbol's code (with a small
// triangle) and name on the left, then the bid under the buy title and the ask under the
// sell title side by side. A tap left of the price boxes runs the symbol-tap action. No
// screen places it: the landscape chart uses its newer header; it is a ready view.

#include "market/core/model/OVRINSymbolModelzqv.h"
#include "platform/ui/view/View.h"

#include <functional>
#include <optional>

namespace platform {
class ImageView;
class Label;
}
class OVRINTTitleValueViewzqv;

class OVRINHorizonQuotaitonHeaderViewzqv : public platform::View {
    Q_OBJECT
public:
    explicit OVRINHorizonQuotaitonHeaderViewzqv(const QRect& frame, QWidget* parent = nullptr);

    // Shows the symbol's code, name, bid and ask as they come (a missing one shows nothing).
    void setSymbolModel(const OVRINSymbolModelzqv& symbol);
    const std::optional<OVRINSymbolModelzqv>& symbolModel() const { return m_symbolModel; }

    std::function<void()> onSymbolTapBlock;

    platform::Label* codeLabael() const { return m_codeLabael; }
    platform::Label* nameLabel() const { return m_nameLabel; }
    OVRINTTitleValueViewzqv* upView() const { return m_upView; }
    OVRINTTitleValueViewzqv* downView() const { return m_downView; }
    platform::ImageView* angleImageView() const { return m_angleImageView; }

    // A tap at the horizontal position x (in the header): left of the buy box it runs the
    // symbol-tap action.
    void ovrin_handleTapAt(double x);

private:
    void setupView();

    std::optional<OVRINSymbolModelzqv> m_symbolModel;
    platform::Label* m_codeLabael = nullptr;
    platform::Label* m_nameLabel = nullptr;
    OVRINTTitleValueViewzqv* m_upView = nullptr;
    OVRINTTitleValueViewzqv* m_downView = nullptr;
    platform::ImageView* m_angleImageView = nullptr;
};
