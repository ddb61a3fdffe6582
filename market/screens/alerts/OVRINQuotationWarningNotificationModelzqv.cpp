/*
 * Turns the raw strings of a triggered alert into typed values and into the styled text of its
 * sheet. The two typed getters convert their field on each call, while u_attr builds its text once
 * and keeps it.
 */
#include "market/screens/alerts/OVRINQuotationWarningNotificationModelzqv.h"

#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "market/screens/alerts/AlertsMetrics.h"
#include "platform/ui/view/Font.h"
#include "ui/helpers/OVRINDateFormatterzqv.h"

WarningDirectionType OVRINQuotationWarningNotificationModelzqv::u_direction() const {
    return OVRINQuotationWarningManagerzqv::ovrin_directionTypeWithKeyString(direction);
}

WarningCompareType OVRINQuotationWarningNotificationModelzqv::u_compareOperator() const {
    return OVRINQuotationWarningManagerzqv::ovrin_compareTypeWithKeyString(compareOperator);
}

// Fill the fields before the first call: later changes to them do not reach the kept text. A text
// given to setU_attr beforehand is returned as it is and nothing is built. The reference points
// into this model, so it must not outlive it.
const platform::AttributedString& OVRINQuotationWarningNotificationModelzqv::u_attr() {
    if (m_attr)
        return *m_attr;
    using namespace alerts_metrics;
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    platform::ParagraphStyle paragraph;
    paragraph.alignment = Qt::AlignHCenter;
    paragraph.lineSpacing = kTriggeredLineSpacing;
    const QFont body = platform::Fonts::system(kTriggeredPriceFont);
    const QFont small = platform::Fonts::system(kTriggeredConditionFont);
    // Without a colour the run's foreground stays unset, as for the "Bid" and "Ask" captions.
    const auto attributes = [&](const QFont& font, const std::optional<QColor>& colour) {
        platform::TextAttributes a;
        a.font = font;
        a.foregroundColor = colour;
        a.paragraphStyle = paragraph;
        return a;
    };
    // Every result other than AtOrAbove is drawn as "≤".
    const QString sign = u_compareOperator() == WarningCompareType::AtOrAbove ? QStringLiteral("≥") : QStringLiteral("≤");
    OVRINDateFormatterzqv formatter;
    formatter.setDateFormat(QStringLiteral("HH:mm, dd MMM"));
    // The time arrives as a double, which holds whole milliseconds of present-day dates exactly,
    // so the cast loses nothing but a fraction.
    const QString when =
        formatter.ovrin_stringFromDate(QDateTime::fromMSecsSinceEpoch(qint64(time)).toLocalTime());

    platform::AttributedString text;
    text.append(NSLocalizedString(QStringLiteral("Market_Bid")) + QLatin1Char(':'), attributes(body, std::nullopt));
    text.append(bidPrice + QStringLiteral("  "), attributes(body, theme.increasePriceColor));
    text.append(NSLocalizedString(QStringLiteral("Market_Ask")) + QLatin1Char(':'), attributes(body, std::nullopt));
    text.append(askPrice + QLatin1Char('\n'), attributes(body, theme.decreasePriceColor));
    // arg applies to the literal alone, so a percent sign in the translated caption is left
    // untouched. With "≥" and price "1.09000" the literal gives ":≥1.09000" and a line break.
    text.append(NSLocalizedString(QStringLiteral("Deal_Warning")) + QStringLiteral(":%1%2\n").arg(sign, price),
                attributes(small, theme.titleColor));
    text.append(NSLocalizedString(QStringLiteral("Home_Genius_Filter_Time")) + QLatin1Char(':') + when,
                attributes(small, theme.titleColor));
    m_attr = text;
    return *m_attr;
}
