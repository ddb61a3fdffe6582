/*
 * Lays out one alert card and fills it from a message whose content is JSON text. The views and
 * constraints are built once in ovrin_onInitViews(); setModel() then only stores the message and
 * changes the texts, so a reused cell keeps its layout. The content is parsed separately by
 * summaryText() for display and by symbolLink() when the button is tapped. Both are static and
 * depend only on the text given, and both answer with an empty string when it cannot be parsed.
 */
#include "messages/screens/lists/OVRINMessageWarningTableViewCellzqv.h"

#include "services/router/OVRINRouterzqv.h"
#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "market/core/warnings/OVRINQuotationWarningMessageModelzqv.h"
#include "messages/screens/lists/ListMetrics.h"
#include "platform/ui/view/AttributedString.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/Constraint.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/Label.h"
#include "ui/controls/UILabel+Init.h"
#include "ui/helpers/OVRINDateFormatterzqv.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Layout.h"

#include <QPointer>
#include <QUrl>

namespace m_warning = message_list_metrics::warning;

void OVRINMessageWarningTableViewCellzqv::ovrin_onInitViews() {
    OVRINBaseTableViewCellzqv::ovrin_onInitViews();
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    setOvrin_background(this, theme.lightBackgroundColor);
    setOvrin_background(contentView(), theme.lightBackgroundColor);
    m_container = new platform::View;
    m_container->setObjectName(QStringLiteral("warningCard"));
    setOvrin_background(m_container, theme.backgroundColor);
    m_container->setCornerRadius(m_warning::kCardRadius);
    m_titleLabel = ovrin_createLabelWithText(QString(), platform::Fonts::system(m_warning::kTitleFont, platform::FontWeight::Semibold),
                                             theme.titleColor, Qt::AlignLeft);
    m_titleLabel->setObjectName(QStringLiteral("warningTitle"));
    m_subtitleLabel = ovrin_createLabelWithText(QString(), platform::Fonts::system(m_warning::kTextFont), theme.titleColor, Qt::AlignLeft);
    m_subtitleLabel->setObjectName(QStringLiteral("warningSummary"));
    // Zero lifts the line limit. The summary has three lines by its own breaks and may wrap
    // further in a narrow card.
    m_subtitleLabel->setNumberOfLines(0);
    m_sepator = new platform::View;
    setOvrin_background(m_sepator, OVRINThemeManagerzqv::sharedManager().messages.hairline);
    m_timeLabel = ovrin_createLabelWithText(QString(), platform::Fonts::system(m_warning::kTextFont), theme.lightTitleColor, Qt::AlignLeft);
    m_timeLabel->setObjectName(QStringLiteral("warningTime"));
    m_marketButton = new platform::Button;
    m_marketButton->setObjectName(QStringLiteral("warningMarkets"));
    m_marketButton->setTitle(NSLocalizedString(QStringLiteral("Tab_Markets")) + QStringLiteral(">"));
    m_marketButton->setTitleColor(theme.themeAuxiliaryColor);
    m_marketButton->setFont(platform::Fonts::system(m_warning::kButtonFont, platform::FontWeight::Medium));
    // The card joins the content view, and the parts join the card, before any constraints are
    // made, because the constraints below refer to parents and siblings.
    ovrin_add(contentView(), m_container);
    for (QWidget* view : std::initializer_list<QWidget*>{m_titleLabel, m_subtitleLabel, m_sepator, m_timeLabel, m_marketButton})
        ovrin_add(m_container, view);
    // A theme without a positive separator height would make the line vanish, so it falls back to
    // 1.0; a value such as 0.5 is used as it is.
    const double hairline = theme.separatorHeight > 0 ? theme.separatorHeight : 1.0;
    // The card is inset at the top and sides but reaches the cell's bottom edge, so the gap
    // between two cards is the top inset of the lower one alone and is not doubled.
    ovrin_makeLayouts(m_container, [](platform::ConstraintMaker& make) {
        make.left().equalTo(m_warning::kCardInset);
        make.right().equalTo(-m_warning::kCardInset);
        make.top().equalTo(m_warning::kCardInset);
        make.bottom().equalTo(0);
    });
    ovrin_makeLayouts(m_titleLabel, [](platform::ConstraintMaker& make) {
        make.left().equalTo(m_warning::kInset);
        make.right().equalTo(-m_warning::kInset);
        make.top().equalTo(m_warning::kTitleTop);
    });
    // Title, summary, line and time form one chain from top to bottom, each hung from the one
    // above. A longer summary therefore pushes the line and the time down.
    ovrin_makeLayouts(m_subtitleLabel, [this](platform::ConstraintMaker& make) {
        make.left().right().equalTo(m_titleLabel);
        make.top().equalTo(platform::anchors(m_titleLabel).bottom).offset(m_warning::kGap);
    });
    ovrin_makeLayouts(m_sepator, [this, hairline](platform::ConstraintMaker& make) {
        make.left().right().equalTo(m_titleLabel);
        make.top().equalTo(platform::anchors(m_subtitleLabel).bottom).offset(m_warning::kGap);
        make.height().equalTo(hairline);
    });
    ovrin_makeLayouts(m_timeLabel, [this](platform::ConstraintMaker& make) {
        make.left().equalTo(m_titleLabel);
        make.top().equalTo(platform::anchors(m_sepator).bottom).offset(m_warning::kGap);
        // This closes the chain against the card's bottom, which lets the card's height follow
        // from its content. Without it, nothing would tie the height to the texts.
        make.bottom().equalTo(-m_warning::kBottom);
    });
    // The button is centred on the time label and has no link to the card's top or bottom, so it
    // adds nothing to the height chain.
    ovrin_makeLayouts(m_marketButton, [this](platform::ConstraintMaker& make) {
        make.right().equalTo(-m_warning::kInset);
        make.centerY().equalTo(m_timeLabel);
    });
    // The action is added once, while the message changes with each reuse. It therefore captures
    // the cell and not a message, and openSymbol() reads whichever model is current at the tap.
    // The QPointer turns null once the cell is destroyed.
    QPointer<OVRINMessageWarningTableViewCellzqv> self(this);
    m_marketButton->addAction(platform::ControlEvent::TouchUpInside, [self] {
        if (self)
            self->openSymbol();
    });
}

QString OVRINMessageWarningTableViewCellzqv::summaryText(const QString& content) {
    const auto alert = OVRINQuotationWarningMessageModelzqv::fromJsonText(content);
    if (!alert)
        return QString();
    // All seven texts are filled in by one arg() call, so a percent sign inside a translation or a
    // price is not read as a placeholder. An alert with ask 1.1002, bid 1.1000 and trigger 1.1001
    // gives the reached-price sentence, then a line with 1.1002 and 1.1000, then a line with
    // 1.1001.
    return QStringLiteral("%1.\n%2: %3  %4: %5\n%6: %7")
        .arg(NSLocalizedString(QStringLiteral("Message_Reach_Warning_Price")), NSLocalizedString(QStringLiteral("Market_Ask")),
             alert->askPrice, NSLocalizedString(QStringLiteral("Market_Bid")), alert->bidPrice,
             NSLocalizedString(QStringLiteral("Message_Trigger_Price")), alert->triggerPrice);
}

// An alert that parses but has an empty code is treated like unreadable content. A code "EUR/USD"
// ends the link as "symbolCode=EUR%2FUSD", and an "&" would become "%26".
QString OVRINMessageWarningTableViewCellzqv::symbolLink(const QString& content) {
    const auto alert = OVRINQuotationWarningMessageModelzqv::fromJsonText(content);
    if (!alert || alert->symbolCode.isEmpty())
        return QString();
    // The code goes into the query encoded, so a code cannot add parameters of its own.
    return QStringLiteral("ovrin://qvx/quotation/detail?symbolCode=%1")
        .arg(QString::fromLatin1(QUrl::toPercentEncoding(alert->symbolCode)));
}

void OVRINMessageWarningTableViewCellzqv::setModel(const std::optional<OVRINMessageListModelzqv>& model) {
    m_model = model;
    // Without a message the labels keep their last texts, but m_model is already empty at this
    // point, so openSymbol() returns false.
    if (!model)
        return;
    m_titleLabel->setText(model->title);
    // Line spacing can only travel in a paragraph style, so the summary is set as attributed text
    // that carries its font and colour along.
    platform::ParagraphStyle paragraph;
    paragraph.lineSpacing = m_warning::kLineSpacing;
    m_subtitleLabel->setAttributedText(platform::AttributedString(
        summaryText(model->content), platform::TextAttributes()
                                          .withFont(platform::Fonts::system(m_warning::kTextFont))
                                          .withColor(OVRINThemeManagerzqv::sharedManager().titleColor)
                                          .withParagraph(paragraph)));
    m_timeLabel->setText(OVRINDateFormatterzqv::stringFromTimeInteval(model->time, QStringLiteral("HH:mm:ss, dd MMM"), true));
}

// The result tells whether a link was opened: false without a message or a symbol, otherwise the
// router's own answer.
bool OVRINMessageWarningTableViewCellzqv::openSymbol() {
    if (!m_model)
        return false;
    const QString link = symbolLink(m_model->content);
    if (link.isEmpty())
        return false;
    return OVRINRouterzqv::openURLString(link);
}
