/*
 * Shows a strip with a text, an action button and a close button over a host view, and remembers
 * when the user closed it. placeOn creates the strip, pins it near the host's bottom and registers
 * it with the manager; it stays hidden until setModel receives a model it may show. Closing fades
 * the strip out, stores the time under closeTimeKey and posts a notification. shouldShow reads
 * that time back, so later models stay hidden until kClosedSeconds have passed.
 */
#include "rewards/bases/introducer/OVRINCommonIntroducerViewzqv.h"

#include "config/OVRINThemeManagerzqv.h"
#include "config/ThemeColourGroups.h"
#include "platform/core/Clock.h"
#include "platform/core/NotificationCenter.h"
#include "platform/core/UserDefaults.h"
#include "platform/ui/image/Images.h"
#include "platform/ui/view/Animator.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/Label.h"
#include "platform/ui/view/VisualEffectView.h"
#include "rewards/bases/introducer/IntroducerMetrics.h"
#include "rewards/core/bonus/OVRINCommonIntroducerManagerzqv.h"
#include "ui/controls/UILabel+Init.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Corner.h"
#include "ui/helpers/UIView+Layout.h"
#include "ui/input/NSString+Common.h"

#include <QFontMetricsF>

namespace {
namespace strip {
inline const QColor kContainerFill = RewardsColours().introducerFill;
constexpr double kContainerAlpha = 0.15, kCorner = 4, kClose = 15, kButtonRight = 15, kButtonWidth = 76;
constexpr double kButtonHeight = 32, kButtonCorner = 2, kButtonPadding = 30, kLabelLeft = 20, kLabelGap = 20;
constexpr int kFadeMs = 250;
} // namespace strip
} // namespace

OVRINCommonIntroducerViewzqv::OVRINCommonIntroducerViewzqv() {
    setObjectName(QStringLiteral("introducerStrip"));
    ovrin_setupViews();
}

void OVRINCommonIntroducerViewzqv::ovrin_setupViews() {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    setHidden(true);
    setBackgroundColor(Qt::transparent);
    m_effectView = new platform::VisualEffectView(platform::BlurEffectStyle::Light);
    setCorner(m_effectView, strip::kCorner);
    ovrin_add(this, m_effectView);
    ovrin_makeLayouts(m_effectView, [](platform::ConstraintMaker& make) { make.edges().equalTo(0); });
    m_container = new platform::View;
    // The alpha goes into the fill colour and not onto the view, so the label and buttons inside
    // the container stay opaque.
    QColor fill = strip::kContainerFill;
    fill.setAlphaF(strip::kContainerAlpha);
    m_container->setBackgroundColor(fill);
    m_container->setUserInteractionEnabled(true);
    ovrin_add(m_effectView, m_container);
    ovrin_makeLayouts(m_container, [](platform::ConstraintMaker& make) { make.edges().equalTo(0); });

    m_closeButton = new platform::Button;
    m_closeButton->setObjectName(QStringLiteral("introducerClose"));
    m_closeButton->setImage(platform::Images::named(QStringLiteral("ovrin_image_close_corner")));
    // Reads as null once the strip is destroyed, so a late tap does nothing.
    QPointer<OVRINCommonIntroducerViewzqv> self(this);
    m_closeButton->addAction(platform::ControlEvent::TouchUpInside, [self] {
        if (self)
            self->ovrin_close();
    });
    m_actionButton = new platform::Button;
    m_actionButton->setObjectName(QStringLiteral("introducerAction"));
    m_actionButton->setTitleColor(Qt::white);
    m_actionButton->setFont(platform::Fonts::system(rewards_introducer_metrics::kCommonIntroducerViewActionButtonFont, platform::FontWeight::Semibold));
    m_actionButton->setBackgroundColor(theme.titleColor);
    setCorner(m_actionButton, strip::kButtonCorner);
    // The block is looked up at the tap, so a new model needs no new connection. Without a model,
    // or with an empty block, the tap is ignored; calling an empty std::function would throw.
    m_actionButton->addAction(platform::ControlEvent::TouchUpInside, [self] {
        if (self && self->m_model && self->m_model->block)
            self->m_model->block();
    });
    m_contentLabel = ovrin_createLabelWithText(QString(), platform::Fonts::system(rewards_introducer_metrics::kCommonIntroducerViewContentLabelFont, platform::FontWeight::Medium),
                                               theme.titleColor, Qt::AlignLeft);
    m_contentLabel->setObjectName(QStringLiteral("introducerContent"));
    m_contentLabel->setNumberOfLines(0);
    for (QWidget* view : std::initializer_list<QWidget*>{m_closeButton, m_actionButton, m_contentLabel})
        ovrin_add(m_container, view);
    ovrin_makeLayouts(m_closeButton, [](platform::ConstraintMaker& make) {
        make.top().left().equalTo(0);
        make.width().height().equalTo(strip::kClose);
    });
    m_actionWidth = strip::kButtonWidth;
    ovrin_makeLayouts(m_actionButton, [](platform::ConstraintMaker& make) {
        make.centerY().equalTo(0);
        make.right().equalTo(-strip::kButtonRight);
        make.width().equalTo(strip::kButtonWidth);
        make.height().equalTo(strip::kButtonHeight);
    });
    ovrin_makeLayouts(m_contentLabel, [this](platform::ConstraintMaker& make) {
        make.left().equalTo(strip::kLabelLeft);
        make.centerY().equalTo(0);
        // Tied to the button's left edge, so the text gives way when setModel widens the button.
        // At the starting width of 76 the button begins 91 from the container's right edge and the
        // text ends at least 111 from it.
        make.right().lessThanOrEqualTo(platform::anchors(m_actionButton).left).offset(-strip::kLabelGap);
    });
}

OVRINCommonIntroducerViewzqv* OVRINCommonIntroducerViewzqv::placeOn(platform::View* host, bool isInMine, double bottomInset) {
    auto* strip = new OVRINCommonIntroducerViewzqv;
    // setModel reads this flag, so it is set before the manager learns of the strip.
    strip->setIsInMine(isInMine);
    ovrin_add(host, strip);
    ovrin_makeLayouts(strip, [bottomInset](platform::ConstraintMaker& make) {
        make.left().equalTo(kSideInset);
        make.right().equalTo(-kSideInset);
        make.height().equalTo(kHeight);
        make.bottom().equalTo(-bottomInset);
    });
    strip->raise();
    OVRINCommonIntroducerManagerzqv::addView(strip);
    return strip;
}

// shouldShow and ovrin_close both take the key from here, so the time read is the one written.
QString OVRINCommonIntroducerViewzqv::closeTimeKey() { return appendUserID(kIntroducerLastCloseTimeKey); }

// Works in seconds, the unit ovrin_close stores: a clock of 5000500 ms counts as 5000.5. The
// comparison is strict, so at exactly kClosedSeconds the strip is still hidden.
bool OVRINCommonIntroducerViewzqv::shouldShow() const {
    const double closed = platform::UserDefaults::standard().number(closeTimeKey());
    return double(platform::Clock::nowMs()) / 1000.0 - closed > double(kClosedSeconds);
}

// Copies the model, so the caller's pointer need not outlive the call; null becomes an empty
// optional, which hides the strip.
void OVRINCommonIntroducerViewzqv::setIntroducerModel(const OVRINCommonIntroducerModelzqv* model) {
    setModel(model ? std::optional<OVRINCommonIntroducerModelzqv>(*model) : std::nullopt);
}

void OVRINCommonIntroducerViewzqv::setModel(const std::optional<OVRINCommonIntroducerModelzqv>& model) {
    // On a strip marked isInMine a Register step stays hidden, while the same model shows
    // elsewhere if the closing time allows.
    const bool hidden = !shouldShow() || (m_isInMine && model && model->type == OVRINCommonIntroducerModelzqv::Step::Register);
    setHidden(hidden);
    // The closing fade leaves the alpha at 0; without this a strip shown again would be there but
    // invisible.
    if (!hidden)
        setAlpha(1);
    // Kept even while the strip is hidden, and replaced by nothing when the model is null, so the
    // action button cannot run an earlier model's block.
    m_model = model;
    if (!model) {
        setHidden(true);
        return;
    }
    // The attributed text wins over the plain content when a model has both.
    if (model->attrm)
        m_contentLabel->setAttributedText(*model->attrm);
    else
        m_contentLabel->setText(model->content);
    const QFontMetricsF metrics(m_actionButton->font());
    // The title's width plus 30 of padding, but never under 76: a title 40 wide gives 70 and so
    // 76, one 60 wide gives 90. It is measured in the button's own font, which must be set by
    // then.
    m_actionWidth = std::max(strip::kButtonWidth, metrics.horizontalAdvance(model->buttonTitle) + strip::kButtonPadding);
    ovrin_remakeLayouts(m_actionButton, [width = m_actionWidth](platform::ConstraintMaker& make) {
        make.centerY().equalTo(0);
        make.right().equalTo(-strip::kButtonRight);
        make.width().equalTo(width);
        make.height().equalTo(strip::kButtonHeight);
    });
    m_actionButton->setTitle(model->buttonTitle);
}

void OVRINCommonIntroducerViewzqv::ovrin_close() {
    QPointer<OVRINCommonIntroducerViewzqv> self(this);
    platform::Animator::with(strip::kFadeMs)
        .alpha(this, 0)
        .curve(QEasingCurve::Linear)
        .completion([self](bool) {
            // The strip may be destroyed during the fade, so only this step depends on it; the
            // closing is recorded and announced either way.
            if (self)
                self->setHidden(true);
            // Stored before the notification goes out, so an observer that asks shouldShow in
            // response already gets the new closing time.
            platform::UserDefaults::standard().set(closeTimeKey(), double(platform::Clock::nowMs()) / 1000.0);
            platform::NotificationCenter::defaultCenter().post(kIntroducerCloseNotification);
        })
        .start();
}
