#include "ui/popup/OVRINCommonToastViewzqv.h"

#include "config/OVRINThemeManagerzqv.h"
#include "foundation/util/UIScreen+Adaptive.h"
#include "foundation/util/ZQHDeviceInfo.h"
#include "platform/ui/controller/Animations.h"
#include "platform/ui/controller/Window.h"
#include "platform/ui/gesture/SwipeGestureRecognizer.h"
#include "platform/ui/image/ImageView.h"
#include "platform/ui/image/Images.h"
#include "platform/ui/overlay/OverlayLayer.h"
#include "platform/ui/view/Animator.h"
#include "platform/ui/view/AutoLayout.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/Label.h"
#include "ui/controls/UIButton+Action.h"
#include "ui/controls/UILabel+Init.h"
#include "ui/helpers/UIGestureRecognizer+Extension.h"
#include "ui/helpers/UIView+Border.h"
#include "ui/helpers/UIView+Corner.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Layout.h"
#include "ui/helpers/UIView+Shadow.h"
#include "ui/popup/PopupMetrics.h"
#include "ui/state/KitDelay.h"

#include <QPointer>
#include <algorithm>
#include <iterator>

namespace {

int duration(int ms) { return platform::Animations::enabled() ? ms : 0; }

} // namespace

OVRINCommonToastViewzqv::OVRINCommonToastViewzqv(ToastStyle style, const QString& title, const QString& subtitle,
                                                 std::function<void()> tapBlock)
    : m_style(style), m_title(title), m_subtitle(subtitle), m_block(std::move(tapBlock)) {
    setObjectName(QStringLiteral("toast"));
    ovrin_setupViews();
}

OVRINCommonToastViewzqv* OVRINCommonToastViewzqv::viewWithStyle(ToastStyle style, const QString& title,
                                                                const QString& subtitle, std::function<void()> tapBlock) {
    return new OVRINCommonToastViewzqv(style, title, subtitle, std::move(tapBlock));
}

QImage OVRINCommonToastViewzqv::imageForStyle() const {
    static const char* names[] = {"ovrin_icon_toast_check", "ovrin_icon_toast_error", "ovrin_icon_toast_open",
                                  "ovrin_icon_toast_sltp",  "ovrin_icon_toast_margin", "ovrin_icon_toast_forced"};
    const auto index = static_cast<unsigned>(m_style);
    if (index >= std::size(names))
        return QImage();
    return platform::Images::named(QString::fromLatin1(names[index]));
}

void OVRINCommonToastViewzqv::ovrin_setupViews() {
    const auto& theme = OVRINThemeManagerzqv::sharedManager();
    const double s = qj_shorterSide();

    m_container = new platform::View;
    setOvrin_background(m_container, theme.backgroundColor);
    makeBorder(m_container, OVRINThemeManagerzqv::sharedManager().kit.toastBorder, 1, 9);
    ovrin_add(this, m_container);
    ovrin_makeLayouts(m_container, [s](platform::ConstraintMaker& make) {
        make.edges().equalTo(0).insets(15, 15, 15, 15);
        make.width().equalTo(s - 30);
    });

    m_titleContainer = new platform::View;
    setOvrin_background(m_titleContainer, theme.backgroundColor);
    ovrin_add(m_container, m_titleContainer);

    m_imageView = new platform::ImageView(imageForStyle());
    m_imageView->setContentMode(platform::ContentMode::ScaleAspectFit);
    const QFont titleFont = platform::Fonts::system(popup_metrics::kTitleFont, platform::FontWeight::Semibold);
    m_titleLabel = ovrin_createLabelWithText(m_title, titleFont, theme.titleColor, Qt::AlignLeft);
    m_titleLabel->setNumberOfLines(0);
    m_closeButton = new platform::Button;
    m_closeButton->setImage(platform::Images::named(QStringLiteral("ovrin_icon_toast_close")));
    for (QWidget* view : {static_cast<QWidget*>(m_imageView), static_cast<QWidget*>(m_titleLabel),
                          static_cast<QWidget*>(m_closeButton)})
        ovrin_add(m_titleContainer, view);

    const bool hasSubtitle = !m_subtitle.isEmpty();
    ovrin_makeLayouts(m_titleContainer, [hasSubtitle](platform::ConstraintMaker& make) {
        make.top().left().right().equalTo(0);
        make.height().greaterThanOrEqualTo(45);
        if (!hasSubtitle)
            make.bottom().equalTo(0);
    });
    ovrin_makeLayouts(m_imageView, [](platform::ConstraintMaker& make) {
        make.size().equalTo(QSize(26, 26));
        make.left().equalTo(17);
        make.centerY().equalTo(0);
    });
    const double titleWidth = s - 30 - 17 - 26 - 12 - 60;
    m_titleLabel->setPreferredMaxLayoutWidth(titleWidth);
    ovrin_makeLayouts(m_titleLabel, [this](platform::ConstraintMaker& make) {
        make.left().equalTo(platform::anchors(m_imageView).right).offset(12);
        make.right().equalTo(-60);
        make.centerY().equalTo(0);
        make.top().greaterThanOrEqualTo(12);
    });
    ovrin_makeLayouts(m_closeButton, [](platform::ConstraintMaker& make) {
        make.size().equalTo(QSize(24, 24));
        make.top().equalTo(6);
        make.right().equalTo(-6);
    });

    if (hasSubtitle) {
        m_subtitleContainer = new platform::View;
        setOvrin_background(m_subtitleContainer, OVRINThemeManagerzqv::sharedManager().kit.toastDetailBackground);
        ovrin_add(m_container, m_subtitleContainer);
        m_subtitleLabel = ovrin_createLabelWithText(m_subtitle, platform::Fonts::system(popup_metrics::kBodyFont),
                                                    theme.subTitleColor, Qt::AlignLeft);
        m_subtitleLabel->setNumberOfLines(0);
        m_subtitleLabel->setPreferredMaxLayoutWidth(s - 30 - 34);
        ovrin_add(m_subtitleContainer, m_subtitleLabel);
        ovrin_makeLayouts(m_subtitleContainer, [this](platform::ConstraintMaker& make) {
            make.top().equalTo(platform::anchors(m_titleContainer).bottom);
            make.left().right().bottom().equalTo(0);
            make.height().greaterThanOrEqualTo(50);
        });
        ovrin_makeLayouts(m_subtitleLabel, [](platform::ConstraintMaker& make) {
            make.left().equalTo(17);
            make.center().equalTo(0);
            make.top().greaterThanOrEqualTo(12);
        });
    }

    // Off screen above the top edge, as tall as its content needs.
    const int width = int(s);
    const int height = std::max(platform::AutoLayout::fittingSize(this, width, std::nullopt).height(), 45 + 30);
    setGeometry(0, -height, width, height);

    QPointer<OVRINCommonToastViewzqv> self(this);
    ::addAction(this, [self] {
        if (!self)
            return;
        const auto block = self->m_block;
        self->dismiss();
        if (block)
            block();
    });
    addEvents(m_closeButton, platform::ControlEvent::TouchUpInside, [self](platform::Button*) {
        if (self)
            self->dismiss();
    });
    for (int direction : {int(platform::SwipeGestureRecognizer::Up), int(platform::SwipeGestureRecognizer::Left),
                          int(platform::SwipeGestureRecognizer::Right)}) {
        auto* swipe = new platform::SwipeGestureRecognizer(this, direction);
        connect(swipe, &platform::GestureRecognizer::action, this, [self, direction] {
            if (!self)
                return;
            if (direction == platform::SwipeGestureRecognizer::Left)
                self->dismissToLeft();
            else if (direction == platform::SwipeGestureRecognizer::Right)
                self->dismissToRight();
            else
                self->dismiss();
        });
    }
}

void OVRINCommonToastViewzqv::layoutSubviews() {
    platform::View::layoutSubviews();
    ovrin_makeShadowWithColor(m_container, OVRINThemeManagerzqv::sharedManager().kit.toastShadow, 5, QPointF(0, 0), 1);
}

void OVRINCommonToastViewzqv::showToast() {
    platform::Window* window = platform::Window::keyWindow();
    if (!window)
        return;
    window->overlayLayer()->addSubview(this);
    raise();
    QRect target = geometry();
    target.moveTop(int(ZQHDeviceInfo::safeAreaTopAdapter(20)));
    QPointer<OVRINCommonToastViewzqv> self(this);
    platform::Animator::with(duration(500))
        .frame(this, target)
        .spring(0.7, 0)
        .completion([self](bool) {
            if (!self || self->m_dismissing)
                return;
            KitDelay::after(kStay, [self] {
                if (self)
                    self->dismiss();
            }, self);
        })
        .start();
}

void OVRINCommonToastViewzqv::slideOut(const QRect& to) {
    if (m_dismissing)
        return;
    m_dismissing = true;
    QPointer<OVRINCommonToastViewzqv> self(this);
    platform::Animator::with(duration(250))
        .frame(this, to)
        .completion([self](bool) {
            if (!self)
                return;
            self->setVisible(false);
            self->deleteLater();
        })
        .start();
}

void OVRINCommonToastViewzqv::dismiss() {
    QRect to = geometry();
    to.moveTop(-height());
    slideOut(to);
}

void OVRINCommonToastViewzqv::dismissToLeft() { slideOut(geometry().translated(-int(qj_shorterSide()), 0)); }

void OVRINCommonToastViewzqv::dismissToRight() { slideOut(geometry().translated(int(qj_shorterSide()), 0)); }
