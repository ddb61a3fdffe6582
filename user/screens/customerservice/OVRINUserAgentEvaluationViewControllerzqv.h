#pragma once

#include "platform/ui/image/ImageView.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/Label.h"
#include "platform/ui/view/TextView.h"
#include "ui/list/OVRINBaseTableViewControllerzqv.h"
#include "user/core/agent/OVRINUserAgentInfoModelzqv.h"

#include <QPointer>
#include <functional>
#include <optional>

class OVRINUserAgentRatingViewzqv;
class OVRINUserAgentImageViewzqv;

// One page about the account manager in two modes. Evaluation: two star ratings, a
// comment and up to three pictures; the earlier evaluation, if any, fills the form first.
// Feedback: a comment and up to three pictures, and, where the manager allows it, a
// request for another manager, which needs a verification code first. New pictures are
// uploaded before sending, in the grid's order; when one fails to arrive nothing is sent.
// Success tells the app the manager changed and returns to the account-manager page.
class OVRINUserAgentEvaluationViewControllerzqv : public OVRINBaseTableViewControllerzqv,
                                                  public platform::TextViewDelegate {
    Q_OBJECT
public:
    static constexpr int kCommentLimit = 200;

    OVRINUserAgentEvaluationViewControllerzqv();

    void setUserAgentInfo(const OVRINUserAgentInfoModelPtr& info) { m_userAgentInfo = info; }
    // Set before the view loads.
    void setIsFeedback(bool feedback) { m_isFeedback = feedback; }
    bool isFeedback() const { return m_isFeedback; }
    bool isExchangeAgent() const { return m_isExchangeAgent; }
    const std::optional<OVRINUserAgentEvaluationModelzqv>& evaluationModel() const { return m_evaluationModel; }
    OVRINUserAgentRatingViewzqv* ratingView() const { return m_ratingView; }
    OVRINUserAgentImageViewzqv* imageView() const { return m_imageView; }
    platform::TextView* textView() const { return m_textView; }
    platform::Label* textNumLabel() const { return m_textNumLabel; }
    platform::Button* submitButton() const { return m_submitButton; }
    platform::View* exchangeRow() const { return m_exchangeRow; }
    platform::ImageView* exchangeSelectImageView() const { return m_exchangeSelectImageView; }

    void ovrin_request();
    void ovrin_submitAction();
    void ovrin_exchangeAction();
    void ovrin_evulationRequest();
    // Sends the feedback with the code and its channel (empty: none), showing progress and
    // the result on the given page.
    void ovrin_feedbackRequest(const QString& code, const QString& type, platform::ViewController* on);

    unsigned ovrin_qzr_navigationBarStyle() const override { return 3; }
    QColor ovrin_qzr_navigationBarBackgroundColor() const override;
    int numberOfSections(platform::TableView&) override { return 0; }
    void didChange(platform::TextView& view) override;

protected:
    void viewDidLoad() override;

private:
    void ovrin_setupHeader();
    void ovrin_toCodeController();
    void ovrin_sendCode();
    // Uploads the pictures not yet on the server and hands over the addresses joined with
    // ",", in the grid's order; none when a picture did not arrive.
    void uploadImages(std::function<void(std::optional<QString> joined)> done);
    void finishWithSuccess(platform::ViewController* on);

    OVRINUserAgentInfoModelPtr m_userAgentInfo;
    bool m_isFeedback = false;
    bool m_isExchangeAgent = false;
    std::optional<OVRINUserAgentEvaluationModelzqv> m_evaluationModel;
    OVRINUserAgentRatingViewzqv* m_ratingView = nullptr;
    OVRINUserAgentImageViewzqv* m_imageView = nullptr;
    platform::TextView* m_textView = nullptr;
    platform::Label* m_textNumLabel = nullptr;
    platform::Button* m_submitButton = nullptr;
    platform::View* m_exchangeRow = nullptr;
    platform::ImageView* m_exchangeSelectImageView = nullptr;
};
