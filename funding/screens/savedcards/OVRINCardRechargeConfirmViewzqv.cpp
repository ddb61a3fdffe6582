/*
 * A sheet shows what a card deposit will cost and, once confirmed, sends the payment. The figures
 * are computed one time, while the views are built, from the amount, the channel's commission and
 * the optional rate. Confirm takes a key, sends one request with it, and handles the answer in a
 * single closure shared by saved and newly typed cards. That closure must cope with the sheet
 * being gone, both when the answer arrives and after the success callback has run.
 */
#include "funding/screens/savedcards/OVRINCardRechargeConfirmViewzqv.h"

#include "config/OVRINAnalyticszqv.h"
#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "foundation/network/OVRINBaseNetServicezqv.h"
#include "foundation/util/NoticePresenter.h"
#include "funding/screens/savedcards/CardMetrics.h"
#include "funding/core/cards/CardPaymentFigures.h"
#include "funding/core/cards/OVRINCardNetServicezqv.h"
#include "market/core/util/OVRINQuotationUtilzqv.h"
#include "platform/core/Guarded.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/Label.h"
#include "ui/controls/OVRINTTitleValueViewzqv.h"
#include "ui/controls/UIButton+Action.h"
#include "ui/controls/UILabel+Init.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Layout.h"
#include "ui/state/UIView+Hud.h"

#include <QPointer>

using namespace card_metrics;

namespace {
constexpr int kConfirmPairHeight = 50;
// Direction values for the title and value views: 1 for the amount and issuer pairs, 0 for the
// rows in the panel.
constexpr int kConfirmStacked = 1, kConfirmSideBySide = 0;
} // namespace

// A controller has at most one such sheet from here. If one is already listed, that one is
// returned and the new arguments, the success callback among them, are not used.
OVRINCardRechargeConfirmViewzqv* OVRINCardRechargeConfirmViewzqv::showCardRechargeConfirmView(
    const OVRINChannelModelzqv& channel, const OVRINCardModelzqv& card, const QString& amount,
    const std::optional<OVRINChannelRateModelzqv>& rate, bool addPackage, platform::ViewController* controller,
    SuccessBlock onSuccessBlock) {
    if (auto* shown = OVRINBaseAlertGroupzqv::listedFor<OVRINCardRechargeConfirmViewzqv>(controller))
        return shown;
    auto* sheet = new OVRINCardRechargeConfirmViewzqv(channel, card, amount, rate, addPackage, std::move(onSuccessBlock));
    sheet->showAlertViewStyleOnParentController(controller);
    return sheet;
}

// adaptWidth must come before setupViews, which reads width() to wrap the title. The rate is
// needed only for building the texts and is not kept.
OVRINCardRechargeConfirmViewzqv::OVRINCardRechargeConfirmViewzqv(const OVRINChannelModelzqv& channel,
                                                                 const OVRINCardModelzqv& card, const QString& amount,
                                                                 const std::optional<OVRINChannelRateModelzqv>& rate,
                                                                 bool addPackage, SuccessBlock onSuccessBlock)
    : m_channel(channel), m_card(card), m_amount(amount), m_addPackage(addPackage),
      m_onSuccess(std::move(onSuccessBlock)) {
    adaptWidth();
    setupViews(rate);
}

void OVRINCardRechargeConfirmViewzqv::setupViews(const std::optional<OVRINChannelRateModelzqv>& rate) {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    setBackgroundColor(theme.backgroundColor);
    setCornerRadius(kSheetCorner);
    setClipsToBounds(true);
    const double padding = theme.xPadding;

    // Without a rate, compute gets no rate and 2 digits. Fee and total are for display: the
    // request carries m_amount, not the total.
    const card_figures::Figures figures =
        card_figures::compute(m_amount, m_channel.commission, rate ? std::optional<QString>(rate->rate) : std::nullopt,
                              rate ? rate->digits : 2);
    const QString usd = OVRINQuotationUtilzqv::ovrin_USDCurrencyString();

    auto* title = ovrin_createLabelWithText(NSLocalizedString(QStringLiteral("Card_Recharge_AlertTitle")),
                                            platform::Fonts::system(kSheetTitleFont), theme.titleColor, Qt::AlignCenter);
    title->setNumberOfLines(0);
    // Allows as many lines as needed within the same side margins as the layout below. A sheet 300
    // wide with a padding of 15 leaves 270 for the text.
    title->setPreferredMaxLayoutWidth(width() - 2 * padding);
    ovrin_add(this, title);
    // Takes a localization key and looks it up itself, while the row helper further down takes a
    // finished title, because the fee title is put together from two parts.
    const auto pair = [&](const QString& key, const QString& value) {
        auto* view = OVRINTTitleValueViewzqv::withDirection(
            kConfirmStacked, NSLocalizedString(key), platform::Fonts::system(kSheetPairTitleFont), theme.subTitleColor,
            Qt::AlignCenter, value, platform::Fonts::system(kSheetPairTitleFont), theme.titleColor, Qt::AlignCenter);
        ovrin_add(this, view);
        return view;
    };
    m_amountView = pair(QStringLiteral("Card_Recharge_Amount"),
                        OVRINQuotationUtilzqv::currencyString(m_amount, QStringLiteral("0.00")));
    m_amountView->setObjectName(QStringLiteral("amountView"));
    m_issuerView = pair(QStringLiteral("Card_Recharge_Option"), m_card.issuingAuthority);
    m_issuerView->setObjectName(QStringLiteral("cardIssureView"));

    auto* panel = new platform::View;
    panel->setBackgroundColor(theme.darkBackgroundColor);
    ovrin_add(this, panel);
    const auto row = [&](const QString& rowTitle, const QString& value) {
        auto* view = OVRINTTitleValueViewzqv::withDirection(
            kConfirmSideBySide, rowTitle, platform::Fonts::system(kSheetPanelFont), theme.titleColor, Qt::AlignLeft, value,
            platform::Fonts::system(kSheetPanelFont), theme.titleColor, Qt::AlignRight);
        ovrin_add(panel, view);
        return view;
    };
    // A fee name of Fee and a commission of 3 give Fee(3%). Both values go into one arg call, so a
    // percent sign inside the localized name is not taken for a placeholder.
    m_feeView = row(QStringLiteral("%1(%2%)").arg(NSLocalizedString(QStringLiteral("Remit_Fee")), m_channel.commission),
                    figures.fee + usd);
    m_feeView->setObjectName(QStringLiteral("feeView"));
    // The total charged to the card: the deposit and its fee.
    m_totalView = row(NSLocalizedString(QStringLiteral("Deposit_ActualAmountPaid")), figures.total + usd);
    m_totalView->setObjectName(QStringLiteral("rechageAmountView"));
    // A US-dollar channel, or one whose rate could not be read, shows no conversion.
    m_rateShown = rate && rate->currency != usd;
    // With a total of 103, a dollar text of USD, a converted figure of 95 and the currency EUR,
    // the value reads 103USD=95EUR. The view is created even when it stays empty, since the
    // panel's bottom edge hangs on it.
    m_rateView = row(m_rateShown ? NSLocalizedString(QStringLiteral("Card_Recharge_Rate")) : QString(),
                     m_rateShown ? QStringLiteral("%1%2=%3%4").arg(figures.total, usd, figures.converted, rate->currency)
                                 : QString());
    m_rateView->setObjectName(QStringLiteral("rateView"));

    const auto button = [&](const QString& key, const char* name) {
        auto* b = new platform::Button;
        b->setObjectName(QLatin1String(name));
        b->setTitle(NSLocalizedString(key));
        b->setTitleColor(theme.titleColor);
        b->setFont(platform::Fonts::system(kSheetButtonFont));
        ovrin_add(this, b);
        return b;
    };
    m_cancelButton = button(QStringLiteral("Btn_Cancel"), "cancelButton");
    m_confirmButton = button(QStringLiteral("Btn_Confirm"), "confirmButton");
    addEvents(m_cancelButton, platform::ControlEvent::TouchUpInside,
              platform::guarded(this, [this](platform::Button*) { ovrin_cancelAction(); }));
    addEvents(m_confirmButton, platform::ControlEvent::TouchUpInside,
              platform::guarded(this, [this](platform::Button*) { ovrin_confirmAction(); }));

    ovrin_makeLayouts(title, [this, padding](platform::ConstraintMaker& make) {
        make.top().equalTo(this).offset(kSheetTitleTop);
        make.left().equalTo(this).offset(padding);
        make.right().equalTo(this).offset(-padding);
    });
    ovrin_makeLayouts(m_amountView, [title](platform::ConstraintMaker& make) {
        make.top().equalTo(platform::anchors(title).bottom).offset(kSheetPairGap);
        make.left().right().equalTo(title);
        make.height().equalTo(kConfirmPairHeight);
    });
    ovrin_makeLayouts(m_issuerView, [this, title](platform::ConstraintMaker& make) {
        make.top().equalTo(platform::anchors(m_amountView).bottom).offset(kSheetPairGap);
        make.left().right().equalTo(title);
        make.height().equalTo(kConfirmPairHeight);
    });
    ovrin_makeLayouts(panel, [this](platform::ConstraintMaker& make) {
        make.top().equalTo(platform::anchors(m_issuerView).bottom).offset(kSheetPanelGap);
        make.left().right().equalTo(this);
    });
    // Places one panel row below another, or at the panel's top inset when there is none above. A
    // row that is not shown gets neither gap nor height. With an inset of 12, rows of 20 and gaps
    // of 8, the panel is 100 high with the rate row and 72 without it.
    const auto panelRow = [&](OVRINTTitleValueViewzqv* view, QWidget* above, bool shown) {
        ovrin_makeLayouts(view, [panel, above, padding, shown](platform::ConstraintMaker& make) {
            if (above)
                make.top().equalTo(platform::anchors(above).bottom).offset(shown ? kSheetPanelRowGap : 0);
            else
                make.top().equalTo(panel).offset(kSheetPanelInset);
            make.left().equalTo(panel).offset(padding);
            make.right().equalTo(panel).offset(-padding);
            make.height().equalTo(shown ? kSheetPanelRow : 0);
        });
    };
    panelRow(m_feeView, nullptr, true);
    panelRow(m_totalView, m_feeView, true);
    panelRow(m_rateView, m_totalView, m_rateShown);
    m_rateView->setHidden(!m_rateShown);
    // Adds the bottom edge to the constraints already set for this row, so the panel's height
    // follows from its rows.
    ovrin_makeLayouts(m_rateView, [panel](platform::ConstraintMaker& make) {
        make.bottom().equalTo(panel).offset(-kSheetPanelInset);
    });
    // Cancel takes the left half and confirm the right. Cancel's bottom is tied to the sheet and
    // closes the vertical chain that sets the sheet's height; confirm copies its top and bottom.
    ovrin_makeLayouts(m_cancelButton, [this, panel](platform::ConstraintMaker& make) {
        make.top().equalTo(platform::anchors(panel).bottom).offset(kSheetButtonsGap);
        make.left().equalTo(this);
        make.right().equalTo(platform::anchors(this).centerX);
        make.height().equalTo(kSheetButtonHeight);
        make.bottom().equalTo(this);
    });
    ovrin_makeLayouts(m_confirmButton, [this](platform::ConstraintMaker& make) {
        make.top().bottom().equalTo(m_cancelButton);
        make.left().equalTo(platform::anchors(this).centerX);
        make.right().equalTo(this);
    });
}

// These getters read the labels, so they return the text as displayed, not the raw amount or
// figures.
QString OVRINCardRechargeConfirmViewzqv::amountText() const { return m_amountView->valueLabel()->text(); }
QString OVRINCardRechargeConfirmViewzqv::feeTitle() const { return m_feeView->titleLabel()->text(); }
QString OVRINCardRechargeConfirmViewzqv::feeText() const { return m_feeView->valueLabel()->text(); }
QString OVRINCardRechargeConfirmViewzqv::totalText() const { return m_totalView->valueLabel()->text(); }
QString OVRINCardRechargeConfirmViewzqv::rateText() const { return m_rateView->valueLabel()->text(); }

void OVRINCardRechargeConfirmViewzqv::ovrin_cancelAction() { doDismissAlertAndSheetView(); }

void OVRINCardRechargeConfirmViewzqv::ovrin_confirmAction() {
    // One charge per confirmation: Confirm stays disabled until the answer.
    if (m_paymentKey.isWaiting())
        return;
    // The key is taken once per attempt and goes with the request in both branches below.
    const QString key = m_paymentKey.take();
    m_confirmButton->setEnabled(false);
    showHUDLoading(this);
    // The answer can arrive after the sheet was destroyed. The guarded pointer is then null, and
    // the closure returns without logging or calling back. The amount is copied for the closure's
    // own use.
    QPointer<OVRINCardRechargeConfirmViewzqv> self(this);
    const QString amount = m_amount;
    auto done = [self, amount](const OVRINResponseResultzqv& result) {
        if (!self)
            return;
        // The key object gets every result that reaches a living sheet, failures included, so this
        // has to stay ahead of the failure check. The button is enabled again here too, which lets
        // the user try again after a failure.
        self->m_paymentKey.answered(result);
        self->m_confirmButton->setEnabled(true);
        // A failed payment ends here: nothing is logged as a deposit, the success callback is not
        // called, and the sheet is not closed by this closure.
        if (OVRINBaseNetServicezqv::tellIfFailed(result, self))
            return;
        OVRINAnalyticszqv::logEvent(QStringLiteral("deposit"),
                                    {{QStringLiteral("amount"), amount.isNull() ? QStringLiteral("") : amount},
                                     {QStringLiteral("channel"), QStringLiteral("CREDITCARD")}});
        // Its answer was lost and the server's first answer read back: the user is told
        // that the payment was made, as it was.
        if (result.keyed == KeyedOutcome::Recovered)
            notice::showToast(ToastStyle::Check, NSLocalizedString(QStringLiteral("Keyed_PaymentMade")),
                              self->amountText());
        const QString orderNo = result.responseJson().toString();
        if (self->m_onSuccess)
            self->m_onSuccess(orderNo);
        // The callback may replace the page under the sheet, as the card list does when it opens
        // the status page, and the sheet can go with it. Without this second check the lines below
        // could use a destroyed object.
        if (!self)
            return;
        dismissHUDLoading(self);
        self->doDismissAlertAndSheetView();
    };
    // A nonzero id means a saved card, and only that id is sent. The return matters: falling
    // through would send a second payment, with a closure that has already been moved from.
    if (m_card.idField != 0) {
        OVRINCardNetServicezqv::cardRechargeWithChannelId(m_channel.channelId, m_amount, m_card.idField,
                                                          std::move(done), key);
        return;
    }
    // A card with id 0 was typed in, so its details travel with this request, together with the
    // flag for saving it. The NewCard values are matched by position, with the expiry year before
    // the month, so their order must follow that type's fields.
    const OVRINCardPrivacyInfoModelzqv& info = m_card.privacyInfo;
    OVRINCardNetServicezqv::cardRechargeWithChannelId(
        m_channel.channelId, m_amount,
        OVRINCardNetServicezqv::NewCard{m_card.cardNo, info.firstName, info.lastName, info.expiryYear, info.expiryMonth,
                                        info.cvv2, m_card.issuingAuthority},
        m_addPackage, std::move(done), key);
}
