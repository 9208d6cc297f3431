#pragma once
// Where the fonts come from on each system: a Debian desktop has the families
// installed, Windows gets the same files carried beside the program.
#include <QFont>
#include <QString>
#include <QStringList>

// Waits until the font configuration asked for by PrefetchFontConfiguration
// (Fonts.h) has been read, if it was asked for.
void WaitForFontConfiguration();
// The full path of one of the font files the windows' families need, by its file name.
QString FontFilePath(const char* File);
// Registers, for this program alone, the font files it carries (none where the system has
// the families installed), but for those named in Except, which are registered as needed.
void RegisterCarriedFonts(const QStringList& Except);
// How the windows' fonts are hinted where the system does not say: on Windows as Debian's
// font configuration hints the same files by default (vertically only, so that advances keep
// their fractions); on Linux as fontconfig says.
QFont::HintingPreference CarriedFontHinting();
// The font a window manager's caption is measured in, before bold, to make a message box wide
// enough for it: the system's caption font on Linux (what Qt gives there, its default family at
// 12 points); on Windows the same, from the files the program carries, so that the boxes keep
// their sizes. It is wider than Windows' own caption font, which its captions so have room for.
QFont CaptionFont();
