#pragma once

// Pager screens for the tests: pages of numbered rows under a coloured header, built the
// way the app's screens build them (titles and pages in handlePagerDatas, the header in
// setupHeader).

#include "platform/core/DeviceProfile.h"
#include "platform/ui/gesture/PanGestureRecognizer.h"
#include "platform/ui/list/TableView.h"
#include "platform/ui/list/TableViewCell.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/Label.h"
#include "ui/pager/OVRINCommonPagerChildViewControllerzqv.h"
#include "ui/pager/OVRINCommonPagerViewControllerzqv.h"
#include "ui/pager/PagerView.h"

#include <QLabel>
#include <QPointer>
#include <memory>

namespace pagertest {

// The titles of the three pages the tests open.
inline const QStringList kTitles{QStringLiteral("Forex"), QStringLiteral("Metals"), QStringLiteral("Indices")};

// A page listing `rows` rows named after its title.
class RowsPage : public OVRINCommonPagerChildViewControllerzqv {
public:
    RowsPage(const QString& name, int rows) : m_name(name), m_rows(rows) {}

    int numberOfSections(platform::TableView&) override { return 1; }
    int numberOfRows(platform::TableView&, int) override { return m_rows; }
    platform::TableViewCell* cellForRow(platform::TableView& table, const platform::IndexPath& path) override {
        // The table loads its first rows as soon as it has its data source.
        if (!table.isCellRegistered(QStringLiteral("row")))
            table.registerCell<platform::TableViewCell>(QStringLiteral("row"));
        platform::TableViewCell* cell = table.dequeueReusableCell(QStringLiteral("row"), path);
        cell->textLabel()->setText(QStringLiteral("%1 %2").arg(m_name).arg(path.row + 1));
        return cell;
    }
    platform::ScrollView* ovrin_nestContentScrollView() override { return nestContent; }

    QString name() const { return m_name; }
    // What this page names as its nested content scroll view (none by default).
    QPointer<platform::ScrollView> nestContent;

private:
    QString m_name;
    int m_rows;
};

// A pager screen of the given base class with one RowsPage per title under a header of
// the given height (0: the base's empty header).
template <class Base>
class PagerScreen : public Base {
public:
    PagerScreen(const QStringList& titles, int headerHeight, int rows = 40, bool dots = false)
        : m_titles(titles), m_headerHeight(headerHeight), m_rows(rows), m_dots(dots) {}

    bool isDotStyle() const override { return m_dots; }

    void handlePagerDatas() override {
        Base::handlePagerDatas();
        this->titleArray = m_titles;
        for (const QString& title : m_titles) {
            auto page = std::make_shared<RowsPage>(title, m_rows);
            pages.append(page);
            this->childArray.append(page);
        }
    }
    void setupHeader() override {
        if (m_headerHeight <= 0) {
            Base::setupHeader();
            return;
        }
        const QSizeF screen = platform::DeviceProfile::current().screenSize;
        auto* header = new platform::View;
        header->setObjectName(QStringLiteral("pagerHeader"));
        header->setFrame(QRect(0, 0, int(screen.width()), m_headerHeight));
        header->setBackgroundColor(QColor(0x1F, 0x6F, 0xEB));
        auto* label = new platform::Label(header);
        label->setText(QStringLiteral("Equity 10,482.50 USD"));
        label->setTextColor(Qt::white);
        label->setFont(platform::Fonts::bold(22));
        label->setGeometry(16, 0, int(screen.width()) - 32, m_headerHeight);
        this->setHeader(header);
    }
    PagerViewListViewDelegate* initListAtIndex(PagerView& pager, int index) override {
        asked.append(index);
        return Base::initListAtIndex(pager, index);
    }

    QList<std::shared_ptr<RowsPage>> pages;
    QList<int> asked;

private:
    QStringList m_titles;
    int m_headerHeight;
    int m_rows;
    bool m_dots;
};

} // namespace pagertest
