#include "funding/screens/deposit/OVRINPaymentProblemViewController.h"

#include "config/OVRINBundleExzqv.h"
#include "funding/screens/deposit/OVRINPaymentProblemFeedbackView.h"
#include "platform/ui/list/TableView.h"

void OVRINPaymentProblemViewController::viewDidLoad() {
    OVRINBaseTableViewControllerzqv::viewDidLoad();
    ovrin_setupViews();
}

void OVRINPaymentProblemViewController::ovrin_setupViews() {
    setTitle(NSLocalizedString(QStringLiteral("Payment_Problem")));
    m_feedbackView = new OVRINPaymentProblemFeedbackView;
    m_feedbackView->weakParentViewController = this;
    platform::TableView* table = tableView();
    table->setTableHeaderView(m_feedbackView);
    table->setTableFooterView(new platform::View);
}

int OVRINPaymentProblemViewController::numberOfRows(platform::TableView&, int) { return 0; }
