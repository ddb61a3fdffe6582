#pragma once

#include "platform/ui/list/ScrollViewDelegate.h"
#include "platform/ui/view/View.h"
#include "ui/base/OVRINBaseViewControllerzqv.h"

#include <QList>
#include <QPointer>
#include <functional>

namespace platform {
class Button;
class ImageView;
class Label;
class PageControl;
class ScrollView;
}

inline const QString kLastIntroduceVersionInUserDefault = QStringLiteral("kLastIntroduceVersionInUserDefault");

// One page of the first-launch guide: a picture, a title and a subtitle on the dark blue.
class OVRINLanuchGuideItemControllerzqv : public OVRINBaseViewControllerzqv {
    Q_OBJECT
public:
    OVRINLanuchGuideItemControllerzqv(const QImage& image, const QString& title, const QString& subTitle);
    platform::Label* titleLable() const { return m_titleLable; }
    platform::Label* subLable() const { return m_subLable; }

protected:
    void viewDidLoad() override;

private:
    QImage m_image;
    QString m_title;
    QString m_subTitle;
    platform::ImageView* m_aImageView = nullptr;
    platform::Label* m_titleLable = nullptr;
    platform::Label* m_subLable = nullptr;
};

// The three-page introduction of a first launch, laid over its owner's view: Skip on every
// page, Start on the last. Either records that the guide was seen and runs the finish
// callback; the owner takes the guide away.
class OVRINLanuchGuideViewzqv : public platform::View, public platform::ScrollViewDelegate {
    Q_OBJECT
public:
    static constexpr int kSeenVersion = 3;

    static bool shouldShowGuide();
    static OVRINLanuchGuideViewzqv* ovrin_launchGuideWithParent(platform::ViewController* parent,
                                                                std::function<void()> onFinishedBlock);

    void pagingContentViewWithContentView(int currentIndex, int targetIndex);
    void ovrin_enterAction();

    platform::Button* skipButton() const { return m_skipButton; }
    platform::Button* enterButton() const { return m_enterButton; }
    platform::PageControl* pageControl() const { return m_pageControl; }
    platform::ScrollView* pageContentView() const { return m_pageContentView; }
    const QList<platform::ViewController::Ptr>& childControllersArray() const { return m_children; }

    void scrollViewDidEndDecelerating(platform::ScrollView& scrollView) override;

protected:
    void layoutSubviews() override;

private:
    OVRINLanuchGuideViewzqv(platform::ViewController* parent, std::function<void()> finished);
    void setupView();

    QPointer<platform::ViewController> m_parentController;
    std::function<void()> m_finishBlock;
    QList<platform::ViewController::Ptr> m_children;
    platform::ScrollView* m_pageContentView = nullptr;
    platform::PageControl* m_pageControl = nullptr;
    platform::Button* m_skipButton = nullptr;
    platform::Button* m_enterButton = nullptr;
};

// A bare dimmed overlay: the first touch anywhere closes it.
class OVRINGuideViewControllerzqv : public platform::ViewController {
    Q_OBJECT
public:
    OVRINGuideViewControllerzqv();

protected:
    void viewDidLoad() override;
};
