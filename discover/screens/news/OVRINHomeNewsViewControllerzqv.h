#pragma once

#include "discover/screens/news/OVRINHomeAnalyzeHeaderzqv.h"
#include "discover/screens/news/NewsLikes.h"
#include "discover/core/articles/OVRINNewsModelzqv.h"
#include "platform/core/LatestRequest.h"
#include "trade/core/account/OVRINAccountManagerProtocol.h"
#include "ui/list/PagedList.h"
#include "ui/pager/OVRINCommonPagerChildViewControllerzqv.h"

#include <QPointer>
#include <QSet>


// The news in pages of 20 under a strip of news categories (all news first). Cached news
// and categories show at once; the news follow once the categories have come. The first
// row with a picture uses the big layout. A tap opens the article in the in-app browser; a
// like counts once the server took it (a guest is sent to sign in). Only the answer to the
// newest request is shown; a change of trading account reloads from the first page. Back
// on screen (from the article's page, where the user may have liked it) and back in front,
// the rows shown follow the server's likes and readings in place; the first screen's cache
// keeps them as they show.
class OVRINHomeNewsViewControllerzqv : public OVRINCommonPagerChildViewControllerzqv, public OVRINAccountManagerProtocol {
    Q_OBJECT
public:
    OVRINHomeNewsViewControllerzqv();
    ~OVRINHomeNewsViewControllerzqv() override;

    void setSuperWeakVC(platform::ViewController* host) { m_superWeakVC = host; }
    QString categoryCode() const { return m_categoryCode; }
    OVRINHomeAnalyzeHeaderzqv* header() const { return m_header; }
    QList<OVRINNewsModelPtr> articles() const;

    void ovrin_requestCategory();
    // Page 1 of the chosen category again; nothing before the categories came.
    void requestNews();
    void ovrin_analyzeLike(const OVRINNewsModelPtr& article, std::function<void(bool)> confirmation);
    void ovrin_onMTAccountManagerCurrentAccountChanged() override;
    // Asks the server for the likes and readings of the rows shown and shows them in place;
    // the rows, their order and the page reached stay. A row whose like is on its way keeps
    // what it shows.
    void refreshShownCounts();

    int numberOfSections(platform::TableView& table) override;
    int numberOfRows(platform::TableView& table, int section) override;
    platform::TableViewCell* cellForRow(platform::TableView& table, const platform::IndexPath& path) override;
    double heightForRow(platform::TableView& table, const platform::IndexPath& path) override;
    void didSelectRow(platform::TableView& table, const platform::IndexPath& path) override;

protected:
    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;
    void viewDidLayoutSubviews() override;

private:
    void ovrin_setupViews();
    // Writes the first page shown to the first-screen cache.
    void storeFirstPage(const OVRINResponseResultzqv& result);
    // Writes the rows shown, up to a first page, to the first-screen cache.
    void storeShownRows();
    QWidget* hudView() const;

    QPointer<platform::ViewController> m_superWeakVC;
    QString m_categoryCode;
    QPointer<OVRINHomeAnalyzeHeaderzqv> m_header;
    // Only the answer to the newest request (another category, a refresh) fills the list.
    kit::PagedList m_paging;
    news_likes::InFlight m_likesInFlight = std::make_shared<QSet<qint64>>();
    // Only the answer to the newest count refresh is shown.
    platform::LatestRequest m_countsRequest;
    bool m_appeared = false;
};
