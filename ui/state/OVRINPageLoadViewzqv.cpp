#include "ui/state/OVRINPageLoadViewzqv.h"

#include "config/OVRINThemeManagerzqv.h"
#include "platform/core/Log.h"
#include "platform/ui/image/ImageView.h"
#include "platform/ui/image/Images.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/Label.h"
#include "ui/controls/UIButton+Action.h"
#include "ui/controls/UIButton+Init.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Layout.h"
#include "ui/state/LoadingPicture.h"
#include "ui/state/StateMetrics.h"
#include "ui/state/UIView+PageLoad.h"

#include <QEvent>
#include <QPointer>

OVRINPageLoadViewzqv::OVRINPageLoadViewzqv(QWidget* parent) : platform::View(parent) {
    setBackgroundColor(Qt::white);
    const auto& theme = OVRINThemeManagerzqv::sharedManager();

    m_contentView = new platform::View;
    ovrin_add(this, m_contentView);

    m_indicatorView = new platform::ImageView;
    m_indicatorView->setAnimatedImage(ovrin_loadingPicture(2000));
    m_indicatorView->startAnimating();
    m_indicatorView->setHidden(true);

    m_imageView = new platform::ImageView;
    m_imageView->setContentMode(platform::ContentMode::ScaleAspectFit);
    m_imageView->setClipsToBounds(true);

    m_textLable = new platform::Label;
    m_textLable->setTextAlignment(Qt::AlignHCenter);
    m_textLable->setFont(platform::Fonts::system(state_metrics::kPageLoadTextFont));
    m_textLable->setTextColor(theme.titleColor);
    m_textLable->setNumberOfLines(0);

    m_retryButton = blackBorderStyle(QString(), 34);
    m_retryButton->setContentEdgeInsets(QMarginsF(15, 0, 15, 0));
    addEvents(m_retryButton, platform::ControlEvent::TouchUpInside,
              [this](platform::Button*) { retryTapped(); });

    for (QWidget* view : {static_cast<QWidget*>(m_indicatorView), static_cast<QWidget*>(m_imageView),
                          static_cast<QWidget*>(m_textLable), static_cast<QWidget*>(m_retryButton)})
        ovrin_add(m_contentView, view);

    ovrin_makeLayouts(m_contentView, [this](platform::ConstraintMaker& make) {
        make.centerX().equalTo(this);
        make.centerY().equalTo(this);
        make.width().equalTo(this).priority(900);
    });
    ovrin_makeLayouts(m_indicatorView, [this](platform::ConstraintMaker& make) {
        make.center().equalTo(m_contentView);
        make.size().equalTo(QSize(22, 22));
    });
    ovrin_makeLayouts(m_imageView, [this](platform::ConstraintMaker& make) {
        make.top().equalTo(m_contentView);
        make.centerX().equalTo(m_contentView);
    });
    ovrin_makeLayouts(m_textLable, [this](platform::ConstraintMaker& make) {
        make.top().equalTo(platform::anchors(m_imageView).bottom).offset(15);
        make.centerX().equalTo(m_contentView);
        make.left().equalTo(m_contentView).offset(20);
        make.right().equalTo(m_contentView).offset(-20);
    });
    ovrin_makeLayouts(m_retryButton, [this](platform::ConstraintMaker& make) {
        make.centerX().equalTo(m_contentView);
        make.top().equalTo(platform::anchors(m_textLable).bottom).offset(15);
        make.height().equalTo(34);
        make.bottom().equalTo(m_contentView).offset(-10);
        make.width().greaterThanOrEqualTo(80);
        // The content is at least as wide as the button, which keeps its whole title.
        make.left().greaterThanOrEqualTo(m_contentView);
        make.right().lessThanOrEqualTo(m_contentView);
    });
    platform::setContentCompressionResistancePriority(m_retryButton, platform::LayoutAxis::Horizontal,
                                                      platform::LayoutPriority::Required);
}

OVRINPageLoadViewzqv* OVRINPageLoadViewzqv::ovrin_defaultPageLoadView() { return new OVRINPageLoadViewzqv; }

void OVRINPageLoadViewzqv::showLoadConfig(const OVRINPageLoadConfigzqv::Ptr& config, QWidget* host) {
    if (!host) {
        platform::Log::warn(QStringLiteral("ui"), QStringLiteral("superview can not nil"));
        return;
    }
    m_config = config;
    if (parentWidget() && parentWidget() != host)
        dismiss();
    if (!parentWidget()) {
        if (auto* view = qobject_cast<platform::View*>(host))
            view->addSubview(this);
        else
            setParent(host);
    }
    host->installEventFilter(this);
    setGeometry(host->rect());
    raise();
    setHidden(false);

    const OVRINPageLoadConfigzqv empty;
    const OVRINPageLoadConfigzqv& c = config ? *config : empty;
    if (c.isLoading) {
        m_retryButton->setHidden(true);
        m_imageView->setHidden(true);
        m_textLable->setHidden(true);
        m_indicatorView->setHidden(false);
        m_indicatorView->startAnimating();
    } else {
        m_retryButton->setHidden(c.buttonTitle.isEmpty());
        m_imageView->setHidden(c.imageName.isEmpty());
        m_textLable->setHidden(!c.titleAttr.has_value());
        m_indicatorView->setHidden(true);
        m_indicatorView->stopAnimating();
        m_imageView->setImage(c.imageName.isEmpty() ? QImage() : platform::Images::named(c.imageName));
        m_imageView->invalidateIntrinsicContentSize();
        m_retryButton->setTitle(c.buttonTitle);
    }
    m_textLable->setAttributedText(c.titleAttr.value_or(platform::AttributedString()));
    const double offset = c.offsetY;
    ovrin_updateLayouts(m_contentView, [this, offset](platform::ConstraintMaker& make) {
        make.centerY().equalTo(this).offset(offset);
    });
    layoutIfNeeded();
}

void OVRINPageLoadViewzqv::dismiss() {
    setHidden(true);
    if (QWidget* host = parentWidget()) {
        host->removeEventFilter(this);
        platform::View::removeFromSuperview(this);
    }
}

void OVRINPageLoadViewzqv::layoutSubviews() {
    if (QWidget* host = parentWidget(); host && geometry() != host->rect())
        setGeometry(host->rect());
    platform::View::layoutSubviews();
}

bool OVRINPageLoadViewzqv::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    return platform::View::eventFilter(watched, event);
}

void OVRINPageLoadViewzqv::retryTapped() {
    const OVRINPageLoadConfigzqv::Ptr config = m_config;
    if (!config)
        return;
    if (QWidget* host = parentWidget())
        ovrin_dismissLoadingView(host);
    if (config->buttonActionBlock)
        config->buttonActionBlock();
}
