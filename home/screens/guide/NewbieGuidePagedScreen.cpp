/*
 * Runs a full-screen guide as a horizontal, paging collection view with one cell per picture.
 * viewDidLoad builds the collection and makes this screen its data source and delegate;
 * cellForItem then pairs each row's picture with its cover. Both lists are filled on first use and
 * kept, and the cover list comes from the subclass through makeCovers. Covers built that way take
 * a copy of skipBlock, so a block given to setSkipBlock has to be in place before covers() first
 * runs to reach their buttons.
 */
#include "home/screens/guide/NewbieGuidePagedScreen.h"

#include "home/screens/guide/OVRINNewbieGuideCellzqv.h"
#include "home/screens/guide/OVRINNewbieGuideToolzqv.h"
#include "platform/ui/image/ImageView.h"
#include "platform/ui/image/Images.h"
#include "platform/ui/list/CollectionFlowLayout.h"
#include "platform/ui/list/CollectionView.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Layout.h"

#include <QPointer>
#include <cmath>

NewbieGuidePagedScreen::NewbieGuidePagedScreen(QString pictureGuide, int pageCount)
    : m_guide(std::move(pictureGuide)), m_pageCount(pageCount) {
    setModalPresentationStyle(platform::ModalPresentationStyle::OverFullScreen);
}

NewbieGuidePagedScreen::~NewbieGuidePagedScreen() {
    // The list is unset if no cell was ever asked for. A cell that drops a cover leaves it without
    // a parent, so this screen is then its only owner.
    if (m_covers)
        for (QWidget* cover : std::as_const(*m_covers))
            if (!cover->parentWidget())   // a cover in a cell goes with the view
                delete cover;
}

void NewbieGuidePagedScreen::viewDidLoad() {
    OVRINBaseViewControllerzqv::viewDidLoad();
    auto* layout = new platform::CollectionFlowLayout;
    layout->setItemSize(OVRINNewbieGuideCellzqv::itemSize());
    layout->setScrollDirection(platform::CollectionFlowLayout::ScrollDirection::Horizontal);
    // With no spacing, screen-sized items lie edge to edge, so one paging step moves by exactly
    // one item and currentPage can divide by the width.
    layout->setMinimumLineSpacing(0);
    layout->setMinimumInteritemSpacing(0);
    m_collection = new platform::CollectionView(layout);
    m_collection->setObjectName(QStringLiteral("guidePages"));
    m_collection->setPagingEnabled(true);
    m_collection->setBackgroundColor(Qt::white);
    m_collection->setBounces(false);
    m_collection->setShowsHorizontalScrollIndicator(false);
    m_collection->registerCell(cellID<OVRINNewbieGuideCellzqv>(), []() -> platform::CollectionViewCell* {
        auto* cell = new OVRINNewbieGuideCellzqv;
        cell->ovrin_build();
        return cell;
    });
    m_collection->setDataSource(this);
    m_collection->setDelegate(this);
    ovrin_add(view(), m_collection);
    ovrin_makeLayouts(m_collection, [this](platform::ConstraintMaker& make) { make.edges().equalTo(view()); });
}

QStringList NewbieGuidePagedScreen::pictureNames() const {
    QStringList names;
    const QString prefix = OVRINNewbieGuideToolzqv::picturePrefix(m_guide);
    // Files are numbered from 1 while rows count from 0, so row 0 shows the picture ending in
    // "1.jpg".
    for (int page = 1; page <= m_pageCount; ++page)
        names.append(QStringLiteral("%1%2.jpg").arg(prefix).arg(page));
    return names;
}

const QList<QImage>& NewbieGuidePagedScreen::images() {
    if (!m_images) {
        m_images.emplace();
        // One entry is appended per name, so the index in the list stays the page's row and the
        // count stays m_pageCount.
        for (const QString& name : pictureNames())
            m_images->append(platform::Images::named(name));
    }
    return *m_images;
}

bool NewbieGuidePagedScreen::handleBackPress() {
    // The local copy keeps the function alive while it runs, even if closing the guide destroys
    // this screen.
    if (const std::function<void()> skip = skipBlock())
        skip();
    return true;
}

std::function<void()> NewbieGuidePagedScreen::skipBlock() {
    // The default is made on first request. Passing an empty function to setSkipBlock brings it
    // back on the next call.
    if (!m_skipBlock) {
        // Buttons keep copies of this block, so it holds a guarded pointer and does nothing once
        // the screen is gone.
        QPointer<NewbieGuidePagedScreen> self(this);
        m_skipBlock = [self] {
            if (platform::ViewController* presenter = self ? self->presentingViewController() : nullptr)
                presenter->dismissViewController(false);
        };
    }
    return m_skipBlock;
}

const QList<QWidget*>& NewbieGuidePagedScreen::covers() {
    if (!m_covers)
        m_covers = makeCovers(QRect(QPoint(0, 0), OVRINNewbieGuideCellzqv::itemSize()));
    return *m_covers;
}

void NewbieGuidePagedScreen::scrollToPage(int index) {
    // Ignored before viewDidLoad has made the collection and for an index outside 0 to m_pageCount
    // - 1.
    if (m_collection && index >= 0 && index < m_pageCount)
        m_collection->scrollToItem(platform::IndexPath{0, index}, platform::CollectionView::ScrollPosition::CenteredHorizontally,
                                   false);
}

int NewbieGuidePagedScreen::currentPage() const {
    // Page 0 is reported until the collection exists and has a width, which also keeps the
    // division below from dividing by zero.
    if (!m_collection || m_collection->width() <= 0)
        return 0;
    // Rounds to the nearer page in mid-swipe: at width 400 an offset of 500 is 1.25, page 1, and
    // 620 is 1.55, page 2.
    return int(std::lround(m_collection->contentOffset().x() / m_collection->width()));
}

int NewbieGuidePagedScreen::numberOfItems(platform::CollectionView&, int) {
    return int(images().size());
}

platform::CollectionViewCell* NewbieGuidePagedScreen::cellForItem(platform::CollectionView& view,
                                                                  const platform::IndexPath& path) {
    auto* cell = static_cast<OVRINNewbieGuideCellzqv*>(view.dequeueReusableCell(cellID<OVRINNewbieGuideCellzqv>(), path));
    // value() yields a null image or a null cover for a row past the end of its list, and a null
    // cover just clears the reused cell.
    cell->imageView()->setImage(images().value(path.row));
    cell->setCoverView(covers().value(path.row));
    return cell;
}

void NewbieGuidePagedScreen::didSelectItem(platform::CollectionView& view, const platform::IndexPath& path) {
    // The last page has no next one: with 4 pages a tap on row 2 goes to row 3, and a tap on row 3
    // does nothing.
    if (path.row + 1 < m_pageCount)
        view.scrollToItem(platform::IndexPath{path.section, path.row + 1},
                          platform::CollectionView::ScrollPosition::CenteredHorizontally, false);
}
