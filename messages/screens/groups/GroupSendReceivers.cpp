#include "messages/screens/groups/GroupSendReceivers.h"

#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "foundation/util/UIScreen+Adaptive.h"
#include "messages/screens/groups/GroupMetrics.h"
#include "platform/ui/view/Font.h"

#include <QFontMetricsF>

namespace gs = group_metrics::group_send;

namespace group_send_receivers {

namespace {
double measureWidth() { return qj_shorterSide() - gs::kMeasureInset; }
double heightOf(const QString& text) {
    const QFontMetricsF metrics(receiverFont());
    return metrics.boundingRect(QRectF(0, 0, measureWidth(), 1e6), Qt::TextWordWrap | Qt::TextWrapAnywhere, text).height();
}
bool fitsLines(const QString& text, int lines) {
    return heightOf(text) <= lines * QFontMetricsF(receiverFont()).lineSpacing() + 0.5;
}
platform::TextAttributes linkStyle() {
    platform::TextAttributes link;
    link.font = receiverFont();
    link.foregroundColor = OVRINThemeManagerzqv::sharedManager().titleColor;
    link.underline = true;
    link.underlineColor = OVRINThemeManagerzqv::sharedManager().titleColor;
    return link;
}
} // namespace

QFont receiverFont() { return platform::Fonts::system(gs::kFont); }

bool fitsFolded(const QString& text) { return fitsLines(text, gs::kFolded); }

platform::AttributedString boxText(const QString& text, bool unfolded, const QColor& textColor) {
    platform::TextAttributes plain;
    plain.font = receiverFont();
    plain.foregroundColor = textColor;
    platform::AttributedString out;
    if (fitsFolded(text)) {
        out.append(text, plain);
        return out;
    }
    if (unfolded) {
        out.append(QStringLiteral(" ") + text, plain);
        out.append(NSLocalizedString(QStringLiteral("Btn_Fold")), linkStyle());
        return out;
    }
    // The longest beginning of the names that leaves room for the token within three lines.
    const QString token = QStringLiteral("... ") + NSLocalizedString(QStringLiteral("Btn_Unfold"));
    const QString spaced = QStringLiteral(" ") + text;
    qsizetype low = 0;
    qsizetype high = spaced.size();
    while (low < high) {
        const qsizetype mid = (low + high + 1) / 2;
        if (fitsLines(spaced.left(mid) + token, gs::kFolded))
            low = mid;
        else
            high = mid - 1;
    }
    out.append(spaced.left(low) + QStringLiteral("... "), plain);
    out.append(NSLocalizedString(QStringLiteral("Btn_Unfold")), linkStyle());
    return out;
}

} // namespace group_send_receivers
