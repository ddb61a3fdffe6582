#pragma once

#include "platform/ui/view/Button.h"
#include "platform/ui/view/TextView.h"
#include "ui/list/OVRINBaseTableViewControllerzqv.h"
#include "user/agent/OVRINUserAgentInfoModelzqv.h"

#include <optional>

class OVRINUserAgentRatingViewzqv;

// The user's evaluation of the account manager: two star ratings and a comment. The
// earlier evaluation, if any, fills the form first; submitting sends the update, tells
// the app the manager changed and returns to the account-manager page.
class OVRINUserAgentEvaluationViewControllerzqv : public OVRINBaseTableViewControllerzqv {
    Q_OBJECT
public:
    OVRINUserAgentEvaluationViewControllerzqv();

    void setUserAgentInfo(const OVRINUserAgentInfoModelPtr& info) { m_userAgentInfo = info; }
    const std::optional<OVRINUserAgentEvaluationModelzqv>& evaluationModel() const { return m_evaluationModel; }
    OVRINUserAgentRatingViewzqv* ratingView() const { return m_ratingView; }
    platform::TextView* textView() const { return m_textView; }
    platform::Button* submitButton() const { return m_submitButton; }

    void ovrin_request();
    void ovrin_submitAction();

    unsigned ovrin_qzr_navigationBarStyle() const override { return 3; }
    QColor ovrin_qzr_navigationBarBackgroundColor() const override;
    int numberOfSections(platform::TableView&) override { return 0; }

protected:
    void viewDidLoad() override;

private:
    void ovrin_setupHeader();

    OVRINUserAgentInfoModelPtr m_userAgentInfo;
    std::optional<OVRINUserAgentEvaluationModelzqv> m_evaluationModel;
    OVRINUserAgentRatingViewzqv* m_ratingView = nullptr;
    platform::TextView* m_textView = nullptr;
    platform::Button* m_submitButton = nullptr;
};
