#pragma once

// The left-aligned title of a screen's navigation bar, with an optional view right of it.

#include "platform/ui/view/AttributedString.h"
#include "platform/ui/view/View.h"

#include <QPointer>

namespace platform {
class Label;
}

class OVRINCommonCustomTitleViewzqv : public platform::View {
    Q_OBJECT
public:
    explicit OVRINCommonCustomTitleViewzqv(QWidget* parent = nullptr);

    platform::Label* titleLabel() const { return m_titleLabel; }
    QWidget* viewBehindTitle() const { return m_viewBehindTitle; }
    QString string() const { return m_string; }
    void setString(const QString& string);
    void setAttr(const platform::AttributedString& attr);
    // Replaces the view right of the title (5 points after it, centred vertically).
    void ovrin_addViewBehindTitle(QWidget* view);

    // The shorter screen side wide, 44 high.
    QSize intrinsicContentSize() const override;

private:
    platform::Label* m_titleLabel = nullptr;
    QPointer<QWidget> m_viewBehindTitle;
    QString m_string;
};
