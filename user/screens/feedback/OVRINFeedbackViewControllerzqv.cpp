#include "user/screens/feedback/OVRINFeedbackViewControllerzqv.h"

#include "config/OVRINBundleExzqv.h"
#include "platform/ui/list/TableView.h"
#include "user/screens/feedback/OVRINFeedbackViewzqv.h"

void OVRINFeedbackViewControllerzqv::viewDidLoad() {
    OVRINBaseTableViewControllerzqv::viewDidLoad();
    ovrin_setupViews();
}

void OVRINFeedbackViewControllerzqv::ovrin_setupViews() {
    setTitle(NSLocalizedString(QStringLiteral("Me_FeedBack")));
    m_feedbackView = new OVRINFeedbackViewzqv;
    m_feedbackView->weakParentViewController = this;
    platform::TableView* table = tableView();
    table->setTableHeaderView(m_feedbackView);
    table->setTableFooterView(new platform::View);
}

int OVRINFeedbackViewControllerzqv::numberOfRows(platform::TableView&, int) { return 0; }
