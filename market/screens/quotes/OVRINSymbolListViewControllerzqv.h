#pragma once

#include "market/screens/quotes/LiveQuoteListPage.h"
#include "ui/list/PagedList.h"

#include <optional>

// The live quotes of one market category, one page of the Markets pager: the category's
// symbols with live prices (a live quote list), loaded page by page (pull down for the
// first page again, scroll to the end for the next), kept in the first-screen cache so
// that the page fills at once on the next start. Every load fetches all prices again.
//
// The stock category ("SHARE") carries the stock header: its sort and industry choices
// load the first page again with the new sort key and industry.
//
// Each answer applies only to the request that asked for it: a pull-down or a header
// choice supersedes a load of the next page still under way, and the next page is not
// asked for while the first page is loading.
class OVRINSymbolListViewControllerzqv : public LiveQuoteListPage {
    Q_OBJECT
public:
    static inline const QString kShareCategory = QStringLiteral("SHARE");

    explicit OVRINSymbolListViewControllerzqv(const QString& categoryCode);

    QString categoryCode() const { return m_categoryCode; }
    bool isShare() const { return m_isShare; }
    QString industryCode() const { return m_industryCode; }
    QString orderByFiled() const { return m_orderByFiled; }
    bool isVisable() const { return m_isVisable; }

    // Asks for the page last asked for again (page 1 at first) and merges it into the rows.
    void getListData();
    // Applies the list style of the quote settings to the table.
    void ovrin_reload() override;
    // A pager that reports its pages' visibility: a page out of sight keeps applying ticks
    // to its symbols but redraws nothing; coming into sight it draws its rows afresh and
    // syncs its prices. A page never told draws its ticks.
    void ovrin_sg_onPageControllerIsVisableChanged(bool visible);

protected:
    void viewDidLoad() override;
    bool isOutOfSight() const override { return m_visibilityReported && !m_isVisable; }
    // A successful price answer writes the rows to the first-screen cache.
    void priceAnswerApplied(bool success) override;

private:
    void loadMore();
    void reloadFirstPage();
    void applyPage(const OVRINResponseResultzqv& result, unsigned page);

    QString m_categoryCode;
    bool m_isShare = false;
    QString m_industryCode = QStringLiteral("");
    QString m_orderByFiled;
    bool m_isVisable = false;
    bool m_visibilityReported = false;
    // The page request under way, if any; answers of earlier requests are dropped.
    std::optional<unsigned> m_pageInFlight;
    kit::PagedList m_paging;
};
