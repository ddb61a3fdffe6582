#pragma once

#include <QPointer>
#include <QtGlobal>

class OVRINQuotationViewControllerzqv;

namespace platform {
class ScrollView;
}

// What the quote tab root asks of each of its four pages, beside being a page of its
// pager: a weak link back to the root, and the edit mode of the watch list page.
class QuotationTabPage {
public:
    virtual ~QuotationTabPage();

    // The root that hosts the page; set by the root when it makes the page.
    void setParentPage(OVRINQuotationViewControllerzqv* parent);
    OVRINQuotationViewControllerzqv* parentPage() const;
    // The root pager's page container. Every page names it as its nested content scroll
    // view, so that the root's vertical scrolling never runs with a swipe between pages.
    platform::ScrollView* parentPagesScrollView() const;

    // The watch list's edit mode: the root hides its buttons while the list is edited and
    // ends the mode with its Done button. Other pages are never in edit mode.
    virtual bool editFlag() const { return false; }
    virtual void setEditFlag(bool editing) { Q_UNUSED(editing); }

private:
    QPointer<OVRINQuotationViewControllerzqv> m_parent;
};
