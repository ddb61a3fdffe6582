/*
 * Builds the clear cover that guide pages start from. The constructor makes the Skip button and
 * its underline; a subclass then moves or hides them and adds bubbles and buttons, which it has to
 * place itself because addBubble and addButton set no geometry. Skip reads the public skipBlock at
 * the moment of the tap, so the block can be assigned after construction. Sizes and colours are
 * taken from the screen scale and the theme once, while the cover is built.
 */
#include "home/screens/guide/OVRINNewbieGuideBaseCoverViewzqv.h"

#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "foundation/util/ZQHDeviceInfo.h"
#include "home/screens/guide/OVRINNewbieGuideTextLabelzqv.h"
#include "home/screens/guide/OVRINNewbieGuideToolzqv.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/Font.h"
#include "ui/helpers/UIView+Common.h"

#include <QPointer>
#include <cmath>

namespace {
constexpr double kSkipFont = 15;
constexpr double kBarBand = 44;
constexpr double kLineGap = 5;
constexpr double kButtonFont = 15;
constexpr int kButtonRadius = 3;
constexpr double kSeeAgainAlpha = 0.8;
} // namespace

// Returned without the guide's scale; skipTop multiplies it by scale() together with the offset it
// adds.
double OVRINNewbieGuideBaseCoverViewzqv::statusBarHeight() { return ZQHDeviceInfo::safeAreaTopAdapter(20); }

OVRINNewbieGuideBaseCoverViewzqv::OVRINNewbieGuideBaseCoverViewzqv(const QRect& frame, QWidget* parent)
    : platform::View(parent) {
    setGeometry(frame);
    setBackgroundColor(Qt::transparent);
    const double s = OVRINNewbieGuideToolzqv::scale();
    const QColor pale = OVRINThemeManagerzqv::sharedManager().home.guidePale;
    m_skipButton = new platform::Button(this);
    m_skipButton->setObjectName(QStringLiteral("guideSkip"));
    m_skipButton->setTitle(NSLocalizedString(QStringLiteral("LaunchGuide_Skip")));
    m_skipButton->setTitleColor(pale);
    m_skipButton->setFont(platform::Fonts::system(kSkipFont * s, platform::FontWeight::Medium));
    // Title and font have to be set before this, since the fitted size follows from them. skipTop
    // asks for the same size again.
    const QSize fitted = m_skipButton->intrinsicContentSize();
    const double padding = OVRINThemeManagerzqv::sharedManager().xPadding;
    m_skipButton->setGeometry(int(std::round(padding * s)), int(std::round(skipTop())), fitted.width(), fitted.height());
    QPointer<OVRINNewbieGuideBaseCoverViewzqv> self(this);
    m_skipButton->addAction(platform::ControlEvent::TouchUpInside, [self] {
        // A tap before skipBlock is assigned does nothing.
        if (self && self->skipBlock)
            self->skipBlock();
    });
    m_skipLine = new platform::View(this);
    m_skipLine->setObjectName(QStringLiteral("guideSkipLine"));
    m_skipLine->setBackgroundColor(pale);
    const QRect button = m_skipButton->geometry();
    // The line is drawn inside the button's lower edge, raised by the scaled gap: for a button at
    // y 32, 20 high, at scale 1 it lies at 32 + 20 - 5 = 47.
    m_skipLine->setGeometry(button.x(), int(std::round(button.y() + button.height() - kLineGap * s)), button.width(), 1);
}

double OVRINNewbieGuideBaseCoverViewzqv::skipTop() const {
    const double h = m_skipButton->intrinsicContentSize().height();
    // Centres the button in the 44-point band below the status bar, then scales the sum. With a
    // status bar of 20, a button 20 high and scale 1 the top is 20 + (44 - 20) / 2 = 32.
    return (statusBarHeight() + (kBarBand - h) / 2) * OVRINNewbieGuideToolzqv::scale();
}

void OVRINNewbieGuideBaseCoverViewzqv::moveSkipToRight() {
    const double s = OVRINNewbieGuideToolzqv::scale();
    const double padding = OVRINThemeManagerzqv::sharedManager().xPadding;
    QRect button = m_skipButton->geometry();
    // Only x changes, and it is measured from the cover's current width: 414 wide with a padding
    // of 10 and a button 40 wide gives 364 at scale 1.
    button.moveLeft(int(std::round(width() - padding * s - button.width())));
    m_skipButton->setGeometry(button);
    QRect line = m_skipLine->geometry();
    // The line is as wide as the button, so sharing its left edge keeps it underneath.
    line.moveLeft(button.x());
    m_skipLine->setGeometry(line);
}

void OVRINNewbieGuideBaseCoverViewzqv::hideSkip() {
    // The line is a sibling of the button, not its child, so each has to be hidden by itself.
    m_skipButton->setHidden(true);
    m_skipLine->setHidden(true);
}

OVRINNewbieGuideTextLabelzqv* OVRINNewbieGuideBaseCoverViewzqv::addBubble(const QString& key) {
    auto* bubble = OVRINNewbieGuideTextLabelzqv::ovrin_createLabelWithText(NSLocalizedString(key));
    // The localisation key doubles as the object name, so a bubble or button can be found whatever
    // the language.
    bubble->setObjectName(key);
    ovrin_add(this, bubble);
    return bubble;
}

platform::Button* OVRINNewbieGuideBaseCoverViewzqv::addButton(const QString& key, bool filled, std::function<void()> action) {
    auto* button = new platform::Button(this);
    button->setObjectName(key);
    button->setTitle(NSLocalizedString(key));
    button->setFont(platform::Fonts::system(kButtonFont, platform::FontWeight::Medium));
    if (filled) {
        button->setTitleColor(Qt::white);
        button->setBackgroundColor(OVRINThemeManagerzqv::sharedManager().themeAuxiliaryColor);
    } else {
        QColor title(Qt::black);
        // The light style's title is black at 0.8 opacity, against opaque white in the filled
        // style.
        title.setAlphaF(kSeeAgainAlpha);
        button->setTitleColor(title);
        button->setBackgroundColor(OVRINThemeManagerzqv::sharedManager().home.guidePale);
    }
    button->setCornerRadius(kButtonRadius);
    button->setClipsToBounds(true);
    button->addAction(platform::ControlEvent::TouchUpInside, std::move(action));
    return button;
}
