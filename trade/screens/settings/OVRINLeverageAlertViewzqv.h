#pragma once

#include "platform/ui/list/CollectionViewDataSource.h"
#include "platform/ui/list/CollectionViewDelegate.h"
#include "trade/core/account/OVRINLeverageModelzqv.h"
#include "ui/popup/OVRINBaseAlertSheetViewzqv.h"

#include <functional>

namespace platform {
class Button;
class CollectionView;
class Label;
} // namespace platform

// The leverage picker: a card with a title, an explanation ending with the host's text, a
// two-column grid of the options and a confirm button. A tap flags the tapped option (in
// the host's own objects); confirming dismisses the card and then hands the last flagged
// option's proportion (none when nothing is flagged) to the dismiss block. A tap outside
// only closes the card.
class OVRINLeverageAlertViewzqv : public OVRINBaseAlertSheetViewzqv,
                                  public platform::CollectionViewDataSource,
                                  public platform::CollectionViewDelegate {
    Q_OBJECT
public:
    using DismissBlock = std::function<void(const QString& proportion)>;

    OVRINLeverageAlertViewzqv(QList<OVRINLeverageModelPtr> datas, const QString& leverageText, DismissBlock dismissBlock);
    static OVRINLeverageAlertViewzqv* viewWithDatas(QList<OVRINLeverageModelPtr> datas, const QString& leverageText,
                                                    DismissBlock dismissBlock);

    double widthAdaptePercent() const override { return 1; }

    const QList<OVRINLeverageModelPtr>& datas() const { return m_datas; }
    QString leverageText() const { return m_leverageText; }
    platform::CollectionView* grid() const { return m_grid; }
    platform::Label* textLabel() const { return m_textLabel; }
    platform::Button* confirmButton() const { return m_confirmButton; }

    void ovrin_confirmAction();

    // The explanation's height at the card's text width, and the grid's for n options.
    static double textHeight(const QString& leverageText);
    static double gridHeight(qsizetype optionCount);

    int numberOfItems(platform::CollectionView& view, int section) override;
    platform::CollectionViewCell* cellForItem(platform::CollectionView& view, const platform::IndexPath& path) override;
    void didSelectItem(platform::CollectionView& view, const platform::IndexPath& path) override;

private:
    void ovrin_setupViews();

    QList<OVRINLeverageModelPtr> m_datas;
    QString m_leverageText;
    DismissBlock m_dismissBlock;
    platform::Label* m_textLabel = nullptr;
    platform::CollectionView* m_grid = nullptr;
    platform::Button* m_confirmButton = nullptr;
};
