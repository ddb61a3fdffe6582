/*
 * Builds the form from the page's data when the view loads and makes it the header of a table with
 * zero rows.
 */
#include "surfaces/bases/feedbackform/FeedbackPage.h"

#include "config/OVRINBundleExzqv.h"
#include "platform/ui/list/TableView.h"

void FeedbackPage::viewDidLoad() {
    OVRINBaseTableViewControllerzqv::viewDidLoad();
    FeedbackFormData data = formData();
    // The title is read before the data is moved into the form; afterwards the local copy is no
    // longer usable.
    setTitle(NSLocalizedString(data.pageTitleKey));
    m_feedbackView = new FeedbackForm(std::move(data));
    m_feedbackView->weakParentViewController = this;
    platform::TableView* table = tableView();
    table->setTableHeaderView(m_feedbackView);
    table->setTableFooterView(new platform::View);
}

int FeedbackPage::numberOfRows(platform::TableView&, int) { return 0; }
