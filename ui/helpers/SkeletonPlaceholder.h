#pragma once

// Skeleton placeholders of a list while its first page loads: grey rows with a light
// sweep running over them, laid over the list's visible area. A list shows them only
// when its screen has given it a configuration beforehand; starting an unconfigured list
// does nothing.

#include <QList>

class QWidget;

namespace platform {
class ScrollView;
}

struct SkeletonConfiguration {
    int rowCount = 8;
    // Height of each row; the last one repeats for the rows beyond the list.
    QList<double> rowHeights{72};
};

// How every list's placeholders look and report, set once at start-up.
enum class SkeletonAnimation { None, Sweep };
struct SkeletonSettings {
    SkeletonAnimation animation = SkeletonAnimation::Sweep;   // the kit's default
    bool logs = false;   // a log line each time a list starts or ends its placeholders
};

class SkeletonPlaceholder {
public:
    static void setUp(const SkeletonSettings& settings);
    static SkeletonSettings settings();

    static void configure(platform::ScrollView* list, const SkeletonConfiguration& configuration);
    static bool isConfigured(const platform::ScrollView* list);
    // Starts the placeholders of a configured list (again is harmless).
    static void show(platform::ScrollView* list);
    // Ends them; nothing happens when none are shown.
    static void hide(platform::ScrollView* list);
    static bool isShowing(const platform::ScrollView* list);
    // The overlay drawing the placeholders, for tests and pictures; none while hidden.
    static QWidget* overlayOf(const platform::ScrollView* list);
};
