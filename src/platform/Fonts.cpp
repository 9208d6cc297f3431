#include "platform/Fonts.h"

#include <QFontDatabase>

namespace {

struct TSubstitute {
    const char* Family;     // as the windows name it
    const char* Substitute; // installed family
    const char* File;       // a file to register first, or nullptr
    bool Slanted;           // already slanted: no synthetic italic on top
};

// fonts-wine ships a look-alike of the old System face (its other faces are
// bitmaps of a few sizes, without bold); the decorative families have free
// cousins in fonts-dancingscript and fonts-lobster. The sheet's script face must keep its text height (ascent + descent) within
// the 35-pixel cells, or the opaque text boxes would cut the grid lines:
// Dancing Script at 27 pixels is 33 high.
const TSubstitute Substitutes[] = {
    {"System", "System", "/usr/share/wine/fonts/system.ttf", false},
    {"MS Sans Serif", "Liberation Sans", nullptr, false},
    {"Arial", "Liberation Sans", nullptr, false},
    {"Courier New", "Liberation Mono", nullptr, false},
    {"Brush Script MT", "Dancing Script", nullptr, true},
    {"Artistik", "Lobster Two", nullptr, true},
};

const TSubstitute* Find(const QString& family) {
    for (const auto& s : Substitutes)
        if (family.compare(QLatin1String(s.Family), Qt::CaseInsensitive) == 0) return &s;
    return nullptr;
}

} // namespace

void InstallFontSubstitutes() {
    for (const auto& s : Substitutes) {
        if (s.File) QFontDatabase::addApplicationFont(QString::fromLatin1(s.File));
        if (QLatin1String(s.Family) != QLatin1String(s.Substitute))
            QFont::insertSubstitution(QString::fromLatin1(s.Family),
                                      QString::fromLatin1(s.Substitute));
    }
}

QString SubstituteFamily(const QString& family) {
    const TSubstitute* s = Find(family);
    return s ? QString::fromLatin1(s->Substitute) : family;
}

QFont VclFont(const QString& family, int pixelHeight, bool bold, bool italic) {
    const TSubstitute* s = Find(family);
    QFont f(SubstituteFamily(family));
    f.setPixelSize(pixelHeight);
    f.setBold(bold);
    f.setItalic(italic && !(s && s->Slanted));
    f.setKerning(false);
    return f;
}
