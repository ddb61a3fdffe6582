#pragma once

#include "ui/pager/OVRINNestPagerPageViewControllerzqv.h"

#include <QStringList>
#include <memory>

// A pager of one page per market category of the quotation manager, under a bar of the
// category names, itself a page of an outer pager. The categories are the manager's as they
// stand when the pages are built; while there are none yet (a first run without network, or
// right after a language change) getCategoryList shows the loading overlay, asks the manager
// for them and builds the pages when they arrive. The pages, once built, stay as they are.
class OVRINMarketCategoryPagerzqv : public OVRINNestPagerPageViewControllerzqv {
    Q_OBJECT
public:
    // Builds the pages, asking the manager for the categories when it has none.
    void getCategoryList();
    // The category codes of the pages, in page order, as they were built.
    QStringList categoryCodes() const { return m_categoryCodes; }

    void handlePagerDatas() override;

protected:
    // The page of one category.
    virtual platform::ViewController::Ptr makeCategoryPage(const QString& categoryCode) = 0;
    // Runs once the categories are in (the pages built now or before), the overlay gone.
    virtual void categoriesApplied() {}

private:
    void applyCategories();

    QStringList m_categoryCodes;
    bool m_loadingCategories = false;
};
