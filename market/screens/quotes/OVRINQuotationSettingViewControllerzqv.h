#pragma once

#include "market/core/quotesettings/OVRINQuotationSettingManagerzqv.h"
#include "ui/list/OVRINBaseTableViewControllerzqv.h"

#include <QString>

// Posted by the quote settings page after it saved another rise/fall colour scheme; user
// info "fromMarkets" (bool): the page was opened from the Markets tab. The shell rebuilds
// the tab bar in the new colours on it.
inline const QString kQuotationRiseFallColorChangedNotification =
    QStringLiteral("kQuotationRiseFallColorChangedNotification");

// The quote display settings: one switch per display choice (the description and the
// update time exclude each other), the four list styles and the four rise/fall colour
// schemes. Changes are kept on the page until Save stores them, posts the settings change,
// applies a new colour scheme (rebuilding the app's screens) and closes the page.
class OVRINQuotationSettingViewControllerzqv : public OVRINBaseTableViewControllerzqv {
    Q_OBJECT
public:
    enum class Section { Display, ListStyle, Colours };
    enum class DisplayRow { Spread, Colour, Price, Description, UpdateTime, Shining, Positions };

    OVRINQuotationSettingViewControllerzqv();

    // The settings as the page shows them, before Save.
    const OVRINQuotationSettingManagerzqv& draft() const { return m_draft; }
    quint64 riseFallIndex() const { return m_riseFallIndex; }

    void setDisplay(DisplayRow row, bool on);
    void chooseListStyle(QuoteListStyle style);
    void chooseRiseFallIndex(quint64 index);
    void save();

    int numberOfSections(platform::TableView& table) override;
    int numberOfRows(platform::TableView& table, int section) override;
    QString titleForHeader(platform::TableView& table, int section) override;
    platform::TableViewCell* cellForRow(platform::TableView& table, const platform::IndexPath& path) override;
    void didSelectRow(platform::TableView& table, const platform::IndexPath& path) override;

protected:
    void viewDidLoad() override;

private:
    bool displayValue(DisplayRow row) const;

    OVRINQuotationSettingManagerzqv m_draft;
    quint64 m_riseFallIndex = 0;
};
