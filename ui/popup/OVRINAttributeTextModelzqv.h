#pragma once

// One paragraph of a rule text sent by the server: its text and its kind ("title",
// "subTitle" or body), styled as one paragraph followed by an empty line.

#include "foundation/util/OVRINBaseModelzqv.h"
#include "platform/ui/view/AttributedString.h"

#include <QColor>
#include <QFont>
#include <optional>

struct OVRINAttributeTextModelzqv : OVRINBaseModelzqv {
    QString text;
    QString type;

    // 0 title, 1 subtitle, 2 body: read from type every time.
    unsigned textType() const;
    // Kept, but the kind always comes from type.
    void setTextType(unsigned value) { m_textType = value; }
    QFont font() const;
    QColor textColor() const;
    // Built on first read when none was set.
    platform::AttributedString attributedString();
    void setAttributedString(const platform::AttributedString& text) { m_attributed = text; }

    // The paragraphs of the items, in order, as one text.
    static platform::AttributedString joined(QList<OVRINAttributeTextModelzqv>& items);

    OVRIN_MODEL(OVRINAttributeTextModelzqv, OVRIN_FIELD(text), OVRIN_FIELD(type))

private:
    unsigned m_textType = 0;
    std::optional<platform::AttributedString> m_attributed;
};
