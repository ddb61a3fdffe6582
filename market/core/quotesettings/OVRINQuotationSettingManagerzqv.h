#pragma once

#include <QString>

// Posted (no object) on the main thread each time the quote display settings are saved.
inline const QString kQuotationSettingChangedNotification = QStringLiteral("kQuotationSettingChangedNotification");
// User-defaults key of the stored settings.
inline const QString kQuotationSettingCacheKey = QStringLiteral("quotationSettingCacheKey");

// How the quote lists show a symbol: plain rows, rows with the change, a grid of cards,
// rows with a trend line.
enum class QuoteListStyle { Rows = 0, Change = 1, Grid = 2, Trends = 3 };

// The quote display settings, read by the quote screens at the moment they draw. Made on
// first use from the stored settings (defaults for what was never stored). Main thread.
class OVRINQuotationSettingManagerzqv {
public:
    static OVRINQuotationSettingManagerzqv& shared();
    // Forgets the shared settings; the next shared() reads them from storage again (as
    // after a restart).
    static void resetShared();

    bool showSpread = true;
    bool showColor = true;      // price cells coloured by the last move, prices in white
    bool showPrice = true;
    bool showDesc = false;      // the description under the code (instead of the time)
    bool showUpdateTime = true; // the time of the last tick under the code
    bool shining = true;        // prices flash when they change
    bool showPosition = true;   // open positions fold out under their symbol in the watch list
    QuoteListStyle listStyle = QuoteListStyle::Rows;

    // Stores the settings and posts kQuotationSettingChangedNotification.
    void save();

    // Whether list requests ask the server for the day's minute points of each symbol
    // ("openTimeSharingDiagram"): when the update time or a trend-drawing style is shown.
    bool wantsTimeSharingDiagram() const;

    // The settings as stored, and read back (missing keys keep their defaults).
    QString storedText() const;
    static OVRINQuotationSettingManagerzqv fromStoredText(const QString& text);
};
