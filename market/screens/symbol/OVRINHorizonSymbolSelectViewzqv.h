#pragma once

#include "market/core/model/OVRINCategorySymbolModelzqv.h"
#include "platform/ui/list/TableView.h"
#include "platform/ui/list/TableViewDataSource.h"
#include "platform/ui/list/TableViewDelegate.h"
#include "platform/ui/view/View.h"

#include <QList>
#include <functional>
#include <optional>

// The older symbol picker of the landscape chart page: over a transparent overlay, a
// 180-point list drops down from the top with every symbol grouped under its category,
// the current symbol's row highlighted. Choosing a row hands its symbol model to the
// select block and closes the picker; a touch beside the list closes it. One picker per
// showing: it removes and deletes itself when closed.
class OVRINHorizonSymbolSelectViewzqv : public platform::View,
                                        public platform::TableViewDataSource,
                                        public platform::TableViewDelegate {
    Q_OBJECT
public:
    using SelectBlock = std::function<void(const OVRINSymbolModelPtr& symbol)>;

    explicit OVRINHorizonSymbolSelectViewzqv(const QString& code, QWidget* parent = nullptr);

    // Makes a picker over the parent's bounds and shows it there; the parent owns it.
    static OVRINHorizonSymbolSelectViewzqv* showSymbolSelectViewWithCode(const QString& code, platform::View& view,
                                                                        SelectBlock onSelectBlock);
    void showOnView(platform::View& view);
    void onDismiss();

    void setOnSelectBlock(SelectBlock block) { m_onSelectBlock = std::move(block); }
    const QList<OVRINCategorySymbolModelzqv>& dataSourceArray() const { return m_dataSourceArray; }
    platform::TableView* tableView() const { return m_tableView; }

    int numberOfSections(platform::TableView& table) override;
    int numberOfRows(platform::TableView& table, int section) override;
    platform::TableViewCell* cellForRow(platform::TableView& table, const platform::IndexPath& path) override;
    double heightForRow(platform::TableView& table, const platform::IndexPath& path) override;
    QWidget* viewForHeader(platform::TableView& table, int section) override;
    void didSelectRow(platform::TableView& table, const platform::IndexPath& path) override;

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QRect tableFrame(bool unrolled) const;

    QList<OVRINCategorySymbolModelzqv> m_dataSourceArray;
    SelectBlock m_onSelectBlock;
    platform::TableView* m_tableView = nullptr;
    // The current symbol's row, kept at the top when the list unrolls.
    std::optional<platform::IndexPath> m_selectedPlace;
    bool m_dismissing = false;
};
