#pragma once

// The head of a genius's profile: avatar, nickname, a pill with the status badge and the
// days as genius, the counts of fans, copiers and published orders, and the watch button
// (hidden on one's own profile).

#include "genius/core/model/OVRINGeniusInfoModelzqv.h"
#include "platform/ui/controller/ViewController.h"
#include "platform/ui/image/ImageView.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/Label.h"
#include "platform/ui/view/View.h"
#include "ui/controls/OVRINLabelzqv.h"

#include <QPointer>
#include <functional>


class OVRINGeniusInfoHeaderViewzqv : public platform::View {
    Q_OBJECT
public:
    explicit OVRINGeniusInfoHeaderViewzqv(QWidget* parent = nullptr);

    // The profile page.
    QPointer<platform::ViewController> weakSuperVC;
    // The watch button was tapped (the page changes the state and asks the server).
    std::function<void()> watchBlock;

    void setModel(const OVRINGeniusInfoModelPtr& model);
    const OVRINGeniusInfoModelPtr& model() const { return m_model; }

    platform::Button* watchB() const { return m_watchB; }
    platform::ImageView* avatar() const { return m_avatar; }
    platform::ImageView* statusImageV() const { return m_statusImageV; }
    platform::Label* nickNameL() const { return m_nickNameL; }
    platform::Label* fansCountL() const { return m_fansCountL; }
    platform::Label* followersL() const { return m_followersL; }
    platform::Label* publishOrdersCountL() const { return m_publishOrdersCountL; }
    OVRINLabelzqv* becomeGeniusL() const { return m_becomeGeniusL; }

private:
    void ovrin_setupViews();

    OVRINGeniusInfoModelPtr m_model;
    QPointer<platform::Button> m_watchB;
    QPointer<platform::ImageView> m_avatar;
    QPointer<platform::ImageView> m_statusImageV;
    QPointer<platform::Label> m_nickNameL;
    QPointer<platform::Label> m_fansCountL;
    QPointer<platform::Label> m_followersL;
    QPointer<platform::Label> m_publishOrdersCountL;
    QPointer<OVRINLabelzqv> m_becomeGeniusL;
};
