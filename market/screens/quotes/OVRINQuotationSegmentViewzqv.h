#pragma once

#include "platform/ui/view/AttributedString.h"
#include "platform/ui/view/SegmentedControl.h"
#include "platform/ui/view/View.h"
#include "ui/controls/OVRINLabelzqv.h"

#include <QStringList>
#include <functional>

// A segment control for the quote screens: the titles as segments, the first selected,
// and a text that can cover them. A user's choice of another segment is reported by its
// title. Made without titles it has neither segments nor text.
class OVRINQuotationSegmentViewzqv : public platform::View {
    Q_OBJECT
public:
    OVRINQuotationSegmentViewzqv(const QRect& frame, const QStringList& titles);

    // Gets the title of the segment the user chose.
    std::function<void(const QString& title)> block;

    QStringList titles() const { return m_titles; }
    bool showText() const { return m_showText; }
    // Covers the segments with the text, or uncovers them; the chosen segment stays.
    void setShowText(bool showText);
    // The covering text; it shows only while showText is on.
    void ovrin_updateAttributeText(const platform::AttributedString& text);

    platform::SegmentedControl* segment() const { return m_segment; }
    OVRINLabelzqv* textLabel() const { return m_textLabel; }

private:
    void ovrin_setupViews();
    void ovrin_onSegmentChanged();

    QStringList m_titles;
    bool m_showText = false;
    platform::SegmentedControl* m_segment = nullptr;
    OVRINLabelzqv* m_textLabel = nullptr;
};
