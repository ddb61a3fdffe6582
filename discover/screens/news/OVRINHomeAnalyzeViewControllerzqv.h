#pragma once

#include "discover/screens/news/OVRINHomeAnalyzeHeaderzqv.h"
#include "market/bases/floating/OVRINFloatingWindowTargetPage.h"
#include "discover/screens/news/NewsLikes.h"
#include "discover/core/articles/OVRINMarketAnalyzeModelzqv.h"
#include "trade/core/account/OVRINAccountManagerProtocol.h"
#include "ui/list/PagedList.h"
#include "ui/pager/OVRINCommonPagerChildViewControllerzqv.h"

#include <QPointer>
#include <QSet>


// The market analyses in pages of 20: of a market category chosen in the strip above
// (category mode, the first screen from the cache), or of one symbol (symbol mode, for the
// symbol page, which sets the symbol). A row's like counts once the server took it; its
// subscribe button subscribes to (or leaves) the symbol's analyses, after which every
// analysis list shows the change and a subscription shows its alert. A tap opens the row's
// link. Only the answer to the newest request is shown; a change of trading account
// reloads the category from its first page.
class OVRINHomeAnalyzeViewControllerzqv : public OVRINCommonPagerChildViewControllerzqv,
                                          public OVRINAccountManagerProtocol,
                                          public OVRINSymbolCodeResettable {
    Q_OBJECT
public:
    OVRINHomeAnalyzeViewControllerzqv();
    ~OVRINHomeAnalyzeViewControllerzqv() override;

    // The page that carries the HUDs and the subscription alert (none: the top page, no HUD).
    void setSuperWeakVC(platform::ViewController* host) { m_superWeakVC = host; }
    bool quotationFlag() const { return m_quotationFlag; }
    void setQuotationFlag(bool symbolMode) { m_quotationFlag = symbolMode; }
    QString symbolCode() const { return m_symbolCode; }
    // A new symbol reloads from the first page; the same one asks nothing.
    void setSymbolCode(const QString& symbolCode);
    // Symbol mode on the symbol (the symbol page's tab).
    void resetSymbolCode(const QString& symbolCode) override;
    QString categoryCode() const { return m_categoryCode; }
    OVRINHomeAnalyzeHeaderzqv* header() const { return m_header; }
    QList<OVRINMarketAnalyzeModelPtr> analyses() const;

    void ovrin_requestCateries();
    // Page 1 of the category or symbol again, once the view is loaded.
    void ovrin_requestMarketAnalyze();
    // Likes the analysis (or takes the like back); once the server took it, the analysis
    // follows and the confirmation runs.
    void ovrin_analyzeLike(const OVRINMarketAnalyzeModelPtr& model, std::function<void(bool)> confirmation);
    void ovrin_analyzeSubscribe(const OVRINMarketAnalyzeModelPtr& model);
    void ovrin_subscribeAlert(const QString& symbolCode);
    void scrollToTop();

    void ovrin_onMTAccountManagerCurrentAccountChanged() override;

    int numberOfSections(platform::TableView& table) override;
    int numberOfRows(platform::TableView& table, int section) override;
    platform::TableViewCell* cellForRow(platform::TableView& table, const platform::IndexPath& path) override;
    double heightForRow(platform::TableView& table, const platform::IndexPath& path) override;
    double estimatedHeightForRow(platform::TableView& table, const platform::IndexPath& path) override;
    void didSelectRow(platform::TableView& table, const platform::IndexPath& path) override;

protected:
    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;

private:
    void ovrin_setupViews();
    void ovrin_marketAnalyseSubscribeChanged(const QVariantMap& userInfo);
    // Writes the first page shown to the first-screen cache.
    void storeFirstPage(const OVRINResponseResultzqv& result);
    QWidget* hudView() const;

    QPointer<OVRINHomeAnalyzeHeaderzqv> m_header;
    QString m_categoryCode;
    QPointer<platform::ViewController> m_superWeakVC;
    bool m_quotationFlag = false;
    QString m_symbolCode;
    // Only the answer to the newest request (another category or symbol, a refresh) fills
    // the list.
    kit::PagedList m_paging;
    bool m_asked = false;
    news_likes::InFlight m_likesInFlight = std::make_shared<QSet<qint64>>();
};
