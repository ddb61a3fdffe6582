/*
 * Holds the layout sizes, limits and colours of the file preview in one namespace. The constants
 * ending in Gap are distances between neighbouring elements, so changing one also moves whatever
 * is placed after it.
 */
#pragma once

#include "config/ThemeColourGroups.h"

#include <QtGlobal>

// Sizes of the chat's file preview and its audio player, in points.
namespace file_preview_metrics {
constexpr double kAudioIconWidth = 99;
constexpr double kAudioIconHeight = 143;
constexpr double kAudioIconTop = 105;
constexpr double kAudioNameWidth = 250;
constexpr double kAudioNameHeight = 20;
constexpr double kAudioNameGap = 27;
constexpr double kAudioNameFont = 15;
constexpr double kAudioPlaySide = 50;
constexpr double kAudioPlayLeft = 25;
constexpr double kAudioPlayGap = 200;
constexpr double kAudioProgressGap = 16;
constexpr double kAudioProgressRight = 25;
constexpr double kAudioProgressHeight = 10;
constexpr double kAudioTimeWidth = 100;
constexpr double kAudioTimeHeight = 20;
constexpr double kAudioTimeGap = 14;
constexpr double kAudioTimeFont = 14;
// Milliseconds between two progress updates: 100 gives ten a second.
constexpr int kAudioTickMs = 100;
constexpr double kImageSide = 300;
// 65536 bytes, a limit on bytes and not on characters, of which UTF-8 text may hold fewer.
constexpr qsizetype kTextPreviewBytes = 64 * 1024; // the start of a text file shown
constexpr double kOtherIcon = 80;
constexpr double kOtherIconTop = 45;
constexpr double kOtherNameWidth = 300;
constexpr double kOtherNameHeight = 40;
constexpr double kOtherNameGap = 32;
constexpr double kOtherNameFont = 15;
constexpr double kOtherTipWidth = 200;
constexpr double kOtherTipHeight = 40;
constexpr double kOtherTipGap = 85;
constexpr double kOtherTipFont = 14;
constexpr double kOtherButtonSide = 13;
constexpr double kOtherButtonGap = 40;
constexpr double kOtherButtonHeight = 48;
constexpr double kOtherButtonRadius = 5;
constexpr double kTextInset = 15;
constexpr double kTextFont = 14;
constexpr double kDocumentInset = 10;
constexpr double kDocumentPageGap = 10;
// At 2, a page 300 points wide is drawn 600 pixels wide, which takes four times the pixels of a
// scale of 1.
constexpr double kDocumentScale = 2; // pixels of a drawn page per point
constexpr int kDocumentMaxPages = 30;
// The colours are built at program start, not at compile time, so initialisers of globals in other
// source files can't rely on them. Being inline, each is one object shared by the files that
// include it.
inline const QColor kDocumentBackdrop = ChatColours().documentBackdrop;
inline const QColor kAudioText = ChatColours().audioText;
inline const QColor kAudioProgress = ChatColours().audioProgress;
inline const QColor kOtherName = ChatColours().otherFileName;
inline const QColor kOtherTip = ChatColours().otherFileTip;
} // namespace file_preview_metrics
