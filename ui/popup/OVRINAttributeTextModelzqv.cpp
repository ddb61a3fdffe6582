/*
 * Turns a paragraph's kind into a font and colour and builds its styled text from them. The kind
 * is worked out from type on each call, while the styled text is built once and kept, so text and
 * type should be in place before it is first read.
 */
#include "ui/popup/OVRINAttributeTextModelzqv.h"

#include "config/OVRINThemeManagerzqv.h"
#include "platform/ui/view/Font.h"
#include "ui/popup/PopupMetrics.h"

// The comparison is exact and case-sensitive; an empty or unknown type counts as body.
unsigned OVRINAttributeTextModelzqv::textType() const {
    if (type == QLatin1String("title"))
        return 0;
    if (type == QLatin1String("subTitle"))
        return 1;
    return 2;
}

QFont OVRINAttributeTextModelzqv::font() const {
    switch (textType()) {
    case 0:
        return platform::Fonts::system(popup_metrics::kRuleTitleFont, platform::FontWeight::Bold);
    case 1:
        return platform::Fonts::system(popup_metrics::kRuleSubtitleFont, platform::FontWeight::Medium);
    default:
        return platform::Fonts::system(popup_metrics::kRuleNoteFont, platform::FontWeight::Medium);
    }
}

QColor OVRINAttributeTextModelzqv::textColor() const {
    return textType() == 2 ? OVRINThemeManagerzqv::sharedManager().kit.noteText
                           : OVRINThemeManagerzqv::sharedManager().titleColor;
}

// A string set beforehand is returned as it is, without styling.
platform::AttributedString OVRINAttributeTextModelzqv::attributedString() {
    if (!m_attributed) {
        platform::ParagraphStyle paragraph;
        paragraph.lineSpacing = 3;
        paragraph.alignment = Qt::AlignJustify;
        platform::TextAttributes attributes;
        attributes.withParagraph(paragraph).withFont(font()).withColor(textColor());
        // The first line break ends the paragraph and the second makes the empty line, also after
        // the last item of a joined text.
        m_attributed = platform::AttributedString(text + QStringLiteral("\n\n"), attributes);
    }
    return *m_attributed;
}

// The list is not const because reading an item may fill its stored text. An empty list gives an
// empty string.
platform::AttributedString OVRINAttributeTextModelzqv::joined(QList<OVRINAttributeTextModelzqv>& items) {
    platform::AttributedString all;
    for (OVRINAttributeTextModelzqv& item : items)
        all.append(item.attributedString());
    return all;
}
