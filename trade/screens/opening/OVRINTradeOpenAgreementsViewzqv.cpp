/*
 * Shows the agreements as a card with one tappable row per document and a cancel and accept pair
 * beneath, and remembers acceptance in the user defaults. A caller asks first whether the card is
 * still needed, then shows it with two callbacks: one receives the address of a tapped document,
 * the other runs on acceptance. Each way out passes through the sheet's dismissal, and the
 * callbacks are given to it as its action. Only accepting stores the flag, so cancelling or
 * opening a document leaves the card due again.
 */
#include "trade/screens/opening/OVRINTradeOpenAgreementsViewzqv.h"

#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "foundation/util/UIColor+ILHexStringColor.h"
#include "foundation/util/UIScreen+Adaptive.h"
#include "platform/core/UserDefaults.h"
#include "platform/ui/view/AutoLayout.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/Label.h"
#include "trade/screens/opening/OpeningAgreements.h"
#include "trade/screens/opening/OpeningMetrics.h"
#include "ui/controls/UIButton+Action.h"
#include "ui/controls/UILabel+Init.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Layout.h"

#include <QPointer>

namespace {

// The check and the accept action share this key. Changing its text would lose sight of
// acceptances already stored, and those users would be asked again.
const QString kAgreementsAcceptedKey = QStringLiteral("OVRINTradeOpenAgreementsViewzqv");

} // namespace

// The document list is filled before the body runs, because setupView makes one row per entry;
// adaptWidth must also precede it, as the text and button widths are derived from width().
OVRINTradeOpenAgreementsViewzqv::OVRINTradeOpenAgreementsViewzqv(QWidget* parent)
    : OVRINBaseAlertSheetViewzqv(parent), m_dataSourceArray(opening_agreements::underPublicHost()) {
    adaptWidth();
    setupView();
}

bool OVRINTradeOpenAgreementsViewzqv::ovrin_shouldShowAgreementView() {
    return !platform::UserDefaults::standard().boolean(kAgreementsAcceptedKey);
}

// The callbacks are put in place before the sheet is shown, so no tap can find them unset. Either
// may be empty, as both are tested before being called. The completion runs on acceptance only,
// not on cancel or after a document tap.
OVRINTradeOpenAgreementsViewzqv* OVRINTradeOpenAgreementsViewzqv::ovrin_showOpenAgreementOnController(
    platform::ViewController* controller, std::function<void(const QString&)> onClickItem, std::function<void()> onCompletion) {
    auto* sheet = new OVRINTradeOpenAgreementsViewzqv;
    sheet->onAcceptBlock = std::move(onCompletion);
    sheet->onItemClickBlock = std::move(onClickItem);
    sheet->showAlertViewStyleOnParentController(controller);
    return sheet;
}

double OVRINTradeOpenAgreementsViewzqv::widthAdaptePercent() const { return opening_metrics::kSheetWidthShare; }

void OVRINTradeOpenAgreementsViewzqv::setupView() {
    using namespace opening_metrics;
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    const double w = width();
    // The card is narrower than the screen, so the text width starts from the card's own width and
    // not from the screen's shorter side.
    const double textWidth = w - 2 * kSheetCardInset;
    setBackgroundColor(theme.backgroundColor);
    setCornerRadius(kSheetCardRadius);
    setClipsToBounds(true);
    auto* title = ovrin_createLabelWithText(NSLocalizedString(QStringLiteral("Open_Agreement_Title")),
                                            platform::Fonts::system(kSheetTitleFont), theme.titleColor, Qt::AlignLeft);
    auto* intro = ovrin_createLabelWithText(NSLocalizedString(QStringLiteral("Open_Agreement_SubTitle")),
                                            platform::Fonts::system(kSheetIntroFont), theme.subTitleColor, Qt::AlignLeft);
    intro->setNumberOfLines(0);
    intro->setPreferredMaxLayoutWidth(textWidth);
    ovrin_add(this, title);
    ovrin_add(this, intro);
    ovrin_makeLayouts(title, [this](platform::ConstraintMaker& make) {
        make.left().equalTo(this).offset(kSheetCardInset);
        make.right().equalTo(this).offset(-kSheetCardInset);
        make.top().equalTo(this).offset(kSheetTitleTopGap);
    });
    ovrin_makeLayouts(intro, [title](platform::ConstraintMaker& make) {
        make.left().right().equalTo(title);
        make.top().equalTo(platform::anchors(title).bottom).offset(kSheetIntroGap);
    });
    QPointer<OVRINTradeOpenAgreementsViewzqv> self(this);
    // These two values carry the stacking from row to row: above is the view the next one hangs
    // from, and gap its distance. The first row stands kSheetTableGap below the introduction and
    // later rows touch the one before. With an empty list, above stays the introduction and the
    // buttons follow it directly.
    QWidget* above = intro;
    int gap = kSheetTableGap;
    for (const auto& [documentTitle, address] : m_dataSourceArray) {
        auto* row = new platform::Button;
        row->setTitle(documentTitle);
        row->setTitleColor(theme.themeAuxiliaryColor);
        row->setFont(platform::Fonts::system(kSheetRowFont));
        row->setContentHorizontalAlignment(Qt::AlignLeft);
        // The address is copied into each handler under its own name, since it comes from a
        // structured binding that lasts for one turn of the loop.
        addEvents(row, platform::ControlEvent::TouchUpInside, [self, address = address](platform::Button*) {
            if (!self)
                return;
            // The callback is copied into the dismissal's action together with the address, so the
            // action needs nothing from the sheet when it runs. With no callback set, the sheet
            // just closes.
            self->doDismissAlertAndSheetView([block = self->onItemClickBlock, address] {
                if (block)
                    block(address);
            });
        });
        ovrin_add(this, row);
        ovrin_makeLayouts(row, [title, above, gap](platform::ConstraintMaker& make) {
            make.left().right().equalTo(title);
            make.height().equalTo(int(rowHeight()));
            make.top().equalTo(platform::anchors(above).bottom).offset(gap);
        });
        m_rows.append(row);
        above = row;
        gap = 0;
    }
    m_cancelButton = new platform::Button;
    m_cancelButton->setObjectName(QStringLiteral("cancelButton"));
    m_cancelButton->setTitle(NSLocalizedString(QStringLiteral("Btn_Cancel")));
    m_cancelButton->setTitleColor(theme.subTitleColor);
    m_cancelButton->setTitleColor(theme.lightTitleColor, platform::ControlState::Selected);
    m_cancelButton->setFont(platform::Fonts::system(kSheetButtonFont));
    m_acceptButton = new platform::Button;
    m_acceptButton->setObjectName(QStringLiteral("acceptButton"));
    m_acceptButton->setTitle(NSLocalizedString(QStringLiteral("Btn_Accept")));
    m_acceptButton->setTitleColor(OVRINThemeManagerzqv::sharedManager().trade.agreementAccept);
    m_acceptButton->setFont(platform::Fonts::system(kSheetButtonFont));
    addEvents(m_cancelButton, platform::ControlEvent::TouchUpInside, [self](platform::Button*) {
        if (self)
            self->ovrin_onCancelButtonAction();
    });
    addEvents(m_acceptButton, platform::ControlEvent::TouchUpInside, [self](platform::Button*) {
        if (self)
            self->ovrin_onAcceptButtonAction();
    });
    ovrin_add(this, m_cancelButton);
    ovrin_add(this, m_acceptButton);
    // The pair shares the text width equally: with a textWidth of 300, cancel is given 150 and
    // accept takes the 150 left between cancel's right edge and the title's.
    const double buttonWidth = textWidth / 2;
    // By now above is the last row, or the introduction if there were none. The bottom constraint
    // here closes the vertical chain that the fitting below measures; accept only copies cancel's
    // top and height.
    ovrin_makeLayouts(m_cancelButton, [this, title, above, buttonWidth](platform::ConstraintMaker& make) {
        make.left().equalTo(title);
        make.width().equalTo(buttonWidth);
        make.height().equalTo(kSheetButtonHeight);
        make.top().equalTo(platform::anchors(above).bottom).offset(kSheetTableGap);
        make.bottom().equalTo(this).offset(-kSheetButtonBottom);
    });
    ovrin_makeLayouts(m_acceptButton, [this, title](platform::ConstraintMaker& make) {
        make.left().equalTo(platform::anchors(m_cancelButton).right);
        make.right().equalTo(title);
        make.top().height().equalTo(m_cancelButton);
    });
    // The height is fitted to the finished content at the card's width, so more documents or a
    // longer introduction make the card taller.
    const QSize fitted = platform::AutoLayout::fittingSize(this, int(w), std::nullopt);
    setFrame(QRect(0, 0, int(w), fitted.height()));
}

void OVRINTradeOpenAgreementsViewzqv::ovrin_onCancelButtonAction() { doDismissAlertAndSheetView(); }

// The flag is stored and synchronized before the dismissal starts, so by the time the completion
// runs ovrin_shouldShowAgreementView already answers false. The completion is copied into the
// action and does not rely on the sheet outliving its dismissal.
void OVRINTradeOpenAgreementsViewzqv::ovrin_onAcceptButtonAction() {
    platform::UserDefaults& defaults = platform::UserDefaults::standard();
    defaults.set(kAgreementsAcceptedKey, true);
    defaults.synchronize();
    doDismissAlertAndSheetView([block = onAcceptBlock] {
        if (block)
            block();
    });
}
