#pragma once

#include "funding/core/withdraw/OVRINDrawZotaInfoModelzqv.h"
#include "platform/ui/list/TableView.h"
#include "platform/ui/list/TableViewDataSource.h"
#include "platform/ui/list/TableViewDelegate.h"
#include "ui/list/OVRINBaseTableViewCellzqv.h"
#include "ui/popup/OVRINBaseAlertSheetViewzqv.h"

#include <QList>
#include <functional>

namespace platform {
class Label;
class View;
} // namespace platform

// One account type of the sheet: a pill behind the text while it is the current type.
class OVRINDrawZotaAccountTypeTableViewCellzqv : public OVRINBaseTableViewCellzqv {
    Q_OBJECT
public:
    using OVRINBaseTableViewCellzqv::OVRINBaseTableViewCellzqv;
    static constexpr double rowHeight() { return 54; }

    void setType(const OVRINDrawZotaAccountTypeModelzqv& type);
    void selectCell(bool selected);
    bool isMarked() const;
    platform::Label* textLable() const { return m_textLable; }

protected:
    void ovrin_onInitViews() override;

private:
    OVRINDrawZotaAccountTypeModelzqv m_type;
    platform::Label* m_textLable = nullptr;
    platform::View* m_bgView = nullptr;
};

// The bottom sheet in which the user picks a bank account type: a pinned title over the
// types, the current one marked (every entry of that code; none when the code is empty).
// A tap reports the entry to `accountTypeBlock` and closes the sheet; closing otherwise
// reports nothing.
//
// Calling order: create it, handle(types, current code), set accountTypeBlock,
// showSheetViewStyleOnParentController(page).
class OVRINDrawZotaAccountTypeSheetViewzqv : public OVRINBaseAlertSheetViewzqv,
                                             public platform::TableViewDataSource,
                                             public platform::TableViewDelegate {
    Q_OBJECT
public:
    OVRINDrawZotaAccountTypeSheetViewzqv();

    double widthAdaptePercent() const override { return 1; }

    void handle(const QList<OVRINDrawZotaAccountTypeModelzqv>& types, const QString& currentType);
    std::function<void(const OVRINDrawZotaAccountTypeModelzqv& type)> accountTypeBlock;

    QList<OVRINDrawZotaAccountTypeModelzqv> datasource() const { return m_datasource; }
    QString currentType() const { return m_currentType; }
    platform::TableView* table() const { return m_table; }

    int numberOfRows(platform::TableView& table, int section) override;
    platform::TableViewCell* cellForRow(platform::TableView& table, const platform::IndexPath& path) override;
    void didSelectRow(platform::TableView& table, const platform::IndexPath& path) override;
    double heightForRow(platform::TableView& table, const platform::IndexPath& path) override;
    double heightForHeader(platform::TableView& table, int section) override;
    QWidget* viewForHeader(platform::TableView& table, int section) override;

protected:
    void layoutSubviews() override;

private:
    void setupViews();

    QList<OVRINDrawZotaAccountTypeModelzqv> m_datasource;
    QString m_currentType = QString(QLatin1String(""));
    platform::TableView* m_table = nullptr;
};
