#pragma once

#include "funding/core/payment/OVRINDrawChannelModelzqv.h"
#include "ui/list/OVRINBaseTableViewControllerzqv.h"

#include <QList>
#include <optional>
#include <utility>

namespace platform {
class Button;
}

// What the withdrawal summaries share: a heading with its tip, the saved record read-only
// in titled sections, a Modify button under them, and Confirm at the bottom. Confirm asks
// for the preview of the amount on the channel (a refusal shows its message) and opens the
// confirmation sheet, whose withdrawal number opens the withdrawal's status page in this
// page's place. Modify is each summary's own.
class DrawSummaryPage : public OVRINBaseTableViewControllerzqv {
    Q_OBJECT
public:
    // One row: the title's localisation key and the value text.
    using Row = std::pair<QString, QString>;
    struct Section {
        QString titleKey;
        QList<Row> rows;
    };
    // The texts (localisation keys) and the one look that differs.
    struct Shape {
        QString headingKey;
        QString tipKey;
        // The space between Modify's icon and its title, when it has one of its own.
        std::optional<int> modifyImageGap;
    };

    QString amount() const { return m_amount; }
    OVRINDrawChannelModelPtr channelModel() const { return m_channelModel; }
    const QList<Section>& shownSections() const { return m_shown; }
    platform::Button* confirmButton() const { return m_confirmButton; }
    platform::Button* modifyButton() const { return m_modifyButton; }

    void ovrin_onConfirmAction();
    // The status page of the new withdrawal, in this page's place: Back from it leads
    // below the summary.
    void ovrin_openStatus(const QString& withdrawNo);
    // Modify: back to the record's form.
    virtual void ovrin_gotoAuthInputController() = 0;

    int numberOfSections(platform::TableView& table) override;
    int numberOfRows(platform::TableView& table, int section) override;
    platform::TableViewCell* cellForRow(platform::TableView& table, const platform::IndexPath& path) override;
    double heightForRow(platform::TableView& table, const platform::IndexPath& path) override;
    double heightForHeader(platform::TableView& table, int section) override;
    QWidget* viewForHeader(platform::TableView& table, int section) override;

protected:
    explicit DrawSummaryPage(Shape shape);
    // Builds the heading, Modify and Confirm.
    void viewDidLoad() override;
    // Shows these sections (and reloads the list once it is there).
    void showSections(QList<Section> sections);

    QString m_amount;
    OVRINDrawChannelModelPtr m_channelModel;

private:
    Shape m_shape;
    QList<Section> m_shown;
    platform::Button* m_confirmButton = nullptr;
    platform::Button* m_modifyButton = nullptr;
};
