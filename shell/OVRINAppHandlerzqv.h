#pragma once

#include <chrono>

// Rebuilds the app's screens after a language or rise/fall colour change: resets the
// configuration that depends on them, makes a new root tab bar and, after a one-second
// loading overlay, puts it in place, landing on the settings page or the Markets tab.
class OVRINAppHandlerzqv {
public:
    static constexpr std::chrono::milliseconds kRebuildDelay{1000};

    static void reset();
    static void ovrin_onChangeAppLanguage();
    // `fromMarkets`: the change was made while the Markets position was selected.
    static void ovrin_onChangeAppRiseFallColor(bool fromMarkets);
    // Rebuilds the tab bar whenever the quote settings page saved another colour scheme.
    static void followRiseFallColorChanges();
    // Rebuilds the app whenever the language page switched the language.
    static void followLanguageChanges();
};
