#pragma once

#include "surfaces/bases/share/OVRINShareLinkViewzqv.h"
#include "surfaces/bases/share/OVRINShareViewzqv.h"
#include "platform/ui/controller/ViewController.h"

#include <QImage>
#include <QPointer>
#include <QString>
#include <functional>

// Shares a title, a picture and a link: the link card over the share panel, on a dimmed
// page presented over the screen below. A platform tile hands the content to that
// platform's app (More opens the share sheet) and then runs completionBlock; the page
// stays until its panel's cancel.
class OVRINShareLinkViewControllerzqv : public platform::ViewController {
    Q_OBJECT
public:
    OVRINShareLinkViewControllerzqv();

    QString titleText;
    QImage image;
    QString link;
    std::function<void()> completionBlock;

    OVRINShareViewzqv* shareView() const { return m_shareView; }
    OVRINShareLinkViewzqv* linkView() const { return m_linkView; }

    void ovrin_shareAction(unsigned type);

protected:
    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;

private:
    void ovrin_setupShareView();
    void ovrin_setupLinkView();

    QPointer<OVRINShareViewzqv> m_shareView;
    QPointer<OVRINShareLinkViewzqv> m_linkView;
};
