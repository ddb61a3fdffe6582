/*
 * Builds the first-launch introduction as a horizontally paging scroll view filled from a constant
 * table, and a separate dimmed overlay at the end. An owner asks shouldShowGuide, makes the guide
 * through the factory and places it in a view; layoutSubviews then gives pages and controls their
 * frames. When a swipe comes to rest, the scroll callback turns the offset into a page number, and
 * pagingContentViewWithContentView swaps the dots for Start on the last page. Both buttons end in
 * ovrin_enterAction, which stores the number that shouldShowGuide compares next time.
 */
#include "home/screens/launch/OVRINLanuchGuideViewzqv.h"

#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "foundation/util/ZQHDeviceInfo.h"
#include "platform/core/UserDefaults.h"
#include "platform/ui/image/ImageView.h"
#include "platform/ui/image/Images.h"
#include "platform/ui/list/ScrollView.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/Label.h"
#include "platform/ui/view/PageControl.h"
#include "ui/controls/UILabel+Init.h"
#include "ui/helpers/UIGestureRecognizer+Extension.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Layout.h"

#include <QPointer>
#include <cmath>

namespace {
// Sets the table's length, the scroll width, the number of dots and the index of the last page.
// Raising it without adding a row to kPageTexts still compiles and leaves null strings in the new
// entry.
constexpr int kPages = 3;
constexpr double kContainerRise = 40;
constexpr int kTitleGap = 47, kSubGap = 10;
constexpr double kTitleFont = 32, kSubFont = 16;
constexpr double kDotsBottom = 30;
constexpr int kStartHeight = 36, kStartMinWidth = 140, kStartRadius = 18, kStartInset = 10;
constexpr double kStartFont = 16, kSkipFont = 18;
constexpr double kSkipTop = 30, kSkipRight = 20;

// An image name and two localization keys, not display text. Plain pointers let the table be
// constexpr; setupView turns them into strings and looks them up.
struct PageText {
    const char* image;
    const char* title;
    const char* subTitle;
};
constexpr PageText kPageTexts[kPages] = {
    {"launch_image_01", "LaunchGuide_Title_one", "LaunchGuide_SubTitle_one"},
    {"launch_image_02", "LaunchGuide_Title_two", "LaunchGuide_SubTitle_two"},
    {"launch_image_03", "LaunchGuide_Title_three", "LaunchGuide_SubTitle_three"},
};
} // namespace

// ---- page --------------------------------------------------------------------------------

OVRINLanuchGuideItemControllerzqv::OVRINLanuchGuideItemControllerzqv(const QImage& image, const QString& title,
                                                                     const QString& subTitle)
    : m_image(image), m_title(title), m_subTitle(subTitle) {}

// The container gets no height of its own. Its height follows from the chain picture, title,
// subtitle, because the picture is pinned to its top and the subtitle to its bottom. With a
// picture of 300, a title of 38 and a subtitle of 20 it is 300 + 47 + 38 + 10 + 20 = 415, centred
// 40 above the middle. Dropping one link leaves the height undetermined.
void OVRINLanuchGuideItemControllerzqv::viewDidLoad() {
    OVRINBaseViewControllerzqv::viewDidLoad();
    platform::View* root = view();
    root->setBackgroundColor(OVRINThemeManagerzqv::sharedManager().home.launchGuideBackground);
    auto* container = new platform::View;
    ovrin_add(root, container);
    ovrin_makeLayouts(container, [root](platform::ConstraintMaker& make) {
        make.left().right().equalTo(root);
        make.centerY().equalTo(root).offset(-kContainerRise);
    });
    m_aImageView = new platform::ImageView(m_image);
    m_aImageView->setContentMode(platform::ContentMode::ScaleAspectFit);
    ovrin_add(container, m_aImageView);
    // Size in layout units, not pixels: an image 900 pixels high with a device pixel ratio of 3
    // gives 300.
    const QSize picture = m_image.deviceIndependentSize().toSize();
    ovrin_makeLayouts(m_aImageView, [container, picture](platform::ConstraintMaker& make) {
        make.left().right().top().equalTo(container);
        make.height().equalTo(picture.height());
    });
    m_titleLable = ovrin_createLabelWithText(m_title, platform::Fonts::system(kTitleFont), QColor(Qt::white), Qt::AlignCenter);
    m_titleLable->setObjectName(QStringLiteral("guideTitle"));
    m_titleLable->setAdjustsFontSizeToFitWidth(true);
    ovrin_add(container, m_titleLable);
    ovrin_makeLayouts(m_titleLable, [this, container](platform::ConstraintMaker& make) {
        make.left().right().equalTo(container);
        make.top().equalTo(platform::anchors(m_aImageView).bottom).offset(kTitleGap);
    });
    m_subLable = ovrin_createLabelWithText(m_subTitle, platform::Fonts::system(kSubFont),
                                           OVRINThemeManagerzqv::sharedManager().home.launchGuideText, Qt::AlignCenter);
    m_subLable->setObjectName(QStringLiteral("guideSubtitle"));
    m_subLable->setAdjustsFontSizeToFitWidth(true);
    ovrin_add(container, m_subLable);
    ovrin_makeLayouts(m_subLable, [this, container](platform::ConstraintMaker& make) {
        make.left().right().bottom().equalTo(container);
        make.top().equalTo(platform::anchors(m_titleLable).bottom).offset(kSubGap);
    });
}

// ---- guide -------------------------------------------------------------------------------

bool OVRINLanuchGuideViewzqv::shouldShowGuide() {
    // Tests for inequality, so a stored number above kSeenVersion shows the guide as well as one
    // below it. Changing kSeenVersion brings the guide back for users who have already seen it.
    return platform::UserDefaults::standard().integer(kLastIntroduceVersionInUserDefault) != kSeenVersion;
}

// The constructor is private, so this is the way to get a guide. The parent is the controller that
// adopts the pages, not a parent widget: the caller still has to put the returned view into a
// hierarchy.
OVRINLanuchGuideViewzqv* OVRINLanuchGuideViewzqv::ovrin_launchGuideWithParent(platform::ViewController* parent,
                                                                              std::function<void()> onFinishedBlock) {
    return new OVRINLanuchGuideViewzqv(parent, std::move(onFinishedBlock));
}

OVRINLanuchGuideViewzqv::OVRINLanuchGuideViewzqv(platform::ViewController* parent, std::function<void()> finished)
    : m_parentController(parent), m_finishBlock(std::move(finished)) {
    setObjectName(QStringLiteral("launchGuide"));
    setupView();
}

// The scroll view is created before the dots and buttons, so that these later siblings lie above
// the pages and receive the touches. No frames are set here; that waits for layoutSubviews.
void OVRINLanuchGuideViewzqv::setupView() {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    for (const PageText& page : kPageTexts)
        m_children.append(std::make_shared<OVRINLanuchGuideItemControllerzqv>(
            platform::Images::named(QString::fromLatin1(page.image)), NSLocalizedString(QString::fromLatin1(page.title)),
            NSLocalizedString(QString::fromLatin1(page.subTitle))));
    m_pageContentView = new platform::ScrollView;
    m_pageContentView->setObjectName(QStringLiteral("launchGuidePages"));
    // Paging makes the scroll view rest on whole pages, which is what lets
    // scrollViewDidEndDecelerating read a page number from the offset.
    m_pageContentView->setPagingEnabled(true);
    m_pageContentView->setBounces(false);
    m_pageContentView->setShowsHorizontalScrollIndicator(false);
    m_pageContentView->setDelegate(this);
    ovrin_add(this, m_pageContentView);
    for (const platform::ViewController::Ptr& child : std::as_const(m_children)) {
        // The pages are kept alive by m_children, so they show even when there is no parent
        // controller or it has already gone.
        if (m_parentController)
            m_parentController->addChildViewController(child);
        child->view()->setParent(m_pageContentView->contentView());
        // QWidget::setParent hides the widget it moves, so each page has to be shown again.
        child->view()->show();
    }

    m_pageControl = new platform::PageControl;
    m_pageControl->setObjectName(QStringLiteral("launchGuideDots"));
    m_pageControl->setPageIndicatorTintColor(theme.home.guideDots);
    m_pageControl->setCurrentPageIndicatorTintColor(theme.themeAuxiliaryColor);
    m_pageControl->setNumberOfPages(kPages);
    m_pageControl->setCurrentPage(0);
    ovrin_add(this, m_pageControl);

    // Shared by Skip and Start. The guarded pointer makes the action do nothing once the guide has
    // been destroyed.
    QPointer<OVRINLanuchGuideViewzqv> self(this);
    auto finish = [self] {
        if (self)
            self->ovrin_enterAction();
    };
    m_enterButton = new platform::Button(this);
    m_enterButton->setObjectName(QStringLiteral("launchGuideStart"));
    m_enterButton->setTitle(NSLocalizedString(QStringLiteral("LaunchGuide_Start")));
    m_enterButton->setTitleColor(Qt::white);
    m_enterButton->setFont(platform::Fonts::bold(kStartFont));
    m_enterButton->setBackgroundColor(theme.themeAuxiliaryColor);
    m_enterButton->setContentEdgeInsets(QMarginsF(kStartInset, 0, kStartInset, 0));
    m_enterButton->setCornerRadius(kStartRadius);
    m_enterButton->setClipsToBounds(true);
    // The guide opens on page 0, where the dots are shown; pagingContentViewWithContentView
    // reveals Start on the last page.
    m_enterButton->setHidden(true);
    m_enterButton->addAction(platform::ControlEvent::TouchUpInside, finish);

    m_skipButton = new platform::Button(this);
    m_skipButton->setObjectName(QStringLiteral("launchGuideSkip"));
    m_skipButton->setTitle(NSLocalizedString(QStringLiteral("LaunchGuide_Skip")));
    m_skipButton->setTitleColor(Qt::white);
    m_skipButton->setFont(platform::Fonts::system(kSkipFont, platform::FontWeight::Medium));
    m_skipButton->addAction(platform::ControlEvent::TouchUpInside, finish);
}

void OVRINLanuchGuideViewzqv::layoutSubviews() {
    platform::View::layoutSubviews();
    const QRect all(0, 0, width(), height());
    m_pageContentView->setGeometry(all);
    m_pageContentView->setContentSize(QSizeF(width() * kPages, height()));
    // Pages lie side by side: at a width of 390 they start at 0, 390 and 780 in a content width of
    // 1170.
    for (int i = 0; i < m_children.size(); ++i)
        m_children.at(i)->view()->setGeometry(i * width(), 0, width(), height());
    const QSize dots = m_pageControl->sizeHint();
    const int dotsBottom = int(std::round(ZQHDeviceInfo::safeAreaTopAdapter(kDotsBottom)));
    m_pageControl->setGeometry((width() - dots.width()) / 2, height() - dotsBottom - dots.height(), dots.width(),
                               dots.height());
    // A short title keeps the button at 140; one that needs 170 widens it to 170.
    const int startWidth = std::max(kStartMinWidth, m_enterButton->intrinsicContentSize().width());
    // Start takes the place of the dots, so it is centred on them and their frame must be set
    // first. Dots 20 high at y 700 have their integer centre at 709, which puts Start at 709 - 18
    // = 691.
    m_enterButton->setGeometry((width() - startWidth) / 2, m_pageControl->geometry().center().y() - kStartHeight / 2,
                               startWidth, kStartHeight);
    const QSize skip = m_skipButton->intrinsicContentSize();
    m_skipButton->setGeometry(int(width() - kSkipRight - skip.width()),
                              int(std::round(ZQHDeviceInfo::safeAreaBottomAdapter(kSkipTop))), skip.width(), skip.height());
}

void OVRINLanuchGuideViewzqv::scrollViewDidEndDecelerating(platform::ScrollView& scrollView) {
    // Before the first layout the width can be 0, and the division below needs a real page width.
    if (width() <= 0)
        return;
    // Rounds to the nearest page: at a width of 390, offset 780 gives 2 and a slightly short 778
    // does too.
    const int target = int(std::lround(scrollView.contentOffset().x() / width()));
    pagingContentViewWithContentView(m_pageControl->currentPage(), target);
}

// Updates the dots and Start but does not scroll, so a direct caller has to move the pages itself.
// The current index is ignored; the target is expected to lie between 0 and kPages - 1.
void OVRINLanuchGuideViewzqv::pagingContentViewWithContentView(int, int targetIndex) {
    m_pageControl->setCurrentPage(targetIndex);
    const bool last = targetIndex == kPages - 1;
    m_enterButton->setHidden(!last);
    m_pageControl->setHidden(last);
}

// The number is stored and synchronized before the callback, so the guide counts as seen whatever
// the callback does, including removing this view. No member is touched after it. An empty
// callback is allowed.
void OVRINLanuchGuideViewzqv::ovrin_enterAction() {
    platform::UserDefaults::standard().set(kLastIntroduceVersionInUserDefault, kSeenVersion);
    platform::UserDefaults::standard().synchronize();
    if (m_finishBlock)
        m_finishBlock();
}

// ---- overlay -----------------------------------------------------------------------------

OVRINGuideViewControllerzqv::OVRINGuideViewControllerzqv() {
    // This style leaves the presenter's view in place underneath, which the half-transparent
    // background needs.
    setModalPresentationStyle(platform::ModalPresentationStyle::OverFullScreen);
}

void OVRINGuideViewControllerzqv::viewDidLoad() {
    platform::ViewController::viewDidLoad();
    QColor dim(Qt::black);
    // The alpha belongs to the background colour and not to the view, so anything placed on the
    // overlay would stay opaque.
    dim.setAlphaF(0.4);
    view()->setBackgroundColor(dim);
    // The tap may arrive when the overlay is gone or no longer presented; both cases give a null
    // presenter and nothing happens. The dismissal is not animated.
    QPointer<OVRINGuideViewControllerzqv> self(this);
    ::addAction(static_cast<QWidget*>(view()), [self] {
        if (platform::ViewController* presenter = self ? self->presentingViewController() : nullptr)
            presenter->dismissViewController(false);
    });
}
