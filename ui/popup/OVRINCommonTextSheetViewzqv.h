#pragma once

// A bottom sheet explaining a term in words: a one-line title, the text and one wide
// button that closes the sheet and then runs the caller's callback. A text taller than
// half the screen scrolls inside the sheet.

#include "platform/ui/list/TableView.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/Label.h"
#include "ui/popup/OVRINBaseAlertSheetViewzqv.h"

#include <optional>

class OVRINCommonTextSheetViewzqv : public OVRINBaseAlertSheetViewzqv {
    Q_OBJECT
public:
    static OVRINCommonTextSheetViewzqv* viewWithTitle(const QString& title, const QString& content);
    // No button title (nullopt) means "I know"; an empty one stays empty.
    static OVRINCommonTextSheetViewzqv* viewWithTitle(const QString& title, const QString& content,
                                                      const std::optional<QString>& buttonTitle,
                                                      std::function<void()> buttonBlock);
    OVRINCommonTextSheetViewzqv(const QString& title, const QString& content, const std::optional<QString>& buttonTitle,
                                std::function<void()> buttonBlock);

    QString title() const { return m_title; }
    QString content() const { return m_content; }
    QString buttonTitle() const { return m_buttonTitle; }
    std::function<void()> block() const { return m_block; }
    double widthAdaptePercent() const override { return 1; }

    platform::Label* titleLabel() const { return m_titleLabel; }
    platform::Label* contentLabel() const { return m_contentLabel; }
    platform::Button* button() const { return m_button; }
    // Only for a text taller than half the screen.
    platform::TableView* tableView() const { return m_tableView; }

private:
    void ovrin_setupViews();

    QString m_title;
    QString m_content;
    QString m_buttonTitle;
    std::function<void()> m_block;
    platform::Label* m_titleLabel = nullptr;
    platform::Label* m_contentLabel = nullptr;
    platform::Button* m_button = nullptr;
    platform::TableView* m_tableView = nullptr;
};
