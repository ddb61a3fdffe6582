#pragma once

// The profile page's own bar: back, the genius's small avatar (once the page has scrolled
// past 56 points), the watch button (past 104) and share.

#include "genius/core/model/OVRINGeniusInfoModelzqv.h"
#include "platform/ui/controller/ViewController.h"
#include "platform/ui/image/ImageView.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/View.h"

#include <QPointer>
#include <functional>


class OVRINGeniusInfoNavigationView : public platform::View {
    Q_OBJECT
public:
    explicit OVRINGeniusInfoNavigationView(QWidget* parent = nullptr);

    QPointer<platform::ViewController> weakVC;
    std::function<void()> shareBlock;
    std::function<void()> watchBlock;

    void setModel(const OVRINGeniusInfoModelPtr& model);
    const OVRINGeniusInfoModelPtr& model() const { return m_model; }
    // The page's vertical scroll offset.
    void handle(double offset);
    void ovrin_backAction();

    platform::Button* backButton() const { return m_backButton; }
    platform::ImageView* avatarImageView() const { return m_avatarImageView; }
    platform::Button* watchButton() const { return m_watchButton; }
    platform::Button* shareButton() const { return m_shareButton; }

private:
    void setupViews();

    OVRINGeniusInfoModelPtr m_model;
    QPointer<platform::Button> m_backButton;
    QPointer<platform::ImageView> m_avatarImageView;
    QPointer<platform::Button> m_watchButton;
    QPointer<platform::Button> m_shareButton;
};

namespace genius_profile {
// A watch button of the profile: "+ Watch" / "Watching".
platform::Button* makeWatchButton();
}
