#pragma once

#include "discover/screens/news/OVRINHomeAnalyzeHeaderzqv.h"
#include "discover/screens/news/NewsLikes.h"
#include "discover/core/articles/OVRINNewsModelzqv.h"
#include "trade/core/account/OVRINAccountManagerProtocol.h"
#include "ui/list/PagedList.h"
#include "ui/pager/OVRINCommonPagerChildViewControllerzqv.h"

#include <QPointer>
#include <QSet>


// The news in pages of 20 under a strip of news categories (all news first). Cached news
// and categories show at once; the news follow once the categories have come. The first
// row with a picture uses the big layout. A tap opens the article in the in-app browser; a
// like counts once the server took it (a guest is sent to sign in). Only the answer to the
// newest request is shown; a change of trading account reloads from the first page.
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

    int numberOfSections(platform::TableView& table) override;
    int numberOfRows(platform::TableView& table, int section) override;
    platform::TableViewCell* cellForRow(platform::TableView& table, const platform::IndexPath& path) override;
    double heightForRow(platform::TableView& table, const platform::IndexPath& path) override;
    void didSelectRow(platform::TableView& table, const platform::IndexPath& path) override;

protected:
    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;

private:
    void ovrin_setupViews();
    // Writes the first page shown to the first-screen cache.
    void storeFirstPage(const OVRINResponseResultzqv& result);
    QWidget* hudView() const;

    QPointer<platform::ViewController> m_superWeakVC;
    QString m_categoryCode;
    QPointer<OVRINHomeAnalyzeHeaderzqv> m_header;
    // Only the answer to the newest request (another category, a refresh) fills the list.
    kit::PagedList m_paging;
    news_likes::InFlight m_likesInFlight = std::make_shared<QSet<qint64>>();
};
