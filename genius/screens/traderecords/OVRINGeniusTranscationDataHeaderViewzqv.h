/*
 * Declares a view that is complete after construction and is given its data later through
 * setModel. The owner also sets weakSuperVC, which the shortcut buttons need in order to open
 * their pages. The accessors expose the subviews, which are held by weak pointers.
 */
#pragma once

// The head of the user's own copy-trading data: a card with the user's genius profile
// (avatar, nickname, badge, days as genius, fans, copiers, published orders) and three
// shortcuts: watched geniuses, copied orders and genius records.

#include "genius/core/model/OVRINGeniusInfoModelzqv.h"
#include "platform/ui/controller/ViewController.h"
#include "platform/ui/image/ImageView.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/Label.h"
#include "platform/ui/view/View.h"

#include <QPointer>


class OVRINGeniusTranscationDataHeaderViewzqv : public platform::View {
    Q_OBJECT
public:
    explicit OVRINGeniusTranscationDataHeaderViewzqv(QWidget* parent = nullptr);

    // The controller whose navigation stack the shortcuts push onto. It is weak, so the view does
    // not keep the controller alive, and while it is null taps do nothing.
    QPointer<platform::ViewController> weakSuperVC;

    void setModel(const OVRINGeniusInfoModelPtr& model);
    // Returns the last value given to setModel, which may be null.
    const OVRINGeniusInfoModelPtr& model() const { return m_model; }

    platform::ImageView* avatar() const { return m_avatar; }
    platform::ImageView* statusImageV() const { return m_statusImageV; }
    platform::Label* nickNameL() const { return m_nickNameL; }
    platform::Label* daysL() const { return m_daysL; }
    platform::Label* fansL() const { return m_fansL; }
    platform::Label* followersL() const { return m_followersL; }
    platform::Label* publishOrdersL() const { return m_publishOrdersL; }
    platform::Button* myFocusedB() const { return m_myFocusedB; }
    platform::Button* myFollowB() const { return m_myFollowB; }
    platform::Button* historyB() const { return m_historyB; }

private:
    void ovrin_setupViews();
    // The body is in the .cpp, so a use with a new page type has to be added there as well.
    template <class Page>
    platform::Button* shortcut(const QString& image, const QString& titleKey, double gap);

    OVRINGeniusInfoModelPtr m_model;
    QPointer<platform::ImageView> m_avatar;
    QPointer<platform::ImageView> m_statusImageV;
    QPointer<platform::Label> m_nickNameL;
    QPointer<platform::Label> m_daysL;
    QPointer<platform::Label> m_fansL;
    QPointer<platform::Label> m_followersL;
    QPointer<platform::Label> m_publishOrdersL;
    QPointer<platform::Button> m_myFocusedB;
    QPointer<platform::Button> m_myFollowB;
    QPointer<platform::Button> m_historyB;
};
