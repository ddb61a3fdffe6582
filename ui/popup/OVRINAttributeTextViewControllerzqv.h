#pragma once

#include "platform/ui/view/AttributedString.h"
#include "ui/base/OVRINBaseViewControllerzqv.h"

namespace platform {
class Label;
class ScrollView;
} // namespace platform

// A page showing a rule text under a title; the text scrolls when it is taller than the page.
class OVRINAttributeTextViewControllerzqv : public OVRINBaseViewControllerzqv {
    Q_OBJECT
public:
    OVRINAttributeTextViewControllerzqv(const QString& title, const platform::AttributedString& attr);

    QString titleText() const { return m_titleText; }
    platform::AttributedString attr() const { return m_attr; }
    platform::ScrollView* scrollView() const { return m_scrollView; }
    platform::Label* textLabel() const { return m_label; }

protected:
    void viewDidLoad() override;

private:
    void ovrin_setupViews();

    QString m_titleText;
    platform::AttributedString m_attr;
    platform::ScrollView* m_scrollView = nullptr;
    platform::Label* m_label = nullptr;
};
