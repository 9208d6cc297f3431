#include "platform/paint/Fonts.h"

#include "platform/paint/FontFiles.h"
#include "platform/paint/Pictures.h"

#include <QEvent>
#include <QFontDatabase>
#include <QWidget>

namespace {

struct TSubstitute {
    const char* Family;     // as the windows name it
    const char* Substitute; // installed family
    const char* File;       // a file to register first (FontFilePath), or nullptr
    bool Slanted;           // already slanted: no synthetic italic on top
};

// The System look-alike holds bitmaps of 16 and 18 pixels only: on a screen
// denser than one device pixel to a window pixel its glyphs would stay at
// their 1x size. There the scalable Tahoma Bold of fonts-wine stands in for
// it. Whatever size is asked, the bitmap face draws its 16-pixel strike,
// capitals 11 pixels high; the stand-in is given the size whose capitals are
// as high, narrowed to the bitmap face's widths so that captions still fit.
const char* const ScalableSystem = "Tahoma";
const char* const ScalableSystemFile = "tahomabd.ttf";
constexpr int ScalableSystemPixels = 15;
constexpr int ScalableSystemStretch = 85; // per cent of the face's own width
bool UseScalableSystem = false;

// fonts-wine ships a look-alike of the old System face (its other faces are
// bitmaps of a few sizes, without bold); the decorative families have free
// cousins in fonts-dancingscript and fonts-lobster. The sheet's script face must keep its text
// height (ascent + descent) within the 35-pixel cells, or the opaque text boxes would cut the grid
// lines: Dancing Script at 27 pixels is 33 high.
const TSubstitute Substitutes[] = {
    {"System", "System", "system.ttf", false},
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

bool IsSystem(const TSubstitute* s) {
    return s && qstrcmp(s->Family, "System") == 0;
}

} // namespace

void InstallFontSubstitutes() {
    WaitForFontConfiguration();
    QStringList named{QLatin1String(ScalableSystemFile)};
    for (const auto& s : Substitutes)
        if (s.File) named << QLatin1String(s.File);
    RegisterCarriedFonts(named);
    UseScalableSystem = ScreenPixelRatio() > 1.0 &&
                        QFontDatabase::addApplicationFont(FontFilePath(ScalableSystemFile)) >= 0;
    for (const auto& s : Substitutes) {
        if (UseScalableSystem && IsSystem(&s)) {
            QFont::insertSubstitution(QLatin1String(s.Family), QLatin1String(ScalableSystem));
            continue;
        }
        if (s.File) QFontDatabase::addApplicationFont(FontFilePath(s.File));
        if (QLatin1String(s.Family) != QLatin1String(s.Substitute))
            QFont::insertSubstitution(QString::fromLatin1(s.Family),
                                      QString::fromLatin1(s.Substitute));
    }
}

QString SubstituteFamily(const QString& family) {
    const TSubstitute* s = Find(family);
    if (UseScalableSystem && IsSystem(s)) return QString::fromLatin1(ScalableSystem);
    return s ? QString::fromLatin1(s->Substitute) : family;
}

QFont VclFont(const QString& family, int pixelHeight, bool bold, bool italic) {
    const TSubstitute* s = Find(family);
    QFont f(SubstituteFamily(family));
    f.setPixelSize(UseScalableSystem && IsSystem(s) ? ScalableSystemPixels : pixelHeight);
    if (UseScalableSystem && IsSystem(s)) f.setStretch(ScalableSystemStretch);
    // The bitmap face is bold in every style; its stand-in is made so.
    f.setBold(bold || (UseScalableSystem && IsSystem(s)));
    f.setItalic(italic && !(s && s->Slanted));
    f.setKerning(false);
    if (CarriedFontHinting() != QFont::PreferDefaultHinting)
        f.setHintingPreference(CarriedFontHinting());
    return f;
}

QFont VclFont(const QString& description) {
    const QStringList parts = description.split(u',');
    const auto has = [&parts](QLatin1String style) { return parts.indexOf(style, 2) >= 2; };
    return VclFont(parts.value(0), parts.value(1).toInt(), has(QLatin1String("bold")),
                   has(QLatin1String("italic")));
}

namespace {

constexpr const char* DesignFontProperty = "VclFont";

void ApplyDesignFont(QWidget* w) {
    const QVariant description = w->property(DesignFontProperty);
    if (description.isValid()) w->setFont(VclFont(description.toString()));
}

// Sets the window's font the moment its design names it.
class TFormFontWatch : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::DynamicPropertyChange &&
            static_cast<QDynamicPropertyChangeEvent*>(event)->propertyName() == DesignFontProperty)
            ApplyDesignFont(static_cast<QWidget*>(watched));
        return false;
    }
};

} // namespace

TDesignFonts::TDesignFonts(QWidget* form) : FForm(form), FWatch(new TFormFontWatch(form)) {
    form->installEventFilter(FWatch);
}

TDesignFonts::~TDesignFonts() {
    delete FWatch;
    for (QWidget* w : FForm->findChildren<QWidget*>()) ApplyDesignFont(w);
}
