/*
 * Stacks an icon and a spinner in one button and shows one of them at a time by switching their
 * hidden flags. The constructor creates both through their getters, so the start and stop methods
 * work on the same two views from then on.
 */
#include "ui/controls/OVRINRefreshButtonzqv.h"

#include "platform/ui/image/ImageView.h"
#include "platform/ui/image/Images.h"
#include "platform/ui/view/ActivityIndicator.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Layout.h"

OVRINRefreshButtonzqv::OVRINRefreshButtonzqv(QWidget* parent) : platform::Button(parent) {
    ovrin_add(this, myImageView());
    ovrin_add(this, indicatorView());
    ovrin_makeLayouts(myImageView(), [this](platform::ConstraintMaker& make) { make.edges().equalTo(this).inset(0); });
    // Replaces the picture that the getter gave the image view when it was created.
    myImageView()->setImage(platform::Images::named(QStringLiteral("capital_icon_refresh")));
    ovrin_makeLayouts(indicatorView(), [this](platform::ConstraintMaker& make) {
        make.center().equalTo(this);
        make.size().equalTo(QSize(20, 20));
    });
}

// Creates the view on the first call and returns that same one afterwards. It has no parent until
// the constructor adds it to the button.
platform::ImageView* OVRINRefreshButtonzqv::myImageView() {
    if (!m_imageView) {
        m_imageView = new platform::ImageView(platform::Images::named(QStringLiteral("ovrin_image_refresh")));
        m_imageView->setContentMode(platform::ContentMode::Center);
        // Taps land on the button, not on its icon.
        m_imageView->setUserInteractionEnabled(false);
    }
    return m_imageView;
}

platform::ActivityIndicator* OVRINRefreshButtonzqv::indicatorView() {
    if (!m_indicator) {
        m_indicator = new platform::ActivityIndicator(platform::ActivityIndicator::Style::Medium);
        // Keeps the spinner out of sight before the first startAnimation, as the constructor does
        // not hide it explicitly.
        m_indicator->setHidesWhenStopped(true);
        m_indicator->setUserInteractionEnabled(false);
    }
    return m_indicator;
}

void OVRINRefreshButtonzqv::startAnimation() {
    myImageView()->setHidden(true);
    indicatorView()->setHidden(false);
    indicatorView()->startAnimating();
}

void OVRINRefreshButtonzqv::stopAnimation() {
    myImageView()->setHidden(false);
    indicatorView()->setHidden(true);
    indicatorView()->stopAnimating();
}
