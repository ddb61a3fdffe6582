/*
 * Shows a symbol's price change in percent over 5 minutes, 60 minutes and today. The figures have
 * two sources: a list of three values, first from the model and then from a repeated network
 * request, and live quotes, which rewrite only the today figure. setModel starts the cycle and
 * replaces the timer each time it is called. Both sources end in showFigure, which sets the text
 * and the colour together.
 */
#include "market/screens/symbol/OVRINQuotationDetailPriceChgViewzqv.h"

#include "services/router/OVRINRouterzqv.h"
#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "foundation/util/DecimalOperations.h"
#include "foundation/util/UIScreen+Adaptive.h"
#include "market/core/manager/OVRINQuotationNetService.h"
#include "market/core/socket/OVRINQuotationSocketzqv.h"
#include "market/screens/symbol/SymbolPanelMetrics.h"
#include "market/screens/symbol/SymbolPriceChange.h"
#include "market/core/util/OVRINQuotationUtilzqv.h"
#include "platform/ui/image/ImageView.h"
#include "platform/ui/image/Images.h"
#include "platform/ui/view/Font.h"
#include "ui/helpers/CommonKit.h"
#include "ui/helpers/UIGestureRecognizer+Extension.h"
#include "ui/popup/OVRINCommonTextSheetViewzqv.h"

OVRINQuotationDetailPriceChgViewzqv::OVRINQuotationDetailPriceChgViewzqv() {
    ovrin_setupViews();
    OVRINQuotationSocketzqv::sharedInstance().addDelegate(this);
}

// Leaves the socket first, as it was given a bare this pointer. The timer is a child of this view
// and is deleted along with it.
OVRINQuotationDetailPriceChgViewzqv::~OVRINQuotationDetailPriceChgViewzqv() {
    OVRINQuotationSocketzqv::sharedInstance().removeDelegate(this);
    if (m_timer)
        m_timer->stop();
}

void OVRINQuotationDetailPriceChgViewzqv::ovrin_setupViews() {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    const int width = int(qj_shorterSide());
    setFrame(QRect(0, 0, width, viewHeight()));
    setBackgroundColor(theme.backgroundColor);
    const QString titleText = NSLocalizedString(QStringLiteral("Market_Detail_Chg"));
    auto* title = new platform::Label(titleText, this);
    title->setFont(platform::Fonts::system(symbol_font_metrics::kQuotationDetailPriceChgViewTitleFont, platform::FontWeight::Semibold));
    title->setTextColor(theme.titleColor);
    // The title is measured so that the info icon can sit 5 past its end, whatever the length of
    // the translation.
    const int titleWidth = title->sizeThatFits(QSize(width, 18)).width();
    title->setFrame(QRect(15, 10, titleWidth, 18));
    auto* info = new platform::ImageView(platform::Images::named(QStringLiteral("ovrin_image_quotation_info")), this);
    info->setObjectName(QStringLiteral("infoImageView"));
    info->setFrame(QRect(15 + titleWidth + 5, 12, 14, 14));
    info->setUserInteractionEnabled(true);
    ::addAction(info, [titleText] {
        // Needs only the title text, captured by value, so unlike the timer handlers it has no
        // pointer to this view to guard.
        auto* sheet = OVRINCommonTextSheetViewzqv::viewWithTitle(titleText,
                                                                 NSLocalizedString(QStringLiteral("Market_Detail_Chg_Desc")));
        sheet->showSheetViewStyleOnParentController(OVRINRouterzqv::currentViewController());
    });

    auto* box = new platform::View(this);
    box->setBackgroundColor(theme.lightBackgroundColor);
    box->setCornerRadius(4);
    box->setFrame(QRect(15, 38, width - 30, 66));
    // The 32 stands for four gaps of 8 around three columns. With a width of 375 the box is 345
    // wide and a column is 313 / 3 = 104, so the columns start at 8, 120 and 233.
    const int column = (width - 30 - 32) / 3;
    const QString minutes = NSLocalizedString(QStringLiteral("Minutes"));
    // This order is a contract: setRiseFallList fills the figures by the same index, and live
    // quotes write to index 2, today.
    const QString captions[3] = {QStringLiteral("5 ") + minutes, QStringLiteral("60 ") + minutes,
                                 NSLocalizedString(QStringLiteral("Calendar_Today"))};
    const int xs[3] = {8, (width - 30 - column) / 2, width - 30 - 8 - column};
    for (int i = 0; i < 3; ++i) {
        auto* figure = new platform::Label(QStringLiteral("--"), box);
        figure->setObjectName(QStringLiteral("changeFigure%1").arg(i));
        figure->setFont(CommonKit::ovrin_numberFontWithFontName(QStringLiteral("Roboto-Medium"), symbol_font_metrics::kQuotationDetailPriceChgViewFigureFont));
        figure->setTextColor(theme.lightTitleColor);
        figure->setTextAlignment(Qt::AlignCenter);
        figure->setFrame(QRect(xs[i], 13, column, 20));
        auto* caption = new platform::Label(captions[i], box);
        caption->setFont(platform::Fonts::system(symbol_font_metrics::kQuotationDetailPriceChgViewCaptionFont));
        caption->setTextColor(theme.subTitleColor);
        caption->setTextAlignment(Qt::AlignCenter);
        caption->setFrame(QRect(xs[i], 37, column, 16));
        m_figures[i] = figure;
    }
}

// The model's own list is drawn at once, so there is something to read before the first answer.
// With a null model the figures stay as they are and the timer still runs, but each request
// returns early.
void OVRINQuotationDetailPriceChgViewzqv::setModel(const std::shared_ptr<OVRINSymbolDetailNewModelzqv>& model) {
    m_model = model;
    if (model)
        setRiseFallList(model->u_priceRiseFallList());
    // A new timer replaces the old one and fires at once, then every minute.
    if (m_timer)
        m_timer->deleteLater();
    m_timer = new QTimer(this);
    m_timer->setInterval(kRefreshMs);
    QPointer<OVRINQuotationDetailPriceChgViewzqv> self(this);
    connect(m_timer, &QTimer::timeout, this, [self] {
        if (self)
            self->ovrin_requestRiseFallList();
    });
    m_timer->start();
    // The zero delay sends the first request from the event loop, after setModel has returned.
    // With the timer as context, the call is dropped if that timer is destroyed before it runs.
    QTimer::singleShot(0, m_timer, [self] {
        if (self)
            self->ovrin_requestRiseFallList();
    });
}

// The symbol is copied before the request, because m_model may point to another one by the time
// the answer arrives. A failed request is not repeated at once; the next timer tick asks again.
void OVRINQuotationDetailPriceChgViewzqv::ovrin_requestRiseFallList() {
    if (!m_model || m_model->symbolCode.isEmpty())
        return;
    QPointer<OVRINQuotationDetailPriceChgViewzqv> self(this);
    const QString asked = m_model->symbolCode;
    OVRINQuotationNetService::getRiseFallListWithModelClass<OVRINSymbolPriceRiseFallModelzqv>(
        asked, [self, asked](const OVRINResponseResultzqv& result) {
            if (!self || !result.isSuccess())
                return; // the rise and fall rows keep what they show
            // A late answer for the symbol shown before a switch is not this symbol's.
            if (!self->m_model || self->m_model->symbolCode != asked)
                return;
            if (const auto* list = result.responseDataAs<QList<OVRINSymbolPriceRiseFallModelzqv>>())
                self->setRiseFallList(*list);
        });
}

// Turns the sign into the codes colorWithRise takes here: 1 for a rise, 2 for a fall, 0 for no
// change. "-0.35" is shown as "-0.35%" with code 2; a rise gets no plus sign.
void OVRINQuotationDetailPriceChgViewzqv::showFigure(platform::Label* label, const QString& percent) {
    const int sign = OVRINQuotationUtilzqv::compare(percent, QStringLiteral("0"));
    label->setText(percent + QStringLiteral("%"));
    label->setTextColor(OVRINQuotationUtilzqv::colorWithRise(sign > 0 ? 1 : sign < 0 ? 2 : 0));
}

// Keeps whatever list it is given but draws only one of exactly three entries, since the figures
// are matched by position alone and a shorter list would be read past its end.
void OVRINQuotationDetailPriceChgViewzqv::setRiseFallList(const QList<OVRINSymbolPriceRiseFallModelzqv>& list) {
    m_riseFallList = list;
    if (list.size() != 3)
        return;
    // The list holds fractions, so 0.0125 becomes 1.25 percent. The multiplication works on
    // decimal strings, so no conversion to double is made here.
    for (int i = 0; i < 3; ++i)
        showFigure(m_figures[i], decimal::multiply(list[i].volatility, QStringLiteral("100")));
}

// Moves only the today figure between requests; the 5 and 60 minute figures wait for the next
// list, which then overwrites all three.
void OVRINQuotationDetailPriceChgViewzqv::ovrin_socket_onReceivedLatestQuotation(const OVRINLatestQuotationModelzqv& quotation) {
    if (!m_model || !quotation.isFor(m_model->symbolCode))
        return;
    // Trade details may be absent, in which case an empty string is handed on and the text shown
    // rests with percentOf.
    const QString close = m_model->symbolTradeDetailsDTO ? m_model->symbolTradeDetailsDTO->c : QString();
    showFigure(m_figures[2], SymbolPriceChange::percentOf(quotation.b, close));
}
