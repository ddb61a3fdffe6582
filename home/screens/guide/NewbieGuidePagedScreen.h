#pragma once

#include "platform/ui/list/CollectionViewDataSource.h"
#include "platform/ui/list/CollectionViewDelegate.h"
#include "ui/base/OVRINBaseViewControllerzqv.h"

#include <QImage>
#include <QList>
#include <QPointer>
#include <functional>
#include <memory>

namespace platform {
class CollectionView;
}

// What the paged guides share: one full-screen page per picture, each with its cover,
// swiped or tapped through page by page; presented over the current screen without
// animation, closed by the Skip and I-know buttons (skipBlock, by default a dismissal).
class NewbieGuidePagedScreen : public OVRINBaseViewControllerzqv,
                               public platform::CollectionViewDataSource,
                               public platform::CollectionViewDelegate {
    Q_OBJECT
public:
    NewbieGuidePagedScreen(QString pictureGuide, int pageCount);
    ~NewbieGuidePagedScreen() override;

    platform::CollectionView* collection() const { return m_collection; }
    const QList<QImage>& images();
    const QList<QWidget*>& covers();
    std::function<void()> skipBlock();
    void setSkipBlock(std::function<void()> block) { m_skipBlock = std::move(block); }
    // The picture file names, by screen style ("trade-2208-1.jpg" ...).
    QStringList pictureNames() const;
    // Shows the page at once.
    void scrollToPage(int index);
    int currentPage() const;

    int numberOfItems(platform::CollectionView& view, int section) override;
    platform::CollectionViewCell* cellForItem(platform::CollectionView& view, const platform::IndexPath& path) override;
    void didSelectItem(platform::CollectionView& view, const platform::IndexPath& path) override;
    // The phone's back (Escape) closes the guide as Skip does.
    bool handleBackPress() override;

protected:
    void viewDidLoad() override;
    // One cover per page, in page order, each the size of the screen.
    virtual QList<QWidget*> makeCovers(const QRect& bounds) = 0;

private:
    QString m_guide;
    int m_pageCount = 0;
    platform::CollectionView* m_collection = nullptr;
    std::optional<QList<QImage>> m_images;
    std::optional<QList<QWidget*>> m_covers;
    std::function<void()> m_skipBlock;
};
