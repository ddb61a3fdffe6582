#pragma once

// Small text helpers the invitation pages share.

#include "foundation/util/DecimalNumber.h"

#include "platform/ui/view/AttributedString.h"
#include "platform/ui/view/Font.h"
#include "rewards/screens/referral/InviteMetrics.h"

#include <QString>
#include <QTextDocument>

namespace invite_texts {

// Whether the decimal text holds a number above zero (empty and non-numbers are not).
inline bool aboveZero(const QString& text) {
    if (text.trimmed().isEmpty())
        return false;
    const DecimalNumber number = DecimalNumber::fromString(text);
    return !number.isNaN() && !number.isZero() && !number.isNegative();
}

// The text in brackets, "(text)"; nothing at all for an empty text, so that a row never shows
// an empty "()".
inline QString inBrackets(const QString& text) { return text.isEmpty() ? QString() : QStringLiteral("(%1)").arg(text); }

// Rule text the server writes as HTML, read as a document and shown in the system font 13
// with a line spacing of 3 over the whole text (the HTML's own fonts do not carry over).
inline platform::AttributedString htmlText(const QString& html, const QColor& color) {
    if (html.isEmpty())
        return {};
    QTextDocument document;
    document.setHtml(html);
    platform::ParagraphStyle paragraph;
    paragraph.lineSpacing = 3;
    return platform::AttributedString(document.toPlainText().trimmed(), platform::TextAttributes()
                                                                         .withFont(platform::Fonts::system(invite_metrics::kInviteTextsTextFont))
                                                                         .withColor(color)
                                                                         .withParagraph(paragraph));
}

} // namespace invite_texts
