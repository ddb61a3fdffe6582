#pragma once

#include "config/OVRINServiceModelzqv.h"
#include "platform/ui/image/ImageView.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/Label.h"
#include "platform/ui/view/StarRatingView.h"
#include "ui/list/OVRINBaseTableViewControllerzqv.h"
#include "user/core/agent/OVRINUserAgentInfoModelzqv.h"

#include <QPointer>

namespace service_links {
// Opens the channel's app link when an app takes it, else its web link where something
// takes that; when neither could be opened, tells the user over the screen that the
// channel's app is missing, and answers false.
bool openAppOrWeb(const OVRINServiceModelzqv& channel, platform::ViewController* from);
// The first channel of the type in the list; the manager's own channel and the group count
// only with an app link (a later one of the same type is not considered).
std::optional<OVRINServiceModelzqv> firstOfType(const QList<OVRINServiceModelzqv>& channels, qint64 type);
} // namespace service_links

// A value above its caption: days of service, overall score.
class OVRINUserAgentItemViewzqv : public platform::View {
    Q_OBJECT
public:
    explicit OVRINUserAgentItemViewzqv(QWidget* parent = nullptr);
    platform::Label* contentLabel() const { return m_contentLabel; }
    platform::Label* titleLabel() const { return m_titleLabel; }

private:
    platform::Label* m_contentLabel = nullptr;
    platform::Label* m_titleLabel = nullptr;
};

// The two client ratings of a manager: response speed and attitude, each a score text and
// five stars filled to score / 5.
class OVRINUserAgentRatingViewzqv : public platform::View {
    Q_OBJECT
public:
    explicit OVRINUserAgentRatingViewzqv(QWidget* parent = nullptr);
    void setScores(const QString& responseTimely, const QString& attitude);
    // Whether a tap on a star row sets its score (in half stars, at least half a star).
    void setCanTouch(bool canTouch);
    bool canTouch() const { return m_canTouch; }
    QString responseScoreText() const;
    QString attitudeScoreText() const;
    platform::StarRatingView* responseStars() const { return m_responseStars; }
    platform::StarRatingView* attitudeStars() const { return m_attitudeStars; }
    platform::Label* responseScore() const { return m_responseScore; }
    platform::Label* attitudeScore() const { return m_attitudeScore; }

private:
    platform::StarRatingView* m_responseStars = nullptr;
    platform::StarRatingView* m_attitudeStars = nullptr;
    platform::Label* m_responseScore = nullptr;
    platform::Label* m_attitudeScore = nullptr;
    bool m_canTouch = false;
    bool m_touchReady = false;
};

// The user's personal account manager: photo, name, days of service, score and ratings,
// the manager's own channel and the official group, and a chat button. Opened with the
// manager the Me page loaded, or without one, when it loads the manager itself; it loads
// again whenever the user's evaluation or feedback was accepted.
class OVRINUserAgentViewControllerzqv : public OVRINBaseTableViewControllerzqv {
    Q_OBJECT
public:
    OVRINUserAgentViewControllerzqv();
    ~OVRINUserAgentViewControllerzqv() override;

    void setUserAgentInfo(const OVRINUserAgentInfoModelPtr& info) { m_userAgentInfo = info; }
    const OVRINUserAgentInfoModelPtr& userAgentInfo() const { return m_userAgentInfo; }
    const QList<OVRINServiceModelzqv>& channels() const { return m_channels; }
    platform::Button* chatButton() const { return m_chatButton; }
    platform::Label* agentNameLabel() const { return m_agentNameLabel; }
    platform::Button* evaluationButton() const { return m_evulationButton; }
    platform::Button* feedbackButton() const { return m_feedbackButton; }
    OVRINUserAgentItemViewzqv* timeView() const { return m_timeView; }
    OVRINUserAgentItemViewzqv* scoreView() const { return m_scoreView; }
    OVRINUserAgentRatingViewzqv* ratingView() const { return m_ratingView; }

    void ovrin_request();
    void ovrin_onChatAction();

    unsigned ovrin_qzr_navigationBarStyle() const override { return 3; }
    QColor ovrin_qzr_navigationBarBackgroundColor() const override;

    int numberOfSections(platform::TableView&) override { return 1; }
    int numberOfRows(platform::TableView& table, int section) override;
    platform::TableViewCell* cellForRow(platform::TableView& table, const platform::IndexPath& path) override;
    double heightForRow(platform::TableView& table, const platform::IndexPath& path) override;
    void didSelectRow(platform::TableView& table, const platform::IndexPath& path) override;

protected:
    void viewDidLoad() override;

private:
    void ovrin_setupHeader();
    void ovrin_handleViews();
    void ovrin_getService();
    void ovrin_handleEvaluationButtonHidden();

    OVRINUserAgentInfoModelPtr m_userAgentInfo;
    QList<OVRINServiceModelzqv> m_channels;
    platform::ImageView* m_avatarImageView = nullptr;
    platform::Label* m_agentNameLabel = nullptr;
    OVRINUserAgentItemViewzqv* m_timeView = nullptr;
    OVRINUserAgentItemViewzqv* m_scoreView = nullptr;
    OVRINUserAgentRatingViewzqv* m_ratingView = nullptr;
    platform::Button* m_chatButton = nullptr;
    platform::Button* m_evulationButton = nullptr;
    platform::Button* m_feedbackButton = nullptr;
};
