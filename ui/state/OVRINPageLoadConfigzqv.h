#pragma once

// One state a page shows while it has nothing else to show: loading (only the animated
// picture), or a picture with a line of text and, when titled, a button.

#include "platform/ui/view/AttributedString.h"

#include <QString>
#include <optional>
#include <functional>
#include <memory>

class OVRINPageLoadConfigzqv {
public:
    using Ptr = std::shared_ptr<OVRINPageLoadConfigzqv>;
    using Action = std::function<void()>;

    bool isLoading = false;
    // The text line; none hides the label.
    std::optional<platform::AttributedString> titleAttr;
    // The picture above the text; empty hides it.
    QString imageName;
    // The button's title; empty hides the button.
    QString buttonTitle;
    // Runs when the button is tapped, after the overlay has been removed.
    Action buttonActionBlock;
    // Vertical offset of the content from the overlay's centre (negative moves it up).
    double offsetY = 0;

    static Ptr config(bool isLoading, const std::optional<platform::AttributedString>& titleAttr,
                      const QString& imageName, const QString& buttonTitle, Action buttonAction);

    static Ptr loadingConfig();
    // Without a button unless the caller gives it a title; the callback is then its action.
    static Ptr emptyConfig(Action callback = {});
    static Ptr failedConfig(Action callback = {});
    static Ptr netErrorConfig(Action callback = {});
    static Ptr noMessageConfig(Action callback = {});
    static Ptr ovrin_noPositionConfig(Action callback = {});
};
