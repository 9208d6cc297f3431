#pragma once
// The font families the windows name, mapped in one place to fonts that a
// Debian desktop has.
#include <QFont>
#include <QString>

class QObject;
class QWidget;

// Registers the bundled bitmap-style fonts and the family substitutions.
// Call once, after the application object exists: on screens denser than one
// device pixel to a window pixel, "System" gets a scalable stand-in, since its
// bitmap look-alike holds 1x sizes only.
void InstallFontSubstitutes();

// Has fontconfig read its configuration on a thread of its own, so that this
// reading, which any program that shows text pays before its first font,
// overlaps the start's other work (the application object need not exist
// yet). InstallFontSubstitutes waits for it.
void PrefetchFontConfiguration();

// A font as the windows describe it: family, character height in pixels,
// style. Kerning is off: texts are measured and placed by their plain
// advances, which the windows' pixel places were laid out with.
QFont VclFont(const QString& family, int pixelHeight, bool bold = false, bool italic = false);

// The same from a window design's description, "Family,height[,bold][,italic]"
// ("Arial,24,bold"): a .ui file's fonts are in points, the designs' in pixels.
QFont VclFont(const QString& description);

// Gives a window and each of its controls the font its design describes in
// the property VclFont (a description as above). Made before the window's
// uic setupUi and kept until after it: the window takes its font as soon as
// the design names it, before any control is made, so that controls that
// name none write in it from the start (and no other font is ever read for
// them); the controls take theirs when the design is done.
class TDesignFonts {
public:
    explicit TDesignFonts(QWidget* form);
    ~TDesignFonts();
    TDesignFonts(const TDesignFonts&) = delete;
    TDesignFonts& operator=(const TDesignFonts&) = delete;

private:
    QWidget* FForm;
    QObject* FWatch;
};

// The installed family that stands in for a named one (the name itself when
// it needs no substitute).
QString SubstituteFamily(const QString& family);
