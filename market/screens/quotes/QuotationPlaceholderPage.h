#pragma once

#include "market/screens/quotes/QuotationTabPage.h"
#include "ui/pager/OVRINCommonPagerChildViewControllerzqv.h"

#include <QString>

// Stands in on the quote tab for a page whose screen is not part of the app yet: an empty
// list with the page's title in the middle.
class QuotationPlaceholderPage : public OVRINCommonPagerChildViewControllerzqv, public QuotationTabPage {
    Q_OBJECT
public:
    QuotationPlaceholderPage(const QString& title, const QString& standsInFor);

    QString standsInFor() const { return m_standsInFor; }
    platform::ScrollView* ovrin_nestContentScrollView() override { return parentPagesScrollView(); }

protected:
    void viewDidLoad() override;

private:
    QString m_title;
    QString m_standsInFor;
};
