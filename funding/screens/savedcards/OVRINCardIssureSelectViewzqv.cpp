/*
 * A small modal panel is built and shown here, and it reports one issuer back to its caller. The
 * static function creates the panel, and the constructor lays out title, wheel and button from its
 * own list of issuers. Confirm turns the wheel's row number back into an entry of that same list,
 * calls the callback and closes the panel.
 */
#include "funding/screens/savedcards/OVRINCardIssureSelectViewzqv.h"

#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "funding/screens/savedcards/CardMetrics.h"
#include "platform/core/Guarded.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/Label.h"
#include "platform/ui/view/WheelPicker.h"
#include "ui/controls/UIButton+Action.h"
#include "ui/controls/UILabel+Init.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Layout.h"

using namespace card_metrics;

OVRINCardIssureSelectViewzqv* OVRINCardIssureSelectViewzqv::ovrin_showIssureSelectView(
    const QList<OVRINCardIssureModelzqv>& issuers, platform::ViewController* controller, SelectBlock onSelectBlock) {
    auto* view = new OVRINCardIssureSelectViewzqv(issuers, std::move(onSelectBlock));
    view->showAlertViewStyleOnParentController(controller);
    return view;
}

// The panel keeps its own list and callback, so a later change to the caller's list cannot shift
// the rows that the wheel shows.
OVRINCardIssureSelectViewzqv::OVRINCardIssureSelectViewzqv(const QList<OVRINCardIssureModelzqv>& issuers,
                                                           SelectBlock onSelectBlock)
    : m_issuers(issuers), m_select(std::move(onSelectBlock)) {
    adaptWidth();
    setupViews();
}

void OVRINCardIssureSelectViewzqv::setupViews() {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    setBackgroundColor(theme.backgroundColor);
    setCornerRadius(kSheetCorner);
    setClipsToBounds(true);
    auto* title = ovrin_createLabelWithText(NSLocalizedString(QStringLiteral("Card_Issure_AlertTitle")),
                                            platform::Fonts::system(kPickerTitleFont), theme.titleColor,
                                            Qt::AlignCenter);
    ovrin_add(this, title);
    m_picker = new platform::WheelPicker;
    m_picker->setObjectName(QStringLiteral("pickerView"));
    QStringList rows;
    // Row numbers must match indexes in m_issuers, because confirm maps back by position. With
    // values A, B and C, row 1 is B and hands over m_issuers.at(1). Sorting or filtering just one
    // of the two would return the wrong issuer.
    for (const OVRINCardIssureModelzqv& issuer : std::as_const(m_issuers))
        rows.append(issuer.value);
    m_picker->setColumns({rows});
    ovrin_add(this, m_picker);
    m_confirm = new platform::Button;
    m_confirm->setObjectName(QStringLiteral("confirmButton"));
    m_confirm->setTitle(NSLocalizedString(QStringLiteral("Btn_Confirm")));
    m_confirm->setTitleColor(theme.titleColor);
    m_confirm->setFont(platform::Fonts::system(kButtonFont));
    addEvents(m_confirm, platform::ControlEvent::TouchUpInside,
              platform::guarded(this, [this](platform::Button*) { ovrin_onConfirmAction(); }));
    ovrin_add(this, m_confirm);
    // The three layouts form one vertical chain from the panel's top to its bottom, which gives
    // the panel its height.
    ovrin_makeLayouts(title, [this](platform::ConstraintMaker& make) {
        make.top().equalTo(this).offset(kPickerTitleTop);
        make.centerX().equalTo(this);
    });
    ovrin_makeLayouts(m_picker, [this, title](platform::ConstraintMaker& make) {
        make.top().equalTo(platform::anchors(title).bottom).offset(kPickerGap);
        make.centerX().equalTo(this);
        make.width().equalTo(this).multipliedBy(kPickerWidthShare);
        make.height().equalTo(kPickerHeight);
    });
    ovrin_makeLayouts(m_confirm, [this](platform::ConstraintMaker& make) {
        make.top().equalTo(platform::anchors(m_picker).bottom).offset(kPickerGap);
        make.centerX().equalTo(this);
        make.height().equalTo(kPickerButtonHeight);
        make.bottom().equalTo(this).offset(-kPickerBottom);
    });
}

// The callback is optional and runs before the panel closes. The panel closes whether or not an
// issuer was handed over.
void OVRINCardIssureSelectViewzqv::ovrin_onConfirmAction() {
    const int row = m_picker->selectedRow(0);
    // An empty list has no row: nothing is handed over.
    if (m_select && row >= 0 && row < m_issuers.size())
        m_select(m_issuers.at(row));
    doDismissAlertAndSheetView();
}
